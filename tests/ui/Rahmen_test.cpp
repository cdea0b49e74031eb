// The main window's frame: start-up, closing with its save questions, tab and
// school-year switching, and the commit of a pending edit before saving.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include <optional>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
const QString Hinweistitel = QStringLiteral("Hinweise zum Haftungsausschluss!");

// Fixture for tests that drive the global main window Hauptfenster created by Main(); each test
// starts and ends with the definitions reset, and the window is deleted after the test.
class Rahmen : public ::testing::Test {
protected:
    void SetUp() override { DefinitionenZuruecksetzen(); }
    void TearDown() override
    {
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }

    // Starts the program as a second run would: no first-run notice.
    static void starten()
    {
        // Marking the first run as done keeps Main() from showing the disclaimer, which an active
        // MeldungsSkript would otherwise have to expect.
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        Main();
        ASSERT_NE(Hauptfenster, nullptr);
    }

    // A database file with one class, written without any window.
    static QString datenbankMitKlasse()
    {
        // Writes one class for the year 2006/07 into noten.txt in the test folder, then resets the
        // definitions so the globals are empty again; the class reaches the program only if Main()
        // loads the file.
        ParameterVorbelegen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        Klassen[0] = {QStringLiteral("2006/07"), QStringLiteral("5a")};
        AnzahlKlassen = 1;
        const QString datei = TestDatei(QStringLiteral("noten.txt"));
        EXPECT_TRUE(DatenbankSchreiben(datei));
        DefinitionenZuruecksetzen();
        return datei;
    }
};

TEST_F(Rahmen, ErsterStartOhneEinstellungen)
{
    // The disclaimer is answered with OK; the checks below expect it under Hinweistitel, with the
    // OK button only and not as an information message.
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Die Leistungskontor ist intensiv getestet und auf Herz und Nieren geprüft wurden."
                                     "\rDas schließt jedoch nicht aus, dass die Dateien Ihres Rechners durch Defekte, "
                                     "fehlerhafte Software, Stromausfälle, Viren oder andere Ursachen zerstört werden."
                                     "\rDaher übernehmen wir keine Gewähr dafür, dass die Software in allen "
                                     "Kombinationen und Anwendungen unterbrechungs- und fehlerfrei arbeitet."
                                     "\rInsbesondere übernehmen wir keine Haftung im Falle eines Datenverlustes. Für eine "
                                     "entsprechende Sicherung der Daten ist der Benutzer selbst verantwortlich."
                                     "\rFerner kann keine Gewähr für das Erreichen eines bestimmten Verwendungszweckes "
                                     "übernommen werden."
                                     "\rSollten Sie diese Bedingungen nicht anerkennen, dürfen Sie die Leistungskontor "
                                     "nicht benutzen und müssen sie umgehend wieder entfernen (deinstallieren)!"
                                     "\rAnsonsten wünschen wir Ihnen viel Spaß und Erfolg bei Ihrer Arbeit mit der "
                                     "Leistungskontor!"),
                      Antwort::OK, Hinweistitel);
    Main();
    meldungen.PruefeAlleGezeigt();
    ASSERT_EQ(meldungen.Gezeigt().size(), 1u);
    EXPECT_EQ(meldungen.Gezeigt()[0].knoepfe, Knoepfe::OK);
    EXPECT_FALSE(meldungen.Gezeigt()[0].information);

    frmMain& f = *Hauptfenster;
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Leistungskontor 3.1 - Unbenannt"));
    EXPECT_EQ(f.pos(), QPoint(67, 67)); // 1000 twips, rounded to whole pixels
    // 6000 x 5000 twips is below the minimum of 640 x 400 pixels.
    EXPECT_GE(f.frameGeometry().width(), 640);
    EXPECT_GE(f.frameGeometry().height(), 400);
    // A fresh start opens on tab 1 with no classes and no unsaved change.
    EXPECT_EQ(f.tabAnsicht->Tab(), 1);
    EXPECT_EQ(AnzahlKlassen, 0);
    EXPECT_FALSE(DatenGeaendert);
    // Main() records the first run as done, and that is what keeps the second start below quiet.
    EXPECT_EQ(GetSetting(QStringLiteral("ErstesMal"), QString()), QStringLiteral("nein"));
    // The school-year box is filled with 35 entries and shows the current year from the
    // parameters.
    EXPECT_EQ(f.cbJahrgang->ListCount(), 35);
    EXPECT_EQ(f.cbJahrgang->Text(), Parameter.AktJahr);
    // Header texts of both grade tables and a zero-width column of the points table show that the
    // grids were set up at start.
    EXPECT_EQ(f.tblN1Noten->TextMatrix(0, 31), QStringLiteral("Halbjahr"));
    EXPECT_EQ(f.tblN2Noten->TextMatrix(1, 33), QStringLiteral("Ø"));
    EXPECT_EQ(f.tblPPunkte->ColWidth(3), 0);

    // A second start shows no notice (the script fails on any message).
    delete Hauptfenster;
    MeldungsSkript keine;
    Main();
    EXPECT_TRUE(keine.Gezeigt().empty());
}

TEST_F(Rahmen, AutoLadenEntscheidetUeberDieDatenbank)
{
    struct Fall {
        const char* autoLaden;
        int klassen;
        const char* titel;
    };
    // With True the file named in AutoDatei is loaded, giving one class and its file name in the
    // title; with False the window starts untitled and empty.
    for (const Fall& fall : {Fall{"True", 1, "Leistungskontor 3.1 - noten.txt"},
                             Fall{"False", 0, "Leistungskontor 3.1 - Unbenannt"}}) {
        SCOPED_TRACE(fall.autoLaden);
        const QString datei = datenbankMitKlasse();
        SaveSetting(QStringLiteral("AutoDatei"), datei);
        SaveSetting(QStringLiteral("AutoLaden"), QString::fromLatin1(fall.autoLaden));
        starten();
        EXPECT_EQ(AnzahlKlassen, fall.klassen);
        EXPECT_EQ(Hauptfenster->windowTitle(), QString::fromUtf8(fall.titel));
        // Deleting the window and resetting the definitions lets the next pass start as a fresh
        // program.
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

TEST_F(Rahmen, SchliessenMitUngespeichertenAenderungen)
{
    // Per answer: whether the database file is written again and whether the window stays open.
    struct Fall {
        Antwort antwort;
        bool geschrieben;
        bool offen;
    };
    // Cancel first: the other answers store the window position.
    for (const Fall& fall : {Fall{Antwort::Abbrechen, false, true}, Fall{Antwort::Ja, true, false},
                             Fall{Antwort::Nein, false, false}}) {
        SCOPED_TRACE(static_cast<int>(fall.antwort));
        const QString datei = datenbankMitKlasse();
        SaveSetting(QStringLiteral("AutoDatei"), datei);
        SaveSetting(QStringLiteral("AutoLaden"), QStringLiteral("True"));
        starten();
        // The file is removed after loading, so its presence after closing shows whether the Ja
        // answer wrote it.
        QFile::remove(datei);
        // The change flag forces the save question; the checked photo box is a setting that must
        // be stored on close.
        DatenGeaendert = true;
        Hauptfenster->cbPassbild->setChecked(true);

        MeldungsSkript meldungen;
        meldungen.Erwarte(QStringLiteral("Möchten Sie die Änderungen in ") + datei + QStringLiteral(" speichern?"),
                          fall.antwort);
        Hauptfenster->close();
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(QFile::exists(datei), fall.geschrieben);
        EXPECT_EQ(Hauptfenster->isVisible(), fall.offen);
        // Stored before the questions, so also when closing is cancelled.
        EXPECT_EQ(GetSetting(QStringLiteral("Passbild"), QString()), QStringLiteral("1"));
        // MainLeft stays empty exactly in the case where the window is left open.
        EXPECT_EQ(GetSetting(QStringLiteral("MainLeft"), QString()).isEmpty(), fall.offen);
        // A cancelled close must leave the change flag and the loaded class untouched.
        if (fall.offen) {
            EXPECT_TRUE(DatenGeaendert);
            EXPECT_EQ(AnzahlKlassen, 1);
        }
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

// Closing asks about the database first and about the phrase library only when that
// question let it go on; File > Beenden asks the other way round.
TEST_F(Rahmen, SchliessenFragtErstNachDerDatenbankDannNachDenFormulierungen)
{
    struct Fall {
        const char* was;
        Antwort datenbank;
        std::optional<Antwort> formulierungen; // none = must not be asked
        bool offen;
    };
    const Fall faelle[] = {
        {"Abbrechen bei der Datenbank", Antwort::Abbrechen, std::nullopt, true},
        {"Abbrechen bei den Formulierungen", Antwort::Nein, Antwort::Abbrechen, true},
        {"beide verworfen", Antwort::Nein, Antwort::Nein, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        starten();
        DatenGeaendert = true;
        FormulierungenGeaendert = true;
        // The expected library name comes from the Formulierungen setting, falling back to
        // Unbenannt when it is missing.
        const QString bibliothek = GetSetting(QStringLiteral("Formulierungen"), QStringLiteral("Unbenannt"));

        MeldungsSkript meldungen;
        meldungen.Erwarte(QStringLiteral("Möchten Sie die Änderungen in Unbenannt speichern?"), fall.datenbank);
        // The second question is expected only when the case gives it an answer, so a nullopt case
        // also checks that it is never asked.
        if (fall.formulierungen)
            meldungen.Erwarte(QStringLiteral("Möchten Sie die Formulierungs-Änderungen in ") + bibliothek
                                  + QStringLiteral(" speichern?"),
                              *fall.formulierungen);
        Hauptfenster->close();
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(Hauptfenster->isVisible(), fall.offen);
        // The flag is cleared only by a Nein to the library question: in the first case it was not
        // asked and stays set, in the second Abbrechen keeps it set, and nullopt also compares
        // unequal to Nein.
        EXPECT_EQ(FormulierungenGeaendert, fall.formulierungen != Antwort::Nein);
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

TEST_F(Rahmen, FensterpositionUeberlebtEinenNeustart)
{
    starten();
    Hauptfenster->move(120, 90);
    Hauptfenster->resize(700, 450);
    // processEvents lets the move and resize take effect before the close stores them.
    QApplication::processEvents();
    EXPECT_TRUE(Hauptfenster->close());
    delete Hauptfenster;
    // Stored in twips at 15 per pixel: 120 px gives 1800 and 700 px gives 10500.
    EXPECT_EQ(GetSetting(QStringLiteral("MainLeft"), QString()), QStringLiteral("1800"));
    EXPECT_EQ(GetSetting(QStringLiteral("MainWidth"), QString()), QStringLiteral("10500"));
    starten();
    // The second start turns the stored twips back into the same pixel position and size.
    EXPECT_EQ(Hauptfenster->pos(), QPoint(120, 90));
    EXPECT_EQ(Hauptfenster->size(), QSize(700, 450));
}

TEST_F(Rahmen, OffeneEingabeWirdVorDerSpeicherfrageUebernommen)
{
    const QString datei = datenbankMitKlasse();
    SaveSetting(QStringLiteral("AutoDatei"), datei);
    starten();
    frmMain& f = *Hauptfenster;
    // The window is made active and the topic box given focus, so that it holds the pending edit
    // the close must commit.
    QApplication::setActiveWindow(&f);
    f.txtPThema->setEnabled(true); // as with a chosen subject
    f.txtPThema->Editor()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.txtPThema->Editor()->hasFocus());

    MeldungsSkript meldungen;
    int uebernommen = 0;
    bool vorDerFrage = false;
    // The Validate hook counts commits and records whether no message had yet been shown when it
    // ran.
    f.txtPThema->Validate = [&] {
        ++uebernommen;
        vorDerFrage = meldungen.Gezeigt().empty();
    };
    DatenGeaendert = true;
    // Abbrechen keeps the window open; only the order of commit and question is checked here.
    meldungen.Erwarte(QStringLiteral("Möchten Sie die Änderungen in ") + datei + QStringLiteral(" speichern?"),
                      Antwort::Abbrechen);
    f.close();
    // Exactly one commit, and it came before the save question.
    EXPECT_EQ(uebernommen, 1);
    EXPECT_TRUE(vorDerFrage);
}

TEST_F(Rahmen, ReiterwechselBietetMenuesDesReitersAn)
{
    starten();
    frmMain& f = *Hauptfenster;
    // Per tab: whether File > Export is enabled and whether the Formulierungen menu is shown; only
    // tab 4 shows that menu.
    struct Fall {
        int tab;
        bool export_;
        bool formulierungen;
    };
    for (const Fall& fall : {Fall{4, true, true}, Fall{0, true, false}, Fall{1, false, false}, Fall{2, true, false},
                             Fall{3, false, false}}) {
        SCOPED_TRACE(fall.tab);
        // A status text set before each switch must be cleared by it.
        f.sbStatusBarPanel1->setText(QStringLiteral("Hinweis"));
        f.tabAnsicht->SetTab(fall.tab);
        EXPECT_EQ(f.mnuFileExport->isEnabled(), fall.export_);
        EXPECT_EQ(f.mnuFormulierungen->menuAction()->isVisible(), fall.formulierungen);
        EXPECT_TRUE(f.sbStatusBarPanel1->text().isEmpty());
    }
}

// Import is offered only where the tab's filler enables it again: the student list of a
// chosen class enables it, every refresh withdraws it first.
TEST_F(Rahmen, ReiterwechselZiehtDenImportZurueck)
{
    // The one-class file is named for automatic loading, so the student list on tab 0 has a class
    // to enable import for.
    SaveSetting(QStringLiteral("AutoDatei"), datenbankMitKlasse());
    starten();
    frmMain& f = *Hauptfenster;
    for (int tab : {2, 3, 4}) {
        SCOPED_TRACE(tab);
        // Going back to tab 0 each time re-enables import, so each other tab is shown to withdraw
        // it on its own.
        f.tabAnsicht->SetTab(0);
        ASSERT_TRUE(f.mnuFileImport->isEnabled());
        f.tabAnsicht->SetTab(tab);
        EXPECT_FALSE(f.mnuFileImport->isEnabled());
    }
}

TEST_F(Rahmen, SchuljahrwechselLeertDieAuswahl)
{
    starten();
    frmMain& f = *Hauptfenster;
    // Nonzero selections are set so that the switch visibly clears each of them.
    AktKlasse = QStringLiteral("5a");
    AktSchuelerID = 10001;
    AktFachID = 50001;
    AktProbe = 3;
    // Picks an entry other than the current one: index 1 when 0 is selected, else 0, so the year
    // really changes.
    const int neu = f.cbJahrgang->ListIndex() == 0 ? 1 : 0;
    f.cbJahrgang->SetListIndex(neu);
    EXPECT_EQ(Parameter.AktJahr, f.cbJahrgang->List(neu));
    EXPECT_TRUE(AktKlasse.isEmpty());
    EXPECT_EQ(AktSchuelerID, 0);
    EXPECT_EQ(AktFachID, 0);
    EXPECT_EQ(AktProbe, 0);
    // Switching the year is not counted as a data change.
    EXPECT_FALSE(DatenGeaendert);
}
} // namespace
