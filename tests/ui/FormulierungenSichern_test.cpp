// The save question of the phrase library and its restore from the backup copy.
#include "FormulierungenTesthilfe.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "assessments/FormulierungenDatei.h"
#include "assessments/FormulierungenSichern.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fensterdienste.h"
#include "platform/Einstellungen.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"

namespace {
// The setting that names the library file; the save tests expect it to move to a newly chosen file
// only after that file was written, and to stay as it was otherwise.
const QString Setting = QStringLiteral("Formulierungen");

// Replaces the library in memory with one area holding one phrase, the smallest library whose
// saved bytes the tests can spell out in full.
void EinBereich(const QString& name, const QString& floskel)
{
    AnzahlLernbereiche = 1;
    Lernbereiche[1] = LernbereichSatz{};
    Lernbereiche[1].Name = name;
    Lernbereiche[1].Anzahl = 1;
    Lernbereiche[1].Floskel[1] = floskel;
    // Zeroes the phrase count of the slot right after the single area, so that slot holds no
    // phrases whatever an earlier step left there.
    Lernbereiche[2].Anzahl = 0;
}

// Resets the shared definitions before each test and routes the window services to the counting
// member, so each test can check how often pending input was committed and the view refreshed;
// TearDown unhooks them again before the member is destroyed.
class FormulierungenSichernTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        FensterdiensteSetzen(&dienste);
    }
    void TearDown() override { FensterdiensteSetzen(nullptr); }
    ZaehlendeDienste dienste;
};

// The bytes a save of EinBereich("Neu", "+ geändert") must leave in the file: head line, bracketed
// area name and phrase line, each ended by CR LF.
const QByteArray Geaendert = Kopf + "[Neu]\r\n+ ge\xE4ndert\r\n";

TEST_F(FormulierungenSichernTest, OhneAenderungFragtNichtsAberCommitetDieEingabe)
{
    // With nothing expected yet, the first call shows no question, still commits pending input
    // once and reports true.
    MeldungsSkript meldungen;
    EXPECT_TRUE(FormulierungenSpeichernFragen());
    EXPECT_EQ(dienste.abgeschlossen, 1);

    // The commit of a pending edit is itself a change, and then the question comes.
    dienste.beimAbschliessen = [] { FormulierungenGeaendert = true; };
    // Cancel on the save question makes the call return false, telling the caller to stop.
    meldungen.Erwarte(QStringLiteral("Möchten Sie die Formulierungs-Änderungen in Unbenannt speichern?"),
                      Antwort::Abbrechen, QStringLiteral("Leistungskontor"));
    EXPECT_FALSE(FormulierungenSpeichernFragen());
}

TEST_F(FormulierungenSichernTest, AntwortwegeDerSpeicherfrage)
{
    const QString benannt = TestDatei(QStringLiteral("Lib.txt"));
    const QString gewaehlt = TestDatei(QStringLiteral("Gewaehlt.txt"));
    // A plain file named keinOrdner stands where the folder of unerreichbar would have to be, so
    // writing that path must fail.
    BytesSchreiben(TestDatei(QStringLiteral("keinOrdner")), "x");
    const QString unerreichbar = TestDatei(QStringLiteral("keinOrdner/Lib.txt"));
    const QByteArray alt = Kopf + "[Alt]\r\n";
    enum class Dialog { Keiner, Waehlt, Abbruch };
    struct Fall {
        const char* name;
        QString datei;                 // the setting; "Unbenannt" = no file yet
        std::vector<Antwort> antworten; // save question, then replace question
        Dialog dialog;
        bool gewaehltVorhanden;
        bool ergebnis;
        QString geschrieben; // the file that must now hold the library; empty = none
    };
    const QString U = QStringLiteral("Unbenannt");
    // Each case gives the setting, the answers in the order asked, what the file dialog does,
    // whether the chosen file exists beforehand, the expected return value and the file that must
    // hold the library. For example "Ja ohne Datei, ersetzen Nein": Yes to saving, the dialog
    // picks Gewaehlt.txt, which exists, No to replacing, so false comes back and Gewaehlt.txt
    // keeps alt.
    const std::vector<Fall> faelle{
        {"Nein", benannt, {Antwort::Nein}, Dialog::Keiner, false, true, {}},
        {"Abbrechen", benannt, {Antwort::Abbrechen}, Dialog::Keiner, false, false, {}},
        {"Ja mit Datei", benannt, {Antwort::Ja}, Dialog::Keiner, false, true, benannt},
        {"Ja ohne Datei, neue Datei gewaehlt", U, {Antwort::Ja}, Dialog::Waehlt, false, true, gewaehlt},
        {"Ja ohne Datei, Dialog abgebrochen", U, {Antwort::Ja}, Dialog::Abbruch, false, false, {}},
        {"Ja ohne Datei, ersetzen Ja", U, {Antwort::Ja, Antwort::Ja}, Dialog::Waehlt, true, true, gewaehlt},
        {"Ja ohne Datei, ersetzen Nein", U, {Antwort::Ja, Antwort::Nein}, Dialog::Waehlt, true, false, {}},
        {"Ja ohne Datei, ersetzen Abbrechen", U, {Antwort::Ja, Antwort::Abbrechen}, Dialog::Waehlt, true, false, {}},
        {"Ja, Schreiben scheitert", unerreichbar, {Antwort::Ja}, Dialog::Keiner, false, false, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both target files are removed first so a file written in one case cannot pass for the
        // output of the next.
        QFile::remove(benannt);
        QFile::remove(gewaehlt);
        // An existing chosen file is what makes the replace question appear.
        if (f.gewaehltVorhanden)
            BytesSchreiben(gewaehlt, alt);
        SaveSetting(Setting, f.datei);
        EinBereich(QStringLiteral("Neu"), QStringLiteral("+ geändert"));
        // Marking the library changed is what makes the save question appear at all.
        FormulierungenGeaendert = true;

        MeldungsSkript meldungen;
        meldungen.Erwarte(QStringLiteral("Möchten Sie die Formulierungs-Änderungen in ") + f.datei
                              + QStringLiteral(" speichern?"),
                          f.antworten[0], QStringLiteral("Leistungskontor"));
        // The replace question is scripted only when a second answer is given, which is only when
        // the chosen file already exists.
        if (f.antworten.size() > 1)
            meldungen.Erwarte(QStringLiteral("Soll die bereits existierende Datei ") + gewaehlt
                                  + QStringLiteral(" ersetzt werden?"),
                              f.antworten[1], QStringLiteral("Leistungskontor"));
        // The unreachable path must bring the write-failure warning, answered with OK, before
        // false comes back.
        if (f.datei == unerreichbar)
            meldungen.Erwarte(Schreibfehler(unerreichbar), Antwort::OK, QStringLiteral("Warnung:"));
        DialogSkript dialoge;
        // Waehlt makes the dialog return Gewaehlt.txt; Abbruch makes it return as cancelled.
        if (f.dialog == Dialog::Waehlt)
            dialoge.Datei(gewaehlt);
        else if (f.dialog == Dialog::Abbruch)
            dialoge.Abbrechen();

        EXPECT_EQ(FormulierungenSpeichernFragen(), f.ergebnis);
        // Both scripts must be used up, so an expected question or dialog that never came fails
        // the case.
        meldungen.PruefeAlleGezeigt();
        dialoge.PruefeAlleGezeigt();
        if (f.dialog != Dialog::Keiner) {
            // When a dialog was scripted, exactly one save dialog with this title and filter must
            // have been opened.
            ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
            EXPECT_EQ(dialoge.Gezeigt()[0].art, QStringLiteral("save"));
            EXPECT_EQ(dialoge.Gezeigt()[0].DialogTitle, QStringLiteral("Speichern unter..."));
            EXPECT_EQ(dialoge.Gezeigt()[0].Filter, QStringLiteral("Beurteilungsformulierungen|*.txt"));
        }

        // Only "No" discards; a stopped or failed save keeps the changes marked.
        const bool verworfen = f.antworten[0] == Antwort::Nein;
        EXPECT_EQ(FormulierungenGeaendert, !f.ergebnis && !verworfen);
        // A written file holds exactly Geaendert and becomes the setting; in "Ja ohne Datei, neue
        // Datei gewaehlt" the setting moves from Unbenannt to Gewaehlt.txt.
        if (!f.geschrieben.isEmpty()) {
            EXPECT_EQ(BytesLesen(f.geschrieben), Geaendert);
            EXPECT_EQ(GetSetting(Setting, QString()), f.geschrieben);
        } else {
            EXPECT_FALSE(QFile::exists(benannt));
            EXPECT_EQ(BytesLesen(gewaehlt), f.gewaehltVorhanden ? alt : QByteArray());
            EXPECT_EQ(GetSetting(Setting, QString()), f.datei);
        }
    }
}

// A fixed modification time for the backup, so the time quoted in Frage can be spelled out
// exactly.
QDateTime Sicherungszeit()
{
    return QDateTime(QDate(2006, 12, 13), QTime(14, 18, 5));
}

// Writes a backup and stamps it with Sicherungszeit, the time the restore question quotes.
void SicherungAnlegen(const QString& pfad, const QByteArray& inhalt)
{
    BytesSchreiben(pfad, inhalt);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(Sicherungszeit(), QFileDevice::FileModificationTime));
}

// The confirmation question; its time must be Sicherungszeit in the format the restore uses.
const QString Frage = QStringLiteral(
    "Zu Ihren aktuellen Beurteilungsformulierungen existiert eine Sicherheitskopie vom 13.12.2006 14:18:05.\r\n"
    "Möchten Sie wirklich alle seitdem gemachten Änderungen verwerfen und Sicherheitskopie wiederherstellen?");

// Keeps the counting fixture and names the library, its backup with the .bak ending, and the first
// name for the kept copy of the current file. The byte above ASCII in gesichert must come back as
// the character checked in the restore test.
class FormulierungenWiederherstellenTest : public FormulierungenSichernTest {
protected:
    QString datei = TestDatei(QStringLiteral("Lib.txt"));
    QString sicherung = TestDatei(QStringLiteral("Lib.bak"));
    QString fehlerkopie = TestDatei(QStringLiteral("Lib_err.txt"));
    QByteArray aktuell = Kopf + "[Aktuell]\r\n+ aktuell\r\n";
    QByteArray gesichert = Kopf + "[Gesichert]\r\n- gesichert \x80\r\n";
};

TEST_F(FormulierungenWiederherstellenTest, OhneDateiKurzerPfadOderOhneSicherungGeschiehtNichts)
{
    // No question is scripted, so none of the three paths may ask anything.
    MeldungsSkript meldungen;
    const QString vorher = QDir::currentPath();
    // The relative backups below land in the test folder, which is also where the short paths are
    // resolved.
    ASSERT_TRUE(QDir::setCurrent(TestOrdner()));
    // Backups that the rejected paths would name, so only the path rule can keep them out.
    BytesSchreiben(QStringLiteral(".bak"), gesichert);
    BytesSchreiben(QStringLiteral("Unbenn.bak"), gesichert);
    BytesSchreiben(datei, aktuell);
    EinBereich(QStringLiteral("Speicher"), QStringLiteral("+ x"));

    // abcd and Unbenannt are refused by the path rule; datei passes it but has no backup, so all
    // three calls return without effect.
    for (const QString& pfad : {QStringLiteral("abcd"), QStringLiteral("Unbenannt"), datei})
        FormulierungenWiederherstellen(pfad);
    // The working directory is put back before the checks so later tests resolve relative paths as
    // before.
    QDir::setCurrent(vorher);

    // File, error copy, memory, view refresh and input commit must all be untouched.
    EXPECT_EQ(BytesLesen(datei), aktuell);
    EXPECT_FALSE(QFile::exists(fehlerkopie));
    EXPECT_EQ(Lernbereiche[1].Name, QStringLiteral("Speicher"));
    EXPECT_EQ(dienste.aktualisiert, 0);
    EXPECT_EQ(dienste.abgeschlossen, 0);
}

TEST_F(FormulierungenWiederherstellenTest, NeinLaesstAllesUnveraendert)
{
    // The backup exists here, so only the No answer keeps the restore from happening.
    BytesSchreiben(datei, aktuell);
    SicherungAnlegen(sicherung, gesichert);
    EinBereich(QStringLiteral("Speicher"), QStringLiteral("+ x"));
    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage, Antwort::Nein, QStringLiteral("Sicherheitsabfrage:"));

    FormulierungenWiederherstellen(datei);
    EXPECT_EQ(BytesLesen(datei), aktuell);
    EXPECT_FALSE(QFile::exists(fehlerkopie));
    EXPECT_EQ(Lernbereiche[1].Name, QStringLiteral("Speicher"));
    EXPECT_EQ(dienste.aktualisiert, 0);
}

TEST_F(FormulierungenWiederherstellenTest, JaBehaeltDieDateiAlsErrKopieUndLiestDieSicherung)
{
    // An older "_err.txt" copy with other bytes stays; the file goes beside it.
    const QString zweite = TestDatei(QStringLiteral("Lib_err2.txt"));
    // Two passes: without an older error copy the file goes to Lib_err.txt; with one, that copy
    // stays and the file goes to Lib_err2.txt.
    for (const bool aeltere : {false, true}) {
        SCOPED_TRACE(aeltere);
        const QString kopie = aeltere ? zweite : fehlerkopie;
        QFile::remove(fehlerkopie);
        BytesSchreiben(datei, aktuell);
        if (aeltere)
            BytesSchreiben(fehlerkopie, "ältere Fehlerkopie");
        SicherungAnlegen(sicherung, gesichert);
        EinBereich(QStringLiteral("Speicher"), QStringLiteral("+ x"));
        // Set changed so the final check shows that the restore clears the mark.
        FormulierungenGeaendert = true;
        const QString meldung = QStringLiteral("Die Beurteilungsformulierungen wurden aus ihrer Sicherheitskopie "
                                               "wiederhergestellt!\r\nDie ursprüngliche Datei wurde in ")
            + kopie + QStringLiteral(" umbenannt!");
        MeldungsSkript meldungen;
        meldungen.Erwarte(Frage, Antwort::Ja, QStringLiteral("Sicherheitsabfrage:"));
        meldungen.Erwarte(meldung, Antwort::OK, QStringLiteral("Leistungskontor"));

        FormulierungenWiederherstellen(datei);
        meldungen.PruefeAlleGezeigt();
        // The backup's bytes are now the file, the old file's bytes are in the copy, and the
        // backup itself stays in place.
        EXPECT_EQ(BytesLesen(datei), gesichert);
        EXPECT_EQ(BytesLesen(kopie), aktuell);
        EXPECT_EQ(BytesLesen(fehlerkopie), aeltere ? QByteArray("ältere Fehlerkopie") : aktuell);
        EXPECT_EQ(QFile::exists(zweite), aeltere);
        EXPECT_EQ(BytesLesen(sicherung), gesichert);
        // The success message is appended to the error log as well.
        EXPECT_TRUE(Fehlerlog().endsWith(meldung + QStringLiteral("\r\n")));
    }
    // After the second pass memory holds the backup's single area, with the phrase read back as
    // checked below.
    ASSERT_EQ(AnzahlLernbereiche, 1);
    EXPECT_EQ(Lernbereiche[1].Floskel[1], QStringLiteral("- gesichert €"));
    EXPECT_FALSE(FormulierungenGeaendert);
    EXPECT_EQ(GetSetting(Setting, QString()), datei);
    // One view refresh per pass and no input commit: restoring replaces the library without
    // committing pending edits.
    EXPECT_EQ(dienste.aktualisiert, 2);
    EXPECT_EQ(dienste.abgeschlossen, 0);
}

TEST_F(FormulierungenWiederherstellenTest, OhneUrspruenglicheDateiMeldetSieKeineUmbenennung)
{
    SicherungAnlegen(sicherung, gesichert);
    MeldungsSkript meldungen;
    // Without a current file there is nothing to rename, so the success message ends after its
    // first sentence.
    meldungen.Erwarte(Frage, Antwort::Ja);
    meldungen.Erwarte(
        QStringLiteral("Die Beurteilungsformulierungen wurden aus ihrer Sicherheitskopie wiederhergestellt!"));

    FormulierungenWiederherstellen(datei);
    EXPECT_EQ(BytesLesen(datei), gesichert);
    EXPECT_FALSE(QFile::exists(fehlerkopie));
    EXPECT_EQ(Lernbereiche[1].Name, QStringLiteral("Gesichert"));
    // The backup was still read in and the view refreshed once.
    EXPECT_EQ(dienste.aktualisiert, 1);
}

TEST_F(FormulierungenWiederherstellenTest, ScheitertDieErrKopieWirdNichtsErsetzt)
{
    BytesSchreiben(datei, aktuell);
    SicherungAnlegen(sicherung, gesichert);
    // Folders in the way of every copy.
    ASSERT_TRUE(QDir().mkdir(fehlerkopie));
    for (int n = 2; n <= 9; ++n)
        ASSERT_TRUE(QDir().mkdir(TestDatei(QStringLiteral("Lib_err%1.txt").arg(n))));
    EinBereich(QStringLiteral("Speicher"), QStringLiteral("+ x"));
    FormulierungenGeaendert = true;
    // The message names the first and the last candidate name.
    const QString meldung = QStringLiteral("Die Beurteilungsformulierungen wurden nicht wiederhergestellt!\r\n"
                                           "Die Datei ")
        + datei + QStringLiteral(" konnte nicht gesichert werden: die Namen ") + fehlerkopie + QStringLiteral(" bis ")
        + TestDatei(QStringLiteral("Lib_err9.txt"))
        + QStringLiteral(" sind alle schon durch andere Dateien belegt; sie bleibt unverändert.");
    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage, Antwort::Ja);
    meldungen.Erwarte(meldung);

    FormulierungenWiederherstellen(datei);
    meldungen.PruefeAlleGezeigt();
    // Since the current file could not be kept, the restore stops before touching anything: file,
    // memory and changed mark stay, and the view is not refreshed.
    EXPECT_EQ(BytesLesen(datei), aktuell);
    EXPECT_EQ(Lernbereiche[1].Name, QStringLiteral("Speicher"));
    EXPECT_TRUE(FormulierungenGeaendert);
    EXPECT_EQ(dienste.aktualisiert, 0);
    EXPECT_TRUE(Fehlerlog().endsWith(meldung + QStringLiteral("\r\n")));
}
} // namespace
