#include "gradebook/Parameterdatei.h"

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

#include <QStringList>

namespace {
const QString Dateiname = QStringLiteral("Leistungskontor.ini");
const QString Kopfzeile = QStringLiteral("[Parameter für Leistungskontor 3.0]");
const QString AbschnittEigene = QStringLiteral("[Eigene Verteilung]");
const QString AbschnittGauss = QStringLiteral("[Gauß-Verteilung]");
const QString AbschnittBLLV = QStringLiteral("[BLLV-Verteilung]");
const QString AbschnittNamen = QStringLiteral("[Probenbezeichnungen]");
const QString Stufen[5] = {QStringLiteral("--"), QStringLiteral("-"), QStringLiteral("o"),
                           QStringLiteral("+"), QStringLiteral("++")};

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

void prozentZeileLesen(float (&tabelle)[5][5], int& zeile, const QStringList& felder)
{
    if (zeile > 4)
        return; // only five variants exist
    for (int k = 0; k < 5; ++k)
        tabelle[zeile][k] = SingleWert(feld(felder, k + 2));
    ++zeile;
}

QString zahlenZeile(const QString& anfang, const float* werte)
{
    QStringList felder{anfang};
    for (int k = 0; k < 5; ++k)
        felder << SingleText(werte[k]);
    return felder.join(QLatin1Char('\t'));
}

// Blanks and TABs only: what an editor or a spreadsheet leaves. The writer starts every
// line with a label, so such a line is never one of its own.
bool nurLeerraum(const QString& zeile)
{
    for (const QChar c : zeile)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            return false;
    return true;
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
    QStringList zeilen;
    if (!TextdateiLesen(pfad, zeilen)) {
        gesperrteDatei() = pfad;
        MsgBox(QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI konnte nicht gelesen werden!"));
        return;
    }
    const QString erste = zeilen.isEmpty() ? QString() : zeilen.first();
    if (erste.left(30) != QStringLiteral("[Parameter für Leistungskontor")) {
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

    // A line of blanks and TABs is neither a section nor data: the lines are read as if
    // it were not there.
    QStringList inhalt;
    inhalt.reserve(zeilen.size());
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        if (!nurLeerraum(zeilen.at(i)))
            inhalt << zeilen.at(i);

    static const QString alleAbschnitte = AbschnittEigene + AbschnittGauss + AbschnittBLLV + AbschnittNamen;
    QString abschnitt;
    int zeileEigene = 0;
    int zeileGauss = 0;
    for (qsizetype i = 0; i < inhalt.size(); ++i) {
        const QString& zeile = inhalt.at(i);
        if (alleAbschnitte.contains(zeile)) {
            abschnitt = zeile;
            ++i; // the column-header line, whatever it holds
            continue;
        }
        const QStringList felder = zeile.split(QLatin1Char('\t'));
        if (abschnitt == AbschnittEigene) {
            prozentZeileLesen(EigeneVerteilung, zeileEigene, felder);
        } else if (abschnitt == AbschnittGauss) {
            prozentZeileLesen(GaussVerteilung, zeileGauss, felder);
        } else if (abschnitt == AbschnittBLLV) {
            const int p = IntegerWert(feld(felder, 1));
            if (p >= 10 && p <= 200)
                for (int k = 0; k < 5; ++k)
                    BLLVVerteilung[p][k] = SingleWert(feld(felder, k + 2));
        } else if (abschnitt == AbschnittNamen) {
            const int k = IntegerWert(feld(felder, 1));
            if (k >= 1 && k <= 13) {
                Parameter.Probenbezeichnung[k] = feld(felder, 2);
                Parameter.ExtemporalenBezeichnung[k] = feld(felder, 3);
            }
        }
    }
}

ParameterDateiErgebnis ParameterDateiSchreiben()
{
    const QString pfad = ProgrammDatei(Dateiname);
    if (pfad == gesperrteDatei())
        return ParameterDateiErgebnis::Verweigert;

    const QString wertungKopf = QStringLiteral("Wertung\tNote1\tNote2\tNote3\tNote4\tNote5");
    QStringList zeilen{Kopfzeile, AbschnittEigene, wertungKopf};
    for (int r = 0; r < 5; ++r)
        zeilen << zahlenZeile(Stufen[r], EigeneVerteilung[r]);
    zeilen << AbschnittGauss << wertungKopf;
    for (int r = 0; r < 5; ++r)
        zeilen << zahlenZeile(Stufen[r], GaussVerteilung[r]);
    zeilen << AbschnittBLLV << QStringLiteral("Punkte\tNote1\tNote2\tNote3\tNote4\tNote5");
    for (int p = 10; p <= 200; ++p)
        if (BLLVVerteilung[p][0] > 0)
            zeilen << zahlenZeile(QString::number(p), BLLVVerteilung[p]);
    zeilen << AbschnittNamen << QStringLiteral("Klasse\tProbenbezeichnung\tExtemporalenBezeichnung");
    for (int k = 1; k <= 13; ++k)
        zeilen << QString::number(k) + QLatin1Char('\t') + einzeilig(Parameter.Probenbezeichnung[k])
                      + QLatin1Char('\t') + einzeilig(Parameter.ExtemporalenBezeichnung[k]);

    if (!TextdateiSchreiben(pfad, zeilen)) {
        MsgBox(QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI konnte nicht gespeichert werden!"));
        return ParameterDateiErgebnis::Fehlgeschlagen;
    }
    return ParameterDateiErgebnis::Geschrieben;
}
