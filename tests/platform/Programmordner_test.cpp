/*
 * Tests that ProgrammDatei copies a default from the resources into the program folder only where
 * no file exists yet, and that Qt's German translations load.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/Testumgebung.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"
#include "platform/Uebersetzung.h"

namespace {
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    // An unreadable path yields an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

TEST(Programmordner, LegtVorgabenAnOhneVorhandeneZuUeberschreiben)
{
    const QString ordner = TestDatei("neu/programm");
    ProgrammOrdnerSetzen(ordner);
    QDir().mkpath(ordner);
    // A file already in the folder must survive the setup of the defaults.
    ASSERT_TRUE(TextdateiSchreiben(ordner + "/Formulierungen.txt", {"eigene"}));

    EXPECT_EQ(ProgrammDatei("Leistungskontor.ini"), ordner + "/Leistungskontor.ini");
    EXPECT_EQ(inhalt(ordner + "/Leistungskontor.ini"), inhalt(":/vorgaben/Leistungskontor.ini"));
    // Guards the comparison above against two empty contents matching.
    EXPECT_FALSE(inhalt(ordner + "/Leistungskontor.ini").isEmpty());
    // The copy must be writable although it comes from the read-only resource.
    EXPECT_TRUE(QFileInfo(ordner + "/Leistungskontor.ini").isWritable());
    QStringList zeilen;
    ASSERT_TRUE(TextdateiLesen(ordner + "/Formulierungen.txt", zeilen));
    EXPECT_EQ(zeilen, QStringList{"eigene"});
}

TEST(Uebersetzung, QtSprichtDeutsch)
{
    ASSERT_TRUE(UebersetzungLaden(*qApp));
    // Qt's own strings, its Cancel button and a file-dialog label, must come back in German.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), "Datei&name:");
}
