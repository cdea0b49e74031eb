/*
 * Keeps the loaded windows in a static list of guarded pointers, in loading order. A destroyed
 * window becomes null in the list, and aufraeumen drops such entries before each lookup or append.
 * FormEntladen removes a window only after its close succeeds. FormsEntladenAb walks a snapshot of
 * the list from its end.
 */
#include "platform/steuerelemente/Forms.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {
QList<QPointer<QWidget>>& liste()
{
    static QList<QPointer<QWidget>> l;
    return l;
}

void aufraeumen()
{
    liste().removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
}
}

void FormLaden(QWidget* fenster)
{
    aufraeumen();
    // A repeated FormLaden keeps the window at its first position.
    if (!fenster || liste().contains(fenster))
        return;
    liste().append(fenster);
}

bool FormEntladen(QWidget* fenster)
{
    if (!fenster)
        return true;
    const QPointer<QWidget> w(fenster);
    if (!w->close())
        return false;
    // close() may have deleted the window (WA_DeleteOnClose).
    liste().removeAll(w);
    aufraeumen();
    return true;
}

QList<QWidget*> Forms()
{
    aufraeumen();
    QList<QWidget*> ergebnis;
    for (const QPointer<QWidget>& w : liste())
        ergebnis.append(w.data());
    return ergebnis;
}

void FormsEntladenAb(int ab)
{
    const QList<QWidget*> fenster = Forms();
    for (int i = static_cast<int>(fenster.size()) - 1; i >= qMax(0, ab); --i) {
        const QPointer<QWidget> w(fenster[i]);
        if (w)
            FormEntladen(w);
    }
}
