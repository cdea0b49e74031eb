// A library file that the start could read only in part: the part read is loaded, and
// before a save writes it over the file, the whole file is kept beside it.
#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include "assessments/FormulierungenDatei.h"
#include "assessments/floskeln/Lernbereichsaenderungen.h"
#include "common/Dateigroessengrenze.h"
#include "common/Skript.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Aufbewahrung.h"
#include "platform/Einstellungen.h"
#include "platform/Programmordner.h"
#include "ui/FormulierungenTesthilfe.h"

namespace {

// Builds phrase lines "+ F1" to "+ F<anzahl>", each ended by CR LF. Floskeln(201) is one more than
// the 200 phrases the read keeps.
QByteArray Floskeln(int anzahl)
{
    QByteArray b;
    for (int i = 1; i <= anzahl; ++i)
        b += "+ F" + QByteArray::number(i) + "\r\n";
    return b;
}

// Builds the read's error report from the path, the reported line number and the shown line text.
// It always names the first learning area, so cases in other areas replace that part of the text.
QString Bericht(const QString& pfad, int zeile, const QString& text)
{
    return QStringLiteral("Fehler beim Einlesen der Beurteilungsvorlagen!\r\n"
                          "Die BeurteilungsFormulierungen-Datei %1 ist beschädigt oder hat ungültige Daten!\r\n\r\n"
                          "Fehlerindizien:\r\n"
                          "--------------------------------------------------\r\n"
                          "fehlerhafte Zeile in der Datei :  %2\r\n"
                          "Der Fehler liegt im 1. Lernbereich.\r\n"
                          "fehlerhafte Zeile:\r\n"
                          " -------------------\r\n")
               .arg(pfad)
               .arg(zeile)
        + text;
}

class BeschaedigteBibliothek : public ::testing::Test {
protected:
    void SetUp() override { DefinitionenZuruecksetzen(); }
    // Deletes any main window a case left open and resets the definitions, so the next test starts
    // the same way as this one did.
    void TearDown() override
    {
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
};

TEST_F(BeschaedigteBibliothek, SpeichernBewahrtDieGanzeDateiDaneben)
{
    const QString datei = TestDatei(QStringLiteral("Lib.txt"));
    const QString fehlerkopie = TestDatei(QStringLiteral("Lib_err.txt"));
    const QString sicherung = TestDatei(QStringLiteral("Lib.bak"));
    const QByteArray rest = "[B]\r\n+ b\r\n";
    const QByteArray zuViele = Kopf + "[A]\r\n" + Floskeln(201) + rest;
    const QByteArray langeZeile = Kopf + "[A]\r\n+ kurz\r\n+ " + QByteArray(MaxFormulierungszeilenbytes, 'x') + "\r\n" + rest;
    const QString zuVieleBericht = Bericht(datei, 203, QStringLiteral("+ F201"));
    const QString langeBericht =
        Bericht(datei, 4, QStringLiteral("+ ") + QString(FehlerzeileAngezeigt - 2, u'x') + QStringLiteral(" …"));
    // Neu keeps the copy as Lib_err.txt. Zweite finds an older Lib_err.txt, so the copy goes to
    // Lib_err2.txt. Scheitert makes the copy fail.
    enum class Kopie { Neu, Zweite, Scheitert };
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QString bericht;
        QByteArray gespeichert; // what the save writes over the file
        bool sicherung = false; // a backup copy is there; its offer is answered No
        bool floskelNeu = false; // a phrase is added before the save
        Kopie kopie = Kopie::Neu;
    };
    const Fall faelle[] = {
        {"201. Floskel, ohne Aenderung", zuViele, zuVieleBericht, Kopf + "[A]\r\n" + Floskeln(200)},
        {"lange Zeile, Sicherheitskopie abgelehnt", langeZeile, langeBericht, Kopf + "[A]\r\n+ kurz\r\n", true},
        {"lange Zeile, eine Floskel mehr", langeZeile, langeBericht, Kopf + "[A]\r\n+ kurz\r\no neu\r\n", false, true},
        // An older kept copy holds other bytes: it stays, the file goes beside it.
        {"aeltere Fehlerkopie", zuViele, zuVieleBericht, Kopf + "[A]\r\n" + Floskeln(200), false, false, Kopie::Zweite},
        // Where the file cannot be kept, it is not written over.
        {"Kopie scheitert", langeZeile, langeBericht, {}, false, false, Kopie::Scheitert},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Removes every file an earlier case may have left, so each case starts from the same
        // folder.
        for (const QString& p : {datei, fehlerkopie, sicherung, TestDatei(QStringLiteral("Lib_err2.txt"))})
            QFile::remove(p);
        DateiBytesSchreiben(datei, fall.inhalt);
        const QByteArray aelter = Kopf + "[Aelter]\r\n";
        if (fall.kopie == Kopie::Zweite)
            DateiBytesSchreiben(fehlerkopie, aelter);
        MeldungsSkript meldungen;
        // In every case the start first shows the report of the damaged file.
        meldungen.Erwarte(fall.bericht, Antwort::OK, QStringLiteral("Leistungskontor"));
        if (fall.sicherung) {
            DateiBytesSchreiben(sicherung, Kopf + "[Gesichert]\r\n");
            QFile f(sicherung);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // Fixes the backup's modification time so the text of the restore question is known in
            // advance. Answering No keeps the partly read library.
            ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2006, 12, 13), QTime(14, 18, 5)), QFileDevice::FileModificationTime));
            meldungen.Erwarte(QStringLiteral("Zu Ihren aktuellen Beurteilungsformulierungen existiert eine "
                                             "Sicherheitskopie vom 13.12.2006 14:18:05.\r\nMöchten Sie wirklich alle "
                                             "seitdem gemachten Änderungen verwerfen und Sicherheitskopie wiederherstellen?"),
                              Antwort::Nein, QStringLiteral("Sicherheitsabfrage:"));
        }
        // With the first-run flag answered and the library path set, Main opens this file as it
        // would at a normal start.
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        SaveSetting(QStringLiteral("Formulierungen"), datei);
        Main();
        meldungen.PruefeAlleGezeigt();
        // In every case the read stops inside area A, so A is the only area loaded.
        ASSERT_EQ(AnzahlLernbereiche, 1);
        if (fall.floskelNeu) {
            // Adds the phrase "neu" to area 1. The expected file shows it saved as "o neu" after
            // "+ kurz".
            ASSERT_EQ(FloskelFestschreiben(1, Lernbereiche[1].Anzahl, QStringLiteral("neu")), Bereichsaenderung::Geaendert);
        }

        // The copy's name depends on the case: Lib_err2.txt when an older Lib_err.txt is already
        // there, Lib_err.txt otherwise.
        const QString kopie = TestDatei(fall.kopie == Kopie::Zweite ? QStringLiteral("Lib_err2.txt") : QStringLiteral("Lib_err.txt"));
        if (fall.kopie == Kopie::Scheitert) {
            meldungen.Erwarte(QStringLiteral("Die Beurteilungsformulierungen wurden nicht gespeichert!\r\nDie Datei ") + datei
                                  + QStringLiteral(" wurde nicht vollständig eingelesen und konnte vor dem Überschreiben "
                                                   "nicht aufbewahrt werden.\r\nDie Datei ")
                                  + datei + QStringLiteral(" konnte nicht als ") + kopie
                                  + QStringLiteral(" gesichert werden.\r\nBitte speichern Sie die "
                                                   "Beurteilungsformulierungen unter einem anderen Namen."),
                              Antwort::OK, QStringLiteral("Warnung:"));
            {
                // A size limit one byte below the file makes keeping the copy fail. The save is
                // then refused with the warning, and the damaged file stays byte for byte.
                Dateigroessengrenze grenze(fall.inhalt.size() - 1);
                Hauptfenster->mnuFormulierungenSave_Click();
            }
            meldungen.PruefeAlleGezeigt();
            EXPECT_EQ(DateiBytes(datei), fall.inhalt);
            EXPECT_FALSE(QFile::exists(kopie));
            // Deleted here because continue skips the deletion at the end of the loop body.
            delete Hauptfenster;
            continue;
        }
        // The damaged file does not replace the readable backup that the teacher declined.
        if (fall.sicherung) {
            meldungen.Erwarte(QStringLiteral("Die Sicherheitskopie ") + sicherung
                                  + QStringLiteral(" wurde nicht ersetzt!\r\nDie Datei ") + datei
                                  + QStringLiteral(" wurde nicht vollständig eingelesen; die bisherige Sicherheitskopie "
                                                   "bleibt deshalb erhalten.\r\nSpeichern Sie zuerst die "
                                                   "Beurteilungsformulierungen (Beurteilungsformulierungen › Speichern): "
                                                   "dabei wird die Datei unverändert daneben aufbewahrt. Danach kann "
                                                   "eine Sicherheitskopie erstellt werden."),
                              Antwort::OK, QStringLiteral("Warnung:"));
            // A backup tried before the first save is refused, and the old backup keeps its bytes.
            Hauptfenster->mnuFormulierungenBackup_Click();
            meldungen.PruefeAlleGezeigt();
            EXPECT_EQ(DateiBytes(sicherung), Kopf + "[Gesichert]\r\n");
        }
        meldungen.Erwarte(QStringLiteral("Die BeurteilungsFormulierungen-Datei ") + datei
                              + QStringLiteral(" war nicht vollständig eingelesen worden!\r\nIhr bisheriger Inhalt "
                                               "wurde vor dem Speichern unverändert in ")
                              + kopie + QStringLiteral(" aufbewahrt."),
                          Antwort::OK, QStringLiteral("Leistungskontor"));
        // The first save moves the file's old bytes into the copy and writes the loaded library in
        // its place. The settings still name the original path.
        Hauptfenster->mnuFormulierungenSave_Click();
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(DateiBytes(kopie), fall.inhalt);
        EXPECT_EQ(DateiBytes(datei), fall.gespeichert);
        EXPECT_EQ(GetSetting(QStringLiteral("Formulierungen"), QString()), datei);
        if (fall.kopie == Kopie::Zweite) {
            // The older kept copy is not overwritten.
            EXPECT_EQ(DateiBytes(fehlerkopie), aelter);
        }

        // The file holds the library now: a second save keeps nothing more, and the backup
        // copy of what was saved is made.
        Hauptfenster->mnuFormulierungenSave_Click();
        EXPECT_EQ(DateiBytes(datei), fall.gespeichert);
        EXPECT_EQ(DateiBytes(kopie), fall.inhalt);
        if (fall.sicherung) {
            meldungen.Erwarte(QStringLiteral("Von Ihren Beurteilungsformulierungen wurde eine Sicherheitskopie erstellt!"));
            // After the save the backup is allowed, and it now holds exactly what was saved.
            Hauptfenster->mnuFormulierungenBackup_Click();
            meldungen.PruefeAlleGezeigt();
            EXPECT_EQ(DateiBytes(sicherung), fall.gespeichert);
        }
        delete Hauptfenster;
    }
}

// Builds the message shown after a save that kept the file beside it. The same text is later
// looked for in the error log.
QString Aufbewahrt(const QString& datei, const QString& kopie)
{
    return QStringLiteral("Die BeurteilungsFormulierungen-Datei ") + datei
        + QStringLiteral(" war nicht vollständig eingelesen worden!\r\nIhr bisheriger Inhalt wurde vor dem Speichern "
                         "unverändert in ")
        + kopie + QStringLiteral(" aufbewahrt.");
}

// A library file whose every line the read takes as what it is, and the save writes back
// as it stands, is written over without a copy. Any other file is kept beside it whole
// by the first save, with a logged message, also when the read itself succeeded.
TEST_F(BeschaedigteBibliothek, NichtGanzGeleseneDateiWirdBeimSpeichernDanebenBewahrt)
{
    const QString datei = TestDatei(QStringLiteral("Lib.txt"));
    const QString kopie = TestDatei(QStringLiteral("Lib_err.txt"));
    // Header plus 100 areas. The 100th area is refused, so 99 are read, and the save writes the
    // header and the first 99 areas only.
    QByteArray hundert;
    for (int i = 1; i <= 100; ++i)
        hundert += "[B" + QByteArray::number(i) + "]\r\n";
    std::vector<Bereich> neunundneunzig;
    for (int i = 1; i <= 99; ++i)
        neunundneunzig.push_back({QStringLiteral("B%1").arg(i), {}});
    struct Fall {
        const char* name;
        QByteArray inhalt;
        std::vector<Bereich> gelesen; // the library after the read
        QByteArray gespeichert;       // what the save writes
        bool ganz;
        QString bericht = {}; // the read's error report, when it fails
    };
    // Cases with ganz true are written back byte for byte and leave no copy. All others lead to a
    // copy, whether the read failed (bericht is set) or succeeded but writes a different form.
    const Fall faelle[] = {
        // Guards: each line is written back as it stands.
        {"Sonderzeilen", Kopf + "[A]\r\n\r\n[\r\n]\r\n+ Ende \r\n",
         {{"A", {"", "[", "]", "+ Ende "}}}, Kopf + "[A]\r\n\r\n[\r\n]\r\n+ Ende \r\n", true},
        {"Floskeln ohne Bewertung und Leerzeichen", Kopf + "[A]\r\nHallo\r\n+\r\n-x\r\n",
         {{"A", {"Hallo", "+", "-x"}}}, Kopf + "[A]\r\nHallo\r\n+\r\n-x\r\n", true},
        {"andere Zeilenenden, letzte Zeile ohne", Kopf.chopped(2) + "\n[A]\r+ a\n+ b",
         {{"A", {"+ a", "+ b"}}}, Kopf + "[A]\r\n+ a\r\n+ b\r\n", true},
        // Neighbours of the characters the writer makes blanks, far enough into the line
        // to be checked eight at a time as well as one by one.
        {"Zeichen ausserhalb von Windows-1252",
         Kopf + "[A]\r\n+ &#937; &#065; &#9; ***** liest &#8201;&#8234;&#8231;\x85\x82 gern &#8234;\r\n",
         {{"A", {QStringLiteral("+ \u03A9 &#065; &#9; ***** liest \u2009\u202A\u2027\u2026\u201A gern \u202A")}}},
         Kopf + "[A]\r\n+ &#937; &#065; &#9; ***** liest &#8201;&#8234;&#8231;\x85\x82 gern &#8234;\r\n", true},
        // The read fails: what it stops at stays out of the library.
        {"Floskel vor dem ersten Bereich", Kopf + "+ lose\r\n[A]\r\n+ a\r\n", {}, Kopf, false,
         Bericht(datei, 2, QStringLiteral("+ lose")).replace(QStringLiteral("im 1. Lern"), QStringLiteral("im 0. Lern"))},
        {"hundertster Lernbereich", Kopf + hundert, neunundneunzig, Kopf + hundert.left(hundert.indexOf("[B100]")),
         false, Bericht(datei, 101, QStringLiteral("[B100]")).replace(QStringLiteral("im 1. Lern"), QStringLiteral("im 99. Lern"))},
        // Read whole, but not as it stands: the writer gives its own header and blanks.
        {"Zusatz nach der Kopfzeile", Kopf.chopped(2) + " Grundschule am See\r\n[A]\r\n+ a\r\n",
         {{"A", {"+ a"}}}, Kopf + "[A]\r\n+ a\r\n", false},
        {"anderes 42. Zeichen der Kopfzeile", "[Beurteilungsvorlagen f\xFCr Leistungskontor_3.0]\r\n[A]\r\n",
         {{"A", {}}}, Kopf + "[A]\r\n", false},
        {"TAB in einer Floskel", Kopf + "[A]\r\n+ ***** liest gern\tund viel.\r\n",
         {{"A", {"+ ***** liest gern\tund viel."}}}, Kopf + "[A]\r\n+ ***** liest gern und viel.\r\n", false},
        {"TAB im Namen eines Lernbereichs", Kopf + "[A\tB]\r\n", {{"A\tB", {}}}, Kopf + "[A B]\r\n", false},
        {"Zeilentrenner", Kopf + "[A]\r\n+ a&#8232;b\r\n", {{"A", {QStringLiteral("+ a\u2028b")}}},
         Kopf + "[A]\r\n+ a b\r\n", false},
        {"Zeilentrenner weiter hinten", Kopf + "[A]\r\n+ ***** liest gern&#8232;und viel.\r\n",
         {{"A", {QStringLiteral("+ ***** liest gern\u2028und viel.")}}},
         Kopf + "[A]\r\n+ ***** liest gern und viel.\r\n", false},
        {"Absatztrenner", Kopf + "[Lesen und Schreiben&#8233;Sprechen]\r\n",
         {{QStringLiteral("Lesen und Schreiben\u2029Sprechen"), {}}}, Kopf + "[Lesen und Schreiben Sprechen]\r\n", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Removes the program folder's Fehlermeldungen.txt with the test files, so each case
        // starts without the previous case's log.
        for (const QString& p : {datei, kopie, ProgrammDatei(QStringLiteral("Fehlermeldungen.txt"))})
            QFile::remove(p);
        DateiBytesSchreiben(datei, fall.inhalt);
        MeldungsSkript meldungen;
        if (!fall.bericht.isEmpty())
            meldungen.Erwarte(fall.bericht, Antwort::OK, QStringLiteral("Leistungskontor"));
        // The read returns false exactly when a report is expected.
        EXPECT_EQ(FormulierungenLesen(datei, false), fall.bericht.isEmpty());
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(Bibliothek(), fall.gelesen);

        const QString meldung = Aufbewahrt(datei, kopie);
        // The kept-beside message is expected once, for the first of the two saves.
        if (!fall.ganz)
            meldungen.Erwarte(meldung, Antwort::OK, QStringLiteral("Leistungskontor"));
        // A second save keeps nothing more.
        for (int mal = 0; mal < 2; ++mal) {
            ASSERT_TRUE(FormulierungenSpeichern(datei));
            meldungen.PruefeAlleGezeigt();
            EXPECT_EQ(DateiBytes(datei), fall.gespeichert);
            EXPECT_EQ(QFile::exists(kopie), !fall.ganz);
            if (!fall.ganz) {
                EXPECT_EQ(DateiBytes(kopie), fall.inhalt);
            }
        }
        // The error log holds the message only for files that were not read whole.
        EXPECT_EQ(Fehlerlog().contains(meldung), !fall.ganz);

        // What the save wrote reads whole: the next save keeps nothing.
        EXPECT_TRUE(FormulierungenLesen(datei, false));
        // Set because the reread cleared the changes; the save must really write. The copy from
        // before stays, but no new message appears.
        FormulierungenGeaendert = true;
        ASSERT_TRUE(FormulierungenSpeichern(datei));
        EXPECT_EQ(DateiBytes(datei), fall.gespeichert);
        EXPECT_EQ(QFile::exists(kopie), !fall.ganz);
        // Over the whole case, only the read's report and a single kept-beside message may have
        // been shown.
        EXPECT_EQ(meldungen.Gezeigt().size(), size_t(!fall.bericht.isEmpty()) + size_t(!fall.ganz));
    }
}

// The program's own file, and the one it ships, are never kept beside.
TEST_F(BeschaedigteBibliothek, EigeneUndMitgelieferteDateiWerdenNichtBewahrt)
{
    MeldungsSkript meldungen;
    const QString datei = TestDatei(QStringLiteral("Eigene.txt"));
    // Builds a library by hand with edge cases: leading and trailing blanks, typographic quotes,
    // TAB, CR LF, a line separator, an empty area name and an area filled to KapazitaetFloskeln.
    AnzahlLernbereiche = 3;
    Lernbereiche[1].Name = QStringLiteral(" Deutsch – Lesen [1] ");
    Lernbereiche[1].Anzahl = 4;
    Lernbereiche[1].Floskel[1] = QStringLiteral("+ ***** liest „flüssig“.");
    Lernbereiche[1].Floskel[2] = QStringLiteral("o  ");
    Lernbereiche[1].Floskel[3] = QStringLiteral("- a\tb\r\nc\u2028d Ω");
    Lernbereiche[1].Floskel[4] = QStringLiteral("o [x]");
    Lernbereiche[2].Name = QString();
    Lernbereiche[2].Anzahl = 0;
    Lernbereiche[3].Name = QStringLiteral("Name\tmit TAB");
    Lernbereiche[3].Anzahl = KapazitaetFloskeln;
    for (int k = 1; k <= KapazitaetFloskeln; ++k)
        Lernbereiche[3].Floskel[k] = QStringLiteral("+ Satz %1").arg(k);
    Lernbereiche[4].Anzahl = 0;
    ASSERT_TRUE(FormulierungenSpeichern(datei));
    const QByteArray erste = DateiBytes(datei);

    // Reading the program's own output must count as whole. The next save then writes the same
    // bytes and keeps no copy.
    ASSERT_TRUE(FormulierungenLesen(datei, false));
    EXPECT_FALSE(UnvollstaendigeDatei(datei));
    ASSERT_TRUE(FormulierungenSpeichern(datei));
    EXPECT_EQ(DateiBytes(datei), erste);
    EXPECT_FALSE(QFile::exists(TestDatei(QStringLiteral("Eigene_err.txt"))));

    const QString vorgabe = ProgrammDatei(QStringLiteral("Formulierungen.txt"));
    // The shipped library in the program folder must match the embedded resource before it gets
    // the same check.
    ASSERT_EQ(DateiBytes(vorgabe), DateiBytes(QStringLiteral(":/vorgaben/Formulierungen.txt")));
    ASSERT_TRUE(FormulierungenLesen(vorgabe, false));
    EXPECT_FALSE(UnvollstaendigeDatei(vorgabe));
    // Neither the program's own file nor the shipped one leads to any message.
    EXPECT_TRUE(meldungen.Gezeigt().empty());
}
} // namespace
