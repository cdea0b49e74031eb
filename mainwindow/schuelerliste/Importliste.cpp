/*
 * Turns an import mask and a class list file into fields. ImportmaskeZerlegen splits the mask once
 * into keywords and their separators, and ImportzeileZerlegen walks each line with that result.
 * FeldartVon decides for each keyword whether its field goes to the name, to a data column or
 * nowhere. ImportDatenspalten uses the same FeldartVon test, so the preview's headings line up
 * with the Daten entries of every split line. ImportlisteEinlesen reads the raw lines through the
 * line reader and maps each failure to a Listenstatus, and ImportlisteFehlerText builds the
 * message for it.
 */
#include "mainwindow/schuelerliste/Importliste.h"

#include <QFile>
#include <QFileInfo>

#include "gradebook/Definitionen.h"
#include "platform/Codec1252.h"
#include "platform/Zeilenleser.h"

namespace {
QString FeldBereinigen(QStringView text)
{
    QString feld = text.toString();
    // Each character is replaced in place, so a field keeps its length: "a\tb" becomes "a b".
    for (QChar& c : feld)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return feld;
}
}

Importmaske ImportmaskeZerlegen(const QString& maske)
{
    Importmaske m;
    qsizetype p1 = maske.indexOf(u'%');
    qsizetype p2 = p1 < 0 ? -1 : maske.indexOf(u'%', p1 + 1);
    // Each pass takes the keyword between p1 and p2 and the separator between p2 and the next "%"
    // (p3), which then opens the next keyword. Example: "%Name%, %Vorname%" gives Name with
    // separator ", " and Vorname with an empty separator, as no "%" follows it.
    while (p1 >= 0 && p2 >= 0 && m.Schluesselwoerter.size() < MaxSchluesselwoerter) {
        m.Schluesselwoerter.append(maske.mid(p1 + 1, p2 - p1 - 1));
        const qsizetype p3 = maske.indexOf(u'%', p2 + 1);
        m.Trenner.append(p3 >= 0 ? maske.mid(p2 + 1, p3 - p2 - 1) : QString());
        p1 = p3;
        p2 = p1 < 0 ? -1 : maske.indexOf(u'%', p1 + 1);
    }
    return m;
}

int SchuelerdatenIndex(const QString& schluesselwort)
{
    // Index 0 and indices above 14 are never compared; when two titles are equal, the lower index
    // wins.
    for (int i = 1; i <= 14; ++i)
        if (Parameter.SchuelerdatenTitel[i] == schluesselwort)
            return i;
    return 0;
}

Feldart FeldartVon(const QString& schluesselwort)
{
    if (schluesselwort.compare(QLatin1String("Vorname"), Qt::CaseInsensitive) == 0)
        return Feldart::Vorname;
    if (schluesselwort.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
        return Feldart::Name;
    // Vorname and Name are tested before the data titles, so a data title spelled like either
    // counts as part of the name. Unknown or empty keywords are skipped but still use up their
    // field of the line.
    return SchuelerdatenIndex(schluesselwort) >= 1 ? Feldart::Daten : Feldart::Ueberspringen;
}

QStringList ImportDatenspalten(const Importmaske& maske)
{
    QStringList spalten;
    for (const QString& k : maske.Schluesselwoerter)
        if (FeldartVon(k) == Feldart::Daten)
            spalten.append(k);
    return spalten;
}

Importzeile ImportzeileZerlegen(const QString& zeile, const Importmaske& maske)
{
    Importzeile z;
    QStringView rest(zeile); // a view: the line is walked once, never copied
    for (qsizetype k = 0; k < maske.Schluesselwoerter.size(); ++k) {
        const QString& trenner = maske.Trenner[k];
        // An empty separator is treated as not found, so its field takes the rest of the line
        // instead of ending at once.
        const qsizetype pos = trenner.isEmpty() ? -1 : rest.indexOf(trenner);
        QStringView feld = rest;
        if (pos < 0) {
            // Later keywords then get empty fields, so Daten still holds one entry per data
            // keyword.
            rest = QStringView();
        } else {
            feld = rest.first(pos);
            rest = rest.sliced(pos + trenner.size());
        }
        switch (FeldartVon(maske.Schluesselwoerter[k])) {
        case Feldart::Vorname:
            // Example: the mask Vorname before Name and the line "Anna, Berg" give "Berg Anna",
            // the same result the reverse mask gives.
            z.Name = z.Name.isEmpty() ? FeldBereinigen(feld) : z.Name + u' ' + FeldBereinigen(feld);
            break;
        case Feldart::Name:
            z.Name = z.Name.isEmpty() ? FeldBereinigen(feld) : FeldBereinigen(feld) + u' ' + z.Name;
            break;
        case Feldart::Daten:
            z.Daten.append(FeldBereinigen(feld));
            break;
        case Feldart::Ueberspringen:
            break;
        }
    }
    return z;
}

Listenstatus ImportlisteEinlesen(const QString& pfad, QStringList& zeilen)
{
    zeilen.clear();
    // A folder, pipe or socket there is something the teacher picked: the reader refuses
    // it without waiting, and the message says so.
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return Listenstatus::KeineDatei;
    // A list that changed while it was read is read again.
    return MitZeilenleser(pfad, MaxImportzeilenbytes, MaxImportbytes, [&](Zeilenleser& leser) {
        // The list is cleared again on each pass, so a re-read after a change does not append to
        // the lines of the first attempt.
        zeilen.clear();
        if (!leser.Offen())
            return Listenstatus::Unlesbar;
        QByteArray bytes;
        bool abgeschnitten = false;
        // Lines beyond MaxImportzeilen are never fetched.
        while (zeilen.size() < MaxImportzeilen && leser.Naechste(bytes, abgeschnitten)) {
            // A NUL byte in any line read marks the whole file as not text, and the lines gathered
            // so far are dropped.
            if (bytes.contains('\0')) {
                zeilen.clear();
                return Listenstatus::KeinText;
            }
            zeilen.append(abgeschnitten ? Windows1252Dekodieren(bytes) + Kuerzungszeichen : Windows1252Dekodieren(bytes));
        }
        // A read error after some lines drops them too, so Gelesen never comes with a partial
        // list.
        if (leser.Fehler()) {
            zeilen.clear();
            return Listenstatus::Unlesbar;
        }
        return Listenstatus::Gelesen;
    });
}

QString ImportlisteFehlerText(Listenstatus status, const QString& pfad)
{
    // Every status other than KeinText, Gelesen and KeineDatei included, gets the unreadable
    // message.
    if (status == Listenstatus::KeinText)
        return QStringLiteral("Die Datei ") + pfad
            + QStringLiteral(" ist keine Textdatei und kann nicht als Schülerliste gelesen werden!");
    return QStringLiteral("Die Datei ") + pfad
        + QStringLiteral(" kann nicht gelesen werden!\rMöglicherweise fehlen Ihnen die Leserechte oder die Datei ist gesperrt.");
}
