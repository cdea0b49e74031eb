// Splash window, about box with the system information program, print line weights.
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/Systeminfo.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmSplash.h"
#include "platform/Einstellungen.h"
#include "printing/Ausdruckstaerke.h"

namespace {
// The about box's version is compared with the splash label, not with a literal, so both windows
// must show the same version text.
TEST(Splash, ZeigtProgrammUndVersion)
{
    frmSplash splash;
    EXPECT_EQ(splash.lblProductName->text(), QStringLiteral("Leistungskontor"));
    EXPECT_EQ(splash.lblVersion->text(), QStringLiteral("Version 3.1.16"));
    frmAbout info;
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(info.lblTitle->text(), QStringLiteral("Leistungskontor"));
    EXPECT_EQ(info.lblVersion->text(), splash.lblVersion->text());
}

// TearDown resets the search path to an empty list so that a folder set by one test does not reach
// later tests.
class Systeminformation : public ::testing::Test {
protected:
    void TearDown() override { SysteminfoSuchpfadSetzen({}); }
};

TEST_F(Systeminformation, OhneProgrammKommtDieMeldung)
{
    // The folder is created but left empty, so the search path names a real folder with no program
    // in it.
    QDir().mkpath(TestDatei(QStringLiteral("leer")));
    SysteminfoSuchpfadSetzen({TestDatei(QStringLiteral("leer"))});
    frmAbout info;
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("System Information Is Unavailable At This Time"));
    info.StartSysInfo();
    meldungen.PruefeAlleGezeigt();
    // Exactly one message must appear, and its information flag must be false.
    ASSERT_EQ(meldungen.Gezeigt().size(), 1u);
    EXPECT_FALSE(meldungen.Gezeigt()[0].information);
}

TEST_F(Systeminformation, RegistrywerteAusDiesemSystem)
{
    const QString ordner = TestDatei(QStringLiteral("bin"));
    QDir().mkpath(ordner);
    // A shell script named gnome-system-monitor in the searched folder stands in for the system
    // information program; the owner gets read, write and execute rights.
    const QString programm = ordner + QStringLiteral("/gnome-system-monitor");
    QFile f(programm);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SysteminfoSuchpfadSetzen({ordner});

    frmAbout info;
    QString wert = QStringLiteral("alt");
    // For the MSINFO key with value PATH, GetKeyValue returns true and writes the full path of the
    // program found on the search path. Any other key returns false and empties the output, even
    // though it held "alt" or a path before.
    EXPECT_TRUE(info.GetKeyValue(HKEY_LOCAL_MACHINE_WERT, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                 QStringLiteral("PATH"), wert));
    EXPECT_EQ(wert, programm);
    EXPECT_FALSE(info.GetKeyValue(HKEY_LOCAL_MACHINE_WERT, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                                  QStringLiteral("MSINFO"), wert));
    EXPECT_TRUE(wert.isEmpty());
}

// Only the exact stored text "2" gives the fine set. A missing value, "1", "3", an empty text and
// " 2" with a leading space all give the strong set, so the text is not trimmed.
TEST(Ausdruckstaerke, NachEinstellungAusdruck)
{
    const AusdruckstaerkeSatz stark{2, 4, 7, 10, 15, 0xE9E9E9};
    const AusdruckstaerkeSatz fein{1, 2, 4, 6, 8, 0xF0F0F0};
    struct Fall {
        const char* wert; // nullptr = not stored
        AusdruckstaerkeSatz satz;
    };
    for (const Fall& fall : {Fall{nullptr, stark}, Fall{"1", stark}, Fall{"2", fein}, Fall{"3", stark},
                             Fall{"", stark}, Fall{" 2", stark}}) {
        SCOPED_TRACE(fall.wert ? fall.wert : "(keiner)");
        // The global set is cleared before each case so that values left from the previous case
        // cannot satisfy the checks.
        Ausdruckstaerke = {};
        if (fall.wert)
            SaveSetting(QStringLiteral("Ausdruck"), QString::fromLatin1(fall.wert));
        AusdruckstaerkeLaden();
        EXPECT_EQ(Ausdruckstaerke.Linienstaerke1, fall.satz.Linienstaerke1);
        EXPECT_EQ(Ausdruckstaerke.Linienstaerke2, fall.satz.Linienstaerke2);
        EXPECT_EQ(Ausdruckstaerke.Linienstaerke3, fall.satz.Linienstaerke3);
        EXPECT_EQ(Ausdruckstaerke.Linienstaerke4, fall.satz.Linienstaerke4);
        EXPECT_EQ(Ausdruckstaerke.Linienstaerke5, fall.satz.Linienstaerke5);
        EXPECT_EQ(Ausdruckstaerke.Graufarbe, fall.satz.Graufarbe);
    }
}
} // namespace
