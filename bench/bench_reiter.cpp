// The tabs as a teacher meets them, on a database filled to the capacities and written
// by the program's own writer: 5001 students (class 5a holds 4961 of them, class 6b 40),
// 10001 grade records, 501 subjects with 20 tests each (5a takes 20 of them, 6b 250),
// 1000 guest students and 12 assessments per student. The subjects and classes stay at
// their capacity; the students, the grade records and the guests are taken at 25, 50
// and 100 %, so that the growth from one size to the next shows how a fill scales with
// the rows it fills. A second database gives 5a 251 subjects.
//
// Each case is a click in the tab's own box as the user makes it (the box's activated
// signal), with the events it leaves behind processed, measured from the click to the
// filled page; the box is set to a small class or subject before, outside the measured
// time. Start is the start procedure to the main window shown (on tab 1 with 5a
// Mathematik), against the bare read of the same file and a start without a database.
// File > Save gives the minor page faults of one save ("Seitenfehler"), also for the
// three saves after the file was opened again.
//
//   bench_reiter [--benchmark_filter=...]   (pin to one core with taskset -c 0)
//   bench_reiter --nur-erzeugen DIR          (only writes the databases into DIR)
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "Fensterbenchmark.h"
#include "Seitenfehler.h"

#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/Schrift.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"

namespace {

QString ordner;
const QString Jahr = QStringLiteral("2006/07");

constexpr int Klasse5a = 4961;
constexpr int Klasse6b = 40;
constexpr int Faecher6b = 250;

int Anteil(int kapazitaet, int prozent)
{
    return int((int64_t(kapazitaet) * prozent + 99) / 100);
}

void Abbrechen(const char* was)
{
    std::fprintf(stderr, "%s\n", was);
    std::exit(1);
}

// The database files: the standard one at each size, and the one with 251 subjects in 5a.
QString Pfad(int prozent, bool vieleFaecher = false)
{
    const QString art = vieleFaecher ? QStringLiteral("faecher251") : QStringLiteral("voll");
    return ordner + QStringLiteral("/%1_%2.txt").arg(art).arg(prozent);
}

QString Leer()
{
    return QStringLiteral("Unbenannt");
}

// 101 class names of the grades 5 to 9, 5a first in their order, then 6b and 7a.
QStringList Klassennamen()
{
    QStringList namen = {QStringLiteral("5a"), QStringLiteral("6b"), QStringLiteral("7a")};
    for (int stufe = 5; stufe <= 9 && namen.size() < KapazitaetKlassen; ++stufe)
        for (char b = 'a'; b <= 'u' && namen.size() < KapazitaetKlassen; ++b) {
            const QString name = QString::number(stufe) + QLatin1Char(b);
            if (!namen.contains(name))
                namen << name;
        }
    return namen;
}

// 5a's subjects. Mathematik, taken by the whole class, sorts first among them, so that
// the start, which shows the first class-subject, shows the largest points table.
const char* const Fachnamen[20] = {"Mathematik", "Musik", "Natur und Technik", "Ökonomie", "Philosophie",
                                   "Physik", "Psychologie", "Religion", "Rechtskunde", "Russisch",
                                   "Schwimmen", "Sozialkunde", "Spanisch", "Sport", "Technik",
                                   "Textiles Gestalten", "Übungsstunde", "Werken", "Wirtschaft", "Zeichnen"};

// Surnames and first names with umlauts, a prefix in lower case and repeats, so that
// the lists hold equal names and names that differ only in case.
const char* const Nachnamen[] = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner",
                                 "Becker", "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter",
                                 "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun",
                                 "Krüger", "Hofmann", "Hartmann", "Lange", "Schmitt", "Werner", "Schmitz",
                                 "Krause", "Meier", "Lehmann", "Schmid", "Schulze", "Maier", "Köhler",
                                 "Herrmann", "König", "Walter", "Mayer", "Huber", "Kaiser", "Fuchs",
                                 "Peters", "Lang", "Scholz", "Möller", "Weiß", "Jung", "Hahn", "Schubert",
                                 "von Bergen", "de Vries", "Özdemir", "Ähren", "Ulrich"};
const char* const Vornamen[] = {"Anna", "Ben", "Clara", "David", "Emma", "Felix", "Greta", "Hannes", "Ida",
                                "Jonas", "Karla", "Leon", "Mia", "Noah", "Olga", "Paul", "Quirin", "Rosa",
                                "Simon", "Tilda", "Uwe", "Vera", "Willi", "Xaver", "Yvonne", "Zoë",
                                "Ömer", "Änne", "Lukas", "Sophie", "Maximilian", "Marie"};

QString Schuelername(int i)
{
    constexpr int nn = int(std::size(Nachnamen));
    constexpr int vn = int(std::size(Vornamen));
    const int k = int((int64_t(i) * 7919) % 100003);
    return QString::fromUtf8(Nachnamen[k % nn]) + QLatin1Char(' ') + QString::fromUtf8(Vornamen[(k / nn) % vn]);
}

void FachAnlegen(int i, const QString& name, const QString& klasse)
{
    FachSatz& f = Faecher[i];
    f = FachSatz{};
    f.ID = ErsteFachID + i;
    f.Name = name;
    f.Klasse = klasse;
    f.Jahr = Jahr;
    f.GrenzeP = QStringLiteral("6");
    f.GrenzeE = QStringLiteral("7");
    f.GrenzeM = QStringLiteral("2");
    for (int j = 1; j <= 20; ++j) {
        ProbeSatz& p = f.Probe[j];
        p.Datum = QStringLiteral("%1.10.2006").arg(j, 2, 10, QLatin1Char('0'));
        p.Name = QStringLiteral("Brüche und Dezimalzahlen, Teil %1").arg(j);
        p.Gesamtpunktzahl = QStringLiteral("48");
        p.NGrenze = {QStringLiteral("43,5"), QStringLiteral("36"), QStringLiteral("28,5"), QStringLiteral("21"),
                     QStringLiteral("12")};
    }
}

// A grade record with the written tests 1..4 and oral grades as a year brings them.
void NotenSatzAnlegen(int k, int32_t fach, int32_t schueler, int i)
{
    NotenSatz& n = Noten[k];
    n = NotenSatz{};
    n.Fach_ID = fach;
    n.Schueler_ID = schueler;
    n.Teilnahme = i % 29 == 0 ? QStringLiteral("nein") : QStringLiteral("ja");
    static const char* const noten[] = {"1", "2+", "2", "3-", "3", "4+", "4", "5", "2-", "6"};
    for (int j = 1; j <= 12; ++j)
        n.N[j] = QString::fromLatin1(noten[(i + j * 3) % 10]);
    for (int j = 1; j <= 4; ++j)
        n.P[j] = QString::number((i * 7 + j * 5) % 49);
    n.Gesamt1 = QStringLiteral("3");
}

// The database at `prozent`, written through the program's writer.
void Erzeugen(int prozent, bool vieleFaecher)
{
    DatenbankNeu();
    Parameter.AktJahr = Jahr;
    const QStringList klassen = Klassennamen();
    AnzahlKlassen = int16_t(klassen.size());
    for (int i = 0; i < AnzahlKlassen; ++i)
        Klassen[i] = {Jahr, klassen[i]};

    // Subjects: 5a's (20 or 251), 6b's 250 (less in the second database), 7a's three,
    // the rest spread over the other classes.
    int f = 0;
    const int faecher5a = vieleFaecher ? 251 : 20;
    for (int i = 0; i < faecher5a; ++i)
        FachAnlegen(f++,
                    i < 20 ? QString::fromUtf8(Fachnamen[i])
                           : QStringLiteral("Wahlkurs %1").arg(i - 19, 3, 10, QLatin1Char('0')),
                    QStringLiteral("5a"));
    const int faecher6b = qMin(Faecher6b, KapazitaetFaecher - faecher5a - 3);
    for (int i = 0; i < faecher6b; ++i)
        FachAnlegen(f++, QStringLiteral("Kurs %1").arg(i + 1, 3, 10, QLatin1Char('0')), QStringLiteral("6b"));
    for (int i = 0; i < 3; ++i)
        FachAnlegen(f++, QString::fromUtf8(Fachnamen[i]), QStringLiteral("7a"));
    for (int i = 0; f < KapazitaetFaecher; ++i)
        FachAnlegen(f++, QString::fromUtf8(Fachnamen[i % 20]), klassen[3 + i % (klassen.size() - 3)]);
    AnzahlFaecher = int16_t(f);

    // Students: 5a and 6b; 7a stays empty, a cheap class to switch to.
    const int n5a = Anteil(Klasse5a, prozent);
    AnzahlSchueler = int16_t(n5a + Klasse6b);
    for (int i = 0; i < AnzahlSchueler; ++i) {
        SchuelerSatz& s = Schueler[i];
        s = SchuelerSatz{};
        s.ID = ErsteSchuelerID + i;
        s.Name = Schuelername(i);
        // The class of 40 in the middle of the table, as a later admission would put it.
        s.Klasse = i >= n5a / 2 && i < n5a / 2 + Klasse6b ? QStringLiteral("6b") : QStringLiteral("5a");
        s.Jahr = Jahr;
        for (int k = 1; k <= 14; ++k)
            s.Daten[k] = QStringLiteral("Angabe %1 zu Schüler %2").arg(k).arg(i);
        s.Daten[5] = i % 2 ? QStringLiteral("m") : QStringLiteral("w");
        for (int k = 0; k < 12; ++k)
            s.Beurteilung[k] = QStringLiteral("%1 arbeitet im Unterricht aufmerksam mit; die Beiträge "
                                              "sind „durchdacht“ und hilfreich (Abschnitt %2).\r\nVersetzt.")
                                   .arg(s.Name)
                                   .arg(k);
    }

    // Grade records: every student of 5a in Mathematik, then 6b's students subject by subject.
    const int noten = Anteil(KapazitaetNoten, prozent);
    int k = 0;
    for (int i = 0; i < AnzahlSchueler && k < noten; ++i)
        if (Schueler[i].Klasse == QLatin1String("5a"))
            NotenSatzAnlegen(k++, ErsteFachID, Schueler[i].ID, i);
    for (int fach = 0; fach < faecher6b && k < noten; ++fach)
        for (int i = 0; i < AnzahlSchueler && k < noten; ++i)
            if (Schueler[i].Klasse == QLatin1String("6b"))
                NotenSatzAnlegen(k++, ErsteFachID + faecher5a + fach, Schueler[i].ID, i);
    AnzahlNoten = int16_t(k);

    AnzahlZSchueler = int16_t(Anteil(KapazitaetZSchueler, prozent));
    for (int i = 0; i < AnzahlZSchueler; ++i)
        ZSchueler[i] = {i % 20 + 1, ErsteFachID + faecher5a + i % faecher6b, QStringLiteral("Gast Paul %1").arg(i),
                        QStringLiteral("25,5"), QStringLiteral("2")};

    if (!DatenbankSchreiben(Pfad(prozent, vieleFaecher)))
        Abbrechen("Schreiben fehlgeschlagen");
}

// ---- The main window ----

QString geladen; // the database the present main window was started with

void Schliessen()
{
    delete Hauptfenster;
    Hauptfenster = nullptr;
    geladen.clear();
}

// The start procedure with `datei` as the database to load (Leer(): none).
void Starten(const QString& datei)
{
    SaveSetting(QStringLiteral("AutoDatei"), datei);
    SaveSetting(QStringLiteral("AutoLaden"), QStringLiteral("True"));
    SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
    Main();
    QApplication::processEvents();
    geladen = datei;
}

// The main window over the database, on the tab, with the small class 7a (or its
// subjects) chosen where the tab asks for one.
frmMain& Fenster(const QString& datei, int tab)
{
    if (geladen != datei) {
        Schliessen();
        Starten(datei);
    }
    frmMain& f = *Hauptfenster;
    if (f.tabAnsicht->Tab() != tab) {
        AktKlasse = QStringLiteral("7a");
        AktSchuelerID = 0;
        AktFachID = ErsteFachID + (datei.contains(QStringLiteral("faecher251")) ? 251 + 247 : 20 + 250);
        f.tabAnsicht->SetTab(tab);
        QApplication::processEvents();
    }
    return f;
}

int Eintrag(const ComboBox& box, const QString& text)
{
    const int i = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        Abbrechen(qPrintable(QStringLiteral("kein Eintrag ") + text));
    return i;
}

// The user's choice of an entry in the box, with the events it leaves.
void Waehlen(ComboBox& box, int index)
{
    emit box.activated(index);
    QApplication::processEvents();
}

// Chooses `weg` outside the measured time, then `ziel` measured.
void Umschalten(benchmark::State& state, ComboBox& box, const QString& weg, const QString& ziel)
{
    const int w = Eintrag(box, weg);
    const int z = Eintrag(box, ziel);
    for (auto _ : state) {
        state.PauseTiming();
        Waehlen(box, w);
        state.ResumeTiming();
        Waehlen(box, z);
    }
}

void Argumente(benchmark::internal::Benchmark* b)
{
    b->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
}

// ---- Tab 0: students and subjects of a class ----

void BM_Reiter0_5a(benchmark::State& state)
{
    frmMain& f = Fenster(Pfad(int(state.range(0))), 0);
    Umschalten(state, *f.cbSKlasse, QStringLiteral("7a"), QStringLiteral("5a"));
    state.counters["Zeilen"] = f.tblSSchueler->Rows();
    state.counters["Spalten"] = f.tblSSchueler->Cols();
}
BENCHMARK(BM_Reiter0_5a)->Apply(Argumente);

void BM_Reiter0_5a_251Faecher(benchmark::State& state)
{
    frmMain& f = Fenster(Pfad(int(state.range(0)), true), 0);
    Umschalten(state, *f.cbSKlasse, QStringLiteral("7a"), QStringLiteral("5a"));
    state.counters["Zeilen"] = f.tblSSchueler->Rows();
    state.counters["Spalten"] = f.tblSSchueler->Cols();
}
BENCHMARK(BM_Reiter0_5a_251Faecher)->Apply(Argumente)->Iterations(1);

void BM_Reiter0_6b_250Faecher(benchmark::State& state)
{
    frmMain& f = Fenster(Pfad(int(state.range(0))), 0);
    Umschalten(state, *f.cbSKlasse, QStringLiteral("7a"), QStringLiteral("6b"));
    state.counters["Zeilen"] = f.tblSSchueler->Rows();
    state.counters["Spalten"] = f.tblSSchueler->Cols();
}
BENCHMARK(BM_Reiter0_6b_250Faecher)->Apply(Argumente);

// ---- Tab 1: a test's points ----

void BM_Reiter1_5aMathematik_Probe1(benchmark::State& state)
{
    AktProbe = 0;
    frmMain& f = Fenster(Pfad(int(state.range(0))), 1);
    Umschalten(state, *f.cbPKlasseFach, QStringLiteral("7a Mathematik"), QStringLiteral("5a Mathematik"));
    state.counters["Zeilen"] = f.tblPPunkte->Rows();
}
BENCHMARK(BM_Reiter1_5aMathematik_Probe1)->Apply(Argumente);

// ---- Tab 2: a subject's grade table ----

void BM_Reiter2_5aMathematik(benchmark::State& state)
{
    frmMain& f = Fenster(Pfad(int(state.range(0))), 2);
    Umschalten(state, *f.cbN1KlasseFach, QStringLiteral("7a Mathematik"), QStringLiteral("5a Mathematik"));
    state.counters["Zeilen"] = f.tblN1Noten->Rows();
}
BENCHMARK(BM_Reiter2_5aMathematik)->Apply(Argumente);

void Taste(QWidget* ziel, int taste, const QString& text = QString())
{
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &los);
}

// One grade typed into the edit box of a cell in the middle of 5a's Mathematik, and the
// cell left with Down (the grade is taken, the averages recomputed, the next cell entered).
void BM_Reiter2_NoteTippen(benchmark::State& state)
{
    frmMain& f = Fenster(Pfad(int(state.range(0))), 2);
    ComboBox& box = *f.cbN1KlasseFach;
    if (box.Text() != QLatin1String("5a Mathematik"))
        Waehlen(box, Eintrag(box, QStringLiteral("5a Mathematik")));
    Grid& g = *f.tblN1Noten;
    const int zeile = g.Rows() / 2;
    int runde = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.SetRow(zeile);
        g.SetCol(5);
        QApplication::processEvents();
        if (!f.txtN1Eingabe->isVisible()) {
            state.SkipWithError("kein Eingabefeld");
            break;
        }
        const QString note = runde++ % 2 ? QStringLiteral("2") : QStringLiteral("3");
        state.ResumeTiming();
        Taste(f.txtN1Eingabe->Editor(), note.at(0).unicode(), note);
        Taste(f.txtN1Eingabe->Editor(), Qt::Key_Down);
        QApplication::processEvents();
    }
    if (g.Row() != zeile + 1)
        state.SkipWithError("Down führt nicht in die nächste Zeile");
}
BENCHMARK(BM_Reiter2_NoteTippen)->Apply(Argumente);

// ---- Tab 3: a student's grades ----

void BM_Reiter3_5a(benchmark::State& state)
{
    frmMain& f = Fenster(Pfad(int(state.range(0))), 3);
    Umschalten(state, *f.cbN2Klasse, QStringLiteral("7a"), QStringLiteral("5a"));
    state.counters["Namen"] = f.cbN2Name->ListCount();
}
BENCHMARK(BM_Reiter3_5a)->Apply(Argumente);

// ---- Tab 4: assessments ----

void BM_Reiter4_5a(benchmark::State& state)
{
    frmMain& f = Fenster(Pfad(int(state.range(0))), 4);
    Umschalten(state, *f.cbBKlasse, QStringLiteral("7a"), QStringLiteral("5a"));
    state.counters["Zeilen"] = f.tblBeurteilungen->Rows();
}
BENCHMARK(BM_Reiter4_5a)->Apply(Argumente);

// ---- File > Save ----

// A copy of the database at `prozent`, to be written over.
QString Kopie(int prozent)
{
    const QString kopie = ordner + QStringLiteral("/gespeichert.txt");
    QFile::remove(kopie);
    if (!QFile::copy(Pfad(prozent), kopie))
        Abbrechen("Kopieren fehlgeschlagen");
    return kopie;
}

void BM_DateiSpeichern(benchmark::State& state)
{
    const QString kopie = Kopie(int(state.range(0)));
    frmMain& f = Fenster(kopie, 0);
    MeldungenVerbieten();
    const int64_t vorher = Seitenfehler();
    for (auto _ : state)
        f.mnuFileSave->trigger();
    const int64_t fehler = Seitenfehler() - vorher;
    MeldungenBeantworten();
    state.counters["MB"] = double(QFile(kopie).size()) / 1e6;
    state.counters["Seitenfehler"] = double(fehler) / double(state.iterations());
    Schliessen();
}
BENCHMARK(BM_DateiSpeichern)->Apply(Argumente);

// The file's inode and time of change: a save replaces the file by a new one, so a save
// that did not write leaves both as they were.
std::pair<ino_t, int64_t> Dateistempel(const QString& pfad)
{
    struct stat st{};
    if (stat(QFile::encodeName(pfad).constData(), &st) != 0)
        Abbrechen("Datei fehlt");
    return {st.st_ino, int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// The file opened again as File > Open opens it, outside the measured time, then saved
// three times: the first save writes over the file as read, the others over the file as
// written. The time is that of the three saves, the page faults are per save.
void BM_DateiSpeichernNachDemOeffnen(benchmark::State& state)
{
    constexpr int Speicherungen = 3;
    const QString kopie = Kopie(int(state.range(0)));
    frmMain& f = Fenster(kopie, 0);
    MeldungenVerbieten();
    int64_t fehler = 0;
    std::pair<ino_t, int64_t> gelesen{};
    bool erste = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (!erste && Dateistempel(kopie) == gelesen)
            Abbrechen("nicht gespeichert");
        if (!DatenbankLesen(kopie))
            Abbrechen("Lesen fehlgeschlagen");
        AnsichtAktualisieren();
        QApplication::processEvents();
        gelesen = Dateistempel(kopie);
        erste = false;
        state.ResumeTiming();
        const int64_t vorher = Seitenfehler();
        for (int i = 0; i < Speicherungen; ++i)
            f.mnuFileSave->trigger();
        fehler += Seitenfehler() - vorher;
    }
    if (Dateistempel(kopie) == gelesen)
        Abbrechen("nicht gespeichert");
    MeldungenBeantworten();
    state.counters["MB"] = double(QFile(kopie).size()) / 1e6;
    state.counters["Seitenfehler"] = double(fehler) / double(state.iterations() * Speicherungen);
    Schliessen();
}
BENCHMARK(BM_DateiSpeichernNachDemOeffnen)->Apply(Argumente);

// ---- Start ----

void Start(benchmark::State& state, const QString& datei)
{
    for (auto _ : state) {
        state.PauseTiming();
        Schliessen();
        state.ResumeTiming();
        Starten(datei);
    }
    if (!Hauptfenster || !Hauptfenster->isVisible())
        state.SkipWithError("kein Hauptfenster");
    Schliessen();
}

void BM_Start_voll(benchmark::State& state)
{
    Start(state, Pfad(int(state.range(0))));
}
BENCHMARK(BM_Start_voll)->Apply(Argumente);

void BM_Start_leer(benchmark::State& state)
{
    Start(state, Leer());
}
BENCHMARK(BM_Start_leer)->Unit(benchmark::kMillisecond);

// The baseline: the bare read of the same file, without a window.
void BM_DatenbankLesen(benchmark::State& state)
{
    Schliessen();
    const QString datei = Pfad(int(state.range(0)));
    for (auto _ : state)
        if (!DatenbankLesen(datei))
            Abbrechen("Lesen fehlgeschlagen");
}
BENCHMARK(BM_DatenbankLesen)->Apply(Argumente);

} // namespace

// The offscreen platform's notes on every shown window would drown the table.
void Meldungen(QtMsgType typ, const QMessageLogContext&, const QString& text)
{
    if (typ != QtWarningMsg || !text.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// bench_reiter --nur-erzeugen DIR writes the databases into DIR and ends (for a look at
// the program on them).
int main(int argc, char** argv)
{
    qInstallMessageHandler(Meldungen);
    const bool nurErzeugen = argc == 3 && qstrcmp(argv[1], "--nur-erzeugen") == 0;
    const QString ziel = nurErzeugen ? QString::fromLocal8Bit(argv[2]) : QString();
    if (nurErzeugen)
        argc = 1;
    return FensterBenchmarksAusfuehren(argc, argv, [&](QTemporaryDir& tmp) {
        ordner = nurErzeugen ? ziel : tmp.path();
        StandardschriftSetzen();
        for (int prozent : {25, 50, 100}) {
            Erzeugen(prozent, false);
            Erzeugen(prozent, true);
        }
        DatenbankNeu();
        if (nurErzeugen)
            std::exit(0);
    });
}
