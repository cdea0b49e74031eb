#include "gradebook/Uhr.h"

namespace {
std::optional<QDateTime> gesetzteZeit;
}

QDateTime Jetzt()
{
    return gesetzteZeit ? *gesetzteZeit : QDateTime::currentDateTime();
}

void UhrSetzen(std::optional<QDateTime> zeit)
{
    gesetzteZeit = std::move(zeit);
}
