#pragma once
// Taking a batch of students into a class of the current school year, as the list
// import and the take-over of earlier years do it: each gets the next ID, the current
// year, the class and a "ja" participation record per subject column of the student
// table. The whole batch is checked first: when it does not fit, nothing is created.
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class Grid;
struct SchuelerSatz;

// The subject IDs of the participation columns 1..AnzahlFaecherSpalten of tblSSchueler.
QList<int32_t> TeilnahmeFaecherDerSchuelerliste();

// True when this many students with this many participation records each fit in the
// tables and the free student IDs; otherwise shows why and returns false.
bool SchuelerAufnahmeMoeglich(int anzahlSchueler, int teilnahmenJeSchueler);

// Appends the record as a new student: ID NaechsteSchuelerID, Jahr AktJahr, the class,
// the rest of the record kept (TABs and line breaks in its texts become blanks), one
// grade record with Teilnahme "ja" per subject. Sets DatenGeaendert. Returns the new
// index in Schueler, -1 when a table or the IDs ran out (check the batch first).
int SchuelerAufnehmen(SchuelerSatz satz, const QString& klasse, const QList<int32_t>& faecher);

// The whole batch as one step: checks that it fits (else shows why and returns nothing),
// then takes every record into the class with the subjects of the student table.
// Returns the new indices in Schueler, in the order of the batch.
std::optional<QList<int>> SchuelerGruppeAufnehmen(const QList<SchuelerSatz>& gruppe, const QString& klasse);

// "Alle auswählen" and "Auswahl löschen" of the batch lists: the text ("ja" or "nein")
// in the given column of every row below the heading.
void AuswahlSetzen(Grid& g, int spalte, const QString& text);

// Copies the photo of the student as he was (year, class, name of alt) to the photo
// of the new record, replacing one that is there once that one is kept beside it
// (DateiDanebenBewahren); creates the folders of the new photo. Nothing happens without
// a photo folder or when a part of either path is unsafe; every failure is silent.
// Returns the copy a replaced photo was kept in, or empty text.
QString PassbildUebernehmen(const SchuelerSatz& alt, const SchuelerSatz& neu);
