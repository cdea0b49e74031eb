/*
 * One process-wide Ziehvorgang holds the registered drop targets and the running drag's source and
 * current target. ZiehenBeginnen installs an application event filter that turns mouse moves and
 * the release into ZiehenBewegen and ZiehenAblegen, swallows presses, and ends the drag on Escape.
 * Bewegen reports leave, enter and over to the target handlers. Ablegen ends the drag before it
 * calls the drop handler.
 */
#include "platform/steuerelemente/Ziehen.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/steuerelemente/Twips.h"

namespace {
struct Ziel {
    QPointer<QWidget> widget;
    DragOverHandler over;
    DragDropHandler drop;
};

class Ziehvorgang : public QObject {
public:
    QHash<QWidget*, Ziel> ziele;
    QPointer<QWidget> quelle;
    QPointer<QWidget> darueber; // the target the pointer is over
    bool filterAn = false;

    // The smallest visible target of the source's window under the point: a box laid
    // over a table wins over the table, a control over its frame.
    QWidget* zielBei(const QPoint& global) const
    {
        QWidget* bestes = nullptr;
        qint64 flaeche = 0;
        // Ties in area go to whichever target the hash yields first, because only a strictly
        // smaller area replaces the current best.
        for (const Ziel& z : ziele) {
            QWidget* w = z.widget;
            // Targets whose widget is destroyed (null QPointer), hidden, or in another window than
            // the source are skipped.
            if (!w || !w->isVisible() || !quelle || w->window() != quelle->window())
                continue;
            // The target's rectangle in global coordinates, so it can be tested against the global
            // mouse position.
            const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
            if (!r.contains(global))
                continue;
            const qint64 f = static_cast<qint64>(r.width()) * r.height();
            if (!bestes || f < flaeche) {
                bestes = w;
                flaeche = f;
            }
        }
        return bestes;
    }

    void melden(QWidget* w, const QPoint& global, int zustand)
    {
        auto it = ziele.constFind(w);
        if (it == ziele.constEnd() || !it->over)
            return;
        const QPoint p = w->mapFromGlobal(global);
        // The position is passed in twips relative to the target's own top-left corner.
        it->over(quelle, PixelZuTwips(p.x()), PixelZuTwips(p.y()), zustand);
    }

    void filterSetzen(bool an)
    {
        // Guards against installing the filter twice or removing it when it is not installed.
        if (an == filterAn || !qApp)
            return;
        filterAn = an;
        if (an)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!quelle)
            return false;
        switch (e->type()) {
        case QEvent::MouseMove:
            ZiehenBewegen(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            // Returning true swallows the event, so widgets under the pointer get no moves, clicks
            // or releases while the drag runs.
            return true;
        case QEvent::MouseButtonRelease:
            ZiehenAblegen(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                ZiehenBeenden();
                return true;
            }
            return false;
        default:
            return false;
        }
    }
};

Ziehvorgang& vorgang()
{
    // Created on first use and never deleted, so the filter object outlives every target.
    static auto* v = new Ziehvorgang;
    return *v;
}
}

void AblagezielSetzen(QWidget* ziel, DragOverHandler DragOver, DragDropHandler DragDrop)
{
    Ziehvorgang& v = vorgang();
    v.ziele.insert(ziel, Ziel{ziel, std::move(DragOver), std::move(DragDrop)});
    // Removes the entry when the widget is destroyed. Registering the same widget again replaces
    // its handlers.
    QObject::connect(ziel, &QObject::destroyed, &v, [ziel] { vorgang().ziele.remove(ziel); });
}

void ZiehenBeginnen(QWidget* quelle)
{
    ZiehenBeenden();
    Ziehvorgang& v = vorgang();
    v.quelle = quelle;
    v.darueber = nullptr;
    v.filterSetzen(true);
}

void ZiehenBeenden()
{
    Ziehvorgang& v = vorgang();
    v.quelle = nullptr;
    v.darueber = nullptr;
    v.filterSetzen(false);
}

QWidget* Ziehquelle()
{
    return vorgang().quelle;
}

void ZiehenBewegen(const QPoint& global)
{
    Ziehvorgang& v = vorgang();
    if (!v.quelle)
        return;
    QWidget* ziel = v.zielBei(global);
    if (v.darueber && v.darueber != ziel)
        v.melden(v.darueber, global, Ziehzustand::Verlassen);
    // The leave handler may have ended the drag, so it is checked again before anything is
    // entered.
    if (!v.quelle)
        return;
    // Moving from A to B sends Verlassen to A and Betreten to B. A further move inside B sends
    // Darueber.
    const bool neu = ziel != v.darueber;
    v.darueber = ziel;
    if (ziel)
        v.melden(ziel, global, neu ? Ziehzustand::Betreten : Ziehzustand::Darueber);
}

void ZiehenAblegen(const QPoint& global)
{
    Ziehvorgang& v = vorgang();
    if (!v.quelle)
        return;
    // Keeps the source, because ZiehenBeenden clears v.quelle before the drop handler runs.
    QPointer<QWidget> quelle = v.quelle;
    QWidget* ziel = v.zielBei(global);
    // Ending first removes the filter, so the drop handler runs with no drag active and may start
    // a new one.
    ZiehenBeenden();
    if (!ziel)
        return;
    auto it = v.ziele.constFind(ziel);
    if (it == v.ziele.constEnd() || !it->drop)
        return;
    // The handler is copied, because calling it may change ziele and invalidate the iterator.
    const DragDropHandler drop = it->drop;
    const QPoint p = ziel->mapFromGlobal(global);
    drop(quelle, PixelZuTwips(p.x()), PixelZuTwips(p.y()));
}
