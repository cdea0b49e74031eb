// The test tab on a full subject: 5001 participants with points and 1000 temporary
// students in test 1 (6001 rows), and 25 and 50 % of that to show linear growth. Measures
// the evaluation core, filling the points table (fill, sort, evaluation, charts), the
// evaluation after one commit and an import of one line per row.
//
//   QT_QPA_PLATFORM=offscreen bench_probenauswertung
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "Fensterbenchmark.h"

#include "gradebook/Definitionen.h"
#include "grading/probenauswertung/ProbeBewertung.h"
#include "grading/probenauswertung/Probenauswertung.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"
#include "platform/steuerelemente/TabStrip.h"

namespace {
constexpr int32_t Fach = ErsteFachID;
// Points at the temporary directory handed over in main; BM_Import writes its CSV there.
QTemporaryDir* ordner = nullptr;

// Every 17th index has no points; otherwise (i·7) mod 61 halved gives 0,0..30,0 in half steps,
// matching the total of 30, with a decimal comma. i = 3 gives 21 / 2.0 = "10,5", and i = 0 gives
// an empty string.
QString Punkte(int i)
{
    return i % 17 == 0 ? QString() : QString::number((i * 7) % 61 / 2.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// prozent of 5001 participants and 1000 temporary students of test 1.
void Fuellen(int prozent)
{
    DefinitionenZuruecksetzen();
    MaxNote = 6;
    Parameter.AktJahr = QStringLiteral("2006/07");
    Parameter.GrenznotenBerechnen = true;
    Parameter.GrenznotenPunkteAbstand = 0.5f;
    AnzahlKlassen = 1;
    Klassen[0] = {QStringLiteral("2006/07"), QStringLiteral("5a")};
    AnzahlFaecher = 1;
    FachSatz& f = Faecher[0];
    f.ID = Fach;
    f.Name = QStringLiteral("Mathe");
    f.Klasse = QStringLiteral("5a");
    f.Jahr = QStringLiteral("2006/07");
    f.Probe[1].Gesamtpunktzahl = QStringLiteral("30");
    f.Probe[1].NGrenze = {QStringLiteral("27"), QStringLiteral("23"), QStringLiteral("18"), QStringLiteral("12"), QStringLiteral("6")};
    // Truncates: 5001 · 25 / 100 = 1250 students, one "ja" record each with test 1's points.
    const int schueler = KapazitaetSchueler * prozent / 100;
    AnzahlSchueler = int16_t(schueler);
    AnzahlNoten = int16_t(schueler);
    for (int i = 0; i < schueler; ++i) {
        Schueler[i].ID = ErsteSchuelerID + i;
        Schueler[i].Name = QStringLiteral("Nachname%1 Vorname%2").arg(i * 7919 % 100000).arg(i);
        Schueler[i].Klasse = QStringLiteral("5a");
        Schueler[i].Jahr = QStringLiteral("2006/07");
        Noten[i].Fach_ID = Fach;
        Noten[i].Schueler_ID = ErsteSchuelerID + i;
        Noten[i].Teilnahme = QStringLiteral("ja");
        Noten[i].P[1] = Punkte(i);
    }
    // At 25 % this gives 250 temporary students, whose points are shifted by three indexes from
    // the students'.
    const int temporaer = KapazitaetZSchueler * prozent / 100;
    AnzahlZSchueler = int16_t(temporaer);
    for (int k = 0; k < temporaer; ++k)
        ZSchueler[k] = {1, Fach, QStringLiteral("Gast%1 Tom").arg(k), Punkte(k + 3), QString()};
    AktFachID = Fach;
    AktProbe = 0;
}

// The window is built and connected only on the first call and reused afterwards; each call
// switches to tab 1 and fills the test view for AktFachID.
void Anzeigen()
{
    if (!Hauptfenster) {
        Hauptfenster = new frmMain;
        ProbenauswertungVerbinden(*Hauptfenster);
        Hauptfenster->resize(1280, 880);
        Hauptfenster->show();
    }
    Hauptfenster->tabAnsicht->SetTab(1);
    ProbenAnsichtFuellen();
}

void BM_Auswertungskern(benchmark::State& state)
{
    // Matches the 6001 rows of the full subject: at 25 % this is 1500 rows.
    const int n = int(6001 * state.range(0) / 100);
    Bewertungseingaben e;
    e.gesamtpunktzahl = QStringLiteral("30");
    e.grenzen = {QStringLiteral("27"), QStringLiteral("23"), QStringLiteral("18"), QStringLiteral("12"), QStringLiteral("6")};
    e.grenznotenBerechnen = true;
    e.grenznotenAbstand = 0.5f;
    std::vector<Bewertungszeile> zeilen;
    for (int i = 0; i < n; ++i)
        zeilen.push_back({Punkte(i), QString()});
    for (auto _ : state)
        benchmark::DoNotOptimize(ProbeBewerten(e, zeilen));
}
BENCHMARK(BM_Auswertungskern)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PunktetabelleFuellen(benchmark::State& state)
{
    Fuellen(int(state.range(0)));
    Anzeigen();
    for (auto _ : state)
        PunktetabelleFuellen();
}
BENCHMARK(BM_PunktetabelleFuellen)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_NeuauswertungNachEinerUebernahme(benchmark::State& state)
{
    Fuellen(int(state.range(0)));
    Anzeigen();
    for (auto _ : state) {
        // Alternates between 12 and 13, so every iteration evaluates a changed value; the first
        // one replaces Punkte(0), which is empty.
        Noten[0].P[1] = Noten[0].P[1] == QLatin1String("12") ? QStringLiteral("13") : QStringLiteral("12");
        ProbeAuswerten();
    }
}
BENCHMARK(BM_NeuauswertungNachEinerUebernahme)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Import(benchmark::State& state)
{
    Fuellen(int(state.range(0)));
    Anzeigen();
    QStringList zeilen = {QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;A1;Gesamtpunkte")};
    for (int i = 0; i < AnzahlSchueler; ++i) {
        const QStringList teile = Schueler[i].Name.split(QLatin1Char(' '));
        // Splits the stored name at its space into surname and first name. The points are taken
        // from index i + 1, so most imported values differ from the stored ones.
        zeilen << teile[0] + QLatin1Char(';') + teile[1] + QStringLiteral(";1;k;1;") + Punkte(i + 1);
    }
    for (int k = 0; k < AnzahlZSchueler; ++k)
        zeilen << QStringLiteral("Gast%1;Tom;2;k;1;").arg(k) + Punkte(k);
    const QString datei = ordner->filePath(QStringLiteral("punkte.csv"));
    TextdateiSchreiben(datei, zeilen);
    // The dialog hook answers every file dialog with the CSV above, and the message hook answers
    // "Nein" to every message, so the import runs without user input.
    DialogHookSetzen([datei](const QString&, CommonDialog& d) {
        d.FileName = datei;
        return true;
    });
    MeldungsHookSetzen([](const QString&, Knoepfe, const QString&) { return Antwort::Nein; });
    for (auto _ : state)
        PunkteImportieren();
    // The header line is not counted.
    state.counters["Zeilen"] = double(zeilen.size() - 1);
}
BENCHMARK(BM_Import)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    // Only records the temporary directory; the window is created on the first call to Anzeigen.
    return FensterBenchmarksAusfuehren(argc, argv, [](QTemporaryDir& tmp) { ordner = &tmp; });
}
