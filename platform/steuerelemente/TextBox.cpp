/*
 * Wraps either a QLineEdit or a QPlainTextEdit subclass. Each subclass first offers every key to
 * tasteVorab, so KeyDown and KeyPress can swallow it, and forwards double clicks to DblClick.
 * ohneCR, zuAussen and zuInnen convert texts and caret positions between the editor's single line
 * breaks and the outside CR LF form. Editor changes pass through textGeaendert, which raises
 * Change only when the outside text differs from the last one reported.
 */
#include "platform/steuerelemente/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "platform/steuerelemente/Fokus.h"
#include "platform/steuerelemente/Tasten.h"

namespace {

// Line breaks stored as CR LF, shown as the editor's single "\n".
QString ohneCR(QString t)
{
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A lone CR also becomes a line break. Running this after the CR LF replacement keeps a CR LF
    // pair from turning into two breaks.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A single-line box keeps only the first line of what reaches it.
QString ersteZeile(const QString& t)
{
    for (int i = 0; i < t.size(); ++i)
        if (t.at(i) == u'\r' || t.at(i) == u'\n')
            return t.left(i);
    return t;
}

class EinzeilenFeld : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<bool(QKeyEvent*)> vorab;
    std::function<void()> doppelklick;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (vorab && vorab(e)) {
            e->accept();
            return;
        }
        // Ctrl+V is intercepted so that a multi-line clipboard pastes only its first line; mouse
        // paste and drop are handled later, in textGeaendert.
        if (e->matches(QKeySequence::Paste) && !isReadOnly()) {
            insert(ersteZeile(QGuiApplication::clipboard()->text()));
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QLineEdit::mouseDoubleClickEvent(e);
        if (doppelklick)
            doppelklick();
    }
};

class MehrzeilenFeld : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    std::function<bool(QKeyEvent*)> vorab;
    std::function<void()> doppelklick;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (vorab && vorab(e)) {
            e->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QPlainTextEdit::mouseDoubleClickEvent(e);
        if (doppelklick)
            doppelklick();
    }
    // CR LF from the clipboard would otherwise become two line breaks.
    void insertFromMimeData(const QMimeData* quelle) override
    {
        if (quelle->hasText())
            insertPlainText(ohneCR(quelle->text()));
        else
            QPlainTextEdit::insertFromMimeData(quelle);
    }
};

}

TextBox::TextBox(const QString& name, QWidget* parent, Art art)
    : QWidget(parent), art_(art)
{
    setObjectName(name);
    // The lambdas capture this, so they reach the box's current KeyDown, KeyPress and DblClick
    // even when those are assigned after construction.
    auto vorab = [this](QKeyEvent* e) { return tasteVorab(e); };
    auto doppelklick = [this] {
        if (DblClick)
            DblClick();
    };
    if (art_ == Art::Einzeilig) {
        auto* feld = new EinzeilenFeld(this);
        feld->vorab = vorab;
        feld->doppelklick = doppelklick;
        connect(feld, &QLineEdit::textChanged, this, [this] { textGeaendert(); });
        editor_ = feld;
    } else {
        auto* feld = new MehrzeilenFeld(this);
        feld->vorab = vorab;
        feld->doppelklick = doppelklick;
        feld->setTabChangesFocus(true);
        connect(feld, &QPlainTextEdit::textChanged, this, [this] { textGeaendert(); });
        editor_ = feld;
    }
    setFocusProxy(editor_);
    fokus_ = new FokusBeobachter(this, editor_);
    fokus_->Weiterleiten(Validate, GotFocus, LostFocus);
}

TextBox::~TextBox()
{
    // The handlers are gone before QWidget deletes the editor and moves its focus.
    editor_->removeEventFilter(fokus_);
    disconnect(editor_, nullptr, this, nullptr);
    delete editor_;
}

QString TextBox::innenText() const
{
    if (art_ == Art::Einzeilig)
        return static_cast<QLineEdit*>(editor_)->text();
    return static_cast<QPlainTextEdit*>(editor_)->toPlainText();
}

QString TextBox::Text() const
{
    QString t = innenText();
    if (art_ == Art::Mehrzeilig)
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void TextBox::SetText(const QString& text)
{
    // An unchanged text returns early, touching neither the editor nor Change; a multi-line box
    // compares in CR LF form.
    if (text == Text())
        return;
    // The previous flag is restored rather than cleared, so a nested SetText from a Change handler
    // leaves the outer call's flag intact.
    const bool vorher = codeSetzt_;
    codeSetzt_ = true;
    if (art_ == Art::Einzeilig) {
        // A text set into a box nobody types in starts with the caret before its first
        // character, so a box too narrow for it shows the beginning, not the end. A box being
        // typed in, and a cell's edit box, keep the caret at the end.
        auto* feld = static_cast<QLineEdit*>(editor_);
        feld->setText(text);
        if (!feld->hasFocus() && !zellenEditor_)
            feld->setCursorPosition(0);
    } else
        static_cast<QPlainTextEdit*>(editor_)->setPlainText(ohneCR(text));
    codeSetzt_ = vorher;
}

void TextBox::Abbrechen(QWidget* zurueck)
{
    // Verwerfen is called before setFocus, because moving the focus away is what would otherwise
    // lead to Validate.
    if (zurueck && editor_->hasFocus()) {
        fokus_->Verwerfen();
        zurueck->setFocus(Qt::OtherFocusReason);
    }
    hide();
}

void TextBox::textGeaendert()
{
    if (art_ == Art::Einzeilig && !codeSetzt_) {
        // Pasted by the mouse or dropped: a line break must never reach the files.
        auto* feld = static_cast<QLineEdit*>(editor_);
        const QString t = feld->text();
        const QString erste = ersteZeile(t);
        if (erste != t) {
            // The return skips reporting the uncut text; the setText call above re-enters this
            // method and reports the first line.
            feld->setText(erste); // raises Change for the cut text
            return;
        }
    }
    const QString t = Text();
    // letzterText_ holds the last reported text, so a signal that leaves the outside text
    // unchanged raises no Change.
    if (t == letzterText_)
        return;
    letzterText_ = t;
    if (Change)
        Change();
}

bool TextBox::tasteVorab(QKeyEvent* e)
{
    return KeyDownVerschluckt(*e, KeyDown) || KeyPressVerschluckt(*e, KeyPress);
}

int TextBox::zuAussen(int innen) const
{
    if (art_ == Art::Einzeilig)
        return innen;
    const QString t = innenText();
    // Each line break before the position adds one. In "ab", break, "cd", inner 4 (before "d")
    // becomes outer 5.
    return innen + static_cast<int>(t.left(innen).count(QLatin1Char('\n')));
}

int TextBox::zuInnen(int aussen) const
{
    if (art_ == Art::Einzeilig)
        return aussen;
    const QString t = innenText();
    // Walks the text, adding 2 for each line break, until the outer count reaches the target. In
    // the same text, outer 5 gives inner 4. Outer 3, between the CR and LF, rounds up to inner 3,
    // after the break.
    int pos = 0;
    for (int i = 0; i < t.size(); ++i) {
        if (pos >= aussen)
            return i;
        pos += t.at(i) == u'\n' ? 2 : 1;
    }
    return static_cast<int>(t.size());
}

int TextBox::SelStart() const
{
    if (art_ == Art::Einzeilig) {
        auto* feld = static_cast<QLineEdit*>(editor_);
        // With a selection, its start is reported rather than the caret, which may sit at either
        // end.
        return feld->hasSelectedText() ? feld->selectionStart() : feld->cursorPosition();
    }
    return zuAussen(static_cast<QPlainTextEdit*>(editor_)->textCursor().selectionStart());
}

void TextBox::SetSelStart(int start)
{
    const int innen = qBound(0, zuInnen(qMax(0, start)), static_cast<int>(innenText().size()));
    if (art_ == Art::Einzeilig) {
        static_cast<QLineEdit*>(editor_)->setCursorPosition(innen);
        static_cast<QLineEdit*>(editor_)->deselect();
    } else {
        auto* feld = static_cast<QPlainTextEdit*>(editor_);
        QTextCursor c = feld->textCursor();
        c.setPosition(innen);
        feld->setTextCursor(c);
    }
}

int TextBox::SelLength() const
{
    if (art_ == Art::Einzeilig)
        return static_cast<int>(static_cast<QLineEdit*>(editor_)->selectedText().size());
    const QTextCursor c = static_cast<QPlainTextEdit*>(editor_)->textCursor();
    // Both ends are converted, so a selected line break counts as two.
    return zuAussen(c.selectionEnd()) - zuAussen(c.selectionStart());
}

void TextBox::SetSelLength(int laenge)
{
    // The end is computed from the outer start, so the length counts in CR LF form. It is then
    // clamped between the start and the end of the text, so a negative length selects nothing.
    const int anfang = SelStart();
    const int innenAnfang = zuInnen(anfang);
    const int innenEnde = qBound(innenAnfang, zuInnen(anfang + qMax(0, laenge)),
                                 static_cast<int>(innenText().size()));
    if (art_ == Art::Einzeilig) {
        static_cast<QLineEdit*>(editor_)->setSelection(innenAnfang, innenEnde - innenAnfang);
    } else {
        auto* feld = static_cast<QPlainTextEdit*>(editor_);
        QTextCursor c = feld->textCursor();
        c.setPosition(innenAnfang);
        c.setPosition(innenEnde, QTextCursor::KeepAnchor);
        feld->setTextCursor(c);
    }
}

QString TextBox::SelText() const
{
    if (art_ == Art::Einzeilig)
        return static_cast<QLineEdit*>(editor_)->selectedText();
    QString t = static_cast<QPlainTextEdit*>(editor_)->textCursor().selectedText();
    // QTextCursor returns line breaks inside a selection as U+2029, which become CR LF here.
    t.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return t;
}

void TextBox::SetSelText(const QString& text)
{
    const bool vorher = codeSetzt_;
    // While the flag is set, textGeaendert skips its first-line cut for a single-line box, though
    // Change still runs.
    codeSetzt_ = true;
    if (art_ == Art::Einzeilig) {
        static_cast<QLineEdit*>(editor_)->insert(text);
    } else {
        auto* feld = static_cast<QPlainTextEdit*>(editor_);
        QTextCursor c = feld->textCursor();
        c.insertText(ohneCR(text));
        feld->setTextCursor(c);
    }
    codeSetzt_ = vorher;
}

QColor TextBox::ForeColor() const
{
    return editor_->palette().color(QPalette::Text);
}

void TextBox::SetForeColor(const QColor& farbe)
{
    QPalette p = editor_->palette();
    p.setColor(QPalette::Text, farbe);
    editor_->setPalette(p);
}

QSize TextBox::sizeHint() const
{
    return editor_->sizeHint();
}

void TextBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    editor_->setGeometry(rect());
}
