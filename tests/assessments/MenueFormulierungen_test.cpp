// The phrase library menu with each answer of its questions and dialogs.
#include <QDateTime>
#include <QFile>

#include "Reiterhilfe.h"
#include "common/Skript.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "platform/Einstellungen.h"

namespace {
const QByteArray Kopf = "[Beurteilungsvorlagen f\xFCr Leistungskontor 3.0]\r\n";

// Settings key that holds the current library file; the tests read it after each menu action.
const QString Setting = QStringLiteral("Formulierungen");

TEST_F(Reiter4, NeuNachDerSpeicherfrage)
{
    FormulierungenGeaendert = true;
    {
        MeldungsSkript m;
        // Abbrechen at the save question leaves the fixture's 2 areas in place.
        m.Erwarte(QStringLiteral("Möchten Sie die Formulierungs-Änderungen in Unbenannt speichern?"), Antwort::Abbrechen);
        f->mnuFormulierungenNeu_Click();
    }
    EXPECT_EQ(AnzahlLernbereiche, 2);
    {
        MeldungsSkript m;
        // Nein discards the changes without saving and empties the library, and the current file
        // becomes "Unbenannt".
        m.Erwarte(QStringLiteral("Möchten Sie die Formulierungs-Änderungen in Unbenannt speichern?"), Antwort::Nein);
        f->mnuFormulierungenNeu_Click();
    }
    EXPECT_EQ(AnzahlLernbereiche, 0);
    EXPECT_FALSE(FormulierungenGeaendert);
    EXPECT_EQ(GetSetting(Setting, QString()), "Unbenannt");
    // Only the bold placeholder node is left in the tree, and the grid has a single row.
    ASSERT_EQ(b->NodesCount(), 1);
    EXPECT_EQ(b->NodeText(1), "**Neuer Lernbereich**");
    EXPECT_TRUE(b->NodeBold(1));
    EXPECT_EQ(g->Rows(), 1);
}

TEST_F(Reiter4, OeffnenHinzufuegenSpeichern)
{
    const QString a = TestDatei(QStringLiteral("A.txt"));
    const QString z = TestDatei(QStringLiteral("Z.txt"));
    DateiBytesSchreiben(a, Kopf + "[Sport]\r\n+ ***** l\xE4uft schnell.\r\n");
    DateiBytesSchreiben(z, Kopf + "[Kunst]\r\no ***** malt.\r\n");
    {
        DialogSkript d;
        // A cancelled dialog leaves the library as it was; only the dialog's title and filter are
        // recorded.
        d.Abbrechen();
        f->mnuFormulierungenOpen_Click();
        EXPECT_EQ(d.Gezeigt().at(0).DialogTitle, "Öffnen");
        EXPECT_EQ(d.Gezeigt().at(0).Filter, "Beurteilungsformulierungen (*.txt)|*.txt");
    }
    EXPECT_EQ(AnzahlLernbereiche, 2);
    {
        DialogSkript d;
        d.Datei(a);
        f->mnuFormulierungenOpen_Click();
    }
    EXPECT_EQ(AnzahlLernbereiche, 1);
    EXPECT_EQ(b->NodeText(1), "Sport");
    EXPECT_EQ(GetSetting(Setting, QString()), a);
    {
        DialogSkript d;
        d.Datei(z);
        // Adding appends area "Kunst" and marks the library as changed, but the current file stays
        // a.
        f->mnuFormulierungenHinzufuegen_Click();
        EXPECT_EQ(d.Gezeigt().at(0).DialogTitle, "Hinzufügen");
    }
    EXPECT_EQ(AnzahlLernbereiche, 2);
    EXPECT_EQ(b->NodeText(2), "Kunst");
    EXPECT_TRUE(FormulierungenGeaendert);
    EXPECT_EQ(GetSetting(Setting, QString()), a);

    // Save writes to the current file a without a dialog: the header, then each area in brackets
    // followed by its phrases, every line ending in CR LF.
    f->mnuFormulierungenSave_Click();
    EXPECT_EQ(DateiBytes(a), Kopf + "[Sport]\r\n+ ***** l\xE4uft schnell.\r\n[Kunst]\r\no ***** malt.\r\n");
    EXPECT_FALSE(FormulierungenGeaendert);

    // Save as onto an existing file: only Yes replaces it.
    Lernbereiche[2].Name = QStringLiteral("Werken");
    for (Antwort antwort : {Antwort::Nein, Antwort::Abbrechen, Antwort::Ja}) {
        DialogSkript d;
        d.Datei(z);
        MeldungsSkript m;
        m.Erwarte(QStringLiteral("Soll die bereits existierende Datei ") + z + QStringLiteral(" ersetzt werden?"), antwort);
        f->mnuFormulierungenSaveAs_Click();
        EXPECT_EQ(d.Gezeigt().at(0).DialogTitle, "Speichern unter...");
        EXPECT_EQ(d.Gezeigt().at(0).Filter, "Beurteilungsformulierungen (Version 3.0)|*.txt");
        EXPECT_EQ(d.Gezeigt().at(0).FileName, antwort == Antwort::Nein ? a : a);
        // Only Ja writes "[Werken]" into z; Nein and Abbrechen leave the file as it was.
        EXPECT_EQ(DateiBytes(z).contains("[Werken]"), antwort == Antwort::Ja);
    }
    // After the Ja round, z is the current file.
    EXPECT_EQ(GetSetting(Setting, QString()), z);
}

TEST_F(Reiter4, SicherheitskopieUndWiederherstellen)
{
    {
        MeldungsSkript m;
        m.Erwarte(QStringLiteral("Die Datei bitte erst speichern, bevor eine Sicherheitskopie angelegt werden kann!"));
        // No file is set yet, so the backup is refused with a message.
        f->mnuFormulierungenBackup_Click();
    }
    // Without a backup file the restore does nothing and shows nothing.
    f->mnuFormulierungenRestore_Click();

    const QString datei = TestDatei(QStringLiteral("Deutsch.txt"));
    // The current file is set to a path that does not exist.
    SaveSetting(Setting, datei);
    {
        // The file is not there: the copy fails and says so; library and mark stay.
        FormulierungenGeaendert = false;
        MeldungsSkript m;
        // The backup gets the same base name with ".bak" in the same folder. This message
        // separates its lines with a lone "\r".
        m.Erwarte(QStringLiteral("Die Sicherheitskopie ") + TestDatei(QStringLiteral("Deutsch.bak"))
                      + QStringLiteral(" konnte nicht erstellt werden!\rDie Datei ") + datei
                      + QStringLiteral(" ließ sich nicht lesen oder die Kopie nicht schreiben."),
                  Antwort::OK, QStringLiteral("Warnung:"));
        f->mnuFormulierungenBackup_Click();
        EXPECT_EQ(AnzahlLernbereiche, 2);
        EXPECT_FALSE(FormulierungenGeaendert);
    }
    // A failed copy leaves no .bak file behind.
    EXPECT_FALSE(QFile::exists(TestDatei(QStringLiteral("Deutsch.bak"))));

    // With unsaved changes, the backup first asks to save. Ja writes the fixture library, which
    // contains "[Rechnen]", and then the copy matches it byte for byte.
    FormulierungenGeaendert = true;
    {
        MeldungsSkript m;
        m.Erwarte(QStringLiteral("Möchten Sie die Formulierungs-Änderungen in ") + datei + QStringLiteral(" speichern?"),
                  Antwort::Ja);
        m.Erwarte(QStringLiteral("Von Ihren Beurteilungsformulierungen wurde eine Sicherheitskopie erstellt!"));
        f->mnuFormulierungenBackup_Click();
    }
    EXPECT_EQ(DateiBytes(TestDatei(QStringLiteral("Deutsch.bak"))), DateiBytes(datei));
    EXPECT_TRUE(DateiBytes(datei).contains("[Rechnen]"));
}
// A library that fails to read midway leaves the library loaded before, unless its
// backup is taken: a later save must not write the part read over the other file.
TEST_F(Reiter4, FehlgeschlagenesOeffnenBehaeltDieBibliothek)
{
    const QString a = TestDatei(QStringLiteral("A.txt"));
    const QString b2 = TestDatei(QStringLiteral("B.txt"));
    const QByteArray aBytes = Kopf + "[Sport]\r\n+ ***** l\xE4uft schnell.\r\n";
    QByteArray bBytes = Kopf + "[Kunst]\r\n";
    for (int i = 1; i <= KapazitaetFloskeln + 1; ++i)
        bBytes += "o ***** malt Bild " + QByteArray::number(i) + ".\r\n";
    DateiBytesSchreiben(a, aBytes);
    DateiBytesSchreiben(b2, bBytes);
    const QString sicherung = TestDatei(QStringLiteral("B.bak"));
    DateiBytesSchreiben(sicherung, Kopf + "[Werken]\r\n- ***** s\xE4gt schief.\r\n");
    {
        QFile f(sicherung);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // A fixed modification time, which the question quotes as day.month.year and time.
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2006, 12, 13), QTime(14, 18, 5)), QFileDevice::FileModificationTime));
    }
    const QString bericht = QStringLiteral("Fehler beim Einlesen der Beurteilungsvorlagen!\r\n"
                                           "Die BeurteilungsFormulierungen-Datei %1 ist beschädigt oder hat ungültige Daten!\r\n\r\n"
                                           "Fehlerindizien:\r\n"
                                           "--------------------------------------------------\r\n"
                                           "fehlerhafte Zeile in der Datei :  203\r\n"
                                           "Der Fehler liegt im 1. Lernbereich.\r\n"
                                           "fehlerhafte Zeile:\r\n"
                                           " -------------------\r\n"
                                           "o ***** malt Bild 201.")
                                .arg(b2);
    const QString frage = QStringLiteral("Zu Ihren aktuellen Beurteilungsformulierungen existiert eine Sicherheitskopie vom "
                                         "13.12.2006 14:18:05.\r\nMöchten Sie wirklich alle seitdem gemachten Änderungen "
                                         "verwerfen und Sicherheitskopie wiederherstellen?");
    {
        DialogSkript d;
        d.Datei(a);
        f->mnuFormulierungenOpen_Click();
    }
    {
        DialogSkript d;
        d.Datei(b2);
        MeldungsSkript m;
        m.Erwarte(bericht);
        // Nein keeps the library loaded before (A), as the checks below show.
        m.Erwarte(frage, Antwort::Nein, QStringLiteral("Sicherheitsabfrage:"));
        f->mnuFormulierungenOpen_Click();
    }
    EXPECT_EQ(AnzahlLernbereiche, 1);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 1);
    EXPECT_EQ(Lernbereiche[2].Anzahl, 0);
    EXPECT_EQ(b->NodeText(1), "Sport");
    EXPECT_EQ(GetSetting(Setting, QString()), a);
    EXPECT_FALSE(FormulierungenGeaendert);
    // Saving writes A back unchanged and never touches B.txt with the part that was read.
    f->mnuFormulierungenSave_Click();
    EXPECT_EQ(DateiBytes(a), aBytes);
    EXPECT_EQ(DateiBytes(b2), bBytes);

    // The backup taken: the restored file is the library now.
    {
        DialogSkript d;
        d.Datei(b2);
        MeldungsSkript m;
        m.Erwarte(bericht);
        // Ja restores the backup, renames the broken file to B_err.txt and makes b2 the current
        // file again. A stays untouched.
        m.Erwarte(frage, Antwort::Ja, QStringLiteral("Sicherheitsabfrage:"));
        m.Erwarte(QStringLiteral("Die Beurteilungsformulierungen wurden aus ihrer Sicherheitskopie wiederhergestellt!\r\n"
                                 "Die ursprüngliche Datei wurde in ")
                  + TestDatei(QStringLiteral("B_err.txt")) + QStringLiteral(" umbenannt!"));
        f->mnuFormulierungenOpen_Click();
    }
    EXPECT_EQ(AnzahlLernbereiche, 1);
    EXPECT_EQ(b->NodeText(1), "Werken");
    EXPECT_EQ(GetSetting(Setting, QString()), b2);
    EXPECT_EQ(DateiBytes(a), aBytes);
}
}
