#pragma once
// The timer control: Timer runs every Interval milliseconds while Enabled. Enabling a
// running timer does not restart it; an interval of 0 keeps it from running. A tick
// that comes while the previous tick's handler still runs (a message box or dialog
// opened by it runs the event loop) is skipped.
#include <QTimer>
#include <functional>

class Zeitgeber : public QObject {
    Q_OBJECT
public:
    explicit Zeitgeber(const QString& name, QObject* parent = nullptr, int intervall = 0);

    bool Enabled() const { return an_; }
    void SetEnabled(bool an);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int millisekunden); // restarts a running timer, as a new setting does

    bool Laeuft() const { return timer_.isActive(); }
    int TimerId() const { return timer_.timerId(); }

    std::function<void()> Timer;

private:
    void anwenden();

    QTimer timer_;
    bool an_ = false;
    bool imHandler_ = false;
};
