// The grade tables at full capacity (5001 students, 501 subjects, 10001 grade records
// with 30 grades and 20 points each): one subject taken by every student of one class,
// one student taking every subject, at 25, 50 and 100 % of the participants, and a
// class of 40.
//
//   bench_notentabellen [--benchmark_filter=...]   (pin to one core with taskset -c 0)
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "Fensterbenchmark.h"

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "grading/notentabellen/Notentabellen.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"

namespace {

// Subject index 0, class 5a; the big class's records point here.
constexpr int32_t Grosses = ErsteFachID;       // taken by the big class
// Subject index 1, the only subject Fuellen puts in class 6b, where the first 40 students sit.
constexpr int32_t Kleines = ErsteFachID + 1;   // taken by a class of 40
// Student index 0: one of the 40 in 6b, so it also has a record for Kleines, plus the subject
// records written from the second loop in Fuellen.
constexpr int32_t Alleskoenner = ErsteSchuelerID; // takes every subject

// Rounds up, and the 64-bit product cannot overflow: Anteil(5001, 25) = (125025 + 99) / 100 =
// 1251, and Anteil(501, 25) = 126.
int Anteil(int anzahl, int prozent)
{
    return int((int64_t(anzahl) * prozent + 99) / 100);
}

// Fills slots 1..30 and 1..20; slot 0 is left as NotenSatz{} made it. Grades cycle 1..6, and every
// seventh point field is the negative comma value: i = 5, j = 2 gives N = "2" and P = "-12,5".
void NoteSetzen(NotenSatz& n, int i)
{
    for (int j = 1; j <= 30; ++j)
        n.N[j] = QString::number(1 + (i + j) % 6);
    for (int j = 1; j <= 20; ++j)
        n.P[j] = (i + j) % 7 == 0 ? QStringLiteral("-12,5") : QString::number((i * 3 + j) % 40);
}

// The tables to capacity; `prozent` of the 5001 students of class 5a take the big
// subject (the others take part with "nein"), and the first student takes `prozent` of
// the 501 subjects.
void Fuellen(int prozent)
{
    DefinitionenZuruecksetzen();
    Parameter.AktJahr = QStringLiteral("2006/07");
    Parameter.NotenberechnenMethode = QStringLiteral("2");
    Parameter.GewichtungE = 1;
    Parameter.GewichtungM = 0.5f;
    for (int l = 1; l <= 13; ++l) {
        Parameter.Probenbezeichnung[l] = QStringLiteral("Schulaufgabe");
        Parameter.ExtemporalenBezeichnung[l] = QStringLiteral("Stegreifaufgabe");
    }
    Klassen[0] = {QStringLiteral("2006/07"), QStringLiteral("5a")};
    Klassen[1] = {QStringLiteral("2006/07"), QStringLiteral("6b")};
    AnzahlKlassen = 2;
    AnzahlFaecher = KapazitaetFaecher;
    for (int i = 0; i < AnzahlFaecher; ++i) {
        FachSatz& f = Faecher[i];
        f = FachSatz{};
        f.ID = ErsteFachID + i;
        f.Name = QStringLiteral("Fach %1").arg(i, 3, 10, QLatin1Char('0'));
        // Only index 1 (Kleines) belongs to 6b; every other subject is in 5a.
        f.Klasse = i == 1 ? QStringLiteral("6b") : QStringLiteral("5a");
        f.Jahr = QStringLiteral("2006/07");
        f.GrenzeP = QStringLiteral("6");
        f.GrenzeE = QStringLiteral("7");
        // GrenzeM cycles through "1".."11" by subject index.
        f.GrenzeM = QStringLiteral("%1").arg(1 + i % 11);
    }
    AnzahlSchueler = KapazitaetSchueler;
    for (int i = 0; i < AnzahlSchueler; ++i) {
        SchuelerSatz& s = Schueler[i];
        s = SchuelerSatz{};
        s.ID = ErsteSchuelerID + i;
        // Multiplying by 7919 modulo 5001 is a permutation of 0..5000 (7919 shares no factor with
        // 5001 = 3·1667), so names are distinct but not in record order; i = 1 gives
        // "Nachname2918".
        s.Name = QStringLiteral("Nachname%1 Vorname").arg((i * 7919) % 5001);
        // Leaves 4961 students in 5a.
        s.Klasse = i < 40 ? QStringLiteral("6b") : QStringLiteral("5a");
        s.Jahr = QStringLiteral("2006/07");
    }
    // Both counts start at index 0, so the 40 small-class records use up part of teilnehmer: at 25
    // %, 1251 − 40 = 1211 of the big subject's records say "ja".
    const int teilnehmer = Anteil(KapazitaetSchueler, prozent);
    const int faecher = Anteil(KapazitaetFaecher, prozent);
    int k = 0;
    for (int i = 0; i < KapazitaetSchueler; ++i) {
        NotenSatz& n = Noten[k];
        n = NotenSatz{};
        n.Fach_ID = i < 40 ? Kleines : Grosses;
        n.Schueler_ID = ErsteSchuelerID + i;
        n.Teilnahme = i < 40 || i < teilnehmer ? QStringLiteral("ja") : QStringLiteral("nein");
        NoteSetzen(n, i);
        ++k;
    }
    // k continues from 5001 to KapazitaetNoten, and i starts at 2, so subject indexes 0 and 1 are
    // skipped. Records with i < 501 go to Alleskoenner for subjects 2..500, and "ja" needs i <
    // faecher: at 25 % that is subjects 2..125.
    for (int i = 2; k < KapazitaetNoten; ++i, ++k) {
        NotenSatz& n = Noten[k];
        n = NotenSatz{};
        n.Fach_ID = ErsteFachID + (i % KapazitaetFaecher);
        n.Schueler_ID = Alleskoenner;
        n.Teilnahme = i < faecher ? QStringLiteral("ja") : QStringLiteral("nein");
        NoteSetzen(n, i);
        if (i >= KapazitaetFaecher)
            n.Schueler_ID = ErsteSchuelerID + 1; // filler records of another student
    }
    AnzahlNoten = KapazitaetNoten;
}

void FachWaehlen(int32_t fach)
{
    // The combo ends with exactly one entry, the subject's ID as its item data, and selected.
    ComboBox& box = *Hauptfenster->cbN1KlasseFach;
    box.Clear();
    const int i = FachIndex(fach);
    box.AddItem(Faecher[i].Klasse + QLatin1Char(' ') + Faecher[i].Name);
    box.SetItemData(0, fach);
    box.SetListIndex(0);
}

void SchuelerWaehlen(int32_t schueler)
{
    // Each combo gets a single entry, selected; the name entry carries the student ID as item
    // data.
    frmMain& f = *Hauptfenster;
    f.cbN2Klasse->Clear();
    f.cbN2Klasse->AddItem(QStringLiteral("5a"));
    f.cbN2Klasse->SetListIndex(0);
    f.cbN2Name->Clear();
    f.cbN2Name->AddItem(Schueler[SchuelerIndex(schueler)].Name);
    f.cbN2Name->SetItemData(0, schueler);
    f.cbN2Name->SetListIndex(0);
}

void BM_Noten1Fuellen(benchmark::State& state)
{
    Fuellen(int(state.range(0)));
    FachWaehlen(Grosses);
    for (auto _ : state)
        Noten1Fuellen();
    // Read after the loop, so it counts the last fill's table, three rows fewer than Rows();
    // SetComplexityN uses the full row count.
    state.counters["Zeilen"] = Hauptfenster->tblN1Noten->Rows() - 3;
    state.SetComplexityN(Hauptfenster->tblN1Noten->Rows());
}

void BM_Noten1Berechnen(benchmark::State& state)
{
    Fuellen(int(state.range(0)));
    FachWaehlen(Grosses);
    for (auto _ : state)
        Noten1Berechnen();
    state.counters["Zeilen"] = Hauptfenster->tblN1Noten->Rows() - 3;
    state.SetComplexityN(Hauptfenster->tblN1Noten->Rows());
}

void BM_Noten2Fuellen(benchmark::State& state)
{
    Fuellen(int(state.range(0)));
    SchuelerWaehlen(Alleskoenner);
    for (auto _ : state)
        Noten2Fuellen();
    state.counters["Zeilen"] = Hauptfenster->tblN2Noten->Rows() - 3;
    state.SetComplexityN(Hauptfenster->tblN2Noten->Rows());
}

void BM_KlasseVon40(benchmark::State& state)
{
    // Only the 40 records of 6b are in Kleines, so each iteration fills and computes a table of
    // that class.
    Fuellen(100);
    FachWaehlen(Kleines);
    for (auto _ : state) {
        Noten1Fuellen();
        Noten1Berechnen();
    }
    state.counters["Zeilen"] = Hauptfenster->tblN1Noten->Rows() - 3;
}

} // namespace

// oN fits the times against the row count set by SetComplexityN, not against the percentage
// argument.
BENCHMARK(BM_Noten1Berechnen)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Noten1Fuellen)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Noten2Fuellen)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_KlasseVon40)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The setup lambda builds the one main window that every benchmark reaches through
    // Hauptfenster, sized, shown and with pending events processed.
    return FensterBenchmarksAusfuehren(argc, argv, [](QTemporaryDir&) {
        Hauptfenster = new frmMain;
        Hauptfenster->resize(1280, 880);
        Hauptfenster->show();
        QApplication::processEvents();
    });
}
