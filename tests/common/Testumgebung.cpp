/*
 * Gives every test a fresh temporary folder: a gtest listener creates it as each test starts,
 * points the program folder and the settings store into it and reinstalls the default scripts,
 * then drops it when the test ends. TestOrdner is empty outside a test.
 */
#include "common/Testumgebung.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "platform/Einstellungen.h"
#include "platform/Programmordner.h"

namespace {
std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> o;
    return o;
}
}

QString TestOrdner()
{
    return ordner() ? ordner()->path() : QString();
}

QString TestDatei(const QString& name)
{
    return TestOrdner() + QLatin1Char('/') + name;
}

namespace {
class FrischerOrdner : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        ordner() = std::make_unique<QTemporaryDir>();
        QDir().mkpath(TestDatei(QStringLiteral("programm")));
        ProgrammOrdnerSetzen(TestDatei(QStringLiteral("programm")));
        EinstellungenOrtSetzen(TestDatei(QStringLiteral("einstellungen")));
        StandardSkripteSetzen();
    }
    // Resetting destroys the QTemporaryDir, which removes the folder along with every file the
    // test left in it.
    void OnTestEnd(const ::testing::TestInfo&) override { ordner().reset(); }
};
}

void TestumgebungEinrichten()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FrischerOrdner);
}
