/*
 * Both controls paint themselves: the style's indicator sits at the left and is centred
 * vertically, and the caption wraps in the remaining width, with a focus frame drawn only around
 * the text. hitButton makes the whole control rectangle clickable instead of just the indicator
 * and its text.
 */
#include "grading/optionen/Umbruchfeld.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
void malen(QAbstractButton* knopf, QStyleOptionButton& option, QStyle::PrimitiveElement element,
           QStyle::SubElement indikator)
{
    QStylePainter p(knopf);
    QRect platz = knopf->style()->subElementRect(indikator, &option, knopf);
    // Centres the indicator vertically on the control's full height, which grows with the wrapped
    // lines.
    platz.moveTop((knopf->height() - platz.height()) / 2);
    QStyleOptionButton zeichen = option;
    zeichen.rect = platz;
    // The text is cleared so the primitive draws only the indicator.
    zeichen.text.clear();
    p.drawPrimitive(element, zeichen);

    // The caption starts 6 px to the right of the indicator.
    const QRect textPlatz = knopf->rect().adjusted(platz.right() + 6, 0, 0, 0);
    const QPalette::ColorGroup gruppe = knopf->isEnabled() ? QPalette::Normal : QPalette::Disabled;
    p.setPen(knopf->palette().color(gruppe, QPalette::WindowText));
    QRect belegt;
    // belegt receives the area the wrapped text actually covers, and the focus frame is drawn
    // around it.
    p.drawText(textPlatz, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, knopf->text(),
               &belegt);
    if (knopf->hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(knopf);
        fokus.rect = belegt.adjusted(-2, -1, 2, 1);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}
}

UmbruchCheckBox::UmbruchCheckBox(const QString& name, const QString& text, QWidget* eltern) : QCheckBox(text, eltern)
{
    setObjectName(name);
}

void UmbruchCheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    malen(this, option, QStyle::PE_IndicatorCheckBox, QStyle::SE_CheckBoxIndicator);
}

bool UmbruchCheckBox::hitButton(const QPoint& punkt) const
{
    // Any point inside the control toggles it.
    return rect().contains(punkt);
}

UmbruchOption::UmbruchOption(const QString& name, const QString& text, QWidget* eltern) : QRadioButton(text, eltern)
{
    setObjectName(name);
}

void UmbruchOption::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    malen(this, option, QStyle::PE_IndicatorRadioButton, QStyle::SE_RadioButtonIndicator);
}

bool UmbruchOption::hitButton(const QPoint& punkt) const
{
    return rect().contains(punkt);
}
