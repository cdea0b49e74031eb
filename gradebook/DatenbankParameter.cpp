/*
 * Keeps the saved part of Parameter within its allowed values and starts new databases.
 * ParameterVorbelegen sets every saved value and title to its default. ParameterPruefen replaces
 * each invalid value in place and reports whether both change dates were readable dates at all.
 * School years are texts built by SchuljahrText, and Anfangsjahr turns only that exact form back
 * into a number, so years can be compared. DatenbankNeu resets the shared counts and writes
 * "Unbenannt" to AutoDatei before the caption is set from that setting.
 */
#include "gradebook/DatenbankParameter.h"

#include <QDate>
#include <QLocale>

#include "gradebook/DatenbankSpeichern.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fensterdienste.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/Uhr.h"
#include "platform/Einstellungen.h"
#include "platform/Zahlen.h"

namespace {

const char* const StandardTitel[14] = {"Strasse", "Ort",    "Tel",    "Religion", "Geschlecht",
                                       "Staat",   "Geburtstag", "Daten1", "Daten2", "Daten3",
                                       "Daten4",  "Daten5", "Daten6", "Daten7"};

void TitelVorbelegen()
{
    // Titles are indexed 1 to 14, so slot 0 of SchuelerdatenTitel is never written here.
    for (int k = 1; k <= 14; ++k)
        Parameter.SchuelerdatenTitel[k] = QString::fromLatin1(StandardTitel[k - 1]);
}

// An empty title gets its own default; the others stay as the teacher named them.
void LeereTitelVorbelegen()
{
    for (int k = 1; k <= 14; ++k)
        if (Parameter.SchuelerdatenTitel[k].isEmpty())
            Parameter.SchuelerdatenTitel[k] = QString::fromLatin1(StandardTitel[k - 1]);
}

// False when the text is no date; an out-of-range date is replaced either way.
bool WechselPruefen(QString& wechsel, const QDate& von, const QDate& bis, const char* vorgabe)
{
    QDate datum;
    // Only text that forms no date makes this return false; a valid date outside von to bis is
    // replaced but still counts as a date.
    if (!WechselDatumLesen(wechsel, datum)) {
        wechsel = QString::fromLatin1(vorgabe);
        return false;
    }
    if (datum < von || datum > bis)
        wechsel = QString::fromLatin1(vorgabe);
    return true;
}

QString SchuljahrText(int y)
{
    // For example, y = 2023 gives "2023/24", and y = 1999 gives "1999/00" because (y + 1) % 100 is
    // padded to two digits.
    return QStringLiteral("%1/%2").arg(y).arg((y + 1) % 100, 2, 10, QLatin1Char('0'));
}

// The first year of a school year written as SchuljahrText writes it; 0 for any other text.
int Anfangsjahr(const QString& jahr)
{
    if (jahr.size() != 7)
        return 0;
    int y = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        const char16_t c = jahr[i].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        y = y * 10 + (c - u'0');
    }
    // Rebuilding the text and comparing it rejects forms such as "2023/25" or "2023-24" whose
    // first four characters are digits.
    return jahr == SchuljahrText(y) ? y : 0;
}

} // namespace

bool WechselDatumLesen(const QString& text, QDate& datum)
{
    // Example: "24.02." becomes "24.02.1999". Since 1999 is no leap year, "29.02." forms no date.
    // Three parsers are tried in turn: the fixed format, the locale's short format, then the
    // locale with d.M.yyyy.
    const QString voll = (text + QStringLiteral("1999")).trimmed();
    datum = QDate::fromString(voll, QStringLiteral("d.M.yyyy"));
    if (!datum.isValid())
        datum = QLocale().toDate(voll, QLocale::ShortFormat);
    if (!datum.isValid())
        datum = QLocale().toDate(voll, QStringLiteral("d.M.yyyy"));
    return datum.isValid();
}

QStringList Schuljahre()
{
    QStringList jahre;
    for (int y = 1995; y <= 2029; ++y)
        jahre.append(SchuljahrText(y));
    return jahre;
}

QString SchuljahrHeute()
{
    const QDate heute = Jetzt().date();
    const int yy = heute.year() % 100;
    // Two-digit years above 80 map to 19xx, the rest to 20xx. From 15 August 2024 the result is
    // "2024/25"; on 14 August 2024 it is "2023/24".
    int y = yy > 80 ? 1900 + yy : 2000 + yy;
    if (heute < QDate(y, 8, 15))
        --y;
    return SchuljahrText(y);
}

bool SelbstGesetztesSchuljahr(const QString& jahr, const QString& letzterEintrag, const QString& heute)
{
    const int j = Anfangsjahr(jahr);
    const int letztes = Anfangsjahr(letzterEintrag);
    const int h = Anfangsjahr(heute);
    // Example: last entry "2029/30" and today "2031/32" make "2030/31" true, since 2030 > 2029 and
    // 2030 ≤ 2031. Any unreadable text gives 0 and so false.
    return j != 0 && letztes != 0 && h != 0 && j > letztes && j <= h;
}

void ParameterVorbelegen()
{
    Parameter.AktJahr = SchuljahrHeute();
    Parameter.Halbjahreswechsel = QStringLiteral("24.02.");
    Parameter.Endjahreswechsel = QStringLiteral("12.09.");
    Parameter.GrenznotenBerechnen = true;
    Parameter.GrenznotenPunkteAbstand = 0.5f;
    Parameter.GrenznotenBeruecksichtigen = false;
    Parameter.GrenznotenNotenAbstand = 0.3f;
    Parameter.NotenberechnenMethode = QStringLiteral("1");
    Parameter.GewichtungE = 1.0f;
    Parameter.GewichtungM = 0.5f;
    TitelVorbelegen();
}

bool ParameterPruefen()
{
    // A year that the year box cannot show is replaced by today's school year.
    if (!Dienste().JahrgangEintraege().contains(Parameter.AktJahr))
        Parameter.AktJahr = SchuljahrHeute();

    // The half-year date must lie from 1 January to 1 July and the end-of-year date from 1 July to
    // 31 December. The second call stands before && so both dates are always checked.
    bool datumOk = WechselPruefen(Parameter.Halbjahreswechsel, QDate(1999, 1, 1), QDate(1999, 7, 1), "24.02.");
    datumOk = WechselPruefen(Parameter.Endjahreswechsel, QDate(1999, 7, 1), QDate(1999, 12, 31), "12.09.") && datumOk;

    ParameterSatz& p = Parameter;
    // The ranges are negated so that a NaN fails every comparison and is replaced as well.
    if (!(p.GrenznotenPunkteAbstand > 0.0f && p.GrenznotenPunkteAbstand <= 10.0f))
        p.GrenznotenPunkteAbstand = 0.5f;
    if (!(p.GrenznotenNotenAbstand > 0.0f && p.GrenznotenNotenAbstand <= 0.5f))
        p.GrenznotenNotenAbstand = 0.3f;
    if (!(p.GewichtungE >= 0.0f && p.GewichtungE <= 5.0f))
        p.GewichtungE = 1.0f;
    if (!(p.GewichtungM >= 0.0f && p.GewichtungM <= 5.0f))
        p.GewichtungM = 1.0f; // an invalid oral weight becomes 1, not its default 0.5

    // Compared as a number, so "2" read from a file counts; a text that is no number
    // is replaced like any other invalid method.
    double methode = 0;
    if (!DoubleLesen(p.NotenberechnenMethode, methode) || (methode != 1 && methode != 2 && methode != 3))
        p.NotenberechnenMethode = QStringLiteral("1");

    LeereTitelVorbelegen();
    return datumOk;
}

bool GespeicherteParameterGleich(const ParameterSatz& a, const ParameterSatz& b)
{
    return a.AktJahr == b.AktJahr && a.Halbjahreswechsel == b.Halbjahreswechsel
        && a.Endjahreswechsel == b.Endjahreswechsel && a.GrenznotenBerechnen == b.GrenznotenBerechnen
        && a.GrenznotenPunkteAbstand == b.GrenznotenPunkteAbstand
        && a.GrenznotenBeruecksichtigen == b.GrenznotenBeruecksichtigen
        && a.GrenznotenNotenAbstand == b.GrenznotenNotenAbstand && a.NotenberechnenMethode == b.NotenberechnenMethode
        && a.GewichtungE == b.GewichtungE && a.GewichtungM == b.GewichtungM;
}

void HauptfensterTitelSetzen()
{
    Dienste().TitelSetzen(Programmtitel + QStringLiteral(" - ") +
                          DateinameAusPfad(GetSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"))));
}

void DatenbankNeu()
{
    // Zeroes the counts and restarts both ID counters; both branches share this reset.
    auto leeren = [] {
        DatenGeaendert = false;
        AnzahlSchueler = 0;
        AnzahlKlassen = 0;
        AnzahlFaecher = 0;
        AnzahlNoten = 0;
        AnzahlZSchueler = 0;
        Parameter.NaechsteSchuelerID = ErsteSchuelerID;
        Parameter.NaechsteFachID = ErsteFachID;
    };
    if (Dienste().HauptfensterSichtbar()) {
        Dienste().EingabeAbschliessen();
        // The tables are reset only when the save question returns true. AktJahr is set to today
        // before ParameterPruefen, so it is then checked against the year box.
        if (DatenbankSpeichernFragen()) {
            leeren();
            Parameter.AktJahr = SchuljahrHeute();
            // The other parameters and titles of the database before stay, validated.
            ParameterPruefen();
            SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
        }
        Dienste().AnsichtAktualisieren();
    } else {
        // With no visible main window nothing is asked, and all parameters and titles return to
        // their defaults.
        leeren();
        ParameterVorbelegen();
        SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
    }
    // The caption reads AutoDatei, so it must come after SaveSetting. If the question was
    // cancelled, it shows the unchanged file name.
    HauptfensterTitelSetzen();
    Dienste().JahrgangWaehlen(Parameter.AktJahr);
}
