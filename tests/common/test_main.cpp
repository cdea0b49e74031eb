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
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    UebersetzungLaden(app);
    StandardschriftSetzen();
    ::testing::InitGoogleTest(&argc, argv);
    TestumgebungEinrichten();
    return RUN_ALL_TESTS();
}
