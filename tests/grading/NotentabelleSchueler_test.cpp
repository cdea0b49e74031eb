// The grade table of a student on the window, and the keys of the half-year dialog.
#include "NotentabellenTesthilfe.h"

#include "grading/notentabellen/dlgHJGrenzen.h"
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"

namespace {

using NotentabelleSchueler = NotentabellenFenster;

// Backgrounds of first and second half-year grade cells.
const QColor Blass1(221, 238, 255);
const QColor Blass2(221, 255, 221);

} // namespace

// A student's table lists their subject records newest first: Chor, Kunst, Mathe. Physik is taken
// with "nein" and does not appear. Each row uses its own subject's boundaries for colours and
// averages, while heading row 1 follows the subject in the top row.
TEST_F(NotentabelleSchueler, ZeilenUmgekehrtMitEigenenFarben)
{
    // Records A, B, C of one student: Mathe (from setup), then Physik, then Chor.
    fach(50004, "Kunst", "5a", "4", "6", "6");
    teilnahmeAnlegen(Zorn, 50004);
    teilnahmeAnlegen(Zorn, Physik, "nein");
    teilnahmeAnlegen(Zorn, Chor);
    // Mathe's written boundary is set to 6 so that slot 5 falls in the first half. Kunst's
    // boundary of 4 puts slot 4 in its second half.
    Faecher[0].GrenzeP = QStringLiteral("6");
    satz(Zorn, Mathe).N[1] = QStringLiteral("2");
    satz(Zorn, Mathe).N[5] = QStringLiteral("4");
    // Negative points mark a hand-typed grade, which shows red at row 4, column 5.
    satz(Zorn, Mathe).P[5] = QStringLiteral("-3");
    satz(Zorn, 50004).N[1] = QStringLiteral("1");
    satz(Zorn, 50004).N[5] = QStringLiteral("3");

    schuelerWaehlen(QStringLiteral("5a"), QStringLiteral("Zorn Max"));
    EXPECT_EQ(spalte(g2(), 0), QStringList({"Chor", "Kunst", "Mathe", ""}));
    EXPECT_EQ(g2().RowData(2), Chor);
    EXPECT_EQ(g2().RowData(4), Mathe);
    EXPECT_EQ(AktSchuelerID, Zorn);
    EXPECT_EQ(g2().TextMatrix(0, 1), "Probe5");

    // Heading row 1 follows the top subject; each row is coloured and averaged by its own.
    EXPECT_EQ(g2().TextMatrix(1, 5), " 1.Hj");
    EXPECT_EQ(g2().CellBackColor(3, 4), Blass2); // Kunst: boundary 4
    EXPECT_EQ(g2().CellBackColor(4, 4), Blass1); // Mathe: boundary 6
    EXPECT_EQ(g2().CellBackColor(4, 5), Blass1);
    EXPECT_EQ(g2().CellForeColor(4, 5), QColor(255, 0, 0));
    // Kunst has 1 in slot 1 (first half) and 3 in slot 5 (second half), giving a half-year average
    // of 1,0 and a year average of (1 + 3) / 2 = 2,0. Mathe's 2 and 4 are both in the first half,
    // giving 3,0.
    EXPECT_EQ(g2().TextMatrix(3, 31), "1,0");
    EXPECT_EQ(g2().TextMatrix(3, 33), "2,0");
    EXPECT_EQ(g2().TextMatrix(4, 31), "3,0");
    EXPECT_EQ(g2().Row(), g2().Rows() - 1);
    EXPECT_EQ(g2().Col(), 0);
    EXPECT_FALSE(box2().isVisible());

    // A grade typed here lands in the row's subject.
    zelle(g2(), 3, 2);
    EXPECT_EQ(AktFachID, 50004);
    EXPECT_TRUE(f().btN2FachLoeschen->isEnabled());
    tippen(box2(), QStringLiteral("5"));
    // Return commits and moves down one row. The new grade has no old points, so its points become
    // "-0,1". Kunst's first half is now (1 + 5) / 2 = 3,0.
    taste(box2(), Qt::Key_Return);
    EXPECT_EQ(satz(Zorn, 50004).N[2], "5");
    EXPECT_EQ(satz(Zorn, 50004).P[2], "-0,1");
    EXPECT_EQ(g2().TextMatrix(3, 31), "3,0");
    EXPECT_EQ(g2().Row(), 4);

    // Renaming a subject in column 0.
    zelle(g2(), 4, 0);
    box2().SetText(QStringLiteral("Mathematik"));
    taste(box2(), Qt::Key_Up);
    EXPECT_EQ(Faecher[0].Name, "Mathematik");
    EXPECT_EQ(g2().TextMatrix(4, 0), "Mathematik");
}

TEST_F(NotentabelleSchueler, FachInEingabezeileOeffnetAssistent)
{
    schuelerWaehlen(QStringLiteral("5a"), QStringLiteral("Zorn Max"));
    const int eingabe = g2().Rows() - 1;
    // Clicking column 7 on the entry row moves the editor to column 0, where a subject name is
    // typed.
    zelle(g2(), eingabe, 7);
    EXPECT_EQ(g2().Col(), 0);
    ASSERT_TRUE(box2().isVisible());
    EXPECT_FALSE(f().btN2FachLoeschen->isEnabled());
    EXPECT_EQ(f().sbStatusBarPanel1->text(), QStringLiteral("Zum Anlegen eines neuen Faches hier den Namen des Fachs eingeben!"));

    DialogSkript dialoge;
    QString klasse;
    QString fachname;
    // The new-subject dialog comes preset with the student's class and the typed name. Cancelling
    // it adds no subject, so the count and the table stay unchanged.
    dialoge.Modal("dlgNeuesFach1", [&](QDialog& d) {
        auto& dlg = static_cast<dlgNeuesFach1&>(d);
        klasse = dlg.txtKlasse->Text();
        fachname = dlg.txtFach->Text();
        dlg.btAbbrechen->click();
    });
    tippen(box2(), QStringLiteral("Physik"));
    taste(box2(), Qt::Key_Return);
    dialoge.PruefeAlleGezeigt();
    EXPECT_EQ(klasse, "5a");
    EXPECT_EQ(fachname, "Physik");
    EXPECT_EQ(AnzahlFaecher, 4);
    EXPECT_EQ(spalte(g2(), 0), QStringList({"Mathe", ""}));
}

TEST_F(NotentabelleSchueler, FachLoeschenUndOhneFaecher)
{
    schuelerWaehlen(QStringLiteral("5a"), QStringLiteral("Kern Udo"));
    // No subject taken: no subject row, the table keeps only headings and entry row.
    EXPECT_EQ(g2().Rows(), 3);
    schuelerWaehlen(QStringLiteral("5a"), QStringLiteral("Zorn Max"));
    zelle(g2(), 2, 3);
    MeldungsSkript meldungen;
    // Answering no keeps Mathe at index 0 with its records.
    meldungen.Erwarte(QStringLiteral("Wollen Sie das Fach Mathe wirklich löschen?\rDie Notendaten aller Schüler gehen dabei verloren!!!"),
                      Antwort::Nein);
    f().btN2FachLoeschen->click();
    EXPECT_EQ(FachIndex(Mathe), 0);
}

// Return in each boundary field moves the focus on to the next field and from the last field to
// OK, without closing the dialog. Only Return on OK accepts it, which sets DialogErgebnis and
// stores 11.
TEST_F(NotentabelleSchueler, HalbjahresdialogTasten)
{
    fachWaehlen(QStringLiteral("5a Mathe"));
    DialogSkript dialoge;
    dialoge.Modal("dlgHJGrenzen", [](QDialog& d) {
        auto& dlg = static_cast<dlgHJGrenzen&>(d);
        ASSERT_TRUE(Aktivieren(dlg));
        dlg.txtGrenzeP->setFocus();
        TasteDruecken(dlg.txtGrenzeP->Editor(), Qt::Key_Return);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), dlg.txtGrenzeE->Editor());
        TasteDruecken(dlg.txtGrenzeE->Editor(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dlg.txtGrenzeM->Editor());
        dlg.txtGrenzeM->SetText(QStringLiteral("11"));
        TasteDruecken(dlg.txtGrenzeM->Editor(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dlg.btOK);
        EXPECT_TRUE(dlg.isVisible()); // Enter moves on without pressing OK
        TasteDruecken(dlg.btOK, Qt::Key_Return);
    });
    f().btN1HJGrenzenFestlegen->click();
    dialoge.PruefeAlleGezeigt();
    EXPECT_TRUE(DialogErgebnis);
    EXPECT_EQ(Faecher[0].GrenzeM, "11");

    // The close button writes nothing.
    dialoge.Modal("dlgHJGrenzen", [](QDialog& d) {
        static_cast<dlgHJGrenzen&>(d).txtGrenzeM->SetText(QStringLiteral("4"));
        d.close();
    });
    f().btN1HJGrenzenFestlegen->click();
    EXPECT_EQ(Faecher[0].GrenzeM, "11");
    EXPECT_FALSE(DialogErgebnis);
}
