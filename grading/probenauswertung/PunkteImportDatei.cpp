/*
 * Checks a semicolon-separated points export in full before anything is imported. The header must
 * begin with the fixed column names and hold a points column; each later line is then checked and
 * its name and points collected. The anonymous Pruefung object carries all state, and its calls
 * must come in order: Kopf first to find the points column, then Zeile once per line in file order
 * with its 1-based number, then Ergebnis once, which moves the result out. PunkteImportPruefen
 * feeds it from a list in memory, and PunkteDateiLesen from a line reader that stops as soon as
 * Zeile returns false.
 */
#include "grading/probenauswertung/PunkteImportDatei.h"

#include <utility>

#include "gradebook/Fehlerlog.h"
#include "platform/Zahlen.h"
#include "platform/Zeilenleser.h"

namespace {
// The header must start with exactly these four column names and the trailing semicolon, compared
// case-sensitively; whatever follows, including the points column, is free.
const QString Kopf = QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;");

// Trims only the space character, not tabs, so "  12 " gives "12"; the view is copied only for the
// kept part.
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
    // Tab and carriage return count too, because every code unit below 0x20 and DEL makes the line
    // bad.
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

// Skips feldnummer - 1 semicolons and takes the text up to the next one or the line end. Example:
// "Meier; Anna ;123", field 2: the first semicolon is at 5, so anfang = 6 and ende = 12, and "
// Anna " becomes "Anna". Field 4 of the same line finds no third semicolon and gives "".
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
    // Counts the semicolons before the first match and adds one;
    // "Nachname;Vorname;Matrikelnummer;Kennung;Gesamtpunkte" has four before it, which gives field
    // 5. A result of 0 makes Pruefung::Kopf refuse the file.
    return int(QStringView(kopf).left(pos).count(QLatin1Char(';'))) + 1;
}

QString KeineImportdateiText()
{
    return QStringLiteral("Diese Datei ist keine gültige Import-Datei der Notenkorrektursoftware 'Bewerter-Bruno'!");
}

namespace {
// The check line by line, so that the file reader can stop as soon as the answer is known.
class Pruefung {
public:
    // False when the header is no header of an import file.
    bool Kopf(const QString& kopf, bool abgeschnitten)
    {
        // Stored before the other checks; Zeile only runs after Kopf returned true, so it then
        // sees a column of at least 1.
        spalte_ = PunktespalteFinden(kopf);
        // Without a points column no field may be taken for the points.
        return !abgeschnitten && KopfzeileGueltig(kopf) && spalte_ != 0;
    }

    // Line nummer (the header is line 1); false when the file has more students than can be held.
    bool Zeile(const QString& zeile, qsizetype nummer, bool abgeschnitten)
    {
        const QString nachname = CsvFeld(zeile, 1);
        const QString vorname = CsvFeld(zeile, 2);
        // A line without surname and first name is skipped even when it holds points, but only
        // when it is whole and has no control characters; a broken line with empty names still
        // counts as bad.
        if (!abgeschnitten && nachname.isEmpty() && vorname.isEmpty() && !HatSteuerzeichen(zeile))
            return true;
        // Only lines with a name count here. The first line past MaxPunktezeilen drops the
        // collected rows and returns false, which makes both callers stop reading; fehler and
        // fehlerAnzahl stay as they were.
        if (++schueler_ > MaxPunktezeilen) {
            p_.ergebnis = Importpruefung::Ergebnis::ZuVieleZeilen;
            p_.zeilen.clear();
            return false;
        }
        const QString punkte = CsvFeld(zeile, spalte_);
        bool mitPunkten = false;
        const QStringView fehler = Fehler(zeile, abgeschnitten, nachname, vorname, punkte, mitPunkten);
        if (!fehler.isNull()) {
            // Only the lines the message lists get their text.
            if (p_.fehler.size() < FehlerAngezeigt) {
                // Builds texts such as "Zeile 3: keine Zahl: abc"; the points text is added only
                // after the reasons that end in ": ".
                QString text = QStringLiteral("Zeile %1: ").arg(nummer);
                text += fehler;
                if (mitPunkten)
                    text += Zitat(punkte, PunkteZitatZeichen);
                p_.fehler << text;
            }
            // Counts every bad line, including those past the listed FehlerAngezeigt, so that the
            // message can name how many more there are.
            ++p_.fehlerAnzahl;
            p_.zeilen.clear(); // nothing is imported from a file with bad lines
        } else if (p_.fehlerAnzahl == 0) {
            p_.zeilen.push_back({nachname + QLatin1Char(' ') + vorname, punkte});
        }
        return true;
    }

    // Call it only once, because p_ is moved out. ZuVieleZeilen is kept; otherwise the count of
    // bad lines picks Gueltig or FehlerhafteZeilen.
    Importpruefung Ergebnis()
    {
        if (p_.ergebnis != Importpruefung::Ergebnis::ZuVieleZeilen)
            p_.ergebnis = p_.fehlerAnzahl == 0 ? Importpruefung::Ergebnis::Gueltig : Importpruefung::Ergebnis::FehlerhafteZeilen;
        return std::move(p_);
    }

private:
    // Why the line is bad, null for a good one; mitPunkten: the points follow the reason.
    QStringView Fehler(const QString& zeile, bool abgeschnitten, const QString& nachname, const QString& vorname,
                       const QString& punkte, bool& mitPunkten) const
    {
        // The first matching reason wins. A cut-off line is reported before anything else, because
        // its fields past the cut are missing.
        mitPunkten = false;
        if (abgeschnitten)
            return u"Zeile zu lang";
        if (HatSteuerzeichen(zeile))
            return u"Steuerzeichen";
        // Example: with points in field 5, the line "A;B;1;x" has 4 fields, so it is bad. A field
        // that is present but empty passes.
        if (Felder(zeile) < spalte_)
            return u"keine Punktespalte";
        if (nachname.size() > MaxPunktefeld || vorname.size() > MaxPunktefeld)
            return u"Name zu lang";
        if (punkte.size() > MaxPunktefeld)
            return u"Punkte zu lang";
        // Empty points are allowed. Only this branch sets mitPunkten, so only the number reasons
        // get the points quoted.
        if (!punkte.isEmpty()) {
            float wert = 0;
            mitPunkten = true;
            if (!SingleLesen(punkte, wert))
                return u"keine Zahl: ";
            if (wert < 0)
                return u"negative Punkte: ";
            // Exactly 200 still passes.
            if (wert > 200)
                return u"mehr als 200 Punkte: ";
        }
        return QStringView();
    }

    Importpruefung p_;
    int spalte_ = 0;
    qsizetype schueler_ = 0; // lines with a name so far
};
}

Importpruefung PunkteImportPruefen(const QStringList& zeilen)
{
    Pruefung p;
    if (!p.Kopf(zeilen.isEmpty() ? QString() : zeilen.first(), false))
        return Importpruefung{};
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        if (!p.Zeile(zeilen[i], i + 1, zeilen[i].size() > MaxPunktezeilenbytes))
            break;
    return p.Ergebnis();
}

Importpruefung PunkteDateiLesen(const QString& pfad)
{
    return MitZeilenleser(pfad, MaxPunktezeilenbytes, -1, [](Zeilenleser& leser) {
        Importpruefung unlesbar;
        unlesbar.ergebnis = Importpruefung::Ergebnis::Unlesbar;
        if (!leser.Offen())
            return unlesbar;
        QString zeile;
        bool abgeschnitten = false;
        Pruefung p;
        // An empty file has an empty header.
        if (!leser.Naechste(zeile, abgeschnitten) && leser.Fehler())
            return unlesbar;
        if (!p.Kopf(zeile, abgeschnitten))
            return Importpruefung{};
        // The loop ends when Zeile returns false, so a file with too many students is not read any
        // further.
        for (qsizetype nummer = 2; leser.Naechste(zeile, abgeschnitten); ++nummer)
            if (!p.Zeile(zeile, nummer, abgeschnitten))
                break;
        // A read error turns the result into Unlesbar even after the check has stopped early.
        if (leser.Fehler())
            return unlesbar;
        return p.Ergebnis();
    });
}

QString FehlerhafteZeilenText(const QStringList& fehler, qsizetype anzahl)
{
    QString text = QStringLiteral("Die Punkte wurden nicht importiert. Fehlerhafte Zeilen:");
    // Rows are separated by '\r'. Example: with 25 bad lines, 20 are listed, followed by "… und 5
    // weitere".
    for (qsizetype i = 0; i < fehler.size() && i < FehlerAngezeigt; ++i)
        text += QLatin1Char('\r') + fehler[i];
    if (anzahl > FehlerAngezeigt)
        text += QLatin1Char('\r') + QStringLiteral("… und %1 weitere").arg(anzahl - FehlerAngezeigt);
    return text;
}

QString ZuVieleZeilenText()
{
    return QStringLiteral("Die Punkte wurden nicht importiert. Die Datei enthält mehr als %1 Schüler, so viele kann die "
                          "Leistungskontor nicht aufnehmen.")
        .arg(MaxPunktezeilen);
}
