#pragma once
// The data rows of the options dialog's three distribution grids as cell texts (from
// grid row 2 on, column 0 first), built from the distribution tables and stored back.
// MaxNote (6 or 5) decides how many values a row shows; values it does not show keep
// their place in the tables.
#include <QList>
#include <QStringList>

enum class Verteilung { Tabelle, Gauss, Eigene };

using Rasterzeilen = QList<QStringList>;

// Number of grid columns: MaxNote for the table and own grids, MaxNote + 1 for Gauss.
int RasterSpalten(Verteilung art, int maxNote);

// Table: one row per total 10 to 200 whose first boundary is above 0, ascending; one
// empty row when there is none. Gauss: the share of each grade for the five variants,
// the last column what remains to 100. Own: the five variants' percentages.
Rasterzeilen RasterZeilen(Verteilung art, int maxNote);

// Table: rows whose column 0 holds no total from 10 to 200 are skipped. Gauss: the
// shares added up again; the last column is not read. Own: whole percentages.
void RasterZeilenSpeichern(Verteilung art, const Rasterzeilen& zeilen, int maxNote);
