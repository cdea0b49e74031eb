// The grade table of a subject on the window: filling, typing grades, the entry row,
// taking averages over and the half-year boundaries.
#include "NotentabellenTesthilfe.h"

#include "grading/notentabellen/dlgHJGrenzen.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler11.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"

namespace {

using NotentabelleFach = NotentabellenFenster;

const QColor Grau(238, 238, 238);
const QColor Blass1(221, 238, 255);
const QColor Blass2(221, 255, 221);
const QColor Rot(255, 0, 0);
const QColor Schwarz(0, 0, 0);

} // namespace

TEST_F(NotentabelleFach, FachWaehlenFuelltTabelle)
{
    satz(Zorn, Mathe).N[1] = QStringLiteral("2");
    satz(Zorn, Mathe).P[1] = QStringLiteral("-17");
    satz(Zorn, Mathe).N[2] = QStringLiteral("3");
    satz(Zorn, Mathe).P[2] = QStringLiteral("12");
    satz(Zorn, Mathe).N[21] = QStringLiteral("4");
    satz(Zorn, Mathe).P[1 + 0] = QStringLiteral("-17");
    satz(Adler, Mathe).Gesamt1 = QStringLiteral("2");
    satz(Adler, Mathe).Gesamt2 = QStringLiteral("3");
    AktSchuelerID = 4711;

    fachWaehlen(QStringLiteral("5a Mathe"));

    // Case-free order; "nein" is not shown; the entry row last and empty.
    EXPECT_EQ(spalte(g(), 0), QStringList({"adler Eva", "Berg Tim", "Zorn Max", ""}));
    const int zorn = zeileVon(g(), QStringLiteral("Zorn Max"));
    const int adler = zeileVon(g(), QStringLiteral("adler Eva"));
    EXPECT_EQ(g().RowData(zorn), Zorn);
    EXPECT_EQ(g().RowData(g().Rows() - 1), 0);
    EXPECT_EQ(g().TextMatrix(zorn, 1), "2");
    EXPECT_EQ(g().TextMatrix(zorn, 21), "4");
    EXPECT_EQ(g().TextMatrix(adler, 32), "2");
    EXPECT_EQ(g().TextMatrix(adler, 34), "3");
    EXPECT_EQ(AktFachID, Mathe);

    // Headings of grade level 5; boundaries 6, 7, 2.
    EXPECT_EQ(g().TextMatrix(0, 1), "Probe5");
    EXPECT_EQ(g().TextMatrix(0, 20), "Ex5");
    EXPECT_EQ(g().TextMatrix(0, 30), "Mündlich");
    EXPECT_EQ(g().TextMatrix(1, 5), " 1.Hj");
    EXPECT_EQ(g().TextMatrix(1, 6), " 2.Hj");
    EXPECT_EQ(g().TextMatrix(1, 16), " 1.Hj");
    EXPECT_EQ(g().TextMatrix(1, 17), " 2.Hj");
    EXPECT_EQ(g().TextMatrix(1, 21), " 1.Hj");
    EXPECT_EQ(g().TextMatrix(1, 22), " 2.Hj");

    // Colours by the split, red for a grade typed by hand, black otherwise.
    EXPECT_EQ(g().CellBackColor(zorn, 5), Blass1);
    EXPECT_EQ(g().CellBackColor(zorn, 6), Blass2);
    EXPECT_EQ(g().CellBackColor(adler, 31), Blass1);
    EXPECT_EQ(g().CellBackColor(adler, 32), QColor(204, 221, 255));
    EXPECT_EQ(g().CellBackColor(adler, 33), Blass2);
    EXPECT_EQ(g().CellBackColor(adler, 34), QColor(204, 255, 204));
    EXPECT_EQ(g().CellBackColor(adler, 0), Grau);
    EXPECT_EQ(g().CellBackColor(g().Rows() - 1, 0), Grau);
    EXPECT_EQ(g().CellForeColor(zorn, 1), Rot);
    EXPECT_EQ(g().CellForeColor(zorn, 2), Schwarz);
    EXPECT_EQ(g().CellForeColor(adler, 1), Schwarz);

    // Averages by method 1: written 2 and 3 (first half), oral 4 in slot 1 (first half).
    EXPECT_EQ(g().TextMatrix(zorn, 31), "3,0");
    EXPECT_EQ(g().TextMatrix(zorn, 33), "3,0");
    EXPECT_EQ(g().TextMatrix(adler, 31), "");

    // The entry row's name cell is current, and no cell event acted during the fill.
    EXPECT_EQ(g().Row(), g().Rows() - 1);
    EXPECT_EQ(g().Col(), 0);
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(AktSchuelerID, 4711);
    EXPECT_TRUE(g().isEnabled());
    EXPECT_TRUE(f().btN1HJGrenzenFestlegen->isEnabled());
    EXPECT_FALSE(f().btN1SchuelerLoeschen->isEnabled());

    // A designation of grade level 10, and one without digit (level 1).
    fachWaehlen(QStringLiteral("10b Physik"));
    EXPECT_EQ(spalte(g(), 0), QStringList({"Lang Pia", ""}));
    EXPECT_EQ(g().TextMatrix(0, 1), "Probe10");
    fachWaehlen(QStringLiteral("Ka Chor"));
    EXPECT_EQ(g().TextMatrix(0, 11), "Ex1");
}

TEST_F(NotentabelleFach, NoteEintippenUndRunter)
{
    satz(Zorn, Mathe).P[3] = QStringLiteral("17");
    satz(Berg, Mathe).N[1] = QStringLiteral("1");
    fachWaehlen(QStringLiteral("5a Mathe"));
    const int zorn = zeileVon(g(), QStringLiteral("Zorn Max"));
    const int berg = zeileVon(g(), QStringLiteral("Berg Tim"));
    ASSERT_GE(zorn, 2);
    zelle(g(), berg, 2);
    zelle(g(), zorn, 3);
    ASSERT_TRUE(box().isVisible());
    EXPECT_EQ(AktSchuelerID, Zorn);
    EXPECT_EQ(AktProbe, 2);
    EXPECT_TRUE(f().btN1SchuelerLoeschen->isEnabled());
    EXPECT_EQ(f().sbStatusBarPanel1->text(),
              QStringLiteral("Mit gedrückter Umschalt-Taste und den Cursortasten kann die Zelle gewechselt werden!"));
    EXPECT_EQ(g().TextMatrix(berg, 31), "1,0");
    DatenGeaendert = false;

    tippen(box(), QStringLiteral("2"));
    EXPECT_EQ(satz(Zorn, Mathe).N[3], ""); // the record changes only at the commit
    taste(box(), Qt::Key_Down);

    EXPECT_EQ(satz(Zorn, Mathe).N[3], "2");
    EXPECT_EQ(satz(Zorn, Mathe).P[3], "-17");
    EXPECT_EQ(g().TextMatrix(zorn, 3), "2");
    EXPECT_EQ(g().CellForeColor(zorn, 3), Rot);
    EXPECT_EQ(g().TextMatrix(zorn, 31), "2,0");
    EXPECT_TRUE(DatenGeaendert);
    // Zorn Max is the last student: Down leads into the entry row's name cell.
    EXPECT_EQ(g().Row(), zorn + 1);
    EXPECT_EQ(g().Col(), 0);

    // Emptying the grade drops the points; the red stays until the next fill.
    zelle(g(), zorn, 3);
    box().SetText(QString());
    taste(box(), Qt::Key_Up);
    EXPECT_EQ(satz(Zorn, Mathe).N[3], "");
    EXPECT_EQ(satz(Zorn, Mathe).P[3], "");
    EXPECT_EQ(g().CellForeColor(zorn, 3), Rot);
    EXPECT_EQ(g().TextMatrix(zorn, 31), "");

    // An unchanged text writes nothing; an oral grade has no points and no red.
    DatenGeaendert = false;
    zelle(g(), berg, 1);
    taste(box(), Qt::Key_Return);
    EXPECT_FALSE(DatenGeaendert);
    zelle(g(), berg, 25);
    tippen(box(), QStringLiteral("3"));
    f().cNoten1_Validate();
    EXPECT_EQ(satz(Berg, Mathe).N[25], "3");
    EXPECT_EQ(g().CellForeColor(berg, 25), g().ForeColor());
}

TEST_F(NotentabelleFach, TastenDesEditors)
{
    fachWaehlen(QStringLiteral("5a Mathe"));
    zelle(g(), 2, 5);
    tippen(box(), QStringLiteral("4"));
    // Up in the first student row neither commits nor moves.
    taste(box(), Qt::Key_Up);
    EXPECT_EQ(g().Row(), 2);
    EXPECT_EQ(satz(Adler, Mathe).N[5], "");
    // Left without Shift moves the caret only; Shift+Left commits and moves.
    taste(box(), Qt::Key_Left);
    EXPECT_EQ(g().Col(), 5);
    taste(box(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(g().Col(), 4);
    EXPECT_EQ(satz(Adler, Mathe).N[5], "4");
    EXPECT_EQ(box().SelLength(), 0);
    taste(box(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box().SelLength(), 1); // the moved-to cell's text is selected

    // Average columns take no typed key, and their commit writes nothing. The hint is
    // written when the box gains the focus, not while it moves with it.
    f().cbN1KlasseFach->setFocus();
    zelle(g(), 2, 31);
    box().setFocus();
    const QString vorher = box().Text();
    tippen(box(), QStringLiteral("9"));
    EXPECT_EQ(box().Text(), vorher);
    EXPECT_EQ(f().sbStatusBarPanel1->text(),
              QStringLiteral("Die Durchschnittsnoten werden automatisch ermittelt und sind nicht änderbar!"));

    // Return on an empty entry row commits nothing and does not move.
    const int eingabe = g().Rows() - 1;
    zelle(g(), eingabe, 7);
    EXPECT_EQ(g().Col(), 0);
    ASSERT_TRUE(box().isVisible());
    taste(box(), Qt::Key_Return);
    EXPECT_EQ(g().Row(), eingabe);
    EXPECT_EQ(g().Rows(), eingabe + 1);
    EXPECT_FALSE(f().btN1SchuelerLoeschen->isEnabled());
}

TEST_F(NotentabelleFach, EscapeVerwirftDieEingabe)
{
    satz(Zorn, Mathe).N[22] = QStringLiteral("1");
    fachWaehlen(QStringLiteral("5a Mathe"));
    const int zorn = zeileVon(g(), QStringLiteral("Zorn Max"));
    zelle(g(), zorn, 22);
    tippen(box(), QStringLiteral("1"));
    taste(box(), Qt::Key_Escape);
    EXPECT_FALSE(box().isVisible());
    EXPECT_FALSE(f().btN1SchuelerLoeschen->isEnabled());
    EXPECT_EQ(box().Text(), "1"); // the cell's text again
    for (int i = 0; i < 8; ++i)
        f().timTimer_Timer();
    EXPECT_EQ(satz(Zorn, Mathe).N[22], "1");
    EXPECT_EQ(g().TextMatrix(zorn, 22), "1");
    EXPECT_FALSE(DatenGeaendert);
    // "Neuer Schüler" lays the box over the entry row again.
    f().btN1NeuerSchueler->click();
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(g().Row(), g().Rows() - 1);
}

TEST_F(NotentabelleFach, EingabezeileMehrererKlassenOeffnetDialog)
{
    fachWaehlen(QStringLiteral("3bc Deutsch"));
    DialogSkript dialoge;
    QStringList klassen;
    dialoge.Modal("dlgNeuerSchueler11", [&](QDialog& d) {
        auto& dlg = static_cast<dlgNeuerSchueler11&>(d);
        for (int i = 0; i < dlg.cbKlasse->ListCount(); ++i)
            klassen << dlg.cbKlasse->List(i);
        d.reject();
    });
    zelle(g(), 2, 3);
    f().btN1NeuerSchueler->click();
    dialoge.PruefeAlleGezeigt();
    EXPECT_EQ(klassen, QStringList({"3c", "3b"}));
    // Cancelled: the row above the entry row becomes current and takes the box.
    EXPECT_EQ(g().Row(), 2);
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(AktSchuelerID, 10004);
    EXPECT_EQ(AnzahlSchueler, 7);

    // Without any student row the entry row stays current without a box.
    Noten[NotenIndex(10004, Deutsch)].Teilnahme = QStringLiteral("nein");
    fachWaehlen(QStringLiteral("5a Mathe"));
    fachWaehlen(QStringLiteral("3bc Deutsch"));
    dialoge.Modal("dlgNeuerSchueler11", [](QDialog& d) { d.reject(); });
    f().btN1NeuerSchueler->click();
    EXPECT_EQ(g().Row(), 2);
    EXPECT_EQ(g().Rows(), 3);
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(AktSchuelerID, 0);
}

// The class dialog of a subject of several classes opens beside the table at the entry
// row: left at the main window's left + the grid's left on its page - 350 twips, top at the
// main window's top + the page's top in the window + the grid's top + the entry row's
// top + 150 twips; not centred over the window.
TEST_F(NotentabelleFach, DialogDerEingabezeileLiegtNebenDerTabelle)
{
    TestklasseAnlegen(QStringLiteral("7a"));
    TestklasseAnlegen(QStringLiteral("7b"));
    fach(50004, "Kunst", "7ab", "6", "6", "6");
    schueler(10007, "Roth Ina", "7a", {{50004, "ja"}});
    f().move(40, 30);
    fachWaehlen(QStringLiteral("7ab Kunst"));
    ASSERT_EQ(f().cbN1KlasseFach->Text(), QStringLiteral("7ab Kunst"));
    DialogSkript dialoge;
    QPoint lage;
    int zeileOben = 0;
    dialoge.Modal("dlgNeuerSchueler11", [&](QDialog& d) {
        lage = d.pos();
        EXPECT_EQ(g().Row(), g().Rows() - 1);
        zeileOben = TwipsZuPixel(g().CellTop());
        d.reject();
    });
    f().btN1NeuerSchueler->click();
    dialoge.PruefeAlleGezeigt();
    const int seiteOben = f().picAnsicht[2]->mapTo(&f(), QPoint()).y();
    EXPECT_GT(zeileOben, 0);
    EXPECT_EQ(lage, QPoint(40 + g().x() - TwipsZuPixel(350), 30 + seiteOben + g().y() + zeileOben + TwipsZuPixel(150)));
}

TEST_F(NotentabelleFach, NameInEingabezeileLegtSchuelerAn)
{
    fachWaehlen(QStringLiteral("5a Mathe"));
    f().btN1NeuerSchueler->click();
    ASSERT_TRUE(box().isVisible());
    EXPECT_EQ(f().sbStatusBarPanel1->text(),
              QStringLiteral("Zur Aufnahme eines neuen Schülers in die Klasse hier den Namen des Schülers (Nachname Vorname) eingeben!"));
    DialogSkript dialoge;
    dialoge.Modal("dlgNeuerSchueler2", [](QDialog& d) { static_cast<dlgNeuerSchueler2&>(d).OKButton->click(); });
    tippen(box(), QStringLiteral("Zahn Ute"));
    taste(box(), Qt::Key_Return);
    dialoge.PruefeAlleGezeigt();

    ASSERT_EQ(AnzahlSchueler, 8);
    EXPECT_EQ(Schueler[7].Name, "Zahn Ute");
    EXPECT_EQ(Schueler[7].Klasse, "5a");
    EXPECT_EQ(spalte(g(), 0), QStringList({"adler Eva", "Berg Tim", "Zahn Ute", "Zorn Max", ""}));
    // The box waits on the new entry row for the next name.
    EXPECT_EQ(g().Row(), g().Rows() - 1);
    EXPECT_EQ(g().Col(), 0);
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(box().Text(), "");
}

TEST_F(NotentabelleFach, DurchschnitteAlsZeugnisnoten)
{
    satz(Zorn, Mathe).N[1] = QStringLiteral("2");
    satz(Zorn, Mathe).N[2] = QStringLiteral("3");
    satz(Berg, Mathe).Gesamt1 = QStringLiteral("1");
    fachWaehlen(QStringLiteral("5a Mathe"));
    const int zorn = zeileVon(g(), QStringLiteral("Zorn Max"));
    const int berg = zeileVon(g(), QStringLiteral("Berg Tim"));
    ASSERT_EQ(g().TextMatrix(zorn, 31), "2,5");
    zelle(g(), zorn, 32);
    f().cbN1KlasseFach->setFocus();
    box().setFocus();
    EXPECT_EQ(f().sbStatusBarPanel1->text(), QStringLiteral("Hier die Noten eingeben, die auf dem Zeugnis erscheinen sollen!"));

    const QString frage = QStringLiteral("Sollen die errechneten Durchschnittsnoten als Zeugnisnoten übernommen werden?");
    {
        MeldungsSkript meldungen;
        meldungen.Erwarte(frage, Antwort::Nein, QStringLiteral("Leistungskontor"));
        DatenGeaendert = false;
        box().DblClick();
        EXPECT_EQ(satz(Berg, Mathe).Gesamt1, "1");
        EXPECT_FALSE(DatenGeaendert);
    }
    MeldungsSkript meldungen;
    meldungen.Erwarte(frage, Antwort::Ja);
    box().DblClick();
    EXPECT_EQ(satz(Zorn, Mathe).Gesamt1, "3");
    EXPECT_EQ(g().TextMatrix(zorn, 32), "3");
    EXPECT_EQ(satz(Berg, Mathe).Gesamt1, ""); // no average: the certificate grade is cleared
    EXPECT_EQ(g().TextMatrix(berg, 32), "");
    EXPECT_EQ(box().Text(), "3");
    EXPECT_EQ(ValidateZaehler[10], 0);
    EXPECT_TRUE(DatenGeaendert);
}

TEST_F(NotentabelleFach, HalbjahresgrenzenNeuSetzen)
{
    satz(Zorn, Mathe).N[1] = QStringLiteral("1");
    satz(Zorn, Mathe).N[3] = QStringLiteral("3");
    fachWaehlen(QStringLiteral("5a Mathe"));
    const int zorn = zeileVon(g(), QStringLiteral("Zorn Max"));
    ASSERT_EQ(g().TextMatrix(zorn, 31), "2,0");
    // A marker the records do not hold: a refill would lose it.
    g().SetTextMatrix(zorn, 10, QStringLiteral("x"));

    DialogSkript dialoge;
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Die Werte müssen im Bereich von 1 bis 11 liegen!"), Antwort::OK,
                      QStringLiteral("Leistungskontor"));
    QStringList gezeigt;
    dialoge.Modal("dlgHJGrenzen", [&](QDialog& d) {
        auto& dlg = static_cast<dlgHJGrenzen&>(d);
        gezeigt << dlg.lbProbe->text() << dlg.lbExtemporale->text() << dlg.txtGrenzeP->Text()
                << dlg.txtGrenzeE->Text() << dlg.txtGrenzeM->Text();
        dlg.txtGrenzeP->SetText(QStringLiteral("0"));
        dlg.btOK->click(); // refused: stays open, nothing written
        EXPECT_EQ(Faecher[0].GrenzeP, "6");
        EXPECT_EQ(dlg.txtGrenzeP->Text(), "0");
        dlg.txtGrenzeP->SetText(QStringLiteral("3"));
        dlg.btOK->click();
    });
    DatenGeaendert = false;
    f().btN1HJGrenzenFestlegen->click();
    dialoge.PruefeAlleGezeigt();
    EXPECT_EQ(gezeigt, QStringList({". Probe5", ". Ex5", "6", "7", "2"}));
    EXPECT_EQ(Faecher[0].GrenzeP, "3");
    EXPECT_EQ(Faecher[0].GrenzeE, "7");
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(g().TextMatrix(1, 2), " 1.Hj");
    EXPECT_EQ(g().TextMatrix(1, 3), " 2.Hj");
    EXPECT_EQ(g().CellBackColor(zorn, 3), Blass2);
    EXPECT_EQ(g().TextMatrix(zorn, 31), "1,0");
    EXPECT_EQ(g().TextMatrix(zorn, 10), "x");

    // Cancelled: nothing is written.
    dialoge.Modal("dlgHJGrenzen", [](QDialog& d) {
        auto& dlg = static_cast<dlgHJGrenzen&>(d);
        dlg.txtGrenzeP->SetText(QStringLiteral("9"));
        TasteDruecken(dlg.txtGrenzeP->Editor(), Qt::Key_Escape);
    });
    f().btN1HJGrenzenFestlegen->click();
    EXPECT_EQ(Faecher[0].GrenzeP, "3");
    EXPECT_FALSE(DialogErgebnis);
}

TEST_F(NotentabelleFach, SchuelerLoeschen)
{
    fachWaehlen(QStringLiteral("5a Mathe"));
    // On the entry row nothing happens.
    f().btN1SchuelerLoeschen->setEnabled(true);
    f().btN1SchuelerLoeschen->click();
    const int berg = zeileVon(g(), QStringLiteral("Berg Tim"));
    zelle(g(), berg, 0);
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Soll der Schüler wirklich gelöscht werden?"), Antwort::Ja, QString());
    f().btN1SchuelerLoeschen->click();
    EXPECT_EQ(SchuelerIndex(Berg), -1);
    EXPECT_EQ(spalte(g(), 0), QStringList({"adler Eva", "Zorn Max", ""}));
}

TEST_F(NotentabelleFach, NeuesFachWirdGewaehlt)
{
    fachWaehlen(QStringLiteral("5a Mathe"));
    UebergabeKlasse = QStringLiteral("alt");
    DialogSkript dialoge;
    dialoge.Modal("dlgNeuesFach1", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach1&>(d);
        EXPECT_EQ(s.txtKlasse->Text(), QString()); // no presets
        s.txtKlasse->SetText(QStringLiteral("5a"));
        s.txtFach->SetText(QStringLiteral("Kunst"));
        s.btEnde->click();
    });
    f().btN1NeuesFach->click();
    dialoge.PruefeAlleGezeigt();
    ASSERT_EQ(AnzahlFaecher, 5);
    EXPECT_EQ(f().cbN1KlasseFach->Text(), QStringLiteral("5a Kunst"));
    EXPECT_EQ(AktFachID, Faecher[4].ID);
    // Every student of 5a takes part, in name order.
    EXPECT_EQ(spalte(g(), 0), (QStringList{"adler Eva", "Berg Tim", "Kern Udo", "Zorn Max", ""}));
}

// Equal names (ignoring case) keep the order that inserting each record above the earlier
// ones gives; a refill leaves no text colour or background of the rows before.
TEST_F(NotentabelleFach, GleicheNamenUndFarbenNachNeuaufbau)
{
    schueler(10007, "Meier Udo", "5a", {{Mathe, "ja"}});
    schueler(10008, "meier udo", "5a", {{Mathe, "ja"}});
    schueler(10009, "Meier Udo", "5a", {{Mathe, "ja"}});
    satz(10007, Mathe).N[1] = QStringLiteral("1");
    satz(10008, Mathe).N[1] = QStringLiteral("2");
    satz(10008, Mathe).P[1] = QStringLiteral("-5");
    satz(10009, Mathe).N[1] = QStringLiteral("3");
    satz(Adler, Mathe).P[1] = QStringLiteral("-1");
    fachWaehlen(QStringLiteral("5a Mathe"));

    QList<int> ids;
    for (int r = 2; r < g().Rows(); ++r)
        ids << g().RowData(r);
    EXPECT_EQ(ids, QList<int>({Adler, Berg, 10009, 10008, 10007, Zorn, 0}));
    EXPECT_EQ(spalte(g(), 1), QStringList({"", "", "3", "2", "1", "", ""}));
    EXPECT_EQ(g().CellForeColor(2, 1), Rot);
    EXPECT_EQ(g().CellForeColor(5, 1), Rot);
    EXPECT_EQ(g().CellForeColor(4, 1), Schwarz);
    EXPECT_EQ(g().CellBackColor(2, 16), Blass1); // Mathe: short tests 11..16 in the first half

    fachWaehlen(QStringLiteral("10b Physik"));
    ASSERT_EQ(spalte(g(), 0), QStringList({"Lang Pia", ""}));
    for (int c = 1; c <= 20; ++c)
        EXPECT_EQ(g().CellForeColor(2, c), Schwarz) << c;
    for (int c = 1; c <= 30; ++c)
        EXPECT_EQ(g().CellBackColor(2, c), (c - 1) % 10 < 5 ? Blass1 : Blass2) << c;
    EXPECT_EQ(g().CellBackColor(2, 0), Grau);
    EXPECT_EQ(g().CellBackColor(3, 0), Grau);
    for (int c = 0; c < g().Cols(); ++c)
        EXPECT_EQ(g().TextMatrix(3, c), QString()) << c;
    EXPECT_EQ(g().Row(), 3);
    EXPECT_EQ(g().Col(), 0);
    EXPECT_FALSE(box().isVisible());
}
