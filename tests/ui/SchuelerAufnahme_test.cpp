// Taking students into a class as the list import and the take-over of earlier years
// do it: the new record, its participation, the batch check of capacity, and the photo
// copy, which never touches anything outside the photo folder.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <map>

#include <gtest/gtest.h>

#include "common/Rohrleitung.h"
#include "common/Skript.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/schuelerliste/SchuelerAufnahme.h"
#include "platform/Einstellungen.h"

namespace {
// Fixture with an empty data set, target year 2007/08 and next student number 10005; the database
// is named under db/, and fotos is the photo folder the tests expect beside it.
class SchuelerAufnahme : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        Parameter.AktJahr = QStringLiteral("2007/08");
        Parameter.NaechsteSchuelerID = 10005;
        SaveSetting(QStringLiteral("AutoDatei"), TestDatei(QStringLiteral("db/noten.txt")));
        fotos = TestDatei(QStringLiteral("db/Passbilder"));
    }
    void TearDown() override { DefinitionenZuruecksetzen(); }

    // Builds a record with the fixed ID 10001 and the year 2006/07 unless another is given; the
    // tests vary only name, class and year.
    static SchuelerSatz alt(const QString& name, const QString& klasse, const QString& jahr = QStringLiteral("2006/07"))
    {
        SchuelerSatz s;
        s.ID = 10001;
        s.Name = name;
        s.Klasse = klasse;
        s.Jahr = jahr;
        return s;
    }

    // Every file below the test folder outside the photo folder, with its bytes.
    std::map<QString, QByteArray> aussen() const
    {
        std::map<QString, QByteArray> dateien;
        // Hidden and system files are listed too, so files of those kinds written outside the
        // photo folder are compared as well.
        QDirIterator it(TestOrdner(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            // The trailing slash keeps a sibling path that merely begins with the folder's name,
            // such as Passbilder2, in the map.
            if (!p.startsWith(fotos + u'/'))
                dateien[p] = DateiBytes(p);
        }
        return dateien;
    }

    QString fotos;
};

TEST_F(SchuelerAufnahme, NeuerSatzMitTeilnahme)
{
    // The name holds a tab and field 3 a line break, to check how SchuelerAufnehmen cleans text
    // fields.
    SchuelerSatz s = alt(QStringLiteral("Berg\tAnna"), QStringLiteral("5a"));
    for (int k = 1; k <= 14; ++k)
        s.Daten[k] = QStringLiteral("D%1").arg(k);
    s.Daten[3] = QStringLiteral("Haupt\r\nstraße");
    // Takes the student into class 6a with participation in subjects 50003 and 50007; the result
    // is the new record's index.
    const int i = SchuelerAufnehmen(s, QStringLiteral("6a"), {50003, 50007});
    ASSERT_EQ(i, 0);
    const SchuelerSatz& n = Schueler[0];
    // The new record gets NaechsteSchuelerID and the counter moves on by one: 10005 given out,
    // 10006 after.
    EXPECT_EQ(n.ID, 10005);
    EXPECT_EQ(Parameter.NaechsteSchuelerID, 10006);
    // The year comes from Parameter.AktJahr, not from the source record's 2006/07, and the class
    // from the argument.
    EXPECT_EQ(n.Jahr, QStringLiteral("2007/08"));
    EXPECT_EQ(n.Klasse, QStringLiteral("6a"));
    // The tab becomes one space and CR LF two spaces, so the text keeps its length.
    EXPECT_EQ(n.Name, QStringLiteral("Berg Anna"));
    EXPECT_EQ(n.Daten[3], QStringLiteral("Haupt  straße"));
    EXPECT_EQ(n.Daten[14], QStringLiteral("D14"));
    // One participation entry per subject, in the given order, marked ja and without a grade.
    ASSERT_EQ(AnzahlNoten, 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Noten[k].Schueler_ID, 10005);
        EXPECT_EQ(Noten[k].Teilnahme, QStringLiteral("ja"));
        EXPECT_TRUE(Noten[k].Gesamt1.isEmpty());
    }
    EXPECT_EQ(Noten[0].Fach_ID, 50003);
    EXPECT_EQ(Noten[1].Fach_ID, 50007);
    EXPECT_TRUE(DatenGeaendert);
}

TEST_F(SchuelerAufnahme, StapelWirdVorherGeprueft)
{
    MeldungsSkript meldungen;
    // Taking no student passes without any message.
    EXPECT_TRUE(SchuelerAufnahmeMoeglich(0, 5));

    // With two places left, two students fit; three are refused, and the message names the whole
    // batch of three.
    AnzahlSchueler = KapazitaetSchueler - 2;
    EXPECT_TRUE(SchuelerAufnahmeMoeglich(2, 0));
    meldungen.Erwarte(QStringLiteral("Es können höchstens 5001 Schüler gespeichert werden; für 3 weitere Schüler ist "
                                     "kein Platz.\rEs wurde kein Schüler aufgenommen."),
                      Antwort::OK, QStringLiteral("Hinweis:"));
    EXPECT_FALSE(SchuelerAufnahmeMoeglich(3, 0));
    AnzahlSchueler = 0;

    // Grade entries are students times subjects: 5 times 2 is 10 and fits the ten free places, 4
    // times 3 is 12 and does not, and the message counts the four students.
    AnzahlNoten = KapazitaetNoten - 10;
    EXPECT_TRUE(SchuelerAufnahmeMoeglich(5, 2));
    meldungen.Erwarte(QStringLiteral("Es können höchstens 10001 Teilnahme- und Noteneinträge gespeichert werden; für "
                                     "die Fächer von 4 weiteren Schülern ist kein Platz.\rEs wurde kein Schüler "
                                     "aufgenommen."));
    EXPECT_FALSE(SchuelerAufnahmeMoeglich(4, 3));
    AnzahlNoten = 0;

    // Two numbers remain below the limit, so two students fit and a third is refused.
    Parameter.NaechsteSchuelerID = GrenzeSchuelerID - 2;
    EXPECT_TRUE(SchuelerAufnahmeMoeglich(2, 1));
    meldungen.Erwarte(QStringLiteral("Die Schülernummern von 10000 bis 49999 reichen nicht für 3 weitere "
                                     "Schüler.\rEs wurde kein Schüler aufgenommen."));
    EXPECT_FALSE(SchuelerAufnahmeMoeglich(3, 1));
    // The checks alone add no record.
    EXPECT_EQ(AnzahlSchueler, 0);
}

TEST_F(SchuelerAufnahme, PassbildWirdKopiert)
{
    // The year 2006/07 maps to the folder 2006-07; the photo already at the new place ends up with
    // the old photo's bytes.
    DateiBytesSchreiben(fotos + QStringLiteral("/2006-07/5a/Berg Anna.bmp"), "alt");
    DateiBytesSchreiben(fotos + QStringLiteral("/2007-08/6a/Berg Anna.bmp"), "ueberholt");
    SchuelerSatz neu = alt(QStringLiteral("Berg Anna"), QStringLiteral("6a"), QStringLiteral("2007/08"));
    PassbildUebernehmen(alt(QStringLiteral("Berg Anna"), QStringLiteral("5a")), neu);
    EXPECT_EQ(DateiBytes(fotos + QStringLiteral("/2007-08/6a/Berg Anna.bmp")), QByteArray("alt"));

    // Without an old photo only the folders are made; nothing is copied.
    neu.Klasse = QStringLiteral("6b");
    PassbildUebernehmen(alt(QStringLiteral("Kern Udo"), QStringLiteral("5a")), neu);
    EXPECT_TRUE(QFileInfo(fotos + QStringLiteral("/2007-08/6b")).isDir());
    EXPECT_FALSE(QFileInfo::exists(fotos + QStringLiteral("/2007-08/6b/Berg Anna.bmp")));

    // No photo folder while AutoLaden is off or the database is untitled.
    for (const auto& [schluessel, wert] : {std::pair{"AutoLaden", "Falsch"}, {"AutoDatei", "Unbenannt"}}) {
        // The settings are not restored between passes, so the second pass still runs with
        // AutoLaden set to Falsch.
        SaveSetting(QString::fromUtf8(schluessel), QString::fromUtf8(wert));
        neu.Klasse = QStringLiteral("6c");
        PassbildUebernehmen(alt(QStringLiteral("Berg Anna"), QStringLiteral("5a")), neu);
        EXPECT_FALSE(QFileInfo::exists(fotos + QStringLiteral("/2007-08/6c"))) << schluessel;
    }
}

// A link at the new place is replaced by the old photo itself; the file it led to keeps
// its bytes, and what the link showed is kept beside.
TEST_F(SchuelerAufnahme, PassbildWirdNieDurchEinenVerweisGeschrieben)
{
    const QString ordner = fotos + QStringLiteral("/2007-08/6a");
    const QString ziel = ordner + QStringLiteral("/Adler Anna.bmp");
    DateiBytesSchreiben(fotos + QStringLiteral("/2006-07/5a/Adler Anna.bmp"), "Annas altes Foto");
    // Two passes: the link leads to Ben's photo, or to a name where no file exists.
    for (const bool verwaist : {false, true}) {
        SCOPED_TRACE(verwaist ? "verwaister Verweis" : "Verweis auf Bens Foto");
        // The folder is emptied and made again, so each pass starts with only the link and, in the
        // first pass, Ben's photo.
        QDir(ordner).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString ben = ordner + QStringLiteral("/Berg Ben.bmp");
        if (!verwaist)
            DateiBytesSchreiben(ben, "Bens Foto");
        ASSERT_TRUE(QFile::link(ben, ziel));

        const QString kopie = PassbildUebernehmen(alt(QStringLiteral("Adler Anna"), QStringLiteral("5a")),
                                                  alt(QStringLiteral("Adler Anna"), QStringLiteral("6a"), QStringLiteral("2007/08")));
        EXPECT_FALSE(QFileInfo(ziel).isSymLink());
        EXPECT_EQ(DateiBytes(ziel), QByteArray("Annas altes Foto"));
        // A dangling link neither creates the file it named nor leads to a kept copy, since it
        // showed nothing.
        if (verwaist) {
            EXPECT_FALSE(QFileInfo::exists(ben));
            EXPECT_TRUE(kopie.isEmpty());
        } else {
            EXPECT_EQ(DateiBytes(ben), QByteArray("Bens Foto"));
            // What the link showed, Ben's bytes, is kept beside under the _err name while Ben's
            // own file stays as it was.
            EXPECT_EQ(kopie, ordner + QStringLiteral("/Adler Anna_err.bmp"));
            EXPECT_EQ(DateiBytes(kopie), QByteArray("Bens Foto"));
        }
    }
}

// A named pipe at the new place is no photo: the takeover does not wait on it and copies
// nothing, as when a folder stands there.
TEST_F(SchuelerAufnahme, PipeAmNeuenOrtHaeltDieUebernahmeNichtAuf)
{
    const QString ordner = fotos + QStringLiteral("/2007-08/6a");
    ASSERT_TRUE(QDir().mkpath(ordner));
    DateiBytesSchreiben(fotos + QStringLiteral("/2006-07/5a/Adler Anna.bmp"), "Annas altes Foto");
    // Rohrleitung puts a named pipe at the photo's path; Geoeffnet staying 0 shows it was never
    // opened.
    Rohrleitung pipe(ordner + QStringLiteral("/Adler Anna.bmp"), "etwas anderes");
    const QString kopie = PassbildUebernehmen(alt(QStringLiteral("Adler Anna"), QStringLiteral("5a")),
                                              alt(QStringLiteral("Adler Anna"), QStringLiteral("6a"), QStringLiteral("2007/08")));
    EXPECT_TRUE(kopie.isEmpty());
    EXPECT_EQ(pipe.Geoeffnet(), 0);
    // System is needed to list the pipe; the folder must still hold just that one entry, with no
    // _err copy beside it.
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot), QStringList{"Adler Anna.bmp"});
}

TEST_F(SchuelerAufnahme, FremdeNamenBleibenImFotoordner)
{
    // Files an attacker might aim at: beside the database and above the test folder's photos.
    DateiBytesSchreiben(TestDatei(QStringLiteral("geheim.bmp")), "geheim");
    // Files beside the database and in the test folder, which a stray path could reach.
    DateiBytesSchreiben(TestDatei(QStringLiteral("db/noten.bmp")), "db");
    DateiBytesSchreiben(TestDatei(QStringLiteral("x.bmp")), "x");
    DateiBytesSchreiben(fotos + QStringLiteral("/2006-07/5a/Berg Anna.bmp"), "foto");
    // Snapshot of every file outside the photo folder, compared after all calls.
    const auto vorher = aussen();

    // Names that climb out of a folder, contain separators, are empty or dots, or hold a control
    // character.
    const QString boese[] = {QStringLiteral("../../x"), QStringLiteral("a/b"), QString(), QStringLiteral("."),
                             QStringLiteral(".."), QStringLiteral("a\\b"), QStringLiteral("x\x01y"),
                             QStringLiteral("../../../geheim")};
    const SchuelerSatz gut = alt(QStringLiteral("Berg Anna"), QStringLiteral("5a"));
    // Each bad value is tried in each of six fields, three of the new record and three of the old.
    for (const QString& b : boese) {
        // hostile new class, new name, new year
        PassbildUebernehmen(gut, alt(QStringLiteral("Berg Anna"), b, QStringLiteral("2007/08")));
        PassbildUebernehmen(gut, alt(b, QStringLiteral("6a"), QStringLiteral("2007/08")));
        PassbildUebernehmen(gut, alt(QStringLiteral("Berg Anna"), QStringLiteral("6a"), b));
        // hostile old class, name and year (from a foreign database file)
        PassbildUebernehmen(alt(QStringLiteral("Berg Anna"), b), alt(QStringLiteral("Zorn Max"), QStringLiteral("6z"), QStringLiteral("2007/08")));
        PassbildUebernehmen(alt(b, QStringLiteral("5a")), alt(QStringLiteral("Zorn Max"), QStringLiteral("6z"), QStringLiteral("2007/08")));
        PassbildUebernehmen(alt(QStringLiteral("Berg Anna"), QStringLiteral("5a"), b), alt(QStringLiteral("Zorn Max"), QStringLiteral("6z"), QStringLiteral("2007/08")));
    }
    // No file outside the photo folder was created, changed or removed.
    EXPECT_EQ(aussen(), vorher);
    // Only the safe target folder was made, and no file came into it.
    EXPECT_TRUE(QDir(fotos + QStringLiteral("/2007-08/6z")).isEmpty());
    // 6z comes from the calls whose new record is well formed; no other folder may appear under
    // 2007-08.
    QStringList ordner = QDir(fotos + QStringLiteral("/2007-08")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ordner.sort();
    EXPECT_EQ(ordner, QStringList({"6z"}));
}
}
