#include "printing/auswahl/Optionsknopf.h"

#include <QStyleOptionButton>
#include <QStylePainter>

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
    opt.text.clear();
    const QRect indikator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    QStyleOptionButton ind = opt;
    ind.rect = indikator;
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, ind);
    const int abstand = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    QRect textRect = rect();
    textRect.setLeft(indikator.right() + 1 + abstand);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect, flags, text);
    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        fokus.rect = p.boundingRect(textRect, flags, text).adjusted(-1, 0, 1, 0);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}

bool Optionsknopf::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
