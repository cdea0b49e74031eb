// Speed of the grid control's cell operations on a table of the largest class's size
// (rows × 35 columns, two heading rows, the name column fixed), offscreen: the fill as
// the student table does it (a row inserted at index 2 per student, then every cell's
// text and colour), the same through the bulk paths, removing the rows one by one,
// sorting, and one cell written in the shown table.
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include "platform/steuerelemente/Grid.h"

namespace {

constexpr int Spalten = 35;

struct Tabelle {
    QWidget fenster;
    Grid* g = new Grid(QStringLiteral("tblSSchueler"), &fenster);

    Tabelle()
    {
        fenster.resize(1200, 700);
        g->setGeometry(0, 0, 1200, 700);
        g->SetCols(Spalten);
        g->SetRows(3);
        g->SetFixedRows(2);
        g->SetFixedCols(1);
        for (int c = 0; c < Spalten; ++c) {
            g->SetTextMatrix(0, c, c == 0 ? QStringLiteral("Schüler") : QStringLiteral("Teilnahme"));
            g->SetTextMatrix(1, c, QStringLiteral("Fach %1").arg(c));
        }
        g->SetMergeRow(0, true);
        fenster.show();
        QCoreApplication::processEvents();
    }

    void leeren()
    {
        g->SetRows(3);
        QCoreApplication::processEvents();
    }

    // Shown again and painted once, as the page's fill ends.
    void zeigen()
    {
        g->show();
        g->repaint();
    }
};

QString Name(int i)
{
    return QStringLiteral("Müller-Lüdenscheidt Maximilian %1").arg(i);
}

const QColor NamenFarbe(238, 238, 238);
const QColor TeilnahmeFarbe(221, 238, 255);

// As the student table fills: a row at index 2 per student, then cell by cell.
void BM_GridFuellenEinzeln(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Tabelle t;
    const QString ja = QStringLiteral("ja");
    for (auto _ : state) {
        t.g->hide();
        for (int i = 0; i < n; ++i) {
            t.g->AddItem(QString(), 2);
            t.g->SetRowData(2, i + 1);
            t.g->SetTextMatrix(2, 0, Name(i));
            for (int c = 1; c < Spalten; ++c)
                t.g->SetTextMatrix(2, c, ja);
        }
        for (int r = 2; r < t.g->Rows(); ++r)
            for (int c = 0; c < Spalten; ++c)
                t.g->SetCellBackColor(r, c, c == 0 ? NamenFarbe : TeilnahmeFarbe);
        t.zeigen();
        state.PauseTiming();
        t.leeren();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridFuellenEinzeln)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

// The same table through the bulk paths: rows inserted at once, colours per range.
void BM_GridFuellenStapel(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Tabelle t;
    const QString ja = QStringLiteral("ja");
    for (auto _ : state) {
        t.g->hide();
        t.g->ZeilenEinfuegen(2, n);
        for (int i = 0; i < n; ++i) {
            t.g->SetRowData(2 + i, i + 1);
            t.g->SetTextMatrix(2 + i, 0, Name(i));
            for (int c = 1; c < Spalten; ++c)
                t.g->SetTextMatrix(2 + i, c, ja);
        }
        t.g->SetCellBackColorBereich(2, n + 2, 0, 0, NamenFarbe);
        t.g->SetCellBackColorBereich(2, n + 2, 1, Spalten - 1, TeilnahmeFarbe);
        t.zeigen();
        state.PauseTiming();
        t.leeren();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridFuellenStapel)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

// Emptying a filled table as the pages did: RemoveItem(2) until the entry row is left.
void BM_GridLeerenEinzeln(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Tabelle t;
    for (auto _ : state) {
        state.PauseTiming();
        t.g->ZeilenEinfuegen(2, n);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < Spalten; ++c)
                t.g->SetTextMatrix(2 + i, c, Name(i));
        state.ResumeTiming();
        t.g->hide();
        while (t.g->Rows() > 3)
            t.g->RemoveItem(2);
        t.zeigen();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridLeerenEinzeln)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

// Sorting the filled table by the name column, rows with their colours.
void BM_GridSortieren(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Tabelle t;
    t.g->ZeilenEinfuegen(2, n);
    for (int i = 0; i < n; ++i) {
        t.g->SetTextMatrix(2 + i, 0, Name((i * 7919) % n));
        for (int c = 1; c < Spalten; ++c)
            t.g->SetTextMatrix(2 + i, c, QStringLiteral("ja"));
    }
    t.g->SetCellBackColorBereich(2, n + 2, 0, Spalten - 1, TeilnahmeFarbe);
    bool auf = true;
    for (auto _ : state) {
        t.g->Sortieren(2, n + 1, 0, auf ? Grid::Sortierung::TextAufsteigend : Grid::Sortierung::TextAbsteigend);
        auf = !auf;
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridSortieren)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

// One cell written and coloured in the shown, filled table, then painted: a typed grade.
void BM_GridZelleSchreiben(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Tabelle t;
    t.g->ZeilenEinfuegen(2, n);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < Spalten; ++c)
            t.g->SetTextMatrix(2 + i, c, QStringLiteral("2,5"));
    t.g->SetRow(n / 2);
    t.g->SetCol(3);
    int i = 0;
    for (auto _ : state) {
        t.g->SetText(QString::number(++i % 6 + 1));
        t.g->SetCellForeColor(t.g->Row(), 3, i % 2 ? Qt::red : Qt::black);
        t.g->SetRow(t.g->Row() == n ? n / 2 : t.g->Row() + 1);
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridZelleSchreiben)->Arg(1250)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
