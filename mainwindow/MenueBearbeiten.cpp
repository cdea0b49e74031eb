/*
 * Carries out Cut, Copy and Paste on the focused control according to its kind. It also installs
 * an application-wide event filter that hands the Edit shortcuts to the window's actions.
 * BearbeitungAusfuehren tries text box, combo box and picture box in that order. Each kind uses
 * the clipboard for its own content: the selection, the whole text or the picture. The filter
 * holds only guarded pointers to the actions and acts only on widgets of its own window.
 */
#include "mainwindow/MenueBearbeiten.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>

#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/TextBox.h"

namespace {

// The focused widget is checked first and then its direct parent, so a box's inner editor counts
// as the box; a null focus yields nullptr.
template <class T>
T* alsArt(QWidget* fokus)
{
    if (auto* w = qobject_cast<T*>(fokus))
        return w;
    return fokus ? qobject_cast<T*>(fokus->parentWidget()) : nullptr;
}

// A single-line box keeps only the first line, as when the user pastes.
QString ersteZeile(const QString& text)
{
    // Cuts at the first CR or LF: "a\r\nb" gives "a". Text without a line break, or empty text, is
    // returned unchanged.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'\r' || text.at(i) == u'\n')
            return text.left(i);
    return text;
}

void textBox(TextBox& box, Bearbeitung was)
{
    QClipboard* ablage = QApplication::clipboard();
    if (was == Bearbeitung::Einfuegen) {
        const QString text = ablage->text();
        // A multi-line box takes the clipboard text as it is; a single-line box takes only its
        // first line.
        box.SetSelText(box.MultiLine() ? text : ersteZeile(text));
        return;
    }
    // Copy and Cut both put the selection on the clipboard; only Cut then replaces the selection
    // with nothing.
    ablage->setText(box.SelText());
    if (was == Bearbeitung::Ausschneiden)
        box.SetSelText(QString());
}

// A list-only box takes only the text of one of its entries (it then chooses it).
void comboBox(ComboBox& box, Bearbeitung was)
{
    QClipboard* ablage = QApplication::clipboard();
    if (was == Bearbeitung::Einfuegen) {
        // Paste replaces the box's whole text, not the part at the caret.
        box.SetText(ablage->text());
        return;
    }
    ablage->setText(box.Text());
    if (was == Bearbeitung::Ausschneiden)
        box.SetText(QString());
}

void pictureBox(PictureBox& box, Bearbeitung was)
{
    QClipboard* ablage = QApplication::clipboard();
    if (was == Bearbeitung::Einfuegen) {
        box.SetPicture(ablage->image());
        return;
    }
    ablage->setImage(box.Picture());
    if (was == Bearbeitung::Ausschneiden)
        box.SetPicture(QImage());
}

// Leaves a ShortcutOverride for one of the actions unaccepted, so the action fires.
class KuerzelFilter : public QObject {
public:
    // The window becomes the filter's parent, so the filter is deleted together with the window.
    KuerzelFilter(QWidget* fenster, const QList<QAction*>& aktionen)
        : QObject(fenster), fenster_(fenster)
    {
        // Stored as QPointer, so an action deleted later reads as null and is skipped.
        for (QAction* a : aktionen)
            aktionen_.append(a);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        // Widgets of other windows, such as dialogs, keep their own key handling.
        if (!w || w->window() != fenster_)
            return false;
        // Compared with each action's primary shortcut; an action must also be enabled to win the
        // key.
        const QKeySequence taste(static_cast<QKeyEvent*>(e)->keyCombination());
        for (const QPointer<QAction>& a : aktionen_) {
            if (a && a->isEnabled() && a->shortcut() == taste) {
                // Ignoring the override event keeps the focused editor from claiming the key, so
                // Qt's shortcut handling delivers it to the action.
                e->ignore();
                return true;
            }
        }
        return false;
    }

private:
    QWidget* fenster_;
    QList<QPointer<QAction>> aktionen_;
};

} // namespace

void BearbeitungAusfuehren(QWidget* fokus, Bearbeitung was)
{
    // A focus of any other kind, or none at all, does nothing.
    if (auto* t = alsArt<TextBox>(fokus))
        textBox(*t, was);
    else if (auto* c = alsArt<ComboBox>(fokus))
        comboBox(*c, was);
    else if (auto* p = alsArt<PictureBox>(fokus))
        pictureBox(*p, was);
}

void BearbeitungsKuerzelEinrichten(QWidget* fenster, const QList<QAction*>& aktionen)
{
    // Installed on the application because ShortcutOverride goes to the focused child widget. A
    // second call for the same window adds a second filter.
    qApp->installEventFilter(new KuerzelFilter(fenster, aktionen));
}
