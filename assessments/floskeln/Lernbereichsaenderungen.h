#pragma once
// Edits of the phrase library in Lernbereiche: areas numbered from 1, phrases of an area
// addressed by their grid row (row r holds phrase r + 1). Every edit keeps the entry
// behind the last area empty (the tree's placeholder) and marks the library changed
// when it changes something; an edit beyond a capacity or a length changes nothing.
#include <QChar>
#include <QString>

#include "assessments/FormulierungenDatei.h"

enum class Bereichsaenderung {
    Keine,           // nothing changed
    Geaendert,
    NeuerBereich,    // the placeholder became a learning area
    ZuVieleBereiche, // refused: the library holds 99 areas
    ZuVieleFloskeln, // refused: the area holds 200 phrases
    ZuLang,          // refused: the text is longer than MaxFormulierungszeichen
};

inline const QString Platzhaltername = QStringLiteral("**Neuer Lernbereich**");
inline const QString UnbenannterBereich = QStringLiteral("Unbenannter Lernbereich");
inline const QString MeldungZuVieleBereiche = QStringLiteral("Es sind höchstens 99 Lernbereiche möglich.");
inline const QString MeldungZuVieleFloskeln =
    QStringLiteral("Ein Lernbereich kann höchstens 200 Formulierungen enthalten.");
inline const QString MeldungFloskelZuLang = QStringLiteral("Eine Formulierung kann höchstens ")
    + QString::number(MaxFormulierungszeichen) + QStringLiteral(" Zeichen lang sein. Sie wurde nicht übernommen.");
inline const QString MeldungNameZuLang = QStringLiteral("Der Name eines Lernbereichs kann höchstens ")
    + QString::number(MaxFormulierungszeichen) + QStringLiteral(" Zeichen lang sein.");

// Whether the area i may get one more phrase, and whether i is the placeholder and the
// library still has room for a new area.
Bereichsaenderung PlatzFuerFloskel(int Bereich);
Bereichsaenderung PlatzFuerBereich(int Bereich);

// Names area i; naming the placeholder makes it a new area. An empty name changes nothing.
Bereichsaenderung BereichBenennen(int Bereich, const QString& Name);
// Removes area i with its phrases (not the placeholder).
Bereichsaenderung BereichLoeschen(int Bereich);
// The dragged area v takes area n's place; the areas between move towards v's place.
Bereichsaenderung BereichVerschieben(int Von, int Nach);

// The phrase of row Von moves to row Nach of the same area.
Bereichsaenderung FloskelVerschieben(int Bereich, int Von, int Nach);
// The phrase of row Zeile of area Quelle becomes the last phrase of area Ziel; on the
// placeholder it makes the new area "Unbenannter Lernbereich".
Bereichsaenderung FloskelUmsetzen(int Quelle, int Zeile, int Ziel);
// Replaces the rating mark of the phrase of row Zeile; the entry row only marks the
// library changed.
Bereichsaenderung FloskelBewerten(int Bereich, int Zeile, QChar Zeichen);
Bereichsaenderung FloskelLoeschen(int Bereich, int Zeile);
// Stores an edited phrase given in general form: on the entry row (Zeile = count) as a
// new phrase with the mark "o" (on the placeholder a new area "Unbenannter Lernbereich"),
// otherwise behind the stored mark. Line breaks and TABs become blanks, as in the file;
// an empty text stores nothing, a changed text longer than MaxFormulierungszeichen neither.
Bereichsaenderung FloskelFestschreiben(int Bereich, int Zeile, const QString& Allgemein);
