#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

#include "common/Testumgebung.h"
#include "platform/Textdatei.h"

namespace {
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void schreibeRoh(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lets every write beyond the limit fail (EFBIG) while it lives.
class Dateigroessengrenze {
public:
    explicit Dateigroessengrenze(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &alt_);
        alterHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigroessengrenze()
    {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, alterHandler_);
    }

private:
    rlimit alt_{};
    void (*alterHandler_)(int) = nullptr;
};
}

TEST(Textdatei, SchreibtCrLfInWindows1252UndLiestZurueck)
{
    const QString pfad = TestDatei("a.txt");
    const QStringList zeilen = {"Müller\tÖzlem", "", "€ Yılmaz"};
    ASSERT_TRUE(TextdateiSchreiben(pfad, zeilen));
    EXPECT_EQ(inhalt(pfad), QByteArray("M\xFCller\t\xD6zlem\r\n\r\n\x80 Y&#305;lmaz\r\n"));
    QStringList gelesen;
    ASSERT_TRUE(TextdateiLesen(pfad, gelesen));
    EXPECT_EQ(gelesen, zeilen);

    ASSERT_TRUE(TextdateiSchreiben(pfad, {"neu"}));
    EXPECT_EQ(inhalt(pfad), QByteArray("neu\r\n"));
    ASSERT_TRUE(TextdateiSchreiben(pfad, {}));
    EXPECT_EQ(inhalt(pfad), QByteArray());
}

TEST(Textdatei, LesenScheitertOhneDatei)
{
    QStringList zeilen = {"bleibt"};
    EXPECT_FALSE(TextdateiLesen(TestDatei("fehlt.txt"), zeilen));
    EXPECT_FALSE(TextdateiLesen(TestOrdner(), zeilen)); // a folder
    EXPECT_EQ(zeilen, QStringList{"bleibt"});
}

TEST(Textdatei, SchreibfehlerBehaeltAlteDatei)
{
    const QString pfad = TestDatei("db.txt");
    schreibeRoh(pfad, "alt\r\n");

    // The disk fills up halfway through the new file.
    QStringList viele;
    for (int i = 0; i < 20000; ++i)
        viele.append(QStringLiteral("Zeile %1 mit etwas Text").arg(i));
    {
        Dateigroessengrenze grenze(64 * 1024);
        EXPECT_FALSE(TextdateiSchreiben(pfad, viele));
    }
    EXPECT_EQ(inhalt(pfad), QByteArray("alt\r\n"));
    EXPECT_EQ(QDir(TestOrdner()).entryList(QDir::Files), QStringList{"db.txt"}); // no temporary file left

    // A target that is a folder, or whose folder is a file.
    EXPECT_FALSE(TextdateiSchreiben(TestOrdner(), {"x"}));
    EXPECT_FALSE(TextdateiSchreiben(pfad + "/unter.txt", {"x"}));
    EXPECT_EQ(inhalt(pfad), QByteArray("alt\r\n"));
}

TEST(Textdatei, SchreibgeschuetzteDateiWirdNichtErsetzt)
{
    const QString pfad = TestDatei("geschuetzt.txt");
    schreibeRoh(pfad, "alt\r\n");
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ReadUser);
    EXPECT_TRUE(Schreibgeschuetzt(pfad));
    EXPECT_FALSE(TextdateiSchreiben(pfad, {"neu"}));
    EXPECT_EQ(inhalt(pfad), QByteArray("alt\r\n"));

    const QString quelle = TestDatei("quelle.txt");
    schreibeRoh(quelle, "neu\r\n");
    EXPECT_FALSE(DateiKopierenErsetzen(quelle, pfad));
    EXPECT_EQ(inhalt(pfad), QByteArray("alt\r\n"));
}

TEST(Textdatei, KopieErsetztDasZielGanz)
{
    const QString quelle = TestDatei("quelle.txt");
    const QString ziel = TestDatei("ziel.txt");
    schreibeRoh(quelle, "neu \x80\r\n");
    schreibeRoh(ziel, "alt und l\xE4nger\r\n");
    EXPECT_FALSE(Schreibgeschuetzt(ziel));
    EXPECT_FALSE(Schreibgeschuetzt(TestDatei("fehlt.txt")));
    EXPECT_TRUE(Schreibgeschuetzt(TestOrdner()));
    ASSERT_TRUE(DateiKopierenErsetzen(quelle, ziel));
    EXPECT_EQ(inhalt(ziel), QByteArray("neu \x80\r\n"));

    // A missing source or a folder as target leaves the target as it was.
    EXPECT_FALSE(DateiKopierenErsetzen(TestDatei("fehlt.txt"), ziel));
    EXPECT_FALSE(DateiKopierenErsetzen(quelle, TestOrdner()));
    EXPECT_EQ(inhalt(ziel), QByteArray("neu \x80\r\n"));
}

TEST(Textdatei, AnhaengenLegtAnUndMeldetFehler)
{
    const QString pfad = TestDatei("log.txt");
    ASSERT_TRUE(TextdateiAnhaengen(pfad, {"eins"}));
    ASSERT_TRUE(TextdateiAnhaengen(pfad, {"zwei", ""}));
    EXPECT_EQ(inhalt(pfad), QByteArray("eins\r\nzwei\r\n\r\n"));
    EXPECT_FALSE(TextdateiAnhaengen(pfad + "/unter.txt", {"x"}));
    {
        Dateigroessengrenze grenze(inhalt(pfad).size() + 10);
        EXPECT_FALSE(TextdateiAnhaengen(pfad, {QString(100, QLatin1Char('x'))}));
    }
}
