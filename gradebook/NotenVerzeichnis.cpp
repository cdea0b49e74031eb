#include "gradebook/NotenVerzeichnis.h"

#include "gradebook/Definitionen.h"

namespace {
quint64 Schluessel(int32_t schuelerId, int32_t fachId)
{
    return (quint64(quint32(schuelerId)) << 32) | quint32(fachId);
}
}

NotenVerzeichnis::NotenVerzeichnis()
{
    saetze_.reserve(AnzahlNoten);
    // From the back, so that the first record of a pair is the one kept.
    for (int i = AnzahlNoten - 1; i >= 0; --i)
        saetze_.insert(Schluessel(Noten[i].Schueler_ID, Noten[i].Fach_ID), i);
}

int NotenVerzeichnis::Index(int32_t schuelerId, int32_t fachId) const
{
    return saetze_.value(Schluessel(schuelerId, fachId), -1);
}
