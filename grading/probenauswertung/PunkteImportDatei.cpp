#include "grading/probenauswertung/PunkteImportDatei.h"

#include "platform/Zahlen.h"

namespace {
const QString Kopf = QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;");

QString OhneLeerzeichen(QStringView text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && text[a] == QLatin1Char(' '))
        ++a;
    while (e > a && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(a, e - a).toString();
}

bool HatSteuerzeichen(const QString& zeile)
{
    for (QChar c : zeile)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

// Number of semicolons, so fields = that + 1.
qsizetype Felder(const QString& zeile)
{
    return zeile.count(QLatin1Char(';')) + 1;
}
}

QString CsvFeld(const QString& zeile, int feldnummer)
{
    if (feldnummer < 1)
        return QString();
    qsizetype anfang = 0;
    for (int i = 1; i < feldnummer; ++i) {
        const qsizetype s = zeile.indexOf(QLatin1Char(';'), anfang);
        if (s < 0)
            return QString();
        anfang = s + 1;
    }
    qsizetype ende = zeile.indexOf(QLatin1Char(';'), anfang);
    if (ende < 0)
        ende = zeile.size();
    return OhneLeerzeichen(QStringView(zeile).mid(anfang, ende - anfang));
}

bool KopfzeileGueltig(const QString& kopf)
{
    return kopf.startsWith(Kopf);
}

int PunktespalteFinden(const QString& kopf)
{
    const qsizetype pos = kopf.indexOf(QStringLiteral("Gesamtpunkte"));
    if (pos < 0)
        return 0;
    return int(QStringView(kopf).left(pos).count(QLatin1Char(';'))) + 1;
}

QString KeineImportdateiText()
{
    return QStringLiteral("Diese Datei ist keine gültige Import-Datei der Notenkorrektursoftware 'Bewerter-Bruno'!");
}

Importpruefung PunkteImportPruefen(const QStringList& zeilen)
{
    Importpruefung p;
    const QString kopf = zeilen.isEmpty() ? QString() : zeilen.first();
    const int spalte = PunktespalteFinden(kopf);
    // Without a points column no field may be taken for the points.
    if (!KopfzeileGueltig(kopf) || spalte == 0)
        return p;

    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen[i];
        const QString nummer = QStringLiteral("Zeile %1: ").arg(i + 1);
        const QString nachname = CsvFeld(zeile, 1);
        const QString vorname = CsvFeld(zeile, 2);
        if (nachname.isEmpty() && vorname.isEmpty() && !HatSteuerzeichen(zeile))
            continue;
        if (HatSteuerzeichen(zeile)) {
            p.fehler << nummer + QStringLiteral("Steuerzeichen");
            continue;
        }
        if (Felder(zeile) < spalte) {
            p.fehler << nummer + QStringLiteral("keine Punktespalte");
            continue;
        }
        const QString punkte = CsvFeld(zeile, spalte);
        if (!punkte.isEmpty()) {
            float wert = 0;
            if (!SingleLesen(punkte, wert)) {
                p.fehler << nummer + QStringLiteral("keine Zahl: ") + punkte;
                continue;
            }
            if (wert < 0) {
                p.fehler << nummer + QStringLiteral("negative Punkte: ") + punkte;
                continue;
            }
            if (wert > 200) {
                p.fehler << nummer + QStringLiteral("mehr als 200 Punkte: ") + punkte;
                continue;
            }
        }
        p.zeilen.push_back({nachname + QLatin1Char(' ') + vorname, punkte});
    }
    p.ergebnis = p.fehler.isEmpty() ? Importpruefung::Ergebnis::Gueltig : Importpruefung::Ergebnis::FehlerhafteZeilen;
    if (!p.fehler.isEmpty())
        p.zeilen.clear();
    return p;
}

QString FehlerhafteZeilenText(const QStringList& fehler)
{
    constexpr int Hoechstens = 20;
    QString text = QStringLiteral("Die Punkte wurden nicht importiert. Fehlerhafte Zeilen:");
    for (qsizetype i = 0; i < fehler.size() && i < Hoechstens; ++i)
        text += QLatin1Char('\r') + fehler[i];
    if (fehler.size() > Hoechstens)
        text += QLatin1Char('\r') + QStringLiteral("… und %1 weitere").arg(fehler.size() - Hoechstens);
    return text;
}
