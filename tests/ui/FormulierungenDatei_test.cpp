// Reader and writer of the phrase library file.
#include "FormulierungenTesthilfe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "assessments/FormulierungenDatei.h"
#include "common/AndererSchreiber.h"
#include "common/Dateigroessengrenze.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fensterdienste.h"
#include "platform/Einstellungen.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"

namespace {
// Fills the global Lernbereiche table from a vector using 1-based slots: area i of the vector goes
// to Lernbereiche[i + 1], and its phrases go to Floskel[1..Anzahl]. Each slot is first reset to a
// default LernbereichSatz, so nothing from an earlier, longer library survives in it. Example: two
// areas give AnzahlLernbereiche 2, fill slots 1 and 2, and set slot 3's Anzahl to 0.
void BibliothekSetzen(const std::vector<Bereich>& bereiche)
{
    AnzahlLernbereiche = int16_t(bereiche.size());
    for (size_t i = 0; i < bereiche.size(); ++i) {
        LernbereichSatz& s = Lernbereiche[i + 1];
        s = LernbereichSatz{};
        s.Name = bereiche[i].name;
        s.Anzahl = int32_t(bereiche[i].floskeln.size());
        for (int k = 0; k < s.Anzahl; ++k)
            s.Floskel[k + 1] = bereiche[i].floskeln[k];
    }
    // The slot after the last area gets Anzahl 0, even if an earlier library filled it. The tests
    // check exactly this slot after every read.
    Lernbereiche[bereiche.size() + 1].Anzahl = 0;
}

QString Bericht(const QString& pfad, int zeile, int bereich, const QString& text)
{
    return QStringLiteral("Fehler beim Einlesen der Beurteilungsvorlagen!\r\n"
                          "Die BeurteilungsFormulierungen-Datei %1 ist beschädigt oder hat ungültige Daten!\r\n\r\n"
                          "Fehlerindizien:\r\n"
                          "--------------------------------------------------\r\n"
                          "fehlerhafte Zeile in der Datei :  %2\r\n"
                          "Der Fehler liegt im %3. Lernbereich.\r\n"
                          "fehlerhafte Zeile:\r\n"
                          " -------------------\r\n")
               .arg(pfad)
               .arg(zeile)
               .arg(bereich)
        + text;
}

// Returns anzahl area headings "[B1]" to "[Bn]", each ending in CRLF. Bereiche(100) is one more
// than the 99 areas the messages allow.
QByteArray Bereiche(int anzahl)
{
    QByteArray b;
    for (int i = 1; i <= anzahl; ++i)
        b += "[B" + QByteArray::number(i) + "]\r\n";
    return b;
}

// Returns anzahl phrase lines "+ F1" to "+ Fn". Floskeln(201) is one more than the 200 phrases an
// area may hold.
QByteArray Floskeln(int anzahl)
{
    QByteArray b;
    for (int i = 1; i <= anzahl; ++i)
        b += "+ F" + QByteArray::number(i) + "\r\n";
    return b;
}

// SetUp resets the definitions, so each test starts from empty tables.
class FormulierungenDateiTest : public ::testing::Test {
protected:
    void SetUp() override { DefinitionenZuruecksetzen(); }
    // Removes any window services a test installed. SchreibenCommitetZuerstDieOffeneEingabe
    // installs a stack object that is gone after the test.
    void TearDown() override { FensterdiensteSetzen(nullptr); }
    // All tests read and write Lib.txt in the test folder unless a case names another file.
    QString pfad = TestDatei(QStringLiteral("Lib.txt"));
};

// The library mixes non-ASCII characters, an empty phrase, phrases "o [" and "]", an area with an
// empty name and an area without phrases. The written bytes must match exactly, and reading them
// back must give the same library.
TEST_F(FormulierungenDateiTest, GeschriebeneBibliothekHatGenauDieseBytesUndLiestSichGleichZurueck)
{
    MeldungsSkript meldungen;
    const std::vector<Bereich> bibliothek{
        {QStringLiteral("Deutsch – Lesen €"),
         {QStringLiteral("+ ***** liest „flüssig“ und übt täglich…"), QString(), QStringLiteral("- Œuvre ‰ ß Ä Ö Ü ™"),
          QStringLiteral("o ["), QStringLiteral("]")}},
        {QString(), {QStringLiteral("o ***** ist höflich.")}},
        {QStringLiteral("Leer"), {}},
    };
    BibliothekSetzen(bibliothek);
    FormulierungenGeaendert = true;

    ASSERT_TRUE(FormulierungenSpeichern(pfad));
    // The header comes first. Each area is a "[name]" line followed by one line per phrase, all
    // ending in CRLF. An empty phrase is an empty line and an empty name gives "[]". Characters
    // outside ASCII appear as single bytes, as spelled out here.
    const QByteArray erwartet = Kopf
        + "[Deutsch \x96 Lesen \x80]\r\n"
          "+ ***** liest \x84"
          "fl\xFCssig\x93 und \xFC"
          "bt t\xE4glich\x85\r\n"
          "\r\n"
          "- \x8Cuvre \x89 \xDF \xC4 \xD6 \xDC \x99\r\n"
          "o [\r\n"
          "]\r\n"
          "[]\r\n"
          "o ***** ist h\xF6"
          "flich.\r\n"
          "[Leer]\r\n";
    EXPECT_EQ(BytesLesen(pfad), erwartet);
    EXPECT_FALSE(FormulierungenGeaendert);
    EXPECT_EQ(GetSetting(QStringLiteral("Formulierungen"), QString()), pfad);

    // A different library and a set flag go in before reading, so the read must replace all of it
    // and clear the flag.
    BibliothekSetzen({{QStringLiteral("Anderes"), {QStringLiteral("+ x")}}});
    FormulierungenGeaendert = true;
    ASSERT_TRUE(FormulierungenLesen(pfad, false));
    EXPECT_EQ(Bibliothek(), bibliothek);
    EXPECT_FALSE(FormulierungenGeaendert);
    // After three areas, slot 4 must read zero.
    EXPECT_EQ(Lernbereiche[4].Anzahl, 0);
}

// Every byte from 0x20 to 0xFF in a phrase, and several high bytes in an area name, must pass
// through reading and writing unchanged.
TEST_F(FormulierungenDateiTest, JedesZeichenVon0x20Bis0xFFUeberstehtLesenUndSchreiben)
{
    MeldungsSkript meldungen;
    QByteArray zeile = "o ";
    for (int b = 0x20; b <= 0xFF; ++b)
        zeile += char(b);
    const QByteArray inhalt = Kopf + "[\x80\x81\x8D\x8F\x90\x9D\x9F]\r\n" + zeile + "\r\n";
    BytesSchreiben(pfad, inhalt);

    ASSERT_TRUE(FormulierungenLesen(pfad, false));
    ASSERT_EQ(AnzahlLernbereiche, 1);
    EXPECT_EQ(Lernbereiche[1].Name.size(), 7);
    // "o " plus the 224 bytes from 0x20 to 0xFF gives 2 + 0xE0 = 226 characters. Each byte must
    // therefore become exactly one character.
    EXPECT_EQ(Lernbereiche[1].Floskel[1].size(), 2 + 0xE0);
    const QString kopie = TestDatei(QStringLiteral("Kopie.txt"));
    ASSERT_TRUE(FormulierungenSpeichern(kopie));
    EXPECT_EQ(BytesLesen(kopie), inhalt);
}

// The cases show the reader's line rules. The first line is the header. A line starting with "["
// and ending with "]" opens an area named by what lies between, even "[]", " [B] " or "[+
// geklammert]". Every other line is a phrase of the current area, including an empty line, "[",
// "]" and "[x]y".
TEST_F(FormulierungenDateiTest, LesenErkenntBereicheUndFloskelnNachDenZeilenregeln)
{
    MeldungsSkript meldungen;
    struct Fall {
        const char* name;
        QByteArray inhalt;
        std::vector<Bereich> erwartet;
    };
    // The second case has text after the header's closing bracket and a different character at one
    // position, and it is still read.
    const std::vector<Fall> faelle{
        {"nur Kopfzeile", Kopf, {}},
        {"Kopfzeile mit Zusatz und anderem 42. Zeichen",
         "[Beurteilungsvorlagen f\xFCr Leistungskontor_3.0] von 2006\r\n[A]\r\n", {{"A", {}}}},
        {"Sonderzeilen",
         Kopf + "[]\r\n+ a\r\n\r\n[\r\n]\r\n[x]y\r\n[ [B] ]\r\n[C]\r\n",
         {{"", {"+ a", "", "[", "]", "[x]y"}}, {" [B] ", {}}, {"C", {}}}},
        {"Floskel in Klammern wird Bereich", Kopf + "[A]\r\n[+ geklammert]\r\n", {{"A", {}}, {"+ geklammert", {}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BibliothekSetzen({{"alt", {"+ alt"}}});
        BytesSchreiben(pfad, f.inhalt);
        EXPECT_TRUE(FormulierungenLesen(pfad, false));
        EXPECT_EQ(Bibliothek(), f.erwartet);
        // Whatever the case, the slot after the last area read must hold Anzahl 0.
        EXPECT_EQ(Lernbereiche[AnzahlLernbereiche + 1].Anzahl, 0);
        // A successful read stores its path in the "Formulierungen" setting.
        EXPECT_EQ(GetSetting(QStringLiteral("Formulierungen"), QString()), pfad);
    }
}

// Each failed read must return false and show the given message titled "Leistungskontor". The
// areas read before the fault stay, while the old library is gone. The change flag is cleared, the
// setting keeps its old path, and the error log ends with the message plus CRLF.
TEST_F(FormulierungenDateiTest, LesefehlerWerdenMitDenVorgegebenenTextenGemeldetUndProtokolliert)
{
    const QString p = pfad;
    const QString dateiText = QStringLiteral("Die BeurteilungsFormulierungen-Datei ") + p;
    struct Fall {
        const char* name;
        std::optional<QByteArray> inhalt; // none = no file
        QString meldung;
        std::vector<Bereich> danach;
    };
    // When the 100th heading fails, B1 to B99 must remain.
    std::vector<Bereich> neunundneunzig;
    for (int i = 1; i <= 99; ++i)
        neunundneunzig.push_back({QStringLiteral("B%1").arg(i), {}});
    // When the 201st phrase fails, area A keeps its 200 phrases.
    QStringList zweihundert;
    for (int i = 1; i <= 200; ++i)
        zweihundert << QStringLiteral("+ F%1").arg(i);

    // The header words are compared with their case, so other casing means an invalid format. A
    // header naming 2.0 gives the version message, and a header without a version leaves a double
    // space in it. A long faulty line is quoted up to ZitatZeichen characters with its length; an
    // overlong line is cut at FehlerzeileAngezeigt without a length.
    const std::vector<Fall> faelle{
        {"fehlende Datei", std::nullopt, dateiText + " konnte nicht gefunden werden!", {}},
        {"leere Datei", QByteArray(), Bericht(p, 1, 0, QString()), {}},
        {"Kopfworte in anderer Schreibung", "[BEURTEILUNGSVORLAGEN f\xFCr Leistungskontor 3.0]\r\n[A]\r\n",
         dateiText + " hat ein ungültiges Format!", {}},
        {"leere erste Zeile", "\r\n[A]\r\n", dateiText + " hat ein ungültiges Format!", {}},
        {"Version 2.0", "[Beurteilungsvorlagen f\xFCr Leistungskontor 2.0]\r\n[A]\r\n",
         dateiText + " ist nicht ladbar.\r\nUm sie zu laden, benötigen Sie die Version 2.0 der Leistungskontor!", {}},
        {"nur die Kopfworte", "[Beurteilungsvorlagen f\xFCr Leistungskontor\r\n",
         dateiText + " ist nicht ladbar.\r\nUm sie zu laden, benötigen Sie die Version  der Leistungskontor!", {}},
        {"Floskel vor dem ersten Bereich", Kopf + "+ ohne Bereich\r\n[A]\r\n", Bericht(p, 2, 0, "+ ohne Bereich"), {}},
        // A long faulty line within the bound: its beginning and its length.
        {"lange Floskel vor dem ersten Bereich", Kopf + "+ " + QByteArray(60000, 'y') + "\r\n[A]\r\n",
         Bericht(p, 2, 0, "+ " + QString(ZitatZeichen - 2, u'y') + QStringLiteral(" … (60002 Zeichen)")), {}},
        {"hundertster Lernbereich", Kopf + Bereiche(100), Bericht(p, 101, 99, "[B100]"), neunundneunzig},
        {"201. Floskel", Kopf + "[A]\r\n" + Floskeln(201), Bericht(p, 203, 1, "+ F201"), {{"A", zweihundert}}},
        // A line longer than any phrase is a damaged file; the report shows its beginning.
        {"zu lange Zeile", Kopf + "[A]\r\n+ kurz\r\n+ " + QByteArray(MaxFormulierungszeilenbytes, 'x') + "\r\n[B]\r\n",
         Bericht(p, 4, 1, "+ " + QString(FehlerzeileAngezeigt - 2, u'x') + QStringLiteral(" …")), {{"A", {"+ kurz"}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The file is removed first, so the missing-file case really finds none and other cases
        // start fresh.
        QFile::remove(p);
        if (f.inhalt)
            BytesSchreiben(p, *f.inhalt);
        // "alt.txt" is set in advance, so a failed read that overwrote the setting would show.
        SaveSetting(QStringLiteral("Formulierungen"), QStringLiteral("alt.txt"));
        BibliothekSetzen({{"alt", {"+ alt"}}});
        FormulierungenGeaendert = true;
        MeldungsSkript meldungen;
        meldungen.Erwarte(f.meldung, Antwort::OK, QStringLiteral("Leistungskontor"));

        EXPECT_FALSE(FormulierungenLesen(p, false));
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(Bibliothek(), f.danach);
        EXPECT_EQ(Lernbereiche[AnzahlLernbereiche + 1].Anzahl, 0);
        EXPECT_FALSE(FormulierungenGeaendert);
        EXPECT_EQ(GetSetting(QStringLiteral("Formulierungen"), QString()), QStringLiteral("alt.txt"));
        EXPECT_TRUE(Fehlerlog().endsWith(f.meldung + QStringLiteral("\r\n")));
    }
}

// Adding (second argument true) appends the file's areas after the loaded ones, even under the
// same name. The flag ends set because memory now differs from the file on disk. The setting keeps
// the first file.
TEST_F(FormulierungenDateiTest, HinzufuegenHaengtBereicheGleichenNamensAnUndBehaeltDieDatei)
{
    MeldungsSkript meldungen;
    BytesSchreiben(pfad, Kopf + "[Deutsch]\r\n+ eins\r\n");
    const QString zweite = TestDatei(QStringLiteral("Zweite.txt"));
    BytesSchreiben(zweite, Kopf + "[Deutsch]\r\no zwei\r\n[Mathematik]\r\n- drei\r\n");
    ASSERT_TRUE(FormulierungenLesen(pfad, false));

    EXPECT_TRUE(FormulierungenLesen(zweite, true));
    const std::vector<Bereich> erwartet{{"Deutsch", {"+ eins"}}, {"Deutsch", {"o zwei"}}, {"Mathematik", {"- drei"}}};
    EXPECT_EQ(Bibliothek(), erwartet);
    EXPECT_EQ(Lernbereiche[4].Anzahl, 0);
    EXPECT_TRUE(FormulierungenGeaendert);
    EXPECT_EQ(GetSetting(QStringLiteral("Formulierungen"), QString()), pfad);
}

// A library another program cuts for a moment while it is read is read again from the
// start: loading and adding take each area once; one that keeps changing is not taken.
TEST_F(FormulierungenDateiTest, EineDateiDieSichBeimLesenAendertWirdGanzOderGarNichtGenommen)
{
    using L = Lesestelle;
    // ganz is the file as it should be read. kurz cuts it after the Deutsch heading.
    const QByteArray ganz = Kopf + "[Deutsch]\r\no zwei\r\n[Mathematik]\r\n- drei\r\n";
    const QByteArray kurz = Kopf + "[Deutsch]\r\n";
    const QString zweite = TestDatei(QStringLiteral("Zweite.txt"));
    // Every read attempt finds the file cut to kurz, and it is restored to ganz afterwards, so no
    // attempt ever sees a stable file.
    const auto immer = AndererSchreiber::BeiJedemVersuchGekuerzt(kurz, ganz);
    const std::vector<Bereich> vorher{{"Deutsch", {"+ eins"}}};
    const std::vector<Bereich> gelesen{{"Deutsch", {"o zwei"}}, {"Mathematik", {"- drei"}}};
    std::vector<Bereich> beide = vorher;
    beide.insert(beide.end(), gelesen.begin(), gelesen.end());
    const struct {
        const char* was;
        bool hinzufuegen;
        std::deque<AndererSchreiber::Schritt> schritte;
        bool ok;
        std::vector<Bereich> danach;
    } faelle[] = {
        {"Laden, einmal gekürzt", false, {{L::NachDemOeffnen, kurz}, {L::VorDerPruefung, ganz}}, true, gelesen},
        {"Hinzufügen, einmal gekürzt", true, {{L::NachDemOeffnen, kurz}, {L::VorDerPruefung, ganz}}, true, beide},
        {"Hinzufügen, bei jedem Versuch gekürzt", true, immer, false, vorher},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        BytesSchreiben(pfad, Kopf + "[Deutsch]\r\n+ eins\r\n");
        ASSERT_TRUE(FormulierungenLesen(pfad, false));
        BytesSchreiben(zweite, ganz);
        MeldungsSkript meldungen;
        if (!f.ok)
            meldungen.Erwarte(Bericht(zweite, 3, 2, QString()));
        // The other writer acts on zweite at the read positions named in the steps, while the read
        // runs.
        AndererSchreiber anderer(zweite, f.schritte);
        EXPECT_EQ(FormulierungenLesen(zweite, f.hinzufuegen), f.ok);
        // All scripted steps must have been used, so the read really passed each position.
        EXPECT_TRUE(anderer.Fertig());
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(Bibliothek(), f.danach);
        // After every case the file on disk is whole again.
        EXPECT_EQ(BytesLesen(zweite), ganz);
    }
}

// Another program (an editor, a sync tool, the program started twice) changes the library
// after it was loaded or saved, or while the program saves it, or on a file system with
// whole-second times in the second it was loaded: the save that would write over it keeps
// what that program wrote beside; a file only touched is written over silently.
TEST_F(FormulierungenDateiTest, SpeichernUeberEineAusserhalbGeaenderteDateiBewahrtSie)
{
    const QByteArray geladen = Kopf + "[Deutsch]\r\n+ eins\r\n";
    const QByteArray anders = Kopf + "[Deutsch]\r\n+ eins\r\n+ im Editor ergänzt\r\n";
    const QByteArray gleichLang = Kopf + "[Deutsch]\r\n+ drei\r\n";
    // The other program's version is kept in Lib_err.txt beside the library.
    const QString kopie = TestDatei(QStringLiteral("Lib_err.txt"));
    const auto beruehrt = [&] { AndererSchreiber::Beruehren(pfad); };
    // bytes is captured by value because the argument is a temporary whose reference would dangle
    // by the time the case runs.
    const auto schreibt = [&](const QByteArray& bytes) { return [&, bytes] { AndererSchreiber::Schreiben(pfad, bytes); }; };
    const struct {
        const char* was;
        bool gespeichert; // the program saved once after loading, before the other program came
        std::function<void()> anderer;
        QByteArray bewahrt; // what the copy holds after the save; empty: no copy
        std::optional<Schreibstelle> stelle = std::nullopt; // during the save; none: before it
        // When set, a GanzeSekunden object lives for that one iteration only.
        bool ganzeSekunden = false;
    } faelle[] = {
        {"nach dem Laden geändert", false, schreibt(anders), anders},
        {"nach dem Speichern geändert", true, schreibt(anders), anders},
        {"nach dem Laden nur berührt", false, beruehrt, {}},
        {"nach dem Speichern nur berührt", true, beruehrt, {}},
        {"beim Speichern geändert", false, schreibt(anders), anders, Schreibstelle::VorDerPruefung},
        {"ganze Sekunden, in der Sekunde des Ladens gleich lang geändert", false, schreibt(gleichLang), gleichLang,
         std::nullopt, true},
        {"ganze Sekunden, nur eigenes Speichern", true, [] {}, {}, std::nullopt, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        QFile::remove(kopie);
        // In the same-length case, "+ eins" and "+ drei" both have six characters. The size alone
        // therefore cannot reveal the change.
        std::optional<GanzeSekunden> ganzeSekunden;
        if (f.ganzeSekunden)
            ganzeSekunden.emplace();
        BytesSchreiben(pfad, geladen);
        ASSERT_TRUE(FormulierungenLesen(pfad, false));
        // The memory differs from the loaded file, so an optional first save really writes
        // something new.
        Lernbereiche[1].Floskel[1] = QStringLiteral("+ eins, geändert");
        if (f.gespeichert) {
            ASSERT_TRUE(FormulierungenSpeichern(pfad));
        }
        // With a Schreibstelle the other program writes from a hook during the save; without one
        // it writes before the save.
        std::optional<Schreibhaken> haken;
        if (f.stelle)
            haken.emplace(*f.stelle, f.anderer);
        else
            f.anderer();
        Lernbereiche[1].Floskel[1] = QStringLiteral("+ zwei");
        MeldungsSkript meldungen;
        if (!f.bewahrt.isEmpty())
            meldungen.Erwarte(QStringLiteral("Die BeurteilungsFormulierungen-Datei ") + pfad
                              + QStringLiteral(" wurde seit dem letzten Öffnen oder Speichern außerhalb des Programms "
                                               "geändert!\r\nDie Fassung des anderen Programms wurde unverändert in ")
                              + kopie + QStringLiteral(" aufbewahrt.\r\nDie Datei ") + pfad
                              + QStringLiteral(" enthält jetzt die soeben gespeicherte Fassung."));
        ASSERT_TRUE(FormulierungenSpeichern(pfad));
        meldungen.PruefeAlleGezeigt();
        if (haken) {
            EXPECT_TRUE(haken->Getan());
        }
        // In every case the file ends holding the program's own version.
        EXPECT_EQ(BytesLesen(pfad), Kopf + "[Deutsch]\r\n+ zwei\r\n");
        EXPECT_EQ(QFile::exists(kopie), !f.bewahrt.isEmpty());
        if (!f.bewahrt.isEmpty()) {
            EXPECT_EQ(BytesLesen(kopie), f.bewahrt);
        }
    }
}

// When adding fails, the report counts the areas already loaded. Those areas and the ones added
// before the fault stay, and the flag ends set.
TEST_F(FormulierungenDateiTest, FehlerBeimHinzufuegenZaehltVorhandeneBereicheUndBehaeltDasGelesene)
{
    const QString zweite = TestDatei(QStringLiteral("Zweite.txt"));
    struct Fall {
        const char* name;
        int vorhanden;
        QByteArray inhalt;
        QString meldung;
        int bereicheDanach;
        int floskelnImLetzten;
    };
    const std::vector<Fall> faelle{
        // A phrase before the file's first area must not land in an area already loaded.
        {"Floskel vor dem ersten Bereich", 1, Kopf + "+ lose\r\n", Bericht(zweite, 2, 1, "+ lose"), 1, 1},
        {"Kapazitaet erreicht", 97, Kopf + "[X]\r\n+ x\r\n[Y]\r\n[Z]\r\n", Bericht(zweite, 5, 99, "[Z]"), 99, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Bereich> alt;
        for (int i = 0; i < f.vorhanden; ++i)
            alt.push_back({QStringLiteral("A%1").arg(i), {"+ alt"}});
        BibliothekSetzen(alt);
        // The flag starts cleared, so setting it must come from the failed add.
        FormulierungenGeaendert = false;
        BytesSchreiben(zweite, f.inhalt);
        MeldungsSkript meldungen;
        meldungen.Erwarte(f.meldung);

        EXPECT_FALSE(FormulierungenLesen(zweite, true));
        EXPECT_EQ(AnzahlLernbereiche, f.bereicheDanach);
        EXPECT_EQ(Lernbereiche[AnzahlLernbereiche].Anzahl, f.floskelnImLetzten);
        // The first loaded phrase must be untouched in both cases.
        EXPECT_EQ(Lernbereiche[1].Floskel[1], QStringLiteral("+ alt"));
        EXPECT_EQ(Lernbereiche[AnzahlLernbereiche + 1].Anzahl, 0);
        EXPECT_TRUE(FormulierungenGeaendert);
    }
}

TEST_F(FormulierungenDateiTest, ZeilenumbruecheUndTabsWerdenAlsLeerzeichenEinzeiligGeschrieben)
{
    MeldungsSkript meldungen;
    BibliothekSetzen({{QStringLiteral("Lesen\r\nund\tSchreiben"), {QStringLiteral("+ a\nb\rc\td\r\ne\u2029f")}}});
    ASSERT_TRUE(FormulierungenSpeichern(pfad));
    EXPECT_EQ(BytesLesen(pfad), Kopf + "[Lesen und Schreiben]\r\n+ a b c d e f\r\n");
}

// Saving first asks the window services to finish the open input and only then writes. The table
// filled by beimAbschliessen is what reaches the file, and the services are called once.
TEST_F(FormulierungenDateiTest, SchreibenCommitetZuerstDieOffeneEingabe)
{
    MeldungsSkript meldungen;
    ZaehlendeDienste dienste;
    dienste.beimAbschliessen = [] { BibliothekSetzen({{"A", {"+ frisch eingegeben"}}}); };
    FensterdiensteSetzen(&dienste);
    BibliothekSetzen({{"A", {}}});

    ASSERT_TRUE(FormulierungenSpeichern(pfad));
    EXPECT_EQ(dienste.abgeschlossen, 1);
    EXPECT_EQ(BytesLesen(pfad), Kopf + "[A]\r\n+ frisch eingegeben\r\n");
}

TEST_F(FormulierungenDateiTest, MisslungenesOderVerweigertesSchreibenMeldetUndAendertNichts)
{
    // A file named keinOrdner makes the folder in keinOrdner/Lib.txt impossible to create.
    BytesSchreiben(TestDatei(QStringLiteral("keinOrdner")), "x");
    const QString unerreichbar = TestDatei(QStringLiteral("keinOrdner/Lib.txt"));
    struct Fall {
        const char* name;
        QString ziel;
        int bereiche; // the count set before writing
        QString meldung;
    };
    const std::vector<Fall> faelle{
        {"Ordner ist eine Datei", unerreichbar, 1,
         Schreibfehler(unerreichbar)},
        {"100 Lernbereiche", pfad, 100,
         "Die Beurteilungsformulierungen wurden nicht gespeichert!\r\n"
         "Es sind höchstens 99 Lernbereiche mit je 200 Formulierungen möglich."},
        {"negative Anzahl", pfad, -1,
         "Die Beurteilungsformulierungen wurden nicht gespeichert!\r\n"
         "Es sind höchstens 99 Lernbereiche mit je 200 Formulierungen möglich."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BibliothekSetzen({{"A", {"+ a"}}});
        // The count is overridden after filling, so 100 and -1 reach the save's bound check of 0
        // to 99 areas.
        AnzahlLernbereiche = int16_t(f.bereiche);
        FormulierungenGeaendert = true;
        SaveSetting(QStringLiteral("Formulierungen"), QStringLiteral("alt.txt"));
        MeldungsSkript meldungen;
        meldungen.Erwarte(f.meldung, Antwort::OK, QStringLiteral("Warnung:"));

        // A refused save returns false, creates no file, keeps the flag set, keeps the old setting
        // and leaves the table unchanged.
        EXPECT_FALSE(FormulierungenSpeichern(f.ziel));
        EXPECT_FALSE(QFile::exists(f.ziel));
        EXPECT_TRUE(FormulierungenGeaendert);
        EXPECT_EQ(GetSetting(QStringLiteral("Formulierungen"), QString()), QStringLiteral("alt.txt"));
        EXPECT_EQ(Lernbereiche[1].Floskel[1], QStringLiteral("+ a"));
    }
}

// A save that runs out of space must report it and leave the old file byte for byte.
TEST_F(FormulierungenDateiTest, VollePlatteMeldetUndBehaeltDieAlteBibliothek)
{
    const QByteArray alt = Kopf + "[Alt]\r\n+ alt\r\n";
    BytesSchreiben(pfad, alt);
    BibliothekSetzen({{"A", {"+ eine Formulierung, die nicht mehr auf die Platte passt"}}});
    FormulierungenGeaendert = true;
    MeldungsSkript meldungen;
    meldungen.Erwarte(Schreibfehler(pfad), Antwort::OK, QStringLiteral("Warnung:"));
    {
        // The size limit equals the old file's size and holds only inside this block, so the
        // checks after it run without it.
        Dateigroessengrenze grenze(alt.size());
        EXPECT_FALSE(FormulierungenSpeichern(pfad));
    }
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(BytesLesen(pfad), alt);
    EXPECT_TRUE(FormulierungenGeaendert);
}

// The library shipped in the program folder must equal its resource copy. It must read without
// error and be written back byte for byte.
TEST_F(FormulierungenDateiTest, MitgelieferteBibliothekLiestSichFehlerfreiUndSchreibtSichGleich)
{
    MeldungsSkript meldungen;
    const QString vorgabe = ProgrammDatei(QStringLiteral("Formulierungen.txt"));
    const QByteArray bytes = BytesLesen(vorgabe);
    ASSERT_EQ(bytes, BytesLesen(QStringLiteral(":/vorgaben/Formulierungen.txt")));
    // "\r\n\r\n" would be an empty line, while "\n\n" and "\r\r" catch empty lines with other line
    // endings.
    EXPECT_FALSE(bytes.contains("\n\n") || bytes.contains("\r\r") || bytes.contains("\r\n\r\n"));
    // Every LF must belong to a CRLF.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    ASSERT_TRUE(FormulierungenLesen(vorgabe, false));
    QStringList namen;
    // A phrase starts with +, o or -, then a space, then a non-space character, and ends with "."
    // or "!".
    const QRegularExpression form(QStringLiteral("^[+o-] \\S.*[.!]$"));
    for (const Bereich& b : Bibliothek()) {
        namen << b.name;
        EXPECT_GE(b.floskeln.size(), 5) << b.name.toStdString();
        EXPECT_LE(b.floskeln.size(), 15) << b.name.toStdString();
        for (const QString& f : b.floskeln)
            EXPECT_TRUE(form.match(f).hasMatch()) << f.toStdString();
        EXPECT_GT(b.floskeln.filter(QStringLiteral("*****")).size(), 2) << b.name.toStdString();
    }
    for (const char* name : {"Arbeitsverhalten", "Sozialverhalten", "Deutsch", "Mathematik"})
        EXPECT_TRUE(namen.contains(QLatin1String(name))) << name;

    const QString kopie = TestDatei(QStringLiteral("Kopie.txt"));
    ASSERT_TRUE(FormulierungenSpeichern(kopie));
    EXPECT_EQ(BytesLesen(kopie), bytes);
}
} // namespace
