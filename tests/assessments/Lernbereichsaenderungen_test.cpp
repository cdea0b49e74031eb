// Edits of the phrase library: areas and phrases moved, named, rated, deleted and stored,
// always within the library's capacities.
#include <QStringList>

#include <gtest/gtest.h>

#include "assessments/floskeln/Lernbereichsaenderungen.h"
#include "gradebook/Definitionen.h"

namespace {
// Areas named "1".."n", area i holding the phrases "+ i.1" .. "+ i.k".
void Bibliothek(int bereiche, int floskeln = 3)
{
    DefinitionenZuruecksetzen();
    for (int i = 1; i <= bereiche; ++i) {
        // Each slot starts from a default record, so phrases from a larger earlier library cannot
        // remain.
        Lernbereiche[i] = LernbereichSatz{};
        Lernbereiche[i].Name = QString::number(i);
        Lernbereiche[i].Anzahl = floskeln;
        for (int k = 1; k <= floskeln; ++k)
            Lernbereiche[i].Floskel[k] = QStringLiteral("+ %1.%2").arg(i).arg(k);
    }
    AnzahlLernbereiche = static_cast<int16_t>(bereiche);
    // The slot after the last area is the placeholder. Emptying it is what PlatzhalterLeer checks
    // after each change.
    Lernbereiche[bereiche + 1].Anzahl = 0;
    Lernbereiche[bereiche + 1].Name.clear();
}

QStringList Namen()
{
    QStringList n;
    for (int i = 1; i <= AnzahlLernbereiche; ++i)
        n << Lernbereiche[i].Name;
    return n;
}

QStringList Floskeln(int i)
{
    QStringList f;
    for (int k = 1; k <= Lernbereiche[i].Anzahl; ++k)
        f << Lernbereiche[i].Floskel[k];
    return f;
}

// The placeholder slot (AnzahlLernbereiche + 1) must hold no phrases after areas are added,
// deleted or moved.
void PlatzhalterLeer()
{
    EXPECT_EQ(Lernbereiche[AnzahlLernbereiche + 1].Anzahl, 0);
}

class Lernbereichsaenderungen : public ::testing::Test {
protected:
    // Resetting after each test keeps the global library from leaking into other tests.
    void TearDown() override { DefinitionenZuruecksetzen(); }
};

TEST_F(Lernbereichsaenderungen, BereicheVerschiebenUndLoeschen)
{
    Bibliothek(6);
    // The area is taken out and inserted at position 5, giving 1,3,4,5,2,6. Its phrases move with
    // it, so Floskeln(5) starts with "+ 2.1".
    EXPECT_EQ(BereichVerschieben(2, 5), Bereichsaenderung::Geaendert);
    EXPECT_EQ(Namen(), QStringList({"1", "3", "4", "5", "2", "6"}));
    EXPECT_EQ(Floskeln(5).first(), "+ 2.1");
    Bibliothek(6);
    // Moving the other way, from 5 to 2, gives 1,5,2,3,4,6.
    BereichVerschieben(5, 2);
    EXPECT_EQ(Namen(), QStringList({"1", "5", "2", "3", "4", "6"}));
    EXPECT_TRUE(FormulierungenGeaendert);

    Bibliothek(4);
    // All four pairs return Keine: the same position, target 5 (the placeholder when there are 4
    // areas), source 5, and source 0, which is below the first area. None of them sets the flag.
    for (auto [v, n] : {std::pair{2, 2}, {2, 5}, {5, 2}, {0, 1}})
        EXPECT_EQ(BereichVerschieben(v, n), Bereichsaenderung::Keine) << v << "->" << n;
    EXPECT_FALSE(FormulierungenGeaendert);

    // Areas 3 and 4 shift down, and slot 4 becomes the empty placeholder.
    EXPECT_EQ(BereichLoeschen(2), Bereichsaenderung::Geaendert);
    EXPECT_EQ(Namen(), QStringList({"1", "3", "4"}));
    PlatzhalterLeer();
    // With 3 areas left, slot 4 is the placeholder and cannot be deleted.
    EXPECT_EQ(BereichLoeschen(4), Bereichsaenderung::Keine); // the placeholder
    EXPECT_EQ(AnzahlLernbereiche, 3);
}

TEST_F(Lernbereichsaenderungen, BenennenUndPlatzhalter)
{
    Bibliothek(2);
    // An empty name is refused and leaves both the name and the flag untouched.
    EXPECT_EQ(BereichBenennen(1, QString()), Bereichsaenderung::Keine);
    EXPECT_EQ(Lernbereiche[1].Name, "1");
    EXPECT_FALSE(FormulierungenGeaendert);
    // Duplicate names are allowed.
    EXPECT_EQ(BereichBenennen(1, "2"), Bereichsaenderung::Geaendert);
    EXPECT_EQ(Namen(), QStringList({"2", "2"}));
    // Naming the placeholder creates an area with no phrases. The tab and the CR LF pair each
    // become a single space.
    EXPECT_EQ(BereichBenennen(3, "Wort\tschatz\r\nneu"), Bereichsaenderung::NeuerBereich);
    EXPECT_EQ(Namen(), QStringList({"2", "2", "Wort schatz neu"}));
    EXPECT_EQ(Lernbereiche[3].Anzahl, 0);
    PlatzhalterLeer();

    // At capacity, no new area is made, whether asked for by PlatzFuerBereich or by naming the
    // placeholder. Nothing changes.
    Bibliothek(MaxLernbereiche);
    EXPECT_EQ(PlatzFuerBereich(100), Bereichsaenderung::ZuVieleBereiche);
    EXPECT_EQ(BereichBenennen(100, "zu viel"), Bereichsaenderung::ZuVieleBereiche);
    EXPECT_EQ(AnzahlLernbereiche, MaxLernbereiche);
    EXPECT_FALSE(FormulierungenGeaendert);
}

TEST_F(Lernbereichsaenderungen, FloskelnInnerhalbVerschieben)
{
    Bibliothek(1, 5);
    // Rows count from 0, so row 0 is phrase 1. "+ 1.1" is taken out and inserted at row 2, giving
    // 2,3,1,4,5.
    FloskelVerschieben(1, 0, 2);
    EXPECT_EQ(Floskeln(1), QStringList({"+ 1.2", "+ 1.3", "+ 1.1", "+ 1.4", "+ 1.5"}));
    Bibliothek(1, 5);
    // Row 3 ("+ 1.4") goes to row 1, giving 1,4,2,3,5.
    FloskelVerschieben(1, 3, 1);
    EXPECT_EQ(Floskeln(1), QStringList({"+ 1.1", "+ 1.4", "+ 1.2", "+ 1.3", "+ 1.5"}));
    Bibliothek(1, 5);
    EXPECT_EQ(FloskelVerschieben(1, 2, 2), Bereichsaenderung::Keine);
    // With 5 phrases, rows 0 to 4 are phrases and row 5 is the entry row.
    EXPECT_EQ(FloskelVerschieben(1, 2, 5), Bereichsaenderung::Keine); // the entry row
    EXPECT_FALSE(FormulierungenGeaendert);
}

TEST_F(Lernbereichsaenderungen, FloskelInAnderenBereichUndAufDenPlatzhalter)
{
    Bibliothek(2, 1);
    Lernbereiche[1].Floskel[1] = QStringLiteral("- schwach");
    // Target 3 is the placeholder when there are 2 areas. A new area "Unbenannter Lernbereich" is
    // made, and the phrase keeps its "-" rating.
    EXPECT_EQ(FloskelUmsetzen(1, 0, 3), Bereichsaenderung::NeuerBereich);
    EXPECT_EQ(Namen(), QStringList({"1", "2", "Unbenannter Lernbereich"}));
    EXPECT_EQ(Floskeln(3), QStringList({"- schwach"}));
    EXPECT_EQ(Lernbereiche[1].Anzahl, 0); // the area stays, empty
    PlatzhalterLeer();

    // Area 2 is full with 200 phrases, so moving area 1's last row into it is refused and area 1
    // keeps all 200.
    Bibliothek(2, 200);
    EXPECT_EQ(FloskelUmsetzen(1, 199, 2), Bereichsaenderung::ZuVieleFloskeln);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 200);
    Lernbereiche[2].Anzahl = 10;
    // Once area 2 has room, row 0 moves: area 1 shifts up to start at "+ 1.2", and the phrase is
    // appended after area 2's 10 phrases.
    EXPECT_EQ(FloskelUmsetzen(1, 0, 2), Bereichsaenderung::Geaendert);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 199);
    EXPECT_EQ(Lernbereiche[1].Floskel[1], "+ 1.2");
    EXPECT_EQ(Floskeln(2).last(), "+ 1.1");
    // Moving within the same area through FloskelUmsetzen changes nothing.
    EXPECT_EQ(FloskelUmsetzen(1, 0, 1), Bereichsaenderung::Keine);

    Bibliothek(MaxLernbereiche, 1);
    // Moving onto the placeholder would need a new area, which a full library refuses; the source
    // keeps its phrase.
    EXPECT_EQ(FloskelUmsetzen(1, 0, 100), Bereichsaenderung::ZuVieleBereiche);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 1);
    PlatzhalterLeer();
}

TEST_F(Lernbereichsaenderungen, BewertenUndLoeschen)
{
    Bibliothek(1, 3);
    Lernbereiche[1].Floskel[2].clear();
    // Rating replaces the first character: "+ 1.1" becomes "- 1.1".
    EXPECT_EQ(FloskelBewerten(1, 0, QLatin1Char('-')), Bereichsaenderung::Geaendert);
    EXPECT_EQ(Lernbereiche[1].Floskel[1], "- 1.1");
    // An empty phrase stays empty when rated.
    FloskelBewerten(1, 1, QLatin1Char('o'));
    EXPECT_EQ(Lernbereiche[1].Floskel[2], "");
    FormulierungenGeaendert = false;
    // Rating the entry row reports a change and sets the flag, but adds no phrase: Anzahl stays 3
    // and Floskel[4] stays empty.
    EXPECT_EQ(FloskelBewerten(1, 3, QLatin1Char('o')), Bereichsaenderung::Geaendert); // entry row
    EXPECT_TRUE(FormulierungenGeaendert);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 3);
    EXPECT_TRUE(Lernbereiche[1].Floskel[4].isEmpty());

    EXPECT_EQ(FloskelLoeschen(1, 3), Bereichsaenderung::Keine);
    // At this point the phrases are "- 1.1", "" and "+ 1.3". Deleting row 0 leaves "" and "+ 1.3".
    FloskelLoeschen(1, 0);
    EXPECT_EQ(Floskeln(1), QStringList({"", "+ 1.3"}));
    Bibliothek(1, 200);
    FloskelLoeschen(1, 199);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 199);
    // With no areas, area 1 is the placeholder, and rating or deleting in it is refused.
    Bibliothek(0);
    EXPECT_EQ(FloskelBewerten(1, 0, QLatin1Char('+')), Bereichsaenderung::Keine);
    EXPECT_EQ(FloskelLoeschen(1, 0), Bereichsaenderung::Keine);
}

TEST_F(Lernbereichsaenderungen, FestschreibenNeuUndGeaendert)
{
    Bibliothek(1, 2);
    // Row 2 is the entry row behind 2 phrases. The text is appended with the "o " prefix, and CR
    // LF and tab each become one space.
    EXPECT_EQ(FloskelFestschreiben(1, 2, "neu\r\nmit\tTab"), Bereichsaenderung::Geaendert);
    EXPECT_EQ(Floskeln(1).last(), "o neu mit Tab");
    FormulierungenGeaendert = false;
    // "1.1" equals the stored text without its "+ " prefix, so nothing changes and the flag stays
    // false.
    EXPECT_EQ(FloskelFestschreiben(1, 0, "1.1"), Bereichsaenderung::Keine);
    EXPECT_FALSE(FormulierungenGeaendert);
    // A changed text keeps the phrase's existing "+" rating.
    EXPECT_EQ(FloskelFestschreiben(1, 0, "anders"), Bereichsaenderung::Geaendert);
    EXPECT_EQ(Lernbereiche[1].Floskel[1], "+ anders");
    // Empty text does not clear a phrase.
    EXPECT_EQ(FloskelFestschreiben(1, 1, QString()), Bereichsaenderung::Keine);
    Lernbereiche[1].Floskel[2].clear(); // an empty line read from a file
    // An empty stored phrase has no rating to keep, so it gets "o ".
    FloskelFestschreiben(1, 1, "x");
    EXPECT_EQ(Lernbereiche[1].Floskel[2], "o x");

    Bibliothek(1, 200);
    // An area with 200 phrases has no room, and writing on its entry row (row 200) is refused.
    EXPECT_EQ(PlatzFuerFloskel(1), Bereichsaenderung::ZuVieleFloskeln);
    EXPECT_EQ(FloskelFestschreiben(1, 200, "zu viel"), Bereichsaenderung::ZuVieleFloskeln);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 200);

    // A longer text is refused, but a longer phrase read from a file stays until it changes.
    Bibliothek(1, 1);
    const QString lang(MaxFormulierungszeichen + 1, u'x');
    EXPECT_EQ(FloskelFestschreiben(1, 1, lang), Bereichsaenderung::ZuLang);
    EXPECT_EQ(FloskelFestschreiben(1, 0, lang), Bereichsaenderung::ZuLang);
    EXPECT_EQ(BereichBenennen(1, lang), Bereichsaenderung::ZuLang);
    EXPECT_EQ(Floskeln(1), QStringList({"+ 1.1"}));
    EXPECT_EQ(Lernbereiche[1].Name, "1");
    EXPECT_FALSE(FormulierungenGeaendert);
    // A phrase of limit + 1 characters, as it might be read from a file. Writing the same text
    // back is Keine, so the phrase survives until its text changes.
    Lernbereiche[1].Floskel[1] = QStringLiteral("+ ") + lang;
    EXPECT_EQ(FloskelFestschreiben(1, 0, lang), Bereichsaenderung::Keine);
    EXPECT_EQ(FloskelFestschreiben(1, 0, lang.left(MaxFormulierungszeichen)), Bereichsaenderung::Geaendert);
    // The size is the "+ " prefix plus MaxFormulierungszeichen characters.
    EXPECT_EQ(Lernbereiche[1].Floskel[1].size(), MaxFormulierungszeichen + 2);
    // The refused texts shortened to the limit are taken: a new phrase and the name.
    const QString gekuerzt = lang.left(MaxFormulierungszeichen);
    EXPECT_EQ(FloskelFestschreiben(1, 1, gekuerzt), Bereichsaenderung::Geaendert);
    EXPECT_EQ(Floskeln(1).last(), QStringLiteral("o ") + gekuerzt);
    EXPECT_EQ(BereichBenennen(1, gekuerzt), Bereichsaenderung::Geaendert);
    EXPECT_EQ(Lernbereiche[1].Name, gekuerzt);

    Bibliothek(0);
    // With an empty library, writing on area 1's entry row creates the unnamed area and gives the
    // phrase "o ".
    EXPECT_EQ(FloskelFestschreiben(1, 0, "erste"), Bereichsaenderung::NeuerBereich);
    EXPECT_EQ(Namen(), QStringList({"Unbenannter Lernbereich"}));
    EXPECT_EQ(Floskeln(1), QStringList({"o erste"}));
    PlatzhalterLeer();
}
}
