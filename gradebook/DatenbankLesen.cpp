#include "gradebook/DatenbankLesen.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "gradebook/DatenbankFormat.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fehlerlog.h"
#include "gradebook/Fensterdienste.h"
#include "gradebook/FktSpeziell.h"
#include "platform/Aufbewahrung.h"
#include "platform/Codec1252.h"
#include "platform/Dateistaende.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

namespace {
namespace F = DatenbankFormat;

// A line that cannot be taken (no number, a full table, too many fields, a bad slot).
struct Lesefehler {};

enum class Art { Keine, Klassen, Faecher, Proben, Schueler, ZSchueler, Noten, Beurteilungen, Parameter };

Art SektionsArt(QStringView sektion, bool version30)
{
    if (sektion == F::Klassen)
        return Art::Klassen;
    if (sektion == F::Faecher)
        return Art::Faecher;
    if (sektion == F::Proben)
        return Art::Proben;
    if (sektion == F::Schueler)
        return Art::Schueler;
    if (sektion == F::ZSchueler)
        return Art::ZSchueler;
    if (sektion == F::Noten)
        return Art::Noten;
    if (version30 && sektion == F::Beurteilungen)
        return Art::Beurteilungen;
    if (sektion == F::Parameter)
        return Art::Parameter;
    return Art::Keine;
}

// The column-header line the writers write for a section ([Schüler] has its titles).
const QString& ErwarteterKopf(Art art)
{
    static const QString keiner;
    switch (art) {
    case Art::Klassen: return F::KopfKlassen;
    case Art::Faecher: return F::KopfFaecher;
    case Art::Proben: return F::KopfProben;
    case Art::ZSchueler: return F::KopfZSchueler;
    case Art::Noten: return F::KopfNoten;
    case Art::Beurteilungen: return F::KopfBeurteilungen;
    case Art::Parameter: return F::KopfParameter;
    default: return keiner;
    }
}

int ErwarteteFelder(Art art)
{
    switch (art) {
    case Art::Klassen: return F::FelderKlassen;
    case Art::Faecher: return F::FelderFaecher;
    case Art::Proben: return F::FelderProben;
    case Art::Schueler: return F::FelderSchueler;
    case Art::ZSchueler: return F::FelderZSchueler;
    case Art::Noten: return F::FelderNoten;
    case Art::Parameter: return F::FelderParameter;
    default: return 0;
    }
}

// Where the reader stands: the counters and the line of the error report.
// The lines are views into the one decoded text of the file: no string per line, so a
// file of many short lines needs little more than its text.
struct Leser {
    explicit Leser(QStringView t) : text(t) {}
    QStringView text;
    qsizetype naechste = 0; // where the next line starts
    int32_t dateiZeile = 0;
    int32_t sektionsZeile = 0;
    QString sektion;
    QStringView letzte; // the line read last
    int falscheFeldanzahl = 0;
    // Some line or field of the file is not in the tables as it stands there: passed
    // over, cut off, or taken as something else. The next save would lose it.
    bool unvollstaendig = false;

    // A damaged file may have a wrong field count on every line: only the first ten
    // are shown one by one, the rest are counted for one closing warning.
    void FeldanzahlPruefen(int erwartet, int anzahl, int zeile, const QString& sektion_)
    {
        if (anzahl == erwartet)
            return;
        // More fields are cut off; with fewer, the fields may stand at other places.
        unvollstaendig = true;
        if (++falscheFeldanzahl <= FeldanzahlWarnungenEinzeln)
            FeldanzahlWarnen(erwartet, anzahl, zeile, sektion_);
    }
    void FeldanzahlAbschliessen()
    {
        if (falscheFeldanzahl > FeldanzahlWarnungenEinzeln)
            WeitereFeldanzahlWarnen(falscheFeldanzahl - FeldanzahlWarnungenEinzeln);
        falscheFeldanzahl = 0;
    }

    bool Ende() const { return naechste >= text.size(); }
    // The next line, ended by CR LF, a lone LF or a lone CR; no empty line after the last end.
    QStringView Lesen()
    {
        if (Ende())
            throw Lesefehler{};
        const QChar* z = text.data();
        const qsizetype n = text.size();
        qsizetype i = naechste;
        while (i < n && z[i] != u'\n' && z[i] != u'\r')
            ++i;
        letzte = text.sliced(naechste, i - naechste);
        if (i < n && z[i] == u'\r' && i + 1 < n && z[i + 1] == u'\n')
            ++i;
        naechste = i + 1;
        return letzte;
    }
};

// The fields of one line, numbered from 1; positions the line does not have are empty.
struct Felder {
    std::array<QStringView, F::MaxFelder> feld;
    int anzahl = 0;

    QStringView operator()(int k) const { return k >= 1 && k <= anzahl ? feld[k - 1] : QStringView(); }
    QString Text(int k) const { return (*this)(k).toString(); }

    void Teilen(QStringView z)
    {
        anzahl = 0;
        qsizetype anfang = 0;
        for (;;) {
            const qsizetype tab = z.indexOf(u'\t', anfang);
            if (anzahl == F::MaxFelder)
                throw Lesefehler{}; // a 71st field
            feld[anzahl++] = z.mid(anfang, (tab < 0 ? z.size() : tab) - anfang);
            if (tab < 0)
                return;
            anfang = tab + 1;
        }
    }
};

// An integer field that is not plain digits: by the number rules of Zahlen.h, a
// fraction rounded half to even (and then gerundet set: the file holds another number).
[[gnu::noinline]] int32_t GanzeZahlUmgewandelt(QStringView text, bool& gerundet)
{
    double zahl = 0;
    if (!DoubleLesen(text.toString(), zahl) || !std::isfinite(zahl))
        throw Lesefehler{};
    const double ganz = std::nearbyint(zahl);
    if (ganz < double(std::numeric_limits<int32_t>::min()) || ganz > double(std::numeric_limits<int32_t>::max()))
        throw Lesefehler{};
    if (ganz != zahl)
        gerundet = true;
    return int32_t(ganz);
}

int32_t GanzeZahl(QStringView text, bool& gerundet)
{
    // Plain digits, the usual case, without the detour through a double.
    if (!text.isEmpty() && text.size() <= 9) {
        int32_t wert = 0;
        bool ziffern = true;
        for (QChar c : text) {
            if (c < u'0' || c > u'9') {
                ziffern = false;
                break;
            }
            wert = wert * 10 + (c.unicode() - u'0');
        }
        if (ziffern)
            return wert;
    }
    return GanzeZahlUmgewandelt(text, gerundet);
}

float Single(QStringView text)
{
    float wert = 0;
    if (!SingleLesen(text.toString(), wert) || !std::isfinite(wert))
        throw Lesefehler{};
    return wert;
}

// An ID compared as a number: -1 for a text that is no whole number.
bool IdVergleichbar(QStringView text, int32_t& id)
{
    double zahl = 0;
    if (!DoubleLesen(text.toString(), zahl) || !std::isfinite(zahl) || zahl != std::trunc(zahl) ||
        zahl < double(std::numeric_limits<int32_t>::min()) || zahl > double(std::numeric_limits<int32_t>::max()))
        return false;
    id = int32_t(zahl);
    return true;
}

// A flag is read as false unless it says true; a word that is neither is taken as false.
bool IstWahrheitswort(QStringView text)
{
    for (const char16_t* wort : {u"WAHR", u"TRUE", u"FALSCH", u"FALSE"})
        if (text.compare(QStringView(wort), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The slot as a [Proben] line gives it.
bool ProbeGleich(const ProbeSatz& p, const Felder& f)
{
    if (p.Datum != f(3) || p.Name != f(4) || p.Dateiname != f(5) || p.Gesamtpunktzahl != f(6))
        return false;
    for (int k = 0; k < 5; ++k)
        if (p.NGrenze[k] != f(7 + k))
            return false;
    return true;
}

bool ProbeBelegt(const ProbeSatz& p)
{
    return !p.Datum.isEmpty() || F::ProbeHatInhalt(p);
}

int Nachschlagen(const std::unordered_map<int32_t, int>& index, int32_t id)
{
    const auto it = index.find(id);
    return it == index.end() ? -1 : it->second;
}

// As the tables' own Anhaengen, but moves the record in: a grade line has 55 texts.
template <typename Satz, std::size_t N>
int Ablegen(std::array<Satz, N>& tabelle, int16_t& anzahl, int kapazitaet, Satz&& satz)
{
    if (anzahl < 0 || anzahl >= kapazitaet)
        return -1;
    tabelle[anzahl] = std::move(satz);
    return anzahl++;
}

void Pruefen(int index)
{
    if (index < 0)
        throw Lesefehler{}; // the table is full
}

QString FehlerberichtZeile(const QString& Datei, const Leser& l, int zeile)
{
    switch (zeile) {
    case 1: return QStringLiteral("Fehler beim Einlesen der Datenbank!");
    case 2: return QStringLiteral("Die Datei ") + Datei + QStringLiteral(" ist beschädigt oder hat ungültige Daten!");
    case 4: return QStringLiteral("Fehlerindizien:");
    case 5: return QString(50, u'-');
    case 6: return QStringLiteral("fehlerhafte Zeile in der Datei:") + QString(7, u' ') + QString::number(l.dateiZeile);
    case 7: return QStringLiteral("fehlerhafte Zeile in der Sektion:") + QString(3, u' ') + QString::number(l.sektionsZeile);
    case 8: return QStringLiteral("Sektion:") + QString(39, u' ') + Zitat(l.sektion);
    case 10: return QStringLiteral("fehlerhafte Zeile: ");
    case 11: return QString(28, u'-');
    case 12: return Zitat(l.letzte);
    default: return QString();
    }
}

QString Fehlerbericht(const QString& Datei, const Leser& l, int von, const QString& trenner)
{
    QStringList zeilen;
    for (int i = von; i <= 12; ++i)
        zeilen.append(FehlerberichtZeile(Datei, l, i));
    return zeilen.join(trenner);
}

QString FalscheVersionText(const QString& version)
{
    return QStringLiteral("Die Datei ist nicht ladbar.\rUm sie zu laden, benötigen Sie die Version ") + version +
           QStringLiteral(" der Leistungskontor!");
}

// After a failed check of line 1 the tables stay: the counters must stay above every
// ID they hold, and never fall below what they were.
void ZaehlerUeberBelegteIDs(int32_t schuelerVorher, int32_t fachVorher)
{
    int32_t s = std::max(schuelerVorher, ErsteSchuelerID);
    int32_t f = std::max(fachVorher, ErsteFachID);
    for (int i = 0; i < AnzahlSchueler; ++i)
        if (Schueler[i].ID >= s && Schueler[i].ID < GrenzeSchuelerID)
            s = Schueler[i].ID + 1;
    for (int i = 0; i < AnzahlFaecher; ++i)
        if (Faecher[i].ID >= f && Faecher[i].ID < GrenzeFachID)
            f = Faecher[i].ID + 1;
    Parameter.NaechsteSchuelerID = s;
    Parameter.NaechsteFachID = f;
}

const QString AutoDateiSchluessel = QStringLiteral("AutoDatei");
const QString Unbenannt = QStringLiteral("Unbenannt");

// The body of DatenbankLesen from step 2 on; a failure leaves it as Lesefehler.
class Datenbankleser {
public:
    Datenbankleser(const QString& datei, Leser& leser) : Datei(datei), l(leser) {}

    // false: line 1 was no database or had another version (already handled).
    bool Lesen()
    {
        l.dateiZeile = 1;
        l.sektionsZeile = 0;
        const QStringView zeile1 = l.Lesen();
        if (zeile1.left(16) != F::Kennung) {
            FehlerMelden(QStringLiteral("Die Datei ") + Datei + QStringLiteral(" ist keine NotenDatenbank!"));
            return false;
        }
        const QString version = zeile1.mid(17, 3).toString();
        if (version != F::Version30 && version != F::Version20) {
            FehlerMelden(FalscheVersionText(version));
            return false;
        }
        version30 = version == F::Version30;
        // Only the version counts; anything else on line 1 is not written again.
        if (zeile1.size() != 21 || zeile1[16] != u' ' || zeile1[20] != u']')
            l.unvollstaendig = true;

        AnzahlSchueler = 0;
        AnzahlKlassen = 0;
        AnzahlFaecher = 0;
        AnzahlNoten = 0;
        AnzahlZSchueler = 0;
        l.sektion.clear();

        while (!l.Ende()) {
            ++l.dateiZeile;
            ++l.sektionsZeile;
            const QStringView zeile = l.Lesen();
            if (IstSektionszeile(zeile)) {
                Sektionsbeginn(zeile);
                continue;
            }
            if (art == Art::Beurteilungen) {
                Beurteilungszeile(zeile);
                continue;
            }
            felder.Teilen(zeile);
            const int erwartet = ErwarteteFelder(art);
            if (erwartet != 0)
                l.FeldanzahlPruefen(erwartet, felder.anzahl, l.sektionsZeile, l.sektion);
            else
                l.unvollstaendig = true; // before the first section or in one not known: passed over
            Datensatz();
        }
        l.FeldanzahlAbschliessen();

        SaveSetting(AutoDateiSchluessel, Datei);
        ParameterSatz gelesen = Parameter;
        if (!ParameterPruefen())
            throw Lesefehler{}; // a change date that is no date: an error of the last line
        // A value of the file replaced by its default would be lost by the next save; not
        // so the program's own school year beyond the year box, which today's follows.
        if (parameterGelesen && !GespeicherteParameterGleich(gelesen, Parameter)) {
            const QStringList jahre = Dienste().JahrgangEintraege();
            if (SelbstGesetztesSchuljahr(gelesen.AktJahr, jahre.isEmpty() ? QString() : jahre.last(), SchuljahrHeute()))
                gelesen.AktJahr = Parameter.AktJahr;
            if (!GespeicherteParameterGleich(gelesen, Parameter))
                l.unvollstaendig = true;
        }
        return true;
    }

private:
    bool IstSektionszeile(QStringView zeile) const
    {
        if (version30)
            return !zeile.isEmpty() && zeile.front() == u'[' && zeile.back() == u']';
        return F::Sektionen20.contains(zeile); // an empty line too
    }

    void Sektionsbeginn(QStringView zeile)
    {
        l.sektion = zeile.toString();
        art = SektionsArt(zeile, version30);
        if (art == Art::Keine)
            l.unvollstaendig = true; // its lines are passed over (in 2.0 also after an empty line)
        schluesselInSektion = false;
        l.sektionsZeile = 0;
        ++l.dateiZeile;
        if (l.Ende())
            return;
        const QStringView kopf = l.Lesen();
        if (art == Art::Schueler)
            SchuelerKopf(kopf);
        else if (art != Art::Keine && kopf != ErwarteterKopf(art))
            l.unvollstaendig = true; // a missing header takes the first record with it
    }

    void SchuelerKopf(QStringView kopf)
    {
        felder.Teilen(kopf);
        l.FeldanzahlPruefen(F::FelderSchueler, felder.anzahl, 0, F::Schueler);
        const qsizetype n = F::KopfSchuelerAnfang.size();
        if (!kopf.startsWith(F::KopfSchuelerAnfang) || kopf.size() <= n || kopf[n] != u'\t')
            l.unvollstaendig = true;
        for (int k = 1; k <= 14; ++k) {
            QString titel = felder.Text(k + 4);
            // A later header's titles replace those of an earlier one.
            if (titelGelesen && titel != Parameter.SchuelerdatenTitel[k])
                l.unvollstaendig = true;
            Parameter.SchuelerdatenTitel[k] = std::move(titel);
        }
        titelGelesen = true;
    }

    int32_t Zahl(QStringView text) { return GanzeZahl(text, l.unvollstaendig); }

    void Datensatz()
    {
        const Felder& f = felder;
        switch (art) {
        case Art::Klassen: {
            KlasseSatz k;
            k.Jahr = f.Text(1);
            k.Name = f.Text(2);
            Pruefen(Ablegen(Klassen, AnzahlKlassen, KapazitaetKlassen, std::move(k)));
            break;
        }
        case Art::Faecher: {
            FachSatz s; // all 21 test slots empty
            s.ID = Zahl(f(1));
            s.Name = f.Text(2);
            s.Klasse = f.Text(3);
            s.Jahr = f.Text(4);
            s.GrenzeP = f.Text(5);
            s.GrenzeE = f.Text(6);
            s.GrenzeM = f.Text(7);
            const int index = Ablegen(Faecher, AnzahlFaecher, KapazitaetFaecher, std::move(s));
            Pruefen(index);
            const int32_t id = Faecher[index].ID;
            fachIndex.try_emplace(id, index); // the first subject of an ID, as FachIndex finds it
            if (id >= Parameter.NaechsteFachID && id < GrenzeFachID)
                Parameter.NaechsteFachID = id + 1;
            break;
        }
        case Art::Proben: {
            int32_t id = 0;
            const int fach = IdVergleichbar(f(2), id) ? Nachschlagen(fachIndex, id) : -1;
            if (fach < 0) {
                l.unvollstaendig = true; // a test of no subject read: passed over
                return;
            }
            const int32_t slot = Zahl(f(1));
            if (slot < 0 || slot > 20)
                throw Lesefehler{};
            ProbeSatz& p = Faecher[fach].Probe[slot];
            // A second line for the slot replaces the first.
            if (ProbeBelegt(p) && !ProbeGleich(p, f))
                l.unvollstaendig = true;
            p.Datum = f.Text(3);
            p.Name = f.Text(4);
            p.Dateiname = f.Text(5);
            p.Gesamtpunktzahl = f.Text(6);
            for (int k = 0; k < 5; ++k)
                p.NGrenze[k] = f.Text(7 + k);
            // Slot 0 and a slot holding only a date are never written.
            if (slot == 0 ? ProbeBelegt(p) : (!F::ProbeHatInhalt(p) && !p.Datum.isEmpty()))
                l.unvollstaendig = true;
            break;
        }
        case Art::Schueler: {
            SchuelerSatz s; // all twelve assessments empty
            s.ID = Zahl(f(1));
            s.Name = f.Text(2);
            s.Klasse = f.Text(3);
            s.Jahr = f.Text(4);
            for (int k = 1; k <= 14; ++k)
                s.Daten[k] = f.Text(k + 4);
            const int index = Ablegen(Schueler, AnzahlSchueler, KapazitaetSchueler, std::move(s));
            Pruefen(index);
            const int32_t id = Schueler[index].ID;
            schuelerIndex.try_emplace(id, index);
            if (id >= Parameter.NaechsteSchuelerID && id < GrenzeSchuelerID)
                Parameter.NaechsteSchuelerID = id + 1;
            break;
        }
        case Art::ZSchueler: {
            ZSchuelerSatz z;
            z.Probe_ID = Zahl(f(1));
            z.Fach_ID = Zahl(f(2));
            z.Name = f.Text(3);
            z.Punkte = f.Text(4);
            z.Note = f.Text(5);
            Pruefen(Ablegen(ZSchueler, AnzahlZSchueler, KapazitaetZSchueler, std::move(z)));
            break;
        }
        case Art::Noten: {
            NotenSatz n;
            n.Fach_ID = Zahl(f(1));
            n.Schueler_ID = Zahl(f(2));
            const QStringView teilnahme = f(3);
            const bool ja = teilnahme == u"1" || teilnahme == u"ja";
            if (!ja && teilnahme != u"nein")
                l.unvollstaendig = true; // another text is taken as "nein"
            n.Teilnahme = ja ? QStringLiteral("ja") : QStringLiteral("nein");
            n.Gesamt1 = f.Text(4);
            n.Gesamt2 = f.Text(5);
            for (int k = 1; k <= 30; ++k)
                n.N[k] = f.Text(k + 5);
            for (int k = 1; k <= 20; ++k)
                n.P[k] = f.Text(k + 35);
            Pruefen(Ablegen(Noten, AnzahlNoten, KapazitaetNoten, std::move(n)));
            break;
        }
        case Art::Parameter: {
            // A second line replaces the first; a flag that is no word for true or
            // false is taken as false.
            if (parameterGelesen && l.letzte != parameterZeile)
                l.unvollstaendig = true;
            parameterZeile = l.letzte.toString();
            parameterGelesen = true;
            if (!IstWahrheitswort(f(4)) || !IstWahrheitswort(f(6)))
                l.unvollstaendig = true;
            ParameterSatz& p = Parameter;
            p.AktJahr = f.Text(1);
            p.Halbjahreswechsel = f.Text(2);
            p.Endjahreswechsel = f.Text(3);
            p.GrenznotenBerechnen = WahrheitWert(f.Text(4));
            p.GrenznotenPunkteAbstand = Single(f(5));
            p.GrenznotenBeruecksichtigen = WahrheitWert(f.Text(6));
            p.GrenznotenNotenAbstand = Single(f(7));
            p.NotenberechnenMethode = f.Text(8);
            p.GewichtungE = Single(f(9));
            p.GewichtungM = Single(f(10));
            break;
        }
        case Art::Beurteilungen:
        case Art::Keine:
            break;
        }
    }

    void Beurteilungszeile(QStringView zeile)
    {
        if (zeile.size() >= 1 && zeile.front() == u'#' && zeile.back() == u'#') {
            // Key line "#ID_Slot#", read at its "_" so that IDs of any length work; a
            // key without "_" is read at the fixed places (ID at 2 to 6, slot from 8).
            const QStringView z = zeile;
            const QStringView innen = z.size() >= 2 ? z.mid(1, z.size() - 2) : QStringView();
            const qsizetype strich = innen.indexOf(u'_');
            QStringView idText;
            QStringView slotText;
            if (strich >= 0) {
                idText = innen.left(strich);
                slotText = innen.mid(strich + 1);
            } else {
                idText = z.mid(1, 5);
                slotText = z.size() > 8 ? z.mid(7, z.size() - 8) : QStringView();
            }
            const int32_t id = Zahl(idText);
            beurteilungSlot = int64_t(Zahl(slotText)) - 1;
            beurteilungSchueler = Nachschlagen(schuelerIndex, id);
            schluesselInSektion = true;
            // The text of a student not read is passed over; a key of no slot has none.
            if (beurteilungSchueler < 0 || beurteilungSlot < 0 || beurteilungSlot > 11)
                l.unvollstaendig = true;
            return;
        }
        // Text before the section's first key line is passed over, or joins the text of
        // the last key of an earlier section.
        if (!schluesselInSektion)
            l.unvollstaendig = true;
        if (beurteilungSchueler < 0)
            return; // a student not read, or no key line yet
        if (beurteilungSlot < 0 || beurteilungSlot > 11)
            throw Lesefehler{};
        QStringView text = zeile;
        if (!text.isEmpty() && text.front() == F::Schutzzeichen && F::MussGeschuetztWerden(text))
            text = text.mid(1);
        QString& beurteilung = Schueler[beurteilungSchueler].Beurteilung[beurteilungSlot];
        if (beurteilung.isEmpty()) {
            beurteilung = text.toString();
        } else {
            beurteilung.append(u"\r\n");
            beurteilung.append(text);
        }
    }

    const QString& Datei;
    Leser& l;
    bool version30 = true;
    Art art = Art::Keine;
    Felder felder;
    // The reader's own index of the IDs read so far; gives what FachIndex and
    // SchuelerIndex would, without a scan per line.
    std::unordered_map<int32_t, int> fachIndex;
    std::unordered_map<int32_t, int> schuelerIndex;
    int beurteilungSchueler = -1;
    int64_t beurteilungSlot = 0;
    bool schluesselInSektion = false;
    bool titelGelesen = false;
    bool parameterGelesen = false;
    QString parameterZeile;
};

} // namespace

void FeldanzahlWarnen(int erwartet, int anzahl, int zeile, const QString& sektion)
{
    const QStringList text{
        QStringLiteral("Die Anzahl der Daten in der ") + QString::number(zeile) +
            QStringLiteral(".ten Zeile der Sektion ") + Zitat(sektion) + QStringLiteral(" stimmt nicht!"),
        QStringLiteral("Es sind ") + QString::number(anzahl) + QStringLiteral(" statt ") + QString::number(erwartet) +
            QStringLiteral(" Einträge in der Datenbank"),
        QString(),
        QStringLiteral("Die Daten sind möglicherweise defekt und können ein Fehlverhalten des Programms verursachen!"),
        QStringLiteral("Es wird empfohlen, die Daten unter anderem Namen abzuspeichern!"),
        QStringLiteral("Funktioniert das Programm trotzdem nicht mehr einwandfrei, wird empfohlen, "),
        QStringLiteral("sich mit dem Author in Verbindung zu setzen!"),
    };
    MsgBox(text.join(u'\r'), Knoepfe::OK, QStringLiteral("Warnung:"));
}

void WeitereFeldanzahlWarnen(int weitere)
{
    MsgBox(QStringLiteral("… und ") + QString::number(weitere) + QStringLiteral(" weitere fehlerhafte Zeilen."),
           Knoepfe::OK, QStringLiteral("Warnung:"));
}

bool DatenbankLesenAusText(const QString& Datei, const QString* text)
{
    const int32_t schuelerVorher = Parameter.NaechsteSchuelerID;
    const int32_t fachVorher = Parameter.NaechsteFachID;
    Parameter.NaechsteSchuelerID = ErsteSchuelerID;
    Parameter.NaechsteFachID = ErsteFachID;
    DatenGeaendert = false;

    Leser l(text ? QStringView(*text) : QStringView());
    bool ergebnis = false;
    try {
        if (!text)
            throw Lesefehler{}; // file line number 0: the file could not be opened
        Datenbankleser leser(Datei, l);
        if (leser.Lesen()) {
            HauptfensterTitelSetzen();
            ergebnis = true;
        } else {
            UnvollstaendigeDateiMerken(Datei);
            SaveSetting(AutoDateiSchluessel, Unbenannt);
            ParameterVorbelegen();
            ZaehlerUeberBelegteIDs(schuelerVorher, fachVorher);
            HauptfensterTitelSetzen();
        }
    } catch (const Lesefehler&) {
        l.FeldanzahlAbschliessen();
        if (l.dateiZeile == 0)
            FehlerMelden(QStringLiteral("Die zuletzt benutzte Notendatenbank ") + Datei +
                         QStringLiteral(" konnte nicht gefunden werden!\r\nEs wird eine neue Datenbank angelegt."));
        else
            FehlerMelden(Fehlerbericht(Datei, l, 1, QStringLiteral("\r\n")));
        DatenGeaendert = false;
        // The file holds more than the tables now: a save over it first keeps it beside.
        if (text)
            UnvollstaendigeDateiMerken(Datei);
        if (l.sektion == F::Parameter) {
            // Every record read stays; the parameters get their defaults.
            ParameterVorbelegen();
            SaveSetting(AutoDateiSchluessel, Datei);
            HauptfensterTitelSetzen();
        } else {
            DatenbankNeu();
        }
    }
    if (ergebnis && l.unvollstaendig)
        UnvollstaendigeDateiMerken(Datei);
    else if (ergebnis)
        UnvollstaendigeDateiVergessen(Datei);
    Dienste().JahrgangWaehlen(Parameter.AktJahr);
    return ergebnis;
}

namespace {
QString ZeilenAlsText(const QStringList& zeilen)
{
    qsizetype laenge = 0;
    for (const QString& z : zeilen)
        laenge += z.size() + 1;
    QString text;
    text.reserve(laenge);
    for (const QString& z : zeilen) {
        text += z;
        text += u'\n';
    }
    return text;
}
} // namespace

bool DatenbankLesenAusZeilen(const QString& Datei, const QStringList* zeilen)
{
    const QString text = zeilen ? ZeilenAlsText(*zeilen) : QString();
    return DatenbankLesenAusText(Datei, zeilen ? &text : nullptr);
}

namespace {
// The bytes of the start that decide whether line 1 is a database's version line.
constexpr qsizetype Kopfbytes = 4096;

// Whether line 1, as far as the start holds it, can be a database's version line. Only
// the first characters count, so a start of Kopfbytes decides it for a file of any size.
bool KannDatenbankSein(QByteArrayView anfang)
{
    // Line 1's first 20 characters lie in its first 200 bytes, even were each one written
    // in the longest text form of a character ("&#1114111;").
    const QString text = ErsteZeileAnfang(anfang, 256);
    const QStringView zeile1(text);
    const QStringView version = zeile1.mid(17, 3);
    return zeile1.left(16) == F::Kennung && (version == F::Version30 || version == F::Version20);
}

// The file's text, nullptr when it cannot be read. A file whose first line is no version
// line (a video, a disk image picked by mistake) is read no further than its start, which
// gives the reader's message all the same.
// With merken, what was read is remembered for the check before the file is written over.
const QString* DatenbanktextLesen(const QString& Datei, QString& text, bool merken = false)
{
    // What was remembered of the database open before goes before a file is read in its place.
    if (merken)
        DateistandVergessen(GemerkteDatei::Datenbank);
    QByteArray bytes;
    bool nurAnfang = false;
    Dateistand stand;
    if (!BytesLesen(Datei, bytes, Kopfbytes, KannDatenbankSein, nurAnfang, &stand))
        return nullptr;
    if (merken && !nurAnfang)
        DateistandMerken(GemerkteDatei::Datenbank, Datei, stand, PruefsummeVon(bytes));
    text = Windows1252Dekodieren(bytes);
    return &text;
}
} // namespace

bool DatenbankLesen(const QString& Datei)
{
    QString text;
    return DatenbankLesenAusText(Datei, DatenbanktextLesen(Datei, text, true));
}

bool AlteSchuelerLesenAusText(const QString& Datei, const QString* text)
{
    Leser l(text ? QStringView(*text) : QStringView());
    try {
        if (!text)
            throw Lesefehler{};
        l.dateiZeile = 1;
        l.sektionsZeile = 0;
        const QStringView zeile1 = l.Lesen();
        if (zeile1.left(16) != F::Kennung) {
            FehlerMelden(QStringLiteral("Die Datei ist keine NotenDatenbank!"));
            return false;
        }
        const QString version = zeile1.mid(17, 3).toString();
        if (version != F::Version30 && version != F::Version20) {
            FehlerMelden(FalscheVersionText(version));
            return false;
        }
        const bool version30 = version == F::Version30;
        AnzahlAlteSchueler = 0;
        l.sektion.clear();
        Felder f;
        while (!l.Ende()) {
            ++l.dateiZeile;
            ++l.sektionsZeile;
            const QStringView zeile = l.Lesen();
            if (!zeile.isEmpty() && zeile.front() == u'[') {
                l.sektion = zeile.toString();
                l.sektionsZeile = 0;
                ++l.dateiZeile;
                if (!l.Ende())
                    l.Lesen();
                continue;
            }
            // Assessment lines are free text, not records: a text with many TABs must
            // not make the students unreadable.
            if (version30 && l.sektion == F::Beurteilungen)
                continue;
            f.Teilen(zeile);
            if (l.sektion != F::Schueler)
                continue;
            l.FeldanzahlPruefen(F::FelderSchueler, f.anzahl, l.sektionsZeile, F::Schueler);
            SchuelerSatz s;
            s.ID = GanzeZahl(f(1), l.unvollstaendig); // only the database reader marks
            s.Name = f.Text(2);
            s.Klasse = f.Text(3);
            s.Jahr = f.Text(4);
            for (int k = 1; k <= 14; ++k)
                s.Daten[k] = f.Text(k + 4);
            Pruefen(Ablegen(AlteSchueler, AnzahlAlteSchueler, KapazitaetSchueler, std::move(s)));
        }
        l.FeldanzahlAbschliessen();
        return true;
    } catch (const Lesefehler&) {
        l.FeldanzahlAbschliessen();
        QString text = QStringLiteral("Fehler beim Einlesen der Schüler aus einer Notendatenbank!\r");
        if (l.dateiZeile == 0)
            text += QStringLiteral("Die Datei ") + Datei + QStringLiteral(" ist nicht vorhanden!\r");
        else
            text += Fehlerbericht(Datei, l, 2, QStringLiteral("\r"));
        MsgBox(text);
        return false;
    }
}

bool AlteSchuelerLesenAusZeilen(const QString& Datei, const QStringList* zeilen)
{
    const QString text = zeilen ? ZeilenAlsText(*zeilen) : QString();
    return AlteSchuelerLesenAusText(Datei, zeilen ? &text : nullptr);
}

bool AlteSchuelerLesen(const QString& Datei)
{
    QString text;
    return AlteSchuelerLesenAusText(Datei, DatenbanktextLesen(Datei, text));
}
