/*
 * Settings return the default until saved, are written to a file under the test folder, and start
 * empty again in each test.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/Testumgebung.h"
#include "platform/Einstellungen.h"
#include "platform/Programmordner.h"

TEST(Einstellungen, LiefertVorgabeUndGespeichertenWert)
{
    EXPECT_EQ(GetSetting("MaxNote", "6"), "6");
    SaveSetting("MaxNote", "5");
    EXPECT_EQ(GetSetting("MaxNote", "6"), "5");
    EXPECT_TRUE(QFile::exists(TestDatei("einstellungen/Leistungskontor.conf")));
}

TEST(Einstellungen, JederTestBeginntLeer)
{
    EXPECT_EQ(GetSetting("MaxNote", "6"), "6");
    EXPECT_TRUE(ProgrammOrdner().startsWith(TestOrdner()));
}
