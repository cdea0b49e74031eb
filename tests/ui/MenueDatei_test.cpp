// The File menu on the scripted message boxes and file dialogs: new and open with
// unsaved changes, save as with its replace question and the old format, backup copy
// and restore, and exit with its two questions.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "common/AndererSchreiber.h"
#include "common/Dateigroessengrenze.h"
#include "common/Rohrleitung.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "database/DatenbankTesthilfe.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Uhr.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/Textdatei.h"

namespace {
const QString Unbenannt = QStringLiteral("Unbenannt");

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString autoDatei()
{
    return GetSetting(QStringLiteral("AutoDatei"), Unbenannt);
}

QString speicherfrage(const QString& datei)
{
    return QStringLiteral("Möchten Sie die Änderungen in ") + datei + QStringLiteral(" speichern?");
}

QString ersetzfrage(const QString& datei)
{
    return QStringLiteral("Soll die bereits existierende Datei ") + datei + QStringLiteral(" ersetzt werden?");
}

const QString Formatwarnung =
    QStringLiteral("Die ältere Version 2.0 der Leistungskontor unterstützt keine Schülerbeurteilungen.\r\n"
                   "Wenn Sie die Daten in diesem Format speichern, gehen alle Schülerbeurteilungen verloren!\r\n"
                   "Wollen Sie wirklich die Daten in diesem Format speichern?");
const QString Formatwarnungstitel = QStringLiteral("Sicherheitsabfrage: Daten können verloren gehen!");

// A save kept beside what another program wrote: whose version is where.
QString geaendertMeldung(const QString& datei, const QString& kopie)
{
    return QStringLiteral("Die Notendatenbank ") + datei
        + QStringLiteral(" wurde seit dem letzten Öffnen oder Speichern außerhalb des Programms geändert!\r\n"
                         "Die Fassung des anderen Programms wurde unverändert in ")
        + kopie + QStringLiteral(" aufbewahrt.\r\nDie Datei ") + datei
        + QStringLiteral(" enthält jetzt die soeben gespeicherte Fassung.");
}

void klasseAnhaengen(const QString& name)
{
    Klassen[AnzahlKlassen] = {QStringLiteral("2006/07"), name};
    ++AnzahlKlassen;
}

class DateiMenue : public ::testing::Test {
protected:
    void SetUp() override { DefinitionenZuruecksetzen(); }
    void TearDown() override
    {
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }

    // A database file of the school year 2006/07 with one class, written without a window.
    static QString datenbank(const QString& name, const QString& klasse)
    {
        ParameterVorbelegen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        klasseAnhaengen(klasse);
        const QString datei = TestDatei(name);
        EXPECT_TRUE(DatenbankSchreiben(datei));
        DefinitionenZuruecksetzen();
        return datei;
    }

    // A database of 40 classes, "Klasse 0" to "Klasse 39", written without a window; its bytes.
    static QByteArray vierzigKlassen(const QString& datei)
    {
        ParameterVorbelegen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        for (int k = 0; k < 40; ++k)
            klasseAnhaengen(QStringLiteral("Klasse %1").arg(k));
        EXPECT_TRUE(DatenbankSchreiben(datei));
        DefinitionenZuruecksetzen();
        return inhalt(datei);
    }

    // Starts the program on the database (untitled when empty), as a second run would.
    static frmMain& starten(const QString& datei = QString())
    {
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        SaveSetting(QStringLiteral("AutoDatei"), datei.isEmpty() ? Unbenannt : datei);
        Main();
        return *Hauptfenster;
    }

    // Starts the program untitled and opens the database through File > Open, with no message.
    static frmMain& oeffnen(const QString& datei)
    {
        frmMain& f = starten();
        DialogSkript dialoge;
        dialoge.Datei(datei);
        MeldungsSkript meldungen;
        f.mnuFileOpen_Click();
        meldungen.PruefeAlleGezeigt();
        return f;
    }
};

enum class Befehl { Neu, Oeffnen };

struct UngespeichertFall {
    const char* was;
    Befehl befehl;
    Antwort antwort;
    bool dialogAbbrechen;  // Open: the file dialog is cancelled
    bool gespeichert;      // the edit reached noten.txt
    int klassen;           // classes in memory afterwards
    const char* klasse0;   // first of them
    bool geaendert;        // DatenGeaendert afterwards
    bool bleibtNoten;      // AutoDatei still names noten.txt
    bool untitled;         // AutoDatei is "Unbenannt"
};

TEST_F(DateiMenue, NeuUndOeffnenMitUngespeichertenAenderungen)
{
    const UngespeichertFall faelle[] = {
        {"Neu, Ja", Befehl::Neu, Antwort::Ja, false, true, 0, "", false, false, true},
        {"Neu, Nein", Befehl::Neu, Antwort::Nein, false, false, 0, "", false, false, true},
        {"Neu, Abbrechen", Befehl::Neu, Antwort::Abbrechen, false, false, 2, "5a", true, true, false},
        {"Öffnen, Ja", Befehl::Oeffnen, Antwort::Ja, false, true, 1, "7c", false, false, false},
        {"Öffnen, Nein, Dialog abgebrochen", Befehl::Oeffnen, Antwort::Nein, true, false, 2, "5a", false, true,
         false},
        {"Öffnen, Abbrechen", Befehl::Oeffnen, Antwort::Abbrechen, false, false, 2, "5a", true, true, false},
    };
    for (const UngespeichertFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QString noten = datenbank(QStringLiteral("noten.txt"), QStringLiteral("5a"));
        const QString andere = datenbank(QStringLiteral("andere.txt"), QStringLiteral("7c"));
        frmMain& f = starten(noten);
        klasseAnhaengen(QStringLiteral("6b"));
        DatenGeaendert = true;
        f.dlgCommonDialog.FileName = QStringLiteral("zuletzt.txt");

        MeldungsSkript meldungen;
        DialogSkript dialoge;
        meldungen.Erwarte(speicherfrage(noten), fall.antwort);
        const bool dialog = fall.befehl == Befehl::Oeffnen && fall.antwort != Antwort::Abbrechen;
        if (dialog) {
            if (fall.dialogAbbrechen)
                dialoge.Abbrechen();
            else
                dialoge.Datei(andere);
        }
        if (fall.befehl == Befehl::Neu)
            f.mnuFileNew_Click();
        else
            f.mnuFileOpen_Click();
        meldungen.PruefeAlleGezeigt();
        dialoge.PruefeAlleGezeigt();

        if (dialog) {
            ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
            const DialogSkript::Aufruf& d = dialoge.Gezeigt()[0];
            EXPECT_EQ(d.art, QStringLiteral("open"));
            EXPECT_EQ(d.DialogTitle, QStringLiteral("Öffnen"));
            EXPECT_EQ(d.Filter, QStringLiteral("Notendatenbank (*.txt)|*.txt"));
            EXPECT_EQ(d.Flags, cdlOFNHideReadOnly);
            EXPECT_EQ(d.FileName, QStringLiteral("zuletzt.txt")); // Open keeps the last name
        }
        EXPECT_EQ(inhalt(noten).contains("6b"), fall.gespeichert);
        EXPECT_EQ(AnzahlKlassen, fall.klassen);
        if (fall.klassen > 0) {
            EXPECT_EQ(Klassen[0].Name, QString::fromUtf8(fall.klasse0));
        }
        EXPECT_EQ(DatenGeaendert, fall.geaendert);
        EXPECT_EQ(autoDatei(), fall.bleibtNoten ? noten : fall.untitled ? Unbenannt : andere);
        EXPECT_TRUE(f.windowTitle().endsWith(QFileInfo(autoDatei()).fileName())) << f.windowTitle().toStdString();

        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

// Answers the restore question Yes and every OK box OK; the reader's own wording of a
// broken file is not this test's business.
class WiederherstellSkript {
public:
    WiederherstellSkript()
    {
        MeldungsHookMitSymbolSetzen([this](const QString& text, Knoepfe knoepfe, const QString&, bool) {
            texte.append(text);
            if (knoepfe == Knoepfe::OK)
                return Antwort::OK;
            EXPECT_TRUE(text.startsWith(QStringLiteral("Zu Ihrer aktuellen Datenbank existiert eine Sicherheitskopie")))
                << text.toStdString();
            return Antwort::Ja;
        });
    }
    ~WiederherstellSkript() { StandardSkripteSetzen(); }
    QStringList texte;
};

TEST_F(DateiMenue, OeffnenEinerDefektenDateiBietetDieSicherheitskopieAn)
{
    const QString sicherung = datenbank(QStringLiteral("kaputt.bak"), QStringLiteral("5a"));
    const QString kaputt = TestDatei(QStringLiteral("kaputt.txt"));
    schreiben(kaputt, "keine Notendatenbank\r\n");
    frmMain& f = starten();

    DialogSkript dialoge;
    dialoge.Datei(kaputt);
    WiederherstellSkript meldungen;
    f.mnuFileOpen_Click();

    const QString fehlerkopie = TestDatei(QStringLiteral("kaputt_err.txt"));
    EXPECT_EQ(meldungen.texte.filter(QStringLiteral("Zu Ihrer aktuellen Datenbank existiert")).size(), 1);
    EXPECT_TRUE(meldungen.texte.last().startsWith(
        QStringLiteral("Die aktuelle Datenbank wurde aus ihrer Sicherheitskopie wiederhergestellt!")));
    EXPECT_EQ(inhalt(fehlerkopie), QByteArray("keine Notendatenbank\r\n"));
    EXPECT_EQ(inhalt(kaputt), inhalt(sicherung));
    ASSERT_EQ(AnzahlKlassen, 1);
    EXPECT_EQ(Klassen[0].Name, QStringLiteral("5a"));
}

// Another program (a sync tool) cuts the database for a moment while Datei › Öffnen reads
// it: the program holds the whole database, or none when the file keeps changing, and the
// next save never writes a cut one over the file.
TEST_F(DateiMenue, OeffnenEinerDateiDieSichBeimLesenAendertNimmtNieEinenTeil)
{
    using L = Lesestelle;
    const QString noten = TestDatei(QStringLiteral("noten.txt"));
    const QByteArray ganz = vierzigKlassen(noten);
    const QByteArray kurz = ganz.left(ganz.indexOf("Klasse 20"));

    const auto immer = AndererSchreiber::BeiJedemVersuchGekuerzt(kurz, ganz);
    const struct {
        const char* was;
        std::deque<AndererSchreiber::Schritt> schritte;
        int klassen;
        bool meldung; // the reader's message for a file it cannot read
    } faelle[] = {
        {"einmal gekürzt", {{L::NachDemOeffnen, kurz}, {L::VorDerPruefung, ganz}}, 40, false},
        {"geleert und wieder geschrieben", {{L::NachDemOeffnen, {}}, {L::VorDerPruefung, ganz}}, 40, false},
        {"gekürzt gelesen, gleich danach wieder ganz", {{L::NachDerPause, ganz}}, 40, false},
        {"bei jedem Versuch gekürzt", immer, 0, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        schreiben(noten, fall.schritte.front().stelle == L::NachDerPause ? kurz : ganz);
        if (fall.schritte.front().stelle == L::NachDerPause)
            AndererSchreiber::Vordatieren(noten);
        frmMain& f = starten();
        {
            DialogSkript dialoge;
            dialoge.Datei(noten);
            MeldungsSkript meldungen;
            if (fall.meldung)
                meldungen.Erwarte(QStringLiteral("Die zuletzt benutzte Notendatenbank ") + noten +
                                  QStringLiteral(" konnte nicht gefunden werden!\r\nEs wird eine neue Datenbank angelegt."));
            AndererSchreiber anderer(noten, fall.schritte);
            f.mnuFileOpen_Click();
            EXPECT_TRUE(anderer.Fertig());
            meldungen.PruefeAlleGezeigt();
        }
        EXPECT_EQ(AnzahlKlassen, fall.klassen);
        if (fall.klassen > 0) {
            EXPECT_EQ(Klassen[39].Name, QStringLiteral("Klasse 39"));
            EXPECT_EQ(autoDatei(), noten);
            Klassen[0].Name = QStringLiteral("Klasse 0a");
            DatenGeaendert = true;
            f.mnuFileSave_Click();
            QByteArray erwartet = ganz;
            erwartet.replace("\tKlasse 0\r\n", "\tKlasse 0a\r\n");
            EXPECT_EQ(inhalt(noten), erwartet);
            EXPECT_FALSE(QFile::exists(TestDatei(QStringLiteral("noten_err.txt"))));
        } else {
            // Nothing names the file any more: no save goes there without the teacher's choice.
            EXPECT_EQ(autoDatei(), Unbenannt);
            EXPECT_EQ(inhalt(noten), ganz);
        }
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

// Another program changes the database after the program read or saved it: a sync tool
// that wrote it back whole after the program read it cut, or the program started a second
// time. Whatever saves over it next keeps that program's bytes beside, with a message; a
// file only touched, and a replacement the teacher agreed to, are written over silently.
TEST_F(DateiMenue, SpeichernUeberEineAusserhalbGeaenderteDateiBewahrtSie)
{
    const QString noten = TestDatei(QStringLiteral("noten.txt"));
    const QByteArray ganz = vierzigKlassen(noten);
    const QByteArray kurz = ganz.left(ganz.indexOf("Klasse 20"));
    // The second program's save: a grade of the same length changed, the file replaced whole.
    QByteArray zweites = ganz;
    zweites.replace("\tKlasse 7\r\n", "\tKlasse X\r\n");
    ASSERT_EQ(zweites.size(), ganz.size());
    const QString fehlerkopie = TestDatei(QStringLiteral("noten_err.txt"));

    // Each saves, scripting its questions; bewahrt scripts the message of a kept copy.
    using Speichern = std::function<void(frmMain&, MeldungsSkript&, const std::function<void()>& bewahrt)>;
    const Speichern speichern = [](frmMain& f, MeldungsSkript&, const std::function<void()>& bewahrt) {
        bewahrt();
        f.mnuFileSave_Click();
    };
    const Speichern sicherheitskopie = [&](frmMain& f, MeldungsSkript& m, const std::function<void()>& bewahrt) {
        m.Erwarte(speicherfrage(noten), Antwort::Ja);
        bewahrt();
        m.Erwarte(QStringLiteral("Von Ihrer Datenbank wurde eine Sicherheitskopie erstellt!"));
        f.mnuFileBackup_Click();
    };
    const Speichern beenden = [&](frmMain& f, MeldungsSkript& m, const std::function<void()>& bewahrt) {
        m.Erwarte(speicherfrage(noten), Antwort::Ja);
        bewahrt();
        f.mnuFileExit_Click();
    };
    const Speichern speichernUnter = [&](frmMain& f, MeldungsSkript& m, const std::function<void()>& bewahrt) {
        DialogSkript dialoge;
        dialoge.Datei(noten, 1);
        m.Erwarte(ersetzfrage(noten), Antwort::Ja);
        bewahrt();
        f.mnuFileSaveAs_Click();
    };
    const auto zweitesProgramm = [&] { ASSERT_TRUE(DateiSchreibenErsetzen(noten, zweites)); };
    const auto beruehrt = [&] { AndererSchreiber::Beruehren(noten); };
    const struct {
        const char* was;
        QByteArray geoeffnet;           // the file as the program read it
        std::function<void()> anderer;  // what another program does before the save
        const Speichern& speichert;
        QByteArray bewahrt;             // in noten_err.txt afterwards, with the message; empty: no copy
    } faelle[] = {
        {"gekürzt gelesen, danach wieder ganz", kurz, [&] { AndererSchreiber::Schreiben(noten, ganz); }, speichern, ganz},
        {"zweites Programm hat gespeichert", ganz, zweitesProgramm, speichern, zweites},
        {"zweites Programm, vor der Sicherheitskopie", ganz, zweitesProgramm, sicherheitskopie, zweites},
        {"zweites Programm, beim Beenden", ganz, zweitesProgramm, beenden, zweites},
        {"nur berührt", ganz, beruehrt, speichern, {}},
        {"Ersetzen beim Speichern unter bejaht", ganz, zweitesProgramm, speichernUnter, {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        QFile::remove(fehlerkopie);
        schreiben(noten, fall.geoeffnet);
        frmMain& f = oeffnen(noten);
        ASSERT_GT(AnzahlKlassen, 0);
        fall.anderer();
        Klassen[0].Name = QStringLiteral("Klasse 0a");
        DatenGeaendert = true;
        {
            MeldungsSkript meldungen;
            fall.speichert(f, meldungen, [&] {
                if (!fall.bewahrt.isEmpty())
                    meldungen.Erwarte(geaendertMeldung(noten, fehlerkopie));
            });
            meldungen.PruefeAlleGezeigt();
        }
        // The program's tables, with the edit, are what the file holds now.
        EXPECT_EQ(Klassen[0].Name, QStringLiteral("Klasse 0a"));
        EXPECT_TRUE(inhalt(noten) == DatenbankBytes(true));
        EXPECT_EQ(QFile::exists(fehlerkopie), !fall.bewahrt.isEmpty());
        if (!fall.bewahrt.isEmpty()) {
            EXPECT_TRUE(inhalt(fehlerkopie) == fall.bewahrt);
        }
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

// Another program writes the database at the edges of a save: while Speichern writes, just
// after the new file took its place (a sync client putting its version there at once), or
// in the same second as the read on a file system with whole-second times. Its bytes are
// kept beside by the save that would write over them, with the message; the program's own
// saves on whole-second times keep nothing.
TEST_F(DateiMenue, EineAenderungBeimOderGleichNachDemSpeichernWirdBewahrt)
{
    const QString noten = TestDatei(QStringLiteral("noten.txt"));
    const QByteArray ganz = vierzigKlassen(noten);
    const QString fehlerkopie = TestDatei(QStringLiteral("noten_err.txt"));
    // The other program's version: one class renamed, of the same length as the program's.
    const auto fremd = [&] {
        QByteArray b = inhalt(noten);
        b.replace("\tKlasse 7\r\n", "\tKlasse X\r\n");
        return b;
    };
    QByteArray fremdes;
    const auto ersetzt = [&] { ASSERT_TRUE(DateiSchreibenErsetzen(noten, fremdes = fremd())); };
    const auto anOrtUndStelle = [&] { AndererSchreiber::Schreiben(noten, fremdes = fremd()); };
    const struct {
        const char* was;
        bool ganzeSekunden;
        std::optional<Schreibstelle> stelle; // during the first save; none: before it
        std::function<void()> anderer;
        int bewahrtBeim; // the save (1 or 2) that keeps the other program's bytes; 0: none
    } faelle[] = {
        {"beim Speichern ersetzt", false, Schreibstelle::VorDerPruefung, ersetzt, 1},
        {"gleich nach dem Speichern ersetzt", false, Schreibstelle::NachDemEinsetzen, ersetzt, 2},
        {"ganze Sekunden, in der Sekunde des Öffnens geändert", true, std::nullopt, anOrtUndStelle, 1},
        {"ganze Sekunden, nur eigenes Speichern", true, std::nullopt, [] {}, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        QFile::remove(fehlerkopie);
        fremdes.clear();
        std::optional<GanzeSekunden> ganzeSekunden;
        if (fall.ganzeSekunden)
            ganzeSekunden.emplace();
        schreiben(noten, ganz);
        frmMain& f = oeffnen(noten);
        ASSERT_EQ(AnzahlKlassen, 40);
        if (!fall.stelle)
            fall.anderer();
        for (int speichern = 1; speichern <= 2; ++speichern) {
            Klassen[0].Name = QStringLiteral("Klasse 0-%1").arg(speichern);
            DatenGeaendert = true;
            std::optional<Schreibhaken> haken;
            if (fall.stelle && speichern == 1)
                haken.emplace(*fall.stelle, fall.anderer);
            MeldungsSkript meldungen;
            if (speichern == fall.bewahrtBeim)
                meldungen.Erwarte(geaendertMeldung(noten, fehlerkopie));
            f.mnuFileSave_Click();
            meldungen.PruefeAlleGezeigt();
            if (haken) {
                EXPECT_TRUE(haken->Getan());
            }
            // What came after the save stays in the file until the next one.
            const bool danach = haken && *fall.stelle == Schreibstelle::NachDemEinsetzen;
            EXPECT_TRUE(inhalt(noten) == (danach ? fremdes : DatenbankBytes(true)));
        }
        EXPECT_EQ(QFile::exists(fehlerkopie), fall.bewahrtBeim != 0);
        if (fall.bewahrtBeim) {
            EXPECT_FALSE(fremdes.isEmpty());
            EXPECT_TRUE(inhalt(fehlerkopie) == fremdes);
        }
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

// On whole-second times, another program writes the file in place before File > Save and
// again, as long, while it runs: both its versions are kept, each in a copy of its own, and
// the message names both.
TEST_F(DateiMenue, ZweiFassungenEinesAnderenProgrammsBeimSpeichernWerdenBeideBewahrt)
{
    const QString noten = TestDatei(QStringLiteral("noten.txt"));
    const QByteArray ganz = vierzigKlassen(noten);
    const QString kopie = TestDatei(QStringLiteral("noten_err.txt"));
    const QString kopie2 = TestDatei(QStringLiteral("noten_err2.txt"));
    const auto fremd = [&](const char* klasse) {
        QByteArray b = ganz;
        b.replace("\tKlasse 7\r\n", QByteArray("\t") + klasse + "\r\n");
        return b;
    };
    GanzeSekunden ganzeSekunden;
    schreiben(noten, ganz);
    frmMain& f = oeffnen(noten);
    ASSERT_EQ(AnzahlKlassen, 40);
    AndererSchreiber::Schreiben(noten, fremd("Klasse X"));
    Klassen[0].Name = QStringLiteral("Klasse 0a");
    DatenGeaendert = true;
    Schreibhaken haken(Schreibstelle::VorDemEinsetzen, [&] { AndererSchreiber::Schreiben(noten, fremd("Klasse Y")); });
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Die Notendatenbank ") + noten
                      + QStringLiteral(" wurde seit dem letzten Öffnen oder Speichern außerhalb des Programms geändert!\r\n"
                                       "Die Fassungen des anderen Programms wurden unverändert in ")
                      + kopie + QStringLiteral(" und in ") + kopie2
                      + QStringLiteral(" (die zuletzt geschriebene) aufbewahrt.\r\nDie Datei ") + noten
                      + QStringLiteral(" enthält jetzt die soeben gespeicherte Fassung."));
    f.mnuFileSave_Click();
    meldungen.PruefeAlleGezeigt();
    EXPECT_TRUE(haken.Getan());
    EXPECT_TRUE(inhalt(kopie) == fremd("Klasse X"));
    EXPECT_TRUE(inhalt(kopie2) == fremd("Klasse Y"));
    EXPECT_TRUE(inhalt(noten) == DatenbankBytes(true));
    delete Hauptfenster;
    DefinitionenZuruecksetzen();
}

// The program's own saves, backups and restores one after another, and a second program
// that saved the same bytes, give no copy and no message beyond the restore's own.
TEST_F(DateiMenue, EigeneSpeichernUndSicherungenBewahrenNichts)
{
    const QString noten = datenbank(QStringLiteral("noten.txt"), QStringLiteral("5a"));
    const QString fehlerkopie = TestDatei(QStringLiteral("noten_err.txt"));
    frmMain& f = starten(noten);
    MeldungsSkript meldungen;
    const auto aendern = [&](const QString& klasse) {
        klasseAnhaengen(klasse);
        DatenGeaendert = true;
    };
    aendern(QStringLiteral("6b"));
    f.mnuFileSave_Click();
    aendern(QStringLiteral("7c"));
    f.mnuFileSave_Click();
    meldungen.Erwarte(QStringLiteral("Von Ihrer Datenbank wurde eine Sicherheitskopie erstellt!"));
    f.mnuFileBackup_Click();
    aendern(QStringLiteral("8d"));
    f.mnuFileSave_Click();
    // The same bytes written anew (a sync tool putting back what it fetched).
    ASSERT_TRUE(DateiSchreibenErsetzen(noten, inhalt(noten)));
    aendern(QStringLiteral("9e"));
    f.mnuFileSave_Click();
    EXPECT_FALSE(QFile::exists(fehlerkopie));

    meldungen.Erwarte(QStringLiteral("Zu Ihrer aktuellen Datenbank existiert eine Sicherheitskopie vom ")
                          + DatumUhrzeitText(QFileInfo(TestDatei(QStringLiteral("noten.bak"))).lastModified())
                          + QStringLiteral(" Uhr.\r\nMöchten Sie wirklich alle seitdem gemachten Änderungen "
                                           "verwerfen und Ihre Daten aus dieser\r\nSicherheitskopie wiederherstellen?"),
                      Antwort::Ja, QStringLiteral("Sicherheitsabfrage:"));
    meldungen.Erwarte(QStringLiteral("Die aktuelle Datenbank wurde aus ihrer Sicherheitskopie wiederhergestellt!\r\n"
                                     "Die ursprüngliche Datei wurde in ")
                      + fehlerkopie + QStringLiteral(" umbenannt!"));
    f.mnuFileRestore_Click();
    ASSERT_EQ(AnzahlKlassen, 3);
    aendern(QStringLiteral("10f"));
    f.mnuFileSave_Click();
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(AnzahlKlassen, 4);
    EXPECT_FALSE(QFile::exists(TestDatei(QStringLiteral("noten_err2.txt"))));
}

// A database copied from a machine whose clock is a day ahead is read without waiting to
// see whether it changes again, at start and at Öffnen alike.
TEST_F(DateiMenue, VorausdatierteDatenbankOhnePauseLesen)
{
    const QString noten = datenbank(QStringLiteral("noten.txt"), QStringLiteral("5a"));
    AndererSchreiber::Vordatieren(noten, 86400);
    AndererSchreiber::Abwarten();
    AndererSchreiber beobachter(noten, {});
    frmMain& f = starten(noten);
    ASSERT_EQ(AnzahlKlassen, 1);
    {
        DialogSkript dialoge;
        dialoge.Datei(noten);
        f.mnuFileOpen_Click();
    }
    EXPECT_EQ(AnzahlKlassen, 1);
    EXPECT_EQ(beobachter.Gesehen(Lesestelle::VorDerPruefung), 2);
    EXPECT_EQ(beobachter.Gesehen(Lesestelle::NachDerPause), 0);
}

struct SpeichernUnterFall {
    const char* was;
    bool vorhanden;                    // ziel.txt holds "alt" before
    std::optional<Antwort> ersetzen;   // answer to the replace question
    int filter;
    std::optional<Antwort> warnung;    // answer to the old-format warning
    QByteArray kopf;                   // first line afterwards; empty = no file
};

TEST_F(DateiMenue, SpeichernUnterFragtVorDemErsetzenUndWarntVorDemAltenFormat)
{
    const SpeichernUnterFall faelle[] = {
        {"ersetzen", true, Antwort::Ja, 1, std::nullopt, "[Leistungskontor 3.0]"},
        {"nicht ersetzen", true, Antwort::Nein, 1, std::nullopt, "alt"},
        {"Abbrechen beim Ersetzen", true, Antwort::Abbrechen, 1, std::nullopt, "alt"},
        {"altes Format", false, std::nullopt, 2, Antwort::Ja, "[Leistungskontor 2.0]"},
        {"altes Format abgelehnt", false, std::nullopt, 2, Antwort::Nein, ""},
        {"ersetzen, dann altes Format abgelehnt", true, Antwort::Ja, 2, Antwort::Nein, "alt"},
    };
    for (const SpeichernUnterFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        frmMain& f = starten();
        const QString ziel = TestDatei(QStringLiteral("ziel.txt"));
        QFile::remove(ziel);
        if (fall.vorhanden)
            schreiben(ziel, "alt");

        MeldungsSkript meldungen;
        DialogSkript dialoge;
        dialoge.Datei(ziel, fall.filter);
        if (fall.ersetzen)
            meldungen.Erwarte(ersetzfrage(ziel), *fall.ersetzen);
        if (fall.warnung)
            meldungen.Erwarte(Formatwarnung, *fall.warnung, Formatwarnungstitel);
        f.mnuFileSaveAs_Click();
        meldungen.PruefeAlleGezeigt();

        ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
        const DialogSkript::Aufruf& d = dialoge.Gezeigt()[0];
        EXPECT_EQ(d.art, QStringLiteral("save"));
        EXPECT_EQ(d.DialogTitle, QStringLiteral("Speichern unter..."));
        EXPECT_EQ(d.Filter, QStringLiteral("Notendatenbank|*.txt|Notendatenbank (ältere Version 2.0)|*.txt"));
        EXPECT_EQ(d.FilterIndex, 1);
        EXPECT_EQ(d.FileName, Unbenannt);
        EXPECT_EQ(d.Flags, cdlOFNHideReadOnly);

        const bool geschrieben = fall.kopf.startsWith('[');
        EXPECT_EQ(QFileInfo::exists(ziel), !fall.kopf.isEmpty());
        EXPECT_EQ(inhalt(ziel).split('\r').value(0), fall.kopf);
        EXPECT_EQ(autoDatei(), geschrieben ? ziel : Unbenannt);

        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

TEST_F(DateiMenue, SpeichernOhneNamenWaehltErstEinenNamen)
{
    frmMain& f = starten();
    const QString ziel = TestDatei(QStringLiteral("neu.txt"));
    {
        DialogSkript dialoge;
        dialoge.Datei(ziel);
        f.mnuFileSave_Click();
        ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
        EXPECT_EQ(dialoge.Gezeigt()[0].FileName, Unbenannt);
    }
    EXPECT_EQ(autoDatei(), ziel);
    EXPECT_FALSE(inhalt(ziel).contains("6b"));

    // The second Save writes to that file without a dialog.
    klasseAnhaengen(QStringLiteral("6b"));
    DatenGeaendert = true;
    f.mnuFileSave_Click();
    EXPECT_TRUE(inhalt(ziel).contains("6b"));
    EXPECT_FALSE(DatenGeaendert);
}

TEST_F(DateiMenue, SicherheitskopieUndWiederherstellen)
{
    const QString Vorher = QStringLiteral("Die Datei bitte erst speichern, bevor eine Sicherheitskopie angelegt "
                                          "werden kann!");
    const QString Erstellt = QStringLiteral("Von Ihrer Datenbank wurde eine Sicherheitskopie erstellt!");
    {
        frmMain& f = starten();
        MeldungsSkript meldungen;
        meldungen.Erwarte(Vorher, Antwort::OK, QStringLiteral("Leistungskontor"));
        f.mnuFileBackup_Click();
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }

    const QString noten = datenbank(QStringLiteral("noten.txt"), QStringLiteral("5a"));
    const QString sicherung = TestDatei(QStringLiteral("noten.bak"));
    schreiben(sicherung, "eine alte Kopie, länger als die Datenbank selbst ......................................"
                         "...................................................................................."
                         "....................................................................................");
    frmMain& f = starten(noten);
    {
        MeldungsSkript meldungen;
        meldungen.Erwarte(Erstellt, Antwort::OK, QStringLiteral("Leistungskontor"));
        f.mnuFileBackup_Click();
    }
    EXPECT_EQ(inhalt(sicherung), inhalt(noten)); // the old copy was replaced as a whole

    // Saved changes after the copy are undone by the restore; the file before it is kept.
    klasseAnhaengen(QStringLiteral("6b"));
    ASSERT_TRUE(DatenbankSchreiben(noten));
    const QByteArray mitAenderung = inhalt(noten);
    {
        QFile kopie(sicherung);
        ASSERT_TRUE(kopie.open(QIODevice::ReadWrite));
        ASSERT_TRUE(kopie.setFileTime(QDateTime(QDate(2006, 12, 13), QTime(14, 18, 5)),
                                      QFileDevice::FileModificationTime));
    }
    const QString fehlerkopie = TestDatei(QStringLiteral("noten_err.txt"));
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Zu Ihrer aktuellen Datenbank existiert eine Sicherheitskopie vom 13.12.2006 "
                                     "14:18:05 Uhr.\r\nMöchten Sie wirklich alle seitdem gemachten Änderungen "
                                     "verwerfen und Ihre Daten aus dieser\r\nSicherheitskopie wiederherstellen?"),
                      Antwort::Ja, QStringLiteral("Sicherheitsabfrage:"));
    meldungen.Erwarte(QStringLiteral("Die aktuelle Datenbank wurde aus ihrer Sicherheitskopie wiederhergestellt!\r\n"
                                     "Die ursprüngliche Datei wurde in ") +
                      fehlerkopie + QStringLiteral(" umbenannt!"));
    f.mnuFileRestore_Click();
    meldungen.PruefeAlleGezeigt();
    ASSERT_EQ(AnzahlKlassen, 1);
    EXPECT_EQ(Klassen[0].Name, QStringLiteral("5a"));
    EXPECT_EQ(inhalt(fehlerkopie), mitAenderung);
    EXPECT_EQ(inhalt(noten), inhalt(sicherung));
}

TEST_F(DateiMenue, MisslungeneSicherheitskopieWirdGemeldet)
{
    struct Fall {
        const char* was;
        bool dateiFehlt;    // the database file has gone since it was opened
        bool ordnerStattKopie;
    };
    for (const Fall& fall : {Fall{"Datenbank fehlt", true, false}, Fall{"Ordner statt Kopie", false, true}}) {
        SCOPED_TRACE(fall.was);
        const QString noten = datenbank(QStringLiteral("noten.txt"), QStringLiteral("5a"));
        const QString sicherung = TestDatei(QStringLiteral("noten.bak"));
        frmMain& f = starten(noten);
        if (fall.dateiFehlt)
            QFile::remove(noten);
        if (fall.ordnerStattKopie)
            QDir().mkpath(sicherung);

        MeldungsSkript meldungen;
        meldungen.Erwarte(QStringLiteral("Die Sicherheitskopie ") + sicherung +
                              QStringLiteral(" konnte nicht erstellt werden!\rDie Datenbank ") + noten +
                              QStringLiteral(" ließ sich nicht lesen oder die Kopie nicht schreiben."),
                          Antwort::OK, QStringLiteral("Warnung:"));
        f.mnuFileBackup_Click();
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(QFileInfo(sicherung).isFile(), false);

        delete Hauptfenster;
        DefinitionenZuruecksetzen();
        QDir(sicherung).removeRecursively();
    }
}

// A full disk once wrote an empty copy over the old one and reported it as made.
TEST_F(DateiMenue, SicherheitskopieAufVollerPlatteBehaeltDieAlteKopie)
{
    const QString noten = datenbank(QStringLiteral("noten.txt"), QStringLiteral("5a"));
    const QString sicherung = TestDatei(QStringLiteral("noten.bak"));
    schreiben(sicherung, "alte Kopie\r\n");
    frmMain& f = starten(noten);
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Die Sicherheitskopie ") + sicherung +
                          QStringLiteral(" konnte nicht erstellt werden!\rDie Datenbank ") + noten +
                          QStringLiteral(" ließ sich nicht lesen oder die Kopie nicht schreiben."),
                      Antwort::OK, QStringLiteral("Warnung:"));
    {
        Dateigroessengrenze grenze(16);
        f.mnuFileBackup_Click();
    }
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(inhalt(sicherung), "alte Kopie\r\n");
}

// After a read that failed in [Parameter] and a declined restore, the file on disk is the
// damaged one: its backup copy does not replace the older one; a save first keeps the file
// beside it, and the backup of what was saved is then made.
TEST_F(DateiMenue, TeilweiseGeleseneDatenbankErsetztIhreSicherheitskopieNicht)
{
    const QByteArray zeile = "2006/07\t01.03.\t15.09.\tFalsch\t1,5\tWahr\t0,25\t2\t2x\t3";
    const QByteArray original = "[Leistungskontor 3.0]\r\n[Klassen]\r\nJahr\tName\r\n2006/07\t7b\r\n[Parameter]\r\n" +
                                KopfParameter + "\r\n" + zeile + "\r\n";
    const QString noten = TestDatei(QStringLiteral("N.txt"));
    const QString sicherung = TestDatei(QStringLiteral("N.bak"));
    const QByteArray alteKopie = "eine ältere, lesbare Kopie";
    schreiben(noten, original);
    schreiben(sicherung, alteKopie);

    {
        QFile kopie(sicherung);
        ASSERT_TRUE(kopie.open(QIODevice::ReadWrite));
        ASSERT_TRUE(kopie.setFileTime(QDateTime(QDate(2006, 12, 13), QTime(14, 18, 5)),
                                      QFileDevice::FileModificationTime));
    }
    MeldungsSkript starten;
    starten.Erwarte(Bericht(noten, 7, 1, QStringLiteral("[Parameter]"), QString::fromLatin1(zeile)));
    starten.Erwarte(QStringLiteral("Zu Ihrer aktuellen Datenbank existiert eine Sicherheitskopie vom 13.12.2006 "
                                   "14:18:05 Uhr.\r\nMöchten Sie wirklich alle seitdem gemachten Änderungen "
                                   "verwerfen und Ihre Daten aus dieser\r\nSicherheitskopie wiederherstellen?"),
                    Antwort::Nein);
    SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
    SaveSetting(QStringLiteral("AutoDatei"), noten);
    Main();
    starten.PruefeAlleGezeigt();
    frmMain& f = *Hauptfenster;
    ASSERT_EQ(autoDatei(), noten);
    ASSERT_EQ(AnzahlKlassen, 1);

    MeldungsSkript sichern;
    sichern.Erwarte(QStringLiteral("Die Sicherheitskopie ") + sicherung + QStringLiteral(" wurde nicht ersetzt!\r\nDie Datenbank ") +
                        noten +
                        QStringLiteral(" wurde nicht vollständig eingelesen; die bisherige Sicherheitskopie bleibt deshalb "
                                       "erhalten.\r\nSpeichern Sie zuerst die Datenbank (Datei › Speichern): dabei wird "
                                       "die Datei unverändert daneben aufbewahrt. Danach kann eine Sicherheitskopie "
                                       "erstellt werden."),
                    Antwort::OK, QStringLiteral("Warnung:"));
    f.mnuFileBackup_Click();
    sichern.PruefeAlleGezeigt();
    EXPECT_EQ(inhalt(sicherung), alteKopie);
    EXPECT_EQ(inhalt(noten), original);

    const QString fehlerkopie = TestDatei(QStringLiteral("N_err.txt"));
    MeldungsSkript speichern;
    speichern.Erwarte(QStringLiteral("Die Notendatenbank ") + noten +
                      QStringLiteral(" war nicht vollständig eingelesen worden!\r\nIhr bisheriger Inhalt wurde vor dem "
                                     "Speichern unverändert in ") +
                      fehlerkopie + QStringLiteral(" aufbewahrt."));
    speichern.Erwarte(QStringLiteral("Von Ihrer Datenbank wurde eine Sicherheitskopie erstellt!"));
    f.mnuFileSave_Click();
    f.mnuFileBackup_Click();
    speichern.PruefeAlleGezeigt();
    EXPECT_EQ(inhalt(fehlerkopie), original);
    EXPECT_EQ(inhalt(sicherung), inhalt(noten));
    EXPECT_NE(inhalt(noten), original);
}

// A named pipe at the backup's place is no copy: the command does not wait on it, says that
// it made no copy, and the database stays as it was, in memory and on disk. Nor is a restore
// from it offered at the start.
TEST_F(DateiMenue, PipeAnStelleDerSicherheitskopieHaeltNichtAuf)
{
    const QByteArray klassen = "[Leistungskontor 3.0]\r\n[Klassen]\r\nJahr\tName\r\n2006/07\t7b\r\n[Parameter]\r\n"
        + KopfParameter + "\r\n";
    const QByteArray ganz = klassen + "2006/07\t01.03.\t15.09.\tFalsch\t1,5\tWahr\t0,25\t2\t2\t3\r\n";
    const QByteArray zeile = "2006/07\t01.03.\t15.09.\tFalsch\t1,5\tWahr\t0,25\t2\t2x\t3";
    const QByteArray teilweise = klassen + zeile + "\r\n";
    const QString noten = TestDatei(QStringLiteral("N.txt"));
    const QString sicherung = TestDatei(QStringLiteral("N.bak"));
    for (const bool vollstaendig : {true, false}) {
        SCOPED_TRACE(vollstaendig ? "ganz gelesen" : "teilweise gelesen");
        const QByteArray original = vollstaendig ? ganz : teilweise;
        schreiben(noten, original);
        Rohrleitung pipe(sicherung, original);
        {
            MeldungsSkript starten; // the read error alone, no restore question
            if (!vollstaendig)
                starten.Erwarte(Bericht(noten, 7, 1, QStringLiteral("[Parameter]"), QString::fromLatin1(zeile)));
            SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
            SaveSetting(QStringLiteral("AutoDatei"), noten);
            Main();
            starten.PruefeAlleGezeigt();
        }
        MeldungsSkript sichern;
        if (vollstaendig)
            sichern.Erwarte(QStringLiteral("Die Sicherheitskopie ") + sicherung +
                                QStringLiteral(" konnte nicht erstellt werden!\rDie Datenbank ") + noten +
                                QStringLiteral(" ließ sich nicht lesen oder die Kopie nicht schreiben."),
                            Antwort::OK, QStringLiteral("Warnung:"));
        else
            sichern.Erwarte(QStringLiteral("Die Sicherheitskopie ") + sicherung +
                                QStringLiteral(" wurde nicht ersetzt!\r\nDie Datenbank ") + noten +
                                QStringLiteral(" wurde nicht vollständig eingelesen; die bisherige Sicherheitskopie "
                                               "bleibt deshalb erhalten.\r\nSpeichern Sie zuerst die Datenbank (Datei › "
                                               "Speichern): dabei wird die Datei unverändert daneben aufbewahrt. Danach "
                                               "kann eine Sicherheitskopie erstellt werden."),
                            Antwort::OK, QStringLiteral("Warnung:"));
        Hauptfenster->mnuFileBackup_Click();
        sichern.PruefeAlleGezeigt();
        EXPECT_EQ(pipe.Geoeffnet(), 0);
        EXPECT_EQ(inhalt(noten), original);
        ASSERT_EQ(AnzahlKlassen, 1);
        EXPECT_EQ(Klassen[0].Name, QStringLiteral("7b"));
        EXPECT_EQ(autoDatei(), noten);
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

// A named pipe where the last database was is no database: the start does not wait on it.
TEST_F(DateiMenue, PipeAlsLetzteDatenbankHaeltDenStartNichtAuf)
{
    const QString noten = TestDatei(QStringLiteral("N.txt"));
    Rohrleitung pipe(noten, "[Leistungskontor 3.0]\r\n[Klassen]\r\nJahr\tName\r\n2006/07\t7b\r\n");
    Rohrleitung sicherung(TestDatei(QStringLiteral("N.bak")), "[Leistungskontor 3.0]\r\n");
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Die zuletzt benutzte Notendatenbank ") + noten +
                      QStringLiteral(" konnte nicht gefunden werden!\r\nEs wird eine neue Datenbank angelegt."));
    frmMain& f = starten(noten);
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(pipe.Geoeffnet(), 0);
    EXPECT_EQ(sicherung.Geoeffnet(), 0);
    EXPECT_EQ(AnzahlKlassen, 0);
    EXPECT_EQ(autoDatei(), Unbenannt);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Leistungskontor 3.1 - Unbenannt"));
}

struct BeendenFall {
    const char* was;
    Antwort formulierungen;
    Antwort datenbank;
    bool geschlossen;
};

TEST_F(DateiMenue, BeendenFragtErstDieFormulierungenDannDieDatenbank)
{
    const BeendenFall faelle[] = {
        {"Abbrechen bei den Formulierungen", Antwort::Abbrechen, Antwort::Nein, false},
        {"Abbrechen bei der Datenbank", Antwort::Nein, Antwort::Abbrechen, false},
        {"beide verworfen", Antwort::Nein, Antwort::Nein, true},
    };
    for (const BeendenFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        frmMain& f = starten();
        FormulierungenGeaendert = true;
        DatenGeaendert = true;
        const QString bibliothek = GetSetting(QStringLiteral("Formulierungen"), Unbenannt);

        MeldungsSkript meldungen;
        meldungen.Erwarte(QStringLiteral("Möchten Sie die Formulierungs-Änderungen in ") + bibliothek +
                              QStringLiteral(" speichern?"),
                          fall.formulierungen);
        meldungen.Erwarte(speicherfrage(Unbenannt), fall.datenbank);
        f.mnuFileExit_Click();
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(f.isVisible(), !fall.geschlossen);

        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

} // namespace
