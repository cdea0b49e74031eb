#pragma once
// Focus events as the program's handlers expect them. GotFocus, LostFocus and Validate
// belong to the user moving between controls: a message box or dialog opening (the
// window loses the activation), a menu or a popup opening, and a control being hidden
// while it has the focus are no such move. Validate runs once per stay of the focus.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// True for focus changes that are moves between controls of a window.
bool FokusGrundZaehlt(Qt::FocusReason grund);

// Watches the widget that receives a control's focus events (the control itself or its
// inner editor) and raises the control's focus events. Owned by the control.
class FokusBeobachter : public QObject {
    Q_OBJECT
public:
    FokusBeobachter(QWidget* steuerelement, QWidget* empfaenger);

    std::function<void()> validate;
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;

    // Raises the control's own handlers, looked up at each event since they are set later.
    void Weiterleiten(const std::function<void()>& Validate, const std::function<void()>& GotFocus,
                      const std::function<void()>& LostFocus);

    // Runs a pending Validate now (once); nothing when none is pending. A hidden control
    // only forgets it.
    void Abschliessen();
    // Ends the stay without its Validate: the edit was cancelled.
    void Verwerfen() { offen_ = false; }
    bool ValidateOffen() const { return offen_; }
    QWidget* Empfaenger() const { return empfaenger_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* steuerelement_;
    QPointer<QWidget> empfaenger_;
    bool offen_ = false;
};

// After an edit in `feld` was refused as it ended: once the current event is done the
// focus comes back to feld, when it is still shown, and then `danach` runs (also when feld
// is gone). A mouse click that is taking the focus from feld just now reaches no control,
// so that it changes nothing the refused edit belongs to.
void FokusZurueckholen(QWidget* feld, std::function<void()> danach = {});

// Moves the focus to ziel so that a pending edit commits: the Validate of the control
// that holds the focus in ziel's window runs exactly once, also while that window is not
// active (after a message box, where setFocus alone sends no focus events).
void FokusVerschieben(QWidget* ziel);
