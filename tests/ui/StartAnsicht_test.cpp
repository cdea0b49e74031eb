// The start on a saved database: the test tab shows the first class-subject's first test
// with its points, also when the database had to be restored from its backup copy.
#include <QFile>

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

// 5a Mathematik (points of test 1 for two students) and 6b Deutsch, written without a window.
void DatenbankSchreibenNach(const QString& datei)
{
    DefinitionenZuruecksetzen();
    ParameterVorbelegen();
    Parameter.AktJahr = Testschuljahr;
    TestklasseAnlegen(QStringLiteral("6b"));
    TestklasseAnlegen(QStringLiteral("5a"));
    TestfachAnlegen(50000, QStringLiteral("Deutsch"), QStringLiteral("6b"));
    TestfachAnlegen(50001, QStringLiteral("Mathematik"), QStringLiteral("5a"));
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

} // namespace
