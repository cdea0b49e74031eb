// The phrase library menu of the main window after an Öffnen that failed: the library
// loaded before is back, and so is the check before its file is written over.
#include <QFile>
#include <functional>

#include <gtest/gtest.h>

#include <cstdio>

#include "common/AndererSchreiber.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"

namespace {
const QByteArray Kopf = "[Beurteilungsvorlagen f\xFCr Leistungskontor 3.0]\r\n";

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// A library of twelve areas; the third one named as given.
QByteArray zwoelfBereiche(const QByteArray& dritter = "Bereich 3")
{
    QByteArray b = Kopf;
    for (int i = 1; i <= 12; ++i) {
        b += "[" + (i == 3 ? dritter : "Bereich " + QByteArray::number(i)) + "]\r\n";
        b += "+ ***** arbeitet in Bereich " + QByteArray::number(i) + " sorgf\xE4ltig.\r\n";
    }
    return b;
}

class FormulierungenMenue : public ::testing::Test {
protected:
    void SetUp() override { DefinitionenZuruecksetzen(); }
    void TearDown() override
    {
        delete Hauptfenster;
        Hauptfenster = nullptr;
        DefinitionenZuruecksetzen();
    }

    // Starts the program with the library, untitled database, as a second run would.
    static frmMain& starten(const QString& bibliothek)
    {
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
        SaveSetting(QStringLiteral("Formulierungen"), bibliothek);
        Main();
        return *Hauptfenster;
    }
};

// Another program changes one byte of the library, before or after the teacher picks a
// text that is no library in Öffnen; the save after an area was renamed keeps that
// program's bytes beside and says so.
TEST_F(FormulierungenMenue, NachFehlgeschlagenemOeffnenBewahrtSpeichernDieFremdeFassung)
{
    const QString bibliothek = TestDatei(QStringLiteral("F.txt"));
    const QString notiz = TestDatei(QStringLiteral("Notiz.txt"));
    const QString kopie = TestDatei(QStringLiteral("F_err.txt"));
    const QByteArray geladen = zwoelfBereiche();
    QByteArray fremd = geladen;
    fremd.replace("[Bereich 7]", "[Bereich X]");
    ASSERT_EQ(fremd.size(), geladen.size());

    const auto anOrt = [&] { AndererSchreiber::Schreiben(bibliothek, fremd); };
    const auto umbenannt = [&] {
        const QString neu = TestDatei(QStringLiteral("F.txt.neu"));
        AndererSchreiber::Schreiben(neu, fremd);
        ASSERT_EQ(std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(bibliothek).constData()), 0);
    };
    const struct {
        const char* was;
        bool vorDemOeffnen;
        std::function<void()> anderer;
    } faelle[] = {
        {"vor dem Öffnen an Ort und Stelle geändert", true, anOrt},
        {"vor dem Öffnen eine neue Datei darübergelegt", true, umbenannt},
        {"nach dem Öffnen an Ort und Stelle geändert", false, anOrt},
        {"nach dem Öffnen eine neue Datei darübergelegt", false, umbenannt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        QFile::remove(kopie);
        AndererSchreiber::Schreiben(bibliothek, geladen);
        AndererSchreiber::Schreiben(notiz, "Bitte bis Freitag die Zeugnisnoten eintragen.\r\n");
        frmMain& f = starten(bibliothek);
        ASSERT_EQ(AnzahlLernbereiche, 12);

        if (fall.vorDemOeffnen)
            fall.anderer();
        {
            DialogSkript dialoge;
            dialoge.Datei(notiz);
            MeldungsSkript meldungen;
            meldungen.Erwarte(QStringLiteral("Die BeurteilungsFormulierungen-Datei ") + notiz
                              + QStringLiteral(" hat ein ungültiges Format!"));
            f.mnuFormulierungenOpen_Click();
        }
        ASSERT_EQ(AnzahlLernbereiche, 12);
        EXPECT_EQ(GetSetting(QStringLiteral("Formulierungen"), QString()), bibliothek);
        if (!fall.vorDemOeffnen)
            fall.anderer();

        Lernbereiche[3].Name = QStringLiteral("Lesen");
        FormulierungenGeaendert = true;
        {
            MeldungsSkript meldungen;
            meldungen.Erwarte(QStringLiteral("Die BeurteilungsFormulierungen-Datei ") + bibliothek
                              + QStringLiteral(" wurde seit dem letzten Öffnen oder Speichern außerhalb des Programms "
                                               "geändert!\r\nDie Fassung des anderen Programms wurde unverändert in ")
                              + kopie + QStringLiteral(" aufbewahrt.\r\nDie Datei ") + bibliothek
                              + QStringLiteral(" enthält jetzt die soeben gespeicherte Fassung."));
            f.mnuFormulierungenSave_Click();
        }
        EXPECT_EQ(inhalt(kopie), fremd);
        EXPECT_EQ(inhalt(bibliothek), zwoelfBereiche("Lesen"));
        EXPECT_FALSE(FormulierungenGeaendert);

        delete Hauptfenster;
        Hauptfenster = nullptr;
        DefinitionenZuruecksetzen();
    }
}
} // namespace
