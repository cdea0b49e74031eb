// Speed of printing and exporting on the largest class the capacities allow: 5001
// students, each with every data field, 20 subjects and ~600 characters of assessment.
// Exports run the whole skeleton (grid cells, file text, Windows-1252, atomic write) against
// the baseline of encoding and writing the same bytes. Printouts in every form: the first
// page on the preview picture (Vorschau) and the whole printout through the print job into
// a PDF file (Pdf, with its page count). All at 25, 50 and 100 % of the class.
//
//   bench_druck [--benchmark_filter=...]   (pin to one core with taskset -c 0)
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "gradebook/Definitionen.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Codec1252.h"
#include "platform/Drucker.h"
#include "platform/Programmordner.h"
#include "platform/Schrift.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"
#include "printing/Ausdruckstaerke.h"
#include "printing/auftrag/Druckansicht.h"
#include "printing/auftrag/frmPrintPreview.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"
#include "platform/steuerelemente/Grid.h"
#include "printing/export/Exportieren.h"
#include "printing/export/Exporttext.h"

namespace {

QString ordner;
constexpr int Klasse = 5001;

int Anteil(int prozent)
{
    return (Klasse * prozent + 99) / 100;
}

QString beurteilung(int i)
{
    QString t = QStringLiteral("%1 arbeitet im Unterricht aufmerksam mit und beteiligt sich rege. ").arg(i);
    while (t.size() < 560)
        t += QStringLiteral("Die Hausaufgaben sind sorgfältig, „vollständig“ und pünktlich erledigt. ");
    return t + QStringLiteral("\r\nVersetzt.");
}

// The grids as the tabs' fillers leave them: heading rows, the students, the entry row.
// Student list: name, 20 subjects, 14 data fields.
void SchuelerFuellen(Grid& g, int n)
{
    g.SetCols(35);
    g.SetRows(n + 3);
    for (int c = 0; c < 35; ++c)
        g.SetTextMatrix(1, c, c == 0 ? QStringLiteral("Name") : QStringLiteral("Feld %1").arg(c));
    for (int r = 0; r < n; ++r) {
        g.SetTextMatrix(r + 2, 0, QStringLiteral("Müller-Lüdenscheidt Maximilian %1").arg(r));
        for (int c = 1; c <= 20; ++c)
            g.SetTextMatrix(r + 2, c, QStringLiteral("ja"));
        for (int c = 21; c < 35; ++c)
            g.SetTextMatrix(r + 2, c, QStringLiteral("Hauptstraße %1; 12345 Ort").arg(r));
    }
}

// Grade table of a subject: name, 30 grades, averages and certificate grades.
void NotenFuellen(Grid& g, int n)
{
    g.SetCols(35);
    g.SetRows(n + 3);
    for (int c = 0; c < 35; ++c) {
        g.SetTextMatrix(0, c, QStringLiteral("1. Halbjahr"));
        g.SetTextMatrix(1, c, QStringLiteral("%1. Probe").arg(c));
    }
    for (int r = 0; r < n; ++r) {
        g.SetTextMatrix(r + 2, 0, QStringLiteral("Müller-Lüdenscheidt Maximilian %1").arg(r));
        for (int c = 1; c < 35; ++c)
            g.SetTextMatrix(r + 2, c, QStringLiteral("2,75"));
    }
}

void BeurteilungenFuellen(Grid& g, int n)
{
    g.SetCols(2);
    g.SetRows(n + 2);
    for (int r = 0; r < n; ++r) {
        g.SetTextMatrix(r + 1, 0, QStringLiteral("Müller-Lüdenscheidt Maximilian %1").arg(r));
        g.SetTextMatrix(r + 1, 1, beurteilung(r));
    }
}

// Points table of a test taken by the whole class: name, points, grade, ID.
void PunkteFuellen(Grid& g, int n)
{
    g.SetCols(4);
    g.SetRows(n + 2);
    for (int r = 0; r < n; ++r) {
        g.SetTextMatrix(r + 1, 0, QStringLiteral("Müller-Lüdenscheidt Maximilian %1").arg(r));
        g.SetTextMatrix(r + 1, 1, QString::number(r % 31));
        g.SetTextMatrix(r + 1, 2, QString::number(6 - (r % 31) / 6));
        g.SetTextMatrix(r + 1, 3, QString::number(10000 + r));
    }
}

struct Tabellen {
    Grid schueler{QStringLiteral("tblSSchueler")};
    Grid noten{QStringLiteral("tblN1Noten")};
    Grid beurteilungen{QStringLiteral("tblBeurteilungen")};

    explicit Tabellen(int n)
    {
        SchuelerFuellen(schueler, n);
        NotenFuellen(noten, n);
        BeurteilungenFuellen(beurteilungen, n);
    }
};

Tabellen& tabellen(int prozent)
{
    static std::map<int, std::unique_ptr<Tabellen>> t;
    auto& p = t[prozent];
    if (!p)
        p = std::make_unique<Tabellen>(Anteil(prozent));
    return *p;
}

void Export(benchmark::State& state, int art)
{
    Tabellen& t = tabellen(int(state.range(0)));
    const QString datei = ordner + QStringLiteral("/export_%1.csv").arg(art);
    QFile::remove(datei);
    DialogHookSetzen([&](const QString&, CommonDialog& d) {
        d.FileName = datei;
        d.FilterIndex = art == 1 ? 4 : 1;
        return true;
    });
    MeldungsHookSetzen([](const QString&, Knoepfe, const QString&) { return Antwort::Ja; });
    const Exportauftrag auftrag[3] = {
        {&t.schueler, 1, false, QStringLiteral("Schülerliste der Klasse 5a im Schuljahr 2006/07"),
         QStringLiteral("Schülerliste exportieren"), QStringLiteral("CSV|*.csv|Tab|*.csv|Komma|*.csv|HTML|*.htm")},
        {&t.noten, 0, false, QStringLiteral("Schülerliste der Klasse 5a Mathematik im Schuljahr 2006/07"),
         QStringLiteral("Schülerliste exportieren"), QStringLiteral("CSV|*.csv|Tab|*.csv|Komma|*.csv|HTML|*.htm")},
        {&t.beurteilungen, 1, true, QStringLiteral("Schülerbeurteilungen der Klasse 5a"),
         QStringLiteral("Schülerbeurteilungen exportieren"), QStringLiteral("HTML|*.doc|HTML|*.htm")},
    };
    CommonDialog dialog;
    for (auto _ : state)
        Exportieren(auftrag[art], dialog, nullptr);
    state.counters["bytes"] = double(QFileInfo(datei).size());
}

// The same bytes, encoded and written atomically, without the grid and the file text.
void Grundlinie(benchmark::State& state, int art)
{
    Tabellen& t = tabellen(int(state.range(0)));
    const Grid& g = art == 0 ? t.schueler : art == 1 ? t.noten : t.beurteilungen;
    QList<QStringList> zeilen;
    for (int r = art == 1 ? 0 : 1; r <= g.Rows() - 2; ++r) {
        QStringList z;
        for (int c = 0; c < g.Cols(); ++c)
            z.append(g.TextMatrix(r, c));
        zeilen.append(z);
    }
    const QStringList text = Exporttext(art == 2 ? Exportart::Beurteilungen : Exportart::Liste, QStringLiteral("T"),
                                        zeilen, art == 1 ? 4 : 1)
                                 .split(QStringLiteral("\r\n"));
    const QString datei = ordner + QStringLiteral("/grundlinie_%1.csv").arg(art);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextdateiSchreiben(datei, text));
}

void Argumente(benchmark::internal::Benchmark* b)
{
    b->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Export, Schuelerliste_CSV, 0)->Apply(Argumente);
BENCHMARK_CAPTURE(Grundlinie, Schuelerliste_CSV, 0)->Apply(Argumente);
BENCHMARK_CAPTURE(Export, Notenliste_HTML, 1)->Apply(Argumente);
BENCHMARK_CAPTURE(Grundlinie, Notenliste_HTML, 1)->Apply(Argumente);
BENCHMARK_CAPTURE(Export, Beurteilungen, 2)->Apply(Argumente);
BENCHMARK_CAPTURE(Grundlinie, Beurteilungen, 2)->Apply(Argumente);

// ---- Printouts ----

// A printout in one form: the tab it serves and the setting that chooses the form.
struct Ausdruckfall {
    int tab;
    const char* schluessel;
    const char* wert;
};

// Shows the tab in the main window, then fills its grid with prozent of the class as the
// tab's filler would (a change of tab lets the filler refill it from the empty tables).
void TabVorbereiten(int tab, int prozent)
{
    static int geladen = -1;
    frmMain& f = *Hauptfenster;
    if (f.tabAnsicht->Tab() != tab) {
        f.tabAnsicht->SetTab(tab);
        QApplication::processEvents();
        geladen = -1;
    }
    if (geladen == prozent)
        return;
    geladen = prozent;
    const int n = Anteil(prozent);
    switch (tab) {
    case 0:
        AnzahlFaecherSpalten = 20;
        SchuelerFuellen(*f.tblSSchueler, n);
        break;
    case 1:
        f.txtGesamtpunktzahl->SetText(QStringLiteral("30"));
        f.txtPNotenschnitt->SetText(QStringLiteral("3,21"));
        for (int k = 0; k < 5; ++k)
            f.txtNGrenze[k]->SetText(QString::number(27 - 5 * k));
        MaxNote = 6;
        for (int g = 1; g <= 6; ++g)
            NotenHaeufigkeit[g] = n / 6;
        for (int i = 0; i <= 60; i += 2)
            PunkteHaeufigkeit[i] = int16_t(n / 31);
        PunkteFuellen(*f.tblPPunkte, n);
        break;
    case 2:
        NotenFuellen(*f.tblN1Noten, n);
        break;
    case 3:
        // A student's grade table holds one row per subject, whatever the class's size.
        NotenFuellen(*f.tblN2Noten, 20);
        break;
    default:
        BeurteilungenFuellen(*f.tblBeurteilungen, n);
        break;
    }
}

// The form of the case; the assessment sheets start from the dialog's preselection
// (min-max rows) with their texts printed.
void FormWaehlen(const Ausdruckfall& fall)
{
    SaveSetting(QStringLiteral("AusdruckBeurteilungHoehe"), QStringLiteral("2"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungLeertabelle"), QStringLiteral("0"));
    SaveSetting(QString::fromLatin1(fall.schluessel), QString::fromLatin1(fall.wert));
}

// The first page on the preview picture, through the preview's own renderer.
void Vorschau(benchmark::State& state, Ausdruckfall fall)
{
    TabVorbereiten(fall.tab, int(state.range(0)));
    FormWaehlen(fall);
    DruckvorschauZeigen();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    frmPrintPreview* v = Vorschaufenster();
    DruckansichtZeichnen();
    if (!v || v->BreiteAngefordert() || !v->picPrinter->isVisible()) {
        state.SkipWithError("the preview does not draw");
        return;
    }
    for (auto _ : state)
        DruckansichtZeichnen();
}

// The whole printout into a PDF file through the print job.
void Pdf(benchmark::State& state, Ausdruckfall fall)
{
    TabVorbereiten(fall.tab, int(state.range(0)));
    FormWaehlen(fall);
    const QString datei = ordner + QStringLiteral("/ausdruck.pdf");
    Drucker().setOutputFormat(QPrinter::PdfFormat);
    Drucker().setOutputFileName(datei);
    for (auto _ : state)
        AusdruckStarten();
    // Pages as the file holds them, read once afterwards.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {datei});
    info.waitForFinished(60000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    state.counters["Seiten"] = m.hasMatch() ? m.captured(1).toDouble() : 0;
    state.counters["MB"] = double(QFileInfo(datei).size()) / 1e6;
}

#define AUSDRUCK(name, tab, schluessel, wert)                                                                  \
    BENCHMARK_CAPTURE(Vorschau, name, Ausdruckfall{tab, schluessel, wert})->Apply(Argumente);                \
    BENCHMARK_CAPTURE(Pdf, name, Ausdruckfall{tab, schluessel, wert})->Apply(Argumente)

AUSDRUCK(Schuelerliste_1, 0, "AusdruckSchueler", "1");
AUSDRUCK(Schuelerliste_2, 0, "AusdruckSchueler", "2");
AUSDRUCK(Schuelerliste_3, 0, "AusdruckSchueler", "3");
AUSDRUCK(Schuelerliste_4, 0, "AusdruckSchueler", "4");
AUSDRUCK(Probe_Standard, 1, "AusdruckProben", "1");
AUSDRUCK(Probe_Statistik, 1, "AusdruckProben", "2");
AUSDRUCK(NotenFach_1, 2, "AusdruckNoten1", "1");
AUSDRUCK(NotenFach_2, 2, "AusdruckNoten1", "2");
AUSDRUCK(NotenFach_3, 2, "AusdruckNoten1", "3");
AUSDRUCK(NotenSchueler_1, 3, "AusdruckNoten2", "1");
AUSDRUCK(NotenSchueler_2, 3, "AusdruckNoten2", "2");
AUSDRUCK(NotenSchueler_3, 3, "AusdruckNoten2", "3");
// Min-max rows with the texts, as an empty table, and exact rows (2 cm) with the texts.
AUSDRUCK(Beurteilungen_Texte, 4, "AusdruckBeurteilungLeertabelle", "0");
AUSDRUCK(Beurteilungen_Leer, 4, "AusdruckBeurteilungLeertabelle", "1");
AUSDRUCK(Beurteilungen_Genau, 4, "AusdruckBeurteilungHoehe", "1");
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir tmp;
    ordner = tmp.path();
    EinstellungenOrtSetzen(ordner);
    ProgrammOrdnerSetzen(ordner);
    StandardschriftSetzen();
    DefinitionenZuruecksetzen();
    AusdruckstaerkeLaden();
    Hauptfenster = new frmMain;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Vorschaufenster();
    delete Hauptfenster;
    return 0;
}
