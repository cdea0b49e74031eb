#pragma once
// Texts typed into the selection boxes of the tabs: a class, a class designation with a
// subject, or a student name that is not listed is created (after the questions) and
// then chosen.
#include <QString>

class ComboBox;
class frmMain;

void KlasseSUebernehmen();
void KlasseN2Uebernehmen();
void KlasseBUebernehmen();
void KlasseFachPUebernehmen();
void KlasseFachN1Uebernehmen();
void SchuelerN2Uebernehmen();

// A class of AktJahr named exactly as given; refused with a message when the table is
// full. Sets DatenGeaendert when it was made.
bool KlasseAnlegen(const QString& name);

// "5a Mathematik" gives UebergabeKlasse "5a" and UebergabeFach "Mathematik"; a text
// without a blank is the subject alone.
void KlasseFachAufteilen(const QString& text);

// Return with no entry chosen, and leaving the box with a typed text, run the commit;
// leaving it empty chooses the first entry.
void TypeintragKeyDown(ComboBox& box, int& KeyCode, void (*uebernehmen)());
void TypeintragValidate(ComboBox& box, void (*uebernehmen)());

// Hooks the class, class-subject and student boxes of the test, grade and assessment
// tabs to their commits (the student list's box is hooked with the student list).
void TypeintraegeVerbinden(frmMain& f);
