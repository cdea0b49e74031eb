/*
 * Keeps the registered window services and falls back to a static do-nothing instance while none
 * is registered.
 */
#include "gradebook/Fensterdienste.h"

#include "gradebook/DatenbankParameter.h"
#include "platform/Dialog.h"

namespace {
Fensterdienste*& registriert()
{
    static Fensterdienste* d = nullptr;
    return d;
}
}

QStringList Fensterdienste::JahrgangEintraege() const
{
    return Schuljahre();
}

CommonDialog& Fensterdienste::Dateidialog()
{
    // One static dialog serves every caller, so the settings of one use carry over to the next.
    static CommonDialog dialog;
    return dialog;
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
