// The list import and the points import live in one program. Each keeps lines of its
// own type; when two types shared a name, one import destroyed the other's lines with
// the wrong destructor (a crash in the points import after an unknown student).
#include <QApplication>

#include <gtest/gtest.h>

#include "common/Hauptfenstertest.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"

#include "gradebook/Definitionen.h"
#include "grading/probenauswertung/Probenauswertung.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/Typeintraege.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/schuelerliste/Importliste.h"
#include "platform/Textdatei.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"

namespace {
constexpr int32_t Mathe = 50000;
constexpr int32_t Meier = 10000;

class ZweiImporte : public Hauptfenstertest {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        MaxNote = 6;
        Parameter.AktJahr = Testschuljahr;
        Parameter.NaechsteSchuelerID = 10001;
        Parameter.NaechsteFachID = 50001;
        TestklasseAnlegen(QStringLiteral("5a"));
        ProbeSatz& p = Faecher[TestfachAnlegen(Mathe, QStringLiteral("Mathe"), QStringLiteral("5a"))].Probe[1];
        p.Gesamtpunktzahl = QStringLiteral("50");
        p.NGrenze = {QStringLiteral("45"), QStringLiteral("38"), QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("10")};
        TestschuelerAnlegen(Meier, QStringLiteral("Meier Anna"), QStringLiteral("5a"));
        TeilnahmeAnlegen(Meier, Mathe);
        AktFachID = Mathe;
        AktProbe = 0;
        ProbenreiterOeffnen();
    }
};

TEST_F(ZweiImporte, PunkteImportMitUnbekanntemSchuelerNachListenzeile)
{
    // A list line split as the list import's preview does.
    const Importzeile liste = ImportzeileZerlegen(QStringLiteral("Meier;Anna"), ImportmaskeZerlegen(QStringLiteral("%Name%;%Vorname%")));
    EXPECT_EQ(liste.Name, QStringLiteral("Meier Anna"));

    const QString datei = TestDatei(QStringLiteral("punkte.csv"));
    ASSERT_TRUE(TextdateiSchreiben(datei, {QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;Gesamtpunkte"),
                                           QStringLiteral("Meier;Anna;1;2;41"), QStringLiteral("Unbekannt;Udo;1;2;33")}));
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Datei(datei);
    meldungen.Erwarte(QStringLiteral("Der Schüler Unbekannt Udo ist in der Leistungskontor nicht bekannt! Soll er in die Klasse 5a neu aufgenommen werden?"),
                      Antwort::Nein);
    PunkteImportieren();
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(Noten[0].P[1], QStringLiteral("41"));
    EXPECT_EQ(AnzahlSchueler, 1);
    const Grid& g = *Hauptfenster->tblPPunkte;
    EXPECT_EQ(g.TextMatrix(ZeileMitName(g, QStringLiteral("Meier Anna"), 1), 1), QStringLiteral("41"));
}
}
