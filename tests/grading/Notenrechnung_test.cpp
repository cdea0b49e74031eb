// The arithmetic of the grade tables on plain values: averages, the half-year rule,
// column widths, the commit of a grade cell, the take-over and the half-year check.
#include <gtest/gtest.h>

#include "gradebook/Definitionen.h"
#include "grading/notentabellen/Durchschnitte.h"
#include "grading/notentabellen/Noteneingabe.h"
#include "grading/notentabellen/Notenspaltenbreiten.h"

namespace {

// Holds one row of grade values in 31 slots, filled by converting each text through Notenwert into
// its slot. Slots not listed stay 0, and the expectations treat 0 as no grade: an empty Zeile
// averages to "".
struct Zeile {
    std::array<float, 31> werte{};
    Zeile(std::initializer_list<std::pair<int, const char*>> noten)
    {
        for (const auto& [slot, text] : noten)
            werte[slot] = Notenwert(QString::fromUtf8(text));
    }
};

// Builds a Berechnungsart for a method. The defaults are format "0.0", weight 1 for short tests
// (GewichtungE) and weight 0.5 for oral grades (GewichtungM).
Berechnungsart art(int methode, const char* format = "0.0", float gE = 1, float gM = 0.5f)
{
    Berechnungsart a;
    a.Methode = methode;
    a.GewichtungE = gE;
    a.GewichtungM = gM;
    a.Format = QString::fromLatin1(format);
    return a;
}

// Gives the half-year boundaries in the order written (P), short (E), oral (M). Both E and M
// default to 6.
std::array<float, 3> grenzen(float p, float e = 6, float m = 6)
{
    return {p, e, m};
}

class Notenrechnung : public ::testing::Test {
protected:
    // The boundary mark step of 0.3 is what makes "3-" worth 3.3 and "2+" worth 1.7 below.
    // TearDown resets again so that flags switched on inside a test, such as
    // GrenznotenBeruecksichtigen, do not carry over into the next test.
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        Parameter.GrenznotenNotenAbstand = 0.3f;
    }
    void TearDown() override { DefinitionenZuruecksetzen(); }
};

} // namespace

TEST_F(Notenrechnung, DurchschnittNachMethode)
{
    // Written tests 2 and 3, a short test 1, an oral grade 4.
    const Zeile z({{1, "2"}, {2, "3"}, {11, "1"}, {21, "4"}});
    // Slots 1..10 are written tests, 11..20 short tests and 21..30 oral grades. With E and M at 6,
    // slots 11 and 21 fall in the first half-year. Method 1 weights every grade of a kind alike: 2
    // + 3 + 1·1 + 0.5·4 = 8 over 1 + 1 + 1 + 0.5 = 3.5, which is 2.29. Method 3 averages the
    // written mean 2.5 with the mean of the rest, (1 + 4) / 2 = 2.5.
    struct Fall {
        Berechnungsart art;
        std::array<float, 3> grenzen;
        const char* halbjahr;
        const char* jahr;
    } faelle[] = {
        {art(1), grenzen(6), "2,3", "2,3"},          // 8 / 3.5
        {art(1, "0.00"), grenzen(6), "2,29", "2,29"},
        {art(2), grenzen(6), "2,2", "2,2"},          // (2.5 + 1 + 0.5 * 4) / 2.5
        {art(3), grenzen(6), "2,5", "2,5"},          // (2.5 + 2.5) / 2
        {art(1), grenzen(2), "2,0", "2,3"},          // slot 2 belongs to the second half-year
        {art(1), grenzen(1, 1, 1), "", "2,3"},       // only second-half grades
        {art(1), grenzen(11, 11, 11), "2,3", "2,3"},
    };
    // Each case checks both averages, and a failure names the method and the written boundary.
    for (const Fall& f : faelle) {
        const Durchschnitte d = DurchschnitteBerechnen(z.werte, f.grenzen, f.art);
        EXPECT_EQ(d.Halbjahr, QString::fromUtf8(f.halbjahr)) << f.art.Methode << " " << f.grenzen[0];
        EXPECT_EQ(d.Jahr, QString::fromUtf8(f.jahr)) << f.art.Methode << " " << f.grenzen[0];
    }
}

TEST_F(Notenrechnung, RundungUndNotentexte)
{
    // 2.25 lies exactly between two tenths: away from zero.
    EXPECT_EQ(DurchschnitteBerechnen(Zeile({{1, "2"}, {2, "2,5"}}).werte, grenzen(6), art(1)).Jahr, "2,3");
    // Texts that are no grade change nothing; a grade above 6 counts 6.
    EXPECT_EQ(DurchschnitteBerechnen(Zeile({{1, "2"}, {2, "ne"}, {3, "kr"}, {4, ""}, {5, "-"}}).werte, grenzen(11),
                                     art(1))
                  .Jahr,
              "2,0");
    // 7 is clamped to 6, so (6 + 4) / 2 = 5.0.
    EXPECT_EQ(DurchschnitteBerechnen(Zeile({{1, "7"}, {2, "4"}}).werte, grenzen(6), art(1)).Jahr, "5,0");
    // With no grade at all there is no divisor, so the average stays empty rather than showing 0.
    EXPECT_EQ(DurchschnitteBerechnen(Zeile({}).werte, grenzen(6), art(2)).Jahr, "");

    // Marks count only while the flag is set; a mark without a grade is no grade.
    Parameter.GrenznotenBeruecksichtigen = true;
    // A minus adds the 0.3 step and a plus subtracts it, which only happens while
    // GrenznotenBeruecksichtigen is set.
    EXPECT_FLOAT_EQ(Notenwert(QStringLiteral("3-")), 3.3f);
    EXPECT_FLOAT_EQ(Notenwert(QStringLiteral("2+")), 1.7f);
    // A bare mark, a mark on a non-grade text and a leading sign all yield 0. They are therefore
    // skipped like empty slots.
    EXPECT_EQ(Notenwert(QStringLiteral("-")), 0.0f);
    EXPECT_EQ(Notenwert(QStringLiteral("ne-")), 0.0f);
    EXPECT_EQ(Notenwert(QStringLiteral("-2")), 0.0f);
    // "ne-" counts nothing, so the year average is 3.3 from "3-" alone.
    EXPECT_EQ(DurchschnitteBerechnen(Zeile({{1, "3-"}, {2, "ne-"}}).werte, grenzen(6), art(1)).Jahr, "3,3");
    Parameter.GrenznotenBeruecksichtigen = false;
    // With the flag cleared, the mark is ignored and "3-" is a plain 3.
    EXPECT_FLOAT_EQ(Notenwert(QStringLiteral("3-")), 3.0f);
}

// With both weights 0, a row of only short and oral grades has a zero divisor. Every method then
// yields empty texts instead of dividing.
TEST_F(Notenrechnung, GewichteNullGebenKeinenDurchschnitt)
{
    const Zeile nurKurz({{11, "2"}, {21, "3"}});
    for (int methode : {1, 2, 3}) {
        const Durchschnitte d = DurchschnitteBerechnen(nurKurz.werte, grenzen(6), art(methode, "0.0", 0, 0));
        EXPECT_EQ(d.Halbjahr, "") << methode;
        EXPECT_EQ(d.Jahr, "") << methode;
    }
    // A written test still averages alone.
    const Zeile gemischt({{1, "4"}, {11, "2"}});
    // Under method 1 the written 4 keeps weight 1, so it averages alone to 4,0.
    EXPECT_EQ(DurchschnitteBerechnen(gemischt.werte, grenzen(6), art(1, "0.0", 0, 0)).Jahr, "4,0");
}

// HalbjahresgrenzeWert parses a boundary text, and ErstesHalbjahr(k, g) holds for slots before it.
// "0", "abc" and "" act like 1, putting every slot in the second half. "16" acts like 11, putting
// every slot in the first half.
TEST_F(Notenrechnung, HalbjahrAufteilung)
{
    struct Fall {
        const char* grenze;
        int ersteImZweiten; // first slot of the second half-year, 11 = none
    } faelle[] = {{"1", 1}, {"6", 6}, {"11", 11}, {"0", 1}, {"16", 11}, {"abc", 1}, {"", 1}};
    for (const Fall& f : faelle) {
        const float g = HalbjahresgrenzeWert(QString::fromLatin1(f.grenze));
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(ErstesHalbjahr(k, g), k < f.ersteImZweiten) << f.grenze << " slot " << k;
    }
}

// Notenspaltenbreiten returns 35 widths: the name column, 30 grade columns and 4 result columns.
// At 15000, a scroll bar takes the difference out of the result columns only (435 down to 375). At
// 9000 the result columns are 360 either way.
TEST_F(Notenrechnung, Spaltenbreiten)
{
    struct Fall {
        int breite;
        bool rollbalken;
        int name, note, ergebnis;
    } faelle[] = {
        {15000, false, 1875, 375, 435},
        {15000, true, 1875, 375, 375},
        {9000, false, 1545, 270, 360},
        {9000, true, 1545, 270, 360},
    };
    for (const Fall& f : faelle) {
        const std::vector<int> b = Notenspaltenbreiten(f.breite, 15, f.rollbalken);
        ASSERT_EQ(b.size(), 35u);
        EXPECT_EQ(b[0], f.name) << f.breite;
        for (int c = 1; c <= 30; ++c)
            EXPECT_EQ(b[c], f.note) << f.breite << " column " << c;
        for (int c = 31; c <= 34; ++c)
            EXPECT_EQ(b[c], f.ergebnis) << f.breite << " column " << c << " " << f.rollbalken;
    }
    // For 10 columns of width 270, the scroll bar switch flips between an available width of 2745
    // and 2746.
    EXPECT_TRUE(NotenRollbalken(270, 10, 2745));
    EXPECT_FALSE(NotenRollbalken(270, 10, 2746));
}

// Case fields: the column, the old grade and points, the typed text, then whether the cell
// changed, the resulting points and whether the cell turns red.
TEST_F(Notenrechnung, NoteEintragen)
{
    struct Fall {
        int spalte;
        const char* altN;
        const char* altP;
        const char* text;
        bool geaendert;
        const char* P;
        bool rot;
    } faelle[] = {
        {3, "", "17", "2", true, "-17", true},
        {3, "", "12,5", "2", true, "-12,5", true},
        {3, "", "", "2", true, "-0,1", true},
        {3, "", "0", "2", true, "-0,1", true},
        {3, "4", "-8", "2", true, "-8", true},
        {3, "2", "-17", "", true, "", false},   // emptied: the points go with the grade
        {3, "2", "-17", "2", false, "-17", false},
        {3, "Ne", "5", "ne", true, "-5", true}, // exact comparison
        {25, "", "", "2", true, "", false},     // oral grades have no points
    };
    // In a written column, a changed grade makes its points negative. Missing or zero points
    // become "-0,1", and points already negative stay as they are. Emptying the grade clears the
    // points and turns nothing red.
    for (const Fall& f : faelle) {
        const Notenaenderung a = NoteEintragen(f.spalte, QString::fromUtf8(f.altN), QString::fromUtf8(f.altP),
                                               QString::fromUtf8(f.text));
        EXPECT_EQ(a.Geaendert, f.geaendert) << f.altP << " " << f.text;
        // N is the typed text only when the commit counts as a change, otherwise the old grade
        // stays.
        EXPECT_EQ(a.N, QString::fromUtf8(f.geaendert ? f.text : f.altN));
        EXPECT_EQ(a.P, QString::fromUtf8(f.P)) << f.altP << " " << f.text;
        EXPECT_EQ(a.Rot, f.rot) << f.altP << " " << f.text;
    }
}

// Certificate grades round half up from the average text: 2,5 gives 3, while 2,45 gives 2, not a
// twice-rounded 3. An empty average gives an empty grade.
TEST_F(Notenrechnung, ZeugnisnoteUndHalbjahrespruefung)
{
    const std::pair<const char*, const char*> rundung[] = {
        {"2,5", "3"}, {"2,45", "2"}, {"1,5", "2"}, {"3,49", "3"}, {"", ""}, {"2,50", "3"}};
    for (const auto& [durchschnitt, note] : rundung)
        EXPECT_EQ(ZeugnisnoteAusDurchschnitt(QString::fromUtf8(durchschnitt)), QString::fromUtf8(note)) << durchschnitt;

    // HalbjahresgrenzenPruefen accepts only whole numbers from 1 to 11. It writes the three values
    // only when all of them pass, so a rejected input leaves the preset 9s in place.
    std::array<int16_t, 3> werte{};
    EXPECT_TRUE(HalbjahresgrenzenPruefen({"1", "11", "6"}, werte));
    EXPECT_EQ(werte, (std::array<int16_t, 3>{1, 11, 6}));
    for (const char* falsch : {"0", "", "abc", "11,5", "0,5", "12"}) {
        werte = {9, 9, 9};
        EXPECT_FALSE(HalbjahresgrenzenPruefen({"6", QString::fromUtf8(falsch), "6"}, werte)) << falsch;
        EXPECT_EQ(werte, (std::array<int16_t, 3>{9, 9, 9}));
    }
}
