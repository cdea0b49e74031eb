// Exports by their exact bytes: the file text of each format, hostile cells, and the
// skeleton's dialog, replace question, cancel and failed writes.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "platform/Codec1252.h"
#include "platform/Dialog.h"
#include "platform/steuerelemente/Grid.h"
#include "printing/export/Exportieren.h"
#include "printing/export/Exporttext.h"

namespace {
// A file that cannot be opened reads as "<fehlt>", so a missing file never matches expected
// content, not even empty content.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A header row and two students, the shared input for the format tests.
const QList<QStringList> ZweiSchueler = {
    {QStringLiteral("Name"), QStringLiteral("Mathematik"), QStringLiteral("Religion")},
    {QStringLiteral("Auer Anna"), QStringLiteral("ja"), QStringLiteral("rk")},
    {QStringLiteral("Bauer Ben"), QStringLiteral("nein"), QStringLiteral("ev")},
};

// The ü makes the file encoding visible in the written bytes.
const QString Titel = QStringLiteral("Schülerliste der Klasse 5a im Schuljahr 2006/07");
}

TEST(Exporttext, FormateDerListe)
{
    struct Fall {
        int index;
        const char* erwartet;
    };
    // Index 1 separates cells with ';', 2 with a tab, 3 with ','; 4 gives HTML. Every cell, the
    // last one too, is followed by its separator. The title is followed by an empty line and the
    // text ends with one. In HTML each row begins with "<tr><td>" and CR LF and ends with an extra
    // empty cell.
    const Fall faelle[] = {
        {1, "Schülerliste der Klasse 5a im Schuljahr 2006/07\r\n\r\n"
            "Name;Mathematik;Religion;\r\nAuer Anna;ja;rk;\r\nBauer Ben;nein;ev;\r\n\r\n"},
        {2, "Schülerliste der Klasse 5a im Schuljahr 2006/07\r\n\r\n"
            "Name\tMathematik\tReligion\t\r\nAuer Anna\tja\trk\t\r\nBauer Ben\tnein\tev\t\r\n\r\n"},
        {3, "Schülerliste der Klasse 5a im Schuljahr 2006/07\r\n\r\n"
            "Name,Mathematik,Religion,\r\nAuer Anna,ja,rk,\r\nBauer Ben,nein,ev,\r\n\r\n"},
        {4, "<body><p>Schülerliste der Klasse 5a im Schuljahr 2006/07</p><table BORDER><tr><td>\r\n"
            "Name</td><td>Mathematik</td><td>Religion</td><td></td></tr><tr><td>\r\n"
            "Auer Anna</td><td>ja</td><td>rk</td><td></td></tr><tr><td>\r\n"
            "Bauer Ben</td><td>nein</td><td>ev</td><td></td></tr></table></body>\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.index);
        EXPECT_EQ(Exporttext(Exportart::Liste, Titel, ZweiSchueler, f.index), QString::fromUtf8(f.erwartet));
    }
}

TEST(Exporttext, Beurteilungen)
{
    const QString titel = QStringLiteral("Schülerbeurteilungen der Klasse 5a im Schuljahr 2006/07 (1. Halbjahr)");
    // The head holds the fixed column titles and opens the first data row, so the head and end
    // alone make one empty row.
    const QString kopf = QStringLiteral("<body><p>") + titel +
                         QStringLiteral("</p><table BORDER><tr><td>Name</td><td>Beurteilung</td></tr><tr><td>\r\n");
    const QString ende = QStringLiteral("</td></tr></table></body>\r\n");
    // Without students: head and end only, so the table has one empty row.
    EXPECT_EQ(Exporttext(Exportart::Beurteilungen, titel, {}, 1), kopf + ende);
    // The text keeps its line breaks; both filter indices give the same text.
    const QList<QStringList> zeilen = {{QStringLiteral("Auer Anna"), QStringLiteral("Fleißig.\r\nHilfsbereit.")},
                                       {QStringLiteral("Bauer Ben"), QString()}};
    // Rows are joined by "</td></tr><tr><td>" and CR LF. An empty text gives an empty cell, and
    // unlike the list HTML there is no extra trailing cell.
    const QString erwartet = kopf + QStringLiteral("Auer Anna</td><td>Fleißig.\r\nHilfsbereit.</td></tr><tr><td>\r\n") +
                             QStringLiteral("Bauer Ben</td><td>") + ende;
    EXPECT_EQ(Exporttext(Exportart::Beurteilungen, titel, zeilen, 1), erwartet);
    EXPECT_EQ(Exporttext(Exportart::Beurteilungen, titel, zeilen, 2), erwartet);
}

TEST(Exporttext, FeindlicheZellenBleibenZellen)
{
    const QList<QStringList> zeilen = {{QStringLiteral("Mayer; Max"), QStringLiteral("2,3"),
                                        QStringLiteral("sagt \"hallo\""), QStringLiteral("a\r\nb"),
                                        QStringLiteral("<script>&"), QStringLiteral("x\ty")}};
    const QString titel = QStringLiteral("Klasse \"5a\"; 2,3");
    // Semicolon format: cells holding ';', '"' or CR LF are quoted with inner quotes doubled,
    // while ',', the tab and "<script>&" stay bare. The title follows the same rule.
    EXPECT_EQ(Exporttext(Exportart::Liste, titel, zeilen, 1),
              QStringLiteral("\"Klasse \"\"5a\"\"; 2,3\"\r\n\r\n"
                             "\"Mayer; Max\";2,3;\"sagt \"\"hallo\"\"\";\"a\r\nb\";<script>&;x\ty;\r\n\r\n"));
    // Tab format: the tab cell is quoted, and ';' no longer forces quotes.
    EXPECT_EQ(Exporttext(Exportart::Liste, titel, zeilen, 2),
              QStringLiteral("\"Klasse \"\"5a\"\"; 2,3\"\r\n\r\n"
                             "Mayer; Max\t2,3\t\"sagt \"\"hallo\"\"\"\t\"a\r\nb\"\t<script>&\t\"x\ty\"\t\r\n\r\n"));
    // Comma format: "2,3" is now quoted and "Mayer; Max" is not.
    EXPECT_EQ(Exporttext(Exportart::Liste, titel, zeilen, 3),
              QStringLiteral("\"Klasse \"\"5a\"\"; 2,3\"\r\n\r\n"
                             "Mayer; Max,\"2,3\",\"sagt \"\"hallo\"\"\",\"a\r\nb\",<script>&,x\ty,\r\n\r\n"));
    // HTML escapes quotes, '<', '>' and '&' as entities; CR LF and the tab pass through unchanged.
    EXPECT_EQ(Exporttext(Exportart::Liste, titel, zeilen, 4),
              QStringLiteral("<body><p>Klasse &quot;5a&quot;; 2,3</p><table BORDER><tr><td>\r\n"
                             "Mayer; Max</td><td>2,3</td><td>sagt &quot;hallo&quot;</td><td>a\r\nb</td><td>"
                             "&lt;script&gt;&amp;</td><td>x\ty</td><td></td></tr></table></body>\r\n"));
}

namespace {
// A student table as tab 0 shows it: group headings, column titles, two students, entry row.
struct Tabelle {
    Grid grid{QStringLiteral("tblSSchueler")};
    Tabelle(const QList<QStringList>& zeilen)
    {
        grid.SetCols(int(zeilen.value(0).size()));
        // Row 0 holds the group heading and the data starts at row 1. The last row stays empty, so
        // there are two more rows than data lines.
        grid.SetRows(int(zeilen.size()) + 2);
        for (int r = 0; r < zeilen.size(); ++r)
            for (int c = 0; c < zeilen[r].size(); ++c)
                grid.SetTextMatrix(r + 1, c, zeilen[r][c]);
        // The exported files start at the "Name" row and end after the last student, so neither
        // this heading row nor the empty last row is written.
        grid.SetTextMatrix(0, 0, QStringLiteral("Gruppe"));
    }
    // Filters are "description|pattern" pairs. The assessments variant offers two HTML choices;
    // the list variant offers one.
    Exportauftrag auftrag(bool beurteilungen = false) const
    {
        return {&grid, 1, beurteilungen, Titel, QStringLiteral("Schülerliste exportieren"),
                beurteilungen ? QStringLiteral("HTML-Format (*.doc)|*.doc|HTML-Format (*.htm)|*.htm")
                              : QStringLiteral("Tabellen-Format mit Semikolon (*.csv)|*.csv")};
    }
};

// The same text as index 1 of FormateDerListe, as Windows-1252 bytes in which ü is a single byte.
QByteArray format1()
{
    return "Sch\xfclerliste der Klasse 5a im Schuljahr 2006/07\r\n\r\n"
           "Name;Mathematik;Religion;\r\nAuer Anna;ja;rk;\r\nBauer Ben;nein;ev;\r\n\r\n";
}
}

TEST(Exportieren, SchreibtDieZeilenDerTabelleInWindows1252)
{
    const Tabelle t(ZweiSchueler);
    CommonDialog dialog;
    dialog.FileName = QStringLiteral("zuletzt.txt");
    DialogSkript dialoge;
    const QString datei = TestDatei(QStringLiteral("liste.csv"));
    // The scripted save dialog answers with datei and filter index 1, which selects the semicolon
    // format.
    dialoge.Datei(datei, 1);
    Exportieren(t.auftrag(), dialog, nullptr);
    ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
    const DialogSkript::Aufruf& d = dialoge.Gezeigt()[0];
    EXPECT_EQ(d.art, QStringLiteral("save"));
    EXPECT_EQ(d.DialogTitle, QStringLiteral("Schülerliste exportieren"));
    // The dialog is opened with filter index 0 and keeps its earlier file name; the export does
    // not preset either.
    EXPECT_EQ(d.FilterIndex, 0);
    EXPECT_EQ(d.FileName, QStringLiteral("zuletzt.txt")); // the dialog keeps its last name
    EXPECT_EQ(inhalt(datei), format1());
}

namespace {
// The rows of a CSV file as a spreadsheet splits them: on the file's bytes, with quoted
// cells and doubled inner quotes; then each cell's Windows-1252 text.
QList<QStringList> csvLesen(const QByteArray& bytes, char trenner)
{
    QList<QStringList> zeilen;
    QStringList zeile;
    QByteArray zelle;
    bool inQuotes = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inQuotes) {
            // Inside quotes, a doubled quote gives one quote character and a single quote ends the
            // quoted part.
            if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"')
                zelle += bytes[++i];
            else if (c == '"')
                inQuotes = false;
            else
                zelle += c;
        } else if (c == '"') {
            // A quote outside quotes starts quoting even in the middle of a cell.
            inQuotes = true;
        } else if (c == trenner) {
            // Bytes are split before decoding, so an unquoted ';' from a "&#N;" reference would
            // split its cell here.
            zeile << Windows1252Dekodieren(zelle);
            zelle.clear();
        } else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            zeile << Windows1252Dekodieren(zelle);
            zelle.clear();
            zeilen << zeile;
            zeile.clear();
            ++i;
        } else {
            zelle += c;
        }
    }
    // A last row with no closing CR LF is dropped.
    return zeilen;
}
}

// A character beyond Windows-1252 is written as "&#N;": its ';' must not split the cell.
TEST(Exportieren, ZeichenAusserhalbVonWindows1252BleibenInIhrerZelle)
{
    // Ł and ř are not in Windows-1252, so both names are written with character references.
    const QStringList schueler = {QStringLiteral("Łukasz"), QStringLiteral("Dvořák"), QStringLiteral("ja")};
    const Tabelle t({schueler});
    const char trenner[] = {';', '\t', ','};
    for (int format = 1; format <= 3; ++format) {
        SCOPED_TRACE(format);
        CommonDialog dialog;
        DialogSkript dialoge;
        const QString datei = TestDatei(QStringLiteral("liste%1.csv").arg(format));
        // The filter index the dialog returns picks the format, and each format is read back with
        // its own separator.
        dialoge.Datei(datei, format);
        Exportieren(t.auftrag(), dialog, nullptr);
        const QByteArray bytes = inhalt(datei);
        const QList<QStringList> zeilen = csvLesen(bytes, trenner[format - 1]);
        // Four rows: title, empty line, the student and the closing empty line. The student row
        // gets an empty last cell from its trailing separator.
        ASSERT_EQ(zeilen.size(), 4) << bytes.toStdString();
        EXPECT_EQ(zeilen[2], schueler + QStringList{QString()}) << bytes.toStdString();
    }
}

TEST(Exportieren, DocUndHtmSindDasselbeHtml)
{
    // €, „ and “ exist in Windows-1252; ā (U+0101) does not and becomes "&#257;".
    const Tabelle t({{QStringLiteral("Auer Anna"), QStringLiteral("Gut € „so“ \u0101")}});
    CommonDialog dialog;
    DialogSkript dialoge;
    // The .doc file is answered with filter index 1 and the .htm file with 2; both exports must
    // produce the same bytes.
    dialoge.Datei(TestDatei(QStringLiteral("b.doc")), 1);
    dialoge.Datei(TestDatei(QStringLiteral("b.htm")), 2);
    Exportieren(t.auftrag(true), dialog, nullptr);
    Exportieren(t.auftrag(true), dialog, nullptr);
    const QByteArray doc = inhalt(TestDatei(QStringLiteral("b.doc")));
    EXPECT_EQ(doc, inhalt(TestDatei(QStringLiteral("b.htm"))));
    // Windows-1252 bytes for € „ “, a character reference beyond it.
    EXPECT_TRUE(doc.contains("Auer Anna</td><td>Gut \x80 \x84so\x93 &#257;</td></tr></table></body>\r\n"))
        << doc.toStdString();
}

TEST(Exportieren, ErsetzenNurNachJa)
{
    const Tabelle t(ZweiSchueler);
    const QString datei = TestDatei(QStringLiteral("alt.csv"));
    const QString frage = QStringLiteral("Soll die bereits existierende Datei ") + datei + QStringLiteral(" ersetzt werden?");
    // Each round rewrites the old file, so only the Ja answer may replace it; Nein and Abbrechen
    // leave "alt" in place.
    for (const Antwort antwort : {Antwort::Nein, Antwort::Abbrechen, Antwort::Ja}) {
        schreiben(datei, "alt\r\n");
        CommonDialog dialog;
        DialogSkript dialoge;
        MeldungsSkript meldungen;
        dialoge.Datei(datei, 1);
        meldungen.Erwarte(frage, antwort, QStringLiteral("Leistungskontor"));
        Exportieren(t.auftrag(), dialog, nullptr);
        meldungen.PruefeAlleGezeigt();
        ASSERT_EQ(meldungen.Gezeigt().size(), 1u);
        EXPECT_EQ(meldungen.Gezeigt()[0].knoepfe, Knoepfe::JaNeinAbbrechen);
        EXPECT_EQ(inhalt(datei), antwort == Antwort::Ja ? format1() : QByteArray("alt\r\n"));
    }
}

TEST(Exportieren, AbbruchUndLeererNameSchreibenNichts)
{
    const Tabelle t(ZweiSchueler);
    CommonDialog dialog;
    DialogSkript dialoge;
    // The first export is cancelled and the second gets an empty name; neither may create a file
    // in the test folder.
    dialoge.Abbrechen();
    dialoge.Datei(QString(), 1);
    Exportieren(t.auftrag(), dialog, nullptr);
    Exportieren(t.auftrag(), dialog, nullptr);
    EXPECT_EQ(QDir(TestOrdner()).entryList(QDir::Files), QStringList());
}

TEST(Exportieren, FehlgeschlagenesSchreibenMeldetUndBehaeltDieAlteDatei)
{
    const Tabelle t(ZweiSchueler);
    // Write-protected (refused also as root) and a folder that cannot exist under a file.
    const QString geschuetzt = TestDatei(QStringLiteral("geschuetzt.csv"));
    schreiben(geschuetzt, "alt\r\n");
    // Owner read permission only, so the replace goes ahead but the write fails.
    QFile(geschuetzt).setPermissions(QFileDevice::ReadOwner);
    // A plain file named "datei" means "datei/liste.csv" has a file where its folder should be.
    schreiben(TestDatei(QStringLiteral("datei")), "x");
    const QString unmoeglich = TestDatei(QStringLiteral("datei/liste.csv"));

    CommonDialog dialog;
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Datei(geschuetzt, 1);
    // The expected messages are listed in the order they appear: the replace question for the
    // existing file, then the warning after its failed write. The second export asks no question,
    // because its file does not exist, and only warns.
    meldungen.Erwarte(QStringLiteral("Soll die bereits existierende Datei ") + geschuetzt +
                          QStringLiteral(" ersetzt werden?"),
                      Antwort::Ja);
    meldungen.Erwarte(QStringLiteral("Die Datei ") + geschuetzt + QStringLiteral(" konnte nicht geschrieben werden!"),
                      Antwort::OK, QStringLiteral("Warnung:"));
    dialoge.Datei(unmoeglich, 1);
    meldungen.Erwarte(QStringLiteral("Die Datei ") + unmoeglich + QStringLiteral(" konnte nicht geschrieben werden!"),
                      Antwort::OK, QStringLiteral("Warnung:"));
    Exportieren(t.auftrag(), dialog, nullptr);
    Exportieren(t.auftrag(), dialog, nullptr);
    EXPECT_EQ(inhalt(geschuetzt), QByteArray("alt\r\n"));
    // Write permission is given back so the protected file can be removed afterwards.
    QFile(geschuetzt).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
