// The student table of the largest class: 25, 50 and 100 % of 4961 students of 5a with
// 20 subjects, the same with 251 subjects, and a class of 40 with 250 subjects.
//
//   bench_schuelerliste [--benchmark_filter=...]   (pin to one core with taskset -c 0)
#include <QApplication>

#include <benchmark/benchmark.h>

#include "Fensterbenchmark.h"

#include "gradebook/Definitionen.h"
#include "mainwindow/schuelerliste/Schuelerliste.h"
#include "platform/Schrift.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"

namespace {

// `schueler` students of 5a (and 40 of 6b), `faecher` subjects of the class, a record
// for every student and subject as far as the grade table holds them.
void Fuellen(int schueler, int faecher, const QString& klasse)
{
    // The loops below append at the present counts (AnzahlFaecher++, AnzahlSchueler++,
    // AnzahlNoten++), so this reset comes before them; each benchmark calls Fuellen again on the
    // same main window.
    DefinitionenZuruecksetzen();
    Parameter.AktJahr = QStringLiteral("2006/07");
    for (int j = 1; j <= 14; ++j)
        Parameter.SchuelerdatenTitel[j] = QStringLiteral("Feld %1").arg(j);
    Klassen[0] = {Parameter.AktJahr, QStringLiteral("5a")};
    Klassen[1] = {Parameter.AktJahr, QStringLiteral("6b")};
    AnzahlKlassen = 2;
    for (int i = 0; i < faecher; ++i) {
        FachSatz& f = Faecher[AnzahlFaecher++];
        f = FachSatz{};
        f.ID = ErsteFachID + i;
        f.Name = QStringLiteral("Fach %1").arg(i);
        f.Klasse = klasse;
        f.Jahr = Parameter.AktJahr;
    }
    for (int i = 0; i < schueler; ++i) {
        SchuelerSatz& s = Schueler[AnzahlSchueler++];
        s = SchuelerSatz{};
        s.ID = ErsteSchuelerID + i;
        // Since 7919 and 5001 share no factor, the numbers stay distinct for up to 5001 students
        // but are scattered, e.g. i = 1 gives Nachname2918, so the table has to sort them.
        s.Name = QStringLiteral("Nachname%1 Vorname").arg((i * 7919) % 5001);
        // The first 40 students are 6b, and every later one is 5a, matching the 40 + share that
        // BM_Schuelerliste passes.
        s.Klasse = i < 40 ? QStringLiteral("6b") : QStringLiteral("5a");
        s.Jahr = Parameter.AktJahr;
        s.Daten[1] = QStringLiteral("Straße %1").arg(i % 97);
        s.Daten[3] = i % 3 ? QStringLiteral("rk") : QStringLiteral("ev");
    }
    // Records go student by student, so if the capacity ends the loop, the earlier students have
    // all their subjects and the later ones none.
    for (int i = 0; i < schueler && AnzahlNoten < KapazitaetNoten; ++i)
        for (int k = 0; k < faecher && AnzahlNoten < KapazitaetNoten; ++k) {
            // Only students of the class that owns the subjects get records: 5a means i >= 40, 6b
            // means i < 40.
            if ((i < 40) != (klasse == QStringLiteral("6b")))
                continue;
            NotenSatz& n = Noten[AnzahlNoten++];
            n = NotenSatz{};
            n.Fach_ID = ErsteFachID + k;
            n.Schueler_ID = ErsteSchuelerID + i;
            // Every third student-subject pair does not take part, e.g. i = 41, k = 1 gives 42 % 3
            // == 0, "nein".
            n.Teilnahme = (i + k) % 3 ? QStringLiteral("ja") : QStringLiteral("nein");
        }
}

void Waehlen(const QString& klasse)
{
    ComboBox& box = *Hauptfenster->cbSKlasse;
    box.Clear();
    box.AddItem(klasse);
    box.SetListIndex(0);
}

void BM_Schuelerliste(benchmark::State& state)
{
    const int prozent = int(state.range(0));
    // The 5a share is rounded up: 25 % gives (124025 + 99) / 100 = 1241, plus 40 for 6b.
    Fuellen(40 + (4961 * prozent + 99) / 100, int(state.range(1)), QStringLiteral("5a"));
    Waehlen(QStringLiteral("5a"));
    for (auto _ : state)
        SchuelerlisteFuellen();
    state.counters["Zeilen"] = Hauptfenster->tblSSchueler->Rows() - 3;
    state.counters["Spalten"] = Hauptfenster->tblSSchueler->Cols();
}

void BM_KlasseVon40(benchmark::State& state)
{
    // All 5001 students are present, but only the 40 of 6b get records, 250 each.
    Fuellen(5001, 250, QStringLiteral("6b"));
    Waehlen(QStringLiteral("6b"));
    for (auto _ : state)
        SchuelerlisteFuellen();
    state.counters["Zeilen"] = Hauptfenster->tblSSchueler->Rows() - 3;
}

} // namespace

BENCHMARK(BM_Schuelerliste)->Args({25, 20})->Args({50, 20})->Args({100, 20})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schuelerliste)->Args({25, 251})->Args({50, 251})->Args({100, 251})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KlasseVon40)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return FensterBenchmarksAusfuehren(argc, argv, [](QTemporaryDir&) {
        StandardschriftSetzen();
        // One window of fixed size serves every benchmark, so the visible part of the table is the
        // same in each.
        Hauptfenster = new frmMain;
        Hauptfenster->resize(1280, 880);
        Hauptfenster->show();
        Hauptfenster->tabAnsicht->SetTab(0);
        QApplication::processEvents();
    });
}
