// Value and text functions: each behaviour as a table of cases, in the German locale
// of the test main.
#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"

namespace {

class Wertfunktionen : public ::testing::Test {
protected:
    // The same reset before and after each test as in the table tests, because the cases set
    // globals such as Parameter, Klassenteile and VornameZuerst.
    void SetUp() override { DefinitionenZuruecksetzen(); }
    void TearDown() override { DefinitionenZuruecksetzen(); }
};

// Klassenteile up to the first empty entry.
QStringList Teile()
{
    // KlassenZerlegen marks the end of its parts with an empty entry, so collecting stops there
    // and later slots are ignored.
    QStringList teile;
    for (const QString& teil : Klassenteile) {
        if (teil.isEmpty())
            break;
        teile << teil;
    }
    return teile;
}

TEST_F(Wertfunktionen, SingleWertLiestZahlenUndGibtSonst0)
{
    // Comma is the decimal sign here. Text that is not a plain decimal number yields 0: trailing
    // letters, nan, inf, exponent form and a value beyond the float range.
    const struct {
        const char* text;
        float erwartet;
    } faelle[] = {
        {"2,5", 2.5f}, {" 3 ", 3.0f}, {"-1,5", -1.5f}, {"17", 17.0f}, {"0,3", 0.3f},
        {"", 0.0f}, {"abc", 0.0f}, {"2,5a", 0.0f}, {"nan", 0.0f}, {"inf", 0.0f},
        {"1e3", 0.0f}, {"1000000000000000000000000000000000000000000000000", 0.0f},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(SingleWert(QString::fromUtf8(fall.text)), fall.erwartet) << fall.text;
}

TEST_F(Wertfunktionen, IntegerWertRundetGeradeUndBleibtIm16BitBereich)
{
    // Halves round to the even neighbour (2,5 → 2, 3,5 → 4, -2,5 → -2). A rounded result outside
    // -32768..32767 gives 0, so 32767,5 becomes 0 while -32768,5 rounds to the even -32768 and
    // stays.
    const struct {
        const char* text;
        int erwartet;
    } faelle[] = {
        {"2,5", 2}, {"3,5", 4}, {"-2,5", -2}, {"2,51", 3}, {"7", 7}, {" 12 ", 12},
        {"32767", 32767}, {"32767,4", 32767}, {"32767,5", 0}, {"32768", 0}, {"70000", 0},
        {"-32768", -32768}, {"-32768,5", -32768}, {"-32769", 0},
        {"99999999999999999999999", 0}, {"", 0}, {"zwölf", 0},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(IntegerWert(QString::fromUtf8(fall.text)), fall.erwartet) << fall.text;
}

TEST_F(Wertfunktionen, TabsErsetzenAendertAuchDieVariableDesAufrufers)
{
    // Each tab becomes one blank and CR/LF stay. The caller's variable is changed in place, and
    // the same text is returned.
    QString text = QStringLiteral("\ta b\t\tc\r\n");
    const QString ergebnis = TabsErsetzen(text);
    EXPECT_EQ(text, QStringLiteral(" a b  c\r\n"));
    EXPECT_EQ(ergebnis, text);
}

TEST_F(Wertfunktionen, DateinameAusPfadSchneidetAmLetztenTrenner)
{
    // Backslash and slash both count as separators, even mixed in one path. The part after the
    // last one is returned, which is empty when the path ends in one.
    const struct {
        const char* pfad;
        const char* erwartet;
    } faelle[] = {
        {"C:\\Schule\\2006\\Noten.txt", "Noten.txt"},
        {"Noten.txt", "Noten.txt"},
        {"Unbenannt", "Unbenannt"},
        {"C:\\Schule\\", ""},
        {"/home/lehrer/Noten 5a.txt", "Noten 5a.txt"},
        {"/home/lehrer/", ""},
        {"/home\\gemischt/a\\b.txt", "b.txt"},
        {"", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(DateinameAusPfad(QString::fromUtf8(fall.pfad)), QString::fromUtf8(fall.erwartet)) << fall.pfad;
}

TEST_F(Wertfunktionen, DateiExistiertNurFuerSichtbareGewoehnlicheDateien)
{
    for (const char* name : {"Noten.txt", ".versteckt.txt"}) {
        QFile datei(TestDatei(QString::fromUtf8(name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    // mkpath creates a directory named like a text file, so the check must go by the kind of entry
    // and not by its name.
    ASSERT_TRUE(QDir().mkpath(TestDatei(QStringLiteral("Ordner.txt"))));

    EXPECT_TRUE(DateiExistiert(TestDatei(QStringLiteral("Noten.txt"))));
    EXPECT_FALSE(DateiExistiert(TestDatei(QStringLiteral(".versteckt.txt"))));
    EXPECT_FALSE(DateiExistiert(TestDatei(QStringLiteral("Ordner.txt"))));
    EXPECT_FALSE(DateiExistiert(TestDatei(QStringLiteral("fehlt.txt"))));
    EXPECT_FALSE(DateiExistiert(QString()));
}

TEST_F(Wertfunktionen, KlassenZerlegenNimmtKlassenbuchstabenVonRechts)
{
    // Trailing class letters are split off from right to left and each is joined to the leading
    // part: "10abc" gives 10c, 10b, 10a. A name with one trailing letter or none comes back whole,
    // text after a blank is ignored, and a leading blank gives no parts.
    const struct {
        const char* bezeichnung;
        QStringList erwartet;
    } faelle[] = {
        {"3bc", {"3c", "3b"}},
        {"3bc Mathematik", {"3c", "3b"}},
        {"10abc", {"10c", "10b", "10a"}},
        {"5a", {"5a"}},
        {"7", {"7"}},
        {"10", {"10"}},
        {"Q12", {"Q12"}},
        {"Q12ab", {"Q12b", "Q12a"}},
        {"ab", {"ab"}},
        {"abc", {"ac", "ab"}},
        {"", {}},
        {" 5a Deutsch", {}},
        // Room for ten classes: further letters are dropped, the end entry stays.
        {"5abcdefghijkl", {"5l", "5k", "5j", "5i", "5h", "5g", "5f", "5e", "5d", "5c"}},
    };
    for (const auto& fall : faelle) {
        // Filling every slot with "alt" first shows which slots the call writes: the parts and the
        // empty end mark, but none after it.
        Klassenteile.fill(QStringLiteral("alt"));
        KlassenZerlegen(QString::fromUtf8(fall.bezeichnung));
        EXPECT_EQ(Teile(), fall.erwartet) << fall.bezeichnung;
        // ende counts the parts, so Klassenteile[ende] must be the end mark. In the 13-letter case
        // ten parts fill slots 0 to 9 and slot 10 is empty.
        const qsizetype ende = fall.erwartet.size();
        EXPECT_TRUE(Klassenteile[size_t(ende)].isEmpty()) << fall.bezeichnung;
        // Entries after the ending one keep what they held.
        if (ende >= 1 && ende + 1 < qsizetype(Klassenteile.size())) {
            EXPECT_EQ(Klassenteile[size_t(ende + 1)], QStringLiteral("alt")) << fall.bezeichnung;
        }
    }
}

TEST_F(Wertfunktionen, NotenwertAusTextMitUndOhneGrenznoten)
{
    // With Grenznoten on, "+" subtracts and "-" adds GrenznotenNotenAbstand: "3+" gives 2.7 and
    // "3-+" gives 3.0. With it off, the signs are ignored. Text that doesn't start with a number
    // counts as 0 before the signs ("-2" gives 0.3, "+" gives -0.3), and "10" is capped at 6.
    const struct {
        const char* text;
        float mitGrenznoten;
        float ohne;
    } faelle[] = {
        {"3", 3.0f, 3.0f},   {"3+", 2.7f, 3.0f},  {"3-", 3.3f, 3.0f},   {"3-+", 3.0f, 3.0f},
        {"1+", 0.7f, 1.0f},  {"6-", 6.3f, 6.0f},  {" 2 ", 2.0f, 2.0f},  {"10", 6.0f, 6.0f},
        {"-2", 0.3f, 0.0f},  {"ne", 0.0f, 0.0f},  {"kr", 0.0f, 0.0f},   {"", 0.0f, 0.0f},
        {"+", -0.3f, 0.0f},  {"-", 0.3f, 0.0f},   {"2,5", 2.5f, 2.5f},  {"2 +", 1.7f, 2.0f},
        {"x3", 0.0f, 0.0f},
    };
    Parameter.GrenznotenNotenAbstand = 0.3f;
    for (const auto& fall : faelle) {
        Parameter.GrenznotenBeruecksichtigen = true;
        EXPECT_NEAR(NotenwertAusText(QString::fromUtf8(fall.text)), fall.mitGrenznoten, 1e-5) << fall.text;
        Parameter.GrenznotenBeruecksichtigen = false;
        EXPECT_NEAR(NotenwertAusText(QString::fromUtf8(fall.text)), fall.ohne, 1e-5) << fall.text;
    }
}

TEST_F(Wertfunktionen, JahrgangsstufeAusKlasseLiestErsteEinOderZweiZiffern)
{
    // The first run of digits is read, at most two of them: "123" gives 12, "Q1" gives 1 and
    // "K1a2" gives 1. No digit at all gives 0.
    const struct {
        const char* name;
        int erwartet;
    } faelle[] = {
        {"5a", 5}, {"10b", 10}, {"Q12", 12}, {"Q1", 1}, {"05a", 5},
        {"123", 12}, {"abc", 0}, {"", 0}, {"10b Mathematik", 10}, {"K1a2", 1},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(JahrgangsstufeAusKlasse(QString::fromUtf8(fall.name)), fall.erwartet) << fall.name;
}

TEST_F(Wertfunktionen, NamenUmstellenVerschiebtDenVornamen)
{
    // Blanks are trimmed from the caller's variable. With VornameZuerst the first word moves to
    // the end, otherwise the last word moves to the front, so "von Stein Anna" gives "Anna von
    // Stein".
    const struct {
        bool vornameZuerst;
        const char* name;
        const char* getrimmt;
        const char* erwartet;
    } faelle[] = {
        {false, "Meier Anna", "Meier Anna", "Anna Meier"},
        {false, "von Stein Anna", "von Stein Anna", "Anna von Stein"},
        {true, "Anna von Stein", "Anna von Stein", "von Stein Anna"},
        {false, "  Meier Anna  ", "Meier Anna", "Anna Meier"},
        {true, " Anna ", "Anna", "Anna"},
        {false, "Anna", "Anna", "Anna"},
        {false, "\tMeier Anna", "\tMeier Anna", "Anna \tMeier"}, // only blanks are trimmed
        {false, "", "", ""},
    };
    for (const auto& fall : faelle) {
        // VornameZuerst is a global and is set anew for each case, since cases with both settings
        // run in one loop.
        VornameZuerst = fall.vornameZuerst;
        QString name = QString::fromUtf8(fall.name);
        EXPECT_EQ(NamenUmstellen(name), QString::fromUtf8(fall.erwartet)) << fall.name;
        EXPECT_EQ(name, QString::fromUtf8(fall.getrimmt)) << fall.name;
    }
}

} // namespace
