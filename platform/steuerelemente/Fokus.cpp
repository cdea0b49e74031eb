#include "platform/steuerelemente/Fokus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace {
// Swallows the click whose press is moving the focus from a refused edit: the press, the
// context menu a right press asks for, and the release reach no control. Gone after the
// current event when no press comes; when the release was lost (the message box had the
// mouse), at the next move without a button or the next press, which pass.
class KlickSperre : public QObject {
public:
    KlickSperre() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (!gedrueckt_)
                beenden();
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The window passes the platform's events on to its widgets, where they are taken.
        if (!o->isWidgetType())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (gedrueckt_) {
                beenden();
                return false;
            }
            gedrueckt_ = true;
            e->accept();
            return true;
        case QEvent::MouseMove:
            if (!gedrueckt_)
                return false;
            if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton) {
                beenden();
                return false;
            }
            e->accept();
            return true;
        case QEvent::MouseButtonRelease:
            if (!gedrueckt_)
                return false;
            beenden();
            e->accept();
            return true;
        case QEvent::ContextMenu:
            if (!gedrueckt_ || static_cast<QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Mouse)
                return false;
            e->accept();
            return true;
        default:
            return false;
        }
    }

private:
    void beenden()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    bool gedrueckt_ = false;
};
}

bool FokusGrundZaehlt(Qt::FocusReason grund)
{
    switch (grund) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

FokusBeobachter::FokusBeobachter(QWidget* steuerelement, QWidget* empfaenger)
    : QObject(steuerelement), steuerelement_(steuerelement), empfaenger_(empfaenger)
{
    empfaenger->installEventFilter(this);
}

void FokusBeobachter::Weiterleiten(const std::function<void()>& Validate, const std::function<void()>& GotFocus,
                                   const std::function<void()>& LostFocus)
{
    auto weiter = [](const std::function<void()>& handler) {
        return [&handler] {
            if (handler)
                handler();
        };
    };
    validate = weiter(Validate);
    gotFocus = weiter(GotFocus);
    lostFocus = weiter(LostFocus);
}

void FokusBeobachter::Abschliessen()
{
    if (!offen_)
        return;
    offen_ = false;
    if (steuerelement_->isVisible() && validate)
        validate();
}

bool FokusBeobachter::eventFilter(QObject* o, QEvent* e)
{
    if (o != empfaenger_)
        return false;
    if (e->type() == QEvent::FocusIn) {
        // Any arrival opens a stay, also the window's activation that gives the first focus.
        offen_ = true;
        if (FokusGrundZaehlt(static_cast<QFocusEvent*>(e)->reason()) && gotFocus)
            gotFocus();
    } else if (e->type() == QEvent::FocusOut) {
        if (!FokusGrundZaehlt(static_cast<QFocusEvent*>(e)->reason()))
            return false; // the focus comes back when the window or popup is left
        Abschliessen();
        if (lostFocus)
            lostFocus();
    }
    return false;
}

void FokusZurueckholen(QWidget* feld, std::function<void()> danach)
{
    QWidget* jetzt = QApplication::focusWidget();
    if (feld && (!jetzt || (jetzt != feld && !feld->isAncestorOf(jetzt))))
        new KlickSperre;
    QTimer::singleShot(0, qApp, [ziel = QPointer<QWidget>(feld), danach = std::move(danach)] {
        if (ziel && ziel->isVisible() && !ziel->hasFocus())
            ziel->setFocus(Qt::OtherFocusReason);
        if (danach)
            danach();
    });
}

void FokusVerschieben(QWidget* ziel)
{
    if (!ziel)
        return;
    if (QWidget* f = ziel->window()->focusWidget()) {
        for (QWidget* w = f; w; w = w->parentWidget()) {
            const auto beobachter =
                w->findChildren<FokusBeobachter*>(QString(), Qt::FindDirectChildrenOnly);
            bool gefunden = false;
            for (FokusBeobachter* b : beobachter) {
                if (b->Empfaenger() == f) {
                    b->Abschliessen();
                    gefunden = true;
                }
            }
            if (gefunden || w->isWindow())
                break;
        }
    }
    ziel->setFocus(Qt::OtherFocusReason);
}
