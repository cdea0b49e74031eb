// The list import on the student-list tab: a class list from the school office read by
// the import mask, marked, and taken into the class with participation in its subjects.
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include "SchuelerlisteTesthilfe.h"
#include "common/Rohrleitung.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/schuelerliste/dlgImport.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/Zeitgeber.h"

namespace {
// Processes events in slices of at most 20 ms until ms milliseconds have passed. This lets the
// dialog's timer fire during the wait, which a plain sleep would block.
void warten(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Starts from the student-list window set up by the base fixture. It titles student data column 5,
// selects class 5a and writes a three-line class list that every test opens.
class ListenImport : public SchuelerlisteFenster {
protected:
    void SetUp() override
    {
        SchuelerlisteFenster::SetUp();
        // This gives the mask field %Geschlecht% a data column. The first test finds it stored in
        // Daten[5].
        Parameter.SchuelerdatenTitel[5] = QStringLiteral("Geschlecht");
        klasseWaehlen(QStringLiteral("5a"));
        liste = TestDatei(QStringLiteral("klasse 5a.txt"));
        // The QFile is closed when it goes out of scope at the end of SetUp, so the bytes are on
        // disk before a test reads the list.
        QFile f(liste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Windows-1252 from the school office: ü is 0xFC, ö 0xF6.
        f.write("Kern, Udo, m, rk, 1.2.96\r\nLang, Ida, w, ev, 3.4.96\r\nM\xFCller, J\xF6rg, m, rk, 5.6.96\r\n");
    }

    // Collects every cell of row r, so a whole row can be compared in one expectation.
    static QStringList zeile(const Grid& g, int r)
    {
        QStringList texte;
        for (int c = 0; c < g.Cols(); ++c)
            texte << g.TextMatrix(r, c);
        return texte;
    }

    QString liste;
};

TEST_F(ListenImport, DreiZeilenInDieKlasse)
{
    // The dialog handler, the file answer and the expected messages are registered before
    // ImportZeigen. ImportZeigen opens dlgImport modally and runs the lambda inside it.
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Modal("dlgImport", [&](QDialog& d) {
        auto& dlg = static_cast<dlgImport&>(d);
        // The click below targets a pixel position, so the dialog is shown first.
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Import von Schülern aus Listen"));
        EXPECT_EQ(dlg.txtImportmaske->Text(), QStringLiteral("%Name%, %Vorname%, %Geschlecht%, %Religion%, %%"));
        // Takes the path scripted by dialoge.Datei, through the Open dialog checked after
        // ImportZeigen.
        dlg.btOpen->click();
        const Grid& g = *dlg.tblImport;
        // There is a header row plus one row per line. The mask's five fields give only four
        // columns: the mark, Name and Vorname joined as "Kern Udo", Geschlecht and Religion, with
        // the %% field dropped.
        ASSERT_EQ(g.Rows(), 4);
        EXPECT_EQ(zeile(g, 0), QStringList({"Import", "Name", "Geschlecht", "Religion"}));
        EXPECT_EQ(zeile(g, 1), QStringList({"nein", "Kern Udo", "m", "rk"}));
        // The Windows-1252 bytes are decoded to ü and ö.
        EXPECT_EQ(zeile(g, 3), QStringList({"nein", QStringLiteral("Müller Jörg"), "m", "rk"}));
        EXPECT_EQ(dlg.txtDateiname->Text(), liste);

        // Marks every row "ja", so the click below unmarks only row 2.
        dlg.btAlle->click();
        // A click on Lang's row takes her out again.
        const QPoint punkt(TwipsZuPixel(g.ColPos(1) + 60), TwipsZuPixel(g.RowPos(2) + 60));
        Klicken(dlg.tblImport, punkt);
        EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("nein"));
        EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("ja"));
        // Asks for confirmation. The scripted Yes imports, and the lambda ends here.
        dlg.btImport->click();
    });
    dialoge.Datei(liste);
    meldungen.Erwarte(QStringLiteral("Wollen Sie wirklich alle markierten Schüler in die Klasse 5a aufnehmen ?"),
                      Antwort::Ja, QStringLiteral("Sicherheitsabfrage"));
    ImportZeigen();
    dialoge.PruefeAlleGezeigt();
    EXPECT_EQ(dialoge.Gezeigt()[0].DialogTitle, QStringLiteral("Öffnen"));
    EXPECT_EQ(dialoge.Gezeigt()[0].Filter, QStringLiteral("Import-Listen (*.*)|*.*"));

    // The class had three students; the two rows still marked, Kern and Müller, make five.
    ASSERT_EQ(AnzahlSchueler, 5);
    const SchuelerSatz& kern = Schueler[3];
    EXPECT_EQ(kern.Name, QStringLiteral("Kern Udo"));
    // The new IDs follow one another in row order: 10003 for Kern, 10004 for Müller.
    EXPECT_EQ(kern.ID, 10003);
    EXPECT_EQ(kern.Klasse, QStringLiteral("5a"));
    EXPECT_EQ(kern.Jahr, QStringLiteral("2006/07"));
    EXPECT_EQ(kern.Daten[5], QStringLiteral("m"));
    EXPECT_EQ(kern.Daten[3], QStringLiteral("rk"));
    // The mask has no field for column 1, so it stays empty.
    EXPECT_TRUE(kern.Daten[1].isEmpty());
    EXPECT_EQ(Schueler[4].Name, QStringLiteral("Müller Jörg"));
    EXPECT_EQ(Schueler[4].ID, 10004);
    // Each imported student gets a participation record "ja" in Mathe and Sport, but none in
    // Kunst.
    for (const int32_t id : {10003, 10004})
        for (const int32_t fach : {Mathe, Sport})
            EXPECT_EQ(Noten[NotenIndex(id, fach)].Teilnahme, QStringLiteral("ja")) << id << " " << fach;
    EXPECT_EQ(NotenIndex(10003, Kunst), -1);
    EXPECT_TRUE(DatenGeaendert);
    // The student table was refilled with them.
    EXPECT_GE(zeileVon(QStringLiteral("Kern Udo")), 2);
    EXPECT_GE(zeileVon(QStringLiteral("Müller Jörg")), 2);
    EXPECT_EQ(zeileVon(QStringLiteral("Lang Ida")), -1);
}

TEST_F(ListenImport, NeinUndAbbruchNehmenNichtsAuf)
{
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Modal("dlgImport", [&](QDialog& d) {
        auto& dlg = static_cast<dlgImport&>(d);
        dlg.btOpen->click();
        dlg.btAlle->click();
        // The answer No leaves the dialog open, so the buttons below still act on it.
        dlg.btImport->click(); // No: nothing happens
        EXPECT_EQ(AnzahlSchueler, 3);
        // Sets every mark back to "nein".
        dlg.btKeinen->click();
        EXPECT_EQ(dlg.tblImport->TextMatrix(3, 0), QStringLiteral("nein"));
        dlg.btAbbruch->click();
    });
    dialoge.Datei(liste);
    meldungen.Erwarte(QStringLiteral("Wollen Sie wirklich alle markierten Schüler in die Klasse 5a aufnehmen ?"),
                      Antwort::Nein);
    ImportZeigen();
    EXPECT_EQ(AnzahlSchueler, 3);
    EXPECT_FALSE(DatenGeaendert);

    // Nothing marked and Yes: nothing created, the table refilled, the dialog closed.
    dialoge.Modal("dlgImport", [&](QDialog& d) {
        auto& dlg = static_cast<dlgImport&>(d);
        dlg.btOpen->click();
        // With Yes the dialog closes by itself, so this lambda has no cancel click.
        dlg.btImport->click();
    });
    dialoge.Datei(liste);
    meldungen.Erwarte(QStringLiteral("Wollen Sie wirklich alle markierten Schüler in die Klasse 5a aufnehmen ?"),
                      Antwort::Ja);
    ImportZeigen();
    EXPECT_EQ(AnzahlSchueler, 3);
}

TEST_F(ListenImport, LeereZeileGibtKeinenSchueler)
{
    QFile f(liste);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Four lines: a name, an empty line, a line of spaces and another name.
    f.write("Kern, Udo\r\n\r\n  \r\nLang, Ida\r\n");
    f.close();
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Modal("dlgImport", [&](QDialog& d) {
        auto& dlg = static_cast<dlgImport&>(d);
        dlg.btOpen->click();
        // A header row plus all four lines, the blank ones included.
        ASSERT_EQ(dlg.tblImport->Rows(), 5);
        EXPECT_EQ(dlg.tblImport->TextMatrix(2, 0), QStringLiteral("nein")); // the empty line is a row
        dlg.btAlle->click();
        dlg.btImport->click();
    });
    dialoge.Datei(liste);
    meldungen.Erwarte(QStringLiteral("Wollen Sie wirklich alle markierten Schüler in die Klasse 5a aufnehmen ?"),
                      Antwort::Ja);
    ImportZeigen();
    // Rows without a name make no nameless students.
    ASSERT_EQ(AnzahlSchueler, 5);
    EXPECT_EQ(Schueler[3].Name, QStringLiteral("Kern Udo"));
    EXPECT_EQ(Schueler[4].Name, QStringLiteral("Lang Ida"));
}

TEST_F(ListenImport, KapazitaetWirdVorherGeprueft)
{
    // Room for one more student only: the batch of three is refused as a whole.
    Parameter.NaechsteSchuelerID = GrenzeSchuelerID - 1;
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Modal("dlgImport", [&](QDialog& d) {
        auto& dlg = static_cast<dlgImport&>(d);
        dlg.btOpen->click();
        dlg.btAlle->click();
        dlg.btImport->click();
        // After the refusal the dialog stays open and is cancelled here.
        dlg.btAbbruch->click();
    });
    dialoge.Datei(liste);
    meldungen.Erwarte(QStringLiteral("Wollen Sie wirklich alle markierten Schüler in die Klasse 5a aufnehmen ?"),
                      Antwort::Ja);
    meldungen.Erwarte(QStringLiteral("Die Schülernummern von 10000 bis 49999 reichen nicht für 3 weitere "
                                     "Schüler.\rEs wurde kein Schüler aufgenommen."));
    ImportZeigen();
    EXPECT_EQ(AnzahlSchueler, 3);
    // The grade records are untouched as well, so nothing of the batch was written.
    EXPECT_EQ(AnzahlNoten, 6);
}

TEST_F(ListenImport, BinaereDateiUndHilfe)
{
    const QString bild = TestDatei(QStringLiteral("foto.jpg"));
    QFile f(bild);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The 11 bytes include NUL bytes, which makes the file unreadable as text.
    f.write(QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11));
    f.close();
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Modal("dlgImport", [&](QDialog& d) {
        auto& dlg = static_cast<dlgImport&>(d);
        dlg.btOpen->click();
        // After the refusal the preview holds only the header and one empty row.
        EXPECT_EQ(dlg.tblImport->Rows(), 2);
        EXPECT_EQ(dlg.tblImport->TextMatrix(1, 1), QString());
        dlg.btHilfe->click();
        dlg.btAbbruch->click();
    });
    dialoge.Datei(bild);
    meldungen.Erwarte(QStringLiteral("Die Datei ") + bild
                          + QStringLiteral(" ist keine Textdatei und kann nicht als Schülerliste gelesen werden!"),
                      Antwort::OK, QStringLiteral("Hinweis:"));
    meldungen.Erwarte(ImportmaskenHilfe(), Antwort::OK, QStringLiteral("Leistungskontor"));
    ImportZeigen();
    // The help text is 28 lines joined by CR LF.
    const QStringList hilfe = ImportmaskenHilfe().split(QStringLiteral("\r\n"));
    ASSERT_EQ(hilfe.size(), 28);
    EXPECT_EQ(hilfe[4], QStringLiteral("         Sonnbichler;Quirin;Lindenstraße 3;Hamburg;ev;m"));
    EXPECT_EQ(hilfe[15], QStringLiteral("         %Religion%"));
    EXPECT_EQ(hilfe.last(), QStringLiteral("Verwenden Sie %% wenn eine Spalte nicht importiert werden soll."));
}

// A pipe or a folder picked as the list: the preview stays empty and the message says
// that it cannot be read.
TEST_F(ListenImport, PipeUndOrdnerWerdenNichtGelesen)
{
    const QString rohr = TestDatei(QStringLiteral("klasse 5b.txt"));
    Rohrleitung pipe(rohr, "Kern, Udo, m, rk\r\n");
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Modal("dlgImport", [&](QDialog& d) {
        auto& dlg = static_cast<dlgImport&>(d);
        // Each click takes the next scripted path: first the pipe, then the test folder. The
        // preview is empty both times.
        for (int i = 0; i < 2; ++i) {
            dlg.btOpen->click();
            EXPECT_EQ(dlg.tblImport->Rows(), 2);
            EXPECT_EQ(dlg.tblImport->TextMatrix(1, 1), QString());
        }
        dlg.btAbbruch->click();
    });
    for (const QString& pfad : {rohr, TestOrdner()}) {
        dialoge.Datei(pfad);
        meldungen.Erwarte(QStringLiteral("Die Datei ") + pfad
                              + QStringLiteral(" kann nicht gelesen werden!\rMöglicherweise fehlen Ihnen die Leserechte oder "
                                               "die Datei ist gesperrt."),
                          Antwort::OK, QStringLiteral("Hinweis:"));
    }
    ImportZeigen();
    // Checks that both read messages were shown, in order.
    meldungen.PruefeAlleGezeigt();
    dialoge.PruefeAlleGezeigt();
    EXPECT_EQ(AnzahlSchueler, 3);
}

TEST_F(ListenImport, MaskeWirdNach1500msEinmalAngewandt)
{
    // The stored mask ends in an unclosed %Geschlecht, which yields no column. That leaves only
    // the mark and Name, the two columns expected below.
    SaveSetting(QStringLiteral("Importmaske"), QStringLiteral("%Name%, %Vorname%, %Geschlecht"));
    dlgImport dlg(Hauptfenster);
    dlg.Form_Load();
    // Stops the timer so the mask is applied once by the validation below and the test starts from
    // known columns.
    dlg.timTimer->SetEnabled(false); // the stored mask applied at once, for a known start
    dlg.txtDateiname->SetText(liste);
    dlg.txtImportmaske_Validate();
    dlg.show();
    const Grid& g = *dlg.tblImport;
    ASSERT_EQ(g.Cols(), 2);
    dlg.btAlle->click();

    QElapsedTimer uhr;
    uhr.start();
    QWidget* feld = dlg.txtImportmaske->Editor();
    // Puts the caret at the end, so the typed characters extend the stored mask.
    dlg.txtImportmaske->SetSelStart(dlg.txtImportmaske->Text().size()); // typing at the end
    // This first keystroke closes %Geschlecht% and starts the 1500 ms wait.
    TasteDruecken(feld, Qt::Key_Percent, Qt::NoModifier, QStringLiteral("%"));
    warten(1000);
    // After 1000 ms the marks set by btAlle are still there, so the grid has not been rebuilt yet.
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("ja")); // not applied yet
    // The second keystroke comes about 1000 ms in. Had it restarted the wait, the mask would apply
    // near 2500 ms, after the 1700 ms loop has ended.
    TasteDruecken(feld, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    while (uhr.elapsed() < 1700)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Applied 1500 ms after the first keystroke, with the text of both.
    ASSERT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("Geschlecht"));
    // Applying the mask rebuilds the grid, which sets every mark back to "nein". The new mask is
    // stored as well.
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("nein"));
    EXPECT_EQ(GetSetting(QStringLiteral("Importmaske"), QString()), QStringLiteral("%Name%, %Vorname%, %Geschlecht%,"));
    dlg.btAlle->click();
    // Marks again and waits until about 3100 ms. A second firing would have cleared the marks
    // again.
    warten(1400); // past 2500 ms, where a restarted timer would have fired
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("ja"));
    EXPECT_FALSE(dlg.timTimer->Enabled());
}
// A file with a huge line (picked by mistake) shows it cut with a mark in the preview.
TEST_F(ListenImport, UeberlangeZeileGekuerzt)
{
    QFile f(liste);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One line with 20 times the byte limit in its last field.
    f.write("Kern, Udo, m, rk\r\nLang, Ida, w, " + QByteArray(20 * MaxImportzeilenbytes, 'x') + "\r\n");
    f.close();
    DialogSkript dialoge;
    dialoge.Modal("dlgImport", [&](QDialog& d) {
        auto& dlg = static_cast<dlgImport&>(d);
        dlg.btOpen->click();
        const Grid& g = *dlg.tblImport;
        // A header row plus both lines: the long line is shown cut, not dropped.
        ASSERT_EQ(g.Rows(), 3);
        EXPECT_EQ(zeile(g, 1), QStringList({"nein", "Kern Udo", "m", "rk"}));
        EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("Lang Ida"));
        EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("w"));
        // The kept line is MaxImportzeilenbytes bytes long. "Lang, Ida, w, " is 14 bytes, which
        // leaves MaxImportzeilenbytes − 14 x for the last field, followed by the mark.
        EXPECT_EQ(g.TextMatrix(2, 3), QString(MaxImportzeilenbytes - 14, u'x') + Kuerzungszeichen);
        dlg.btAbbruch->click();
    });
    dialoge.Datei(liste);
    ImportZeigen();
    dialoge.PruefeAlleGezeigt();
    EXPECT_EQ(AnzahlSchueler, 3);
}
}
