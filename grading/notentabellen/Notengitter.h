#pragma once
// What both grade tables share: headings, colours, rows of a grade record, averages and
// widths, on the grid given.
#include <QColor>
#include <QHash>
#include <array>
#include <cstdint>

#include "gradebook/Definitionen.h"
#include "grading/notentabellen/Durchschnitte.h"

class Grid;

namespace Notenfarbe {
inline const QColor Name(238, 238, 238);
inline const QColor Halbjahr1(221, 238, 255);
inline const QColor Halbjahr2(221, 255, 221);
inline const QColor Zeugnis1(204, 221, 255);
inline const QColor Zeugnis2(204, 255, 204);
inline const QColor Rot(255, 0, 0);
inline const QColor Schwarz(0, 0, 0);
}

// The boundaries of the blocks P, E and M of a subject.
std::array<float, 3> Halbjahresgrenzen(const FachSatz& fach);

// Row 0 of columns 1..30: the test names of the class's grade level (0 counts as 1;
// above 13 there are none), "Mündlich" for the oral grades.
void TestnamenSchreiben(Grid& g, const QString& klasse);

// Row 1 of columns 1..30: " 1.Hj" or " 2.Hj" by the boundaries.
void HalbjahreSchreiben(Grid& g, const std::array<float, 3>& grenzen);

// Background colours of rows von..bis by the boundaries (name, grade and result columns).
void ZeilenFaerben(Grid& g, int von, int bis, const std::array<float, 3>& grenzen);

// Row r from a grade record: name, grades (red for test grades typed by hand),
// certificate grades, row data.
void ZeileSchreiben(Grid& g, int r, const QString& name, const NotenSatz& satz, int32_t zeilendaten);

// The data rows of a fill, from row 2 on: one per grade record that is taken ("ja") and
// belongs to the subject `id` (zeilenSindSchueler: a row per student, tblN1Noten) or to
// the student `id` (a row per subject, tblN2Noten). The record that comes last in the
// table is the top row, as inserting each at row 2 would give; the students of
// tblN1Noten are then in the order that sorting them by name gives.
void NotenzeilenAnlegen(Grid& g, bool zeilenSindSchueler, int32_t id);

// Columns 31 and 33 of row r from its grade texts.
void DurchschnittSchreiben(Grid& g, int r, const std::array<float, 3>& grenzen, const Berechnungsart& art);

// The 35 column widths for the grid's present width and height.
void SpaltenbreitenSetzen(Grid& g);

// Where every table entry of an ID is, for the lookups of one fill (first entry wins,
// as the scanning lookups find it).
QHash<int32_t, int> SchuelerVerzeichnis();
QHash<int32_t, int> FaecherVerzeichnis();
