/*
 * Tests how a points import file is checked and read. CsvFeld splits a line at semicolons.
 * KopfzeileGueltig and PunktespalteFinden judge the header. PunkteImportPruefen checks the lines
 * already split and returns a result kind, the rows found and the error lines. PunkteDateiLesen
 * does the same for a file on disk and also enforces the limits on row count and on line and field
 * length. FehlerhafteZeilenText and ZuVieleZeilenText build the messages shown when an import is
 * refused.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/Testumgebung.h"
#include "grading/probenauswertung/PunkteImportDatei.h"

namespace {
// Header shared by most cases; Gesamtpunkte is its seventh field, so the points column found for
// it is 7.
const QString Kopf = QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;A1;A2;Gesamtpunkte;Note");
}

TEST(ImportDateiPruefung, CsvFeld)
{
    struct Fall {
        QString zeile;
        int feld;
        QString erwartet;
    };
    // Fields count from 1, and field 0 or one past the end gives an empty string. Spaces around a
    // field are trimmed. Quotes get no special handling, so in "\"x;y\";z" field 1 stops at the
    // first semicolon and is "\"x".
    const std::vector<Fall> faelle = {
        {"Berg;Tim;123", 1, "Berg"},
        {"Berg;Tim;123", 3, "123"},
        {"Berg;Tim;123", 4, ""},
        {"  Berg  ; Tim ;", 2, "Tim"},
        {"a;;c", 2, ""},
        {"a;b;", 3, ""},
        {"\"x;y\";z", 1, "\"x"},
        {"", 1, ""},
        {"abc", 0, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CsvFeld(f.zeile, f.feld), f.erwartet) << f.zeile.toStdString() << " " << f.feld;
}

TEST(ImportDateiPruefung, KopfzeileUndPunktespalte)
{
    EXPECT_TRUE(KopfzeileGueltig(Kopf));
    // The header names are compared case by case: "vorname" in lower case makes the header
    // invalid.
    EXPECT_FALSE(KopfzeileGueltig(QStringLiteral("Nachname;vorname;Matrikelnummer;Kennung;Gesamtpunkte")));
    // Three extra characters before "Nachname" are enough to refuse the header.
    EXPECT_FALSE(KopfzeileGueltig(QStringLiteral("\u00ef\u00bb\u00bfNachname;Vorname;Matrikelnummer;Kennung;Gesamtpunkte")));
    EXPECT_FALSE(KopfzeileGueltig(QString()));
    EXPECT_EQ(PunktespalteFinden(Kopf), 7);
    // With Gesamtpunkte twice, the first one wins: column 5, not 6.
    EXPECT_EQ(PunktespalteFinden(QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;Gesamtpunkte;Gesamtpunkte")), 5);
    EXPECT_EQ(PunktespalteFinden(QStringLiteral("Nachname;Vorname;Matrikelnummer;Kennung;Summe")), 0);
}

TEST(ImportDateiPruefung, GueltigeDatei)
{
    // The empty line and the line of only spaces and semicolons are skipped, so five lines after
    // the header give three rows. The name is Nachname, a space, then Vorname. The points stay as
    // written, with a decimal comma, and an empty points field gives an empty string. Zorn's line
    // has no Note field, but it still has column 7.
    const Importpruefung p = PunkteImportPruefen({Kopf, "Berg;Tim;1;k;3;4;17,5;2", "Adler;Eva;2;k;;;;", "", " ; ;", "Zorn;Max;3;k;1;1;30"});
    ASSERT_EQ(p.ergebnis, Importpruefung::Ergebnis::Gueltig);
    ASSERT_EQ(p.zeilen.size(), 3u);
    EXPECT_EQ(p.zeilen[0].name, QStringLiteral("Berg Tim"));
    EXPECT_EQ(p.zeilen[0].punkte, QStringLiteral("17,5"));
    EXPECT_EQ(p.zeilen[1].punkte, QString());
    EXPECT_EQ(p.zeilen[2].punkte, QStringLiteral("30"));
}

TEST(ImportDateiPruefung, KeineImportdatei)
{
    // Each of these is refused as a whole rather than reported line by line: no lines, one empty
    // line, a foreign header, a header without Gesamtpunkte, and a header with a prefix.
    for (const QStringList& datei : {QStringList{}, QStringList{""}, QStringList{"Name;Vorname;Punkte", "Berg;Tim;3"},
                                     QStringList{"Nachname;Vorname;Matrikelnummer;Kennung;Summe", "Berg;Tim;1;k;3"},
                                     QStringList{QStringLiteral("\u00ef\u00bb\u00bf") + Kopf}})
        EXPECT_EQ(PunkteImportPruefen(datei).ergebnis, Importpruefung::Ergebnis::KeineImportdatei) << datei.join('|').toStdString();
}

TEST(ImportDateiPruefung, FehlerhafteZeilenVerhindernDenImport)
{
    const Importpruefung p = PunkteImportPruefen({Kopf, "Berg;Tim;1;k;3;4;17,5", "Kurz;Zeile;1", "Adler;Eva;2;k;;;abc",
                                                  "Neg;Ativ;3;k;;;-3", "Zu;Viel;4;k;;;200,5", QStringLiteral("Tab\tName;X;5;k;;;3")});
    EXPECT_EQ(p.ergebnis, Importpruefung::Ergebnis::FehlerhafteZeilen);
    EXPECT_TRUE(p.zeilen.empty());
    EXPECT_EQ(p.fehler, (QStringList{"Zeile 3: keine Punktespalte", "Zeile 4: keine Zahl: abc", "Zeile 5: negative Punkte: -3",
                                     "Zeile 6: mehr als 200 Punkte: 200,5", "Zeile 7: Steuerzeichen"}));

    QStringList viele;
    // 25 messages, for Zeile 2 to Zeile 26.
    for (int i = 0; i < 25; ++i)
        viele << QStringLiteral("Zeile %1: keine Zahl: x").arg(i + 2);
    // The text joins the messages with CR and lists only the first 20 of them (Zeile 2 to Zeile
    // 21). It then adds "… und 5 weitere" for the remaining 25 − 20.
    const QString text = FehlerhafteZeilenText(viele, viele.size());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Punkte wurden nicht importiert. Fehlerhafte Zeilen:\rZeile 2: keine Zahl: x\r")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zeile 21:")));
    EXPECT_FALSE(text.contains(QStringLiteral("Zeile 22:")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r… und 5 weitere")));
}

namespace {
// A points file of the header and the given lines, each ended by CR LF.
QString PunktedateiSchreiben(const QString& name, const QByteArray& inhalt)
{
    const QString pfad = TestDatei(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
}

// Builds the header and anzahl student lines named Name0 to Name(anzahl−1), each worth 12 points
// and ended by CR LF.
QByteArray Schuelerzeilen(int anzahl)
{
    QByteArray b = Kopf.toLatin1() + "\r\n";
    for (int i = 0; i < anzahl; ++i)
        b += "Name" + QByteArray::number(i) + ";Vorname;1;k;;;12\r\n";
    return b;
}
}

// A file picked by mistake is refused as soon as that shows: more students than the
// table holds, or a line or field longer than the program could have stored.
TEST(ImportDateiPruefung, DateiGrenzen)
{
    // Exactly MaxPunktezeilen rows, followed by an empty line and a line of blank fields, is still
    // valid. Because the last name is Name5000, MaxPunktezeilen is 5001, which matches the message
    // below.
    Importpruefung p = PunkteDateiLesen(PunktedateiSchreiben(QStringLiteral("voll.csv"), Schuelerzeilen(MaxPunktezeilen) + "\r\n;;\r\n"));
    EXPECT_EQ(p.ergebnis, Importpruefung::Ergebnis::Gueltig);
    EXPECT_EQ(p.zeilen.size(), size_t(MaxPunktezeilen));
    EXPECT_EQ(p.zeilen.back().name, QStringLiteral("Name5000 Vorname"));

    // One row more than the limit refuses the file, and no rows are returned.
    p = PunkteDateiLesen(PunktedateiSchreiben(QStringLiteral("zuviel.csv"), Schuelerzeilen(MaxPunktezeilen + 1)));
    EXPECT_EQ(p.ergebnis, Importpruefung::Ergebnis::ZuVieleZeilen);
    EXPECT_TRUE(p.zeilen.empty());
    EXPECT_EQ(ZuVieleZeilenText(), QStringLiteral("Die Punkte wurden nicht importiert. Die Datei enthält mehr als 5001 Schüler, "
                                                  "so viele kann die Leistungskontor nicht aufnehmen."));
    // Bad lines do not hide the count.
    EXPECT_EQ(PunkteImportPruefen(QString::fromLatin1(Schuelerzeilen(MaxPunktezeilen + 1).replace(";12\r", ";x\r")).split("\r\n")).ergebnis,
              Importpruefung::Ergebnis::ZuVieleZeilen);

    // Each value is one unit over its limit: a name of MaxPunktefeld+1 characters, points of
    // MaxPunktefeld+1 digits, and a line longer than MaxPunktezeilenbytes.
    const QByteArray langerName(MaxPunktefeld + 1, 'n');
    const QByteArray langePunkte = "1" + QByteArray(MaxPunktefeld, '0');
    const QByteArray langeZeile = "Lang;Zeile;1;k;;;3;" + QByteArray(MaxPunktezeilenbytes, 'x');
    // A name that is too long is caught in either Nachname or Vorname. Checking goes on past every
    // length error, so the last line, which has no CR LF, still reports its own fault.
    p = PunkteDateiLesen(PunktedateiSchreiben(QStringLiteral("lang.csv"), Kopf.toLatin1() + "\r\nBerg;Tim;1;k;;;3\r\n" + langerName
                                                                             + ";Eva;2;k;;;4\r\nZorn;" + langerName + ";3;k;;;5\r\nAdler;Eva;4;k;;;"
                                                                             + langePunkte + "\r\n" + langeZeile + "\r\nAlt;Otto;5;k;;;abc"));
    EXPECT_EQ(p.ergebnis, Importpruefung::Ergebnis::FehlerhafteZeilen);
    EXPECT_TRUE(p.zeilen.empty());
    EXPECT_EQ(p.fehler, (QStringList{"Zeile 3: Name zu lang", "Zeile 4: Name zu lang", "Zeile 5: Punkte zu lang",
                                     "Zeile 6: Zeile zu lang", "Zeile 7: keine Zahl: abc"}));

    // A header too long to be one, and a file that is not there.
    EXPECT_EQ(PunkteDateiLesen(PunktedateiSchreiben(QStringLiteral("kopf.csv"), Kopf.toLatin1() + QByteArray(MaxPunktezeilenbytes, ';')))
                  .ergebnis,
              Importpruefung::Ergebnis::KeineImportdatei);
    // A missing file gives Unlesbar, which is not the same result as a file with a wrong header.
    EXPECT_EQ(PunkteDateiLesen(TestDatei(QStringLiteral("fehlt.csv"))).ergebnis, Importpruefung::Ergebnis::Unlesbar);

    // Only the first bad lines are kept; the message counts the others.
    QByteArray fehlerhaft = Kopf.toLatin1() + "\r\n";
    // With 3000 bad lines, only the first FehlerAngezeigt messages are stored, while fehlerAnzahl
    // counts all 3000. The text therefore ends at Zeile 21 and adds 3000 − 20 = 2980 further
    // lines.
    for (int i = 0; i < 3000; ++i)
        fehlerhaft += "Meier;Anna;1;k;;;abc\r\n";
    p = PunkteDateiLesen(PunktedateiSchreiben(QStringLiteral("fehler.csv"), fehlerhaft));
    EXPECT_EQ(p.fehler.size(), FehlerAngezeigt);
    EXPECT_EQ(p.fehlerAnzahl, 3000);
    EXPECT_TRUE(FehlerhafteZeilenText(p.fehler, p.fehlerAnzahl).endsWith(QStringLiteral("\rZeile 21: keine Zahl: abc\r… und 2980 weitere")));
}

// Points fields of the greatest length a line may carry are quoted by their start: the
// message for a file full of them stays short and still names every line it lists.
TEST(ImportDateiPruefung, LangePunktefelderGekuerztZitiert)
{
    // Three 32000-character fields, one for each kind of number error: no number, negative (−0…01)
    // and over 200 (0…0201).
    const QByteArray felder[] = {QByteArray(32000, 'x'), "-" + QByteArray(31998, '0') + "1", QByteArray(31997, '0') + "201"};
    const QString arten[] = {QStringLiteral("keine Zahl: "), QStringLiteral("negative Punkte: "), QStringLiteral("mehr als 200 Punkte: ")};
    QByteArray datei = Kopf.toLatin1() + "\r\n";
    QStringList erwartet;
    for (int i = 0; i < 25; ++i) {
        datei += "Berg;Tim;1;k;;;" + felder[i % 3] + "\r\n";
        // Only the first FehlerAngezeigt lines get a message, and each message quotes the field's
        // first PunkteZitatZeichen characters plus its full length.
        if (i < FehlerAngezeigt)
            erwartet << QStringLiteral("Zeile %1: ").arg(i + 2) + arten[i % 3] + QString::fromLatin1(felder[i % 3].left(PunkteZitatZeichen))
                            + QStringLiteral(" … (32000 Zeichen)");
    }
    const Importpruefung p = PunkteDateiLesen(PunktedateiSchreiben(QStringLiteral("lange.csv"), datei));
    EXPECT_EQ(p.ergebnis, Importpruefung::Ergebnis::FehlerhafteZeilen);
    EXPECT_TRUE(p.zeilen.empty());
    const QString text = FehlerhafteZeilenText(p.fehler, p.fehlerAnzahl);
    ASSERT_LT(text.size(), 6000); // before the lines are compared, which would print them whole
    EXPECT_EQ(p.fehler, erwartet);
    EXPECT_TRUE(text.endsWith(QStringLiteral(" … (32000 Zeichen)\r… und 5 weitere")));
}
