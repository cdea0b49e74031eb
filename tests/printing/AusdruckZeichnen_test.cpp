// What the printouts draw, recorded on a target with fixed text metrics: texts, their
// positions and fonts, lines and their widths, per form and per target.
#include <gtest/gtest.h>

#include "AusdruckTesthilfe.h"
#include "gradebook/Definitionen.h"
#include "platform/Einstellungen.h"
#include "printing/Ausdruckstaerke.h"
#include "printing/ausdrucke/BeurteilungenDrucken.h"
#include "printing/ausdrucke/Gitteransicht.h"
#include "printing/ausdrucke/NotenuebersichtDrucken.h"
#include "printing/ausdrucke/ProbenauswertungDrucken.h"
#include "printing/ausdrucke/SchuelerlisteDrucken.h"

namespace {

// Each test draws on the single page that Seite last made; the global targets point into that
// page, which ziel owns, so TearDown clears them before the fixture and its page go away.
class AusdruckZeichnen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from reset definitions and from line weights loaded out of the
        // settings, because the drawing functions read both and a test may change either one.
        DefinitionenZuruecksetzen();
        AusdruckstaerkeLaden();
    }
    void TearDown() override
    {
        // The page behind these pointers is freed with ziel, so leaving them set would leave
        // globals pointing at freed memory for whatever runs next.
        Zeichenziel = nullptr;
        DruckerFlaeche = nullptr;
        VorschauFlaeche = nullptr;
        DefinitionenZuruecksetzen();
    }

    // A portrait or landscape page on the screen-like target (neither printer nor preview).
    Aufzeichnungsflaeche& Seite(float breite, float hoehe, Zeichenart art = Zeichenart::Bildschirm)
    {
        // Assigning a new page frees the previous one, so a reference returned by an earlier call
        // must not be used after this. ProbenauswertungStatistikformUndUnbekannteForm stops using
        // z before it asks for leer.
        ziel = AusdruckSeite(art, breite, hoehe);
        // Printer and preview pages are also registered as those specific targets, so code that
        // looks for them finds this page; the general drawing target is always the newest page.
        if (art == Zeichenart::Drucker)
            DruckerFlaeche = ziel.get();
        if (art == Zeichenart::Vorschau)
            VorschauFlaeche = ziel.get();
        Zeichenziel = ziel.get();
        return *ziel;
    }

    // Owns the current page; each call to Seite replaces it.
    std::unique_ptr<Aufzeichnungsflaeche> ziel;
};

// ---- Student list ----

ZellenAnsicht Schuelertabelle(int schueler, int faecher)
{
    // Builds a header row naming each column's kind, a row of titles, one row per student and an
    // empty entry row. Columns are the name, one participation column per subject and 14 data
    // fields. Schuelertabelle(30, 2) gives 1 + 2 + 14 = 17 columns and 2 + 30 + 1 = 33 rows.
    ZellenAnsicht t;
    QStringList kopf{QStringLiteral("Schüler")};
    QStringList titel{QStringLiteral("Schüler")};
    for (int j = 1; j <= faecher; ++j) {
        kopf << QStringLiteral("Teilnahme");
        titel << QStringLiteral("Fach%1").arg(j);
    }
    for (int d = 1; d <= 14; ++d) {
        kopf << QStringLiteral("Schülerdaten");
        titel << QStringLiteral("Feld%1").arg(d);
    }
    t.zellen << kopf << titel;
    for (int s = 1; s <= schueler; ++s) {
        QStringList z{QStringLiteral("Name%1").arg(s)};
        for (int j = 1; j <= faecher; ++j)
            z << QStringLiteral("ja");
        for (int d = 1; d <= 14; ++d)
            z << QStringLiteral("D%1.%2").arg(s).arg(d);
        t.zellen << z;
    }
    // The trailing empty row stands for the grid's entry row, which the printouts must leave out.
    t.zellen << QStringList(); // entry row
    return t;
}

TEST_F(AusdruckZeichnen, SchuelerlisteErsteSeiteMitTitelnUndZellen)
{
    Aufzeichnungsflaeche& z = Seite(20, 28.7f);
    const ZellenAnsicht t = Schuelertabelle(30, 2);
    SchuelerlisteEingaben e;
    e.klasse = QStringLiteral("5a");
    e.jahr = QStringLiteral("2006/07");
    e.faecherSpalten = 2;
    e.tabelle = &t;
    e.form = 1;
    SchuelerlisteZeichnen(e);

    const QString titel = QStringLiteral("Schülerliste der Klasse 5a im Schuljahr 2006/07");
    const Aufzeichnungsflaeche::Eintrag* tt = z.TextEintrag(titel);
    ASSERT_NE(tt, nullptr);
    // The 47-character title at 18 pt is 0.36 × 47 = 16.92 cm wide. Centred in the 17 cm between
    // the margins, it starts at 2 + (17 − 16.92) / 2 = 2.04.
    EXPECT_NEAR(tt->x1, 2 + (17 - 0.36f * titel.size()) / 2, 1e-3);
    EXPECT_NEAR(tt->y1, 1.5f, 1e-3);
    EXPECT_TRUE(tt->fett);
    EXPECT_FLOAT_EQ(tt->groesse, 18);
    EXPECT_EQ(tt->schrift, QStringLiteral("Times New Roman"));

    // The titles box: grey, then framed; the row of titles begins the first page.
    EXPECT_TRUE(HatStrich(z, "Gefuellt", 2, 2.5f, 19, 3.5f));
    // The first filled entry is the titles box, drawn in light grey on the screen target.
    EXPECT_EQ(z.Nur(QStringLiteral("Gefuellt")).front().farbe, QColor(233, 233, 233));
    const Aufzeichnungsflaeche::Eintrag* name = z.TextEintrag(QStringLiteral("Schüler"));
    ASSERT_NE(name, nullptr);
    // Cell texts sit 0.1 cm inside their cell, so the first title starts at 2 + 0.1 and 2.5 + 0.1.
    EXPECT_NEAR(name->x1, 2.1f, 1e-3);
    EXPECT_NEAR(name->y1, 2.6f, 1e-3);
    EXPECT_FALSE(name->fett);
    EXPECT_FLOAT_EQ(name->groesse, 10);
    // Student 1: name at 0, field 4 at 60 %, field 5 at 80 %; fields 1 to 3 below.
    const Aufzeichnungsflaeche::Eintrag* feld4 = z.TextEintrag(QStringLiteral("D1.4"));
    ASSERT_NE(feld4, nullptr);
    // Field 4 starts at 60 % of the 17 cm table: 2 + 10.2 + 0.1 = 12.3. Its row begins directly
    // under the titles box, which ends at 3.5, so the text is at y 3.6.
    EXPECT_NEAR(feld4->x1, 2 + 17 * 0.6f + 0.1f, 1e-3);
    EXPECT_NEAR(feld4->y1, 3.6f, 1e-3);
    const Aufzeichnungsflaeche::Eintrag* feld2 = z.TextEintrag(QStringLiteral("D1.2"));
    ASSERT_NE(feld2, nullptr);
    // Field 2 starts at 35 %: 2 + 5.95 + 0.1 = 8.05. It sits 0.5 cm lower than field 4, on the
    // student's second line.
    EXPECT_NEAR(feld2->x1, 2 + 17 * 0.35f + 0.1f, 1e-3);
    EXPECT_NEAR(feld2->y1, 4.1f, 1e-3);
    // Titles and 23 students on page 1; other targets stop there.
    EXPECT_NE(z.TextEintrag(QStringLiteral("Name23")), nullptr);
    EXPECT_EQ(z.TextEintrag(QStringLiteral("Name24")), nullptr);
    EXPECT_EQ(Anzahl(z, titel), 1);
    EXPECT_EQ(SchuelerlisteLayout.Zeilen, 2);
    // Screen widths: outlines 2, inner lines 1.
    EXPECT_TRUE(HatStrich(z, "Rechteck", 2, 2.5f, 19, 3.5f, 2));
    EXPECT_TRUE(HatStrich(z, "Linie", 2, 3.0f, 19, 3.0f, 1));
}

TEST_F(AusdruckZeichnen, SchuelerlisteLinienstaerkenAufDemDrucker)
{
    // The weights are reloaded after each change of the setting, and each pass draws on a fresh
    // printer page.
    for (const char* ausdruck : {"1", "2"}) {
        SaveSetting(QStringLiteral("Ausdruck"), QString::fromUtf8(ausdruck));
        AusdruckstaerkeLaden();
        Aufzeichnungsflaeche& z = Seite(20, 28.7f, Zeichenart::Drucker);
        // One student and no subject columns. Form 3 puts the titles box at 3.0 to 3.5 rather than
        // at 2.5.
        const ZellenAnsicht t = Schuelertabelle(1, 0);
        SchuelerlisteEingaben e;
        e.tabelle = &t;
        e.form = 3;
        SchuelerlisteZeichnen(e);
        const bool kraeftig = QString::fromUtf8(ausdruck) == QLatin1String("1");
        EXPECT_TRUE(HatStrich(z, "Rechteck", 2, 3.0f, 19, 3.5f, kraeftig ? 10 : 6)) << ausdruck;
        EXPECT_TRUE(HatStrich(z, "Linie", 2, 3.0f, 19, 3.0f, kraeftig ? 2 : 1)) << ausdruck;
        EXPECT_EQ(z.Nur(QStringLiteral("Gefuellt")).front().farbe, kraeftig ? QColor(233, 233, 233) : QColor(240, 240, 240));
    }
}

// ---- Grade overviews ----

ZellenAnsicht Notentabelle(int zeilen)
{
    // Two empty header rows, then one row per student and an empty entry row. A student row holds
    // the name, 30 mark columns (only the first filled, with "2-") and four summary values, so 35
    // cells in all.
    ZellenAnsicht t;
    t.zellen << QStringList() << QStringList();
    for (int i = 1; i <= zeilen; ++i) {
        QStringList z{QStringLiteral("Schueler%1").arg(i)};
        for (int j = 1; j <= 30; ++j)
            z << (j == 1 ? QStringLiteral("2-") : QString());
        z << QStringLiteral("2,33") << QStringLiteral("2") << QStringLiteral("2,50") << QStringLiteral("3");
        t.zellen << z;
    }
    t.zellen << QStringList();
    return t;
}

TEST_F(AusdruckZeichnen, NotenuebersichtFormenUndPositionen)
{
    // The names of the kinds of test are set at index 10 and one subject is set with the ID the
    // inputs pass below, so that the headers and the subject's limits can be found.
    Parameter.Probenbezeichnung[10] = QStringLiteral("Schulaufgaben");
    Parameter.ExtemporalenBezeichnung[10] = QStringLiteral("Stegreifaufgaben");
    FachSatz fach;
    fach.ID = 50001;
    fach.GrenzeP = QStringLiteral("6");
    fach.GrenzeE = QStringLiteral("6");
    fach.GrenzeM = QStringLiteral("10");
    Faecher[0] = fach;
    AnzahlFaecher = 1;
    const ZellenAnsicht t = Notentabelle(36);

    // Form 1 must show names and marks, form 2 names only, form 3 neither. The headers, half-year
    // labels, marks and frame must be the same in every form.
    for (const int form : {1, 2, 3}) {
        Aufzeichnungsflaeche& z = Seite(28.7f, 20);
        NotenuebersichtZeichnen(NotenuebersichtKlasseEingaben(QStringLiteral("10b Mathe"), 50001, true, t, form));
        const bool namen = form != 3;
        const bool noten = form == 1;
        EXPECT_EQ(z.TextEintrag(QStringLiteral("Schueler1")) != nullptr, namen) << form;
        EXPECT_EQ(z.TextEintrag(QStringLiteral("2-")) != nullptr, noten) << form;
        EXPECT_EQ(z.TextEintrag(QStringLiteral("2,33")) != nullptr, noten) << form;
        ASSERT_NE(z.TextEintrag(QStringLiteral("Schulaufgaben")), nullptr) << form;
        EXPECT_NE(z.TextEintrag(QStringLiteral("Stegreifaufgaben")), nullptr) << form;
        EXPECT_EQ(Anzahl(z, QStringLiteral("2. Hj")), 2) << form;
        EXPECT_EQ(Anzahl(z, QStringLiteral("2.Hj")), 1) << form;
        // Half-year marks run down the whole table.
        EXPECT_TRUE(HatStrich(z, "Linie", 8.75f, 3.1f, 8.75f, 19.5f, 1)) << form;
        EXPECT_TRUE(HatStrich(z, "Linie", 21.95f, 3.1f, 21.95f, 19.5f, 1)) << form;
        EXPECT_TRUE(HatStrich(z, "Rechteck", 2, 2.5f, 27.3f, 19.5f, 2)) << form;
    }
    Aufzeichnungsflaeche& z = Seite(28.7f, 20);
    NotenuebersichtZeichnen(NotenuebersichtKlasseEingaben(QStringLiteral("10b Mathe"), 50001, true, t, 1));
    const Aufzeichnungsflaeche::Eintrag* titel = z.TextEintrag(QStringLiteral("Notenübersicht der Klasse 10b im Fach Mathe"));
    ASSERT_NE(titel, nullptr);
    EXPECT_FALSE(titel->fett); // the weight the page begins with
    EXPECT_NEAR(z.TextEintrag(QStringLiteral("2.Hj"))->x1, 21.97f, 1e-3);
    // "Schulaufgaben" has 13 characters at 12 pt (0.24 cm each) and is centred on the mark at
    // 8.75: 8.75 − 1.56 = 7.19.
    EXPECT_NEAR(z.TextEintrag(QStringLiteral("Schulaufgaben"))->x1, 8.75f - 0.24f * 13 / 2, 1e-3);
    // Thirty-six student rows must fit on one landscape page, the last at y 19.6.
    EXPECT_NEAR(z.TextEintrag(QStringLiteral("Schueler36"))->y1, 19.6f, 1e-3);
    EXPECT_NEAR(z.TextEintrag(QStringLiteral("2-"))->x1, 6.1f, 1e-3);
    EXPECT_NEAR(z.TextEintrag(QStringLiteral("2,50"))->x1, 25.3f, 1e-3);
    // The summary "2,50" of the first student must be at x 25.3, in the row at y 3.83.
    EXPECT_NEAR(z.TextEintrag(QStringLiteral("2,50"))->y1, 3.83f, 1e-3);
}

TEST_F(AusdruckZeichnen, NotenuebersichtSchuelerMarkenNurImKopf)
{
    Aufzeichnungsflaeche& z = Seite(28.7f, 20, Zeichenart::Drucker);
    // Rows 0 and 1 are the empty headers, so row 2, the entry row, is the first that is not a
    // header.
    ZellenAnsicht t = Notentabelle(0); // a student without subjects: row 2 is the entry row
    NotenuebersichtZeichnen(NotenuebersichtSchuelerEingaben(QStringLiteral("Zorn Max"), QStringLiteral("Chor"), t, 1));
    EXPECT_NE(z.TextEintrag(QStringLiteral("Fach:")), nullptr);
    // For a single student the half-year marks must stop at 4.3, the foot of the header, instead
    // of running down the table.
    for (const float x : {8.75f, 14.25f, 19.75f})
        EXPECT_TRUE(HatStrich(z, "Linie", x, 3.1f, x, 4.3f, 7)) << x;
    EXPECT_TRUE(HatStrich(z, "Rechteck", 2, 2.5f, 27.3f, 19.5f, 10));
    EXPECT_TRUE(HatStrich(z, "Linie", 2, 4.15f, 27.3f, 4.15f, 4));
}

// ---- Test printout ----

ProbenauswertungEingaben Probe(const ZellenAnsicht& punkte, const char* form)
{
    // Fills every text the printout shows with fixed values. The returned inputs keep a pointer to
    // punkte, so the table must outlive the drawing call.
    ProbenauswertungEingaben e;
    e.klasseFach = QStringLiteral("7c Deutsch");
    e.probe = QStringLiteral("1. Schulaufgabe");
    e.datum = QStringLiteral("12.03.2007");
    e.thema = QStringLiteral("Erörterung");
    e.dateiname = QStringLiteral("sa1.doc");
    e.gesamtpunktzahl = QStringLiteral("30");
    e.notenschnitt = QStringLiteral("2,67");
    e.grenzen = {QStringLiteral("27"), QStringLiteral("22,5"), QStringLiteral("18"), QStringLiteral("12"),
                 QStringLiteral("6")};
    e.punkte = &punkte;
    e.form = QString::fromUtf8(form);
    return e;
}

TEST_F(AusdruckZeichnen, ProbenauswertungStandardform)
{
    ZellenAnsicht punkte;
    // A header, three student rows with name, points, grade and a fourth value, and the empty
    // entry row.
    punkte.zellen = {{"Schüler", "Punkte", "Note", ""},
                     {"Adler Eva", "28", "1", "10001"},
                     {"Berg Tim", "-0,1", "3", "40000"},
                     {"Gast Gustav", "11", "4", "0"},
                     {}};
    Aufzeichnungsflaeche& z = Seite(20, 28.7f);
    // Form "1" is the standard layout with the student list.
    ProbenauswertungZeichnen(Probe(punkte, "1"));

    EXPECT_NE(z.TextEintrag(QStringLiteral("Deutsch:  1. Schulaufgabe in Klasse 7c")), nullptr);
    EXPECT_NE(z.TextEintrag(QStringLiteral("sa1.doc")), nullptr);
    EXPECT_NE(z.TextEintrag(QStringLiteral("Note 5 ab")), nullptr);
    const Aufzeichnungsflaeche::Eintrag* grenze = z.TextEintrag(QStringLiteral("22,5"));
    ASSERT_NE(grenze, nullptr);
    // The five limits are right-aligned at 14.1. "22,5" has 4 characters of 0.24 cm, so x1 = 14.1
    // − 0.96 = 13.14.
    EXPECT_NEAR(grenze->x1 + 0.24f * 4, 14.1f, 1e-3); // right-aligned at 14.1
    EXPECT_NEAR(grenze->y1, 9.9f, 1e-3);
    EXPECT_TRUE(grenze->fett);

    const auto zeile = [&](const char* text) { return z.TextEintrag(QString::fromUtf8(text)); };
    ASSERT_NE(zeile("Adler Eva"), nullptr);
    // The first student row lies 0.47 cm below the table's top at 7.3, and its text is 0.1 lower
    // still: y 7.87.
    EXPECT_NEAR(zeile("Adler Eva")->y1, 7.3f + 0.47f + 0.1f, 1e-3);
    EXPECT_FALSE(zeile("Adler Eva")->kursiv);
    EXPECT_FALSE(zeile("28")->kursiv);
    // A grade typed by hand: points and grade in italics, the name upright.
    EXPECT_FALSE(zeile("Berg Tim")->kursiv);
    EXPECT_TRUE(zeile("-0,1")->kursiv);
    EXPECT_TRUE(zeile("3")->kursiv);
    EXPECT_NEAR(zeile("-0,1")->x1, 6.3f, 1e-3);
    EXPECT_NEAR(zeile("3")->x1, 7.6f, 1e-3);
    // A temporary student: the name in italics.
    EXPECT_TRUE(zeile("Gast Gustav")->kursiv);
    EXPECT_FALSE(zeile("11")->kursiv);
    // Form 1 must not draw the distribution list with its "Anzahl" column.
    EXPECT_EQ(z.TextEintrag(QStringLiteral("Anzahl")), nullptr); // no distribution list

    // Page frame weight 5, the table's box weight 4: on the screen both 2.
    EXPECT_TRUE(HatStrich(z, "Rechteck", 2, 2, 19, 27.2f, 2));
    EXPECT_TRUE(HatStrich(z, "Rechteck", 2.5f, 6.9f, 8.5f, 24.9f, 2));
}

TEST_F(AusdruckZeichnen, ProbenauswertungStatistikformUndUnbekannteForm)
{
    // The list expected below shows index 35 as "17,5" and index 60 as "30", so an index stands
    // for twice the points.
    PunkteHaeufigkeit[35] = 3;
    PunkteHaeufigkeit[60] = 1;
    ZellenAnsicht punkte;
    // No header row: row 0 is empty and the last row is the entry row.
    punkte.zellen = {{}, {"Adler Eva", "17,5", "2", "10001"}, {}};
    Aufzeichnungsflaeche& z = Seite(20, 28.7f, Zeichenart::Drucker);
    ProbenauswertungZeichnen(Probe(punkte, "2"));
    EXPECT_NE(z.TextEintrag(QStringLiteral("Probenauswertung (Statistik)")), nullptr);
    // The statistics form must leave out the student list and the file name.
    EXPECT_EQ(z.TextEintrag(QStringLiteral("Adler Eva")), nullptr);
    EXPECT_EQ(z.TextEintrag(QStringLiteral("sa1.doc")), nullptr);
    // The list: points at 3.5, counts at 6.7, one line per points value with students.
    std::vector<QString> liste;
    for (const auto& t : z.Nur(QStringLiteral("Text")))
        if (std::abs(t.x1 - 3.5f) < 1e-3 || std::abs(t.x1 - 6.7f) < 1e-3)
            liste.push_back(QStringLiteral("%1@%2").arg(t.text).arg(t.y1, 0, 'f', 2));
    EXPECT_EQ(liste, (std::vector<QString>{"17,5@7.40", "3@7.40", "30@7.87", "1@7.87"}));
    // Printer weights, strong: page frame 15, boxes 10, thin lines 4.
    EXPECT_TRUE(HatStrich(z, "Rechteck", 2, 2, 19, 27.2f, 15));
    // The statistics box must be drawn with weight 10.
    EXPECT_TRUE(HatStrich(z, "Rechteck", 9, 5.6f, 18.5f, 12.1f, 10));
    EXPECT_TRUE(HatStrich(z, "Linie", 15.4f, 2.5f, 15.4f, 3.8f, 4));

    // This call frees the printer page, so z is not used after it.
    Aufzeichnungsflaeche& leer = Seite(20, 28.7f);
    ProbenauswertungZeichnen(Probe(punkte, "3"));
    // An unknown form must draw nothing at all, not even the frame.
    EXPECT_TRUE(leer.eintraege.empty());
}

// ---- Assessment sheets ----

ZellenAnsicht Beurteilungstabelle(int schueler, const QString& text = QStringLiteral("Gut."))
{
    // A header, one row per student that all carry the same assessment text, and the empty entry
    // row.
    ZellenAnsicht t;
    t.zellen << QStringList{QStringLiteral("Schüler"), QStringLiteral("Beurteilung")};
    for (int s = 1; s <= schueler; ++s)
        t.zellen << QStringList{QStringLiteral("Kind%1").arg(s), text};
    t.zellen << QStringList();
    return t;
}

// The settings are taken by value, so each call gets its own copy.
BeurteilungenEingaben Bogen(const ZellenAnsicht& t, BeurteilungenEinstellungen s)
{
    BeurteilungenEingaben e;
    e.klasse = QStringLiteral("7c");
    e.jahr = QStringLiteral("2006/07");
    e.halbjahr = QStringLiteral("1. Halbjahr");
    e.tabelle = &t;
    e.einstellungen = s;
    return e;
}

TEST_F(AusdruckZeichnen, BeurteilungenErsteSeiteMitNummerUndZeilen)
{
    const ZellenAnsicht t = Beurteilungstabelle(13);
    // With the default row heights of 2 to 3 cm, 8 rows of 3 cm fill a page, so 13 students need 2
    // pages.
    BeurteilungenEinstellungen s; // min-max 2..3: 8 rows of 3 cm, 2 pages
    Aufzeichnungsflaeche& z = Seite(20, 28.7f);
    BeurteilungenZeichnen(Bogen(t, s));
    EXPECT_NE(z.TextEintrag(QStringLiteral("Schülerbeurteilungen der Klasse 7c im Schuljahr 2006/07 (1. Halbjahr)")), nullptr);
    const Aufzeichnungsflaeche::Eintrag* nummer = z.TextEintrag(QStringLiteral("Seite 1 von 2"));
    ASSERT_NE(nummer, nullptr);
    // The page number is right-aligned at 19. Its 13 characters at 9 pt (0.18 cm each) take 2.34
    // cm, so it starts at 16.66.
    EXPECT_NEAR(nummer->x1, 19 - 0.18f * 13, 1e-3);
    EXPECT_NEAR(nummer->y1, 27.1f, 1e-3);
    EXPECT_NE(z.TextEintrag(QStringLiteral("Kind8")), nullptr);
    EXPECT_EQ(z.TextEintrag(QStringLiteral("Kind9")), nullptr);
    // Kind2 is in the second row, whose text is at 2.8 + 3 + 1.5 − 0.2 + 0.1 = 7.2.
    EXPECT_NEAR(z.TextEintrag(QStringLiteral("Kind2"))->y1, 2.8f + 3 + 1.5f - 0.2f + 0.1f, 1e-3);
    // By default the sheet is printed as an empty table, so the assessment texts must not appear.
    EXPECT_EQ(z.TextEintrag(QStringLiteral("Gut.")), nullptr); // empty table by default
    // The row lines and the column border at 2 + 6.
    EXPECT_TRUE(HatStrich(z, "Rechteck", 2, 2.8f + 24, 19, 2.8f + 24, 1));
    EXPECT_TRUE(HatStrich(z, "Rechteck", 8, 2.2f, 8, 26.8f, 2));
}

TEST_F(AusdruckZeichnen, BeurteilungenAngepassteNamensspalteMitTexten)
{
    // Each text holds a CR LF break; "drei" counted twice below means it is drawn once per
    // student, on its own line.
    ZellenAnsicht t = Beurteilungstabelle(2, QStringLiteral("Eins zwei\r\ndrei"));
    t.zellen[1][0] = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"); // 21 characters of 0.2 cm at 10 pt
    BeurteilungenEinstellungen s;
    s.breiteAutomatisch = true;
    s.leertabelle = false;
    s.hoeheMinMax = false;
    Aufzeichnungsflaeche& z = Seite(20, 28.7f);
    BeurteilungenZeichnen(Bogen(t, s));
    // W = 4.2 + 1: border at 7.2, texts from 7.7.
    EXPECT_TRUE(HatStrich(z, "Rechteck", 7.2f, 2.2f, 7.2f, 26.8f));
    const Aufzeichnungsflaeche::Eintrag* beurteilung = z.TextEintrag(QStringLiteral("Beurteilung"));
    ASSERT_NE(beurteilung, nullptr);
    EXPECT_NEAR(beurteilung->x1, 7.7f, 1e-3);
    EXPECT_EQ(Anzahl(z, QStringLiteral("drei")), 2);
    // Without min-max heights both students fit on one page.
    EXPECT_NE(z.TextEintrag(QStringLiteral("Seite 1 von 1")), nullptr);
}

TEST_F(AusdruckZeichnen, BeurteilungenOhneSchuelerEineLeereSeite)
{
    // For both height modes, a table without students must still give one page with the header row
    // and must draw no empty texts.
    for (const bool minMax : {true, false}) {
        const ZellenAnsicht t = Beurteilungstabelle(0);
        BeurteilungenEinstellungen s;
        s.hoeheMinMax = minMax;
        Aufzeichnungsflaeche& z = Seite(20, 28.7f);
        BeurteilungenZeichnen(Bogen(t, s));
        EXPECT_NE(z.TextEintrag(QStringLiteral("Seite 1 von 1")), nullptr) << minMax;
        EXPECT_NE(z.TextEintrag(QStringLiteral("Schüler")), nullptr) << minMax;
        EXPECT_EQ(Anzahl(z, QString()), 0) << minMax;
    }
}

} // namespace
