// The five printouts read their inputs from the main window's boxes and grids as the
// tabs' fillers leave them, and their forms from the print settings.
#include <QFile>

#include <gtest/gtest.h>

#include "AusdruckTesthilfe.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "printing/Ausdruckstaerke.h"
#include "printing/ausdrucke/Ausdrucke.h"

namespace {

// Each test gets reset definitions, freshly loaded print strengths and a new main window. TearDown
// sets the global Zeichenziel to null before the fixture's page is destroyed, so the global never
// points at a freed page.
class AusdruckHauptfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        AusdruckstaerkeLaden();
        Hauptfenster = new frmMain;
    }
    void TearDown() override
    {
        Zeichenziel = nullptr;
        delete Hauptfenster;
        Hauptfenster = nullptr;
        DefinitionenZuruecksetzen();
    }

    // Makes a new screen-type recording page of the given size and makes it the global target for
    // the next print routine. Replacing ziel destroys the previous page, so a reference from an
    // earlier call must not be used after the next Seite.
    Aufzeichnungsflaeche& Seite(float breite, float hoehe)
    {
        ziel = AusdruckSeite(Zeichenart::Bildschirm, breite, hoehe);
        Zeichenziel = ziel.get();
        return *ziel;
    }

    frmMain& f() { return *Hauptfenster; }
    std::unique_ptr<Aufzeichnungsflaeche> ziel;
};

TEST_F(AusdruckHauptfenster, SchuelerlisteAusDerSchuelertabelle)
{
    // Supplies the school year that appears in the list's title.
    Parameter.AktJahr = QStringLiteral("2006/07");
    EintragWaehlen(*f().cbSKlasse, QStringLiteral("5a"));
    AnzahlFaecherSpalten = 1; // as the filler leaves it
    QStringList titel{QStringLiteral("Schüler"), QStringLiteral("Mathe")};
    QStringList zorn{QStringLiteral("Zorn Max"), QStringLiteral("ja")};
    for (int d = 1; d <= 14; ++d) {
        titel << QStringLiteral("Feld%1").arg(d);
        zorn << QStringLiteral("Z%1").arg(d);
    }
    GridFuellen(*f().tblSSchueler, {QStringList(), titel, zorn, QStringList()});

    // Form 3 prints the subject column but no data fields.
    SaveSetting(QStringLiteral("AusdruckSchueler"), QStringLiteral("3"));
    Aufzeichnungsflaeche& z = Seite(20, 28.7f);
    SchuelerlisteDrucken();
    EXPECT_NE(z.TextEintrag(QStringLiteral("Schülerliste der Klasse 5a im Schuljahr 2006/07")), nullptr);
    ASSERT_NE(z.TextEintrag(QStringLiteral("ja")), nullptr);
    // In form 3 the expected column position is 2 + 17 × 0.3 + 0.1 = 7.2. In the standard form
    // below it is 2 + 17 × 0.6 + 0.1 = 12.3.
    EXPECT_NEAR(z.TextEintrag(QStringLiteral("ja"))->x1, 2 + 17 * 0.3f + 0.1f, 1e-3);
    EXPECT_EQ(z.TextEintrag(QStringLiteral("Z4")), nullptr); // participation form: no data fields

    // A value the print choice never stores prints the standard form.
    SaveSetting(QStringLiteral("AusdruckSchueler"), QStringLiteral("7"));
    Aufzeichnungsflaeche& z2 = Seite(20, 28.7f);
    SchuelerlisteDrucken();
    ASSERT_NE(z2.TextEintrag(QStringLiteral("Z4")), nullptr);
    EXPECT_NEAR(z2.TextEintrag(QStringLiteral("Z4"))->x1, 2 + 17 * 0.6f + 0.1f, 1e-3);
}

TEST_F(AusdruckHauptfenster, ProbenauswertungAusDemProbenTab)
{
    // The class-and-subject entry carries 50000 as its item data.
    EintragWaehlen(*f().cbPKlasseFach, QStringLiteral("7c Deutsch"), 50000);
    EintragWaehlen(*f().cbPProbe, QStringLiteral("1. Schulaufgabe"));
    f().txtPDatum->SetText(QStringLiteral("12.03.2007"));
    f().txtPThema->SetText(QStringLiteral("Erörterung"));
    f().txtPDateiname->SetText(QStringLiteral("sa1.doc"));
    f().txtGesamtpunktzahl->SetText(QStringLiteral("30"));
    f().txtPNotenschnitt->SetText(QStringLiteral("2,50"));
    for (int k = 0; k < 5; ++k)
        f().txtNGrenze[k]->SetText(QStringLiteral("G%1").arg(k));
    GridFuellen(*f().tblPPunkte, {{"Name", "Punkte", "Note", "ID"}, {"Adler Eva", "28", "1", "10001"}, {}});

    Aufzeichnungsflaeche& z = Seite(20, 28.7f);
    ProbenauswertungDrucken();
    // The title is built from the combo text "7c Deutsch" and the test's name, with two spaces
    // after the colon.
    for (const char* text : {"Deutsch:  1. Schulaufgabe in Klasse 7c", "12.03.2007", "Erörterung", "sa1.doc", "30",
                             "2,50", "G0", "G4", "Adler Eva", "28"})
        EXPECT_NE(z.TextEintrag(QString::fromUtf8(text)), nullptr) << text;

    // Form 2 prints only the statistics, with the heading and no pupil rows.
    SaveSetting(QStringLiteral("AusdruckProben"), QStringLiteral("2"));
    Aufzeichnungsflaeche& z2 = Seite(20, 28.7f);
    ProbenauswertungDrucken();
    EXPECT_NE(z2.TextEintrag(QStringLiteral("Probenauswertung (Statistik)")), nullptr);
    EXPECT_EQ(z2.TextEintrag(QStringLiteral("Adler Eva")), nullptr);
}

TEST_F(AusdruckHauptfenster, NotenuebersichtenAusDenNotentabellen)
{
    // The subject's ID matches the item data chosen at the combo below. The printout can then find
    // its boundaries, and it looks only at Faecher[0] since AnzahlFaecher is 1.
    FachSatz fach;
    fach.ID = 50003;
    fach.GrenzeP = QStringLiteral("3");
    fach.GrenzeE = QStringLiteral("6");
    fach.GrenzeM = QStringLiteral("6");
    Faecher[0] = fach;
    AnzahlFaecher = 1;
    EintragWaehlen(*f().cbN1KlasseFach, QStringLiteral("10b Mathe"), 50003);
    GridFuellen(*f().tblN1Noten, {{}, {}, {"Adler Eva", "1"}, {}});
    SaveSetting(QStringLiteral("AusdruckNoten1"), QStringLiteral("2"));
    Aufzeichnungsflaeche& z = Seite(28.7f, 20);
    NotenuebersichtKlasseDrucken();
    EXPECT_NE(z.TextEintrag(QStringLiteral("Notenübersicht der Klasse 10b im Fach Mathe")), nullptr);
    EXPECT_NE(z.TextEintrag(QStringLiteral("Adler Eva")), nullptr);
    EXPECT_EQ(z.TextEintrag(QStringLiteral("1")), nullptr); // the empty form keeps the names only
    // The chosen subject's boundary 3 in the written-test block.
    ASSERT_NE(z.TextEintrag(QStringLiteral("2. Hj")), nullptr);
    // 6 + 0.2 + 0.55 × 2 = 7.3.
    EXPECT_NEAR(z.TextEintrag(QStringLiteral("2. Hj"))->x1, 6 + 0.2f + 0.55f * 2, 1e-3);

    EintragWaehlen(*f().cbN2Klasse, QStringLiteral("10b"));
    EintragWaehlen(*f().cbN2Name, QStringLiteral("Adler Eva"));
    GridFuellen(*f().tblN2Noten, {{}, {}, {"Mathe", "2"}, {}});
    // Ties the Mathe row to subject 50003, so the pupil printout finds the same boundaries and
    // puts "2. Hj" at the same 7.3.
    f().tblN2Noten->SetRowData(2, 50003);
    Aufzeichnungsflaeche& z2 = Seite(28.7f, 20);
    NotenuebersichtSchuelerDrucken();
    EXPECT_NE(z2.TextEintrag(QStringLiteral("Notenübersicht des Schülers Adler Eva der Klasse 10b")), nullptr);
    // No AusdruckNoten2 setting is stored here, so the standard form prints the grade itself.
    EXPECT_NE(z2.TextEintrag(QStringLiteral("2")), nullptr); // AusdruckNoten2 absent: standard form
    EXPECT_NEAR(z2.TextEintrag(QStringLiteral("2. Hj"))->x1, 6 + 0.2f + 0.55f * 2, 1e-3);
}

TEST_F(AusdruckHauptfenster, BeurteilungenAusDemBeurteilungsTab)
{
    EintragWaehlen(*f().cbJahrgang, QStringLiteral("2006/07"));
    EintragWaehlen(*f().cbBKlasse, QStringLiteral("7c"));
    EintragWaehlen(*f().cbBHalbjahr, QStringLiteral("2. Halbjahr"));
    GridFuellen(*f().tblBeurteilungen, {{"Schüler", "Beurteilung"}, {"Adler Eva", "Fleißig."}, {}});
    // With 0 stored, the printout carries the assessment text "Fleißig." beside the name.
    SaveSetting(QStringLiteral("AusdruckBeurteilungLeertabelle"), QStringLiteral("0"));
    Aufzeichnungsflaeche& z = Seite(20, 28.7f);
    BeurteilungenDrucken();
    EXPECT_NE(z.TextEintrag(QStringLiteral("Schülerbeurteilungen der Klasse 7c im Schuljahr 2006/07 (2. Halbjahr)")), nullptr);
    EXPECT_NE(z.TextEintrag(QStringLiteral("Adler Eva")), nullptr);
    EXPECT_NE(z.TextEintrag(QStringLiteral("Fleißig.")), nullptr);
}

// The exports of tabs 0, 2 and 4 take the tab's grid (from its first exported row) and
// a title from its boxes, in the main window's save dialog.
TEST_F(AusdruckHauptfenster, ExporteDerTabsAusIhrenTabellen)
{
    // These boxes supply the titles of all three exports.
    EintragWaehlen(*f().cbJahrgang, QStringLiteral("2006/07"));
    EintragWaehlen(*f().cbSKlasse, QStringLiteral("5a"));
    EintragWaehlen(*f().cbN1KlasseFach, QStringLiteral("5a Mathe"), 50000);
    EintragWaehlen(*f().cbBKlasse, QStringLiteral("5a"));
    EintragWaehlen(*f().cbBHalbjahr, QStringLiteral("1. Halbjahr"));
    GridFuellen(*f().tblSSchueler, {{"Gruppe"}, {"Schüler", "Mathe"}, {"Zorn Max", "ja"}, {}});
    GridFuellen(*f().tblN1Noten, {{"Noten"}, {"Name", "1"}, {"Adler Eva", "2-"}, {}});
    GridFuellen(*f().tblBeurteilungen, {{"Schüler", "Beurteilung"}, {"Berg Tim", "Fleißig."}, {}});
    struct Fall {
        void (*exportieren)();
        const char* datei;
        int filter;
        QByteArray erwartet;
    };
    // The expected CSV is Windows-1252 (\xfc for ü, \xdf for ß) with CR LF line ends. Each cell is
    // followed by a semicolon, and a blank line comes after the title and at the end. The filter
    // is the index passed to the scripted save dialog.
    const Fall faelle[] = {
        {SchuelerlisteExportieren, "liste.csv", 1,
         "Sch\xfclerliste der Klasse 5a im Schuljahr 2006/07\r\n\r\nSch\xfcler;Mathe;\r\nZorn Max;ja;\r\n\r\n"},
        {NotenlisteExportieren, "noten.csv", 1,
         "Sch\xfclerliste der Klasse 5a Mathe im Schuljahr 2006/07\r\n\r\nNoten;;\r\nName;1;\r\nAdler Eva;2-;\r\n\r\n"},
        {BeurteilungenExportieren, "beurteilungen.htm", 2, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        // A fresh script per case answers the export's save dialog with this file and filter.
        DialogSkript dialoge;
        const QString datei = TestDatei(QString::fromLatin1(fall.datei));
        dialoge.Datei(datei, fall.filter);
        fall.exportieren();
        QFile geschrieben(datei);
        ASSERT_TRUE(geschrieben.open(QIODevice::ReadOnly));
        const QByteArray bytes = geschrieben.readAll();
        // An empty expectation marks the HTML case, which is checked by the fragments it contains.
        if (fall.erwartet.isEmpty()) {
            EXPECT_TRUE(bytes.contains("<p>Sch\xfclerbeurteilungen der Klasse 5a im Schuljahr 2006/07 (1. Halbjahr)</p>"))
                << bytes.toStdString();
            EXPECT_TRUE(bytes.contains("Berg Tim</td><td>Flei\xdfig.</td>")) << bytes.toStdString();
            EXPECT_FALSE(bytes.contains("Sch\\xfcler</td>")); // the grid's heading row is not exported
        } else {
            EXPECT_EQ(bytes, fall.erwartet);
        }
    }
}

} // namespace
