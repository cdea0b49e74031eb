// The start on a saved database: the test tab shows the first class-subject's first test
// with its points, also when the database had to be restored from its backup copy.
#include <QFile>
#include <QLabel>

#include <array>

#include <gtest/gtest.h>

#include "common/Hauptfenstertest.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/DatenbankSchreiben.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/TabStrip.h"

namespace {

QStringList Spalte(const Grid& g, int c)
{
    QStringList texte;
    for (int r = 1; r < g.Rows() - 1; ++r)
        texte << g.TextMatrix(r, c);
    return texte;
}

// 5a Mathematik (points of test 1 for two students) and 6b Deutsch, written without a window;
// test 1 of 5a Mathematik has the given total and boundaries.
void DatenbankSchreibenNach(const QString& datei, const QString& gesamt = QString(),
                            const std::array<QString, 5>& grenzen = {})
{
    DefinitionenZuruecksetzen();
    ParameterVorbelegen();
    Parameter.AktJahr = Testschuljahr;
    TestklasseAnlegen(QStringLiteral("6b"));
    TestklasseAnlegen(QStringLiteral("5a"));
    TestfachAnlegen(50000, QStringLiteral("Deutsch"), QStringLiteral("6b"));
    const int mathe = TestfachAnlegen(50001, QStringLiteral("Mathematik"), QStringLiteral("5a"));
    Faecher[mathe].Probe[1].Gesamtpunktzahl = gesamt;
    Faecher[mathe].Probe[1].NGrenze = grenzen;
    TestschuelerAnlegen(10000, QStringLiteral("Zorn Max"), QStringLiteral("5a"));
    TestschuelerAnlegen(10001, QStringLiteral("Berg Tim"), QStringLiteral("5a"));
    Noten[TeilnahmeAnlegen(10000, 50001)].P[1] = QStringLiteral("17");
    Noten[TeilnahmeAnlegen(10001, 50001)].P[1] = QStringLiteral("23,5");
    ASSERT_TRUE(DatenbankSchreiben(datei));
    DefinitionenZuruecksetzen();
}

TEST(StartAnsicht, ZeigtDieErsteProbeDesErstenFachs)
{
    const struct {
        const char* was;
        bool defekt; // the file is broken, its backup copy holds the database
    } faelle[] = {{"lesbare Datei", false}, {"aus der Sicherheitskopie", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QString datei = TestDatei(QStringLiteral("start.txt"));
        QFile::remove(datei);
        QFile::remove(TestDatei(QStringLiteral("start.bak")));
        DatenbankSchreibenNach(fall.defekt ? TestDatei(QStringLiteral("start.bak")) : datei);
        if (fall.defekt) {
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("keine Notendatenbank\r\n");
        }
        MeldungsHookSetzen([](const QString&, Knoepfe knoepfe, const QString&) {
            return knoepfe == Knoepfe::OK ? Antwort::OK : Antwort::Ja;
        });
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        SaveSetting(QStringLiteral("AutoDatei"), datei);
        Main();
        frmMain& f = *Hauptfenster;

        EXPECT_EQ(f.tabAnsicht->Tab(), 1);
        EXPECT_EQ(f.cbPKlasseFach->Text(), QStringLiteral("5a Mathematik"));
        EXPECT_EQ(f.cbPProbe->ListIndex(), 0);
        EXPECT_EQ(Spalte(*f.tblPPunkte, 0), QStringList({"Berg Tim", "Zorn Max"}));
        EXPECT_EQ(Spalte(*f.tblPPunkte, 1), QStringList({"23,5", "17"}));

        StandardSkripteSetzen();
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

// After the start the status bar shows what the evaluation of the shown test says, as after
// filling the test tab once more: the hint when its total or boundaries are missing.
TEST(StartAnsicht, StatusleisteZeigtDenHinweisDerProbe)
{
    const QString hinweis = QStringLiteral("Die Werte für Gesamtpunkte und/oder Notengrenzen sind nicht plausibel!");
    const struct {
        const char* was;
        const char* gesamt;
        std::array<QString, 5> grenzen;
        QString status;
    } faelle[] = {
        {"ohne Gesamtpunkte", "", {}, hinweis},
        {"Grenzen über der Gesamtpunktzahl", "20", {"27", "23", "18", "14", "8"}, hinweis},
        {"plausibel", "30", {"27", "23", "18", "14", "8"}, QString()},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QString datei = TestDatei(QStringLiteral("hinweis.txt"));
        QFile::remove(datei);
        DatenbankSchreibenNach(datei, QString::fromUtf8(fall.gesamt), fall.grenzen);
        MeldungsHookSetzen([](const QString&, Knoepfe, const QString&) { return Antwort::OK; });
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        SaveSetting(QStringLiteral("AutoDatei"), datei);
        Main();
        frmMain& f = *Hauptfenster;

        EXPECT_EQ(f.cbPKlasseFach->Text(), QStringLiteral("5a Mathematik"));
        EXPECT_EQ(f.sbStatusBarPanel1->text(), fall.status);
        ProbenAnsichtFuellen();
        EXPECT_EQ(f.sbStatusBarPanel1->text(), fall.status);

        StandardSkripteSetzen();
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
}

} // namespace
