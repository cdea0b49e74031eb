// Shared main of every test program: an offscreen QApplication with German locale.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include "platform/Schrift.h"
#include "platform/Uebersetzung.h"

void TestumgebungEinrichten();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // ctest lists every program's tests when it starts; the listing runs no test, so it
    // does without the window system, which under a sanitizer on a busy machine is slow.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    UebersetzungLaden(app);
    StandardschriftSetzen();
    TestumgebungEinrichten();
    return RUN_ALL_TESTS();
}
