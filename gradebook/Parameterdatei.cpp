#include "gradebook/Parameterdatei.h"

#include "gradebook/Definitionen.h"
#include "gradebook/Fehlerlog.h"
#include "gradebook/FktAllgemein.h"
#include "platform/Aufbewahrung.h"
#include "platform/Codec1252.h"
#include "platform/Dateistaende.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"
#include "platform/Ueberschreiben.h"
#include "platform/Zahlen.h"

#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

namespace {
const QString Dateiname = QStringLiteral("Leistungskontor.ini");
const QString Kopfzeile = QStringLiteral("[Parameter für Leistungskontor 3.0]");
const QString AbschnittEigene = QStringLiteral("[Eigene Verteilung]");
const QString AbschnittGauss = QStringLiteral("[Gauß-Verteilung]");
const QString AbschnittBLLV = QStringLiteral("[BLLV-Verteilung]");
const QString AbschnittNamen = QStringLiteral("[Probenbezeichnungen]");
const QString KopfWertung = QStringLiteral("Wertung\tNote1\tNote2\tNote3\tNote4\tNote5");
const QString KopfBLLV = QStringLiteral("Punkte\tNote1\tNote2\tNote3\tNote4\tNote5");
const QString KopfNamen = QStringLiteral("Klasse\tProbenbezeichnung\tExtemporalenBezeichnung");
const QString Rat = QStringLiteral("Bitte schaffen Sie im Programmordner Platz für die Kopie; bis dahin gelten "
                                   "geänderte Verteilungen und Probenbezeichnungen nur bis zum Programmende.");
const QString Stufen[5] = {QStringLiteral("--"), QStringLiteral("-"), QStringLiteral("o"),
                           QStringLiteral("+"), QStringLiteral("++")};

const QString KopfzeileAnfang = QStringLiteral("[Parameter für Leistungskontor");

// The bytes of the start that decide whether line 1 is this file's first line.
constexpr qsizetype Kopfbytes = 4096;

// Whether line 1, as far as the start holds it, is the first line of a parameter file of
// the version read here. Its first 34 characters lie in its first 512 bytes, even were each
// one written in the longest text form of a character ("&#1114111;").
bool KannParameterdateiSein(QByteArrayView anfang)
{
    const QString zeile1 = ErsteZeileAnfang(anfang, 512);
    return zeile1.left(30) == KopfzeileAnfang && QStringView(zeile1).mid(31, 3) == QLatin1String("3.0");
}

// The file whose reading failed in this session; the writer never replaces it,
// otherwise the close of the program would overwrite it with empty tables.
QString& gesperrteDatei()
{
    static QString pfad;
    return pfad;
}

QString feld(const QStringList& felder, int nummer) // fields numbered from 1
{
    return nummer <= felder.size() ? felder.at(nummer - 1) : QString();
}

// Rows are taken in file order whatever their label says; a label other than the one the
// writer puts there (rows swapped, a variant named twice) is not what the row becomes.
bool prozentZeileLesen(float (&tabelle)[5][5], int& zeile, const QStringList& felder)
{
    if (zeile > 4)
        return false; // only five variants exist
    for (int k = 0; k < 5; ++k)
        tabelle[zeile][k] = SingleWert(feld(felder, k + 2));
    return felder.at(0) == Stufen[zeile++];
}

QString zahlenZeile(const QString& anfang, const float* werte)
{
    QStringList felder{anfang};
    for (int k = 0; k < 5; ++k)
        felder << SingleText(werte[k]);
    return felder.join(QLatin1Char('\t'));
}

enum class Abschnitt { Keiner, Eigene, Gauss, BLLV, Namen, Fremd };

// The column-header line the writer puts under the section; a foreign section has none.
QStringView spaltenkopf(Abschnitt abschnitt)
{
    switch (abschnitt) {
    case Abschnitt::Eigene:
    case Abschnitt::Gauss:
        return KopfWertung;
    case Abschnitt::BLLV:
        return KopfBLLV;
    case Abschnitt::Namen:
        return KopfNamen;
    case Abschnitt::Keiner:
    case Abschnitt::Fremd:
        break;
    }
    return {};
}

// What one read has taken so far, to tell a second row for the same total or grade level.
struct Gelesen {
    int zeileEigene = 0;
    int zeileGauss = 0;
    bool bllv[201] = {};
    bool namen[14] = {};
};

// The row's number as the writer writes it, digits without sign, blank or leading zero:
// "30,0", "9,6" or "010" reads as a row the file does not name in those words.
bool nummerWieGeschrieben(QStringView text)
{
    if (text.isEmpty() || text.front() == QLatin1Char('0'))
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Cuts the blanks and TABs a spreadsheet pads a line with. A line of nothing else is
// neither a section nor data; the writer starts every line with a label, so such a line
// is never one of its own.
QStringView ohneLeerraumAmEnde(QStringView zeile)
{
    qsizetype n = zeile.size();
    while (n > 0 && (zeile[n - 1] == QLatin1Char(' ') || zeile[n - 1] == QLatin1Char('\t')))
        --n;
    return zeile.first(n);
}

// The section a line starts, or none for a data line.
std::optional<Abschnitt> abschnittszeile(const QString& zeile, QStringView kern)
{
    if (kern == AbschnittEigene)
        return Abschnitt::Eigene;
    if (kern == AbschnittGauss)
        return Abschnitt::Gauss;
    if (kern == AbschnittBLLV)
        return Abschnitt::BLLV;
    if (kern == AbschnittNamen)
        return Abschnitt::Namen;
    // A bracketed name this reader does not know (re-encoded by an editor, say) starts a
    // section of its own, so that its rows cannot run into the section before it. Any piece
    // of the four names is a section line too: the format has always read it so.
    static const QString alleAbschnitte = AbschnittEigene + AbschnittGauss + AbschnittBLLV + AbschnittNamen;
    if ((kern.startsWith(QLatin1Char('[')) && kern.endsWith(QLatin1Char(']'))) || alleAbschnitte.contains(zeile))
        return Abschnitt::Fremd;
    return std::nullopt;
}

// Fields that follow those a section uses, other than the empty ones or blanks a
// spreadsheet pads a line with.
bool ueberzaehligeFelder(const QStringList& felder, int benutzt)
{
    for (qsizetype i = benutzt; i < felder.size(); ++i)
        if (!ohneLeerraumAmEnde(felder.at(i)).isEmpty())
            return true;
    return false;
}

// Reads the line into the tables as the format says; false when the line, or a field of
// it, has no place there or is taken as something it is not, so that the next write
// would lose it.
bool datenzeileLesen(Abschnitt abschnitt, const QString& zeile, Gelesen& gelesen)
{
    if (abschnitt == Abschnitt::Keiner || abschnitt == Abschnitt::Fremd)
        return false;
    const QStringList felder = zeile.split(QLatin1Char('\t'));
    switch (abschnitt) {
    case Abschnitt::Eigene:
        return prozentZeileLesen(EigeneVerteilung, gelesen.zeileEigene, felder) && !ueberzaehligeFelder(felder, 6);
    case Abschnitt::Gauss:
        return prozentZeileLesen(GaussVerteilung, gelesen.zeileGauss, felder) && !ueberzaehligeFelder(felder, 6);
    case Abschnitt::BLLV: {
        const int p = IntegerWert(feld(felder, 1));
        if (p < 10 || p > 200)
            return false;
        for (int k = 0; k < 5; ++k)
            BLLVVerteilung[p][k] = SingleWert(feld(felder, k + 2));
        const bool erste = !std::exchange(gelesen.bllv[p], true);
        // The writer leaves out a row whose first value is not above 0: a 0 (or no number)
        // is the row of no distribution, a value below 0 is the teacher's and would be lost.
        return erste && nummerWieGeschrieben(felder.at(0)) && !ueberzaehligeFelder(felder, 6)
            && !(BLLVVerteilung[p][0] < 0);
    }
    case Abschnitt::Namen: {
        const int k = IntegerWert(feld(felder, 1));
        if (k < 1 || k > 13)
            return false;
        Parameter.Probenbezeichnung[k] = feld(felder, 2);
        Parameter.ExtemporalenBezeichnung[k] = feld(felder, 3);
        const bool erste = !std::exchange(gelesen.namen[k], true);
        return erste && nummerWieGeschrieben(felder.at(0)) && !ueberzaehligeFelder(felder, 3);
    }
    case Abschnitt::Keiner:
    case Abschnitt::Fremd:
        break;
    }
    return false;
}

// A TAB or line break inside a name would break the line structure of the file.
QString einzeilig(QString text)
{
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}
}

void ParameterDateiLesen()
{
    MaxNote = IntegerWert(GetSetting(QStringLiteral("MaxNote"), QStringLiteral("6"))) == 5 ? 5 : 6;

    const QString pfad = ProgrammDatei(Dateiname);
    // A file whose first line is not this file's (a huge file put in its place) is read
    // no further than its start, which gives the message all the same.
    QByteArray bytes;
    bool nurAnfang = false;
    Dateistand stand;
    if (!BytesLesen(pfad, bytes, Kopfbytes, KannParameterdateiSein, nurAnfang, &stand)) {
        gesperrteDatei() = pfad;
        MsgBox(QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI konnte nicht gelesen werden!"));
        return;
    }
    const QStringList zeilen = ZeilenTrennen(Windows1252Dekodieren(bytes));
    const QString erste = zeilen.isEmpty() ? QString() : zeilen.first();
    if (erste.left(30) != KopfzeileAnfang) {
        gesperrteDatei() = pfad;
        MsgBox(QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI hat ein ungültiges Format!"));
        return;
    }
    const QString version = erste.mid(31, 3);
    if (version != QStringLiteral("3.0")) {
        gesperrteDatei() = pfad;
        MsgBox(QStringLiteral("Die Datei LEISTUNGSKONTOR.INI ist nicht ladbar.\rUm sie zu laden, benötigen Sie die Version ")
               + version + QStringLiteral(" der Leistungskontor!"));
        return;
    }
    gesperrteDatei().clear();
    DateistandMerken(GemerkteDatei::Parameterdatei, pfad, stand, PruefsummeVon(bytes));

    // Every section line is followed by its column-header line, whatever it holds. A line
    // with no place in the tables (a foreign section, data before the first section, a row
    // beyond a table, a second row for one total), a field beyond those a row uses, and a
    // line taken as something it is not (a first line or a column-header line other than
    // the writer's, which is the first row when the header was deleted) would be lost by
    // the next write, so the writer keeps the file first. Blanks and TABs at the end of a
    // line, as a spreadsheet pads it, lose nothing.
    Abschnitt abschnitt = Abschnitt::Keiner;
    bool kopfzeileFolgt = false;
    bool ganz = ohneLeerraumAmEnde(erste) == Kopfzeile;
    Gelesen gelesen;
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        const QStringView kern = ohneLeerraumAmEnde(zeile);
        if (kern.isEmpty())
            continue;
        if (kopfzeileFolgt) {
            kopfzeileFolgt = false;
            ganz = ganz && abschnitt != Abschnitt::Fremd && kern == spaltenkopf(abschnitt);
            continue;
        }
        if (const std::optional<Abschnitt> neu = abschnittszeile(zeile, kern)) {
            abschnitt = *neu;
            kopfzeileFolgt = true;
            ganz = ganz && abschnitt != Abschnitt::Fremd;
            continue;
        }
        if (!datenzeileLesen(abschnitt, zeile, gelesen))
            ganz = false;
    }
    if (ganz)
        UnvollstaendigeDateiVergessen(pfad);
    else
        UnvollstaendigeDateiMerken(pfad);
}

ParameterDateiErgebnis ParameterDateiSchreiben()
{
    const QString pfad = ProgrammDatei(Dateiname);
    if (pfad == gesperrteDatei())
        return ParameterDateiErgebnis::Verweigert;

    QStringList zeilen{Kopfzeile, AbschnittEigene, KopfWertung};
    for (int r = 0; r < 5; ++r)
        zeilen << zahlenZeile(Stufen[r], EigeneVerteilung[r]);
    zeilen << AbschnittGauss << KopfWertung;
    for (int r = 0; r < 5; ++r)
        zeilen << zahlenZeile(Stufen[r], GaussVerteilung[r]);
    zeilen << AbschnittBLLV << KopfBLLV;
    for (int p = 10; p <= 200; ++p)
        if (BLLVVerteilung[p][0] > 0)
            zeilen << zahlenZeile(QString::number(p), BLLVVerteilung[p]);
    zeilen << AbschnittNamen << KopfNamen;
    for (int k = 1; k <= 13; ++k)
        zeilen << QString::number(k) + QLatin1Char('\t') + einzeilig(Parameter.Probenbezeichnung[k])
                      + QLatin1Char('\t') + einzeilig(Parameter.ExtemporalenBezeichnung[k]);

    // A file read in part holds what the tables lack, one changed by another program
    // what that program wrote; it goes beside before it is replaced.
    const Ueberschreibung u = GemerkteDateiSchreiben(GemerkteDatei::Parameterdatei, pfad, TextdateiBytes(zeilen));
    if (u.ergebnis == Ueberschreibung::Ergebnis::NichtAufbewahrt) {
        MsgBox(NichtAufbewahrtMeldung(QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI wurde nicht gespeichert!"),
                                      pfad, u.kopie, u.bewahrt, Rat, u.grund),
               Knoepfe::OK, QStringLiteral("Warnung:"));
        return ParameterDateiErgebnis::Fehlgeschlagen;
    }
    if (u.ergebnis != Ueberschreibung::Ergebnis::Geschrieben) {
        MsgBox(QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI konnte nicht gespeichert werden!"));
        return ParameterDateiErgebnis::Fehlgeschlagen;
    }
    if (!u.kopie.isEmpty())
        FehlerMelden(
            AufbewahrtMeldung(QStringLiteral("Die Parameter-Datei ") + pfad, pfad, u.kopie, u.grund, u.nachkopie));
    return ParameterDateiErgebnis::Geschrieben;
}
