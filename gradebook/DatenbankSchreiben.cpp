#include "gradebook/DatenbankSchreiben.h"

#include "gradebook/DatenbankFormat.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fehlerlog.h"
#include "gradebook/Fensterdienste.h"
#include "platform/Aufbewahrung.h"
#include "platform/Codec1252.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"
#include "platform/Ueberschreiben.h"
#include "platform/Zahlen.h"

namespace {
namespace F = DatenbankFormat;

// The file's bytes in Windows-1252, built line by line without a string per line.
class Ausgabe {
public:
    QByteArray bytes;

    // A line as it stands (headings, key lines, assessment lines).
    void Zeile(QStringView text)
    {
        Windows1252Anhaengen(bytes, text);
        Ende();
    }
    // A field of a record line holds no TAB and no line break: either would break the
    // line apart on reading, so it is written as a blank.
    Ausgabe& operator<<(QStringView feld)
    {
        Trenner();
        const qsizetype start = bytes.size();
        Windows1252Anhaengen(bytes, feld);
        char* b = bytes.data();
        for (qsizetype i = start; i < bytes.size(); ++i)
            if (b[i] == '\t' || b[i] == '\r' || b[i] == '\n')
                b[i] = ' ';
        return *this;
    }
    Ausgabe& operator<<(const QString& feld) { return *this << QStringView(feld); }
    Ausgabe& operator<<(int32_t zahl)
    {
        Trenner();
        bytes.append(QByteArray::number(zahl));
        return *this;
    }
    void Ende()
    {
        bytes.append("\r\n", 2);
        erstes = true;
    }

private:
    void Trenner()
    {
        if (erstes)
            erstes = false;
        else
            bytes.append('\t');
    }
    bool erstes = true;
};

// Splits an assessment at CR LF, CR, LF, U+2028 and U+2029; k breaks give k + 1 lines.
void BeurteilungAnhaengen(Ausgabe& aus, const QString& text)
{
    auto anhaengen = [&aus](QStringView zeile) {
        if (F::MussGeschuetztWerden(zeile))
            aus.bytes.append(char(F::Schutzzeichen));
        aus.Zeile(zeile);
    };
    const QStringView t(text);
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c != u'\r' && c != u'\n' && c != u'\u2028' && c != u'\u2029')
            continue;
        anhaengen(t.mid(anfang, i - anfang));
        if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
            ++i;
        anfang = i + 1;
    }
    anhaengen(t.mid(anfang));
}

} // namespace

QString SchreibfehlerText(const QString& Datei)
{
    return QStringLiteral("Die Notendatenbank konnte nicht als ") + Datei +
           QStringLiteral(" gespeichert werden!\rMöglicherweise ist die Datei schreibgeschützt, der Ordner nicht "
                          "vorhanden oder der Datenträger voll.\rIhre Änderungen sind noch nicht gespeichert; "
                          "eine bisherige Datei dieses Namens ist unverändert.");
}

QByteArray DatenbankBytes(bool version30)
{
    Ausgabe z;
    // About what a full line of each table takes, so the buffer seldom grows.
    z.bytes.reserve(256 + AnzahlKlassen * 16 + AnzahlFaecher * (64 + 20 * 96) + AnzahlSchueler * (256 + 12 * 128) +
                    AnzahlZSchueler * 48 + AnzahlNoten * 192);
    z.Zeile(QString(F::Kennung + u' ' + (version30 ? F::Version30 : F::Version20) + u']'));

    z.Zeile(F::Klassen);
    z.Zeile(F::KopfKlassen);
    for (int i = 0; i < AnzahlKlassen; ++i)
        (z << Klassen[i].Jahr << Klassen[i].Name).Ende();

    z.Zeile(F::Faecher);
    z.Zeile(F::KopfFaecher);
    for (int i = 0; i < AnzahlFaecher; ++i) {
        const FachSatz& f = Faecher[i];
        (z << f.ID << f.Name << f.Klasse << f.Jahr << f.GrenzeP << f.GrenzeE << f.GrenzeM).Ende();
    }

    z.Zeile(F::Proben);
    z.Zeile(F::KopfProben);
    for (int i = 0; i < AnzahlFaecher; ++i) {
        const FachSatz& f = Faecher[i];
        for (int32_t j = 1; j <= 20; ++j) {
            const ProbeSatz& p = f.Probe[j];
            if (!F::ProbeHatInhalt(p))
                continue;
            z << j << f.ID << p.Datum << p.Name << p.Dateiname << p.Gesamtpunktzahl;
            for (const Wert& g : p.NGrenze)
                z << g;
            z.Ende();
        }
    }

    z.Zeile(F::Schueler);
    z << u"ID" << u"Name" << u"Klasse" << u"Jahr";
    for (int k = 1; k <= 14; ++k)
        z << Parameter.SchuelerdatenTitel[k];
    z.Ende();
    for (int i = 0; i < AnzahlSchueler; ++i) {
        const SchuelerSatz& s = Schueler[i];
        z << s.ID << s.Name << s.Klasse << s.Jahr;
        for (int k = 1; k <= 14; ++k)
            z << s.Daten[k];
        z.Ende();
    }

    z.Zeile(F::ZSchueler);
    z.Zeile(F::KopfZSchueler);
    for (int i = 0; i < AnzahlZSchueler; ++i) {
        const ZSchuelerSatz& s = ZSchueler[i];
        (z << s.Probe_ID << s.Fach_ID << s.Name << s.Punkte << s.Note).Ende();
    }

    z.Zeile(F::Noten);
    z.Zeile(F::KopfNoten);
    for (int i = 0; i < AnzahlNoten; ++i) {
        const NotenSatz& n = Noten[i];
        z << n.Fach_ID << n.Schueler_ID << n.Teilnahme << n.Gesamt1 << n.Gesamt2;
        for (int k = 1; k <= 30; ++k)
            z << n.N[k];
        for (int k = 1; k <= 20; ++k)
            z << n.P[k];
        z.Ende();
    }

    if (version30) {
        z.Zeile(F::Beurteilungen);
        z.Zeile(F::KopfBeurteilungen);
        for (int i = 0; i < AnzahlSchueler; ++i) {
            const SchuelerSatz& s = Schueler[i];
            for (int slot = 0; slot < 12; ++slot) {
                if (s.Beurteilung[slot].isEmpty())
                    continue;
                z.bytes.append('#');
                z.bytes.append(QByteArray::number(s.ID));
                z.bytes.append('_');
                z.bytes.append(QByteArray::number(slot + 1));
                z.bytes.append('#');
                z.Ende();
                BeurteilungAnhaengen(z, s.Beurteilung[slot]);
            }
        }
    }

    z.Zeile(F::Parameter);
    z.Zeile(F::KopfParameter);
    const ParameterSatz& p = Parameter;
    (z << p.AktJahr << p.Halbjahreswechsel << p.Endjahreswechsel << WahrheitText(p.GrenznotenBerechnen)
       << SingleText(p.GrenznotenPunkteAbstand) << WahrheitText(p.GrenznotenBeruecksichtigen)
       << SingleText(p.GrenznotenNotenAbstand) << p.NotenberechnenMethode << SingleText(p.GewichtungE)
       << SingleText(p.GewichtungM))
        .Ende();
    return std::move(z.bytes);
}

QStringList DatenbankZeilen(bool version30)
{
    return ZeilenTrennen(Windows1252Dekodieren(DatenbankBytes(version30)));
}

namespace {

bool Schreiben(const QString& Datei, bool version30)
{
    Dienste().EingabeAbschliessen();
    // A file that was not read whole holds what the tables lack (the parameters of a
    // damaged [Parameter] section, say), and one that another program changed since it
    // was read holds what that program wrote: either is kept beside before it is written over.
    const Ueberschreibung u = GemerkteDateiSchreiben(GemerkteDatei::Datenbank, Datei, DatenbankBytes(version30));
    if (u.ergebnis == Ueberschreibung::Ergebnis::NichtAufbewahrt) {
        MsgBox(NichtAufbewahrtMeldung(QStringLiteral("Die Notendatenbank wurde nicht gespeichert!"), Datei, u.kopie,
                                      u.bewahrt,
                                      QStringLiteral("Bitte speichern Sie die Notendatenbank unter einem anderen Namen."),
                                      u.grund),
               Knoepfe::OK, QStringLiteral("Warnung:"));
        return false;
    }
    if (u.ergebnis != Ueberschreibung::Ergebnis::Geschrieben) {
        // The old file is untouched; AutoDatei, DatenGeaendert and the caption stay,
        // so that the data are not given up as saved.
        MsgBox(SchreibfehlerText(Datei), Knoepfe::OK, QStringLiteral("Warnung:"));
        return false;
    }
    SaveSetting(QStringLiteral("AutoDatei"), Datei);
    DatenGeaendert = false;
    HauptfensterTitelSetzen();
    if (!u.kopie.isEmpty())
        FehlerMelden(
            AufbewahrtMeldung(QStringLiteral("Die Notendatenbank ") + Datei, Datei, u.kopie, u.grund, u.nachkopie));
    return true;
}

} // namespace

bool DatenbankSchreiben(const QString& Datei)
{
    return Schreiben(Datei, true);
}

bool DatenbankSchreiben20(const QString& Datei)
{
    return Schreiben(Datei, false);
}
