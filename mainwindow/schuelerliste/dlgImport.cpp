/*
 * Reads a text list into tblImport through the import mask. Each line becomes a row with a mark
 * (initially "nein"), the name and one column per data keyword of the mask. The mask is kept in
 * the settings; an edit starts timTimer, whose firing saves the mask and rereads the whole file,
 * as leaving the box and choosing a file also do. Importieren builds a SchuelerSatz from each
 * marked, named row, matching data columns to fields by header text. It hands the group to
 * SchuelerGruppeAufnehmen for the main window's cbSKlasse class and then refills the student list.
 */
#include "mainwindow/schuelerliste/dlgImport.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#include "gradebook/Definitionen.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmMain_Bausteine.h"
#include "mainwindow/schuelerliste/SchuelerAufnahme.h"
#include "mainwindow/schuelerliste/Schuelerliste.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"
#include "platform/steuerelemente/Zeitgeber.h"

namespace {
// Mask taken when the settings hold none; Form_Load puts it in place of the constructor's initial
// text.
const QString Vorgabemaske = QStringLiteral("%Name%, %Vorname%, %Geschlecht%, %Religion%, %%");
}

QString ImportmaskenHilfe()
{
    // Nine blanks indent the examples and keywords; the lines are joined with CR LF for the
    // message box.
    const QString einzug(9, u' ');
    QStringList z{
        QStringLiteral("Geben Sie die Importmaske entsprechend den einzelnen Spalten in der zu importierenden Datei an."),
        QString(),
        QStringLiteral("Beispiel: "),
        QStringLiteral("Sieht eine Zeile in der zu importierenden Datei z.B. wie folgt aus:"),
        einzug + QStringLiteral("Sonnbichler;Quirin;Lindenstraße 3;Hamburg;ev;m"),
        QString(),
        QStringLiteral("dann lautet die Importmaske wie folgt:"),
        QString(),
        einzug + QStringLiteral("%Name%;%Vorname%;%Strasse%;%Ort%;%Religion%;%Geschlecht%"),
        QString(),
        QStringLiteral("Folgende Schlüsselwörter können Sie benutzen:"),
        einzug + QStringLiteral("%Name%"),
        einzug + QStringLiteral("%Vorname%"),
    };
    // The data keywords are the 14 titles as currently set, so the help follows renamed titles.
    for (int i = 1; i <= 14; ++i)
        z.append(einzug + u'%' + Parameter.SchuelerdatenTitel[i] + u'%');
    z.append(QStringLiteral("Verwenden Sie %% wenn eine Spalte nicht importiert werden soll."));
    return z.join(QStringLiteral("\r\n"));
}

dlgImport::dlgImport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgImport"));
    setWindowTitle(QStringLiteral("Import von Schülern aus Listen"));
    setMinimumSize(TwipsZuPixel(7000), TwipsZuPixel(4400));

    Label1 = BeschriftungAnlegen(QStringLiteral("Label1"), QStringLiteral("Dateiname:"), this);
    Verschieben(Label1, 120, 165, 1200, 255);
    txtDateiname = new TextBox(QStringLiteral("txtDateiname"), this);
    Verschieben(txtDateiname, 1320, 120, 5400, 345);
    btOpen = KnopfAnlegen(QStringLiteral("btOpen"), style()->standardIcon(QStyle::SP_DirOpenIcon), this);
    btOpen->setToolTip(QStringLiteral("Die zu importierende Datei auswählen"));
    Verschieben(btOpen, 6735, 120, 405, 345);
    btAnsehen = KnopfAnlegen(QStringLiteral("btAnsehen"), QStringLiteral("Ansehen"), this);
    btAnsehen->setToolTip(QStringLiteral("Die Import-Datei im Notepad betrachten."));
    Verschieben(btAnsehen, 7545, 120, 1245, 345);

    Label2 = BeschriftungAnlegen(QStringLiteral("Label2"), QStringLiteral("Import-Maske:"), this);
    Verschieben(Label2, 120, 615, 1200, 255);
    txtImportmaske = new TextBox(QStringLiteral("txtImportmaske"), this);
    txtImportmaske->SetText(QStringLiteral("%Name%,%Vorname%,%%"));
    Verschieben(txtImportmaske, 1320, 570, 5400, 345);
    btHilfe = KnopfAnlegen(QStringLiteral("btHilfe"), QStringLiteral("Hilfe zur ImportMaske"), this);
    Verschieben(btHilfe, 6840, 570, 1950, 345);

    picRahmen = ContainerAnlegen(QStringLiteral("picRahmen"), this);
    Verschieben(picRahmen, 120, 1080, 8670, 4500);
    tblImport = new Grid(QStringLiteral("tblImport"), picRahmen);
    tblImport->SetCols(2);
    tblImport->SetRows(2);
    tblImport->SetFixedRows(1);
    tblImport->SetFixedCols(0);
    Verschieben(tblImport, 0, 0, 6600, 4470);
    btAlle = KnopfAnlegen(QStringLiteral("btAlle"), QStringLiteral("Alle auswählen"), picRahmen);
    Verschieben(btAlle, 6720, 0, 1800, 495);
    btKeinen = KnopfAnlegen(QStringLiteral("btKeinen"), QStringLiteral("Auswahl löschen"), picRahmen);
    Verschieben(btKeinen, 6720, 600, 1800, 495);
    btImport = KnopfAnlegen(QStringLiteral("btImport"), QStringLiteral("Importieren"), picRahmen);
    Verschieben(btImport, 6720, 3300, 1800, 495);
    btAbbruch = KnopfAnlegen(QStringLiteral("btAbbruch"), QStringLiteral("Abbruch"), picRahmen);
    Verschieben(btAbbruch, 6720, 3900, 1800, 495);

    // Created with 1500 as its setting; txtImportmaske_Change starts it and timTimer_Timer stops
    // it.
    timTimer = new Zeitgeber(QStringLiteral("timTimer"), this, 1500);
    timTimer->Timer = [this] { timTimer_Timer(); };

    txtImportmaske->Change = [this] { txtImportmaske_Change(); };
    txtImportmaske->Validate = [this] { txtImportmaske_Validate(); };
    tblImport->Click = [this] { tblImport_Click(); };
    const std::pair<QPushButton*, void (dlgImport::*)()> knoepfe[] = {
        {btOpen, &dlgImport::btOpen_Click},   {btAnsehen, &dlgImport::btAnsehen_Click},
        {btHilfe, &dlgImport::btHilfe_Click}, {btAlle, &dlgImport::btAlle_Click},
        {btKeinen, &dlgImport::btKeinen_Click}, {btImport, &dlgImport::btImport_Click},
        {btAbbruch, &dlgImport::btAbbruch_Click},
    };
    for (const auto& [k, handler] : knoepfe)
        connect(k, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });

    // Sizing here lays out nothing unless bereit_ is already set; Form_Load sets it and lays out
    // once itself.
    resize(TwipsZuPixel(9000), TwipsZuPixel(6300));
}

void dlgImport::Form_Load()
{
    // A stored mask other than the initial text is a change: the timer shows it soon.
    txtImportmaske->SetText(GetSetting(QStringLiteral("Importmaske"), Vorgabemaske));
    bereit_ = true;
    Form_Resize();
}

void dlgImport::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void dlgImport::Form_Resize()
{
    if (!bereit_ || isMinimized())
        return;
    // Cleared during the layout, so a call caused by it returns at once.
    bereit_ = false;
    const int w = PixelZuTwips(width());
    const int h = PixelZuTwips(height());
    // a is the right edge of the table and both text boxes, and b is the right edge of the frame
    // and the right-hand buttons. Example: width 9000 gives a = 6800 and b = 8790; the frame at
    // 120 is 8670 wide, the table 6680, txtDateiname 5480 and btOpen moves to 6815.
    const int a = w - 2200;
    const int b = w - 210;
    BreiteSetzen(picRahmen, b - Links(picRahmen));
    BreiteSetzen(tblImport, a - Links(picRahmen));
    BreiteSetzen(txtDateiname, a - Links(txtDateiname));
    BreiteSetzen(txtImportmaske, Breite(txtDateiname));
    LinksSetzen(btOpen, a + 15);
    LinksSetzen(btAnsehen, b - Breite(btAnsehen));
    LinksSetzen(btHilfe, b - Breite(btHilfe));
    for (QPushButton* k : {btAlle, btKeinen, btImport, btAbbruch})
        LinksSetzen(k, a + 120 - Links(picRahmen));
    // Example: height 6300 gives a frame of 6300 - 1080 - 150 = 5070 and a table of 5040, with
    // btImport at 3870 and btAbbruch at 4470, keeping the two buttons at the frame's bottom.
    HoeheSetzen(picRahmen, h - Oben(picRahmen) - 150);
    HoeheSetzen(tblImport, Hoehe(picRahmen) - 30);
    ObenSetzen(btImport, Hoehe(picRahmen) - 1200);
    ObenSetzen(btAbbruch, Hoehe(picRahmen) - 600);
    bereit_ = true;
}

void dlgImport::ImportlisteLesen()
{
    // maske_ is kept for splitting the rows below; the columns follow the mask, not the file.
    maske_ = ImportmaskeZerlegen(txtImportmaske->Text());
    const QStringList spalten = ImportDatenspalten(maske_);
    Grid& g = *tblImport;
    g.setUpdatesEnabled(false);
    // Shrinking to two rows and clearing empties any earlier list, headers included, so the
    // headers are written afresh.
    g.SetRows(2);
    g.SetCols(2 + int(spalten.size()));
    g.Clear();
    g.SetTextMatrix(0, 0, QStringLiteral("Import"));
    g.SetTextMatrix(0, 1, QStringLiteral("Name"));
    for (int c = 0; c < spalten.size(); ++c)
        g.SetTextMatrix(0, 2 + c, spalten[c]);

    QStringList zeilen;
    const QString pfad = txtDateiname->Text();
    const Listenstatus status = ImportlisteEinlesen(pfad, zeilen);
    // With lines, the blank row 1 is overwritten; without, it stays empty and btImport_Click skips
    // it for its missing name.
    if (!zeilen.isEmpty()) {
        g.SetRows(1 + int(zeilen.size()));
        for (int r = 1; r <= zeilen.size(); ++r) {
            const Importzeile z = ImportzeileZerlegen(zeilen[r - 1], maske_);
            g.SetTextMatrix(r, 0, QStringLiteral("nein"));
            g.SetTextMatrix(r, 1, z.Name);
            for (int c = 0; c < z.Daten.size(); ++c)
                g.SetTextMatrix(r, 2 + c, z.Daten[c]);
        }
    }
    spaltenbreitenAnpassen();
    g.SetRow(1);
    g.SetCol(0);
    g.setUpdatesEnabled(true);
    // Any other status shows no message, even when no lines came.
    if (status == Listenstatus::Unlesbar || status == Listenstatus::KeinText)
        MsgBox(ImportlisteFehlerText(status, pfad), Knoepfe::OK, QStringLiteral("Hinweis:"));
}

void dlgImport::spaltenbreitenAnpassen()
{
    Grid& g = *tblImport;
    const QFontMetrics fm(font());
    // Header text counts too. Example: a widest text of 1200 twips gives 1350, and 3000 gives 2000
    // + 150 = 2150.
    for (int c = 0; c < g.Cols(); ++c) {
        int breiteste = 0;
        for (int r = 0; r < g.Rows(); ++r)
            breiteste = std::max(breiteste, PixelZuTwips(fm.horizontalAdvance(g.TextMatrix(r, c))));
        g.SetColWidth(c, std::min(breiteste, 2000) + 150);
    }
}

void dlgImport::btOpen_Click()
{
    dlgCommonDialog.DialogTitle = QStringLiteral("Öffnen");
    dlgCommonDialog.Filter = QStringLiteral("Import-Listen (*.*)|*.*");
    dlgCommonDialog.FilterIndex = 1;
    dlgCommonDialog.Flags = cdlOFNHideReadOnly;
    // The list is reread only when a file was chosen.
    if (!dlgCommonDialog.ShowOpen(this) || dlgCommonDialog.FileName.isEmpty())
        return;
    txtDateiname->SetText(dlgCommonDialog.FileName);
    ImportlisteLesen();
}

void dlgImport::btAnsehen_Click()
{
    // The desktop's viewer for the file itself: the path is handed over as one argument.
    const QString pfad = txtDateiname->Text();
    if (!pfad.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

void dlgImport::btHilfe_Click()
{
    MsgBox(ImportmaskenHilfe());
}

void dlgImport::txtImportmaske_Change()
{
    timTimer->SetEnabled(true); // a running timer keeps its interval
}

void dlgImport::timTimer_Timer()
{
    // Stopped first, so each firing is handled once; the next edit starts it again.
    timTimer->SetEnabled(false);
    txtImportmaske_Validate();
}

void dlgImport::txtImportmaske_Validate()
{
    // Saves even an unchanged mask, then rereads the file, so every mark set so far goes back to
    // "nein".
    SaveSetting(QStringLiteral("Importmaske"), txtImportmaske->Text());
    ImportlisteLesen();
}

void dlgImport::tblImport_Click()
{
    Grid& g = *tblImport;
    const int r = g.Row();
    // The header row and rows outside the table are ignored.
    if (r < 1 || r >= g.Rows())
        return;
    // A click anywhere in a row toggles its mark: "ja" becomes "nein" and any other text becomes
    // "ja".
    g.SetTextMatrix(r, 0, g.TextMatrix(r, 0) == QLatin1String("ja") ? QStringLiteral("nein") : QStringLiteral("ja"));
}

void dlgImport::btAlle_Click()
{
    AuswahlSetzen(*tblImport, 0, QStringLiteral("ja"));
}

void dlgImport::btKeinen_Click()
{
    AuswahlSetzen(*tblImport, 0, QStringLiteral("nein"));
}

void dlgImport::btImport_Click()
{
    const QString klasse = Hauptfenster->cbSKlasse->Text();
    // Declining leaves both the list and the database as they were.
    if (MsgBox(QStringLiteral("Wollen Sie wirklich alle markierten Schüler in die Klasse ") + klasse
                   + QStringLiteral(" aufnehmen ?"),
               Knoepfe::JaNein, QStringLiteral("Sicherheitsabfrage"))
        != Antwort::Ja)
        return;
    const Grid& g = *tblImport;
    // A row without a name (an empty line, the placeholder row) would make a nameless student.
    QList<SchuelerSatz> gruppe;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, 0) != QLatin1String("ja") || g.TextMatrix(r, 1).trimmed().isEmpty())
            continue;
        SchuelerSatz s;
        s.Name = g.TextMatrix(r, 1);
        for (int c = 2; c < g.Cols(); ++c) {
            // Headers are matched to data field numbers; a header that names no data field (result
            // below 1) is not copied.
            const int feld = SchuelerdatenIndex(g.TextMatrix(0, c));
            if (feld >= 1)
                s.Daten[feld] = g.TextMatrix(r, c);
        }
        gruppe.append(s);
    }
    // On failure the dialog stays open with its marks; on success the student list is refilled
    // before closing.
    if (!SchuelerGruppeAufnehmen(gruppe, klasse))
        return;
    SchuelerlisteFuellen();
    accept();
}

void dlgImport::btAbbruch_Click()
{
    reject();
}

void ImportZeigen()
{
    dlgImport dialog(Hauptfenster);
    // Runs before the modal loop, so the stored mask and the layout are in place when the dialog
    // appears.
    dialog.Form_Load();
    ModalZeigen(dialog);
}
