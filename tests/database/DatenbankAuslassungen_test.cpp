// A read that passes over a line or field, cuts one off or takes one as something else
// marks the file as not read whole, as a failed read does: the next save first keeps the
// file beside it unchanged and says so. The program's own files are never marked.
#include "DatenbankTesthilfe.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <vector>

#include "common/Skript.h"
#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/FktSpeziell.h"
#include "gradebook/Uhr.h"
#include "platform/Aufbewahrung.h"
#include "platform/Codec1252.h"
#include "platform/Programmordner.h"

namespace {

using Auslassungen = DatenbankTest;
using Zeilenliste = std::vector<QByteArray>;

// Ten tab-separated [Parameter] fields. The cases below count them from 1: field 1 is the school
// year, 2 and 3 the two change dates, 4 the truth value for grade limits, 5 and 7 the two gaps, 8
// the method, and 9 and 10 the two weights.
const QByteArray ParameterZeile = "2006/07\t24.02.\t12.09.\tWahr\t0,5\tFalsch\t0,3\t1\t1\t0,5";
// Eighteen fields: ID, name, class and year, then the 14 data fields. The last of these, "letzte",
// becomes Daten[14], and the empty twelfth field leaves title 8 without a name.
const QByteArray SchuelerZeile = "10000\tM\xFCller Anna\t5a\t2006/07\tHauptstra\xDF" "e 1\tN\xFCrnberg\t0911 123\trk\tw\tD\t"
                                 "01.02.1995\t\t\t\t\t\t\tletzte";
// Probe 1 of subject 50000, in the field order the full database also fills: number, subject ID,
// date, name, file, maximum, then five grade limits.
const QByteArray ProbenZeile = "1\t50000\t12.10.2006\tBr\xFC" "che\t\t30\t27\t22\t17\t12\t6";

// A small faultless 3.0 file as the writer writes it, with a record in every section.
Zeilenliste Grund()
{
    // Every section appears once, each with its header line where it has one. The cases change
    // this list in exactly one place by Ersetzt or Vor, so any mark on the file comes from that
    // change.
    return {"[Leistungskontor 3.0]",
            "[Klassen]", "Jahr\tName", "2006/07\t5a", "2006/07\t5b",
            "[F\xE4" "cher]", KopfFaecher, "50000\tMathematik\t5a\t2006/07\t6\t6\t6",
            "[Proben]", KopfProben, ProbenZeile,
            "[Sch\xFCler]", KopfSchueler, SchuelerZeile,
            "[ZSch\xFCler]", KopfZSchueler, "1\t50000\tGast Paul\t25,5\t2",
            "[Noten]", KopfNoten(), NotenZeile("50000", "10000", "ja", "2", "", {{1, "2"}}, {{1, "24"}}),
            "[Beurteilungen]", "#Schueler_ID _ Halbjahr#", "#10000_1#", "Anna arbeitet gut mit.",
            "[Parameter]", KopfParameter, ParameterZeile};
}

// The same as a faultless 2.0 file.
Zeilenliste Grund20()
{
    // Drops the four [Beurteilungen] lines, which the 2.0 format does not have, and keeps the rest
    // in order.
    Zeilenliste z;
    for (const QByteArray& zeile : Grund())
        if (zeile != "[Beurteilungen]" && zeile != "#Schueler_ID _ Halbjahr#" && zeile != "#10000_1#" &&
            zeile != "Anna arbeitet gut mit.")
            z.push_back(zeile);
    // Index 0 is the version line, because Grund starts with it.
    z[0] = "[Leistungskontor 2.0]";
    return z;
}

// z with the line alt replaced by neu (nothing: the line removed).
Zeilenliste Ersetzt(Zeilenliste z, const QByteArray& alt, const Zeilenliste& neu)
{
    // Only the first equal line is found. A missing line fails the current case but returns z
    // unchanged, so the loop still runs the remaining cases.
    const auto it = std::find(z.begin(), z.end(), alt);
    EXPECT_NE(it, z.end()) << alt.constData();
    if (it == z.end())
        return z;
    // erase returns the position after the removed line, so inserting there puts neu where alt
    // was. An empty neu leaves the line simply removed.
    const auto stelle = z.erase(it);
    z.insert(stelle, neu.begin(), neu.end());
    return z;
}

// z with neu before the line vor.
Zeilenliste Vor(const Zeilenliste& z, const QByteArray& vor, Zeilenliste neu)
{
    // Replacing vor by neu followed by vor itself places the new lines just before it. For
    // example, Vor(Grund(), "[Klassen]", {""}) yields "", "[Klassen]".
    neu.push_back(vor);
    return Ersetzt(z, vor, neu);
}

QByteArray Datei(const Zeilenliste& z)
{
    QByteArray b;
    for (const QByteArray& zeile : z)
        b += zeile + "\r\n";
    return b;
}

struct Fall {
    // Passed to SCOPED_TRACE so a failed expectation names its case.
    const char* name;
    // The file's lines, joined by Datei before being written.
    Zeilenliste datei;
    QStringList warnungen;         // shown while reading, each confirmed with OK
    std::function<void()> gelesen; // what the tables hold, as the reader makes them
    std::optional<QDate> heute{};  // the day it is read on, when not the fixture's
};

std::vector<Fall> Faelle()
{
    // Used in the warning for the [Schüler] line.
    const QString S = QStringLiteral("[Schüler]");
    std::vector<Fall> f;
    // An unknown section is passed over, and [Parameter] after it is still read as usual.
    f.push_back({"unbekannte Sektion mit einer Textzeile", Vor(Grund(), "[Parameter]", {"[Notizen]", "Anna fehlt oft"}), {},
                 [] {
                     EXPECT_EQ(AnzahlKlassen, 2);
                     EXPECT_EQ(Schueler[0].Beurteilung[0], QStringLiteral("Anna arbeitet gut mit."));
                     EXPECT_EQ(Parameter.AktJahr, QStringLiteral("2006/07"));
                 }});
    // One field past the 18 of SchuelerZeile. The warning is confirmed, and the extra field is
    // dropped: Daten[14] still holds "letzte".
    f.push_back({"19. Feld einer [Schüler]-Zeile", Ersetzt(Grund(), SchuelerZeile, {SchuelerZeile + "\tNotiz"}),
                 {Warnung(1, S, 19, 18)}, [] {
                     ASSERT_EQ(AnzahlSchueler, 1);
                     EXPECT_EQ(Schueler[0].Daten[14], QStringLiteral("letzte"));
                 }});
    f.push_back({"Zeile vor der ersten Sektion", Vor(Grund(), "[Klassen]", {"Notizen zur 5a"}), {},
                 [] { EXPECT_EQ(AnzahlKlassen, 2); }});
    f.push_back({"Leerzeile vor der ersten Sektion", Vor(Grund(), "[Klassen]", {""}), {},
                 [] { EXPECT_EQ(AnzahlKlassen, 2); }});
    // Without a header, "2006/07\t5a" is consumed as the header, so only 5b is left as a class.
    f.push_back({"Kopfzeile von [Klassen] fehlt", Ersetzt(Grund(), "Jahr\tName", {}), {}, [] {
                     ASSERT_EQ(AnzahlKlassen, 1); // the first class was taken as the header
                     EXPECT_EQ(Klassen[0].Name, QStringLiteral("5b"));
                 }});
    // Header names that differ do not stop the fields from being read.
    f.push_back({"Kopfzeile von [Fächer] anders benannt",
                 Ersetzt(Grund(), KopfFaecher, {"ID\tFach\tKlasse\tJahr\tGrenzeP\tGrenzeE\tGrenzeM"}), {},
                 [] { EXPECT_EQ(Faecher[0].Name, QStringLiteral("Mathematik")); }});
    f.push_back({"Kopfzeile von [Schüler] fehlt", Ersetzt(Grund(), KopfSchueler, {}), {}, [] {
                     EXPECT_EQ(AnzahlSchueler, 0); // the student was taken as the header
                     EXPECT_EQ(Parameter.SchuelerdatenTitel[1], QStringLiteral("Hauptstraße 1"));
                     EXPECT_EQ(Parameter.SchuelerdatenTitel[8], QStringLiteral("Daten1")); // an empty title: its default
                 }});
    // Without this line, "#10000_1#" is taken as the header, so the text that follows stands
    // before any key and is not stored.
    f.push_back({"Kopfzeile von [Beurteilungen] fehlt", Ersetzt(Grund(), "#Schueler_ID _ Halbjahr#", {}), {},
                 [] { EXPECT_TRUE(Schueler[0].Beurteilung[0].isEmpty()); }});
    // A second [Schüler] section brings its own header. Its titles replace the earlier ones, and
    // its 18-field student is added as a second student.
    f.push_back({"zweiter [Schüler]-Kopf mit anderen Titeln",
                 Vor(Grund(), "[ZSch\xFCler]",
                     {"[Sch\xFCler]", "ID\tName\tKlasse\tJahr\tA\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM\tN",
                      "10001\tBerg Lena\t5b\t2006/07" + QByteArray(14, '\t')}),
                 {}, [] {
                     EXPECT_EQ(AnzahlSchueler, 2);
                     EXPECT_EQ(Parameter.SchuelerdatenTitel[1], QStringLiteral("A"));
                 }});
    // chopped(1) takes the last byte off the line. The warning is confirmed, and the fields before
    // the shortened end still arrive, so P[1] reads "24".
    f.push_back({"[Noten]-Zeile mit einem Feld zu wenig",
                 Ersetzt(Grund(), NotenZeile("50000", "10000", "ja", "2", "", {{1, "2"}}, {{1, "24"}}),
                         {NotenZeile("50000", "10000", "ja", "2", "", {{1, "2"}}, {{1, "24"}}).chopped(1)}),
                 {Warnung(1, QStringLiteral("[Noten]"), 54, 55)}, [] { EXPECT_EQ(Noten[0].P[1], QStringLiteral("24")); }});
    // The probe belongs to subject 50099, which does not exist, so no subject gets slot 2 filled.
    f.push_back({"[Proben]-Zeile eines Fachs, das nicht gelesen wurde",
                 Vor(Grund(), "[Sch\xFCler]", {"2\t50099\t\tDiktat\t\t20\t\t\t\t\t"}), {},
                 [] { EXPECT_TRUE(Faecher[0].Probe[2].Name.isEmpty()); }});
    // The later line for probe 1 overwrites the earlier one completely, including its empty date.
    f.push_back({"zweite [Proben]-Zeile für dieselbe Probe",
                 Vor(Grund(), "[Sch\xFCler]", {"1\t50000\t\tNachschrift\t\t10\t\t\t\t\t"}), {}, [] {
                     EXPECT_EQ(Faecher[0].Probe[1].Name, QStringLiteral("Nachschrift"));
                     EXPECT_TRUE(Faecher[0].Probe[1].Datum.isEmpty());
                 }});
    // Slot 0 is stored when read, although the full database shows the writer never writes it. The
    // file therefore cannot be the program's own.
    f.push_back({"[Proben]-Zeile für Probe 0", Vor(Grund(), "[Sch\xFCler]", {"0\t50000\t\tAlte Probe\t\t\t\t\t\t\t"}), {},
                 [] { EXPECT_EQ(Faecher[0].Probe[0].Name, QStringLiteral("Alte Probe")); }});
    f.push_back({"[Proben]-Zeile nur mit Datum", Vor(Grund(), "[Sch\xFCler]", {"3\t50000\t01.02.2007\t\t\t\t\t\t\t\t"}), {},
                 [] { EXPECT_EQ(Faecher[0].Probe[3].Datum, QStringLiteral("01.02.2007")); }});
    // Only the exact "ja" counts; "Ja" reads as "nein".
    f.push_back({"Teilnahme weder ja noch nein",
                 Ersetzt(Grund(), NotenZeile("50000", "10000", "ja", "2", "", {{1, "2"}}, {{1, "24"}}),
                         {NotenZeile("50000", "10000", "Ja", "2", "", {{1, "2"}}, {{1, "24"}})}),
                 {}, [] { EXPECT_EQ(Noten[0].Teilnahme, QStringLiteral("nein")); }});
    // The comma decimal "10000,4" is rounded to 10000.
    f.push_back({"ID mit Bruch wird gerundet",
                 Ersetzt(Grund(), NotenZeile("50000", "10000", "ja", "2", "", {{1, "2"}}, {{1, "24"}}),
                         {NotenZeile("50000", "10000,4", "ja", "2", "", {{1, "2"}}, {{1, "24"}})}),
                 {}, [] { EXPECT_EQ(Noten[0].Schueler_ID, 10000); }});
    // The key names student 10099, who was not read, so the text goes nowhere.
    f.push_back({"Beurteilung eines Schülers, der nicht gelesen wurde",
                 Vor(Grund(), "[Parameter]", {"#10099_2#", "Text f\xFCr niemanden"}), {},
                 [] { EXPECT_TRUE(Schueler[0].Beurteilung[1].isEmpty()); }});
    f.push_back({"Text vor dem ersten Schlüssel", Vor(Grund(), "#10000_1#", {"Vorbemerkung"}), {},
                 [] { EXPECT_EQ(Schueler[0].Beurteilung[0], QStringLiteral("Anna arbeitet gut mit.")); }});
    // Text before the first key of a second section is attached to the assessment read last,
    // joined by CR LF.
    f.push_back({"Text vor dem ersten Schlüssel einer zweiten [Beurteilungen]-Sektion",
                 Vor(Grund(), "[Parameter]", {"[Beurteilungen]", "#Schueler_ID _ Halbjahr#", "Nachtrag"}), {},
                 [] { EXPECT_EQ(Schueler[0].Beurteilung[0], QStringLiteral("Anna arbeitet gut mit.\r\nNachtrag")); }});
    // Key number n fills Beurteilung[n-1]. Key 13 is therefore past slots 0 to 11, and nothing
    // changes.
    f.push_back({"Schlüssel mit Slot 13 ohne Text", Vor(Grund(), "[Parameter]", {"#10000_13#"}), {},
                 [] { EXPECT_EQ(Schueler[0].Beurteilung[0], QStringLiteral("Anna arbeitet gut mit.")); }});
    // The extra line comes first, so the values kept are those of the later ParameterZeile.
    f.push_back({"zweite [Parameter]-Zeile",
                 Vor(Grund(), ParameterZeile, {"2005/06\t1.3.\t1.8.\tFalsch\t1\tWahr\t0,5\t3\t2\t2"}), {},
                 [] { EXPECT_EQ(Parameter.AktJahr, QStringLiteral("2006/07")); }});
    // "ja" in field 4 is neither true nor false and reads as false.
    f.push_back({"Wahrheitswert weder wahr noch falsch",
                 Ersetzt(Grund(), ParameterZeile, {"2006/07\t24.02.\t12.09.\tja\t0,5\tFalsch\t0,3\t1\t1\t0,5"}), {},
                 [] { EXPECT_FALSE(Parameter.GrenznotenBerechnen); }});
    // A value the check after the read replaces by its default: each alone.
    const struct {
        // Counted from 1, as in the comment at ParameterZeile.
        int feld;
        const char* wert;
        std::function<void()> gelesen;
    } ersetzt[] = {
        {1, "2030/31", [] { EXPECT_EQ(Parameter.AktJahr, QStringLiteral("2006/07")); }},
        {2, "2.7.", [] { EXPECT_EQ(Parameter.Halbjahreswechsel, QStringLiteral("24.02.")); }},
        {3, "30.06.", [] { EXPECT_EQ(Parameter.Endjahreswechsel, QStringLiteral("12.09.")); }},
        {5, "10,5", [] { EXPECT_EQ(Parameter.GrenznotenPunkteAbstand, 0.5f); }},
        {5, "0", [] { EXPECT_EQ(Parameter.GrenznotenPunkteAbstand, 0.5f); }},
        {7, "0,51", [] { EXPECT_EQ(Parameter.GrenznotenNotenAbstand, 0.3f); }},
        {8, "4", [] { EXPECT_EQ(Parameter.NotenberechnenMethode, QStringLiteral("1")); }},
        {8, "zwei", [] { EXPECT_EQ(Parameter.NotenberechnenMethode, QStringLiteral("1")); }},
        {9, "-1", [] { EXPECT_EQ(Parameter.GewichtungE, 1.0f); }},
        {10, "6", [] { EXPECT_EQ(Parameter.GewichtungM, 1.0f); }},
    };
    // One case per entry, each changing a single field. The expected value is the one
    // ParameterZeile already holds, which shows that the odd value did not stay.
    for (const auto& e : ersetzt) {
        QList<QByteArray> felder = ParameterZeile.split('\t');
        // The field number counts from 1, so feld 5 is index 4.
        felder[e.feld - 1] = e.wert;
        f.push_back({"[Parameter]-Wert wird ersetzt", Ersetzt(Grund(), ParameterZeile, {felder.join('\t')}), {},
                     e.gelesen});
    }
    // A school year the check replaces by today's that the program never set itself:
    // later than today's, before the year list, or no school year at all.
    const struct {
        // The case name.
        const char* name;
        // The day the file is read on.
        QDate heute;
        // The school year written into field 1.
        const char* jahr;
        // The school year expected after reading on that day. For example, on 14 Aug 2031 the year
        // 2031/32 has not yet begun, so 2030/31 is expected.
        const char* heuteJahr;
    } schuljahre[] = {
        {"Schuljahr nach dem von heute", QDate(2032, 3, 1), "2032/33", "2031/32"},
        {"Schuljahr, das erst morgen beginnt", QDate(2031, 8, 14), "2031/32", "2030/31"},
        {"Schuljahr vor der Liste", QDate(2032, 3, 1), "1994/95", "2031/32"},
        {"Schuljahr mit Bindestrich", QDate(2032, 3, 1), "2030-31", "2031/32"},
        {"kein Schuljahr", QDate(2032, 3, 1), "2030/32", "2031/32"},
    };
    for (const auto& j : schuljahre) {
        QList<QByteArray> felder = ParameterZeile.split('\t');
        felder[0] = j.jahr;
        // heute is passed on, so the test sets the clock to that day at noon.
        f.push_back({j.name, Ersetzt(Grund(), ParameterZeile, {felder.join('\t')}), {},
                     [erwartet = QString::fromLatin1(j.heuteJahr)] { EXPECT_EQ(Parameter.AktJahr, erwartet); }, j.heute});
    }
    // Text after the version line does not stop the file from being read as 3.0, and the student
    // still arrives.
    f.push_back({"Text nach der Versionszeile", Ersetzt(Grund(), "[Leistungskontor 3.0]", {"[Leistungskontor 3.0] Sicherung"}),
                 {}, [] { EXPECT_EQ(AnzahlSchueler, 1); }});
    // In the 2.0 format the empty line lets "5b" serve as a header, yet the later sections still
    // arrive, with the one subject.
    f.push_back({"2.0: Leerzeile nimmt die folgenden Zeilen mit", Vor(Grund20(), "2006/07\t5b", {""}), {}, [] {
                     ASSERT_EQ(AnzahlKlassen, 1); // "5b" was taken as the header of the empty section
                     EXPECT_EQ(Klassen[0].Name, QStringLiteral("5a"));
                     EXPECT_EQ(AnzahlFaecher, 1);
                 }});
    // In the 2.0 format a bracketed line inside [Klassen] becomes a data record, so there are
    // three classes with "[Notizen]" as a year.
    f.push_back({"2.0: Zeile in eckigen Klammern in einer Sektion", Vor(Grund20(), "2006/07\t5b", {"[Notizen]"}),
                 {Warnung(2, QStringLiteral("[Klassen]"), 1, 2)}, [] {
                     ASSERT_EQ(AnzahlKlassen, 3);
                     EXPECT_EQ(Klassen[1].Jahr, QStringLiteral("[Notizen]"));
                 }});
    return f;
}

QString Meldung(const QString& pfad, const QString& kopie)
{
    // The exact text that the save must show and that Fehlermeldungen.txt must contain, with both
    // paths as given.
    return QStringLiteral("Die Notendatenbank ") + pfad +
           QStringLiteral(" war nicht vollständig eingelesen worden!\r\nIhr bisheriger Inhalt wurde vor dem Speichern "
                          "unverändert in ") +
           kopie + QStringLiteral(" aufbewahrt.");
}

// Read, one grade changed, saved over the file: the file is kept beside, byte for byte.
TEST_F(Auslassungen, WasDerLeserAuslaesstBleibtVorDemSpeichernDanebenErhalten)
{
    // The clock is read once, so every case that sets no day is read at the same moment.
    const QDateTime uhr = Jetzt();
    int nummer = 0;
    for (const Fall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        // Clears the tables so that no data from an earlier case is left to be saved.
        DefinitionenZuruecksetzen();
        UhrSetzen(fall.heute ? QDateTime(*fall.heute, QTime(12, 0)) : uhr);
        ++nummer;
        // Each case gets its own file. The kept copy is expected under the same name with "_err".
        const QString pfad = TestDatei(QStringLiteral("fall%1.txt").arg(nummer));
        const QString kopie = TestDatei(QStringLiteral("fall%1_err.txt").arg(nummer));
        const QByteArray original = Datei(fall.datei);
        BytesSchreiben(pfad, original);

        {
            // Each expected warning is answered with OK. PruefeAlleGezeigt fails if any of them
            // did not appear.
            MeldungsSkript lesen;
            for (const QString& w : fall.warnungen)
                lesen.Erwarte(w, Antwort::OK, QStringLiteral("Warnung:"));
            ASSERT_TRUE(DatenbankLesen(pfad));
            lesen.PruefeAlleGezeigt();
        }
        fall.gelesen();
        // The mark is set by the read itself and makes the next save keep the file.
        EXPECT_TRUE(UnvollstaendigeDatei(pfad));

        ASSERT_GE(AnzahlNoten, 1);
        // The saved file then differs from the original, while the kept copy must still equal it.
        Noten[0].N[1] = QStringLiteral("1-");
        DatenGeaendert = true;
        {
            MeldungsSkript speichern;
            // The save must show the keep message once, under the title "Leistungskontor".
            speichern.Erwarte(Meldung(pfad, kopie), Antwort::OK, QStringLiteral("Leistungskontor"));
            ASSERT_TRUE(DatenbankSchreiben(pfad));
            speichern.PruefeAlleGezeigt();
        }
        // Byte for byte the file as read, not as saved.
        EXPECT_EQ(BytesLesen(kopie), original);
        // The log holds the message in Windows-1252, so the test encodes it the same way before
        // searching.
        EXPECT_TRUE(BytesLesen(ProgrammDatei(QStringLiteral("Fehlermeldungen.txt")))
                        .contains(Windows1252Kodieren(Meldung(pfad, kopie))));

        // The saved file is the program's own: read whole, with the changed grade.
        MeldungsSkript wieder;
        // Reading the program's own output clears the mark, and the changed grade comes back.
        DefinitionenZuruecksetzen();
        ASSERT_TRUE(DatenbankLesen(pfad));
        EXPECT_FALSE(UnvollstaendigeDatei(pfad));
        EXPECT_EQ(Noten[0].N[1], QStringLiteral("1-"));
    }
}

// Every field of every table filled, several records each, all test slots and all
// assessment slots, titles of its own and assessment lines that look like file structure.
void VolleDatenbankFuellen()
{
    // Starts from an empty database before adding the records.
    DatenbankNeu();
    // Non-ASCII titles check that the encoding survives a write and a read.
    for (int k = 1; k <= 14; ++k)
        Parameter.SchuelerdatenTitel[k] = QStringLiteral("Titel %1 – ä").arg(k);
    Parameter.GrenznotenBerechnen = true;
    Parameter.GewichtungE = 2.5f;
    // Three classes, 5a, 6a and 7a, each with one subject 50000+i, four students and one guest.
    for (int i = 0; i < 3; ++i) {
        KlasseSatz k;
        k.Jahr = QStringLiteral("2006/07");
        k.Name = QStringLiteral("%1a").arg(5 + i);
        ASSERT_GE(KlasseAnhaengen(k), 0);
        FachSatz f;
        f.ID = 50000 + i;
        f.Name = QStringLiteral("Fach %1").arg(i);
        f.Klasse = k.Name;
        f.Jahr = k.Jahr;
        f.GrenzeP = f.GrenzeE = f.GrenzeM = QStringLiteral("6");
        for (int j = 0; j <= 20; ++j) // slot 0 is never written and must not matter
            f.Probe[j] = {QStringLiteral("1.%1.2007").arg(j), QStringLiteral("Probe %1").arg(j), QStringLiteral("p%1.csv").arg(j),
                          QStringLiteral("40"), {QStringLiteral("36"), QStringLiteral("30"), QStringLiteral("24,5"),
                                                 QStringLiteral("18"), QStringLiteral("10")}};
        // One slot without a date, next to slots with dates.
        f.Probe[7].Datum.clear();
        ASSERT_GE(FachAnhaengen(f), 0);
        for (int s = 0; s < 4; ++s) {
            SchuelerSatz sch;
            // Four students per class: i=2, s=3 gives 10011, so the IDs run from 10000 to 10011
            // without repeats.
            sch.ID = 10000 + 4 * i + s;
            sch.Name = QStringLiteral("Name%1 Vorname").arg(sch.ID);
            sch.Klasse = k.Name;
            sch.Jahr = k.Jahr;
            for (int d = 1; d <= 14; ++d)
                sch.Daten[d] = QStringLiteral("D%1").arg(d);
            for (int b = 0; b < 12; ++b)
                sch.Beurteilung[b] = QStringLiteral("Zeile eins %1\r\n\r\n[Parameter]\r\n#10000_1#\r\nletzte").arg(b);
            ASSERT_GE(SchuelerAnhaengen(sch), 0);
            NotenSatz n;
            n.Fach_ID = f.ID;
            n.Schueler_ID = sch.ID;
            // The fourth student of each class does not take part.
            n.Teilnahme = s == 3 ? QStringLiteral("nein") : QStringLiteral("ja");
            n.Gesamt1 = QStringLiteral("2");
            n.Gesamt2 = QStringLiteral("3+");
            for (int g = 1; g <= 30; ++g)
                n.N[g] = QStringLiteral("%1-").arg(g % 6 + 1);
            for (int p = 1; p <= 20; ++p)
                n.P[p] = p == 20 ? QStringLiteral("-2") : QStringLiteral("%1,5").arg(p);
            ASSERT_GE(NotenAnhaengen(n), 0);
        }
        ZSchuelerSatz z;
        // The guest belongs to probe 3 of this subject.
        z.Probe_ID = 3;
        z.Fach_ID = f.ID;
        z.Name = QStringLiteral("Gast %1").arg(i);
        z.Punkte = QStringLiteral("12");
        z.Note = QStringLiteral("4");
        ASSERT_GE(ZSchuelerAnhaengen(z), 0);
    }
}

// The program's own files, and a faultless file of the earlier format or with sections
// left out, read whole: a save over them keeps nothing and says nothing.
TEST_F(Auslassungen, EigeneDateienUndFehlerfreie20DateienBleibenUnmarkiert)
{
    // Bytes writes the given file as is. Leer and Voll first write a new empty or a filled
    // database with the program's writer.
    enum class Quelle { Bytes, Leer, Voll };
    // Every option at the limits the options dialog and the year box accept.
    const auto obereGrenzen = [] {
        // Upper limits: latest year, late dates, the largest gaps and weights, method 3.
        Parameter.AktJahr = QStringLiteral("2029/30");
        Parameter.Halbjahreswechsel = QStringLiteral("1.7.");
        Parameter.Endjahreswechsel = QStringLiteral("31.12.");
        Parameter.GrenznotenPunkteAbstand = 3;
        Parameter.GrenznotenNotenAbstand = 0.5f;
        Parameter.NotenberechnenMethode = QStringLiteral("3");
        Parameter.GewichtungE = Parameter.GewichtungM = 3;
    };
    const auto untereGrenzen = [] {
        // Lower limits: earliest year, earliest dates, the smallest positive gaps and weights,
        // method 2.
        Parameter.AktJahr = QStringLiteral("1995/96");
        Parameter.Halbjahreswechsel = QStringLiteral("01.01.");
        Parameter.Endjahreswechsel = QStringLiteral("1.7.");
        Parameter.GrenznotenPunkteAbstand = Parameter.GrenznotenNotenAbstand = 0.0001f;
        Parameter.NotenberechnenMethode = QStringLiteral("2");
        Parameter.GewichtungE = Parameter.GewichtungM = 0.0001f;
    };
    // A school year of today beyond the year list, as the program sets it on that day.
    const auto heuteNachDerListe = [](QDate tag, const char* jahr) {
        // Sets the clock to tag at noon, takes today's school year as the program would, and
        // checks that it is jahr.
        return [tag, jahr] {
            UhrSetzen(QDateTime(tag, QTime(12, 0)));
            Parameter.AktJahr = SchuljahrHeute();
            EXPECT_EQ(Parameter.AktJahr, QString::fromLatin1(jahr));
        };
    };
    // Only checks the school year after reading.
    const auto schuljahr = [](const char* jahr) {
        return [jahr] { EXPECT_EQ(Parameter.AktJahr, QString::fromLatin1(jahr)); };
    };
    const struct {
        const char* name;
        Quelle quelle;
        bool format20;
        QByteArray bytes;
        // Runs after filling and before writing.
        std::function<void()> einstellen = [] {};
        // Runs after reading.
        std::function<void()> gelesen = [] {};
        std::optional<QDate> gelesenAm = std::nullopt; // read on that day, not on the day written
    } faelle[] = {
        {"volle Datenbank, Optionen an den oberen Grenzen", Quelle::Voll, false, {}, obereGrenzen},
        {"volle Datenbank, Optionen an den unteren Grenzen", Quelle::Voll, false, {}, untereGrenzen},
        // The heading of the student table takes an empty title: it reads back as its
        // default, and the other titles stay as the teacher named them.
        {"volle Datenbank, 6. Titel leer", Quelle::Voll, false, {},
         [] { Parameter.SchuelerdatenTitel[6].clear(); },
         [] {
             EXPECT_EQ(Parameter.SchuelerdatenTitel[6], QStringLiteral("Staat"));
             EXPECT_EQ(Parameter.SchuelerdatenTitel[8], QStringLiteral("Titel 8 – ä"));
             EXPECT_EQ(Parameter.SchuelerdatenTitel[9], QStringLiteral("Titel 9 – ä"));
         }},
        {"kanonische 3.0-Datei", Quelle::Bytes, false, KanonischeDatei()},
        {"leere Datenbank 3.0", Quelle::Leer, false, {}},
        {"leere Datenbank 2.0", Quelle::Leer, true, {}},
        {"volle Datenbank 3.0", Quelle::Voll, false, {}},
        {"volle Datenbank 2.0", Quelle::Voll, true, {}},
        {"fehlerfreie 2.0-Datei mit 1 für ja", Quelle::Bytes, false,
         Datei(Ersetzt(Grund20(), NotenZeile("50000", "10000", "ja", "2", "", {{1, "2"}}, {{1, "24"}}),
                       {NotenZeile("50000", "10000", "1", "2", "", {{1, "2"}}, {{1, "24"}})}))},
        {"Sektionen fehlen, andere Reihenfolge", Quelle::Bytes, false,
         Datei({"[Leistungskontor 3.0]", "[Parameter]", KopfParameter, ParameterZeile, "[Sch\xFCler]", KopfSchueler,
                SchuelerZeile, "[Noten]", KopfNoten(), NotenZeile("50000", "10000", "nein", "", "")})},
        // The check sets it again, to itself, or, a school year later, to the new one.
        {"Schuljahr von heute nach der Liste", Quelle::Voll, false, {}, heuteNachDerListe(QDate(2031, 3, 1), "2030/31")},
        {"Schuljahr nach der Liste, im nächsten gelesen", Quelle::Voll, false, {},
         heuteNachDerListe(QDate(2030, 9, 1), "2030/31"), schuljahr("2031/32"), QDate(2031, 9, 1)},
        {"Schuljahr nach der Liste, ein Jahr später gelesen", Quelle::Leer, false, {},
         heuteNachDerListe(QDate(2031, 3, 1), "2030/31"), schuljahr("2031/32"), QDate(2032, 3, 1)},
        {"Schuljahr nach der Liste, an seinem letzten Tag geschrieben", Quelle::Voll, true, {},
         heuteNachDerListe(QDate(2031, 8, 14), "2030/31"), schuljahr("2031/32"), QDate(2031, 8, 15)},
    };
    const QDateTime uhr = Jetzt();
    int nummer = 0;
    // Each case starts again at the same clock, so a day set by an earlier case is undone.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        UhrSetzen(uhr);
        ++nummer;
        const QString pfad = TestDatei(QStringLiteral("eigen%1.txt").arg(nummer));
        DefinitionenZuruecksetzen();
        if (fall.quelle == Quelle::Bytes) {
            // The given bytes are written directly, without the writer.
            BytesSchreiben(pfad, fall.bytes);
        } else {
            if (fall.quelle == Quelle::Leer)
                DatenbankNeu();
            else
                VolleDatenbankFuellen();
            // Changes the filled data before it is written.
            fall.einstellen();
            // A mark from an earlier read must not hide one the writer's output would cause.
            UnvollstaendigeDateiVergessen(pfad);
            // format20 chooses the 2.0 writer. Either way the file comes from the program itself.
            ASSERT_TRUE(fall.format20 ? DatenbankSchreiben20(pfad) : DatenbankSchreiben(pfad));
            // Cleared again so that only the read fills the tables.
            DefinitionenZuruecksetzen();
        }
        // Reading on a later day than the writing lets the check move the school year on.
        if (fall.gelesenAm)
            UhrSetzen(QDateTime(*fall.gelesenAm, QTime(12, 0)));
        // Kept to show afterwards that the save really wrote new bytes.
        const QByteArray original = BytesLesen(pfad);

        MeldungsSkript meldungen; // no message at all
        ASSERT_TRUE(DatenbankLesen(pfad));
        EXPECT_FALSE(UnvollstaendigeDatei(pfad));
        fall.gelesen();
        // The full database has 3 × 4 = 12 students. The last limit of slot 20 of the third
        // subject is "10".
        if (fall.quelle == Quelle::Voll) {
            EXPECT_EQ(AnzahlSchueler, 12);
            EXPECT_EQ(Faecher[2].Probe[20].NGrenze[4], QStringLiteral("10"));
        }
        if (AnzahlNoten > 0) {
            Noten[0].N[1] = QStringLiteral("1-");
        } else {
            // The first class of an empty database gets index 0.
            KlasseSatz k; // the empty database has no grade to change
            k.Jahr = QStringLiteral("2006/07");
            k.Name = QStringLiteral("9z");
            ASSERT_EQ(KlasseAnhaengen(k), 0);
        }
        // Marks the data as changed, as an edit in the program would.
        DatenGeaendert = true;
        ASSERT_TRUE(DatenbankSchreiben(pfad));
        // The file was not marked, so no copy may appear beside it.
        EXPECT_FALSE(QFile::exists(TestDatei(QStringLiteral("eigen%1_err.txt").arg(nummer))));
        // The save wrote the changed data over the file.
        EXPECT_NE(BytesLesen(pfad), original);
    }
}

} // namespace
