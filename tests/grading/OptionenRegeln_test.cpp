// The options dialog's rules without a window: field checks, the distribution grids'
// rows and their storing, and the scroll-bar editor's ranges, steps and keys.
#include <gtest/gtest.h>

#include "gradebook/Definitionen.h"
#include "grading/optionen/Optionenpruefung.h"
#include "grading/optionen/Verteilungseditor.h"
#include "grading/optionen/Verteilungsraster.h"
#include "platform/steuerelemente/Tasten.h"

namespace {
QStringList zeile(std::initializer_list<const char*> texte)
{
    // Converts each literal from UTF-8 so that "ö" and similar letters match the code's strings.
    QStringList z;
    for (const char* t : texte)
        z << QString::fromUtf8(t);
    return z;
}
}

TEST(OptionenRegeln, FeldpruefungenNehmenAnOderSetzenDieVorgabe)
{
    const QString punkte = QStringLiteral("Der Wert muß zwischen 0 und 3 Punkten liegen!");
    const QString anteil = QStringLiteral("Der Wert muß zwischen 0 und 0,5 liegen!");
    const QString gewicht = QStringLiteral("Der Wert muß zwischen 0 und 3 liegen!");
    const QString datum = QStringLiteral("Der Wert ist nicht plausibel!");
    // Accepted input comes back normalized (" 1.5 " becomes "1,5", "0,50" becomes "0,5"); refused
    // input resets the box to the field's default, e.g. 0,5 for the point gap or 24.02. for the
    // half-year change.
    const struct {
        OptionenFeld feld;
        const char* eingabe;
        const char* text; // shown afterwards
        QString meldung;  // empty = accepted
    } faelle[] = {
        {OptionenFeld::Punkteabstand, "3", "3", {}},
        {OptionenFeld::Punkteabstand, "0,50", "0,5", {}},
        {OptionenFeld::Punkteabstand, " 1.5 ", "1,5", {}},
        {OptionenFeld::Punkteabstand, "0", "0,5", punkte},
        {OptionenFeld::Punkteabstand, "3,5", "0,5", punkte},
        {OptionenFeld::Punkteabstand, "", "0,5", punkte},
        {OptionenFeld::Punkteabstand, "abc", "0,5", punkte},
        {OptionenFeld::Punkteabstand, "nan", "0,5", punkte},
        {OptionenFeld::Punkteabstand, "inf", "0,5", punkte},
        {OptionenFeld::Punkteabstand, "-1", "0,5", punkte},
        {OptionenFeld::Notenabstand, "0,5", "0,5", {}},
        {OptionenFeld::Notenabstand, "0,6", "0,3", anteil},
        {OptionenFeld::Notenabstand, "0", "0,3", anteil},
        {OptionenFeld::GewichtungE, "3", "3", {}},
        {OptionenFeld::GewichtungE, "0", "1", gewicht},
        {OptionenFeld::GewichtungE, "3,01", "1", gewicht},
        {OptionenFeld::GewichtungM, "3", "3", {}},
        {OptionenFeld::GewichtungM, "0", "0,5", gewicht},
        {OptionenFeld::GewichtungM, "inf", "0,5", gewicht},
        {OptionenFeld::Halbjahreswechsel, "1.7.", "1.7.", {}},
        {OptionenFeld::Halbjahreswechsel, "01.01.", "01.01.", {}},
        {OptionenFeld::Halbjahreswechsel, "02.07.", "24.02.", datum},
        {OptionenFeld::Halbjahreswechsel, "29.02.", "24.02.", datum},
        {OptionenFeld::Halbjahreswechsel, "abc", "24.02.", datum},
        {OptionenFeld::Halbjahreswechsel, "", "24.02.", datum},
        {OptionenFeld::Endjahreswechsel, "1.7.", "1.7.", {}},
        {OptionenFeld::Endjahreswechsel, "31.12.", "31.12.", {}},
        {OptionenFeld::Endjahreswechsel, "30.06.", "12.09.", datum},
        {OptionenFeld::Endjahreswechsel, "31.11.", "12.09.", datum},
        {OptionenFeld::Endjahreswechsel, "", "12.09.", datum},
    };
    for (const auto& f : faelle) {
        // Tags each failure with the input, so a failing row of the table can be found.
        SCOPED_TRACE(f.eingabe);
        const Feldpruefung p = OptionenFeldPruefen(f.feld, QString::fromUtf8(f.eingabe));
        // A case counts as accepted exactly when its expected message is empty.
        EXPECT_EQ(p.angenommen, f.meldung.isEmpty());
        EXPECT_EQ(p.text, QString::fromUtf8(f.text));
        EXPECT_EQ(p.meldung, f.meldung);
    }
}

TEST(OptionenRegeln, TabellenEditorBleibtZwischenDenNachbarn)
{
    // The bar runs opposite to the cell: its minimum shows the highest value and its maximum the
    // lowest.
    const QStringList dreissig = zeile({"30", "27", "23", "18", "12", "6"});
    const struct {
        const char* fall;
        QStringList zeile;
        int spalte;
        double hoechster, niedrigster, jetzt; // cell values at the left end, right end, now
    } faelle[] = {
        {"Note 1 bis zur Gesamtpunktzahl", dreissig, 1, 30, 23.5, 27},
        {"letzte Grenze bis 0", dreissig, 5, 11.5, 0, 6},
        {"eingeklemmte Grenze", zeile({"30", "27", "10", "9,5", "9", "6"}), 3, 9.5, 9.5, 9.5},
        {"Note 1 über der Gesamtpunktzahl", zeile({"30", "35", "23", "18", "12", "6"}), 1, 30, 23.5, 30},
        {"Nachbarn verdreht", zeile({"30", "20", "21", "22", "12", "6"}), 2, 22.5, 22.5, 22.5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const EditorBereich b = EditorBereichBerechnen(Verteilung::Tabelle, f.zeile, f.spalte, 6);
        // Each case must keep minimum ≤ value ≤ maximum.
        ASSERT_LE(b.minimum, b.maximum);
        ASSERT_GE(b.wert, b.minimum);
        ASSERT_LE(b.wert, b.maximum);
        EXPECT_EQ(EditorZellText(Verteilung::Tabelle, b, b.minimum).replace(',', '.').toDouble(), f.hoechster);
        EXPECT_EQ(EditorZellText(Verteilung::Tabelle, b, b.maximum).replace(',', '.').toDouble(), f.niedrigster);
        EXPECT_EQ(EditorZellText(Verteilung::Tabelle, b, b.wert).replace(',', '.').toDouble(), f.jetzt);
    }
    // One step of the bar is half a point, shown in the locale's format.
    const EditorBereich b = EditorBereichBerechnen(Verteilung::Tabelle, dreissig, 2, 6);
    // One step toward the minimum raises 23 to 23,5.
    EXPECT_EQ(EditorZellText(Verteilung::Tabelle, b, b.wert - 1), QStringLiteral("23,5"));

    // With the scale 5 the fourth boundary is the last one and may reach 0.
    const EditorBereich f5 = EditorBereichBerechnen(Verteilung::Tabelle, dreissig.mid(0, 5), 4, 5);
    EXPECT_EQ(EditorZellText(Verteilung::Tabelle, f5, f5.maximum), QStringLiteral("0"));
}

TEST(OptionenRegeln, EigenerEditorInGanzenProzent)
{
    const QStringList o = zeile({"[o]", "88", "75", "63", "50", "25"});
    const struct {
        int spalte;
        const char *hoechster, *niedrigster;
    } faelle[] = {{1, "100", "76"}, {3, "74", "51"}, {5, "49", "0"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalte);
        const EditorBereich b = EditorBereichBerechnen(Verteilung::Eigene, o, f.spalte, 6);
        EXPECT_EQ(EditorZellText(Verteilung::Eigene, b, b.minimum), QString::fromLatin1(f.hoechster));
        EXPECT_EQ(EditorZellText(Verteilung::Eigene, b, b.maximum), QString::fromLatin1(f.niedrigster));
        EXPECT_EQ(EditorZellText(Verteilung::Eigene, b, b.wert), o.at(f.spalte));
    }
}

TEST(OptionenRegeln, GaussZeileBleibtBeiHundert)
{
    const QStringList voll = zeile({"[o]", "10", "25", "30", "25", "8", "2"});
    const struct {
        const char* fall;
        QStringList zeile;
        int spalte;
        int schritt; // change of the cell value
        bool angenommen;
        QStringList danach;
    } faelle[] = {
        {"Note 2 hoch nimmt von der 6", voll, 2, +1, true, zeile({"[o]", "10", "26", "30", "25", "8", "1"})},
        {"Note 2 runter gibt der 6", voll, 2, -1, true, zeile({"[o]", "10", "24", "30", "25", "8", "3"})},
        {"Note 6 hoch nimmt von der 1", voll, 6, +1, true, zeile({"[o]", "9", "25", "30", "25", "8", "3"})},
        {"Note 6 ohne Anteil", zeile({"[o]", "10", "25", "30", "25", "10", "0"}), 2, +1, false,
         zeile({"[o]", "10", "25", "30", "25", "10", "0"})},
        {"Note 1 ohne Anteil", zeile({"[o]", "0", "25", "30", "25", "10", "10"}), 6, +1, false,
         zeile({"[o]", "0", "25", "30", "25", "10", "10"})},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QStringList z = f.zeile;
        const EditorBereich b = EditorBereichBerechnen(Verteilung::Gauss, z, f.spalte, 6);
        EXPECT_EQ(b.minimum, 0);
        EXPECT_EQ(b.maximum, 100);
        EXPECT_EQ(b.wert, 100 - z.at(f.spalte).toInt());
        // The bar value is subtracted from, so for column 2 with share 25 the value 75 becomes 74
        // and the share 26.
        EXPECT_EQ(GaussSchritt(z, f.spalte, b.wert - f.schritt, 6), f.angenommen);
        EXPECT_EQ(z, f.danach);
    }
    // Scale 5: the fifth column balances.
    QStringList fuenf = zeile({"[o]", "10", "25", "30", "25", "10"});
    // At scale 5 column 5 balances: raising the share of column 1 from 10 to 12 takes 2 from
    // column 5, leaving 8.
    EXPECT_TRUE(GaussSchritt(fuenf, 1, 100 - 12, 5));
    EXPECT_EQ(fuenf, zeile({"[o]", "12", "25", "30", "25", "8"}));
}

TEST(OptionenRegeln, TastenDesEditors)
{
    using namespace Umschaltung;
    // The bar's minimum is 40, maximum 60 and value 50.
    const EditorBereich b{40, 60, 50};
    const struct {
        const char* fall;
        Verteilung art;
        int taste, shift;
        EditorStand vorher, nachher;
        int letzteZeile;
    } faelle[] = {
        {"Shift+Hoch hebt den Wert", Verteilung::Tabelle, Taste::Hoch, Shift, {5, 2, 50}, {5, 2, 49}, 20},
        {"Shift+Hoch am linken Ende", Verteilung::Tabelle, Taste::Hoch, Shift, {5, 2, 40}, {5, 2, 40}, 20},
        {"Shift+Runter senkt den Wert", Verteilung::Eigene, Taste::Runter, Shift, {5, 2, 50}, {5, 2, 51}, 6},
        {"Shift+Runter am rechten Ende", Verteilung::Gauss, Taste::Runter, Shift, {5, 2, 60}, {5, 2, 60}, 6},
        {"Strg+Hoch wechselt die Zeile", Verteilung::Tabelle, Taste::Hoch, Strg, {5, 2, 50}, {4, 2, 50}, 20},
        {"Shift+Strg+Hoch wechselt die Zeile", Verteilung::Tabelle, Taste::Hoch, Shift | Strg, {5, 2, 50}, {4, 2, 50}, 20},
        {"Hoch in Zeile 2", Verteilung::Gauss, Taste::Hoch, 0, {2, 1, 50}, {2, 1, 50}, 6},
        {"Runter in der letzten Tabellenzeile", Verteilung::Tabelle, Taste::Runter, 0, {20, 1, 50}, {20, 1, 50}, 20},
        {"Runter in der Tabelle", Verteilung::Tabelle, Taste::Runter, 0, {19, 1, 50}, {20, 1, 50}, 20},
        {"Runter in Zeile 6", Verteilung::Eigene, Taste::Runter, 0, {6, 1, 50}, {6, 1, 50}, 6},
        {"Links in Spalte 1", Verteilung::Gauss, Taste::Links, 0, {3, 1, 50}, {3, 1, 50}, 6},
        {"Links", Verteilung::Gauss, Taste::Links, 0, {3, 4, 50}, {3, 3, 50}, 6},
        {"Rechts bis zur Note 6 bei Gauss", Verteilung::Gauss, Taste::Rechts, 0, {3, 5, 50}, {3, 6, 50}, 6},
        {"Rechts am Ende bei Gauss", Verteilung::Gauss, Taste::Rechts, 0, {3, 6, 50}, {3, 6, 50}, 6},
        {"Rechts am Ende der Tabelle", Verteilung::Tabelle, Taste::Rechts, 0, {3, 5, 50}, {3, 5, 50}, 20},
        {"Buchstabe", Verteilung::Tabelle, 'A', 0, {3, 2, 50}, {3, 2, 50}, 20},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const EditorStand n = EditorTaste(f.art, f.taste, f.shift, f.vorher, b, f.letzteZeile, 6);
        EXPECT_EQ(n.zeile, f.nachher.zeile);
        EXPECT_EQ(n.spalte, f.nachher.spalte);
        EXPECT_EQ(n.wert, f.nachher.wert);
    }
    // Scale 5: the table's last boundary is column 4, the Gauss grid's last grade column 5.
    EXPECT_EQ(EditorTaste(Verteilung::Tabelle, Taste::Rechts, 0, {2, 4, 50}, b, 9, 5).spalte, 4);
    EXPECT_EQ(EditorTaste(Verteilung::Gauss, Taste::Rechts, 0, {2, 4, 50}, b, 6, 5).spalte, 5);
}

class OptionenRaster : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        const float gauss[5] = {10, 35, 65, 90, 98};
        const float eigene[5] = {88, 75, 63, 50, 25};
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 5; ++k) {
                // Gauss rows hold running sums, so row 0 gives the shares 10, 25, 30, 25, 8 and
                // 100 − 98 = 2 for grade 6; each row r adds r to every sum.
                GaussVerteilung[r][k] = gauss[k] + r;
                // Each Eigene row r lowers every value by r, so row 2 is 86, 73, 61, 48, 23.
                EigeneVerteilung[r][k] = eigene[k] - r;
            }
        const float dreissig[5] = {27, 23, 18, 12, 6};
        const float zehn[5] = {9, 7.5f, 6.5f, 5, 2.5f};
        for (int k = 0; k < 5; ++k) {
            // Only totals 30 and 10 get boundaries here.
            BLLVVerteilung[30][k] = dreissig[k];
            BLLVVerteilung[10][k] = zehn[k];
        }
    }
};

TEST_F(OptionenRaster, FuellenUndSpeichernBeiNoten1Bis6)
{
    EXPECT_EQ(RasterSpalten(Verteilung::Tabelle, 6), 6);
    // The Gauss grid has one more column, for the share of the last grade.
    EXPECT_EQ(RasterSpalten(Verteilung::Gauss, 6), 7);
    EXPECT_EQ(RasterSpalten(Verteilung::Eigene, 6), 6);

    Rasterzeilen t = RasterZeilen(Verteilung::Tabelle, 6);
    // One row per total with boundaries, in ascending order: 10 first, then 30.
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0], zeile({"10", "9", "7,5", "6,5", "5", "2,5"}));
    EXPECT_EQ(t[1], zeile({"30", "27", "23", "18", "12", "6"}));
    Rasterzeilen g = RasterZeilen(Verteilung::Gauss, 6);
    ASSERT_EQ(g.size(), 5);
    EXPECT_EQ(g[0], zeile({"[--]", "10", "25", "30", "25", "8", "2"}));
    EXPECT_EQ(g[4].first(), QStringLiteral("[++]"));
    Rasterzeilen e = RasterZeilen(Verteilung::Eigene, 6);
    EXPECT_EQ(e[2], zeile({"[o]", "86", "73", "61", "48", "23"}));

    t[1][5] = QStringLiteral("6,5");
    // Neither the row with an empty total nor the row with total 201 is stored:
    // BLLVVerteilung[0][0] stays 0.
    t << zeile({"", "1", "1", "1", "1", "1"}) << zeile({"201", "1", "1", "1", "1", "1"});
    RasterZeilenSpeichern(Verteilung::Tabelle, t, 6);
    EXPECT_FLOAT_EQ(BLLVVerteilung[30][4], 6.5f);
    EXPECT_FLOAT_EQ(BLLVVerteilung[10][1], 7.5f);
    EXPECT_FLOAT_EQ(BLLVVerteilung[0][0], 0);

    g[0] = zeile({"[--]", "12", "23", "30", "25", "8", "99"}); // the last column is not read
    RasterZeilenSpeichern(Verteilung::Gauss, g, 6);
    // Shares become running sums again: 12, 12 + 23 = 35, then 65, 90, 98; other rows, such as row
    // 1 with 98 + 1 = 99, are not touched.
    const float gespeichert[5] = {12, 35, 65, 90, 98};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(GaussVerteilung[0][k], gespeichert[k]) << k;
    EXPECT_FLOAT_EQ(GaussVerteilung[1][4], 99);

    e[2][5] = QStringLiteral("20");
    RasterZeilenSpeichern(Verteilung::Eigene, e, 6);
    EXPECT_FLOAT_EQ(EigeneVerteilung[2][4], 20);
    EXPECT_FLOAT_EQ(EigeneVerteilung[2][0], 86);
}

TEST_F(OptionenRaster, Noten1Bis5LassenDenFuenftenWertStehen)
{
    Rasterzeilen t = RasterZeilen(Verteilung::Tabelle, 5);
    EXPECT_EQ(t[1], zeile({"30", "27", "23", "18", "12"}));
    Rasterzeilen g = RasterZeilen(Verteilung::Gauss, 5);
    // At scale 5 the last column balances to 100 − 90 = 10.
    EXPECT_EQ(g[0], zeile({"[--]", "10", "25", "30", "25", "10"}));
    Rasterzeilen e = RasterZeilen(Verteilung::Eigene, 5);
    EXPECT_EQ(e[0], zeile({"[--]", "88", "75", "63", "50"}));

    t[1][4] = QStringLiteral("11");
    g[0] = zeile({"[--]", "10", "25", "30", "20", "15"});
    e[0][4] = QStringLiteral("49");
    RasterZeilenSpeichern(Verteilung::Tabelle, t, 5);
    RasterZeilenSpeichern(Verteilung::Gauss, g, 5);
    RasterZeilenSpeichern(Verteilung::Eigene, e, 5);
    // Saving at scale 5 writes the first four values only: 10 + 25 + 30 + 20 = 85 goes into slot
    // 3, while the fifth values 6, 98 and 25 keep what they held.
    EXPECT_FLOAT_EQ(BLLVVerteilung[30][3], 11);
    EXPECT_FLOAT_EQ(BLLVVerteilung[30][4], 6);
    EXPECT_FLOAT_EQ(GaussVerteilung[0][3], 85);
    EXPECT_FLOAT_EQ(GaussVerteilung[0][4], 98);
    EXPECT_FLOAT_EQ(EigeneVerteilung[0][3], 49);
    EXPECT_FLOAT_EQ(EigeneVerteilung[0][4], 25);
}

TEST_F(OptionenRaster, LeereTabellenverteilungZeigtEineLeereZeile)
{
    for (auto& z : BLLVVerteilung)
        for (float& v : z)
            v = 0;
    // A total counts as present only if its first boundary is set, so total 40 is skipped despite
    // its second value.
    BLLVVerteilung[40][1] = 7; // no first boundary: not present
    const Rasterzeilen t = RasterZeilen(Verteilung::Tabelle, 6);
    ASSERT_EQ(t.size(), 1);
    // With no totals present the grid shows one row of six empty cells.
    EXPECT_EQ(t[0], QStringList(6, QString()));
    RasterZeilenSpeichern(Verteilung::Tabelle, t, 6);
    // Storing that blank row leaves every value as it was.
    EXPECT_FLOAT_EQ(BLLVVerteilung[40][1], 7);
    EXPECT_FLOAT_EQ(BLLVVerteilung[0][0], 0);
}
