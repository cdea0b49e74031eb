/*
 * Wraps a QTimer. The Enabled flag and the interval together decide, through anwenden, whether the
 * timer runs. Each timeout calls the Timer callback unless the previous call is still running.
 */
#include "platform/steuerelemente/Zeitgeber.h"

Zeitgeber::Zeitgeber(const QString& name, QObject* parent, int intervall) : QObject(parent)
{
    setObjectName(name);
    timer_.setInterval(qMax(0, intervall));
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (imHandler_ || !Timer)
            return;
        imHandler_ = true;
        Timer();
        imHandler_ = false;
    });
}

void Zeitgeber::SetEnabled(bool an)
{
    an_ = an;
    anwenden();
}

void Zeitgeber::SetInterval(int millisekunden)
{
    timer_.setInterval(qMax(0, millisekunden));
    // The timer is stopped first, so anwenden starts it anew and the new interval counts from now.
    if (timer_.isActive())
        timer_.stop();
    anwenden();
}

void Zeitgeber::anwenden()
{
    if (an_ && timer_.interval() > 0) {
        if (!timer_.isActive()) // start() would restart a running timer
            timer_.start();
    } else {
        timer_.stop();
    }
}
