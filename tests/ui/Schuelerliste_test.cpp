// The student table on the window: building it, typing into its cells, the entry row,
// sorting by a heading and deleting a student.
#include <QLabel>
#include <QTabBar>
#include <QPushButton>

#include "SchuelerlisteTesthilfe.h"
#include "common/Skript.h"

namespace {

using Schuelerliste = SchuelerlisteFenster;

TEST_F(Schuelerliste, TabelleDerKlasse)
{
    klasseWaehlen(QStringLiteral("5a"));
    ASSERT_EQ(AnzahlFaecherSpalten, 2);
    ASSERT_EQ(g().Cols(), 17);
    EXPECT_EQ(g().TextMatrix(1, 1), QStringLiteral("Mathe"));
    EXPECT_EQ(g().TextMatrix(1, 2), QStringLiteral("Sport*")); // 5ab: parallel classes
    EXPECT_EQ(g().ColData(1), Mathe);
    EXPECT_EQ(g().ColData(2), Sport);
    EXPECT_EQ(g().TextMatrix(0, 2), QStringLiteral("Teilnahme"));
    EXPECT_EQ(g().TextMatrix(0, 3), QStringLiteral("Schülerdaten"));
    EXPECT_EQ(g().TextMatrix(1, 5), QStringLiteral("Religion"));
    EXPECT_EQ(spalte(0), QStringList({"Adler Eva", "Zorn Max", ""}));
    EXPECT_EQ(spalte(2), QStringList({"ja", "nein", ""}));
    EXPECT_EQ(g().RowData(2), Adler);
    EXPECT_EQ(g().RowData(4), 0);
    EXPECT_EQ(g().CellBackColor(4, 0), QColor(238, 238, 238));
    EXPECT_EQ(g().CellBackColor(2, 2), QColor(221, 238, 255));
    EXPECT_EQ(g().CellBackColor(3, 16), QColor(221, 255, 221));
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(AktKlasse, QStringLiteral("5a"));

    // A long text widens its column to at most 2000 + 150 twips (the grid keeps whole pixels).
    Schueler[0].Daten[1] = QString(300, QLatin1Char('x'));
    klasseWaehlen(QStringLiteral("5b"));
    klasseWaehlen(QStringLiteral("5a"));
    EXPECT_EQ(g().ColWidth(3), PixelZuTwips(TwipsZuPixel(2150)));
}

TEST_F(Schuelerliste, EingabezeileLegtSchuelerAn)
{
    klasseWaehlen(QStringLiteral("5a"));
    f().btSNeuerSchueler->click();
    ASSERT_EQ(g().Row(), 4);
    ASSERT_EQ(g().Col(), 0);
    ASSERT_TRUE(editor().isVisible());
    EXPECT_EQ(f().sbStatusBarPanel1->text(),
              QStringLiteral("Zur Aufnahme eines neuen Schülers in die Klasse hier den Namen des Schülers (Nachname Vorname) eingeben!"));

    tippen(QStringLiteral("  Berg Anna "));
    taste(Qt::Key_Return);
    ASSERT_EQ(AnzahlSchueler, 4);
    const SchuelerSatz& neu = Schueler[3];
    EXPECT_EQ(neu.ID, 10003);
    EXPECT_EQ(neu.Name, QStringLiteral("Berg Anna"));
    EXPECT_EQ(neu.Klasse, QStringLiteral("5a"));
    EXPECT_EQ(neu.Jahr, QStringLiteral("2006/07"));
    EXPECT_EQ(Parameter.NaechsteSchuelerID, 10004);
    ASSERT_EQ(AnzahlNoten, 8);
    EXPECT_EQ(Noten[6].Fach_ID, Mathe);
    EXPECT_EQ(Noten[7].Fach_ID, Sport);
    for (int i : {6, 7}) {
        EXPECT_EQ(Noten[i].Schueler_ID, 10003);
        EXPECT_EQ(Noten[i].Teilnahme, QStringLiteral("ja"));
    }
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(AktSchuelerID, 0); // the new student is not made current

    // Sorted, and the edit box waits in the new, empty entry row.
    EXPECT_EQ(spalte(0), QStringList({"Adler Eva", "Berg Anna", "Zorn Max", ""}));
    EXPECT_EQ(spalte(1), QStringList({"ja", "ja", "ja", ""}));
    EXPECT_EQ(g().Row(), 5);
    EXPECT_EQ(g().Col(), 0);
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().Text(), QString());

    // An empty or blank-only name creates nothing.
    DatenGeaendert = false;
    taste(Qt::Key_Return);
    tippen(QStringLiteral("   "));
    taste(Qt::Key_Return);
    EXPECT_EQ(AnzahlSchueler, 4);
    EXPECT_EQ(AnzahlNoten, 8);
    EXPECT_FALSE(DatenGeaendert);

    // A full student table refuses the name; it stays in the box.
    AnzahlSchueler = KapazitaetSchueler;
    MeldungsSkript meldungen;
    meldungen.Erwarte(TabelleVollText(Tabelle::Schueler), Antwort::OK);
    editor().SetText(QStringLiteral("Kurz Ina"));
    taste(Qt::Key_Return);
    EXPECT_EQ(AnzahlNoten, 8);
    EXPECT_EQ(Parameter.NaechsteSchuelerID, 10004);
    EXPECT_FALSE(DatenGeaendert);
    EXPECT_EQ(editor().Text(), QStringLiteral("Kurz Ina"));
}

// A name left in the entry row by a click on another tab is created, and the focus
// stays with the tab strip instead of ending up in a control of another page or the
// toolbar's school-year box.
TEST_F(Schuelerliste, EingabezeileBeimTabwechsel)
{
    klasseWaehlen(QStringLiteral("5a"));
    f().btSNeuerSchueler->click();
    tippen(QStringLiteral("Berg Anna"));
    QTabBar* leiste = f().tabAnsicht->Leiste();
    Klicken(leiste, leiste->tabRect(2).center());
    QApplication::processEvents();

    ASSERT_EQ(AnzahlSchueler, 4);
    EXPECT_EQ(Schueler[3].Name, QStringLiteral("Berg Anna"));
    EXPECT_EQ(f().tabAnsicht->Tab(), 2);
    EXPECT_EQ(QApplication::focusWidget(), leiste);
}

TEST_F(Schuelerliste, NamenDatenUndUeberschriftenAendern)
{
    klasseWaehlen(QStringLiteral("5a"));
    const int adler = zeileVon(QStringLiteral("Adler Eva"));
    zelle(adler, 0);
    EXPECT_EQ(AktSchuelerID, Adler);
    EXPECT_TRUE(f().btSSchuelerLoeschen->isEnabled());
    EXPECT_EQ(editor().Text(), QStringLiteral("Adler Eva"));

    // Unchanged text: nothing stored, nothing marked.
    taste(Qt::Key_Down);
    EXPECT_FALSE(DatenGeaendert);
    EXPECT_EQ(g().Row(), adler + 1);

    // Up to Adler again, rename, leave with cursor down.
    taste(Qt::Key_Up);
    editor().SetText(QStringLiteral(" Adler-Berg Eva "));
    taste(Qt::Key_Down);
    EXPECT_EQ(Schueler[1].Name, QStringLiteral("Adler-Berg Eva"));
    EXPECT_EQ(g().TextMatrix(adler, 0), QStringLiteral("Adler-Berg Eva"));
    EXPECT_TRUE(DatenGeaendert);

    // A data field, reached with Shift+Right, committed by the focus leaving the box.
    zelle(adler, 2);
    taste(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(g().Col(), 3);
    editor().SetText(QStringLiteral("Bahnhofstr. 1"));
    f().cbSKlasse->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Schueler[1].Daten[1], QStringLiteral("Bahnhofstr. 1"));
    EXPECT_EQ(g().TextMatrix(adler, 3), QStringLiteral("Bahnhofstr. 1"));

    // Row 1 through cursor up from the first student row: the data title.
    zelle(2, 5);
    taste(Qt::Key_Up);
    ASSERT_EQ(g().Row(), 1);
    EXPECT_EQ(editor().Text(), QStringLiteral("Religion"));
    editor().SetText(QStringLiteral("Konfession"));
    taste(Qt::Key_Return);
    EXPECT_EQ(Parameter.SchuelerdatenTitel[3], QStringLiteral("Konfession"));

    // The heading of a subject of parallel classes: entering and leaving it keeps the
    // name; a new name is stored without the "*", and the heading keeps showing it.
    zelle(2, 2);
    taste(Qt::Key_Up);
    ASSERT_EQ(editor().Text(), QStringLiteral("Sport*"));
    DatenGeaendert = false;
    taste(Qt::Key_Return);
    EXPECT_EQ(Faecher[1].Name, QStringLiteral("Sport"));
    EXPECT_FALSE(DatenGeaendert);
    zelle(2, 2);
    taste(Qt::Key_Up);
    editor().SetText(QStringLiteral("Schwimmen*"));
    taste(Qt::Key_Return);
    EXPECT_EQ(Faecher[1].Name, QStringLiteral("Schwimmen"));
    EXPECT_EQ(g().TextMatrix(1, 2), QStringLiteral("Schwimmen*"));

    // Cursor up in the first row of the name column stays there.
    zelle(2, 0);
    taste(Qt::Key_Up);
    EXPECT_EQ(g().Row(), 2);
}

TEST_F(Schuelerliste, TeilnahmeUmschalten)
{
    klasseWaehlen(QStringLiteral("5a"));
    const int zorn = zeileVon(QStringLiteral("Zorn Max"));
    zelle(zorn, 2);
    EXPECT_EQ(AktFachID, Sport);
    EXPECT_TRUE(f().btSFachLoeschen->isEnabled());
    EXPECT_EQ(f().sbStatusBarPanel1->text(),
              QStringLiteral("Um die Teilnahme eines Schülers an dem Fach zu ändern, bitte die Leerzeichen-Taste benutzen!"));
    ASSERT_EQ(editor().Text(), QStringLiteral("nein"));
    tippen(QStringLiteral("abc"));
    EXPECT_EQ(editor().Text(), QStringLiteral("nein"));
    tippen(QStringLiteral(" "));
    EXPECT_EQ(editor().Text(), QStringLiteral("ja"));
    tippen(QStringLiteral(" "));
    EXPECT_EQ(editor().Text(), QStringLiteral("nein"));
    editor().DblClick();
    EXPECT_EQ(editor().Text(), QStringLiteral("ja"));
    EXPECT_EQ(Noten[NotenIndex(Zorn, Sport)].Teilnahme, QStringLiteral("nein")); // not before the cell is left

    taste(Qt::Key_Up);
    EXPECT_EQ(Noten[NotenIndex(Zorn, Sport)].Teilnahme, QStringLiteral("ja"));
    EXPECT_EQ(g().TextMatrix(zorn, 2), QStringLiteral("ja"));

    // Escape hides the box without committing.
    zelle(zorn, 1);
    tippen(QStringLiteral(" "));
    taste(Qt::Key_Escape);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_FALSE(f().btSFachLoeschen->isEnabled());
    EXPECT_EQ(Noten[NotenIndex(Zorn, Mathe)].Teilnahme, QStringLiteral("ja"));
}

TEST_F(Schuelerliste, RechtsklickSortiertNachDerSpalte)
{
    schueler(10003, QStringLiteral("Meier Udo"), QStringLiteral("5a"), {{Mathe, "nein"}, {Sport, "ja"}});
    Parameter.NaechsteSchuelerID = 10004;
    klasseWaehlen(QStringLiteral("5a"));
    ASSERT_EQ(spalte(0), QStringList({"Adler Eva", "Meier Udo", "Zorn Max", ""}));
    zelle(2, 0);

    const int x = g().ColPos(2) + 30;
    const int y = g().RowPos(1) + 30;
    Klicken(&g(), QPoint(TwipsZuPixel(x), TwipsZuPixel(y)), Qt::RightButton);
    EXPECT_EQ(MarkierteFachspalte, 2);
    EXPECT_EQ(spalte(2), QStringList({"ja", "ja", "nein", ""}));
    EXPECT_EQ(g().TextMatrix(4, 0), QStringLiteral("Zorn Max"));
    EXPECT_EQ(g().Row(), 1);
    EXPECT_FALSE(editor().isVisible()); // the box does not stay over a heading it would overwrite

    // A new student keeps the order by that column.
    f().btSNeuerSchueler->click();
    tippen(QStringLiteral("Albers Jan"));
    taste(Qt::Key_Return);
    EXPECT_EQ(spalte(2), QStringList({"ja", "ja", "ja", "nein", ""}));
    EXPECT_EQ(g().TextMatrix(5, 0), QStringLiteral("Zorn Max"));
}

TEST_F(Schuelerliste, SchuelerLoeschenBehaeltBenoteteProbenAlsTemporaereSchueler)
{
    const int n = NotenIndex(Adler, Mathe);
    Noten[n].N[1] = QStringLiteral("2");
    Noten[n].P[1] = QStringLiteral("12");
    Noten[n].N[2] = QStringLiteral("ne");
    klasseWaehlen(QStringLiteral("5a"));
    zelle(zeileVon(QStringLiteral("Adler Eva")), 3);

    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Soll der Schüler wirklich gelöscht werden?"), Antwort::Nein, QString());
    f().btSSchuelerLoeschen->click();
    EXPECT_EQ(AnzahlSchueler, 3);

    meldungen.Erwarte(QStringLiteral("Soll der Schüler wirklich gelöscht werden?"), Antwort::Ja, QString());
    f().btSSchuelerLoeschen->click();
    EXPECT_EQ(SchuelerIndex(Adler), -1);
    EXPECT_EQ(NotenIndex(Adler, Mathe), -1);
    ASSERT_EQ(AnzahlZSchueler, 1);
    EXPECT_EQ(ZSchueler[0].Probe_ID, 1);
    EXPECT_EQ(ZSchueler[0].Fach_ID, Mathe);
    EXPECT_EQ(ZSchueler[0].Name, QStringLiteral("Adler Eva"));
    EXPECT_EQ(ZSchueler[0].Punkte, QStringLiteral("12"));
    EXPECT_EQ(ZSchueler[0].Note, QStringLiteral("2"));
    EXPECT_EQ(spalte(0), QStringList({"Zorn Max", ""}));
    EXPECT_TRUE(DatenGeaendert);
}

TEST_F(Schuelerliste, FachLoeschenFragtUndBautNeuAuf)
{
    klasseWaehlen(QStringLiteral("5a"));
    zelle(2, 2);
    MeldungsSkript meldungen;
    const QString frage = QStringLiteral("Wollen Sie das Fach Sport* wirklich löschen?\rDie Notendaten aller Schüler gehen dabei verloren!!!");
    meldungen.Erwarte(frage, Antwort::Nein, QStringLiteral("Leistungskontor"));
    f().btSFachLoeschen->click();
    EXPECT_EQ(AnzahlFaecher, 3);
    EXPECT_FALSE(editor().isVisible()); // rebuilt all the same

    zelle(2, 2);
    meldungen.Erwarte(frage, Antwort::Ja, QStringLiteral("Leistungskontor"));
    f().btSFachLoeschen->click();
    EXPECT_EQ(FachIndex(Sport), -1);
    EXPECT_EQ(AnzahlFaecherSpalten, 1);
    EXPECT_EQ(g().TextMatrix(1, 2), QStringLiteral("Feld 1"));
}

TEST_F(Schuelerliste, KlasseLoeschenFragtMitFuenfZeilen)
{
    klasseWaehlen(QStringLiteral("5a"));
    MeldungsSkript meldungen;
    const QString frage = QStringLiteral(
        "Wollen Sie die Klasse 5a wirklich löschen?\r"
        "Die Notendaten und Namen aller Schüler der Klasse gehen dabei verloren!\r"
        "Achtung!!! Es werden auch Fächer aus anderen Klassen gelöscht\r"
        "(und damit auch die Noten der Schüler anderer Klassen), wenn es Fächer\r"
        "mit zusammengelegten Klassen gibt, bei der die Klasse 5a dabei ist!!!");
    meldungen.Erwarte(frage, Antwort::Nein, QStringLiteral("Leistungskontor"));
    f().btSKlasseLoeschen->click();
    EXPECT_EQ(AnzahlKlassen, 2);
    EXPECT_FALSE(DatenGeaendert);

    meldungen.Erwarte(frage, Antwort::Ja, QStringLiteral("Leistungskontor"));
    f().btSKlasseLoeschen->click();
    ASSERT_EQ(AnzahlKlassen, 1);
    EXPECT_EQ(Klassen[0].Name, QStringLiteral("5b"));
    EXPECT_EQ(FachIndex(Sport), -1); // taught to 5ab, so gone with 5a
    EXPECT_EQ(FachIndex(Kunst), 0);
    EXPECT_EQ(AnzahlSchueler, 1);
}

} // namespace
