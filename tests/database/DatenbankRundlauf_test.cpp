// Reading and writing the grade database: byte-exact round trips, the 2.0 format with
// the reader's tolerances, and content that looks like file structure.
#include "DatenbankTesthilfe.h"

#include "common/Skript.h"
#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/FktSpeziell.h"

namespace {

using Rundlauf = DatenbankTest;

TEST_F(Rundlauf, KanonischeDateiLiestOhneMeldungUndSchreibtSichByteGleichZurueck)
{
    // KanonischeDatei() gives the reference bytes. Reading them and writing them back must
    // reproduce them exactly, so any change in field order, escaping or line endings on either
    // side fails this test.
    const QString quelle = TestDatei(QStringLiteral("kanonisch.txt"));
    BytesSchreiben(quelle, KanonischeDatei());
    MeldungsSkript meldungen; // any message fails the test

    // With no expected messages scripted, the read must finish without showing a single dialog, so
    // the reference file must not trigger any tolerance warning.
    ASSERT_TRUE(DatenbankLesen(quelle));
    EXPECT_EQ(AnzahlKlassen, 3);
    EXPECT_EQ(AnzahlFaecher, 3);
    EXPECT_EQ(AnzahlSchueler, 3);
    EXPECT_EQ(AnzahlZSchueler, 2);
    EXPECT_EQ(AnzahlNoten, 3);
    EXPECT_EQ(Faecher[2].Name, QStringLiteral("Physik \u20AC\u008D\u0178"));
    EXPECT_EQ(Faecher[0].Probe[1].NGrenze[1], QStringLiteral("22,5"));
    EXPECT_EQ(Faecher[1].Probe[20].NGrenze[4], QStringLiteral("5"));
    // Leading, trailing and doubled spaces in a name are kept: the reader does not trim fields.
    EXPECT_EQ(Schueler[1].Name, QStringLiteral(" Huber  Max "));
    EXPECT_EQ(Schueler[1].Daten[14], QStringLiteral("letzte"));
    // A multi-line assessment keeps its inner empty line and its CRLF line endings when read.
    EXPECT_EQ(Schueler[0].Beurteilung[0], QStringLiteral("Anna arbeitet gut mit.\r\n\r\nSie ist \u201Ehilfsbereit\u201C."));
    // A trailing line break of an assessment survives the read; only the separator line after each
    // assessment is dropped.
    EXPECT_EQ(Schueler[0].Beurteilung[11], QStringLiteral("Letzte Zeile\r\n"));
    EXPECT_EQ(Schueler[1].Beurteilung[2], QStringLiteral("Max \u2013 ruhig"));
    EXPECT_EQ(Parameter.SchuelerdatenTitel[8], QStringLiteral("Notfall \u2013 Tel"));
    EXPECT_EQ(Noten[0].P[20], QStringLiteral("-3"));
    EXPECT_EQ(Parameter.GrenznotenNotenAbstand, 0.25f);
    EXPECT_EQ(Parameter.GewichtungM, 0.0f);
    EXPECT_EQ(Parameter.Halbjahreswechsel, QStringLiteral("1.2."));
    EXPECT_EQ(Parameter.NaechsteSchuelerID, 10003);
    EXPECT_EQ(Parameter.NaechsteFachID, 50003);
    // A fresh read counts as unchanged data.
    EXPECT_FALSE(DatenGeaendert);
    // A successful read makes the file the current AutoDatei and puts only its file name, not the
    // full path, into the caption.
    EXPECT_EQ(AutoDatei(), quelle);
    EXPECT_EQ(fenster.titel.value(0), QStringLiteral("Leistungskontor 3.1 - kanonisch.txt"));
    EXPECT_EQ(fenster.gewaehlt, QStringList{QStringLiteral("2006/07")});

    const QString ziel = TestDatei(QStringLiteral("zurueck.txt"));
    // Set beforehand so that the check on 51 shows it is the write that clears the flag.
    DatenGeaendert = true;
    ASSERT_TRUE(DatenbankSchreiben(ziel));
    EXPECT_EQ(BytesLesen(ziel), KanonischeDatei());
    EXPECT_FALSE(DatenGeaendert);
    EXPECT_EQ(AutoDatei(), ziel);
    EXPECT_EQ(fenster.titel.last(), QStringLiteral("Leistungskontor 3.1 - zurueck.txt"));
    EXPECT_EQ(fenster.abgeschlossen, 1); // the pending edit commits before writing
}

// DatenbankSchreiben20 writes the same bytes as the 3.0 writer, except that the version line
// differs and the whole [Beurteilungen] section, up to [Parameter], is left out.
TEST_F(Rundlauf, Format20IstFormat30OhneBeurteilungenUndBehaeltSieImSpeicher)
{
    const QString quelle = TestDatei(QStringLiteral("kanonisch.txt"));
    BytesSchreiben(quelle, KanonischeDatei());
    ASSERT_TRUE(DatenbankLesen(quelle));

    const QString ziel = TestDatei(QStringLiteral("alt.txt"));
    ASSERT_TRUE(DatenbankSchreiben20(ziel));
    QByteArray erwartet = KanonischeDatei();
    // The expected 2.0 bytes are derived from the reference file: swap the version tag, then cut
    // from "[Beurteilungen]" up to but not including "[Parameter]".
    erwartet.replace("[Leistungskontor 3.0]", "[Leistungskontor 2.0]");
    const qsizetype von = erwartet.indexOf("[Beurteilungen]");
    erwartet.remove(von, erwartet.indexOf("[Parameter]") - von);
    EXPECT_EQ(BytesLesen(ziel), erwartet);
    // Writing the 2.0 format drops the assessments only from the file; the records in memory still
    // hold them.
    EXPECT_FALSE(Schueler[0].Beurteilung[0].isEmpty());

    // A 2.0 file reads back to the same records, without assessments.
    MeldungsSkript meldungen;
    ASSERT_TRUE(DatenbankLesen(ziel));
    EXPECT_EQ(AnzahlNoten, 3);
    // Reading a 2.0 file replaces the records, so the assessment kept in memory above is gone
    // afterwards.
    EXPECT_TRUE(Schueler[0].Beurteilung[0].isEmpty());
}

TEST_F(Rundlauf, LeereDatenbankHatAlleSektionenUndEineParameterzeile)
{
    // DatenbankNeu leaves no records, yet the writer still emits every section with its header
    // line, plus one parameter line holding the defaults.
    DatenbankNeu();
    const QString ziel = TestDatei(QStringLiteral("leer.txt"));
    ASSERT_TRUE(DatenbankSchreiben(ziel));
    EXPECT_EQ(BytesLesen(ziel),
              Zeilen({"[Leistungskontor 3.0]", "[Klassen]", "Jahr\tName", "[F\xE4" "cher]", KopfFaecher, "[Proben]",
                      KopfProben, "[Sch\xFCler]", KopfSchueler, "[ZSch\xFCler]", KopfZSchueler, "[Noten]", KopfNoten(),
                      "[Beurteilungen]", "#Schueler_ID _ Halbjahr#", "[Parameter]", KopfParameter,
                      "2006/07\t24.02.\t12.09.\tWahr\t0,5\tFalsch\t0,3\t1\t1\t0,5"}));
}

// Another order, a repeated section, a record with too few fields, "1" for "ja",
// flags in mixed case, a decimal point, an empty line (a section line in 2.0) with
// the lines after it ignored, and text after the version.
TEST_F(Rundlauf, Format20MitToleranzenLiestMitGenauDenWarnungenUndWirdZu30)
{
    // The file covers all of the tolerances listed above at once. Exactly one message is expected:
    // the four-field student record. The other deviations, including the seven-field subject
    // record, pass silently.
    const QString quelle = TestDatei(QStringLiteral("tolerant.txt"));
    BytesSchreiben(quelle,
                   Zeilen({"[Leistungskontor 2.0] vom 3.4.2004",
                           "[Sch\xFCler]",
                           KopfSchueler,
                           "10005\tKurz Karl\t7a\t2006/07",
                           "[Klassen]",
                           "Jahr\tName",
                           "2006/07\t7a",
                           "[F\xE4" "cher]",
                           KopfFaecher,
                           "50010\tEnglisch\t7a\t2006/07\t6\t6\t6",
                           "",
                           "wird als Kopfzeile verworfen",
                           "99999\twird ignoriert",
                           "[Noten]",
                           KopfNoten(),
                           NotenZeile("50010", "10005", "1", "", "", {{1, "3"}}),
                           NotenZeile("50010", "10006", "Ja", "", ""),
                           "[Klassen]",
                           "Jahr\tName",
                           "2006/07\t7b",
                           "[Parameter]",
                           KopfParameter,
                           "2006/07\t24.02.\t12.09.\twAhR\t0.75\tTrUe\t0,3\t1\t1\t0.5"}));
    MeldungsSkript meldungen;
    // The warning counts lines within the section from 1 and reports 4 found against 18 expected
    // fields. It is answered OK, and the read carries on.
    meldungen.Erwarte(QStringLiteral("Die Anzahl der Daten in der 1.ten Zeile der Sektion [Schüler] stimmt nicht!\r"
                                     "Es sind 4 statt 18 Einträge in der Datenbank\r\r"
                                     "Die Daten sind möglicherweise defekt und können ein Fehlverhalten des "
                                     "Programms verursachen!\r"
                                     "Es wird empfohlen, die Daten unter anderem Namen abzuspeichern!\r"
                                     "Funktioniert das Programm trotzdem nicht mehr einwandfrei, wird empfohlen, \r"
                                     "sich mit dem Author in Verbindung zu setzen!"),
                      Antwort::OK, QStringLiteral("Warnung:"));
    // The parameter line shows the tolerances. "wAhR" and "TrUe" both read as true, and "0.75"
    // with a decimal point reads as 0.75, which is written back below as "Wahr" and "0,75".
    ASSERT_TRUE(DatenbankLesen(quelle));
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(Parameter.GrenznotenPunkteAbstand, 0.75f);
    EXPECT_TRUE(Parameter.GrenznotenBerechnen);
    EXPECT_TRUE(Parameter.GrenznotenBeruecksichtigen);

    const QString ziel = TestDatei(QStringLiteral("neu.txt"));
    // The 3.0 output puts the sections back in their fixed order. It merges the two [Klassen]
    // sections into 7a then 7b, pads the short student record with 14 tabs to 18 fields, writes
    // "1" as "ja", and keeps the grade line of 10006 even though no such student exists.
    ASSERT_TRUE(DatenbankSchreiben(ziel));
    EXPECT_EQ(BytesLesen(ziel),
              Zeilen({"[Leistungskontor 3.0]", "[Klassen]", "Jahr\tName", "2006/07\t7a", "2006/07\t7b",
                      "[F\xE4" "cher]", KopfFaecher, "50010\tEnglisch\t7a\t2006/07\t6\t6\t6", "[Proben]", KopfProben,
                      "[Sch\xFCler]", KopfSchueler, "10005\tKurz Karl\t7a\t2006/07" + QByteArray(14, '\t'),
                      "[ZSch\xFCler]", KopfZSchueler, "[Noten]", KopfNoten(),
                      NotenZeile("50010", "10005", "ja", "", "", {{1, "3"}}), NotenZeile("50010", "10006", "nein", "", ""),
                      "[Beurteilungen]", "#Schueler_ID _ Halbjahr#", "[Parameter]", KopfParameter,
                      "2006/07\t24.02.\t12.09.\tWahr\t0,75\tWahr\t0,3\t1\t1\t0,5"}));
}

TEST_F(Rundlauf, TextDerWieDateistrukturAussiehtUeberstehtSchreibenUndLesen)
{
    // Field, name and assessment texts here contain tabs, line breaks, section-like and key-like
    // lines, and characters beyond the file's byte encoding. Each must be written so that it
    // cannot be mistaken for file structure when read back.
    DatenbankNeu();
    Parameter.SchuelerdatenTitel[3] = QStringLiteral("Tel\tprivat");
    KlasseSatz klasse;
    klasse.Jahr = QStringLiteral("2006/07");
    klasse.Name = QStringLiteral("5\ta");
    // KlasseAnhaengen, like SchuelerAnhaengen and FachAnhaengen below, returns the index of the
    // new record, so 0 for the first.
    ASSERT_EQ(KlasseAnhaengen(klasse), 0);
    SchuelerSatz s;
    s.ID = 10001;
    s.Name = QStringLiteral("Łukasz Ξένη \U0001F600\r\nZweite");
    // "[Parameter]" inside a field is harmless, because only whole lines are taken as section
    // lines; the read on 185 confirms it.
    s.Klasse = QStringLiteral("[Parameter]");
    s.Jahr = QStringLiteral("2006/07");
    const QString heikel = QStringLiteral("[Parameter]\r\n#10001_1#\r\n#\r\n\u00A0[x]\r\n\u00A0\u00A0#a#\r\n"
                                          "normal\t mit TAB\r\n[Klassen\r\n\u00A0Anfang");
    s.Beurteilung[0] = heikel;
    s.Beurteilung[1] = QStringLiteral("eins\ndrei\rvier\u2028fünf\u2029[Noten]");
    ASSERT_EQ(SchuelerAnhaengen(s), 0);
    SchuelerSatz zweiter;
    zweiter.ID = 10002;
    zweiter.Beurteilung[11] = QStringLiteral("nach dem Schlüssel");
    ASSERT_EQ(SchuelerAnhaengen(zweiter), 1);

    const QString pfad = TestDatei(QStringLiteral("heikel.txt"));
    ASSERT_TRUE(DatenbankSchreiben(pfad));
    const QByteArray inhalt = BytesLesen(pfad);
    // "Ł" does not fit the single-byte encoding and is written as the reference "&#321;", which
    // the reader turns back into the character.
    EXPECT_TRUE(inhalt.contains("\t&#321;ukasz "));
    EXPECT_TRUE(inhalt.contains("\r\n\xA0[Parameter]\r\n\xA0#10001_1#\r\n\xA0#\r\n\xA0\xA0[x]\r\n"));

    // Clears the records in memory, so that the assertions below can only pass on what was read
    // from the file.
    DefinitionenZuruecksetzen();
    MeldungsSkript meldungen;
    ASSERT_TRUE(DatenbankLesen(pfad));
    ASSERT_EQ(AnzahlSchueler, 2);
    // Tabs in fields would split the record, so they are written as spaces. The same goes for a
    // line break in a name, which becomes two spaces. Neither change is undone on reading.
    EXPECT_EQ(Klassen[0].Name, QStringLiteral("5 a"));
    EXPECT_EQ(Parameter.SchuelerdatenTitel[3], QStringLiteral("Tel privat"));
    // The next title keeps its default, showing the tab in title 3 did not shift the following
    // fields.
    EXPECT_EQ(Parameter.SchuelerdatenTitel[4], QStringLiteral("Religion"));
    EXPECT_EQ(Schueler[0].Name, QStringLiteral("Łukasz Ξένη \U0001F600  Zweite"));
    EXPECT_EQ(Schueler[0].Klasse, QStringLiteral("[Parameter]"));
    // Unlike names, assessments keep their tabs and CRLFs unchanged, and every escaped line comes
    // back as it was.
    EXPECT_EQ(Schueler[0].Beurteilung[0], heikel);
    // A lone LF, a lone CR, U+2028 and U+2029 each come back as CRLF.
    EXPECT_EQ(Schueler[0].Beurteilung[1], QStringLiteral("eins\r\ndrei\r\nvier\r\nfünf\r\n[Noten]"));
    EXPECT_EQ(Schueler[1].Beurteilung[11], QStringLiteral("nach dem Schlüssel"));
    // The "[Parameter]" line inside the assessment did not start the parameter section, so the
    // real parameter line still sets AktJahr.
    EXPECT_EQ(Parameter.AktJahr, QStringLiteral("2006/07"));
}

// Which test slots and assessment lines survive a save: a date alone is no content,
// slot 0 is never written, any other field is; leading empty lines of an assessment
// are lost, inner and trailing ones kept.
TEST_F(Rundlauf, ProbenNurMitInhaltUndBeurteilungenOhneFuehrendeLeerzeilen)
{
    DatenbankNeu();
    FachSatz fach;
    fach.ID = 50000;
    fach.Name = QStringLiteral("M");
    // Slot 0 carries only a name and slot 1 only a date; neither kind of slot is written. Slot 2
    // has only a file name and slot 3 only one grade limit, and both are written.
    fach.Probe[0].Name = QStringLiteral("nie");
    fach.Probe[1].Datum = QStringLiteral("01.10.2006");
    fach.Probe[2].Dateiname = QStringLiteral("p.csv");
    fach.Probe[3].NGrenze[4] = QStringLiteral("3");
    ASSERT_EQ(FachAnhaengen(fach), 0);
    FachSatz leer;
    leer.ID = 50001;
    leer.Probe[5].Datum = QStringLiteral("02.10.2006");
    ASSERT_EQ(FachAnhaengen(leer), 1);
    SchuelerSatz s;
    s.ID = 10000;
    // An assessment made of empty lines only, next to one that has leading, inner and trailing
    // empty lines.
    s.Beurteilung[0] = QStringLiteral("\r\n\r\n");
    s.Beurteilung[1] = QStringLiteral("\r\nA\r\n\r\nB\r\n");
    ASSERT_EQ(SchuelerAnhaengen(s), 0);

    const QString pfad = TestDatei(QStringLiteral("proben.txt"));
    ASSERT_TRUE(DatenbankSchreiben(pfad));
    const QByteArray inhalt = BytesLesen(pfad);
    // A test line starts with the slot number and the subject ID, followed by nine more fields;
    // here only the file name or the last grade limit is filled.
    EXPECT_TRUE(inhalt.contains(Zeilen({"[Proben]", KopfProben, "2\t50000\t\t\tp.csv\t\t\t\t\t\t",
                                        "3\t50000\t\t\t\t\t\t\t\t\t3", "[Sch\xFCler]"})));
    // Each assessment follows its key line "#ID_n#", with n equal to index plus 1, and is closed
    // by one extra CRLF. "\r\n\r\n" is therefore written as three line breaks after the key.
    EXPECT_TRUE(inhalt.contains("#10000_1#\r\n\r\n\r\n\r\n#10000_2#\r\n\r\nA\r\n\r\nB\r\n\r\n[Parameter]"));

    DefinitionenZuruecksetzen();
    MeldungsSkript meldungen;
    ASSERT_TRUE(DatenbankLesen(pfad));
    EXPECT_TRUE(Faecher[0].Probe[1].Datum.isEmpty());
    EXPECT_TRUE(Faecher[0].Probe[0].Name.isEmpty());
    EXPECT_EQ(Faecher[0].Probe[3].NGrenze[4], QStringLiteral("3"));
    EXPECT_TRUE(Faecher[1].Probe[5].Datum.isEmpty());
    // Dropping the leading empty lines leaves nothing of assessment 0, and assessment 1 loses only
    // its first CRLF.
    EXPECT_TRUE(Schueler[0].Beurteilung[0].isEmpty());
    EXPECT_EQ(Schueler[0].Beurteilung[1], QStringLiteral("A\r\n\r\nB\r\n"));
}

// The reader's key lines at "_": IDs of other lengths read back; files with the
// five-digit IDs of the format read as before, also without "_".
TEST_F(Rundlauf, SchluesselzeilenMitIdsJederLaenge)
{
    const QString pfad = TestDatei(QStringLiteral("ids.txt"));
    // Student 60000 has a key with "_". Student 10001 has the key "#10001x12#", without "_", whose
    // ID is taken from the first five characters; it maps to Beurteilung[11].
    BytesSchreiben(pfad, Zeilen({"[Leistungskontor 3.0]", "[Sch\xFCler]", KopfSchueler,
                                 "60000" + QByteArray(17, '\t'), "10001" + QByteArray(17, '\t'),
                                 "[Beurteilungen]", "#Schueler_ID _ Halbjahr#", "#60000_2#", "lang", "#10001x12#",
                                 "ohne Strich", "[Parameter]", KopfParameter,
                                 "2006/07\t24.02.\t12.09.\tWahr\t0,5\tFalsch\t0,3\t1\t1\t0,5"}));
    MeldungsSkript meldungen;
    ASSERT_TRUE(DatenbankLesen(pfad));
    EXPECT_EQ(Schueler[0].Beurteilung[1], QStringLiteral("lang"));
    EXPECT_EQ(Schueler[1].Beurteilung[11], QStringLiteral("ohne Strich"));
    // The next free student ID is one above the largest counted ID, 10001.
    EXPECT_EQ(Parameter.NaechsteSchuelerID, 10002); // 60000 is no student ID

    // A three-digit ID gives the key "#123_1#", which can only be split at "_". The read-back
    // shows that keys of any length round-trip.
    Schueler[0].ID = 123;
    Schueler[0].Beurteilung[0] = QStringLiteral("kurz");
    ASSERT_TRUE(DatenbankSchreiben(pfad));
    DefinitionenZuruecksetzen();
    ASSERT_TRUE(DatenbankLesen(pfad));
    EXPECT_EQ(Schueler[0].Beurteilung[0], QStringLiteral("kurz"));
    EXPECT_EQ(Schueler[0].Beurteilung[1], QStringLiteral("lang"));
}

} // namespace
