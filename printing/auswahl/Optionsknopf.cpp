/*
 * Draws a radio button whose caption is laid out by BeschriftungZeichnen and centred vertically in
 * the space right of the style's indicator. The focus frame follows the caption's block.
 */
#include "printing/auswahl/Optionsknopf.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "printing/auswahl/Beschriftung.h"

Optionsknopf::Optionsknopf(const QString& name, const QString& text, QWidget* eltern) : QRadioButton(text, eltern)
{
    setObjectName(name);
}

void Optionsknopf::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString text = opt.text;
    // The caption is kept aside; the style draws only the indicator from this option.
    opt.text.clear();
    const QRect indikator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    QStyleOptionButton ind = opt;
    ind.rect = indikator;
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, ind);
    const int abstand = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    QRect textRect = rect();
    // The caption starts after the indicator plus the style's label spacing and runs to the
    // widget's right edge.
    textRect.setLeft(indikator.right() + 1 + abstand);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect block = BeschriftungZeichnen(p, textRect, text, true);
    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        // The frame reaches one pixel past the block on each side.
        fokus.rect = block.adjusted(-1, 0, 1, 0);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}

bool Optionsknopf::hitButton(const QPoint& pos) const
{
    // Any point in the widget counts, so clicks on wrapped caption lines also select the button.
    return rect().contains(pos);
}
