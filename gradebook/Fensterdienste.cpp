#include "gradebook/Fensterdienste.h"

namespace {
Fensterdienste*& registriert()
{
    static Fensterdienste* d = nullptr;
    return d;
}
}

void FensterdiensteSetzen(Fensterdienste* dienste)
{
    registriert() = dienste;
}

Fensterdienste& Dienste()
{
    static Fensterdienste nichts;
    return registriert() ? *registriert() : nichts;
}
