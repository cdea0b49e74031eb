#include "gradebook/DatenbankSchreiben.h"

#include "gradebook/DatenbankFormat.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fensterdienste.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

namespace {
namespace F = DatenbankFormat;

// A field of a record line holds no TAB and no line break: either would break the
// line apart on reading, so it is written as a blank.
void FeldAnhaengen(QString& zeile, const QString& feld)
{
    const qsizetype start = zeile.size();
    zeile.append(feld);
    QChar* z = zeile.data() + start;
    for (qsizetype i = 0; i < feld.size(); ++i)
        if (z[i] == u'\t' || z[i] == u'\r' || z[i] == u'\n')
            z[i] = u' ';
}

class Zeile {
public:
    explicit Zeile(qsizetype platz = 64) { text.reserve(platz); }
    Zeile& operator<<(const QString& feld)
    {
        Trenner();
        FeldAnhaengen(text, feld);
        return *this;
    }
    Zeile& operator<<(int32_t zahl)
    {
        Trenner();
        text.append(QString::number(zahl));
        return *this;
    }
    QString text;

private:
    void Trenner()
    {
        if (erstes)
            erstes = false;
        else
            text.append(u'\t');
    }
    bool erstes = true;
};

bool ProbeHatInhalt(const ProbeSatz& p)
{
    if (!p.Name.isEmpty() || !p.Dateiname.isEmpty() || !p.Gesamtpunktzahl.isEmpty())
        return true;
    for (const Wert& g : p.NGrenze)
        if (!g.isEmpty())
            return true;
    return false; // a date alone does not count
}

// Splits an assessment at CR LF, CR, LF, U+2028 and U+2029; k breaks give k + 1 lines.
void BeurteilungAnhaengen(QStringList& zeilen, const QString& text)
{
    auto anhaengen = [&zeilen](QStringView zeile) {
        if (F::MussGeschuetztWerden(zeile))
            zeilen.append(QChar(F::Schutzzeichen) + zeile.toString());
        else
            zeilen.append(zeile.toString());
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

QStringList DatenbankZeilen(bool version30)
{
    QStringList z;
    z.reserve(8 + AnzahlKlassen + AnzahlFaecher * 21 + AnzahlSchueler * 4 + AnzahlZSchueler + AnzahlNoten + 20);
    z.append(F::Kennung + u' ' + (version30 ? F::Version30 : F::Version20) + u']');

    z.append(F::Klassen);
    z.append(QStringLiteral("Jahr\tName"));
    for (int i = 0; i < AnzahlKlassen; ++i)
        z.append((Zeile() << Klassen[i].Jahr << Klassen[i].Name).text);

    z.append(F::Faecher);
    z.append(QStringLiteral("ID\tName\tKlasse\tJahr\tGrenzeP\tGrenzeE\tGrenzeM"));
    for (int i = 0; i < AnzahlFaecher; ++i) {
        const FachSatz& f = Faecher[i];
        z.append((Zeile() << f.ID << f.Name << f.Klasse << f.Jahr << f.GrenzeP << f.GrenzeE << f.GrenzeM).text);
    }

    z.append(F::Proben);
    z.append(QStringLiteral("Probe_ID\tFach_ID\tDatum\tName\tDateiname\tGesamtpunktzahl\t"
                            "NGrenze1\tNGrenze2\tNGrenze3\tNGrenze4\tNGrenze5"));
    for (int i = 0; i < AnzahlFaecher; ++i) {
        const FachSatz& f = Faecher[i];
        for (int32_t j = 1; j <= 20; ++j) {
            const ProbeSatz& p = f.Probe[j];
            if (!ProbeHatInhalt(p))
                continue;
            Zeile zeile;
            zeile << j << f.ID << p.Datum << p.Name << p.Dateiname << p.Gesamtpunktzahl;
            for (const Wert& g : p.NGrenze)
                zeile << g;
            z.append(zeile.text);
        }
    }

    z.append(F::Schueler);
    {
        Zeile kopf;
        kopf << QStringLiteral("ID") << QStringLiteral("Name") << QStringLiteral("Klasse") << QStringLiteral("Jahr");
        for (int k = 1; k <= 14; ++k)
            kopf << Parameter.SchuelerdatenTitel[k];
        z.append(kopf.text);
    }
    for (int i = 0; i < AnzahlSchueler; ++i) {
        const SchuelerSatz& s = Schueler[i];
        Zeile zeile(128);
        zeile << s.ID << s.Name << s.Klasse << s.Jahr;
        for (int k = 1; k <= 14; ++k)
            zeile << s.Daten[k];
        z.append(zeile.text);
    }

    z.append(F::ZSchueler);
    z.append(QStringLiteral("Probe_ID\tFach_ID\tName\tPunkte\tNote"));
    for (int i = 0; i < AnzahlZSchueler; ++i) {
        const ZSchuelerSatz& s = ZSchueler[i];
        z.append((Zeile() << s.Probe_ID << s.Fach_ID << s.Name << s.Punkte << s.Note).text);
    }

    z.append(F::Noten);
    {
        QString kopf = QStringLiteral("Fach_ID\tSchüler_ID\tTeilnahme\tGesamt1\tGesamt2");
        for (int k = 1; k <= 30; ++k)
            kopf += QStringLiteral("\tN") + QString::number(k);
        for (int k = 1; k <= 20; ++k)
            kopf += QStringLiteral("\tP") + QString::number(k);
        z.append(kopf);
    }
    for (int i = 0; i < AnzahlNoten; ++i) {
        const NotenSatz& n = Noten[i];
        Zeile zeile(160);
        zeile << n.Fach_ID << n.Schueler_ID << n.Teilnahme << n.Gesamt1 << n.Gesamt2;
        for (int k = 1; k <= 30; ++k)
            zeile << n.N[k];
        for (int k = 1; k <= 20; ++k)
            zeile << n.P[k];
        z.append(zeile.text);
    }

    if (version30) {
        z.append(F::Beurteilungen);
        z.append(QStringLiteral("#Schueler_ID _ Halbjahr#"));
        for (int i = 0; i < AnzahlSchueler; ++i) {
            const SchuelerSatz& s = Schueler[i];
            for (int slot = 0; slot < 12; ++slot) {
                if (s.Beurteilung[slot].isEmpty())
                    continue;
                z.append(u'#' + QString::number(s.ID) + u'_' + QString::number(slot + 1) + u'#');
                BeurteilungAnhaengen(z, s.Beurteilung[slot]);
            }
        }
    }

    z.append(F::Parameter);
    z.append(QStringLiteral("AktJahr\tHalbjahreswechsel\tEndjahreswechsel\tGrenznotenBerechnen\t"
                            "GrenznotenPunkteAbstand\tGrenznotenBeruecksichtigen\tGrenznotenNotenAbstand\t"
                            "NotenberechnenMethode\tGewichtungE\tGewichtungM"));
    const ParameterSatz& p = Parameter;
    z.append((Zeile() << p.AktJahr << p.Halbjahreswechsel << p.Endjahreswechsel << WahrheitText(p.GrenznotenBerechnen)
                      << SingleText(p.GrenznotenPunkteAbstand) << WahrheitText(p.GrenznotenBeruecksichtigen)
                      << SingleText(p.GrenznotenNotenAbstand) << p.NotenberechnenMethode << SingleText(p.GewichtungE)
                      << SingleText(p.GewichtungM))
                 .text);
    return z;
}

namespace {

bool Schreiben(const QString& Datei, bool version30)
{
    Dienste().EingabeAbschliessen();
    if (!TextdateiSchreiben(Datei, DatenbankZeilen(version30))) {
        // The old file is untouched; AutoDatei, DatenGeaendert and the caption stay,
        // so that the data are not given up as saved.
        MsgBox(SchreibfehlerText(Datei), Knoepfe::OK, QStringLiteral("Warnung:"));
        return false;
    }
    SaveSetting(QStringLiteral("AutoDatei"), Datei);
    DatenGeaendert = false;
    HauptfensterTitelSetzen();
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
