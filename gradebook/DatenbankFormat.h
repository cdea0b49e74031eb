#pragma once
// What reader and writers of the grade database share: section names, column
// headers, field counts and the protection of assessment lines that look like
// file structure.
#include <QString>
#include <QStringView>

#include "gradebook/Definitionen.h"

namespace DatenbankFormat {

inline constexpr int MaxFelder = 70;

inline const QString Kennung = QStringLiteral("[Leistungskontor");
inline const QString Version30 = QStringLiteral("3.0");
inline const QString Version20 = QStringLiteral("2.0");

inline const QString Klassen = QStringLiteral("[Klassen]");
inline const QString Faecher = QStringLiteral("[Fächer]");
inline const QString Proben = QStringLiteral("[Proben]");
inline const QString Schueler = QStringLiteral("[Schüler]");
inline const QString ZSchueler = QStringLiteral("[ZSchüler]");
inline const QString Noten = QStringLiteral("[Noten]");
inline const QString Beurteilungen = QStringLiteral("[Beurteilungen]");
inline const QString Parameter = QStringLiteral("[Parameter]");

// In a 2.0 file a line is a section line when it occurs inside this text.
inline const QString Sektionen20 =
    QStringLiteral("[Klassen][Fächer][Proben][Schüler][ZSchüler][Noten][Parameter]");

// The column-header lines as the writers write them; [Schüler] continues with the 14
// titles of the student data fields.
inline const QString KopfKlassen = QStringLiteral("Jahr\tName");
inline const QString KopfFaecher = QStringLiteral("ID\tName\tKlasse\tJahr\tGrenzeP\tGrenzeE\tGrenzeM");
inline const QString KopfProben = QStringLiteral("Probe_ID\tFach_ID\tDatum\tName\tDateiname\tGesamtpunktzahl\t"
                                                 "NGrenze1\tNGrenze2\tNGrenze3\tNGrenze4\tNGrenze5");
inline const QString KopfSchuelerAnfang = QStringLiteral("ID\tName\tKlasse\tJahr");
inline const QString KopfZSchueler = QStringLiteral("Probe_ID\tFach_ID\tName\tPunkte\tNote");
inline const QString KopfNoten = [] {
    QString kopf = QStringLiteral("Fach_ID\tSchüler_ID\tTeilnahme\tGesamt1\tGesamt2");
    for (int k = 1; k <= 30; ++k)
        kopf += QStringLiteral("\tN") + QString::number(k);
    for (int k = 1; k <= 20; ++k)
        kopf += QStringLiteral("\tP") + QString::number(k);
    return kopf;
}();
inline const QString KopfBeurteilungen = QStringLiteral("#Schueler_ID _ Halbjahr#");
inline const QString KopfParameter = QStringLiteral("AktJahr\tHalbjahreswechsel\tEndjahreswechsel\tGrenznotenBerechnen\t"
                                                    "GrenznotenPunkteAbstand\tGrenznotenBeruecksichtigen\t"
                                                    "GrenznotenNotenAbstand\tNotenberechnenMethode\tGewichtungE\t"
                                                    "GewichtungM");

inline constexpr int FelderKlassen = 2;
inline constexpr int FelderFaecher = 7;
inline constexpr int FelderProben = 11;
inline constexpr int FelderSchueler = 18;
inline constexpr int FelderZSchueler = 5;
inline constexpr int FelderNoten = 55;
inline constexpr int FelderParameter = 10;

// A test slot is written only with content besides its date; slot 0 never.
inline bool ProbeHatInhalt(const ProbeSatz& p)
{
    if (!p.Name.isEmpty() || !p.Dateiname.isEmpty() || !p.Gesamtpunktzahl.isEmpty())
        return true;
    for (const Wert& g : p.NGrenze)
        if (!g.isEmpty())
            return true;
    return false;
}

inline constexpr char16_t Schutzzeichen = u'\u00A0'; // no-break space

// A 3.0 section line ("[...]") or a key line ("#...#", also a lone "#").
inline bool IstStrukturzeile(QStringView zeile)
{
    if (zeile.isEmpty())
        return false;
    const QChar a = zeile.front();
    const QChar e = zeile.back();
    return (a == u'[' && e == u']') || (a == u'#' && e == u'#');
}

// An assessment line is written with one leading no-break space when it would be taken
// for a section or key line, also when it already has such spaces before that form, so
// that removing one on reading gives back exactly the text.
inline bool MussGeschuetztWerden(QStringView zeile)
{
    qsizetype i = 0;
    while (i < zeile.size() && zeile[i] == Schutzzeichen)
        ++i;
    return IstStrukturzeile(zeile.mid(i));
}

} // namespace DatenbankFormat
