/*
 * Builds the dialog in twips, then reads the students of a grade database file into AlteSchueler
 * and narrows them by year and class into tblSchueler. Each student gets one row, with its
 * AlteSchueler index as row data and a "ja"/"nein" mark. DateiLaden drives the chain: it enables
 * or disables the controls by the read result and picks a year, whose Click fills the class list,
 * whose Click fills the table. OK hands the marked records to SchuelerGruppeAufnehmen for the
 * class in the main window's cbSKlasse and then carries over their passport photos. The file name
 * box, the search button and Abbruch are never disabled, so another file can be chosen or the
 * dialog left after a failed read.
 */
#include "mainwindow/schuelerliste/dlgAlteKlassen.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fehlerlog.h"
#include "gradebook/FktAllgemein.h"
#include "mainwindow/Start.h"
#include "mainwindow/TypeintraegeDialoge.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmMain_Bausteine.h"
#include "mainwindow/schuelerliste/SchuelerAufnahme.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

namespace {
// Width of the name column in twips; the mark column gets whatever width the table leaves over.
constexpr int NamensBreite = 2500;
}

dlgAlteKlassen::dlgAlteKlassen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgAlteKlassen"));
    setWindowTitle(QStringLiteral("Schüler aus Klassen anderer Jahrgänge übernehmen"));
    setFixedSize(TwipsZuPixel(7200), TwipsZuPixel(7350));

    pic1 = ContainerAnlegen(QStringLiteral("pic1"), this);
    Verschieben(pic1, 120, 120, 6960, 1380);
    zzzL1 = BeschriftungAnlegen(QStringLiteral("zzzL1"), QStringLiteral("Datei:"), pic1);
    Verschieben(zzzL1, 0, 45, 1020, 255);
    txtDateiname = new TextBox(QStringLiteral("txtDateiname"), pic1);
    Verschieben(txtDateiname, 1080, 0, 5400, 345);
    btSuchen = KnopfAnlegen(QStringLiteral("btSuchen"), style()->standardIcon(QStyle::SP_DirOpenIcon), pic1);
    btSuchen->setToolTip(QStringLiteral("Andere Notendatenbank auswählen"));
    Verschieben(btSuchen, 6540, 0, 405, 345);
    zzzL2 = BeschriftungAnlegen(QStringLiteral("zzzL2"), QStringLiteral("Jahrgang:"), pic1);
    Verschieben(zzzL2, 0, 525, 1020, 255);
    cbJahrgang = new ComboBox(QStringLiteral("cbJahrgang"), pic1, ComboBox::Art::NurListe);
    Verschieben(cbJahrgang, 1080, 480, 1800, 345);
    // The year list is filled once here; each file read picks an entry from it but never refills
    // it.
    for (const QString& jahr : Schuljahre())
        cbJahrgang->AddItem(jahr);
    zzzL3 = BeschriftungAnlegen(QStringLiteral("zzzL3"), QStringLiteral("Klasse:"), pic1);
    Verschieben(zzzL3, 0, 1005, 1020, 255);
    cbKlasse = new ComboBox(QStringLiteral("cbKlasse"), pic1, ComboBox::Art::NurListe);
    Verschieben(cbKlasse, 1080, 960, 1800, 345);

    pic2 = ContainerAnlegen(QStringLiteral("pic2"), this);
    Verschieben(pic2, 120, 1620, 6960, 5610);
    zzzL4 = BeschriftungAnlegen(QStringLiteral("zzzL4"), QStringLiteral("Schülerliste:"), pic2);
    Verschieben(zzzL4, 0, 0, 2400, 255);
    tblSchueler = new Grid(QStringLiteral("tblSchueler"), pic2);
    tblSchueler->SetCols(2);
    tblSchueler->SetRows(2);
    tblSchueler->SetFixedRows(1);
    tblSchueler->SetFixedCols(0);
    Verschieben(tblSchueler, 0, 300, 4560, 5310);
    btAlle = KnopfAnlegen(QStringLiteral("btAlle"), QStringLiteral("Alle auswählen"), pic2);
    Verschieben(btAlle, 4800, 300, 2160, 495);
    btKeinen = KnopfAnlegen(QStringLiteral("btKeinen"), QStringLiteral("Auswahl löschen"), pic2);
    Verschieben(btKeinen, 4800, 900, 2160, 495);
    btOK = KnopfAnlegen(QStringLiteral("btOK"), QStringLiteral("OK"), pic2);
    Verschieben(btOK, 4800, 4515, 2160, 495);
    btAbbruch = KnopfAnlegen(QStringLiteral("btAbbruch"), QStringLiteral("Abbruch"), pic2);
    Verschieben(btAbbruch, 4800, 5115, 2160, 495);

    cbJahrgang->Click = [this] { cbJahrgang_Click(); };
    cbKlasse->Click = [this] { cbKlasse_Click(); };
    tblSchueler->DblClick = [this] { tblSchueler_DblClick(); };
    const std::pair<QPushButton*, void (dlgAlteKlassen::*)()> knoepfe[] = {
        {btSuchen, &dlgAlteKlassen::btSuchen_Click}, {btAlle, &dlgAlteKlassen::btAlle_Click},
        {btKeinen, &dlgAlteKlassen::btKeinen_Click}, {btOK, &dlgAlteKlassen::btOK_Click},
        {btAbbruch, &dlgAlteKlassen::btAbbruch_Click},
    };
    for (const auto& [k, handler] : knoepfe)
        connect(k, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });

    // The table starts with its header row and one empty row before any file is read.
    SchuelerlisteLeeren();
}

void dlgAlteKlassen::Form_Activate()
{
    txtDateiname->SetText(GetSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt")));
    DateiLaden(txtDateiname->Text());
}

void dlgAlteKlassen::SchuelerlisteLeeren()
{
    Grid& g = *tblSchueler;
    // Two rows: the header and one placeholder row with row data 0.
    g.SetRows(2);
    g.Clear();
    g.SetRowData(1, 0);
    g.SetTextMatrix(0, 0, QStringLiteral("Schüler"));
    g.SetTextMatrix(0, 1, QStringLiteral("übernehmen"));
    // Example: a 4560-twip table with 30 twips of frame in all leaves 4560 - 30 - 2500 = 2030 for
    // the mark column; a negative rest is held at 0.
    const int rest = Breite(&g) - PixelZuTwips(2 * g.frameWidth()) - NamensBreite;
    g.SetColWidth(0, NamensBreite);
    g.SetColWidth(1, rest > 0 ? rest : 0);
}

void dlgAlteKlassen::listeFreigeben(bool an)
{
    // These are only the controls that depend on a class listing; cbJahrgang and OK keep their
    // state, so a year without classes can still be changed.
    for (QWidget* w : std::initializer_list<QWidget*>{cbKlasse, tblSchueler, btAlle, btKeinen})
        w->setEnabled(an);
}

void dlgAlteKlassen::SteuerelementeFreigeben(bool an)
{
    listeFreigeben(an);
    cbJahrgang->setEnabled(an);
    btOK->setEnabled(an);
}

void dlgAlteKlassen::DateiLaden(const QString& pfad)
{
    // A missing file disables the controls but leaves the table as it was, greyed out.
    if (!DateiExistiert(pfad)) {
        SteuerelementeFreigeben(false);
        return;
    }
    SchuelerlisteLeeren();
    if (!AlteSchuelerLesen(pfad)) {
        SteuerelementeFreigeben(false);
        return;
    }
    SteuerelementeFreigeben(true);
    // The preselected year is the one before the main window's: index 3 there gives 2 here, and
    // index 0 or no main window gives 0.
    const int aktuell = Hauptfenster ? Hauptfenster->cbJahrgang->ListIndex() : -1;
    const int wahl = aktuell >= 1 ? aktuell - 1 : 0;
    // The same year as before still lists the classes of the new file.
    if (cbJahrgang->ListIndex() == wahl)
        cbJahrgang_Click();
    else
        cbJahrgang->SetListIndex(wahl);
}

void dlgAlteKlassen::cbJahrgang_Click()
{
    const QString jahr = cbJahrgang->Text();
    cbKlasse->Clear();
    // Classes are collected without duplicates, in the order in which they first appear among the
    // year's students.
    QStringList klassen;
    for (int i = 0; i < AnzahlAlteSchueler; ++i) {
        const SchuelerSatz& s = AlteSchueler[i];
        if (s.Jahr == jahr && !klassen.contains(s.Klasse))
            klassen.append(s.Klasse);
    }
    for (const QString& k : klassen)
        cbKlasse->AddItem(k);
    // A year without students empties and disables the list but keeps OK enabled; btOK_Click then
    // sees the disabled table and closes with DialogErgebnis false.
    if (klassen.isEmpty()) {
        SchuelerlisteLeeren();
        listeFreigeben(false);
        return;
    }
    listeFreigeben(true);
    // Selecting the first class fills the table through cbKlasse_Click.
    cbKlasse->SetListIndex(0);
}

void dlgAlteKlassen::cbKlasse_Click()
{
    SchuelerlisteLeeren();
    Grid& g = *tblSchueler;
    const QString jahr = cbJahrgang->Text();
    const QString klasse = cbKlasse->Text();
    g.setUpdatesEnabled(false);
    for (int i = 0; i < AnzahlAlteSchueler; ++i) {
        const SchuelerSatz& s = AlteSchueler[i];
        if (s.Jahr != jahr || s.Klasse != klasse)
            continue;
        // Each student is inserted at row 1, which pushes earlier ones and the placeholder down,
        // so the placeholder ends up last; the row data keeps the student's index into
        // AlteSchueler.
        g.AddItem(QString(), 1);
        g.SetTextMatrix(1, 0, s.Name);
        g.SetTextMatrix(1, 1, QStringLiteral("ja"));
        g.SetRowData(1, i);
    }
    // Three or more rows means at least one student was added, so the placeholder is dropped and
    // the students are sorted by name. Example: two students give 4 rows; row 3 goes and rows 1..2
    // are sorted. With no students, the placeholder stays.
    if (g.Rows() >= 3) {
        g.RemoveItem(g.Rows() - 1);
        g.Sortieren(1, g.Rows() - 1, 0, Grid::Sortierung::TextAufsteigend);
    }
    g.SetRow(1);
    g.SetCol(0);
    g.setUpdatesEnabled(true);
}

void dlgAlteKlassen::tblSchueler_DblClick()
{
    Grid& g = *tblSchueler;
    const QString text = g.Text();
    // The header row is refused, and a name cell matches neither text, so only mark cells toggle.
    if (g.Row() < 1)
        return;
    if (text == QLatin1String("ja"))
        g.SetText(QStringLiteral("nein"));
    else if (text == QLatin1String("nein"))
        g.SetText(QStringLiteral("ja"));
}

void dlgAlteKlassen::btAlle_Click()
{
    AuswahlSetzen(*tblSchueler, 1, QStringLiteral("ja"));
}

void dlgAlteKlassen::btKeinen_Click()
{
    AuswahlSetzen(*tblSchueler, 1, QStringLiteral("nein"));
}

void dlgAlteKlassen::btOK_Click()
{
    // A disabled table means no file was read or the year has no classes; OK then acts as Abbruch.
    if (!tblSchueler->isEnabled()) {
        DialogErgebnis = false;
        reject();
        return;
    }
    const Grid& g = *tblSchueler;
    QList<SchuelerSatz> markiert;
    for (int r = 1; r < g.Rows(); ++r) {
        // A row is taken by its row data, and only when that lies inside AlteSchueler and the mark
        // reads "ja".
        const int i = g.RowData(r);
        if (g.TextMatrix(r, 1) == QLatin1String("ja") && i >= 0 && i < AnzahlAlteSchueler)
            markiert.append(AlteSchueler[i]);
    }
    // No result leaves the dialog open. Otherwise the entries are read in step with markiert: a
    // negative entry is skipped, and any other indexes Schueler for the photo copy.
    const std::optional<QList<int>> neu = SchuelerGruppeAufnehmen(markiert, Hauptfenster->cbSKlasse->Text());
    if (!neu)
        return;
    QStringList aufbewahrt;
    for (int k = 0; k < neu->size(); ++k) {
        if ((*neu)[k] < 0)
            continue;
        const QString kopie = PassbildUebernehmen(markiert[k], Schueler[(*neu)[k]]);
        // A non-empty result names where a photo already present was kept; all of them are
        // reported together in one message.
        if (!kopie.isEmpty())
            aufbewahrt << kopie;
    }
    if (!aufbewahrt.isEmpty())
        FehlerMelden(QStringLiteral("Vorhandene Passbilder wurden durch die Passbilder der übernommenen Schüler "
                                    "ersetzt.\r\nDie bisherigen Bilder wurden unverändert aufbewahrt in:\r\n")
                     + aufbewahrt.join(QStringLiteral("\r\n")));
    DialogErgebnis = true;
    accept();
}

void dlgAlteKlassen::btAbbruch_Click()
{
    DialogErgebnis = false;
    reject();
}

void dlgAlteKlassen::btSuchen_Click()
{
    // This is the main window's shared open dialog; cancelling or an empty name leaves the loaded
    // file as it is.
    CommonDialog& d = Hauptfenster->dlgCommonDialog;
    d.DialogTitle = QStringLiteral("Öffnen");
    d.Filter = QStringLiteral("Notendatenbank (*.txt)|*.txt");
    d.FilterIndex = 1;
    d.Flags = cdlOFNHideReadOnly;
    if (!d.ShowOpen(this) || d.FileName.isEmpty())
        return;
    txtDateiname->SetText(d.FileName);
    DateiLaden(d.FileName);
}

void AlteKlassenZeigen()
{
    dlgAlteKlassen dialog(Hauptfenster);
    // Read once when shown: a read error's message box would activate the dialog again.
    dialog.Form_Activate();
    ModalZeigen(dialog);
}
