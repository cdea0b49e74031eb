// Every printout in every form through the print job into a PDF file, read back with the
// poppler tools: pages and their size, the texts present and absent, a few positions,
// italics and the grey of the shaded boxes.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "AusdruckTesthilfe.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Drucker.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"
#include "printing/Ausdruckstaerke.h"
#include "printing/auftrag/frmPrintPreview.h"
#include "printing/auftrag/Druckansicht.h"

namespace {

// PDF coordinates are in points, 72 to the inch, so one centimetre is 72 / 2.54 ≈ 28.35 points,
// and dividing a pdftotext coordinate by this gives centimetres from the page corner.
constexpr double PunkteProCm = 72 / 2.54;
constexpr double Rand = 0.5; // the printer's 5 mm margin: drawable area to page, in cm

// A word's place on the page by pdftotext -bbox: left edge and top in cm of the drawable
// area; {-99, -99} when the word is missing.
struct Lage {
    // The -99 default lies far off any page, so a missing word makes both EXPECT_NEAR checks fail
    // with an obvious value instead of passing by chance near zero.
    double x = -99;
    double y = -99;
};

// Takes the first word in the -bbox output whose text is exactly the given word and converts its
// xMin and yMin. For example, xMin="70.87" is 70.87 / 28.35 = 2.5 cm on the page, minus the 0.5 cm
// margin, which gives 2.0 cm on the drawable area.
Lage WortLage(const QString& bbox, const QString& wort)
{
    // The word is escaped so the dot in "2.Hj" matches only a dot. "[^>]*>" skips the remaining
    // attributes up to the end of the tag, and the closing "<" demands the whole word, so "Name2"
    // cannot match inside "Name24".
    const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") +
                                QRegularExpression::escape(wort) + QStringLiteral("<"));
    const QRegularExpressionMatch m = re.match(bbox);
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toDouble() / PunkteProCm - Rand, m.captured(2).toDouble() / PunkteProCm - Rand};
}

// Each test builds the main window through Main() and sends every print job to one PDF file. It
// also puts the school year, the block names for grade level 7 and one subject with ID 50000 into
// the globals the printouts read.
class AusdruckPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The same reset runs in TearDown, so globals changed by one test, such as the subject
        // table or the frequency counts, are cleared before the next window is built.
        DefinitionenZuruecksetzen();
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        Main();
        ASSERT_NE(Hauptfenster, nullptr);
        // Format and file name are set on the shared printer, so every AusdruckStarten in these
        // tests writes pdf(), the file the poppler tools then read.
        Drucker().setOutputFormat(QPrinter::PdfFormat);
        Drucker().setOutputFileName(pdf());
        // These strings reappear in the expected texts, for example "im Schuljahr 2026/27" in the
        // student-list title.
        Parameter.AktJahr = QStringLiteral("2026/27");
        // Index 7 is the grade level of class "7b"; the paging tests show Blockueberschriften
        // picking the entry by the number in the class text.
        Parameter.Probenbezeichnung[7] = QStringLiteral("Schulaufgaben");
        Parameter.ExtemporalenBezeichnung[7] = QStringLiteral("Stegreifaufgaben");
        FachSatz mathe;
        mathe.ID = 50000;
        mathe.Name = QStringLiteral("Mathematik");
        // The boundaries 3, 6 and 10 decide where the half-year marks fall; LagenAufDerSeite
        // checks the labels at all three.
        mathe.GrenzeP = QStringLiteral("3");
        mathe.GrenzeE = QStringLiteral("6");
        mathe.GrenzeM = QStringLiteral("10");
        Faecher[0] = mathe;
        AnzahlFaecher = 1;
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so this also holds when no preview window was
        // opened. The preview goes before the main window.
        delete Vorschaufenster();
        delete Hauptfenster;
        Hauptfenster = nullptr;
        DefinitionenZuruecksetzen();
    }
    static QString pdf() { return TestDatei(QStringLiteral("ausdruck.pdf")); }
    static frmMain& f() { return *Hauptfenster; }

    // Shows the tab, then fills its boxes and grid as its filler would have.
    static void TabFuellen(int tab)
    {
        // processEvents lets whatever the tab switch queued run before the data below is written,
        // so the test's contents are the last ones put into the boxes and grids.
        f().tabAnsicht->SetTab(tab);
        QApplication::processEvents();
        switch (tab) {
        case 0:
            Schuelerliste();
            break;
        case 1:
            Probenauswertung();
            break;
        case 2:
            NotenlisteFach();
            break;
        case 3:
            NotenlisteSchueler();
            break;
        default:
            Beurteilungen();
            break;
        }
    }

    // 30 students "NameNN Vorname" in 4 subjects with their 14 data fields.
    static void Schuelerliste()
    {
        EintragWaehlen(*f().cbSKlasse, QStringLiteral("7b"));
        // Four subject columns match the four subject titles after "Schüler", which puts the 14
        // data fields at grid columns 5 to 18.
        AnzahlFaecherSpalten = 4;
        QStringList titel{QStringLiteral("Schüler"), QStringLiteral("Mathematik"), QStringLiteral("Deutsch"),
                          QStringLiteral("Englisch"), QStringLiteral("Sport")};
        for (const char* t : {"Religion", "Geschlecht", "Strasse", "Ort", "Tel", "Staat", "Geburtstag", "Daten1",
                              "Daten2", "Daten3", "Daten4", "Daten5", "Daten6", "Daten7"})
            titel << QString::fromLatin1(t);
        // Row 0 stays empty and row 1 holds the titles. This is the shape the paging code counts:
        // 2 header rows, the students and one trailing row.
        QList<QStringList> zeilen{QStringList(), titel};
        for (int s = 1; s <= 30; ++s) {
            // Padding to two digits gives Name01 to Name30, so a checked "Name01" does not also
            // occur inside Name10 to Name19.
            QStringList z{QStringLiteral("Name%1 Vorname").arg(s, 2, 10, QLatin1Char('0')), QStringLiteral("ja"),
                          QStringLiteral("ja"), QStringLiteral("nein"), QStringLiteral("ja")};
            z << QStringLiteral("evangelisch") << QStringLiteral("m") << QStringLiteral("Hauptstraße")
              << QStringLiteral("München") << QStringLiteral("089-%1").arg(s) << QStringLiteral("deutsch")
              << QStringLiteral("1.1.2013");
            for (int d = 1; d <= 7; ++d)
                z << QStringLiteral("Angabe%1").arg(d);
            zeilen << z;
        }
        // The trailing empty row completes 2 + 30 + 1 = 33 rows.
        zeilen << QStringList();
        GridFuellen(*f().tblSSchueler, zeilen);
    }

    static void Probenauswertung()
    {
        EintragWaehlen(*f().cbPKlasseFach, QStringLiteral("7b Mathematik"), 50000);
        EintragWaehlen(*f().cbPProbe, QStringLiteral("1. Schulaufgabe"));
        f().txtPDatum->SetText(QStringLiteral("7.10.2026"));
        f().txtPThema->SetText(QStringLiteral("Bruchrechnen"));
        f().txtPDateiname->SetText(QStringLiteral("sa1.csv"));
        f().txtGesamtpunktzahl->SetText(QStringLiteral("30"));
        f().txtPNotenschnitt->SetText(QStringLiteral("2,67"));
        // Five boundaries, for grades 1 to 5, written with decimal commas; "Note 5 ab" is expected
        // in the standard printout.
        const char* grenzen[5] = {"27", "23", "17,5", "12", "5,5"};
        for (int k = 0; k < 5; ++k)
            f().txtNGrenze[k]->SetText(QString::fromLatin1(grenzen[k]));
        // A temporary student (ID below 1000) and a grade typed by hand (negative points).
        GridFuellen(*f().tblPPunkte, {{"Name", "Punkte", "Note", "ID"},
                                      {"Bauer Lukas", "28", "1", "10000"},
                                      {"Gast Tom", "17,5", "3", "3"},
                                      {"Koch Emma", "-1", "4", "10002"},
                                      {}});
        MaxNote = 6;
        // The frequencies count half points: index 56 is 28 points and index 35 is 17.5 points.
        PunkteHaeufigkeit[56] = 1;
        PunkteHaeufigkeit[35] = 1;
        NotenHaeufigkeit[1] = 1;
        NotenHaeufigkeit[3] = 1;
        NotenHaeufigkeit[4] = 1;
    }

    static QStringList Notenzeile(const QString& name, const QString& note)
    {
        // The row is the name, then 30 grade cells with the grade only where j % 10 == 1 (cells 1,
        // 11 and 21), then four averages: 35 cells in all.
        QStringList z{name};
        for (int j = 1; j <= 30; ++j)
            z << (j % 10 == 1 ? note : QString());
        z << QStringLiteral("2,33") << QStringLiteral("2") << QStringLiteral("2,50") << QStringLiteral("3");
        return z;
    }

    static void NotenlisteFach()
    {
        EintragWaehlen(*f().cbN1KlasseFach, QStringLiteral("7b Mathematik"), 50000);
        GridFuellen(*f().tblN1Noten, {{}, {}, Notenzeile(QStringLiteral("Bauer Lukas"), QStringLiteral("2-")),
                                      Notenzeile(QStringLiteral("Koch Emma"), QStringLiteral("1")), {}});
    }

    static void NotenlisteSchueler()
    {
        EintragWaehlen(*f().cbN2Klasse, QStringLiteral("7b"));
        EintragWaehlen(*f().cbN2Name, QStringLiteral("Bauer Lukas"));
        GridFuellen(*f().tblN2Noten, {{}, {}, Notenzeile(QStringLiteral("Mathematik"), QStringLiteral("2-")),
                                      Notenzeile(QStringLiteral("Deutsch"), QStringLiteral("1")), {}});
        // Row 2 (Mathematik) gets subject ID 50000, so its boundaries come from the subject set up
        // in SetUp.
        f().tblN2Noten->SetRowData(2, 50000);
    }

    // 13 students: two pages of 8 rows in the min-max mode.
    static void Beurteilungen()
    {
        EintragWaehlen(*f().cbJahrgang, QStringLiteral("2026/27"));
        EintragWaehlen(*f().cbBKlasse, QStringLiteral("7b"));
        EintragWaehlen(*f().cbBHalbjahr, QStringLiteral("1. Halbjahr"));
        QList<QStringList> zeilen{{QStringLiteral("Schüler"), QStringLiteral("Beurteilung")}};
        for (int s = 1; s <= 13; ++s)
            zeilen << QStringList{QStringLiteral("Name%1 Vorname").arg(s, 2, 10, QLatin1Char('0')),
                                  QStringLiteral("Text%1 arbeitet fleißig mit.\r\nVersetzt.").arg(s)};
        zeilen << QStringList();
        GridFuellen(*f().tblBeurteilungen, zeilen);
    }
};

// Each entry names the tab to fill, the setting key and value that choose the form, the expected
// page count and orientation, and the texts that must or must not appear.
struct Fall {
    const char* name;
    int tab;
    const char* schluessel; // the form's setting
    const char* wert;
    int seiten;
    // true expects A4 landscape, 842 x 595 points; false expects portrait, 595 x 842.
    bool quer;
    std::vector<const char*> da;    // texts on the pages
    std::vector<const char*> fehlt; // texts on none
};

TEST_F(AusdruckPdf, JederAusdruckInJederForm)
{
    // Cases on the same tab differ only in the stored form value. The "fehlt" texts show what a
    // form leaves out: for example, student-list forms 1 to 3 print no "Angabe1", while form 4
    // prints "Angabe7".
    const std::vector<Fall> faelle = {
        {"Schülerliste 1", 0, "AusdruckSchueler", "1", 2, false,
         {"Schülerliste der Klasse 7b im Schuljahr 2026/27", "Name30", "Hauptstraße", "089-30", "evangelisch"},
         {"1.1.2013", "Angabe1"}},
        {"Schülerliste 2", 0, "AusdruckSchueler", "2", 1, false, {"Name01", "Name30", "München"}, {"Angabe1"}},
        {"Schülerliste 3", 0, "AusdruckSchueler", "3", 1, false, {"Name30", "Sport", "nein"}, {"Hauptstraße"}},
        {"Schülerliste 4", 0, "AusdruckSchueler", "4", 2, false, {"Name30", "nein", "1.1.2013", "Angabe7"}, {}},
        {"Probe Standard", 1, "AusdruckProben", "1", 1, false,
         {"Probenauswertung", "Mathematik: 1. Schulaufgabe in Klasse 7b", "Bruchrechnen", "sa1.csv", "Bauer Lukas",
          "Gast Tom", "17,5", "Durchschnitt:", "2,67", "Note 5 ab"},
         {"(Statistik)"}},
        {"Probe Statistik", 1, "AusdruckProben", "2", 1, false,
         {"Probenauswertung (Statistik)", "Punkteverteilung", "Anzahl", "Bruchrechnen", "2,67"},
         {"Bauer Lukas", "Gast Tom", "sa1.csv", "Dateiname:"}},
        {"Fach Standard", 2, "AusdruckNoten1", "1", 1, true,
         {"Notenübersicht der Klasse 7b im Fach Mathematik", "Schulaufgaben", "Stegreifaufgaben", "Mündliche Noten",
          "Koch Emma", "2-", "2,33"},
         {"____"}},
        {"Fach mit Namen", 2, "AusdruckNoten1", "2", 1, true, {"Bauer Lukas", "Koch Emma", "Zeugnis"}, {"2-", "2,33"}},
        {"Fach ohne Namen", 2, "AusdruckNoten1", "3", 1, true,
         {"Notenübersicht der Klasse ________ im Fach ______________________", "Schüler:"},
         {"Bauer Lukas", "2,33", "Mathematik"}},
        {"Schüler Standard", 3, "AusdruckNoten2", "1", 1, true,
         {"Notenübersicht des Schülers Bauer Lukas der Klasse 7b", "Fach:", "Deutsch", "2-", "2,50"},
         {}},
        {"Schüler mit Fächern", 3, "AusdruckNoten2", "2", 1, true, {"Mathematik", "Deutsch"}, {"2-", "2,50"}},
        {"Schüler ohne Fächer", 3, "AusdruckNoten2", "3", 1, true,
         {"Notenübersicht des Schülers _______________ der Klasse ______"},
         {"Bauer Lukas", "Mathematik", "2,50"}},
        {"Beurteilungen leer", 4, "AusdruckBeurteilungLeertabelle", "1", 2, false,
         {"Schülerbeurteilungen der Klasse 7b im Schuljahr 2026/27 (1. Halbjahr)", "Name08", "Name09", "Name13",
          "Seite 1 von 2", "Seite 2 von 2"},
         {"Text1", "Versetzt."}},
        {"Beurteilungen mit Texten", 4, "AusdruckBeurteilungLeertabelle", "0", 2, false,
         {"Name13", "Text1 arbeitet fleißig mit.", "Text13", "Versetzt."},
         {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Removing the file first keeps the previous case's PDF from being read if this print
        // writes nothing.
        QFile::remove(pdf());
        SaveSetting(QString::fromLatin1(fall.schluessel), QString::fromLatin1(fall.wert));
        TabFuellen(fall.tab);
        AusdruckStarten();
        const QString info = Programmausgabe(QStringLiteral("pdfinfo"), {pdf()});
        // The pattern needs whitespace, the exact count and a line end, so an expected 2 does not
        // match "Pages: 12".
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(fall.seiten))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(fall.quer ? QStringLiteral("842 x 595 pts") : QStringLiteral("595 x 842 pts")))
            << info.toStdString();
        // -layout keeps the words of one printed line together, so multi-word titles can be found
        // as written; "-" sends the text to standard output.
        const QString text = Programmausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf(), QStringLiteral("-")});
        for (const char* t : fall.da)
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
        for (const char* t : fall.fehlt)
            EXPECT_FALSE(text.contains(QString::fromUtf8(t))) << t;
        // Every page of the student list and the sheets repeats the title.
        if (fall.tab == 0 || fall.tab == 4) {
            const QString titel = fall.tab == 0 ? QStringLiteral("Schülerliste der Klasse 7b")
                                                : QStringLiteral("Schülerbeurteilungen der Klasse 7b");
            EXPECT_EQ(text.count(titel), fall.seiten);
        }
    }
}

// A student list whose grid holds no student row draws nothing: no job, no file.
TEST_F(AusdruckPdf, LeereSchuelertabelleGibtKeineDatei)
{
    f().tabAnsicht->SetTab(0);
    QApplication::processEvents();
    // The grid has only the empty row 0 and the titles row. The paging test shows that fewer than
    // three rows yield no boxes at all.
    GridFuellen(*f().tblSSchueler, {QStringList(), QStringList{QStringLiteral("Schüler")}});
    AusdruckStarten();
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(AusdruckPdf, LagenAufDerSeite)
{
    struct Stelle {
        int tab;
        const char* schluessel;
        const char* wert;
        const char* wort;
        double x; // left edge, cm on the drawable area
        double y; // text top: the printout's y + 0.1
    };
    // "Deutsch" in form 3 is the third cell, at 48 % of 17 cm from the edge at 2 cm: 2 + 8.16 +
    // 0.1 = 10.26 cm. "2.Hj" is at 17 + 0.02 + 4.95 = 21.97 cm, which matches
    // HalbjahrBeschriftungFuer for block 17 and boundary 10.
    const Stelle stellen[] = {
        // Form 3 with four subjects: cells at 0, 30, 48, 65, 82 % of 17 cm, text 0.1 in.
        {0, "AusdruckSchueler", "3", "Deutsch", 2 + 17 * 0.48 + 0.1, 2.5 + 0.1},
        // Two page columns: the 24th student heads the right one at x 10.5.
        {0, "AusdruckSchueler", "2", "Name24", 10.5 + 0.1, 2.5 + 0.1},
        {1, "AusdruckProben", "1", "Thema:", 3, 4.3},
        {1, "AusdruckProben", "1", "Gesamtpunktzahl:", 10.7, 8.0},
        // Boundary 10 of the oral grades: the short label "2.Hj" just right of the mark.
        {2, "AusdruckNoten1", "1", "2.Hj", 17 + 0.02 + 0.55 * 9, 3.3},
        {2, "AusdruckNoten1", "1", "Bauer", 2.3, 3.85},
        {4, "AusdruckBeurteilungLeertabelle", "1", "Beurteilung", 2 + 6 + 0.5, 2.3},
    };
    for (const Stelle& s : stellen) {
        SCOPED_TRACE(s.wort);
        QFile::remove(pdf());
        SaveSetting(QString::fromLatin1(s.schluessel), QString::fromLatin1(s.wert));
        TabFuellen(s.tab);
        AusdruckStarten();
        const QString bbox = Programmausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf(), QStringLiteral("-")});
        const Lage l = WortLage(bbox, QString::fromUtf8(s.wort));
        // x is held to 0.03 cm, under one point; y allows 0.08 cm.
        EXPECT_NEAR(l.x, s.x, 0.03);
        EXPECT_NEAR(l.y, s.y, 0.08);
    }
    // The labels "2. Hj" right of the marks at boundary 3 (written tests) and 6 (short tests).
    QFile::remove(pdf());
    TabFuellen(2);
    AusdruckStarten();
    const QString bbox = Programmausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf(), QStringLiteral("-")});
    // Matches only words that are exactly "2.". pdftotext splits "2. Hj" at the space, while
    // "2.Hj" at boundary 10 stays one word, so only the labels at boundaries 3 and 6 remain.
    const QRegularExpression zweites(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>2\\.</word>"));
    std::vector<double> xe;
    for (auto it = zweites.globalMatch(bbox); it.hasNext();)
        xe.push_back(it.next().captured(1).toDouble() / PunkteProCm - Rand);
    // ASSERT keeps xe[1] from being read when fewer than two labels were found.
    ASSERT_EQ(xe.size(), 2u) << bbox.toStdString();
    // Marks sit 0.55 cm per step after the block start, and the long label sits 0.2 cm right of
    // its mark. Boundary 3 in the block at 6 gives 6 + 1.1 + 0.2 = 7.3 cm; boundary 6 in the block
    // at 11.5 gives 11.5 + 2.75 + 0.2 = 14.45 cm.
    EXPECT_NEAR(xe[0], 6 + 0.2 + 0.55 * 2, 0.03);
    EXPECT_NEAR(xe[1], 11.5 + 0.2 + 0.55 * 5, 0.03);
    // The page number ends where "Seite 2 von 2" would: at x 19.
    QFile::remove(pdf());
    TabFuellen(4);
    AusdruckStarten();
    // -l 1 reads only page 1, whose lone "2" is the last word of "Seite 1 von 2". On page 2 the
    // first lone "2" would be the page number itself.
    const QString seiten = Programmausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf(), QStringLiteral("-")});
    // xMax is used because the check is on where the page number ends: 2 + 17 = 19 cm.
    const QRegularExpression ende(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>2</word>"));
    const QRegularExpressionMatch m = ende.match(seiten);
    ASSERT_TRUE(m.hasMatch()) << seiten.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble() / PunkteProCm - Rand, 19.0, 0.03);
}

TEST_F(AusdruckPdf, KursivFuerGasteUndNotenVonHand)
{
    // The test printout has an ID below 1000 (Gast Tom) and negative points (Koch Emma), the rows
    // drawn in italics, so the italic face must appear among the fonts.
    SaveSetting(QStringLiteral("AusdruckProben"), QStringLiteral("1"));
    TabFuellen(1);
    AusdruckStarten();
    const QString fonts = Programmausgabe(QStringLiteral("pdffonts"), {pdf()});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif-Italic"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif-Bold"))) << fonts.toStdString();
    // The grade overview has no italic text.
    QFile::remove(pdf());
    TabFuellen(2);
    AusdruckStarten();
    // No filled cell of the grade overview is an italic case, so no font name may contain
    // "Italic".
    EXPECT_FALSE(Programmausgabe(QStringLiteral("pdffonts"), {pdf()}).contains(QStringLiteral("Italic")));
}

// The shaded titles box of the student list in the grey of each line weight choice.
TEST_F(AusdruckPdf, GrauDerSchattiertenKaesten)
{
    SaveSetting(QStringLiteral("AusdruckSchueler"), QStringLiteral("1"));
    // Each line-weight choice is paired with the grey level expected in the shaded box, on qGray's
    // scale from 0 (black) to 255 (white).
    for (const auto& [wahl, grau] : {std::pair{"1", 233}, std::pair{"2", 240}}) {
        SCOPED_TRACE(wahl);
        SaveSetting(QStringLiteral("Ausdruck"), QString::fromLatin1(wahl));
        // Called after saving the choice, so the next printout uses it.
        AusdruckstaerkeLaden();
        QFile::remove(pdf());
        TabFuellen(0);
        AusdruckStarten();
        const QString stamm = TestDatei(QStringLiteral("seite"));
        // -gray with -singlefile writes one greyscale image named stamm plus ".pgm". -r 100
        // renders at 100 dpi, and -f 1 -l 1 keeps only page 1.
        Programmausgabe(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("100"),
                                                     QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                     QStringLiteral("1"), QStringLiteral("-singlefile"), pdf(), stamm});
        QImage bild(stamm + QStringLiteral(".pgm"));
        ASSERT_FALSE(bild.isNull());
        // Halfway between the second line's cells at 35 % and 65 %, below the text; and
        // the same place in a student's box, which stays white.
        const auto pixel = [&](double xCm, double yCm) {
            // Converts drawable-area centimetres to pixels at 100 dpi. For example, x = 11.35 +
            // 0.5 = 11.85 cm, / 2.54 × 100 = 466.5, truncated to 466; y = 3.4 cm gives 153.
            return qGray(bild.pixel(int((xCm + Rand) / 2.54 * 100), int((yCm + Rand) / 2.54 * 100)));
        };
        // The titles box spans y 2.5 to 3.5 cm, so 3.4 lies inside it, just above its lower edge.
        EXPECT_EQ(pixel(2 + 17 * 0.55, 3.4), grau);
        // One 1 cm box lower, 4.4 cm lies in the first student's box.
        EXPECT_EQ(pixel(2 + 17 * 0.55, 4.4), 255);
    }
}

} // namespace
