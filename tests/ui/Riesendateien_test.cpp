// A huge file that is not of the reader's kind (a video, a disk image picked with "all
// files") is refused from its start: every reader answers with its message without
// reading the rest of the file, however large it is. The program's own files (a backup,
// a kept copy, a photo), grown huge by some fault, are copied and compared a block at a time.
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>
#include <ostream>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "assessments/FormulierungenDatei.h"
#include "common/AndererSchreiber.h"
#include "common/Skript.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankSpeichern.h"
#include "gradebook/Definitionen.h"
#include "grading/probenauswertung/PunkteImportDatei.h"
#include "mainwindow/MenueSicherheitskopie.h"
#include "mainwindow/schuelerliste/Importliste.h"
#include "mainwindow/schuelerliste/SchuelerAufnahme.h"
#include "platform/Aufbewahrung.h"
#include "platform/Einstellungen.h"

namespace {
// Two gigabytes of zeros that take no room on the disk.
QString Riesendatei(const QString& name, const QByteArray& anfang = QByteArray())
{
    const QString pfad = TestDatei(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(anfang);
    EXPECT_TRUE(f.resize(qint64(2) << 30));
    return pfad;
}
}

TEST(Riesendateien, EineFremdeRiesendateiWirdAnIhremAnfangAbgelehnt)
{
    const struct {
        const char* was;
        QByteArray anfang;
        std::function<QString(const QString&)> meldung; // empty: the reader says it without one
        std::function<bool(const QString&)> lesen;      // true: answered as expected
    } faelle[] = {
        {"Datenbank", {},
         [](const QString& p) { return QStringLiteral("Die Datei ") + p + QStringLiteral(" ist keine NotenDatenbank!"); },
         [](const QString& p) { return !DatenbankLesen(p) && AnzahlKlassen == 0; }},
        {"Datenbank, andere Version", "[Leistungskontor 9.9]\r\n",
         [](const QString&) {
             return QStringLiteral("Die Datei ist nicht ladbar.\rUm sie zu laden, benötigen Sie die Version 9.9 der "
                                   "Leistungskontor!");
         },
         [](const QString& p) { return !DatenbankLesen(p); }},
        {"Schüler früherer Jahre", {},
         [](const QString&) { return QStringLiteral("Die Datei ist keine NotenDatenbank!"); },
         [](const QString& p) { return !AlteSchuelerLesen(p); }},
        {"Formulierungen", {},
         [](const QString& p) {
             return QStringLiteral("Die BeurteilungsFormulierungen-Datei ") + p + QStringLiteral(" hat ein ungültiges Format!");
         },
         [](const QString& p) { return !FormulierungenLesen(p, false); }},
        {"Formulierungen, Kopfzeile ohne Ende", "[Beurteilungsvorlagen für Leistungskontor 3.0]",
         [](const QString& p) {
             return QStringLiteral("Die BeurteilungsFormulierungen-Datei ") + p + QStringLiteral(" hat ein ungültiges Format!");
         },
         [](const QString& p) { return !FormulierungenLesen(p, false); }},
        {"Punkteimport", {}, {},
         [](const QString& p) { return PunkteDateiLesen(p).ergebnis == Importpruefung::Ergebnis::KeineImportdatei; }},
        {"Schülerliste", {}, {},
         [](const QString& p) {
             QStringList zeilen;
             return ImportlisteEinlesen(p, zeilen) == Listenstatus::KeinText && zeilen.isEmpty();
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        DefinitionenZuruecksetzen();
        const QString pfad = Riesendatei(QStringLiteral("riesig.txt"), f.anfang);
        MeldungsSkript meldungen;
        if (f.meldung)
            meldungen.Erwarte(f.meldung(pfad));
        AndererSchreiber beobachter(pfad, {});
        EXPECT_TRUE(f.lesen(pfad));
        meldungen.PruefeAlleGezeigt();
        // Opened once and never read to its end.
        EXPECT_EQ(beobachter.Gesehen(Lesestelle::NachDemOeffnen), 1);
        EXPECT_EQ(beobachter.Gesehen(Lesestelle::VorDerPruefung), 0);
        QFile::remove(pfad);
    }
    DefinitionenZuruecksetzen();
}

namespace {
// The process's peak resident memory so far, in KiB.
long SpitzeKiB()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// A copy or comparison of a huge file holds a block of it at a time, never the file.
constexpr long HoechstensKiB = 256 * 1024;

// The bytes at the file's end replaced by ende.
void EndeSetzen(const QString& pfad, const QByteArray& ende)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(f.size() - ende.size()));
    ASSERT_EQ(f.write(ende), ende.size());
}

// Size, start and end of a copy, which are all a test can read of a huge file quickly.
struct Umriss {
    qint64 groesse;
    QByteArray anfang, ende;
    bool operator==(const Umriss&) const = default;
};

Umriss UmrissVon(const QString& pfad, qint64 laenge = 16)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {-1, {}, {}};
    Umriss u {f.size(), f.read(laenge), {}};
    f.seek(std::max<qint64>(0, f.size() - laenge));
    u.ende = f.read(laenge);
    return u;
}

void PrintTo(const Umriss& u, std::ostream* os)
{
    *os << u.groesse << " Bytes, " << u.anfang.toHex().toStdString() << " … " << u.ende.toHex().toStdString();
}
}

// A backup that grew huge by some fault is restored as any other: copied a block at a time,
// the current file kept beside first, then read as a database, whose reader refuses it.
TEST(Riesendateien, EineRiesigeSicherungWirdInBloeckenWiederhergestellt)
{
    DefinitionenZuruecksetzen();
    const QString datei = TestDatei(QStringLiteral("N.txt"));
    const QString sicherung = Riesendatei(QStringLiteral("N.bak"), "kein Anfang einer Datenbank");
    EndeSetzen(sicherung, "Ende");
    {
        QFile f(sicherung);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2006, 12, 13), QTime(14, 18, 5)), QFileDevice::FileModificationTime));
    }
    DateiBytesSchreiben(datei, "aktuell\r\n");
    const Umriss erwartet = UmrissVon(sicherung);
    const long vorher = SpitzeKiB();

    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Zu Ihrer aktuellen Datenbank existiert eine Sicherheitskopie vom 13.12.2006 14:18:05 "
                                     "Uhr.\r\nMöchten Sie wirklich alle seitdem gemachten Änderungen verwerfen und Ihre Daten "
                                     "aus dieser\r\nSicherheitskopie wiederherstellen?"),
                      Antwort::Ja);
    meldungen.Erwarte(QStringLiteral("Die Datei ") + datei + QStringLiteral(" ist keine NotenDatenbank!"));
    meldungen.Erwarte(QStringLiteral("Die aktuelle Datenbank wurde aus ihrer Sicherheitskopie wiederhergestellt!\r\n"
                                     "Die ursprüngliche Datei wurde in ")
                      + TestDatei(QStringLiteral("N_err.txt")) + QStringLiteral(" umbenannt!"));
    DatenbankWiederherstellen(datei);
    meldungen.PruefeAlleGezeigt();

    EXPECT_LT(SpitzeKiB() - vorher, HoechstensKiB);
    EXPECT_EQ(UmrissVon(datei), erwartet);
    EXPECT_EQ(DateiBytes(TestDatei(QStringLiteral("N_err.txt"))), "aktuell\r\n");
    EXPECT_EQ(AnzahlKlassen, 0);
    DefinitionenZuruecksetzen();
}

// The kept-copy check compares a huge file with the copies beside it, one of another size
// without reading it, one that differs only in its last byte up to that byte, and copies
// it to the next free name, all a block at a time.
TEST(Riesendateien, EineRiesigeDateiWirdInBloeckenVerglichenUndDanebenBewahrt)
{
    const QString datei = Riesendatei(QStringLiteral("N.txt"), "Anfang");
    EndeSetzen(datei, "Ende");
    const QString letztesByte = Riesendatei(QStringLiteral("N_err.txt"), "Anfang");
    EndeSetzen(letztesByte, "EndE");
    const QString laenger = Riesendatei(QStringLiteral("N_err2.txt"), "Anfang");
    ASSERT_TRUE(QFile::resize(laenger, (qint64(2) << 30) + 1));
    const Umriss vorhanden[] = {UmrissVon(datei), UmrissVon(letztesByte), UmrissVon(laenger)};
    const long vorher = SpitzeKiB();

    AndererSchreiber beobachter(laenger, {});
    QString kopie;
    EXPECT_EQ(DateiDanebenBewahren(datei, kopie), Aufbewahrung::Bewahrt);
    EXPECT_EQ(kopie, TestDatei(QStringLiteral("N_err3.txt")));

    EXPECT_LT(SpitzeKiB() - vorher, HoechstensKiB);
    EXPECT_EQ(beobachter.Gesehen(Lesestelle::NachDemOeffnen), 1);
    EXPECT_EQ(beobachter.Gesehen(Lesestelle::VorDerPruefung), 0); // never read to its end
    EXPECT_EQ(UmrissVon(kopie), vorhanden[0]);
    const Umriss nachher[] = {UmrissVon(datei), UmrissVon(letztesByte), UmrissVon(laenger)};
    EXPECT_TRUE(std::equal(std::begin(vorhanden), std::end(vorhanden), std::begin(nachher)));
}

// The backup of a database read in part does not replace an old copy that differs; one
// grown huge by some fault is found different by its size, without reading it.
TEST(Riesendateien, EineRiesigeSicherungWirdNichtGanzGelesen)
{
    const QString datei = TestDatei(QStringLiteral("N.txt"));
    DateiBytesSchreiben(datei, "[Leistungskontor 3.0]\r\n");
    UnvollstaendigeDateiMerken(datei);
    const QString sicherung = Riesendatei(QStringLiteral("N.bak"), "[Leistungskontor 3.0]\r\n");
    const Umriss vorhanden = UmrissVon(sicherung);
    const long vorher = SpitzeKiB();

    AndererSchreiber beobachter(sicherung, {});
    EXPECT_EQ(SicherheitskopieErstellen(datei), Sicherheitskopie::Verweigert);
    EXPECT_LT(SpitzeKiB() - vorher, HoechstensKiB);
    EXPECT_EQ(beobachter.Gesehen(Lesestelle::VorDerPruefung), 0);
    EXPECT_EQ(UmrissVon(sicherung), vorhanden);
    UnvollstaendigeDateiVergessen(datei);
}

// A huge photo is taken over a block at a time: the photo at the new place is kept beside
// first; taken over once more, it is found equal and nothing is copied.
TEST(Riesendateien, EinRiesigesPassbildWirdInBloeckenUebernommen)
{
    DefinitionenZuruecksetzen();
    SaveSetting(QStringLiteral("AutoDatei"), TestDatei(QStringLiteral("noten.txt")));
    const QString ordner = TestDatei(QStringLiteral("Passbilder"));
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("/2006-07/5a")));
    const QString quelle = Riesendatei(QStringLiteral("Passbilder/2006-07/5a/Berg Anna.bmp"), "BM");
    EndeSetzen(quelle, "Ende");
    const QString ziel = ordner + QStringLiteral("/2007-08/6a/Berg Anna.bmp");
    DateiBytesSchreiben(ziel, "Foto dieses Jahres");
    SchuelerSatz alt, neu;
    alt.Name = neu.Name = QStringLiteral("Berg Anna");
    alt.Jahr = QStringLiteral("2006/07");
    alt.Klasse = QStringLiteral("5a");
    neu.Jahr = QStringLiteral("2007/08");
    neu.Klasse = QStringLiteral("6a");
    const Umriss erwartet = UmrissVon(quelle);
    const long vorher = SpitzeKiB();

    const QString kopie = ordner + QStringLiteral("/2007-08/6a/Berg Anna_err.bmp");
    EXPECT_EQ(PassbildUebernehmen(alt, neu), kopie);
    EXPECT_EQ(UmrissVon(ziel), erwartet);
    EXPECT_EQ(DateiBytes(kopie), "Foto dieses Jahres");

    EXPECT_EQ(PassbildUebernehmen(alt, neu), QString());
    EXPECT_EQ(UmrissVon(ziel), erwartet);
    EXPECT_EQ(DateiBytes(kopie), "Foto dieses Jahres");
    EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/2007-08/6a/Berg Anna_err2.bmp")));

    EXPECT_LT(SpitzeKiB() - vorher, HoechstensKiB);
    DefinitionenZuruecksetzen();
}
