// Speed of the wrapped-text measurement, the assessment table's filling and the phrase
// grid's filling, on the offscreen platform with the real design font; and of the save
// of a full phrase library (99 areas of 200 phrases), with its minor page faults
// ("Seitenfehler"), also for the three saves after the library was read again.
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "Fensterbenchmark.h"

#include "Seitenfehler.h"

#include "assessments/FormulierungenDatei.h"
#include "assessments/Textmessung.h"
#include "assessments/floskeln/Floskeln.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"
#include "platform/Schrift.h"
#include "platform/steuerelemente/Baumansicht.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
// Path of the temporary folder, set in main before any benchmark runs.
QString ordner;

// Repeats the sentence until it reaches laenge and then cuts it to that length, so every size
// shares the same word pattern.
QString Text(int laenge)
{
    const QString woerter = QStringLiteral("Anna beteiligt sich aufmerksam und zuverlässig am Unterricht. ");
    QString t;
    while (t.size() < laenge)
        t += woerter;
    t.truncate(laenge);
    return t;
}

void BM_TextHoehe(benchmark::State& state)
{
    const QString t = Text(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextHoehe(t, 3000));
    state.SetComplexityN(state.range(0));
}
// Measures TextHoehe at width 3000 for the lengths 500, 512, 1024 … 16384 and 32000, with the
// complexity fitted against the text length.
BENCHMARK(BM_TextHoehe)->RangeMultiplier(2)->Range(500, 32000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_TextPositionBeiPunkt(benchmark::State& state)
{
    const QString t = Text(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextPositionBeiPunkt(t, 3000, 1500, 1e9));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TextPositionBeiPunkt)->RangeMultiplier(2)->Range(500, 32000)->Unit(benchmark::kMicrosecond)->Complexity();

frmMain* Fenster()
{
    // The static initializer builds the window only once per process and shares it with every
    // window benchmark: reset definitions, one class "5a" of the current year, and a shown window
    // at 1280 × 880 so the layout has real sizes.
    static frmMain* f = [] {
        DefinitionenZuruecksetzen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        Klassen[AnzahlKlassen++] = {Parameter.AktJahr, QStringLiteral("5a")};
        Hauptfenster = new frmMain;
        Hauptfenster->resize(1280, 880);
        Hauptfenster->show();
        return Hauptfenster;
    }();
    return f;
}

void Klasse(int anzahl, int laenge)
{
    AnzahlSchueler = 0;
    const QString t = Text(laenge);
    for (int i = 0; i < anzahl; ++i) {
        SchuelerSatz s;
        s.ID = 10000 + i;
        // Because 7919 is prime and larger than every count used, (i * 7919) % anzahl visits each
        // number once, so names are unique but not in ID order. Example with 35 students: i = 1
        // gives 9, "Name00009 Vorname".
        s.Name = QStringLiteral("Name%1 Vorname").arg((i * 7919) % anzahl, 5, 10, QLatin1Char('0'));
        s.Klasse = QStringLiteral("5a");
        s.Jahr = Parameter.AktJahr;
        s.Beurteilung[0] = t;
        Schueler[AnzahlSchueler++] = s;
    }
}

void BM_BeurteilungenFuellen(benchmark::State& state)
{
    frmMain* f = Fenster();
    Klasse(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    f->tabAnsicht->SetTab(4);
    f->SteuerelementeAnordnen();
    for (auto _ : state)
        BeurteilungenFuellen();
    // Each student takes one row plus two further rows; any other count means the table was not
    // filled completely.
    if (f->tblBeurteilungen->Rows() != state.range(0) + 2)
        state.SkipWithError("Tabelle unvollständig");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BeurteilungenFuellen)
    ->Args({35, 1500})
    ->Args({1250, 600})
    ->Args({2500, 600})
    ->Args({5001, 600})
    ->Unit(benchmark::kMillisecond);

void BM_FloskelnAnzeigen(benchmark::State& state)
{
    frmMain* f = Fenster();
    f->tabAnsicht->SetTab(4);
    f->SteuerelementeAnordnen();
    Lernbereiche[1] = LernbereichSatz{};
    Lernbereiche[1].Name = QStringLiteral("Lesen");
    // The mark "o" and the "*****" name placeholder make FloskelAnpassen colour each row and
    // insert "Anna" in its female form.
    const QString satz = QStringLiteral("o Er liest gern, ***** hilft seinen Mitschülern. ") + Text(100);
    for (int k = 1; k <= 200; ++k)
        Lernbereiche[1].Floskel[k] = satz.left(150);
    Lernbereiche[1].Anzahl = 200;
    AnzahlLernbereiche = 1;
    // Entry 2 is emptied as the placeholder behind the single area before the tree is rebuilt.
    Lernbereiche[2].Anzahl = 0;
    FloskelbaumFuellen();
    f->txtBVorname->SetText(QStringLiteral("Anna"));
    f->obBWeiblich->setChecked(true);
    for (auto _ : state)
        FloskelnAnzeigen();
    // 200 phrases plus the entry row.
    if (f->tblBFloskel->Rows() != 201)
        state.SkipWithError("Raster unvollständig");
}
BENCHMARK(BM_FloskelnAnzeigen)->Unit(benchmark::kMillisecond);

// Ends the process, so a failed save or read can never be reported as a fast run.
[[noreturn]] void Abbrechen(const char* was)
{
    std::fprintf(stderr, "%s\n", was);
    std::exit(1);
}

QString Formulierungsdatei()
{
    return ordner + QStringLiteral("/Formulierungen.txt");
}

// Every area to its capacity, each phrase of about 120 characters with umlauts, a mark
// and the name placeholder as a teacher writes them, no two alike.
void BibliothekFuellen()
{
    // The marks cycle with k % 3 and the openings with (a + k) % 4, while the area and phrase
    // numbers in the text keep all 99 × 200 = 19800 phrases distinct.
    static const char* const marken[] = {"+", "o", "-"};
    static const char* const anfaenge[] = {"arbeitet im Unterricht stets aufmerksam und ausdauernd mit",
                                           "löst schwierige Aufgaben selbstständig und überprüft die Ergebnisse",
                                           "äußert sich im Gespräch sachlich und begründet die eigene Meinung",
                                           "übernimmt in der Gruppe gern Verantwortung für gemeinsame Ergebnisse"};
    for (int a = 1; a <= MaxLernbereiche; ++a) {
        LernbereichSatz& b = Lernbereiche[a];
        b = LernbereichSatz{};
        b.Name = QStringLiteral("Lernbereich %1: Arbeits- und Sozialverhalten, Mündlichkeit").arg(a);
        for (int k = 1; k <= KapazitaetFloskeln; ++k)
            b.Floskel[k] = QStringLiteral("%1 ***** %2 und bringt eigene Ideen ein (Bereich %3, Nr. %4).")
                               .arg(QString::fromUtf8(marken[k % 3]), QString::fromUtf8(anfaenge[(a + k) % 4]))
                               .arg(a)
                               .arg(k);
        b.Anzahl = KapazitaetFloskeln;
    }
    AnzahlLernbereiche = MaxLernbereiche;
    // The placeholder behind the last possible area is emptied, as the library's edits expect.
    Lernbereiche[MaxLernbereiche + 1].Anzahl = 0;
}

int64_t Floskelanzahl()
{
    int64_t n = 0;
    for (int a = 1; a <= AnzahlLernbereiche; ++a)
        n += Lernbereiche[a].Anzahl;
    return n;
}

void Speichern()
{
    if (!FormulierungenSpeichern(Formulierungsdatei()))
        Abbrechen("Speichern fehlgeschlagen");
}

void BM_FormulierungenSpeichern(benchmark::State& state)
{
    Fenster();
    BibliothekFuellen();
    // While messages are forbidden, a save that reports failure in a box ends the run instead of
    // being timed.
    MeldungenVerbieten();
    const int64_t vorher = Seitenfehler();
    for (auto _ : state)
        Speichern();
    // Page faults are counted over all iterations and divided per save; answering OK again lets
    // later benchmarks show boxes.
    const int64_t fehler = Seitenfehler() - vorher;
    MeldungenBeantworten();
    state.counters["MB"] = double(QFile(Formulierungsdatei()).size()) / 1e6;
    state.counters["Seitenfehler"] = double(fehler) / double(state.iterations());
}
BENCHMARK(BM_FormulierungenSpeichern)->Unit(benchmark::kMillisecond);

// The library read again from its file, outside the measured time, then saved three
// times: the first save writes over the file as read, the others over the file as
// written. The time is that of the three saves, the page faults are per save.
void BM_FormulierungenSpeichernNachDemLesen(benchmark::State& state)
{
    constexpr int Speicherungen = 3;
    Fenster();
    BibliothekFuellen();
    MeldungenVerbieten();
    Speichern();
    const int64_t n = Floskelanzahl();
    int64_t fehler = 0;
    for (auto _ : state) {
        // The read is excluded from the time and checked to have restored every area and phrase,
        // so each round saves the same full library.
        state.PauseTiming();
        if (!FormulierungenLesen(Formulierungsdatei(), false))
            Abbrechen("Lesen fehlgeschlagen");
        if (AnzahlLernbereiche != MaxLernbereiche || Floskelanzahl() != n)
            Abbrechen("nicht alles gelesen");
        state.ResumeTiming();
        const int64_t vorher = Seitenfehler();
        for (int i = 0; i < Speicherungen; ++i)
            Speichern();
        fehler += Seitenfehler() - vorher;
    }
    MeldungenBeantworten();
    state.counters["MB"] = double(QFile(Formulierungsdatei()).size()) / 1e6;
    // Divided by iterations times three, so the figure is per save, like that of the plain save
    // benchmark.
    state.counters["Seitenfehler"] = double(fehler) / double(state.iterations() * Speicherungen);
}
BENCHMARK(BM_FormulierungenSpeichernNachDemLesen)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    // With the real design font, as the program measures its texts.
    return FensterBenchmarksAusfuehren(argc, argv, [](QTemporaryDir& tmp) {
        // Records the folder for Formulierungsdatei and sets the design font before any benchmark
        // measures text.
        ordner = tmp.path();
        StandardschriftSetzen();
    });
}
