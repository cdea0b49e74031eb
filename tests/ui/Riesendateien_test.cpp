// A huge file that is not of the reader's kind (a video, a disk image picked with "all
// files") is refused from its start: every reader answers with its message without
// reading the rest of the file, however large it is.
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

#include "assessments/FormulierungenDatei.h"
#include "common/AndererSchreiber.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/DatenbankLesen.h"
#include "gradebook/Definitionen.h"
#include "grading/probenauswertung/PunkteImportDatei.h"
#include "mainwindow/schuelerliste/Importliste.h"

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
