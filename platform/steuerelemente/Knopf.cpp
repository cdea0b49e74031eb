/*
 * Overrides two QPushButton handlers. keyPressEvent turns an unmodified Return or Enter into a
 * click. paintEvent uses the stock drawing unless the caption, measured on one line, is wider than
 * the style's contents area; in that case it draws the frame without text and then the caption
 * wrapped into that area.
 */
#include "platform/steuerelemente/Knopf.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

Knopf::Knopf(const QString& text, QWidget* eltern) : QPushButton(text, eltern) {}

Knopf::Knopf(const QIcon& symbol, const QString& text, QWidget* eltern) : QPushButton(symbol, text, eltern) {}

void Knopf::keyPressEvent(QKeyEvent* e)
{
    const bool eingabe = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Only the keypad flag may accompany the key, so Shift+Return or Ctrl+Enter go on to
    // QPushButton. A disabled button still accepts the key, so it travels no further.
    if (eingabe && !(e->modifiers() & ~Qt::KeypadModifier)) {
        if (isEnabled())
            click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void Knopf::paintEvent(QPaintEvent* e)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect flaeche = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
    const QRect einzeilig = fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, text());
    if (einzeilig.width() <= flaeche.width()) {
        QPushButton::paintEvent(e);
        return;
    }
    // Draw the frame without caption, then the caption wrapped into the free area.
    const QString caption = option.text;
    option.text.clear();
    QStylePainter maler(this);
    maler.drawControl(QStyle::CE_PushButton, option);
    option.text = caption;
    maler.drawItemText(flaeche, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}
