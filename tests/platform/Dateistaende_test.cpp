// What the program remembers of a file it read or wrote, when the file counts as changed by
// another program since, and what a save keeps of a change made while it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "common/AndererSchreiber.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "platform/Dateistaende.h"
#include "platform/Textdatei.h"
#include "platform/Ueberschreiben.h"

namespace {
constexpr long long Sekunde = 1'000'000'000LL;

// The file's modification time set back to t (ns), as a sync tool does after writing.
void ZeitSetzen(const QString& pfad, long long t)
{
    const timespec zeiten[2] = {{0, UTIME_OMIT}, {time_t(t / Sekunde), long(t % Sekunde)}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0), 0);
}

long long Geaendert(const QString& pfad)
{
    Dateistand s;
    EXPECT_TRUE(DateistandLesen(pfad, s));
    return s.geaendert;
}

// The file systems a save meets: with everything the writer uses where it can, without the
// exchange of two files (network shares, exFAT sticks), and without /proc to name an
// unnamed file (some containers), or without unnamed files at all.
struct Dateisystem {
    const char* name;
    std::vector<Dateisystemfaehigkeit> ohne;
};
const Dateisystem Dateisysteme[] = {
    {"alles", {}},
    {"ohne Tauschen", {Dateisystemfaehigkeit::Tauschen}},
    {"ohne /proc", {Dateisystemfaehigkeit::Benennen}},
    {"ohne unbenannte Dateien, ohne Tauschen",
     {Dateisystemfaehigkeit::UnbenannteDateien, Dateisystemfaehigkeit::Tauschen}},
};

class Ohne {
public:
    explicit Ohne(const Dateisystem& d) : ohne_(d.ohne)
    {
        for (const auto f : ohne_)
            DateisystemfaehigkeitAbschalten(f, true);
    }
    ~Ohne()
    {
        for (const auto f : ohne_)
            DateisystemfaehigkeitAbschalten(f, false);
    }
    Ohne(const Ohne&) = delete;
    Ohne& operator=(const Ohne&) = delete;

private:
    std::vector<Dateisystemfaehigkeit> ohne_;
};

// Nothing of a save is left beside the file.
QStringList Reste()
{
    return QDir(TestOrdner()).entryList({QStringLiteral("N.txt.*")}, QDir::Files | QDir::Hidden);
}
}

// A state says that nothing changed only where any later change must change it: on fine
// times at once, on coarse ones (whole seconds, FAT's two, exFAT's hundredths) once both
// times lie two steps before the moment the state was taken.
TEST(Dateistaende, VerlaesslichErstZweiZeitschritteNachDerLetztenAenderung)
{
    const long long t = 1'700'000'001LL * Sekunde; // an odd whole second
    const struct {
        const char* was;
        long long geaendert, status, gesehen;
        bool verlaesslich;
    } faelle[] = {
        {"feine Zeiten, eben erst", t + 123'456'789, t + 123'456'789, t + 123'456'790, true},
        {"ganze Sekunden, eben erst", t, t, t + Sekunde / 2, false},
        {"ganze Sekunden, 1,9 s zurück", t, t, t + 19 * Sekunde / 10, false},
        {"ganze Sekunden, 2 s zurück", t, t, t + 2 * Sekunde, true},
        {"ganze Sekunden, nur die mtime alt", t - 10 * Sekunde, t, t + Sekunde, false},
        {"gerade Sekunden (FAT), 3 s zurück", t + Sekunde, t + Sekunde, t + 4 * Sekunde, false},
        {"gerade Sekunden (FAT), 4 s zurück", t + Sekunde, t + Sekunde, t + 5 * Sekunde, true},
        {"Hundertstel (exFAT), 15 ms zurück", t + 10'000'000, t + 10'000'000, t + 25'000'000, false},
        {"Hundertstel (exFAT), 20 ms zurück", t + 10'000'000, t + 10'000'000, t + 30'000'000, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Dateistand s;
        s.groesse = 10;
        s.geaendert = f.geaendert;
        s.status = f.status;
        s.gesehen = f.gesehen;
        EXPECT_EQ(Verlaesslich(s), f.verlaesslich);
    }
}

TEST(Dateistaende, GeaendertNurWennDieBytesAndereSind)
{
    using L = Lesestelle;
    const QString pfad = TestDatei(QStringLiteral("N.txt"));
    const QByteArray gemerkt = "eins\r\nzwei\r\n";
    const QByteArray gleichLang = "eins\r\ndrei\r\n";
    long long vorher = 0; // the file's time after the program's write
    const struct {
        const char* was;
        bool ganzeSekunden;                  // the file system's times are whole seconds
        std::function<void()> anderer;       // what another program does after the program's write
        std::deque<AndererSchreiber::Schritt> beimVergleich; // and while the check compares
        bool geaendert;
        int gelesen;                         // how often the check opened the file
    } faelle[] = {
        {"unverändert", false, [] {}, {}, false, 0},
        {"nur berührt", false, [&] { AndererSchreiber::Beruehren(pfad); }, {}, false, 1},
        {"gleiche Bytes neu geschrieben", false, [&] { ASSERT_TRUE(DateiSchreibenErsetzen(pfad, gemerkt)); }, {}, false, 1},
        {"gleich lang, andere Bytes", false, [&] { AndererSchreiber::Schreiben(pfad, gleichLang); }, {}, true, 1},
        {"andere Länge", false, [&] { AndererSchreiber::Schreiben(pfad, gemerkt + "drei\r\n"); }, {}, true, 0},
        {"gelöscht", false, [&] { QFile::remove(pfad); }, {}, false, 0},
        // Read whole and found equal, but written over before the comparison ends.
        {"berührt, beim Vergleich geändert", false, [&] { AndererSchreiber::Beruehren(pfad); },
         {{L::VorDerPruefung, gleichLang}}, true, 1},
        // Whole seconds: in the second of the program's write, the same length written in
        // place and the old time set back leaves the state as it was.
        {"ganze Sekunden, in derselben Sekunde geändert", true, [&] {
             AndererSchreiber::Schreiben(pfad, gleichLang);
             ZeitSetzen(pfad, vorher);
         }, {}, true, 1},
        // The program's own write is looked at, and found its own.
        {"ganze Sekunden, unverändert", true, [] {}, {}, false, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        std::optional<GanzeSekunden> ganzeSekunden;
        if (f.ganzeSekunden)
            ganzeSekunden.emplace();
        ASSERT_EQ(GemerkteDateiSchreiben(GemerkteDatei::Datenbank, pfad, gemerkt).ergebnis,
                  Ueberschreibung::Ergebnis::Geschrieben);
        vorher = Geaendert(pfad);
        f.anderer();
        AndererSchreiber anderer(pfad, f.beimVergleich);
        EXPECT_EQ(AusserhalbGeaendert(pfad), f.geaendert);
        EXPECT_TRUE(anderer.Fertig());
        EXPECT_EQ(anderer.Gesehen(L::NachDemOeffnen), f.gelesen);
        // A file found unchanged is taken as it is now: asked again, the answer stays.
        if (!f.geaendert) {
            EXPECT_FALSE(AusserhalbGeaendert(pfad));
        }
    }
    // What the program knows nothing of counts as unchanged.
    DateistandVergessen(pfad);
    DateiBytesSchreiben(pfad, "fremd");
    EXPECT_FALSE(AusserhalbGeaendert(pfad));
}

// Only the file open now of each kind is remembered: a database read in another's place
// or saved under another name makes the program forget the one before.
TEST(Dateistaende, NurDieOffeneDateiJeArt)
{
    const QString a = TestDatei(QStringLiteral("A.txt"));
    const QString b = TestDatei(QStringLiteral("B.txt"));
    const QString bibliothek = TestDatei(QStringLiteral("Formulierungen.txt"));
    for (const QString& pfad : {a, b, bibliothek})
        ASSERT_EQ(GemerkteDateiSchreiben(pfad == bibliothek ? GemerkteDatei::Formulierungen : GemerkteDatei::Datenbank,
                                         pfad, "eins\r\n")
                      .ergebnis,
                  Ueberschreibung::Ergebnis::Geschrieben);
    for (const QString& pfad : {a, b, bibliothek})
        AndererSchreiber::Schreiben(pfad, "zwei\r\n");
    EXPECT_FALSE(AusserhalbGeaendert(a));
    EXPECT_TRUE(AusserhalbGeaendert(b));
    EXPECT_TRUE(AusserhalbGeaendert(bibliothek));
    DateistandVergessen(GemerkteDatei::Datenbank);
    EXPECT_FALSE(AusserhalbGeaendert(b));
    EXPECT_TRUE(AusserhalbGeaendert(bibliothek));
    DateistandVergessen(GemerkteDatei::Formulierungen);
}

// Another program writes while the program saves: just before the new file takes its
// place, the program's save keeps that program's bytes beside; just after, the program
// remembers its own file, so that the next save keeps them. Nothing else makes a copy. So
// on every file system: where the two files cannot be exchanged in one step, the file is
// looked at once more right before the rename.
TEST(Dateistaende, EineAenderungBeimUndNachDemSpeichernWirdBewahrt)
{
    const QString pfad = TestDatei(QStringLiteral("N.txt"));
    const QString kopie = TestDatei(QStringLiteral("N_err.txt"));
    const QByteArray alt = "alt\r\n";
    const QByteArray eigenes = "eigenes\r\n";
    const QByteArray fremdes = "fremdes\r\n"; // as long as the program's own
    const QByteArray zuletzt = "zuletzt\r\n";
    const auto ersetzt = [&] { ASSERT_TRUE(DateiSchreibenErsetzen(pfad, fremdes)); };
    // In place, after a pause: a program paused between its write and its look.
    const auto anOrtUndStelle = [&] {
        AndererSchreiber::Abwarten();
        AndererSchreiber::Schreiben(pfad, fremdes);
    };
    const struct {
        const char* was;
        Schreibstelle stelle;
        std::function<void()> anderer;
        bool beimErstenBewahrt;  // the save during which the other program wrote keeps its bytes
        bool beimZweitenBewahrt; // the save after it does
    } faelle[] = {
        {"vor der Prüfung ersetzt", Schreibstelle::VorDerPruefung, ersetzt, true, false},
        {"vor der Prüfung an Ort und Stelle", Schreibstelle::VorDerPruefung, anOrtUndStelle, true, false},
        // After the look, in the moment before the new file takes the old one's place: the
        // file taken out in the same step is looked at again.
        {"zwischen Prüfung und Einsetzen ersetzt", Schreibstelle::VorDemEinsetzen, ersetzt, true, false},
        {"zwischen Prüfung und Einsetzen an Ort und Stelle", Schreibstelle::VorDemEinsetzen, anOrtUndStelle, true,
         false},
        // Only touched meanwhile (a backup tool): the same bytes are no change.
        {"zwischen Prüfung und Einsetzen berührt", Schreibstelle::VorDemEinsetzen,
         [&] { AndererSchreiber::Beruehren(pfad); }, false, false},
        {"nach dem Einsetzen ersetzt", Schreibstelle::NachDemEinsetzen, ersetzt, false, true},
        {"nach dem Einsetzen an Ort und Stelle", Schreibstelle::NachDemEinsetzen, anOrtUndStelle, false, true},
        {"niemand", Schreibstelle::NachDemEinsetzen, [] {}, false, false},
    };
    for (const Dateisystem& dateisystem : Dateisysteme) {
        SCOPED_TRACE(dateisystem.name);
        Ohne ohne(dateisystem);
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.was);
            QFile::remove(kopie);
            ASSERT_EQ(GemerkteDateiSchreiben(GemerkteDatei::Datenbank, pfad, alt).ergebnis,
                      Ueberschreibung::Ergebnis::Geschrieben);
            {
                Schreibhaken haken(f.stelle, f.anderer);
                const Ueberschreibung u = GemerkteDateiSchreiben(GemerkteDatei::Datenbank, pfad, eigenes);
                EXPECT_TRUE(haken.Getan());
                ASSERT_EQ(u.ergebnis, Ueberschreibung::Ergebnis::Geschrieben);
                EXPECT_EQ(u.kopie, f.beimErstenBewahrt ? kopie : QString());
                EXPECT_EQ(u.grund, f.beimErstenBewahrt ? Bewahrgrund::Geaendert : Bewahrgrund::Unvollstaendig);
                if (f.beimErstenBewahrt) {
                    EXPECT_EQ(DateiBytes(kopie), fremdes);
                    EXPECT_EQ(DateiBytes(pfad), eigenes);
                }
            }
            const Ueberschreibung u = GemerkteDateiSchreiben(GemerkteDatei::Datenbank, pfad, zuletzt);
            ASSERT_EQ(u.ergebnis, Ueberschreibung::Ergebnis::Geschrieben);
            EXPECT_EQ(u.kopie, f.beimZweitenBewahrt ? kopie : QString());
            if (f.beimZweitenBewahrt) {
                EXPECT_EQ(u.grund, Bewahrgrund::Geaendert);
                EXPECT_EQ(DateiBytes(kopie), fremdes);
            }
            EXPECT_EQ(QFile::exists(kopie), f.beimErstenBewahrt || f.beimZweitenBewahrt);
            EXPECT_EQ(DateiBytes(pfad), zuletzt);
            // Nothing of the saves is left beside.
            EXPECT_EQ(Reste(), QStringList());
        }
    }
}

// On whole-second times, another program's write of the same length in the second of the
// program's look leaves the file's state as the look found it: the old file is then compared
// by its bytes with what the look saw, on every file system. A version written before the save
// and another during it are both kept, each in a copy of its own, and so are a file not read
// whole and a version written during the save over it.
TEST(Dateistaende, AufGanzeSekundenZaehlenBeimSpeichernDieBytes)
{
    const QString pfad = TestDatei(QStringLiteral("N.txt"));
    const QString kopie = TestDatei(QStringLiteral("N_err.txt"));
    const QString kopie2 = TestDatei(QStringLiteral("N_err2.txt"));
    const QByteArray alt = "alt\r\n";
    const QByteArray eigenes = "eigenes\r\n";
    const QByteArray vorher = "AAA\r\n"; // as long as the program's last file
    const QByteArray beim = "BBB\r\n";
    const struct {
        const char* was;
        QByteArray vorDemSpeichern; // written in place after the program's first save; empty: nothing
        QByteArray zwischenPruefungUndEinsetzen;
        QByteArray erste, zweite; // the copies expected
        bool nichtGanzGelesen = false;
    } faelle[] = {
        {"zwischen Prüfung und Einsetzen", {}, beim, beim, {}},
        {"vorher und zwischen Prüfung und Einsetzen", vorher, beim, vorher, beim},
        {"vorher, zwischen Prüfung und Einsetzen dieselben Bytes", vorher, vorher, vorher, {}},
        {"nur vorher", vorher, {}, vorher, {}},
        {"niemand", {}, {}, {}, {}},
        {"nicht ganz gelesen, zwischen Prüfung und Einsetzen", {}, beim, alt, beim, true},
    };
    // Where the file system can exchange two files and where it cannot: each waits for a second.
    for (const Dateisystem& dateisystem : {Dateisysteme[0], Dateisysteme[1]}) {
        SCOPED_TRACE(dateisystem.name);
        Ohne ohne(dateisystem);
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.was);
            QFile::remove(kopie);
            QFile::remove(kopie2);
            GanzeSekunden ganzeSekunden;
            ASSERT_EQ(GemerkteDateiSchreiben(GemerkteDatei::Datenbank, pfad, alt).ergebnis,
                      Ueberschreibung::Ergebnis::Geschrieben);
            if (!f.vorDemSpeichern.isEmpty())
                AndererSchreiber::Schreiben(pfad, f.vorDemSpeichern);
            if (f.nichtGanzGelesen)
                UnvollstaendigeDateiMerken(pfad);
            Schreibhaken haken(Schreibstelle::VorDemEinsetzen, [&] {
                if (!f.zwischenPruefungUndEinsetzen.isEmpty())
                    AndererSchreiber::Schreiben(pfad, f.zwischenPruefungUndEinsetzen);
            });
            const Ueberschreibung u = GemerkteDateiSchreiben(GemerkteDatei::Datenbank, pfad, eigenes);
            ASSERT_EQ(u.ergebnis, Ueberschreibung::Ergebnis::Geschrieben);
            EXPECT_EQ(u.kopie, f.erste.isEmpty() ? QString() : kopie);
            EXPECT_EQ(u.nachkopie, f.zweite.isEmpty() ? QString() : kopie2);
            EXPECT_EQ(DateiBytes(kopie), f.erste);
            EXPECT_EQ(DateiBytes(kopie2), f.zweite);
            EXPECT_EQ(DateiBytes(pfad), eigenes);
            EXPECT_EQ(Reste(), QStringList());
            if (!f.erste.isEmpty()) {
                EXPECT_EQ(u.grund, f.nichtGanzGelesen ? Bewahrgrund::Unvollstaendig : Bewahrgrund::Geaendert);
                // The message names every copy kept.
                const QString meldung = AufbewahrtMeldung(QStringLiteral("Die Notendatenbank ") + pfad, pfad, u.kopie,
                                                          u.grund, u.nachkopie);
                EXPECT_TRUE(meldung.contains(kopie));
                EXPECT_EQ(meldung.contains(kopie2), !f.zweite.isEmpty());
            }
        }
    }
}
