// The test tab driven through its real widgets on the offscreen platform.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include <gtest/gtest.h>

#include "common/Hauptfenstertest.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "gradebook/Uhr.h"
#include "grading/probenauswertung/Probenauswertung.h"
#include "grading/probenauswertung/PunkteImportDatei.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/Typeintraege.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"
#include "mainwindow/schuelerliste/dlgNeuesFach2.h"
#include "platform/Textdatei.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

// Class 5a with the subject Mathe; Zorn Max (17 points) and Adler Eva (no points) take
// part, Berg Tim does not; test 1 has the temporary students Neu Nina (30 points), Alt
// Otto (none) and Ohne Olga (of test 2). Total 30, boundaries 27, 23, 18, 12, 6.
class ProbenSeite : public Hauptfenstertest {
protected:
    // The IDs are arbitrary but distinct; new students start at 10003 and new subjects at 50001,
    // as set in SetUp.
    static constexpr int32_t Mathe = 50000;
    static constexpr int32_t Zorn = 10000;
    static constexpr int32_t Adler = 10001;
    static constexpr int32_t Berg = 10002;

    // The data is built directly in the global tables, and only then is the tab opened, so the
    // grid is filled from this state.
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        MaxNote = 6;
        Parameter.AktJahr = QStringLiteral("2006/07");
        Parameter.NaechsteSchuelerID = 10003;
        Parameter.NaechsteFachID = 50001;
        TestklasseAnlegen(QStringLiteral("5a"));
        ProbeSatz& p = Faecher[TestfachAnlegen(Mathe, QStringLiteral("Mathe"), QStringLiteral("5a"))].Probe[1];
        p.Gesamtpunktzahl = QStringLiteral("30");
        p.NGrenze = {QStringLiteral("27"), QStringLiteral("23"), QStringLiteral("18"), QStringLiteral("12"), QStringLiteral("6")};
        p.Name = QStringLiteral("Brüche");
        schueler(Zorn, QStringLiteral("Zorn Max"), QStringLiteral("ja"), QStringLiteral("17"), QStringLiteral("4"));
        schueler(Adler, QStringLiteral("Adler Eva"), QStringLiteral("ja"), QString(), QStringLiteral("ne"));
        schueler(Berg, QStringLiteral("Berg Tim"), QStringLiteral("nein"), QStringLiteral("3"), QString());
        // The first field is the test number: Neu Nina and Alt Otto belong to test 1. Ohne Olga
        // belongs to test 2 and must never appear in the grid.
        ZSchuelerAnhaengen(ZSchuelerSatz{1, Mathe, QStringLiteral("Neu Nina"), QStringLiteral("30"), QStringLiteral("1")});
        ZSchuelerAnhaengen(ZSchuelerSatz{1, Mathe, QStringLiteral("Alt Otto"), QString(), QStringLiteral("ne")});
        ZSchuelerAnhaengen(ZSchuelerSatz{2, Mathe, QStringLiteral("Ohne Olga"), QStringLiteral("5"), QString()});
        AktFachID = Mathe;
        AktProbe = 0;

        // Opening the tab fills the grid, the header boxes and the statistics for AktFachID and
        // AktProbe.
        ProbenreiterOeffnen();
    }

    // Creates a class student, their participation in Mathe, and the points and grade for test 1.
    static void schueler(int32_t id, const QString& name, const QString& teilnahme, const QString& punkte, const QString& note)
    {
        TestschuelerAnlegen(id, name, QStringLiteral("5a"));
        NotenSatz& n = Noten[TeilnahmeAnlegen(id, Mathe, teilnahme)];
        n.P[1] = punkte;
        n.N[1] = note;
    }

    frmMain& f() { return *Hauptfenster; }
    Grid& g() { return *Hauptfenster->tblPPunkte; }
    TextBox& editor() { return *Hauptfenster->txtEingabe; }
    ProbeSatz& probe() { return Faecher[0].Probe[1]; }

    // Reads rows 1 to Rows()-2, skipping the header row and the empty entry row at the bottom.
    QStringList spalte(int c) { return Spaltentexte(g(), c, 1, g().Rows() - 2); }
    int zeileVon(const QString& name) { return ZeileMitName(g(), name, 1); }
    // Starts the edit of a cell as entering it does.
    void bearbeiten(const QString& name, int spalte)
    {
        const int r = zeileVon(name);
        ASSERT_GE(r, 1) << name.toStdString();
        g().SetCol(spalte);
        g().SetRow(r);
        ASSERT_FALSE(editor().isHidden());
    }
    void taste(int k, Qt::KeyboardModifiers mod = Qt::NoModifier) { TasteIn(editor(), k, mod); }
};


TEST_F(ProbenSeite, FuellenMitTemporaerenSchuelern)
{
    // Rows are sorted by surname first, mixing class students with the temporary students of test
    // 1.
    EXPECT_EQ(spalte(0), (QStringList{"Adler Eva", "Alt Otto", "Neu Nina", "Zorn Max"}));
    EXPECT_EQ(spalte(1), (QStringList{"", "", "30", "17"}));
    EXPECT_EQ(spalte(2), (QStringList{"ne", "ne", "1", "4"}));
    // Column 3 holds the student ID for class students and the index into ZSchueler for temporary
    // students (Neu Nina 0, Alt Otto 1).
    EXPECT_EQ(spalte(3), (QStringList{"10001", "1", "0", "10000"}));
    // Temporary students' names are drawn in blue; class students' names are not.
    EXPECT_EQ(g().CellForeColor(zeileVon("Alt Otto"), 0), QColor(0, 0, 255));
    EXPECT_EQ(g().CellForeColor(zeileVon("Neu Nina"), 0), QColor(0, 0, 255));
    EXPECT_NE(g().CellForeColor(zeileVon("Zorn Max"), 0), QColor(0, 0, 255));
    // The stored "ne" of a row without points is drawn in green.
    EXPECT_EQ(g().CellForeColor(zeileVon("Adler Eva"), 2), QColor(0, 136, 0));
    // The bottom row stays empty as the entry row for a new student.
    EXPECT_EQ(g().TextMatrix(g().Rows() - 1, 0), QString());
    // Today's date fills the empty date without marking a change.
    EXPECT_EQ(f().txtPDatum->Text(), DatumText(Jetzt().date()));
    EXPECT_EQ(probe().Datum, DatumText(Jetzt().date()));
    EXPECT_EQ(f().txtPThema->Text(), QStringLiteral("Brüche"));
    EXPECT_EQ(f().txtNGrenze[4]->Text(), QStringLiteral("6"));
    EXPECT_FALSE(DatenGeaendert);
    // Only Neu Nina (1) and Zorn Max (4) have grades, so the average is (1 + 4) / 2 = 2,50.
    EXPECT_EQ(f().txtPNotenschnitt->Text(), QStringLiteral("2,50"));
    EXPECT_EQ(NotenHaeufigkeit[1], 1);
    EXPECT_EQ(NotenHaeufigkeit[4], 1);
    EXPECT_EQ(f().cbPSortierung->ListIndex(), 0);
    // 60/19/19 % of the grid's width while the rows fit.
    const int breite = Breite(&g());
    // The tolerance of 15 allows for the integer division and for rounding in the grid.
    EXPECT_LE(std::abs(g().ColWidth(0) - breite * 60 / 100), 15);
    EXPECT_LE(std::abs(g().ColWidth(1) - breite * 19 / 100), 15);
}

TEST_F(ProbenSeite, KopfUebernahmenVergleichenDenText)
{
    // Unchanged: no change, no evaluation (the average would not move anyway).
    f().cGesamtpunktzahl_Validate();
    EXPECT_FALSE(DatenGeaendert);
    // A trailing blank is a change and grades again.
    f().txtGesamtpunktzahl->SetText(QStringLiteral("30 "));
    f().cGesamtpunktzahl_Validate();
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(probe().Gesamtpunktzahl, QStringLiteral("30 "));

    // A boundary stored as a number shows as 12,5 and is no change when left as it is.
    DatenGeaendert = false;
    // Refilling the grid puts the stored boundary text into its box, so validating it unchanged
    // finds no difference.
    probe().NGrenze[3] = QStringLiteral("12,5");
    PunktetabelleFuellen();
    EXPECT_EQ(f().txtNGrenze[3]->Text(), QStringLiteral("12,5"));
    f().cNGrenze_Validate(3);
    EXPECT_FALSE(DatenGeaendert);
    // An emptied boundary is stored empty; the evaluation reports it, grades stay.
    f().txtNGrenze[1]->SetText(QString());
    f().cNGrenze_Validate(1);
    EXPECT_EQ(probe().NGrenze[1], QString());
    // An implausible boundary only sets the status bar message; existing grades such as Zorn Max's
    // 4 are kept.
    EXPECT_EQ(f().sbStatusBarPanel1->text(), QStringLiteral("Die Werte für Gesamtpunkte und/oder Notengrenzen sind nicht plausibel!"));
    EXPECT_EQ(g().TextMatrix(zeileVon("Zorn Max"), 2), QStringLiteral("4"));

    // Only the topic changed: all three are stored, nothing graded.
    DatenGeaendert = false;
    f().txtPThema->SetText(QStringLiteral("Brüche II"));
    f().txtPDateiname->SetText(QStringLiteral("b2.doc"));
    // One validate call stores topic, date and file name together.
    f().cPThemaDatumDatei_Validate();
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(probe().Name, QStringLiteral("Brüche II"));
    EXPECT_EQ(probe().Dateiname, QStringLiteral("b2.doc"));
}

TEST_F(ProbenSeite, NoteVonHandUndEscape)
{
    // Return on the last student row commits and enters the entry row: the new-student
    // dialog opens; cancelled, the row above becomes current again.
    DialogSkript dialoge;
    dialoge.Modal("dlgNeuerSchueler1", [](QDialog& d) { d.reject(); });
    bearbeiten(QStringLiteral("Zorn Max"), 2);
    editor().SetText(QStringLiteral("2"));
    // Return commits the hand-typed grade and moves into the entry row, which opens the
    // new-student dialog scripted above.
    taste(Qt::Key_Return);
    const int r = zeileVon(QStringLiteral("Zorn Max"));
    EXPECT_EQ(g().Row(), r);
    // A hand grade is stored by negating the points, 17 becoming -17, and the grade cell turns
    // red.
    EXPECT_EQ(g().TextMatrix(r, 1), QStringLiteral("-17"));
    EXPECT_EQ(g().TextMatrix(r, 2), QStringLiteral("2"));
    EXPECT_EQ(g().CellForeColor(r, 2), QColor(255, 0, 0));
    EXPECT_EQ(Noten[0].P[1], QStringLiteral("-17"));
    EXPECT_EQ(Noten[0].N[1], QStringLiteral("2"));
    EXPECT_EQ(NotenHaeufigkeit[2], 1);
    // The average is now (1 from Neu Nina + 2) / 2 = 1,50.
    EXPECT_EQ(f().txtPNotenschnitt->Text(), QStringLiteral("1,50"));

    // A grade typed into a row without points gives -0,1.
    bearbeiten(QStringLiteral("Alt Otto"), 2);
    editor().SetText(QStringLiteral("3"));
    f().cPunktetabelle_Validate();
    // A row without points has nothing to negate, so the hand grade is stored with -0,1.
    EXPECT_EQ(ZSchueler[1].Punkte, QStringLiteral("-0,1"));
    EXPECT_EQ(g().TextMatrix(zeileVon("Alt Otto"), 1), QStringLiteral("-0,1"));

    // Escape drops the typed points, also when the countdown runs out later.
    DatenGeaendert = false;
    bearbeiten(QStringLiteral("Neu Nina"), 1);
    editor().SetText(QStringLiteral("3"));
    // Typing starts a countdown of 6 in ValidateZaehler[8]; the timer ticks below run longer than
    // that countdown.
    EXPECT_EQ(ValidateZaehler[8], 6);
    taste(Qt::Key_Escape);
    EXPECT_TRUE(editor().isHidden());
    // Eight ticks are more than the 6 set above, so any pending commit would have fired by now.
    for (int i = 0; i < 8; ++i)
        f().timTimer_Timer();
    EXPECT_EQ(ZSchueler[0].Punkte, QStringLiteral("30"));
    EXPECT_FALSE(DatenGeaendert);
}

TEST_F(ProbenSeite, RandtastenDesEditors)
{
    bearbeiten(QStringLiteral("Adler Eva"), 1);
    // Adler Eva sorts first and is in row 1, the first data row.
    taste(Qt::Key_Up); // row 1: nowhere to go
    EXPECT_EQ(g().Row(), 1);
    taste(Qt::Key_Down);
    EXPECT_EQ(g().Row(), 2);
    // Moving to another cell selects the whole text, so typing replaces it.
    EXPECT_EQ(editor().SelLength(), editor().Text().size());
    // Shift+Right leaves the box and moves from the points column to the grade column; in the last
    // column the key stays in the box.
    taste(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(g().Col(), 2);
    taste(Qt::Key_Right, Qt::ShiftModifier); // column 2: the key stays in the box
    EXPECT_EQ(g().Col(), 2);
    taste(Qt::Key_Left); // plain Left moves the caret only
    EXPECT_EQ(g().Col(), 2);
    // Typing points and Return commits, grades and moves down.
    g().SetCol(1);
    editor().SetText(QStringLiteral("24"));
    taste(Qt::Key_Return);
    EXPECT_EQ(ZSchueler[1].Punkte, QStringLiteral("24"));
    // Row 2 is Alt Otto, ZSchueler[1]; 24 points lie between 23 and 27 and more than 0,5 from
    // either, so the grade is a plain 2.
    EXPECT_EQ(g().TextMatrix(2, 2), QStringLiteral("2"));
    EXPECT_EQ(g().Row(), 3);
}

TEST_F(ProbenSeite, KnoepfeInIhrerReihenfolge)
{
    MeldungsSkript meldungen;
    // Own distribution without a total: graded again first, then the message.
    f().txtGesamtpunktzahl->SetText(QString());
    meldungen.Erwarte(QStringLiteral("Sie müssen erst die Gesamtpunktzahl festlegen, damit die Verteilung automatisch bestimmt werden kann!"),
                      Antwort::OK, QStringLiteral("Hinweis:"));
    DatenGeaendert = false;
    // A pending count is set in ValidateZaehler[1] so the click can be seen to clear it.
    ValidateZaehler[1] = 3;
    // The button grades again before it checks the total: that sets the change flag, clears the
    // counter and shows the implausibility status, and only then does the hint appear.
    f().btEigeneVerteilung[0]->click();
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(ValidateZaehler[1], 0);
    EXPECT_EQ(f().sbStatusBarPanel1->text(), QStringLiteral("Die Werte für Gesamtpunkte und/oder Notengrenzen sind nicht plausibel!"));
    EXPECT_EQ(f().txtNGrenze[0]->Text(), QStringLiteral("27"));
    meldungen.PruefeAlleGezeigt();

    // Own distribution with a total: boxes and record hold the texts.
    f().txtGesamtpunktzahl->SetText(QStringLiteral("24,5")); // read as 24
    EigeneVerteilung[1][0] = 85;
    EigeneVerteilung[1][1] = 70;
    EigeneVerteilung[1][2] = 55;
    EigeneVerteilung[1][3] = 40;
    EigeneVerteilung[1][4] = 20;
    f().btEigeneVerteilung[1]->click();
    // The total reads as 24: 24 × 85 % = 20,4 is shown as 20,5, and 24 × 20 % = 4,8 as 5. The
    // record gets the same texts as the boxes.
    EXPECT_EQ(f().txtNGrenze[0]->Text(), QStringLiteral("20,5"));
    EXPECT_EQ(probe().NGrenze[0], QStringLiteral("20,5"));
    EXPECT_EQ(probe().NGrenze[4], QStringLiteral("5"));

    // "Besser" lowers the widest band's upper boundary by half a point.
    f().txtGesamtpunktzahl->SetText(QStringLiteral("40"));
    const QStringList b = {"36", "32", "26", "20", "12"};
    for (int k = 0; k < 5; ++k)
        f().txtNGrenze[k]->SetText(b[k]);
    // The bands of 40 points are 4, 4, 6, 6, 8 and 12 wide; the widest is grade 6, below 12, so
    // that boundary drops to 11,5.
    f().btPBesser->click();
    EXPECT_EQ(f().txtNGrenze[4]->Text(), QStringLiteral("11,5"));
    EXPECT_EQ(probe().NGrenze[4], QStringLiteral("11,5"));
    // Here Schlechter moves the same boundary back up to 12.
    f().btPSchlechter->click();
    EXPECT_EQ(f().txtNGrenze[4]->Text(), QStringLiteral("12"));

    // Gauss with a total above 200 is treated as no total.
    f().txtGesamtpunktzahl->SetText(QStringLiteral("250"));
    meldungen.Erwarte(QStringLiteral("Sie müssen erst Gesamtpunktzahl festlegen, damit die Gaußverteilung automatisch bestimmt werden kann!"),
                      Antwort::OK, QStringLiteral("Hinweis:"));
    // A total of 250 counts as missing, so the hint appears and the boundaries stay as they were.
    f().btGaußverteilung[2]->click();
    EXPECT_EQ(f().txtNGrenze[4]->Text(), QStringLiteral("12"));
}

TEST_F(ProbenSeite, TemporaerenSchuelerLoeschen)
{
    // Dritt Dora becomes ZSchueler[3], after Ohne Olga.
    ZSchuelerAnhaengen(ZSchuelerSatz{1, Mathe, QStringLiteral("Dritt Dora"), QStringLiteral("12"), QString()});
    PunktetabelleFuellen();
    bearbeiten(QStringLiteral("Alt Otto"), 0); // index 1
    EXPECT_TRUE(f().btPTempSchuelerLoeschen->isEnabled());
    // A temporary student is removed without a Yes/No question.
    f().btPTempSchuelerLoeschen->click(); // no question for a temporary student
    EXPECT_EQ(AnzahlZSchueler, 3);
    // Removing index 1 shifts the later records down, so Dora's column-3 index changes from 3 to
    // 2.
    EXPECT_EQ(ZSchueler[1].Name, QStringLiteral("Ohne Olga"));
    EXPECT_EQ(ZSchueler[2].Name, QStringLiteral("Dritt Dora"));
    EXPECT_EQ(zeileVon(QStringLiteral("Alt Otto")), -1);
    EXPECT_EQ(g().TextMatrix(zeileVon(QStringLiteral("Dritt Dora")), 3), QStringLiteral("2"));
    EXPECT_TRUE(DatenGeaendert);
}

TEST_F(ProbenSeite, KlassenschuelerLoeschenFragtUndLoeschtUeberall)
{
    // Zorn Max also takes German, graded in test 2.
    TestfachAnlegen(50001, QStringLiteral("Deutsch"), QStringLiteral("5a"));
    NotenSatz& n = Noten[TeilnahmeAnlegen(Zorn, 50001)];
    n.P[2] = QStringLiteral("8");
    n.N[2] = QStringLiteral("3");

    MeldungsSkript meldungen;
    // "Nein": nothing is deleted, the table is filled again.
    bearbeiten(QStringLiteral("Zorn Max"), 1);
    ASSERT_TRUE(f().btPTempSchuelerLoeschen->isEnabled());
    meldungen.Erwarte(QStringLiteral("Soll der Schüler wirklich gelöscht werden?"), Antwort::Nein, QString());
    // Class students are deleted only after a Yes/No question.
    f().btPTempSchuelerLoeschen->click();
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(meldungen.Gezeigt()[0].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(AnzahlSchueler, 3);
    // Four participations: Zorn, Adler and Berg in Mathe, and Zorn in Deutsch.
    EXPECT_EQ(AnzahlNoten, 4);
    EXPECT_EQ(AnzahlZSchueler, 3);
    EXPECT_FALSE(DatenGeaendert);
    // Answering No refills the table, so the editor is hidden and the delete button is disabled
    // again.
    EXPECT_TRUE(editor().isHidden());
    EXPECT_FALSE(f().btPTempSchuelerLoeschen->isEnabled());
    EXPECT_EQ(g().TextMatrix(zeileVon(QStringLiteral("Zorn Max")), 3), QStringLiteral("10000"));

    // "Ja": the student leaves the whole gradebook; his graded results stay as temporary
    // students of their tests, so this test still counts his grade.
    bearbeiten(QStringLiteral("Zorn Max"), 0);
    meldungen.Erwarte(QStringLiteral("Soll der Schüler wirklich gelöscht werden?"), Antwort::Ja, QString());
    // Deleting a class student removes their participations in every subject and adds one
    // temporary student for each graded result.
    f().btPTempSchuelerLoeschen->click();
    meldungen.PruefeAlleGezeigt();
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(SchuelerIndex(Zorn), -1);
    EXPECT_EQ(AnzahlSchueler, 2);
    EXPECT_EQ(NotenIndex(Zorn, Mathe), -1);
    EXPECT_EQ(NotenIndex(Zorn, 50001), -1);
    EXPECT_EQ(AnzahlNoten, 2);
    // The two new records are appended after the three existing ones: index 3 for Mathe test 1 and
    // index 4 for Deutsch test 2.
    ASSERT_EQ(AnzahlZSchueler, 5);
    const ZSchuelerSatz& mathe = ZSchueler[3];
    EXPECT_EQ(mathe.Fach_ID, Mathe);
    EXPECT_EQ(mathe.Probe_ID, 1);
    EXPECT_EQ(mathe.Name, QStringLiteral("Zorn Max"));
    EXPECT_EQ(mathe.Punkte, QStringLiteral("17"));
    EXPECT_EQ(mathe.Note, QStringLiteral("4"));
    EXPECT_EQ(ZSchueler[4].Fach_ID, 50001);
    EXPECT_EQ(ZSchueler[4].Probe_ID, 2);
    EXPECT_EQ(ZSchueler[4].Note, QStringLiteral("3"));

    const int r = zeileVon(QStringLiteral("Zorn Max"));
    ASSERT_GE(r, 1);
    EXPECT_EQ(spalte(0), (QStringList{"Adler Eva", "Alt Otto", "Neu Nina", "Zorn Max"}));
    EXPECT_EQ(g().TextMatrix(r, 1), QStringLiteral("17"));
    EXPECT_EQ(g().TextMatrix(r, 2), QStringLiteral("4"));
    EXPECT_EQ(g().TextMatrix(r, 3), QStringLiteral("3"));
    // Zorn Max is now shown as temporary student 3, in blue, with his old points and grade.
    EXPECT_EQ(g().CellForeColor(r, 0), QColor(0, 0, 255));
    EXPECT_EQ(NotenHaeufigkeit[4], 1);
    // His grade 4 still counts, so the average stays at 2,50.
    EXPECT_EQ(f().txtPNotenschnitt->Text(), QStringLiteral("2,50"));
}

TEST_F(ProbenSeite, NeuesFachAusDemReiter)
{
    // The test list index is kept when the subject changes, so index 2 (test 3) applies to the new
    // subject.
    f().cbPProbe->SetListIndex(2); // test 3 stays chosen for the new subject
    UebergabeKlasse = QStringLiteral("alt");
    DialogSkript dialoge;
    // Cancelled: nothing is created, the chosen subject stays.
    dialoge.Modal("dlgNeuesFach1", [this](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach1&>(d);
        EXPECT_EQ(s.parentWidget(), Hauptfenster);
        // The class box starts empty even though UebergabeKlasse holds "alt".
        EXPECT_EQ(s.txtKlasse->Text(), QString());
        s.txtKlasse->SetText(QStringLiteral("5a"));
        // Cancelling in step 1 creates nothing and keeps Mathe as the chosen subject.
        s.btAbbrechen->click();
    });
    f().btPNeuesFach->click();
    dialoge.PruefeAlleGezeigt();
    EXPECT_EQ(AnzahlFaecher, 1);
    EXPECT_EQ(f().cbPKlasseFach->Text(), QStringLiteral("5a Mathe"));
    EXPECT_EQ(AktFachID, Mathe);

    // Confirmed in step 2 with Berg Tim left out: the new class-subject becomes the
    // chosen one and its test 3 is shown with the two participants.
    dialoge.Modal("dlgNeuesFach1", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach1&>(d);
        s.txtKlasse->SetText(QStringLiteral("5a"));
        s.txtFach->SetText(QStringLiteral("Physik"));
        s.btWeiter->click();
    });
    dialoge.Modal("dlgNeuesFach2", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach2&>(d);
        Grid& t = *s.tblTeilnehmer;
        ASSERT_EQ(t.TextMatrix(2, 0), QStringLiteral("Berg Tim"));
        // Selecting Berg Tim's row and clicking it toggles him out of the participants.
        t.SetRow(2);
        s.tblTeilnehmer_Click();
        s.btEnde->click();
    });
    f().btPNeuesFach->click();
    dialoge.PruefeAlleGezeigt();
    ASSERT_EQ(AnzahlFaecher, 2);
    EXPECT_TRUE(DatenGeaendert);
    // The new subject gets the ID from Parameter.NaechsteFachID, which is 50001.
    EXPECT_EQ(AktFachID, 50001);
    EXPECT_EQ(f().cbPKlasseFach->Text(), QStringLiteral("5a Physik"));
    EXPECT_EQ(f().cbPKlasseFach->ItemData(f().cbPKlasseFach->ListIndex()), 50001);
    EXPECT_EQ(f().cbPProbe->ListIndex(), 2);
    // Only Adler Eva and Zorn Max take part; both have no points yet in the new subject's test 3.
    EXPECT_EQ(spalte(0), (QStringList{"Adler Eva", "Zorn Max"}));
    EXPECT_EQ(spalte(1), (QStringList{"", ""}));
    EXPECT_EQ(spalte(3), (QStringList{"10001", "10000"}));
    EXPECT_EQ(f().txtPThema->Text(), QString());
}

TEST_F(ProbenSeite, Sortierungen)
{
    f().cbPSortierung->SetListIndex(1);
    EXPECT_TRUE(VornameZuerst);
    EXPECT_EQ(spalte(0), (QStringList{"Eva Adler", "Max Zorn", "Nina Neu", "Otto Alt"}));
    f().cbPSortierung->SetListIndex(2);
    // Index 2 sorts by points, highest first; Eva and Otto have no points and follow in name
    // order.
    EXPECT_EQ(spalte(0), (QStringList{"Nina Neu", "Max Zorn", "Eva Adler", "Otto Alt"}));
    f().cbPSortierung->SetListIndex(0);
    EXPECT_FALSE(VornameZuerst);
    EXPECT_EQ(spalte(0), (QStringList{"Adler Eva", "Alt Otto", "Neu Nina", "Zorn Max"}));

    // A name typed first name first while so shown is stored surname first.
    f().cbPSortierung->SetListIndex(1);
    bearbeiten(QStringLiteral("Max Zorn"), 0);
    editor().SetText(QStringLiteral(" Maximilian Zorn "));
    f().cPunktetabelle_Validate();
    // The typed name is trimmed, and because first names are shown first it is turned round before
    // it is stored.
    EXPECT_EQ(Schueler[0].Name, QStringLiteral("Zorn Maximilian"));
    EXPECT_EQ(g().TextMatrix(g().Row(), 0), QStringLiteral("Maximilian Zorn"));
}

TEST_F(ProbenSeite, ImportNeinUndJa)
{
    const QString datei = TestDatei(QStringLiteral("punkte.csv"));
    ASSERT_TRUE(TextdateiSchreiben(datei, {QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;Gesamtpunkte"),
                                           QStringLiteral("Zorn;Max;1;a;28"), QStringLiteral("Neu;Nina;2;b;"),
                                           QStringLiteral("Fremd;Frieda;3;c;20"), QStringLiteral("Anders;Anna;4;d;12,5"),
                                           QStringLiteral("zorn;max;5;e;1")}));
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Datei(datei);
    // Unknown names are asked about one by one in file order; Fremd Frieda is declined and
    // skipped.
    meldungen.Erwarte(QStringLiteral("Der Schüler Fremd Frieda ist in der Leistungskontor nicht bekannt! Soll er in die Klasse 5a neu aufgenommen werden?"),
                      Antwort::Nein);
    meldungen.Erwarte(QStringLiteral("Der Schüler Anders Anna ist in der Leistungskontor nicht bekannt! Soll er in die Klasse 5a neu aufgenommen werden?"),
                      Antwort::Ja);
    // Accepting Anders Anna opens the participation list, which is accepted before the next line
    // is asked about.
    dialoge.Modal([](QDialog& d) { d.accept(); }); // the participation list
    // Name matching is case-sensitive: "zorn max" is not matched to Zorn Max and counts as
    // unknown.
    meldungen.Erwarte(QStringLiteral("Der Schüler zorn max ist in der Leistungskontor nicht bekannt! Soll er in die Klasse 5a neu aufgenommen werden?"),
                      Antwort::Nein);
    PunkteImportieren();
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(dialoge.Gezeigt()[0].DialogTitle, QStringLiteral("Punkte/Notenliste importieren"));
    EXPECT_EQ(Noten[0].P[1], QStringLiteral("28"));
    // An empty points field clears Neu Nina's stored points, so her grade becomes "ne".
    EXPECT_EQ(ZSchueler[0].Punkte, QString());
    const int anna = SchuelerIndex(Schueler[AnzahlSchueler - 1].ID);
    EXPECT_EQ(Schueler[anna].Name, QStringLiteral("Anders Anna"));
    EXPECT_EQ(Noten[NotenIndex(Schueler[anna].ID, Mathe)].P[1], QStringLiteral("12,5"));
    EXPECT_EQ(g().TextMatrix(zeileVon(QStringLiteral("Anders Anna")), 1), QStringLiteral("12,5"));
    EXPECT_EQ(g().TextMatrix(zeileVon(QStringLiteral("Neu Nina")), 2), QStringLiteral("ne"));
    // 28 points lie more than 0,5 above 27, giving a plain 1.
    EXPECT_EQ(g().TextMatrix(zeileVon(QStringLiteral("Zorn Max")), 2), QStringLiteral("1"));
}

TEST_F(ProbenSeite, ImportMitFehlernAendertNichts)
{
    const QString datei = TestDatei(QStringLiteral("fehler.csv"));
    ASSERT_TRUE(TextdateiSchreiben(datei, {QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;Gesamtpunkte"),
                                           QStringLiteral("Zorn;Max;1;a;28"), QStringLiteral("Neu;Nina;2;b;abc")}));
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Datei(datei);
    meldungen.Erwarte(QStringLiteral("Die Punkte wurden nicht importiert. Fehlerhafte Zeilen:\rZeile 3: keine Zahl: abc"));
    PunkteImportieren();
    EXPECT_EQ(Noten[0].P[1], QStringLiteral("17"));
    EXPECT_FALSE(DatenGeaendert);

    // Bad points fields as long as a field may be: each quoted by its start.
    QStringList lang{QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;Gesamtpunkte")};
    QString meldung = QStringLiteral("Die Punkte wurden nicht importiert. Fehlerhafte Zeilen:");
    for (int i = 2; i <= 26; ++i) {
        lang << QStringLiteral("Zorn;Max;1;a;") + QString(32000, u'x');
        if (i <= 21)
            meldung += QStringLiteral("\rZeile %1: keine Zahl: ").arg(i) + QString(PunkteZitatZeichen, u'x') + QStringLiteral(" … (32000 Zeichen)");
    }
    meldung += QStringLiteral("\r… und 5 weitere");
    ASSERT_TRUE(TextdateiSchreiben(TestDatei(QStringLiteral("lang.csv")), lang));
    dialoge.Datei(TestDatei(QStringLiteral("lang.csv")));
    meldungen.Erwarte(meldung);
    PunkteImportieren();
    EXPECT_EQ(Noten[0].P[1], QStringLiteral("17"));

    dialoge.Datei(TestDatei(QStringLiteral("fehlt.csv")));
    meldungen.Erwarte(QStringLiteral("Die Datei ") + TestDatei(QStringLiteral("fehlt.csv")) + QStringLiteral(" konnte nicht gelesen werden!"));
    PunkteImportieren();

    // One student more than the program can hold: refused before any line is taken or asked about.
    QStringList viele{QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;Gesamtpunkte"), QStringLiteral("Zorn;Max;1;a;28")};
    // One line per capacity slot of new names plus Zorn Max goes beyond what the program can hold.
    for (int i = 1; i <= KapazitaetSchueler; ++i)
        viele << QStringLiteral("Fremd%1;Frieda;%1;c;20").arg(i);
    ASSERT_TRUE(TextdateiSchreiben(TestDatei(QStringLiteral("viele.csv")), viele));
    dialoge.Datei(TestDatei(QStringLiteral("viele.csv")));
    meldungen.Erwarte(QStringLiteral("Die Punkte wurden nicht importiert. Die Datei enthält mehr als 5001 Schüler, so viele kann "
                                     "die Leistungskontor nicht aufnehmen."));
    PunkteImportieren();
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(Noten[0].P[1], QStringLiteral("17"));
    EXPECT_EQ(g().TextMatrix(zeileVon(QStringLiteral("Zorn Max")), 1), QStringLiteral("17"));
    // The refusal comes before any question, so no student is added and nothing is marked as
    // changed.
    EXPECT_EQ(AnzahlSchueler, 3);
    EXPECT_FALSE(DatenGeaendert);
}

// Equal names (ignoring case) keep the order the fill inserts them in: the temporary
// students of the test, the later first, above the class students, the later first.
TEST_F(ProbenSeite, GleicheNamenInDerReihenfolgeDesEinfuegens)
{
    schueler(10003, QStringLiteral("zorn max"), QStringLiteral("ja"), QStringLiteral("5"), QString());
    schueler(10004, QStringLiteral("Zorn Max"), QStringLiteral("ja"), QStringLiteral("6"), QString());
    ZSchuelerAnhaengen(ZSchuelerSatz{1, Mathe, QStringLiteral("Zorn Max"), QStringLiteral("7"), QString()});
    ZSchuelerAnhaengen(ZSchuelerSatz{1, Mathe, QStringLiteral("ZORN MAX"), QStringLiteral("8"), QString()});
    PunktetabelleFuellen();
    // Temporary students come first, the later one first (index 4, then 3), then the class
    // students, the later ID first (10004, 10003, 10000).
    EXPECT_EQ(spalte(3), (QStringList{"10001", "1", "0", "4", "3", "10004", "10003", "10000"}));
    EXPECT_EQ(spalte(1), (QStringList{"", "", "30", "8", "7", "6", "5", "17"}));
    EXPECT_EQ(g().CellForeColor(4, 0), QColor(0, 0, 255));
    EXPECT_NE(g().CellForeColor(6, 0), QColor(0, 0, 255));
    // After a fill, row 1 is current and the editor is not shown.
    EXPECT_EQ(g().Row(), 1);
    EXPECT_FALSE(editor().isVisible());
}
