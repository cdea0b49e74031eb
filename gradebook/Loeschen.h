#pragma once
// Cascading deletes: a student, a subject or a class of the current school year goes
// together with everything that points at it. A deleted student's graded test results
// stay in their tests as temporary students.
//
// Each sets DatenGeaendert and returns true when it did its work. It returns false and
// changes nothing when the ID names nothing, or when the temporary students would not
// fit; the latter is told to the user first.
#include <QString>
#include <cstdint>

bool SchuelerLoeschen(int32_t id);
bool FachLoeschen(int32_t id);
// A single class name of Parameter.AktJahr. A name without entries still sets
// DatenGeaendert (returns true).
bool KlasseLoeschen(const QString& klasse);
