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
#include "platform/Einstellungen.h"

namespace {
const QByteArray Kopf = "[Beurteilungsvorlagen f\xFCr Leistungskontor 3.0]\r\n";

QByteArray Floskeln(int anzahl)
{
    QByteArray b;
    for (int i = 1; i <= anzahl; ++i)
        b += "+ F" + QByteArray::number(i) + "\r\n";
    return b;
}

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
        for (const QString& p : {datei, fehlerkopie, sicherung, TestDatei(QStringLiteral("Lib_err2.txt"))})
            QFile::remove(p);
        DateiBytesSchreiben(datei, fall.inhalt);
        const QByteArray aelter = Kopf + "[Aelter]\r\n";
        if (fall.kopie == Kopie::Zweite)
            DateiBytesSchreiben(fehlerkopie, aelter);
        MeldungsSkript meldungen;
        meldungen.Erwarte(fall.bericht, Antwort::OK, QStringLiteral("Leistungskontor"));
        if (fall.sicherung) {
            DateiBytesSchreiben(sicherung, Kopf + "[Gesichert]\r\n");
            QFile f(sicherung);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2006, 12, 13), QTime(14, 18, 5)), QFileDevice::FileModificationTime));
            meldungen.Erwarte(QStringLiteral("Zu Ihren aktuellen Beurteilungsformulierungen existiert eine "
                                             "Sicherheitskopie vom 13.12.2006 14:18:05.\r\nMöchten Sie wirklich alle "
                                             "seitdem gemachten Änderungen verwerfen und Sicherheitskopie wiederherstellen?"),
                              Antwort::Nein, QStringLiteral("Sicherheitsabfrage:"));
        }
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        SaveSetting(QStringLiteral("Formulierungen"), datei);
        Main();
        meldungen.PruefeAlleGezeigt();
        ASSERT_EQ(AnzahlLernbereiche, 1);
        if (fall.floskelNeu)
            ASSERT_EQ(FloskelFestschreiben(1, Lernbereiche[1].Anzahl, QStringLiteral("neu")), Bereichsaenderung::Geaendert);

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
                Dateigroessengrenze grenze(fall.inhalt.size() - 1);
                Hauptfenster->mnuFormulierungenSave_Click();
            }
            meldungen.PruefeAlleGezeigt();
            EXPECT_EQ(DateiBytes(datei), fall.inhalt);
            EXPECT_FALSE(QFile::exists(kopie));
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
            Hauptfenster->mnuFormulierungenBackup_Click();
            meldungen.PruefeAlleGezeigt();
            EXPECT_EQ(DateiBytes(sicherung), Kopf + "[Gesichert]\r\n");
        }
        meldungen.Erwarte(QStringLiteral("Die BeurteilungsFormulierungen-Datei ") + datei
                              + QStringLiteral(" war nicht vollständig eingelesen worden!\r\nIhr bisheriger Inhalt "
                                               "wurde vor dem Speichern unverändert in ")
                              + kopie + QStringLiteral(" aufbewahrt."),
                          Antwort::OK, QStringLiteral("Leistungskontor"));
        Hauptfenster->mnuFormulierungenSave_Click();
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(DateiBytes(kopie), fall.inhalt);
        EXPECT_EQ(DateiBytes(datei), fall.gespeichert);
        EXPECT_EQ(GetSetting(QStringLiteral("Formulierungen"), QString()), datei);
        if (fall.kopie == Kopie::Zweite)
            EXPECT_EQ(DateiBytes(fehlerkopie), aelter);

        // The file holds the library now: a second save keeps nothing more, and the backup
        // copy of what was saved is made.
        Hauptfenster->mnuFormulierungenSave_Click();
        EXPECT_EQ(DateiBytes(datei), fall.gespeichert);
        EXPECT_EQ(DateiBytes(kopie), fall.inhalt);
        if (fall.sicherung) {
            meldungen.Erwarte(QStringLiteral("Von Ihren Beurteilungsformulierungen wurde eine Sicherheitskopie erstellt!"));
            Hauptfenster->mnuFormulierungenBackup_Click();
            meldungen.PruefeAlleGezeigt();
            EXPECT_EQ(DateiBytes(sicherung), fall.gespeichert);
        }
        delete Hauptfenster;
    }
}
} // namespace
