#include "gradebook/Parameterdatei.h"

#include "common/AndererSchreiber.h"
#include "common/Skript.h"
#include "common/Dateigroessengrenze.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "platform/Aufbewahrung.h"
#include "platform/Codec1252.h"
#include "platform/Einstellungen.h"
#include "platform/Programmordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace {
QString iniPfad()
{
    return ProgrammDatei(QStringLiteral("Leistungskontor.ini"));
}

void iniSchreiben(const QByteArray& bytes)
{
    QFile f(iniPfad());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// As std::string, so that a failing comparison prints the bytes readably.
std::string bytesLesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<nicht lesbar>");
}

// Lines joined with CR LF, the whole text in Windows-1252 (only Latin-1 characters used here).
QByteArray datei(std::initializer_list<const char*> zeilen)
{
    QByteArray b;
    for (const char* z : zeilen)
        b += QString::fromUtf8(z).toLatin1() + "\r\n";
    return b;
}

// Any message not scripted fails the test (tests/common/Skript.h).
class Parameterdatei : public ::testing::Test {
protected:
    void SetUp() override { DefinitionenZuruecksetzen(); }
};

const QString Titel = QStringLiteral("Leistungskontor");
const QString Lesemeldung = QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI konnte nicht gelesen werden!");

const char* const Kopf = "[Parameter für Leistungskontor 3.0]";

const QByteArray HandgemachteDatei = datei({
    Kopf,
    "[Eigene Verteilung]",
    "Wertung\tNote1\tNote2\tNote3\tNote4\tNote5",
    "--\t92\t81\t67\t54\t30",
    "-\t90\t78\t65\t52\t28",
    "o\t87,5\t75\t62,5\t50\t25",
    "+\t85\t72\t59\t46\t22",
    "++\t82\t68\t55\t42\t20",
    "[Gauß-Verteilung]",
    "Wertung\tNote1\tNote2\tNote3\tNote4\tNote5",
    "--\t5\t20\t50\t80\t95",
    "-\t8\t28\t58\t85\t97",
    "o\t10\t35\t65\t90\t98",
    "+\t13\t42\t72\t93\t99",
    "++\t16\t50\t80\t96\t99",
    "[BLLV-Verteilung]",
    "Punkte\tNote1\tNote2\tNote3\tNote4\tNote5",
    "10\t9\t7,5\t6,5\t5\t2,5",
    "12\t10,5\t9\t7,5\t6\t3",
    "200\t175\t150\t125\t100\t50",
    "[Probenbezeichnungen]",
    "Klasse\tProbenbezeichnung\tExtemporalenBezeichnung",
    "1\tProbe\tLernzielkontrolle",
    "2\tÜbungsprobe\tLernzielkontrolle",
    "3\tProbe\tLernzielkontrolle",
    "4\tProbe\t",
    "5\tSchulaufgabe\tExtemporale",
    "6\tSchulaufgabe\tExtemporale",
    "7\tSchulaufgabe\tExtemporale",
    "8\tSchulaufgabe\tExtemporale",
    "9\tSchulaufgabe\tExtemporale",
    "10\tSchulaufgabe\tExtemporale",
    "11\tKlausur\tKurzarbeit",
    "12\tKlausur\tKurzarbeit",
    "13\tKlausur\tKurzarbeit",
});
}

TEST_F(Parameterdatei, HandgemachteDateiLiestInDieTabellenUndSchreibtSichByteGleich)
{
    SaveSetting(QStringLiteral("MaxNote"), QStringLiteral("5"));
    iniSchreiben(HandgemachteDatei);
    ASSERT_EQ(HandgemachteDatei.count("\xDC"), 1); // "Ü" as one Windows-1252 byte

    ParameterDateiLesen();
    EXPECT_EQ(MaxNote, 5);
    EXPECT_FLOAT_EQ(EigeneVerteilung[0][0], 92);
    EXPECT_FLOAT_EQ(EigeneVerteilung[2][0], 87.5f);
    EXPECT_FLOAT_EQ(EigeneVerteilung[4][4], 20);
    EXPECT_FLOAT_EQ(GaussVerteilung[0][4], 95);
    EXPECT_FLOAT_EQ(GaussVerteilung[4][1], 50);
    EXPECT_FLOAT_EQ(BLLVVerteilung[10][1], 7.5f);
    EXPECT_FLOAT_EQ(BLLVVerteilung[11][0], 0);
    EXPECT_FLOAT_EQ(BLLVVerteilung[12][4], 3);
    EXPECT_FLOAT_EQ(BLLVVerteilung[200][0], 175);
    EXPECT_EQ(Parameter.Probenbezeichnung[2], QStringLiteral("Übungsprobe"));
    EXPECT_EQ(Parameter.ExtemporalenBezeichnung[4], QString());
    EXPECT_EQ(Parameter.ExtemporalenBezeichnung[13], QStringLiteral("Kurzarbeit"));

    // Another program wrote the file after it was read: what it wrote is kept beside.
    iniSchreiben("anders");
    {
        const QString kopie = ProgrammDatei(QStringLiteral("Leistungskontor_err.ini"));
        MeldungsSkript meldungen;
        meldungen.Erwarte(QStringLiteral("Die Parameter-Datei ") + iniPfad()
                          + QStringLiteral(" wurde seit dem letzten Öffnen oder Speichern außerhalb des Programms "
                                           "geändert!\r\nDie Fassung des anderen Programms wurde unverändert in ")
                          + kopie + QStringLiteral(" aufbewahrt.\r\nDie Datei ") + iniPfad()
                          + QStringLiteral(" enthält jetzt die soeben gespeicherte Fassung."));
        ASSERT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(bytesLesen(kopie), "anders");
    }
    EXPECT_EQ(bytesLesen(iniPfad()), HandgemachteDatei.toStdString());

    // A table row whose first value is 0 is left out; a TAB in a name must not split the line.
    BLLVVerteilung[12][0] = 0;
    Parameter.Probenbezeichnung[3] = QStringLiteral("Probe\tA");
    ASSERT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
    QByteArray erwartet = HandgemachteDatei;
    erwartet.replace("12\t10,5\t9\t7,5\t6\t3\r\n", "");
    erwartet.replace("3\tProbe\t", "3\tProbe A\t");
    EXPECT_EQ(bytesLesen(iniPfad()), erwartet.toStdString());
}

TEST_F(Parameterdatei, UngewoehnlicheZeilenWerdenUebergangenOhneMeldung)
{
    struct Fall {
        const char* name;
        QByteArray inhalt;
        std::function<void()> pruefen;
    };
    const Fall faelle[] = {
        {"Zeilen jenseits der Grenzen",
         datei({Kopf, "[Gauß-Verteilung]", "x",
                "--\t1\t2\t3\t4\t5", "-\t1\t2\t3\t4\t5", "o\t1\t2\t3\t4\t5", "+\t1\t2\t3\t4\t5",
                "++\t11\t12\t13\t14\t15", "+++\t91\t92\t93\t94\t95",
                "[BLLV-Verteilung]", "x",
                "9\t8\t7\t6\t5\t4", "10\t9\t8\t7\t6\t5", "200\t1\t1\t1\t1\t2", "201\t1\t1\t1\t1\t1",
                "[Probenbezeichnungen]", "x",
                "0\tNull\tNull", "1\tEins\tE1", "13\tDreizehn\tE13", "14\tVierzehn\tE14"}),
         [] {
             EXPECT_FLOAT_EQ(GaussVerteilung[4][0], 11);
             EXPECT_FLOAT_EQ(GaussVerteilung[4][4], 15);
             EXPECT_FLOAT_EQ(EigeneVerteilung[0][0], 0);
             EXPECT_FLOAT_EQ(BLLVVerteilung[9][0], 0);
             EXPECT_FLOAT_EQ(BLLVVerteilung[10][0], 9);
             EXPECT_FLOAT_EQ(BLLVVerteilung[200][4], 2);
             EXPECT_EQ(Parameter.Probenbezeichnung[0], QString());
             EXPECT_EQ(Parameter.Probenbezeichnung[1], QStringLiteral("Eins"));
             EXPECT_EQ(Parameter.ExtemporalenBezeichnung[13], QStringLiteral("E13"));
         }},
        {"zusaetzliche, fehlende und unlesbare Felder",
         datei({Kopf, "[Eigene Verteilung]", "x",
                "--\t1\t2\t3\t4\t5\t6\t7", "-\t1,5\tabc", "o\t\t\t\t\t7",
                "[BLLV-Verteilung]", "x",
                "30,0\t25\t20\t15\t10\t5\textra", "abc\t1\t1\t1\t1\t1",
                "[Probenbezeichnungen]", "x",
                "2\tNur Probe", "3\tA\tB\tC\tD", "4"}),
         [] {
             EXPECT_FLOAT_EQ(EigeneVerteilung[0][4], 5);
             EXPECT_FLOAT_EQ(EigeneVerteilung[1][0], 1.5f);
             EXPECT_FLOAT_EQ(EigeneVerteilung[1][1], 0);
             EXPECT_FLOAT_EQ(EigeneVerteilung[1][4], 0); // was 99 before reading
             EXPECT_FLOAT_EQ(EigeneVerteilung[2][4], 7);
             EXPECT_FLOAT_EQ(BLLVVerteilung[30][0], 25);
             EXPECT_FLOAT_EQ(BLLVVerteilung[30][4], 5);
             EXPECT_EQ(Parameter.Probenbezeichnung[2], QStringLiteral("Nur Probe"));
             EXPECT_EQ(Parameter.ExtemporalenBezeichnung[2], QString());
             EXPECT_EQ(Parameter.Probenbezeichnung[3], QStringLiteral("A"));
             EXPECT_EQ(Parameter.ExtemporalenBezeichnung[3], QStringLiteral("B"));
             EXPECT_EQ(Parameter.Probenbezeichnung[4], QString());
         }},
        {"Abschnittszeile am Ende",
         datei({Kopf, "[BLLV-Verteilung]", "x", "20\t18\t15\t12\t10\t5", "[Probenbezeichnungen]"}),
         [] {
             EXPECT_FLOAT_EQ(BLLVVerteilung[20][2], 12);
             EXPECT_EQ(Parameter.Probenbezeichnung[1], QStringLiteral("alt"));
         }},
        {"Leerzeile, fremder Abschnitt und Zeilen vor dem ersten Abschnitt",
         datei({Kopf, "20\t1\t1\t1\t1\t1",
                "[BLLV-Verteilung]", "x", "21\t18\t15\t12\t10\t5",
                "", "22\t1\t1\t1\t1\t1", "23\t1\t1\t1\t1\t1",
                "Verteilung", "x", "24\t1\t1\t1\t1\t1",
                "[Sonstiges]", "x", "25\t1\t1\t1\t1\t1"}),
         [] {
             EXPECT_FLOAT_EQ(BLLVVerteilung[21][0], 18);
             // The blank line is neither a section nor data.
             EXPECT_FLOAT_EQ(BLLVVerteilung[22][0], 1);
             EXPECT_FLOAT_EQ(BLLVVerteilung[23][0], 1);
             for (int p : {20, 24, 25})
                 EXPECT_FLOAT_EQ(BLLVVerteilung[p][0], 0) << p;
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DefinitionenZuruecksetzen();
        // The reader does not clear the tables: what the file leaves out keeps its value.
        BLLVVerteilung[50][0] = 7;
        EigeneVerteilung[1][4] = 99;
        Parameter.Probenbezeichnung[1] = QStringLiteral("alt");
        iniSchreiben(fall.inhalt);
        ParameterDateiLesen();
        EXPECT_FLOAT_EQ(BLLVVerteilung[50][0], 7);
        fall.pruefen();
    }
}

namespace {
// Everything the reader fills from the file, to compare two reads whole.
struct Gelesen {
    std::vector<float> zahlen;
    QStringList namen;
    bool operator==(const Gelesen&) const = default;
};

// The values that are set, so that a failing comparison shows what differs.
void PrintTo(const Gelesen& g, std::ostream* os)
{
    for (size_t i = 0; i < g.zahlen.size(); ++i)
        if (g.zahlen[i] != 0)
            *os << (i < 25 ? "E" : i < 50 ? "G" : "B") << (i < 50 ? i % 25 : i - 50) << '=' << g.zahlen[i] << ' ';
    *os << g.namen.join(QLatin1Char('|')).toStdString();
}

Gelesen AllesGelesene()
{
    Gelesen g;
    for (const auto* tabelle : {&EigeneVerteilung[0], &GaussVerteilung[0]})
        g.zahlen.insert(g.zahlen.end(), &tabelle[0][0], &tabelle[0][0] + 25);
    g.zahlen.insert(g.zahlen.end(), &BLLVVerteilung[0][0], &BLLVVerteilung[0][0] + 201 * 5);
    for (int k = 0; k <= 13; ++k)
        g.namen << Parameter.Probenbezeichnung[k] << Parameter.ExtemporalenBezeichnung[k];
    return g;
}
} // namespace

// A line of blanks and TABs, as an editor or a spreadsheet easily leaves one, is neither a
// section nor data: before the first section, after a section line, among the data, between
// sections and at the end, every value is read as without it, and the file is written back
// without it.
TEST_F(Parameterdatei, LeerzeilenWerdenUebersprungen)
{
    iniSchreiben(HandgemachteDatei);
    ParameterDateiLesen();
    const Gelesen ohne = AllesGelesene();
    ASSERT_FLOAT_EQ(EigeneVerteilung[0][0], 92);

    const char* const orte[] = {"[Eigene Verteilung]", "[Eigene Verteilung]\r\n", "-\t90\t78",
                                "[Gau\xDF-Verteilung]\r\n", "o\t10\t35", "[BLLV-Verteilung]", "12\t10,5",
                                "[Probenbezeichnungen]\r\n", "1\tProbe\tLernzielkontrolle"};
    for (const char* leer : {"", " ", "   ", "\t", " \t ", "\t\t\t\t\t"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(leer)));
        const QByteArray zeile = QByteArray(leer) + "\r\n";
        QByteArray mitLeerzeilen = HandgemachteDatei;
        for (const char* ort : orte) {
            const QByteArray o(ort);
            // Behind a section line, before any other line.
            mitLeerzeilen.replace(o, o.endsWith('\n') ? o + zeile : zeile + o);
        }
        mitLeerzeilen += zeile;
        ASSERT_EQ(mitLeerzeilen.count("\r\n"), HandgemachteDatei.count("\r\n") + qsizetype(std::size(orte)) + 1);
        DefinitionenZuruecksetzen();
        iniSchreiben(mitLeerzeilen);

        ParameterDateiLesen();
        EXPECT_EQ(AllesGelesene(), ohne);
        ASSERT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
        EXPECT_EQ(bytesLesen(iniPfad()), HandgemachteDatei.toStdString());
    }
}

namespace {
// Leistungskontor_err.ini, Leistungskontor_err2.ini, ...
QString kopiePfad(int n = 1)
{
    return ProgrammDatei(n == 1 ? QStringLiteral("Leistungskontor_err.ini")
                                : QStringLiteral("Leistungskontor_err%1.ini").arg(n));
}

std::string leistungskontorDateien()
{
    return QDir(QFileInfo(iniPfad()).path())
        .entryList({QStringLiteral("Leistungskontor*")}, QDir::Files | QDir::Dirs)
        .join(QLatin1Char(' '))
        .toStdString();
}

// What a spreadsheet saves as TAB-separated text: every line as wide as the widest.
QByteArray aufSechsSpalten(const QByteArray& inhalt)
{
    QByteArray b;
    for (const QByteArray& zeile : inhalt.split('\n')) {
        if (zeile.isEmpty())
            continue;
        QByteArray z = zeile.chopped(1); // the CR
        while (z.count('\t') < 5)
            z += '\t';
        b += z + "\r\n";
    }
    return b;
}

QByteArray ersetzt(QByteArray inhalt, const char* alt, const char* neu)
{
    EXPECT_TRUE(inhalt.contains(alt)) << alt;
    return inhalt.replace(alt, neu);
}

const char* const EigeneZeilen = "--\t92\t81\t67\t54\t30\r\n-\t90\t78\t65\t52\t28\r\no\t87,5\t75\t62,5\t50\t25\r\n"
                                 "+\t85\t72\t59\t46\t22\r\n++\t82\t68\t55\t42\t20\r\n";

const char* const GaussAbschnitt = "[Gau\xDF-Verteilung]\r\n"
                                   "Wertung\tNote1\tNote2\tNote3\tNote4\tNote5\r\n"
                                   "--\t5\t20\t50\t80\t95\r\n-\t8\t28\t58\t85\t97\r\no\t10\t35\t65\t90\t98\r\n"
                                   "+\t13\t42\t72\t93\t99\r\n++\t16\t50\t80\t96\t99\r\n";
} // namespace

// The close writes the file back from the tables: a line the reader could not place would
// be lost, so the file is kept beside it whole first, once, with a message that is logged.
TEST_F(Parameterdatei, NichtVollstaendigGeleseneDateiWirdVorDemSchreibenDanebenBewahrt)
{
    struct Fall {
        const char* name;
        QByteArray inhalt;     // the user's file
        QByteArray ohneFehler; // the same content without the lines that have no place
        bool ganz;
        // What the content reads into the tables beyond what ohneFehler gives.
        std::function<void()> angleichen = {};
    };
    const QByteArray ohneGauss = ersetzt(HandgemachteDatei, GaussAbschnitt, "");
    const Fall faelle[] = {
        {"mit TABs auf sechs Spalten aufgefuellt", aufSechsSpalten(HandgemachteDatei), HandgemachteDatei, true},
        {"TAB nach einer Abschnittszeile",
         ersetzt(HandgemachteDatei, "[Gau\xDF-Verteilung]\r\n", "[Gau\xDF-Verteilung]\t\r\n"), HandgemachteDatei, true},
        {"Leerzeichen nach einer Abschnittszeile",
         ersetzt(HandgemachteDatei, "[Probenbezeichnungen]\r\n", "[Probenbezeichnungen] \r\n"), HandgemachteDatei, true},
        {"Leerzeile vor dem ersten Abschnitt",
         ersetzt(HandgemachteDatei, "[Eigene Verteilung]", "\t \r\n[Eigene Verteilung]"), HandgemachteDatei, true},
        {"Abschnittsname in UTF-8", ersetzt(HandgemachteDatei, "[Gau\xDF-", "[Gau\xC3\x9F-"), ohneGauss, false},
        {"Daten vor dem ersten Abschnitt",
         ersetzt(HandgemachteDatei, "[Eigene Verteilung]", "20\t1\t1\t1\t1\t1\r\n[Eigene Verteilung]"),
         HandgemachteDatei, false},
        {"sechste Zeile der Gauss-Verteilung",
         ersetzt(HandgemachteDatei, "++\t16\t50\t80\t96\t99\r\n", "++\t16\t50\t80\t96\t99\r\n+++\t91\t92\t93\t94\t95\r\n"),
         HandgemachteDatei, false},
        {"fremder Abschnitt nach der Tabelle",
         ersetzt(HandgemachteDatei, "[Probenbezeichnungen]", "[Notizen]\r\nx\r\n30\t1\t1\t1\t1\t1\r\n[Probenbezeichnungen]"),
         HandgemachteDatei, false},
        {"Tabellenzeile 201",
         ersetzt(HandgemachteDatei, "200\t175\t150\t125\t100\t50\r\n", "200\t175\t150\t125\t100\t50\r\n201\t1\t1\t1\t1\t1\r\n"),
         HandgemachteDatei, false},
        // What the format reads but the writer cannot give back, and so on. Guards first:
        // nothing of these is lost.
        {"Tabellenzeile mit erstem Wert 0",
         ersetzt(HandgemachteDatei, "200\t175", "50\t0\t0\t0\t0\t0\r\n200\t175"), HandgemachteDatei, true},
        {"Werte in anderer Schreibweise, TAB am Ende",
         ersetzt(HandgemachteDatei, "10\t9\t7,5\t6,5\t5\t2,5", "10\t9,0\t7,50\t6,5\t5\t2,5\t"), HandgemachteDatei,
         true},
        {"Wert, der keine Zahl ist", ersetzt(HandgemachteDatei, "+\t85\t72", "+\tabc\t72"),
         ersetzt(HandgemachteDatei, "+\t85\t72", "+\t0\t72"), true},
        {"fehlende Felder", ersetzt(HandgemachteDatei, "4\tProbe\t\r\n", "4\tProbe\r\n"), HandgemachteDatei, true},
        {"zweite Tabellenzeile fuer eine Punktzahl",
         ersetzt(HandgemachteDatei, "200\t175", "12\t11\t9\t7\t5\t3\r\n200\t175"),
         ersetzt(HandgemachteDatei, "12\t10,5\t9\t7,5\t6\t3", "12\t11\t9\t7\t5\t3"), false},
        {"zweite Zeile einer Jahrgangsstufe",
         ersetzt(HandgemachteDatei, "3\tProbe\tLernzielkontrolle\r\n", "3\tProbe\tLernzielkontrolle\r\n2\tProbe\tTest\r\n"),
         ersetzt(HandgemachteDatei, "2\t\xDC" "bungsprobe\tLernzielkontrolle", "2\tProbe\tTest"), false},
        {"siebtes Feld einer Tabellenzeile",
         ersetzt(HandgemachteDatei, "12\t10,5\t9\t7,5\t6\t3", "12\t10,5\t9\t7,5\t6\t3\tneu gerechnet"),
         HandgemachteDatei, false},
        {"siebtes Feld nach leerem Feld",
         ersetzt(HandgemachteDatei, "o\t10\t35\t65\t90\t98", "o\t10\t35\t65\t90\t98\t\t7"), HandgemachteDatei,
         false},
        {"vierte Spalte einer Jahrgangsstufe",
         ersetzt(HandgemachteDatei, "11\tKlausur\tKurzarbeit", "11\tKlausur\tKurzarbeit\tTest"), HandgemachteDatei,
         false},
        {"Text nach der ersten Zeile",
         ersetzt(HandgemachteDatei, "Leistungskontor 3.0]", "Leistungskontor 3.0] Gymnasium am See"), HandgemachteDatei,
         false},
        {"anderes 31. Zeichen der ersten Zeile",
         ersetzt(HandgemachteDatei, "Leistungskontor 3.0]", "Leistungskontor_3.0]"), HandgemachteDatei, false},
        // The first row becomes the column-header line and is lost.
        {"Kopfzeile der Tabelle geloescht",
         ersetzt(HandgemachteDatei, "Punkte\tNote1\tNote2\tNote3\tNote4\tNote5\r\n", ""),
         ersetzt(HandgemachteDatei, "10\t9\t7,5\t6,5\t5\t2,5\r\n", ""), false},
        {"Kopfzeile der Probenbezeichnungen geloescht",
         ersetzt(HandgemachteDatei, "Klasse\tProbenbezeichnung\tExtemporalenBezeichnung\r\n", ""),
         ersetzt(HandgemachteDatei, "1\tProbe\tLernzielkontrolle\r\n", ""), false},
        // The rows move up by one: each is taken as the variant before it.
        {"Kopfzeile der eigenen Verteilung geloescht",
         ersetzt(HandgemachteDatei, "[Eigene Verteilung]\r\nWertung\tNote1\tNote2\tNote3\tNote4\tNote5\r\n",
                 "[Eigene Verteilung]\r\n"),
         ersetzt(HandgemachteDatei, EigeneZeilen,
                 "--\t90\t78\t65\t52\t28\r\n-\t87,5\t75\t62,5\t50\t25\r\n"
                 "o\t85\t72\t59\t46\t22\r\n+\t82\t68\t55\t42\t20\r\n"),
         false},
        {"Kopfzeile umbenannt",
         ersetzt(HandgemachteDatei, "Klasse\tProbenbezeichnung", "Stufe\tProbenbezeichnung"), HandgemachteDatei, false},
        {"Zeilen der Verteilung vertauscht",
         ersetzt(HandgemachteDatei, EigeneZeilen,
                 "++\t82\t68\t55\t42\t20\r\n-\t90\t78\t65\t52\t28\r\no\t87,5\t75\t62,5\t50\t25\r\n"
                 "+\t85\t72\t59\t46\t22\r\n--\t92\t81\t67\t54\t30\r\n"),
         ersetzt(HandgemachteDatei, EigeneZeilen,
                 "--\t82\t68\t55\t42\t20\r\n-\t90\t78\t65\t52\t28\r\no\t87,5\t75\t62,5\t50\t25\r\n"
                 "+\t85\t72\t59\t46\t22\r\n++\t92\t81\t67\t54\t30\r\n"),
         false},
        {"Punktzahl nicht ganz", ersetzt(HandgemachteDatei, "200\t175", "30,0\t25\t20\t15\t10\t5\r\n200\t175"),
         ersetzt(HandgemachteDatei, "200\t175", "30\t25\t20\t15\t10\t5\r\n200\t175"), false},
        // Left out by the writer like a row of first value 0, but a value of the teacher's.
        {"Tabellenzeile mit erstem Wert unter 0",
         ersetzt(HandgemachteDatei, "200\t175", "50\t-1\t0\t0\t0\t0\r\n200\t175"), HandgemachteDatei, false,
         [] { BLLVVerteilung[50][0] = -1; }},
        {"Jahrgangsstufe mit fuehrender Null",
         ersetzt(HandgemachteDatei, "9\tSchulaufgabe\tExtemporale", "09\tSchulaufgabe\tExtemporale"), HandgemachteDatei,
         false},
    };
    const QString log = ProgrammDatei(QStringLiteral("Fehlermeldungen.txt"));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_NE(fall.inhalt, fall.ohneFehler);
        QFile::remove(kopiePfad());
        QFile::remove(log);

        // What a whole read of the content gives, and what the writer makes of it.
        DefinitionenZuruecksetzen();
        iniSchreiben(fall.ohneFehler);
        ParameterDateiLesen();
        if (fall.angleichen)
            fall.angleichen();
        const Gelesen erwartet = AllesGelesene();
        ASSERT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
        const std::string geschrieben = bytesLesen(iniPfad());
        ASSERT_EQ(leistungskontorDateien(), "Leistungskontor.ini");

        DefinitionenZuruecksetzen();
        iniSchreiben(fall.inhalt);
        ParameterDateiLesen();
        EXPECT_EQ(AllesGelesene(), erwartet);

        MeldungsSkript meldungen;
        const QString meldung = QStringLiteral("Die Parameter-Datei ") + iniPfad()
            + QStringLiteral(" war nicht vollständig eingelesen worden!\r\nIhr bisheriger Inhalt wurde vor dem "
                             "Speichern unverändert in ")
            + kopiePfad() + QStringLiteral(" aufbewahrt.");
        if (!fall.ganz)
            meldungen.Erwarte(meldung, Antwort::OK, Titel);
        // The options dialog's OK, then the close: only the first write keeps the file.
        for (int mal = 0; mal < 2; ++mal) {
            ASSERT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
            meldungen.PruefeAlleGezeigt();
            EXPECT_EQ(bytesLesen(iniPfad()), geschrieben);
            if (fall.ganz) {
                EXPECT_EQ(leistungskontorDateien(), "Leistungskontor.ini");
            } else {
                EXPECT_EQ(bytesLesen(kopiePfad()), fall.inhalt.toStdString());
                EXPECT_EQ(leistungskontorDateien(), "Leistungskontor.ini Leistungskontor_err.ini");
            }
        }
        EXPECT_EQ(meldungen.Gezeigt().size(), fall.ganz ? 0u : 1u);
        QFile f(log);
        EXPECT_EQ(f.open(QIODevice::ReadOnly) && f.readAll().contains(Windows1252Kodieren(meldung)), !fall.ganz);

        // The file now on disk is the writer's own: it reads whole.
        ParameterDateiLesen();
        EXPECT_FALSE(UnvollstaendigeDatei(iniPfad()));
    }
}

// Without the copy the file is not written: what the tables lack stays in it.
TEST_F(Parameterdatei, OhneKopieDanebenBleibtDieDateiUnveraendert)
{
    const QByteArray inhalt = ersetzt(HandgemachteDatei, "[Gau\xDF-", "[Gau\xC3\x9F-");
    iniSchreiben(inhalt);
    for (int n = 1; n <= 9; ++n)
        ASSERT_TRUE(QDir().mkpath(kopiePfad(n)));
    ParameterDateiLesen();
    EXPECT_FLOAT_EQ(EigeneVerteilung[0][0], 92);

    const QString meldung = QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI wurde nicht gespeichert!\r\nDie Datei ")
        + iniPfad()
        + QStringLiteral(" wurde nicht vollständig eingelesen und konnte vor dem Überschreiben nicht aufbewahrt werden.\r\n"
                         "Die Datei ")
        + iniPfad() + QStringLiteral(" konnte nicht gesichert werden: die Namen ") + kopiePfad()
        + QStringLiteral(" bis ") + kopiePfad(9)
        + QStringLiteral(" sind alle schon durch andere Dateien belegt.\r\nBitte schaffen Sie im Programmordner Platz "
                         "für die Kopie; bis dahin gelten geänderte Verteilungen und Probenbezeichnungen nur bis "
                         "zum Programmende.");
    MeldungsSkript meldungen;
    // The options dialog's OK, then the close: neither writes over the file.
    for (int mal = 0; mal < 2; ++mal) {
        meldungen.Erwarte(meldung, Antwort::OK, QStringLiteral("Warnung:"));
        EXPECT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Fehlgeschlagen);
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(bytesLesen(iniPfad()), inhalt.toStdString());
    }
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(QFileInfo(kopiePfad(n)).isDir()) << n;

    // Once a name is free, the file goes there before it is written.
    const QString kopie = kopiePfad(5);
    ASSERT_TRUE(QDir().rmdir(kopie));
    meldungen.Erwarte(QStringLiteral("Die Parameter-Datei ") + iniPfad()
                          + QStringLiteral(" war nicht vollständig eingelesen worden!\r\nIhr bisheriger Inhalt wurde "
                                           "vor dem Speichern unverändert in ")
                          + kopie + QStringLiteral(" aufbewahrt."),
                      Antwort::OK, Titel);
    EXPECT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(bytesLesen(kopie), inhalt.toStdString());
    const char* const gaussNullen = "[Gau\xDF-Verteilung]\r\n"
                                    "Wertung\tNote1\tNote2\tNote3\tNote4\tNote5\r\n"
                                    "--\t0\t0\t0\t0\t0\r\n-\t0\t0\t0\t0\t0\r\no\t0\t0\t0\t0\t0\r\n"
                                    "+\t0\t0\t0\t0\t0\r\n++\t0\t0\t0\t0\t0\r\n";
    EXPECT_EQ(bytesLesen(iniPfad()), ersetzt(HandgemachteDatei, GaussAbschnitt, gaussNullen).toStdString());

    // A whole read of the file drops the mark again.
    iniSchreiben(inhalt);
    ParameterDateiLesen();
    ASSERT_TRUE(UnvollstaendigeDatei(iniPfad()));
    iniSchreiben(HandgemachteDatei);
    ParameterDateiLesen();
    EXPECT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
    EXPECT_EQ(bytesLesen(iniPfad()), HandgemachteDatei.toStdString());
}

// A huge file in the parameter file's place (something else went wrong) is refused from
// its start with the usual message: the start shows it is no parameter file of this version.
TEST_F(Parameterdatei, RiesigeFremdeDateiWirdAnIhremAnfangAbgelehnt)
{
    const struct {
        const char* name;
        QByteArray anfang;
        QString meldung;
    } faelle[] = {
        {"Nullen", QByteArray(), QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI hat ein ungültiges Format!")},
        {"andere Version", datei({"[Parameter für Leistungskontor 2.0]"}),
         QStringLiteral("Die Datei LEISTUNGSKONTOR.INI ist nicht ladbar.\rUm sie zu laden, "
                        "benötigen Sie die Version 2.0 der Leistungskontor!")},
    };
    const qint64 groesse = qint64(2) << 30;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DefinitionenZuruecksetzen();
        const QString pfad = iniPfad();
        {
            // Two gigabytes that take no room on the disk.
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(fall.anfang);
            ASSERT_TRUE(f.resize(groesse));
        }
        MeldungsSkript meldungen;
        meldungen.Erwarte(fall.meldung, Antwort::OK, Titel);
        AndererSchreiber beobachter(pfad, {});
        ParameterDateiLesen();
        meldungen.PruefeAlleGezeigt();
        // Opened once and never read to its end.
        EXPECT_EQ(beobachter.Gesehen(Lesestelle::NachDemOeffnen), 1);
        EXPECT_EQ(beobachter.Gesehen(Lesestelle::VorDerPruefung), 0);
        EXPECT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Verweigert);
        EXPECT_EQ(QFileInfo(pfad).size(), groesse);
        QFile::remove(pfad);
    }
}

TEST_F(Parameterdatei, NichtGeleseneDateiWirdBeimSchliessenNichtUeberschrieben)
{
    const QString formatMeldung = QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI hat ein ungültiges Format!");
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QString meldung;
        bool ordner = false; // a folder stands where the file should be
    };
    const Fall faelle[] = {
        {"fremde erste Zeile", datei({"[Parameter for Leistungskontor 3.0]", "[BLLV-Verteilung]", "x", "20\t1\t1\t1\t1\t1"}),
         formatMeldung},
        {"leere Datei", QByteArray(), formatMeldung},
        {"andere Version", datei({"[Parameter für Leistungskontor 2.0]", "[BLLV-Verteilung]", "x", "20\t1\t1\t1\t1\t1"}),
         QStringLiteral("Die Datei LEISTUNGSKONTOR.INI ist nicht ladbar.\rUm sie zu laden, "
                        "benötigen Sie die Version 2.0 der Leistungskontor!")},
        {"nicht lesbar", QByteArray(), Lesemeldung, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DefinitionenZuruecksetzen();
        MeldungsSkript meldungen;
        meldungen.Erwarte(fall.meldung, Antwort::OK, Titel);
        // The program folder puts the shipped file back whenever it is asked for a path.
        const QString pfad = iniPfad();
        QFile::remove(pfad);
        QDir().rmdir(pfad);
        if (fall.ordner)
            ASSERT_TRUE(QDir().mkdir(pfad));
        else
            iniSchreiben(fall.inhalt);
        SaveSetting(QStringLiteral("MaxNote"), QStringLiteral("5"));
        BLLVVerteilung[20][0] = 7;

        ParameterDateiLesen();
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(MaxNote, 5); // taken from the settings all the same
        EXPECT_FLOAT_EQ(BLLVVerteilung[20][0], 7);

        // The close of the main window writes the parameter file: the user's file stays.
        EXPECT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Verweigert);
        if (fall.ordner)
            EXPECT_TRUE(QFileInfo(iniPfad()).isDir());
        else
            EXPECT_EQ(bytesLesen(iniPfad()), fall.inhalt.toStdString());
        EXPECT_EQ(meldungen.Gezeigt().size(), 1u);
    }

    // Once the file reads again, it is written again.
    DefinitionenZuruecksetzen();
    QDir().rmdir(iniPfad());
    iniSchreiben(HandgemachteDatei);
    ParameterDateiLesen();
    BLLVVerteilung[12][0] = 0;
    EXPECT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
    EXPECT_EQ(bytesLesen(iniPfad()), QByteArray(HandgemachteDatei).replace("12\t10,5\t9\t7,5\t6\t3\r\n", "").toStdString());
}

// Written at every exit: a full disk once left an empty file that the next start refused.
TEST_F(Parameterdatei, VollePlatteBeimSchliessenMeldetUndBehaeltDieDatei)
{
    iniSchreiben(HandgemachteDatei);
    ParameterDateiLesen();
    BLLVVerteilung[12][0] = 0;
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI konnte nicht gespeichert werden!"),
                      Antwort::OK, Titel);
    {
        Dateigroessengrenze grenze(64);
        EXPECT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Fehlgeschlagen);
    }
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(bytesLesen(iniPfad()), HandgemachteDatei.toStdString());
    EXPECT_EQ(QDir(QFileInfo(iniPfad()).path()).entryList({QStringLiteral("Leistungskontor*")}, QDir::Files),
              QStringList{QStringLiteral("Leistungskontor.ini")});
}

TEST_F(Parameterdatei, FehlenderOrdnerWirdGemeldetUndNichtsGeschrieben)
{
    // A program folder below a regular file can neither hold nor receive the file.
    QFile sperre(TestDatei(QStringLiteral("sperre")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    ProgrammOrdnerSetzen(TestDatei(QStringLiteral("sperre/programm")));

    MeldungsSkript meldungen;
    Parameter.Probenbezeichnung[1] = QStringLiteral("Probe");
    meldungen.Erwarte(QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI konnte nicht gespeichert werden!"),
                      Antwort::OK, Titel);
    EXPECT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Fehlgeschlagen);
    meldungen.PruefeAlleGezeigt();

    meldungen.Erwarte(Lesemeldung, Antwort::OK, Titel);
    ParameterDateiLesen();
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(MaxNote, 6);
    EXPECT_EQ(Parameter.Probenbezeichnung[1], QStringLiteral("Probe"));
    EXPECT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Verweigert); // refused file: left alone, no second message
    EXPECT_EQ(meldungen.Gezeigt().size(), 2u);
}

TEST_F(Parameterdatei, NotensystemAusDenEinstellungenIstImmer6Oder5)
{
    // An edited settings file must not give a scale the option index and grids cannot show.
    const struct {
        const char* einstellung;
        int16_t erwartet;
    } faelle[] = {{"5", 5}, {"6", 6}, {"7", 6}, {"4", 6}, {"0", 6}, {"-1", 6}, {"abc", 6}, {"", 6}, {"99999", 6}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.einstellung);
        SaveSetting(QStringLiteral("MaxNote"), QString::fromLatin1(fall.einstellung));
        ParameterDateiLesen();
        EXPECT_EQ(MaxNote, fall.erwartet);
    }
}

TEST_F(Parameterdatei, MitgelieferteDateiIstPlausibelUndSchreibtSichByteGleich)
{
    const std::string vorgabe = bytesLesen(QStringLiteral(":/vorgaben/Leistungskontor.ini"));
    ASSERT_EQ(bytesLesen(iniPfad()), vorgabe); // seeded into the program folder

    ParameterDateiLesen();
    EXPECT_EQ(MaxNote, 6);
    EXPECT_FALSE(UnvollstaendigeDatei(iniPfad())); // read whole: no copy beside at the close

    for (int p = 10; p <= 200; ++p) {
        SCOPED_TRACE(p);
        const float* b = BLLVVerteilung[p];
        EXPECT_LE(b[0], p);
        for (int k = 0; k < 5; ++k) {
            EXPECT_GT(b[k], 0);
            EXPECT_EQ(b[k] * 2, std::floor(b[k] * 2)) << "whole or half points";
            if (k > 0) {
                EXPECT_LT(b[k], b[k - 1]);
            }
        }
    }
    // The options dialog stores these as whole percentages.
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(r * 10 + k);
            EXPECT_EQ(GaussVerteilung[r][k], std::floor(GaussVerteilung[r][k]));
            EXPECT_EQ(EigeneVerteilung[r][k], std::floor(EigeneVerteilung[r][k]));
            EXPECT_LE(GaussVerteilung[r][k], 100);
            if (k > 0) {
                EXPECT_GT(GaussVerteilung[r][k], GaussVerteilung[r][k - 1]); // cumulative
                EXPECT_LT(EigeneVerteilung[r][k], EigeneVerteilung[r][k - 1]);
            }
            if (r > 0) { // from "--" (hard) to "++" (easy)
                EXPECT_GE(GaussVerteilung[r][k], GaussVerteilung[r - 1][k]);
                EXPECT_LE(EigeneVerteilung[r][k], EigeneVerteilung[r - 1][k]);
            }
        }
    EXPECT_GT(EigeneVerteilung[4][4], 0);
    EXPECT_GT(GaussVerteilung[0][0], 0);
    EXPECT_EQ(Parameter.Probenbezeichnung[4], QStringLiteral("Probe"));
    EXPECT_EQ(Parameter.ExtemporalenBezeichnung[4], QStringLiteral("Lernzielkontrolle"));
    EXPECT_EQ(Parameter.Probenbezeichnung[5], QStringLiteral("Schulaufgabe"));
    EXPECT_EQ(Parameter.ExtemporalenBezeichnung[13], QStringLiteral("Extemporale"));

    QFile::remove(iniPfad());
    ASSERT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
    EXPECT_EQ(bytesLesen(iniPfad()), vorgabe);
}

// Writes the shipped default file. Run by hand after changing the rules below:
//   LK_VORGABE_ZIEL=resources/Leistungskontor.ini test_gradebook
//       --gtest_also_run_disabled_tests --gtest_filter='*VorgabeErzeugen'
TEST_F(Parameterdatei, DISABLED_VorgabeErzeugen)
{
    // Table: half-point boundaries at 87,5 / 75 / 62,5 / 50 / 25 % of the total,
    // rounded to the nearest half point, quarter points going up.
    const double anteil[5] = {87.5, 75, 62.5, 50, 25};
    for (int p = 10; p <= 200; ++p)
        for (int k = 0; k < 5; ++k)
            BLLVVerteilung[p][k] = float(std::floor(p * anteil[k] / 50 + 0.5) / 2);
    // Cumulative share of students with grade k + 1 or better, "--" to "++".
    const float gauss[5][5] = {
        {5, 20, 50, 80, 95}, {8, 28, 58, 85, 97}, {10, 35, 65, 90, 98}, {13, 42, 72, 93, 99}, {16, 50, 80, 96, 99}};
    // Share of the total points needed for grade k + 1, "--" to "++".
    const float eigene[5][5] = {
        {92, 81, 67, 54, 30}, {90, 78, 65, 52, 28}, {88, 75, 63, 50, 25}, {85, 72, 59, 46, 22}, {82, 68, 55, 42, 20}};
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 5; ++k) {
            GaussVerteilung[r][k] = gauss[r][k];
            EigeneVerteilung[r][k] = eigene[r][k];
        }
    for (int k = 1; k <= 13; ++k) {
        Parameter.Probenbezeichnung[k] = k <= 4 ? QStringLiteral("Probe") : QStringLiteral("Schulaufgabe");
        Parameter.ExtemporalenBezeichnung[k] = k <= 4 ? QStringLiteral("Lernzielkontrolle") : QStringLiteral("Extemporale");
    }
    ASSERT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
    const QString ziel = qEnvironmentVariable("LK_VORGABE_ZIEL");
    ASSERT_FALSE(ziel.isEmpty());
    QFile::remove(ziel);
    ASSERT_TRUE(QFile::copy(iniPfad(), ziel));
}
