// Speed of the wrapped-text measurement, the assessment table's filling and the phrase
// grid's filling, on the offscreen platform with the real design font.
#include <QApplication>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "Fensterbenchmark.h"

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
    const QString satz = QStringLiteral("o Er liest gern, ***** hilft seinen Mitschülern. ") + Text(100);
    for (int k = 1; k <= 200; ++k)
        Lernbereiche[1].Floskel[k] = satz.left(150);
    Lernbereiche[1].Anzahl = 200;
    AnzahlLernbereiche = 1;
    Lernbereiche[2].Anzahl = 0;
    FloskelbaumFuellen();
    f->txtBVorname->SetText(QStringLiteral("Anna"));
    f->obBWeiblich->setChecked(true);
    for (auto _ : state)
        FloskelnAnzeigen();
    if (f->tblBFloskel->Rows() != 201)
        state.SkipWithError("Raster unvollständig");
}
BENCHMARK(BM_FloskelnAnzeigen)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    // With the real design font, as the program measures its texts.
    return FensterBenchmarksAusfuehren(argc, argv, [](QTemporaryDir&) { StandardschriftSetzen(); });
}
