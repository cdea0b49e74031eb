#pragma once
// The text of an export file, built from the title and the cells of the grid rows to be
// written. Pure: the same input gives the same text, so tests compare it byte for byte.
#include <QList>
#include <QString>
#include <QStringList>

enum class Exportart {
    Liste,        // student list and grade table: every cell followed by the separator
    Beurteilungen // assessments: name, separator, text; always the HTML table
};

// The rows' cells as the grid shows them. filterIndex is the 1-based format of the save
// dialog (list: 1 ";", 2 TAB, 3 ",", 4 HTML; assessments: both HTML). The text ends with
// CR LF; cells keep their own line breaks.
//
// CSV cells and the title whose written bytes hold the separator, '"', CR or LF are
// quoted with inner quotes doubled, so a spreadsheet reads them as one cell (a character
// beyond Windows-1252 is written by the file's codec as "&#N;", which holds ';'); in
// HTML, "&", "<", ">" and '"' of titles and cells become entities.
QString Exporttext(Exportart art, const QString& titel, const QList<QStringList>& zeilen, int filterIndex);
