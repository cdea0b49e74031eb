// Escape in the edit box over a table cancels the edit: whatever was typed is stored by
// no later way (the countdown, a click, the focus leaving, another tab, a save), and the
// keys go back to the table whose cell was being edited.
#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <tuple>

#include <gtest/gtest.h>

#include "common/Hauptfenstertest.h"
#include "common/Testumgebung.h"

#include "platform/Einstellungen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/Twips.h"

namespace {

constexpr int32_t Mathe = 50000;
constexpr int32_t Deutsch = 50001;
constexpr int32_t Adler = 10000;
constexpr int32_t Berg = 10001;
constexpr int32_t Zorn = 10002;

// The four tables that edit their cells in a box laid over them.
enum class Editor { Schuelerliste, Punktetabelle, NotenFach, NotenSchueler };

// What follows the Escape before the clock has run past every countdown.
enum class Danach { Nichts, KlickGleicheZelle, KlickAndereZelle, FokusWeg, Reiterwechsel, Speichern };

const char* name(Editor e)
{
    switch (e) {
    case Editor::Schuelerliste: return "Schuelerliste";
    case Editor::Punktetabelle: return "Punktetabelle";
    case Editor::NotenFach: return "NotenFach";
    case Editor::NotenSchueler: return "NotenSchueler";
    }
    return "";
}

const char* name(Danach d)
{
    switch (d) {
    case Danach::Nichts: return "Countdown";
    case Danach::KlickGleicheZelle: return "KlickGleicheZelle";
    case Danach::KlickAndereZelle: return "KlickAndereZelle";
    case Danach::FokusWeg: return "FokusWeg";
    case Danach::Reiterwechsel: return "Reiterwechsel";
    case Danach::Speichern: return "Speichern";
    }
    return "";
}

// Every stored value the editors can write: names, participation, grades, points,
// certificate grades, temporary students.
std::string Datenstand()
{
    QStringList s;
    for (int i = 0; i < AnzahlSchueler; ++i)
        s << Schueler[i].Name << QStringList(Schueler[i].Daten.begin(), Schueler[i].Daten.end());
    for (int i = 0; i < AnzahlFaecher; ++i)
        s << Faecher[i].Name;
    for (int i = 0; i < AnzahlNoten; ++i) {
        const NotenSatz& n = Noten[i];
        s << n.Teilnahme << n.Gesamt1 << n.Gesamt2;
        for (int k = 1; k <= 30; ++k)
            s << n.N[k];
        for (int k = 1; k <= 20; ++k)
            s << n.P[k];
    }
    for (int i = 0; i < AnzahlZSchueler; ++i)
        s << ZSchueler[i].Name << ZSchueler[i].Punkte << ZSchueler[i].Note;
    return s.join(QLatin1Char('|')).toStdString();
}

// Class 5a with Mathe and Deutsch (test 1 of each: 30 points in all); Adler Eva has the
// grade 3 with 20 points in the first test of each and "kath" in her first data field,
// Berg Tim and Zorn Max nothing yet.
class EditorEscape : public Hauptfenstertest {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        MaxNote = 6;
        Parameter.AktJahr = Testschuljahr;
        Parameter.NaechsteSchuelerID = 10003;
        Parameter.NaechsteFachID = 50002;
        Parameter.NotenberechnenMethode = QStringLiteral("1");
        TestklasseAnlegen(QStringLiteral("5a"));
        for (const int32_t id : {Mathe, Deutsch}) {
            FachSatz& fach = Faecher[TestfachAnlegen(id, id == Mathe ? QStringLiteral("Mathe") : QStringLiteral("Deutsch"),
                                                     QStringLiteral("5a"))];
            fach.GrenzeP = fach.GrenzeE = fach.GrenzeM = QStringLiteral("6");
            ProbeSatz& p = fach.Probe[1];
            p.Gesamtpunktzahl = QStringLiteral("30");
            p.NGrenze = {QStringLiteral("27"), QStringLiteral("23"), QStringLiteral("18"), QStringLiteral("12"),
                         QStringLiteral("6")};
        }
        for (const auto& [id, name] : {std::pair{Adler, "Adler Eva"}, std::pair{Berg, "Berg Tim"},
                                       std::pair{Zorn, "Zorn Max"}}) {
            TestschuelerAnlegen(id, QString::fromLatin1(name), QStringLiteral("5a"));
            TeilnahmeAnlegen(id, Mathe);
            TeilnahmeAnlegen(id, Deutsch);
        }
        Schueler[SchuelerIndex(Adler)].Daten[1] = QStringLiteral("kath");
        for (const int32_t id : {Mathe, Deutsch}) {
            NotenSatz& adler = Noten[NotenIndex(Adler, id)];
            adler.N[1] = QStringLiteral("3");
            adler.P[1] = QStringLiteral("20");
        }
        AktKlasse = QStringLiteral("5a");
        AktFachID = Mathe;
        AktSchuelerID = Adler;
        AktProbe = 0;
        SaveSetting(QStringLiteral("AutoDatei"), TestDatei(QStringLiteral("noten.txt")));
        FensterOeffnen(QSize(1280, 880));
    }

    frmMain& f() { return *Hauptfenster; }

    Grid& tabelle(Editor e)
    {
        switch (e) {
        case Editor::Schuelerliste: return *f().tblSSchueler;
        case Editor::Punktetabelle: return *f().tblPPunkte;
        case Editor::NotenFach: return *f().tblN1Noten;
        case Editor::NotenSchueler: return *f().tblN2Noten;
        }
        return *f().tblSSchueler;
    }
    TextBox& kasten(Editor e)
    {
        switch (e) {
        case Editor::Schuelerliste: return *f().txtSEingabe;
        case Editor::Punktetabelle: return *f().txtEingabe;
        case Editor::NotenFach: return *f().txtN1Eingabe;
        case Editor::NotenSchueler: return *f().txtN2Eingabe;
        }
        return *f().txtSEingabe;
    }
    static int reiter(Editor e) { return int(e); }

    // Shows the editor's tab (class 5a, Mathe, Adler Eva's grades) and returns the edited
    // cell: Adler Eva's first data field in the student table, her points or her first
    // grade elsewhere, or with namen the name in the first column. The other cell is the
    // one below it (Berg Tim; in tab 3 her second subject).
    void oeffnen(Editor e, int& zeile, int& spalte, bool namen = false)
    {
        if (f().tabAnsicht->Tab() == reiter(e))
            AnsichtAktualisieren();
        else
            f().tabAnsicht->SetTab(reiter(e));
        QApplication::processEvents();
        ComboBox* wahl = e == Editor::Schuelerliste ? f().cbSKlasse : e == Editor::NotenSchueler ? f().cbN2Name : nullptr;
        if (wahl) {
            const QString text = e == Editor::Schuelerliste ? QStringLiteral("5a") : QStringLiteral("Adler Eva");
            wahl->SetListIndex(wahl->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
            QApplication::processEvents();
        }
        Grid& g = tabelle(e);
        spalte = namen ? 0 : e == Editor::Schuelerliste ? AnzahlFaecherSpalten + 1 : 1;
        zeile = e == Editor::NotenSchueler ? 2 : -1; // her first subject
        for (int r = 1; r < g.Rows() - 1 && zeile < 0; ++r)
            if (g.TextMatrix(r, 0) == QStringLiteral("Adler Eva"))
                zeile = r;
        ASSERT_GE(zeile, 1);
        ASSERT_FALSE(g.TextMatrix(zeile, spalte).isEmpty());
        ASSERT_LT(zeile + 1, g.Rows() - 1); // a second data row below it
    }

    // The middle of a cell in the grid's own coordinates.
    static QPoint mitte(const Grid& g, int zeile, int spalte)
    {
        return {TwipsZuPixel(g.ColPos(spalte) + g.ColWidth(spalte) / 2),
                TwipsZuPixel(g.RowPos(zeile) + g.RowHeight(zeile) / 2)};
    }

    // Enters the cell, types a "1" after its text and presses Escape in the box.
    void abbrechen(Editor e, int zeile, int spalte)
    {
        Grid& g = tabelle(e);
        g.SetRow(zeile);
        g.SetCol(spalte);
        QApplication::processEvents();
        TextBox& box = kasten(e);
        ASSERT_TRUE(box.isVisible());
        ASSERT_TRUE(box.Editor()->hasFocus());
        ASSERT_EQ(box.Text().toStdString(), g.TextMatrix(zeile, spalte).toStdString());
        TextTippen(box, QStringLiteral("1"));
        ASSERT_EQ(box.Text().toStdString(), (g.TextMatrix(zeile, spalte) + QStringLiteral("1")).toStdString());
        TasteIn(box, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(box.isVisible());
    }

    void ticken(int n)
    {
        for (int i = 0; i < n; ++i)
            f().timTimer_Timer();
    }
};

class EscapeSpeichertNichts : public EditorEscape, public ::testing::WithParamInterface<std::tuple<Editor, Danach>> {};

} // namespace

TEST_P(EscapeSpeichertNichts, AufKeinemSpaeterenWeg)
{
    const auto [editor, danach] = GetParam();
    int zeile = 0;
    int spalte = 0;
    ASSERT_NO_FATAL_FAILURE(oeffnen(editor, zeile, spalte));
    Grid& g = tabelle(editor);
    const std::string zelltext = g.TextMatrix(zeile, spalte).toStdString();
    const std::string stand = Datenstand();
    DatenGeaendert = false;

    ASSERT_NO_FATAL_FAILURE(abbrechen(editor, zeile, spalte));
    switch (danach) {
    case Danach::Nichts:
        break;
    case Danach::KlickGleicheZelle:
        Klicken(&g, mitte(g, zeile, spalte));
        break;
    case Danach::KlickAndereZelle:
        Klicken(&g, mitte(g, zeile + 1, spalte));
        EXPECT_EQ(g.Row(), zeile + 1);
        break;
    case Danach::FokusWeg: {
        QTabBar* leiste = f().tabAnsicht->Leiste();
        Klicken(leiste, leiste->tabRect(reiter(editor)).center());
        EXPECT_EQ(QApplication::focusWidget(), leiste);
        break;
    }
    case Danach::Reiterwechsel: {
        // The assessment tab refills none of these tables.
        QTabBar* leiste = f().tabAnsicht->Leiste();
        Klicken(leiste, leiste->tabRect(4).center());
        EXPECT_EQ(f().tabAnsicht->Tab(), 4);
        break;
    }
    case Danach::Speichern:
        f().mnuFileSave_Click();
        EXPECT_TRUE(QFile::exists(TestDatei(QStringLiteral("noten.txt"))));
        break;
    }
    QApplication::processEvents();
    ticken(8); // past the longest countdown of a grid editor

    EXPECT_EQ(g.TextMatrix(zeile, spalte).toStdString(), zelltext);
    EXPECT_EQ(Datenstand(), stand);
    EXPECT_FALSE(DatenGeaendert);
}

INSTANTIATE_TEST_SUITE_P(
    Editoren, EscapeSpeichertNichts,
    ::testing::Combine(::testing::Values(Editor::Schuelerliste, Editor::Punktetabelle, Editor::NotenFach,
                                         Editor::NotenSchueler),
                       ::testing::Values(Danach::Nichts, Danach::KlickGleicheZelle, Danach::KlickAndereZelle,
                                         Danach::FokusWeg, Danach::Reiterwechsel, Danach::Speichern)),
    [](const ::testing::TestParamInfo<std::tuple<Editor, Danach>>& info) {
        return std::string(name(std::get<0>(info.param))) + "_" + name(std::get<1>(info.param));
    });

// After Escape the keyboard is back in the table: the next arrow key moves its current
// cell (and opens the box there), nothing else receives the keys.
// The name cells lie in the fixed first column, from which the keys move too.
class EscapeFokus : public EditorEscape, public ::testing::WithParamInterface<std::tuple<Editor, bool>> {};

TEST_P(EscapeFokus, ZurueckInDerTabelle)
{
    const auto [editor, namen] = GetParam();
    int zeile = 0;
    int spalte = 0;
    ASSERT_NO_FATAL_FAILURE(oeffnen(editor, zeile, spalte, namen));
    Grid& g = tabelle(editor);
    const std::string jahr = f().cbJahrgang->Text().toStdString();
    ASSERT_NO_FATAL_FAILURE(abbrechen(editor, zeile, spalte));

    EXPECT_EQ(QApplication::focusWidget(), &g);
    TasteDruecken(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(g.Row(), zeile + 1);
    EXPECT_EQ(g.Col(), spalte);
    EXPECT_TRUE(kasten(editor).isVisible());
    EXPECT_EQ(f().cbJahrgang->Text().toStdString(), jahr);
}

INSTANTIATE_TEST_SUITE_P(Editoren, EscapeFokus,
                         ::testing::Values(std::tuple{Editor::Schuelerliste, false}, std::tuple{Editor::Punktetabelle, false},
                                           std::tuple{Editor::NotenFach, false}, std::tuple{Editor::NotenSchueler, false},
                                           std::tuple{Editor::Schuelerliste, true}, std::tuple{Editor::NotenFach, true},
                                           std::tuple{Editor::NotenSchueler, true}),
                         [](const ::testing::TestParamInfo<std::tuple<Editor, bool>>& info) {
                             return std::string(name(std::get<0>(info.param))) + (std::get<1>(info.param) ? "_Name" : "");
                         });
