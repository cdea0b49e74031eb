#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

#include <csignal>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/AndererSchreiber.h"
#include "common/Dateigroessengrenze.h"
#include "common/Rohrleitung.h"
#include "common/Testumgebung.h"
#include "platform/Pruefsumme.h"
#include "platform/Textdatei.h"
#include "platform/Zeilenleser.h"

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

// Every open of what is at the path, by anyone, as the kernel reports it at the open: the
// other end of a pipe sees a reader only when it happens to look while the reader holds it.
class Oeffnungen {
public:
    explicit Oeffnungen(const QString& pfad) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(pfad).constData(), IN_OPEN), 0);
    }
    ~Oeffnungen() { ::close(fd_); }
    Oeffnungen(const Oeffnungen&) = delete;
    Oeffnungen& operator=(const Oeffnungen&) = delete;

    int Anzahl()
    {
        alignas(inotify_event) char puffer[4096];
        for (ssize_t n; (n = ::read(fd_, puffer, sizeof puffer)) > 0;) {
            for (const char* p = puffer; p < puffer + n;) {
                p += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(p)->len;
                ++anzahl_;
            }
        }
        return anzahl_;
    }

private:
    int fd_;
    int anzahl_ = 0;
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

// A named pipe where a file is expected (a backup, a photo, the error log) is no file: every
// read and the log's append refuse it at once instead of waiting for its other end, and
// without opening it, so that the other end never sees a reader.
TEST(Textdatei, EinePipeIstKeineDateiUndHaeltNichtAuf)
{
    const QString pfad = TestDatei("pipe.txt");
    const struct {
        const char* name;
        std::function<bool()> oeffnen;
    } zugriffe[] = {
        {"Bytes", [&] { QByteArray b; return BytesLesen(pfad, b); }},
        {"Zeilen", [&] { QStringList z; return TextdateiLesen(pfad, z); }},
        {"Text", [&] { QString t; return TextdateiLesen(pfad, t); }},
        {"Zeilenleser", [&] { return Zeilenleser(pfad, 100).Offen(); }},
        {"Kopie", [&] { return DateiKopierenErsetzen(pfad, TestDatei("kopie.txt")); }},
        {"Vergleich", [&] { return DateienGleich(pfad, pfad); }},
        {"Anhaengen", [&] { return TextdateiAnhaengen(pfad, {"x"}); }},
    };
    for (const auto& z : zugriffe) {
        SCOPED_TRACE(z.name);
        Rohrleitung pipe(pfad, "Zeile\r\n");
        Oeffnungen oeffnungen(pfad);
        EXPECT_FALSE(z.oeffnen());
        EXPECT_EQ(oeffnungen.Anzahl(), 0);
        EXPECT_EQ(pipe.Geoeffnet(), 0);
    }
    EXPECT_FALSE(QFile::exists(TestDatei("kopie.txt")));
}

// A regular file whose size is not known beforehand (one of the kernel's, say) is read to its end.
TEST(Textdatei, DateiOhneBekannteGroesseWirdGanzGelesen)
{
    QFile f(QStringLiteral("/proc/self/environ"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray erwartet = f.readAll();
    ASSERT_EQ(f.size(), 0);
    ASSERT_FALSE(erwartet.isEmpty());
    QByteArray gelesen;
    ASSERT_TRUE(BytesLesen(QStringLiteral("/proc/self/environ"), gelesen));
    EXPECT_EQ(gelesen, erwartet);

    // Copied and compared to its end as well.
    const QString kopie = TestDatei("environ");
    ASSERT_TRUE(DateiKopierenErsetzen(QStringLiteral("/proc/self/environ"), kopie));
    EXPECT_EQ(inhalt(kopie), erwartet);
    EXPECT_TRUE(DateienGleich(QStringLiteral("/proc/self/environ"), kopie));
    schreibeRoh(kopie, erwartet + "x");
    EXPECT_FALSE(DateienGleich(QStringLiteral("/proc/self/environ"), kopie));
}

// Another program cuts the file and writes it whole again while it is read (a sync tool, an
// editor): every reader takes the whole file or, when it keeps changing, none at all, and
// never the cut one, which a save would then write over the whole.
TEST(Textdatei, EineDateiDieSichBeimLesenAendertWirdNieGekuerztGenommen)
{
    using L = Lesestelle;
    const QString pfad = TestDatei("noten.txt");
    const QByteArray ganz = QByteArray("Zeile\r\n").repeated(3000);
    const QByteArray kurz = ganz.left(ganz.size() / 2);
    const auto immer = AndererSchreiber::BeiJedemVersuchGekuerzt(kurz, ganz);
    const struct {
        const char* was;
        QByteArray vorher;
        int vordatiert;  // seconds ahead of the clock; a few: changed just now
        bool abgewartet; // read when the file's last change lies a moment back
        std::deque<AndererSchreiber::Schritt> schritte;
        bool gelesen;
        bool pause; // of a dated file: looked at again after the quiet time
        long long ruheMs = StandardRuhezeitNs / 1'000'000; // the quiet time: longer where a slow test run must still be "just now"
    } faelle[] = {
        {"unverändert", ganz, 0, false, {}, true, false},
        {"nach dem Öffnen gekürzt, vor dem Ende wieder ganz", ganz, 0, false,
         {{L::NachDemOeffnen, kurz}, {L::VorDerPruefung, ganz}}, true, false},
        {"nach dem Öffnen gewachsen", kurz, 0, false, {{L::NachDemOeffnen, ganz}}, true, false},
        {"gekürzt gelesen, gleich danach wieder ganz", kurz, 5, false, {{L::NachDerPause, ganz}}, true, true},
        {"bei jedem Versuch gekürzt", ganz, 0, false, immer, false, false},
        // Copied earlier from a machine whose clock is ahead: no write in progress, no pause.
        {"eine Stunde vorausdatiert", ganz, 3600, true, {}, true, false},
        {"einen Tag vorausdatiert", ganz, 86400, true, {}, true, false},
        // ... unless it was written just now all the same.
        {"eine Stunde vorausdatiert, eben geschrieben", ganz, 3600, false, {}, true, true, 500},
    };
    const struct {
        const char* name;
        std::function<bool(QByteArray&)> lesen;
    } leser[] = {
        {"BytesLesen", [&](QByteArray& b) { return BytesLesen(pfad, b); }},
        {"DateiKopierenErsetzen", [&](QByteArray& b) {
             const QString kopie = TestDatei("kopie.txt");
             QFile::remove(kopie);
             const bool kopiert = DateiKopierenErsetzen(pfad, kopie);
             b = inhalt(kopie);
             return kopiert || QFile::exists(kopie); // a copy left behind counts as taken
         }},
        {"Zeilenleser", [&](QByteArray& b) {
             return MitZeilenleser(pfad, 100, -1, [&](Zeilenleser& z) {
                 b.clear();
                 QByteArray zeile;
                 bool ab = false;
                 while (z.Naechste(zeile, ab))
                     b += zeile + "\r\n";
                 return !z.Fehler();
             });
         }},
    };
    for (const auto& l : leser) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(l.name) + ": " + f.was);
            schreibeRoh(pfad, f.vorher);
            if (f.vordatiert != 0)
                AndererSchreiber::Vordatieren(pfad, f.vordatiert);
            if (f.abgewartet)
                AndererSchreiber::Abwarten();
            AndererSchreiber anderer(pfad, f.schritte);
            QByteArray gelesen("vorher");
            RuhezeitSetzen(f.ruheMs * 1'000'000LL);
            EXPECT_EQ(l.lesen(gelesen), f.gelesen);
            RuhezeitSetzen(StandardRuhezeitNs);
            if (f.gelesen) {
                EXPECT_TRUE(gelesen == ganz) << gelesen.size() << " statt " << ganz.size() << " Bytes";
            }
            // (A file written by the test itself a moment ago is looked at again anyway.)
            if (f.vordatiert != 0) {
                EXPECT_EQ(anderer.Gesehen(L::NachDerPause) > 0, f.pause);
            }
            EXPECT_TRUE(anderer.Fertig());
            EXPECT_EQ(inhalt(pfad), ganz);
        }
    }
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

namespace {
// Bytes that differ from block to block and within each, so that a block copied twice,
// left out or put in the wrong place shows.
QByteArray Muster(qsizetype groesse)
{
    QByteArray bytes(groesse, Qt::Uninitialized);
    quint32 x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    return bytes;
}
}

// Files larger than the block the copy and the comparison go in.
TEST(Textdatei, KopieUndVergleichGehenUeberAlleBloecke)
{
    const qsizetype mib = qsizetype(1) << 20;
    const QByteArray bytes = Muster(2 * mib + 12345);
    const QString quelle = TestDatei("quelle.bin");
    const QString ziel = TestDatei("ziel.bin");
    schreibeRoh(quelle, bytes);
    schreibeRoh(ziel, "alt");
    ASSERT_TRUE(DateiKopierenErsetzen(quelle, ziel));
    EXPECT_TRUE(inhalt(ziel) == bytes) << inhalt(ziel).size() << " statt " << bytes.size() << " Bytes";
    EXPECT_TRUE(DateienGleich(quelle, ziel));

    const auto anders = [&](qsizetype stelle) {
        QByteArray b = bytes;
        b[stelle] = char(b[stelle] ^ 1);
        return b;
    };
    const struct {
        const char* was;
        QByteArray zweite; // the second file's bytes
        bool gleich;
    } faelle[] = {
        {"gleich", bytes, true},
        {"erstes Byte", anders(0), false},
        {"letztes Byte des ersten Blocks", anders(mib - 1), false},
        {"erstes Byte des zweiten Blocks", anders(mib), false},
        {"letztes Byte", anders(bytes.size() - 1), false},
        {"ein Byte länger", bytes + '\0', false},
        {"ein Byte kürzer", bytes.chopped(1), false},
        {"ein Block kürzer", bytes.left(mib), false},
        {"leer", {}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        schreibeRoh(ziel, f.zweite);
        EXPECT_EQ(DateienGleich(quelle, ziel), f.gleich);
        EXPECT_EQ(DateienGleich(ziel, quelle), f.gleich);
        // The file's checksum, read a block at a time, against that of the bytes in memory,
        // as the check before a save compares them.
        Dateistand stand;
        Pruefsumme summe;
        ASSERT_TRUE(DateiPruefsumme(ziel, summe, stand));
        EXPECT_EQ(summe == PruefsummeVon(bytes), f.gleich);
        EXPECT_TRUE(summe == PruefsummeVon(f.zweite));
        EXPECT_EQ(stand.groesse, f.zweite.size());
    }
    schreibeRoh(quelle, {});
    schreibeRoh(ziel, {});
    EXPECT_TRUE(DateienGleich(quelle, ziel));
    Dateistand stand;
    Pruefsumme summe;
    EXPECT_TRUE(DateiPruefsumme(ziel, summe, stand));
    EXPECT_TRUE(summe == PruefsummeVon({}));
    EXPECT_FALSE(DateiPruefsumme(TestDatei("fehlt.bin"), summe, stand));
    EXPECT_FALSE(DateiPruefsumme(TestOrdner(), summe, stand));
    EXPECT_FALSE(DateienGleich(quelle, TestDatei("fehlt.bin")));
    EXPECT_FALSE(DateienGleich(quelle, TestOrdner()));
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

namespace {
// Runs the write in a child process under a file-size limit, with SIGXFSZ at its default
// until the program's own start-up call ignores it: a child killed by the signal fails.
bool UnterGrenzeImKindprozess(rlim_t grenze, const std::function<bool()>& schreiben, bool& ueberlebt)
{
    const pid_t kind = fork();
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        DateigroessenSignalIgnorieren();
        rlimit r{};
        getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = grenze;
        setrlimit(RLIMIT_FSIZE, &r);
        _exit(schreiben() ? 1 : 0);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    ueberlebt = WIFEXITED(status);
    return ueberlebt && WEXITSTATUS(status) == 1;
}
}

// Small files once sat whole in Qt's write buffer, whose failing flush commit() ignored:
// the old file was replaced by an empty one and the writer said yes.
TEST(Textdatei, UeberDerDateigroessengrenzeBleibtDieAlteDateiJederGroesse)
{
    const QString pfad = TestDatei("db.txt");
    const QString quelle = TestDatei("quelle.bin");
    for (const qsizetype groesse : {qsizetype(1000), qsizetype(16383), qsizetype(16384), qsizetype(16385), qsizetype(300000), qsizetype(2500000)}) {
        SCOPED_TRACE(groesse);
        const QByteArray alt = "alt\r\n";
        schreibeRoh(pfad, alt);
        const QString zeile(groesse - 2, QLatin1Char('x'));
        QByteArray neu = zeile.toLatin1() + "\r\n";
        schreibeRoh(quelle, neu);
        const rlim_t grenze = rlim_t(groesse / 2);

        bool ueberlebt = false;
        EXPECT_FALSE(UnterGrenzeImKindprozess(grenze, [&] { return TextdateiSchreiben(pfad, {zeile}); }, ueberlebt));
        EXPECT_TRUE(ueberlebt);
        EXPECT_EQ(inhalt(pfad), alt);
        EXPECT_FALSE(UnterGrenzeImKindprozess(grenze, [&] { return DateiKopierenErsetzen(quelle, pfad); }, ueberlebt));
        EXPECT_TRUE(ueberlebt);
        EXPECT_EQ(inhalt(pfad), alt);
        EXPECT_EQ(QDir(TestOrdner()).entryList(QDir::Files), (QStringList{"db.txt", "quelle.bin"}));

        // Within the limit the same write replaces the file whole.
        EXPECT_TRUE(UnterGrenzeImKindprozess(rlim_t(groesse) + 1, [&] { return TextdateiSchreiben(pfad, {zeile}); }, ueberlebt));
        EXPECT_EQ(inhalt(pfad), neu);
    }
}

TEST(Textdatei, KopieLiegtNebenDerDatei)
{
    const struct {
        const char* datei;
        const char* bak;
        const char* err;
    } faelle[] = {
        {"db.txt", "db.bak", "db_err.txt"},
        {"/home/l/noten/xy", "/home/l/noten/xy.bak", "/home/l/noten/xy_err.txt"},
        {"abc/five", "abc/five.bak", "abc/five_err.txt"},
        {"a.b.c.txt", "a.b.c.bak", "a.b.c_err.txt"},
        {"/n/klasse.TXT", "/n/klasse.bak", "/n/klasse_err.txt"},
        {"/ab.c/d", "/ab.c/d.bak", "/ab.c/d_err.txt"},
        {"/noten/a.tx", "/noten/a.tx.bak", "/noten/a.tx_err.txt"},
        {"C:\\Noten\\xy", "C:\\Noten\\xy.bak", "C:\\Noten\\xy_err.txt"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(KopieDaneben(f.datei, ".bak"), QString(f.bak)) << f.datei;
        EXPECT_EQ(KopieDaneben(f.datei, "_err.txt"), QString(f.err)) << f.datei;
    }
}
