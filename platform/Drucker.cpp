#include "platform/Drucker.h"

#include <QCoreApplication>
#include <QPrinter>

namespace {
QPrinter*& druckerZeiger()
{
    static QPrinter* drucker = nullptr;
    return drucker;
}

// Freed while the application object still exists; a printer outliving it would crash.
void druckerFreigeben()
{
    delete druckerZeiger();
    druckerZeiger() = nullptr;
}
}

QPrinter& Drucker()
{
    if (!druckerZeiger()) {
        druckerZeiger() = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine(druckerFreigeben);
    }
    return *druckerZeiger();
}
