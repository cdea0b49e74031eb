#include "platform/steuerelemente/Fokus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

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
