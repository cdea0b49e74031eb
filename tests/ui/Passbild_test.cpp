// Passport photos: the path rules against hostile names, the move of a photo when a
// name changes, the photo shown for the current student, the photo window's shape.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWindow>

#include <gtest/gtest.h>

#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/passbilder/Passbild.h"
#include "mainwindow/passbilder/PassbildPfad.h"
#include "mainwindow/Start.h"
#include "mainwindow/passbilder/frmFoto.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/Einstellungen.h"

namespace {
// An empty array comes back when the file cannot be opened, so a missing file also fails a content
// check.
QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Passbild : public ::testing::Test {
protected:
    void SetUp() override
    {
        // AutoDatei points at noten.txt in the test folder, so the photo folder is its sibling
        // "Passbilder/". The year "2006/07" appears there as "2006-07".
        DefinitionenZuruecksetzen();
        SaveSetting(QStringLiteral("AutoDatei"), TestDatei(QStringLiteral("noten.txt")));
        klasse = TestDatei(QStringLiteral("Passbilder/2006-07/5a/"));
        ASSERT_TRUE(QDir().mkpath(klasse));
        // Records 0 and 1 are the students 10000 and 10001, which the rename tests address by
        // index.
        Schueler_(10000, QStringLiteral("Berg Anna"));
        Schueler_(10001, QStringLiteral("Berg Annika"));
    }
    void TearDown() override
    {
        // The loaded photo window is deleted if one exists, so each test starts without one.
        delete FotofensterGeladen();
        LayoutBereit = false;
        AktSchuelerID = 0;
        // With no current student this clears what the photo views show.
        PassbildAnzeigen(); // nothing of this test stays on show
    }

    static void Schueler_(int32_t id, const QString& name)
    {
        // Records are written straight into the table, with no capacity check, leaving all other
        // fields at their defaults.
        const int i = AnzahlSchueler++;
        Schueler[i] = SchuelerSatz{};
        Schueler[i].ID = id;
        Schueler[i].Name = name;
        Schueler[i].Klasse = QStringLiteral("5a");
        Schueler[i].Jahr = QStringLiteral("2006/07");
    }

    // Arbitrary bytes are written under the name of a photo. The tests use this to follow a file's
    // contents or to supply a file that is no valid image.
    void Foto(const QString& name, const QByteArray& inhalt)
    {
        QFile f(klasse + name + QStringLiteral(".bmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    QString klasse;
};
}

TEST(PassbildPfad, JederTeilBleibtEinDateinamensteil)
{
    const QString ordner = QStringLiteral("/daten/Passbilder/");
    const struct {
        const char* jahr;
        const char* klasse;
        const char* name;
        // An empty expected path means that the combination yields no photo at all.
        const char* pfad; // "" = no photo
    } faelle[] = {
        {"2006/07", "5a", "Berg Anna", "/daten/Passbilder/2006-07/5a/Berg Anna.bmp"},
        {"2006/07", "A1ab", "von Berg Anna-Lena", "/daten/Passbilder/2006-07/A1ab/von Berg Anna-Lena.bmp"},
        {"2006/07", "5a", "...", "/daten/Passbilder/2006-07/5a/....bmp"},
        {"2006/07", "5a", "", ""},
        {"2006/07", "5a", ".", ""},
        {"2006/07", "5a", "..", ""},
        {"2006/07", "5a", "../../etc/passwd", ""},
        {"2006/07", "5a", "Berg/Anna", ""},
        {"2006/07", "5a", "Berg\\Anna", ""},
        {"2006/07", "5a", "Berg\tAnna", ""},
        {"2006/07", "5a", "Berg\nAnna", ""},
        {"2006/07", "5a", "Berg\x7f", ""},
        {"2006/07", "", "Berg Anna", ""},
        {"2006/07", "..", "Berg Anna", ""},
        {"2006/07", "5a/..", "Berg Anna", ""},
        {"2006/07", "\\5a", "Berg Anna", ""},
        {"", "5a", "Berg Anna", ""},
        {"..", "5a", "Berg Anna", ""},
        {"2006/0/", "5a", "Berg Anna", ""}, // only the fifth character becomes "-"
        {"/../..", "5a", "Berg Anna", ""},
    };
    // Each part must stay a single file name part: "..." is allowed, but empty parts, "." or "..",
    // separators, tabs, newlines and DEL in any part, or a year that does not map to one folder,
    // all yield an empty path.
    for (const auto& f : faelle)
        EXPECT_EQ(PassbildDateiAus(ordner, QString::fromLatin1(f.jahr), QString::fromLatin1(f.klasse), QString::fromLatin1(f.name)),
                  QString::fromLatin1(f.pfad))
            << f.jahr << " | " << f.klasse << " | " << f.name;
    // A C1 control character counts as well.
    EXPECT_TRUE(PassbildDateiAus(ordner, QStringLiteral("2006/07"), QStringLiteral("5a"), QString(QChar(0x85))).isEmpty());
}

TEST(PassbildPfad, OrdnerNurBeiBenannterDatenbankUndAutoLaden)
{
    // A folder exists only for a named database with automatic loading on. Without a folder, no
    // photo path is formed either.
    EXPECT_EQ(PassbildOrdnerAus(QStringLiteral("/daten/noten.txt"), true), QStringLiteral("/daten/Passbilder/"));
    EXPECT_EQ(PassbildOrdnerAus(QStringLiteral("Unbenannt"), true), QString());
    EXPECT_EQ(PassbildOrdnerAus(QStringLiteral("/daten/noten.txt"), false), QString());
    EXPECT_EQ(PassbildDateiAus(QString(), QStringLiteral("2006/07"), QStringLiteral("5a"), QStringLiteral("Berg Anna")),
              QString());
}

TEST_F(Passbild, UmbenennenNimmtDasFotoMit)
{
    // The photo is moved with its bytes unchanged, and nothing remains under the old name.
    Foto(QStringLiteral("Berg Anna"), "anna");
    PassbildUmbenennen(0, QStringLiteral("Berg Anja"));
    EXPECT_FALSE(QFile::exists(klasse + QStringLiteral("Berg Anna.bmp")));
    EXPECT_EQ(Lesen(klasse + QStringLiteral("Berg Anja.bmp")), QByteArray("anna"));
}

// Nothing moves and no message shows (an unexpected one would fail the test).
TEST_F(Passbild, UmbenennenLaesstAllesStehenWennEsNichtGeht)
{
    Foto(QStringLiteral("Berg Anna"), "anna");
    Foto(QStringLiteral("Berg Annika"), "annika");
    // The file listing before the calls is compared at the end to prove that nothing moved.
    const QStringList vorher = QDir(klasse).entryList(QDir::Files);

    // Each call below must be refused: the target photo belongs to another student, the new name
    // is hostile, the name is unchanged, index 2 is beyond the records, the old name has no photo,
    // AutoLaden is off, or the database is untitled.
    PassbildUmbenennen(0, QStringLiteral("Berg Annika")); // another student's photo
    PassbildUmbenennen(0, QStringLiteral("../../Berg Anna"));
    PassbildUmbenennen(0, QStringLiteral(".."));
    PassbildUmbenennen(1, QStringLiteral("Berg Annika")); // same name
    PassbildUmbenennen(2, QStringLiteral("Kurz Paul"));   // no such record
    // Record 1 is renamed for one call so that its old name has no photo, and then it is restored.
    Schueler[1].Name = QStringLiteral("Ohne Foto");
    PassbildUmbenennen(1, QStringLiteral("Mit Foto"));
    Schueler[1].Name = QStringLiteral("Berg Annika");
    SaveSetting(QStringLiteral("AutoLaden"), QStringLiteral("Falsch"));
    PassbildUmbenennen(0, QStringLiteral("Berg Anja"));
    SaveSetting(QStringLiteral("AutoLaden"), QStringLiteral("Wahr"));
    SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
    PassbildUmbenennen(0, QStringLiteral("Berg Anja"));

    EXPECT_EQ(QDir(klasse).entryList(QDir::Files), vorher);
    EXPECT_EQ(Lesen(klasse + QStringLiteral("Berg Anna.bmp")), QByteArray("anna"));
    EXPECT_EQ(Lesen(klasse + QStringLiteral("Berg Annika.bmp")), QByteArray("annika"));
    // No file may appear in the test folder itself either, for example through the "../../" name.
    EXPECT_EQ(QDir(TestOrdner()).entryList(QDir::Files), QStringList());
}

TEST_F(Passbild, AnzeigeDesAktuellenSchuelers)
{
    // A real 30 by 40 BMP is saved so that loading succeeds and a pixel can be checked.
    QImage bild(30, 40, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(klasse + QStringLiteral("Berg Anna.bmp"), "BMP"));
    Foto(QStringLiteral("Berg Annika"), "kein Bild");
    frmFoto* fenster = Fotofenster();

    AktSchuelerID = 10000;
    PassbildAnzeigen();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Passbild: Berg Anna"));
    EXPECT_EQ(fenster->picFoto->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));

    // A file that is no valid image still sets the title but leaves the picture empty.
    AktSchuelerID = 10001; // damaged file: no picture
    PassbildAnzeigen();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Passbild: Berg Annika"));
    EXPECT_TRUE(fenster->picFoto->pixmap().isNull());

    // Untitled: the name stays, the picture goes.
    AktSchuelerID = 10000;
    SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
    PassbildAnzeigen();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Passbild: Berg Anna"));
    EXPECT_TRUE(fenster->picFoto->pixmap().isNull());

    // With no current student, the title keeps only its prefix.
    AktSchuelerID = 0;
    PassbildAnzeigen();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Passbild: "));

    // A window loaded later shows what was shown last.
    SaveSetting(QStringLiteral("AutoDatei"), TestDatei(QStringLiteral("noten.txt")));
    AktSchuelerID = 10000;
    PassbildAnzeigen();
    delete fenster;
    EXPECT_FALSE(Fotofenster()->picFoto->pixmap().isNull());
}

TEST_F(Passbild, FotofensterBehaeltDreiZuVier)
{
    // LayoutBereit is set before showing and must still hold after the resizes.
    LayoutBereit = true;
    FotofensterZeigen(true);
    frmFoto* fenster = FotofensterGeladen();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    // Wide, tall and already 3:4 sizes are each corrected to a frame width of three quarters of
    // the height, within one pixel, with the picture filling the client area.
    for (const QSize groesse : {QSize(400, 200), QSize(100, 400), QSize(150, 200)}) {
        fenster->resize(groesse);
        QCoreApplication::processEvents();
        const QRect aussen = fenster->frameGeometry();
        EXPECT_NEAR(aussen.width(), 0.75 * aussen.height(), 1.0) << groesse.width() << "x" << groesse.height();
        EXPECT_EQ(fenster->picFoto->geometry(), fenster->rect());
    }
    EXPECT_TRUE(LayoutBereit);
    FotofensterZeigen(false);
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(Passbild, MitHauptfenster)
{
    QImage bild(30, 40, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    // These settings make Main skip the first-run path and start with a new database.
    SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
    SaveSetting(QStringLiteral("AutoLaden"), QStringLiteral("Falsch")); // start with a new database
    Main();
    ASSERT_NE(Hauptfenster, nullptr);
    // The tables are reset after Main, and the settings are switched back to a named database so
    // that the photo folder resolves.
    DefinitionenZuruecksetzen();
    Schueler_(10000, QStringLiteral("Berg Anna"));
    SaveSetting(QStringLiteral("AutoLaden"), QStringLiteral("Wahr"));
    SaveSetting(QStringLiteral("AutoDatei"), TestDatei(QStringLiteral("noten.txt")));
    ASSERT_TRUE(bild.save(klasse + QStringLiteral("Berg Anna.bmp"), "BMP"));

    AktSchuelerID = 10000;
    PassbildAnzeigen();
    // The main window's own picture shows the photo as well.
    EXPECT_EQ(Hauptfenster->picPFoto->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));

    // Closing the photo window switches the photo option off.
    Hauptfenster->cbPassbild->setChecked(true);
    FotofensterZeigen(true);
    ASSERT_NE(FotofensterGeladen(), nullptr);
    // Closing the photo window unchecks both the checkbox and the menu entry, and unloads the
    // window.
    FotofensterGeladen()->close();
    EXPECT_FALSE(Hauptfenster->cbPassbild->isChecked());
    EXPECT_FALSE(Hauptfenster->mnuViewPassbild->isChecked());
    EXPECT_EQ(FotofensterGeladen(), nullptr);

    // The global pointer is cleared after deletion so that later code sees no main window.
    delete Hauptfenster;
    Hauptfenster = nullptr;
    DefinitionenZuruecksetzen();
}

// The layout hides the photo window on the test tab (the photo is shown on the page) and
// shows it again elsewhere; the window keeps the place and size the teacher gave it.
TEST_F(Passbild, FotofensterBehaeltSeinenPlatzUeberDenProbenreiter)
{
    SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
    SaveSetting(QStringLiteral("AutoLaden"), QStringLiteral("Falsch"));
    Main();
    ASSERT_NE(Hauptfenster, nullptr);
    frmMain& f = *Hauptfenster;
    // A known size and the first tab give the layout a fixed starting point.
    f.resize(1280, 880);
    f.tabAnsicht->SetTab(0);
    f.cbPassbild->setChecked(true);
    QCoreApplication::processEvents();
    frmFoto* fenster = FotofensterGeladen();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(fenster->isVisible());
    // The teacher drags the window: the window system moves it, not the program.
    fenster->windowHandle()->setGeometry(700, 300, 150, 200);
    QCoreApplication::processEvents();
    ASSERT_FALSE(fenster->testAttribute(Qt::WA_Moved));
    const QRect platz = fenster->geometry();
    ASSERT_EQ(platz.topLeft(), QPoint(700, 300));

    // Tab 1 is the test tab: the photo window is hidden and the page's own picture is shown.
    f.tabAnsicht->SetTab(1);
    QCoreApplication::processEvents();
    ASSERT_FALSE(fenster->isVisible());
    ASSERT_TRUE(f.picPFoto->isVisible());
    // A window manager places a window that is mapped without a position of its own
    // anew, at its top left corner for example; the same for the hidden window here.
    fenster->windowHandle()->setPosition(0, 0);

    // On tab 2 the same window must come back at the place and size the teacher gave it.
    f.tabAnsicht->SetTab(2);
    QCoreApplication::processEvents();
    ASSERT_EQ(FotofensterGeladen(), fenster);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->geometry(), platz);
    EXPECT_EQ(fenster->windowHandle()->geometry(), platz);

    delete Hauptfenster;
    Hauptfenster = nullptr;
    DefinitionenZuruecksetzen();
}
