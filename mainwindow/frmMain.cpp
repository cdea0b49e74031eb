// The main window's frame: creation, loading, resize, closing, tab and school-year
// switching and the refresh of the visible tab.
#include "mainwindow/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolBar>

#include "assessments/FormulierungenDatei.h"
#include "assessments/FormulierungenSichern.h"
#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/DatenbankSpeichern.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Parameterdatei.h"
#include "grading/probenauswertung/Probenauswertung.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/passbilder/Bildermanager.h"
#include "mainwindow/LayoutFenster.h"
#include "mainwindow/MenueBearbeiten.h"
#include "mainwindow/passbilder/Passbild.h"
#include "mainwindow/schuelerliste/Schuelerliste.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/Start.h"
#include "mainwindow/Typeintraege.h"
#include "platform/Einstellungen.h"
#include "platform/Programmordner.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Fokus.h"
#include "platform/steuerelemente/Forms.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/Twips.h"
#include "platform/steuerelemente/Zeitgeber.h"
#include "printing/Ausdruckstaerke.h"
#include "printing/auftrag/Druckansicht.h"

namespace {
// Marker used as the default of GetSetting. When a setting comes back with this text it counts as
// unset, so Form_Load falls back to the program folder's phrase file or skips the automatic load.
const QString Unbenannt = QStringLiteral("Unbenannt");

// Reads a setting as an integer and falls back to vorgabe when the setting is missing or not a
// number. For example, " 1200 " is trimmed and gives 1200, while "abc" fails toInt, leaves ok
// false and returns vorgabe.
int zahlEinstellung(const QString& schluessel, int vorgabe)
{
    bool ok = false;
    const int wert = GetSetting(schluessel, QString::number(vorgabe)).trimmed().toInt(&ok);
    return ok ? wert : vorgabe;
}
}

// The order matters. Bars and pages must exist before the seiteNAnlegen calls fill the pages.
// entwurfAnwenden finds those controls by object name. The connections and the registration as
// window services come last, once every control exists.
frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    FormLaden(this);

    menuesAnlegen();
    werkzeugleisteAnlegen();
    statusleisteAnlegen();

    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Arbeitsflaeche"));
    setCentralWidget(flaeche);
    tabAnsicht = new TabStrip(QStringLiteral("tabAnsicht"), flaeche);
    const QString reiter[5] = {QStringLiteral("Schüler- und Fächerliste"), QStringLiteral("Probenauswertung"),
                               QStringLiteral("Notenliste eines Faches"), QStringLiteral("Notenliste eines Schülers"),
                               QStringLiteral("Beurteilungen")};
    for (int i = 0; i < 5; ++i) {
        tabAnsicht->TabHinzufuegen(reiter[i]);
        // Each page is created without a parent and placed in the tab strip by SeiteSetzen. Its
        // object name uses the indexed form "picAnsicht(i)".
        picAnsicht[i] = new QWidget;
        picAnsicht[i]->setObjectName(QStringLiteral("picAnsicht(%1)").arg(i));
        tabAnsicht->SeiteSetzen(i, picAnsicht[i]);
    }
    seite0Anlegen();
    seite1Anlegen();
    seite2Anlegen();
    seite3Anlegen();
    seite4Anlegen();
    // Must follow all five seiteNAnlegen calls, because it looks the controls up by the object
    // names those calls set.
    entwurfAnwenden();

    // Fires every 500 ms and runs timTimer_Timer until disabled.
    timTimer = new Zeitgeber(QStringLiteral("timTimer"), this, 500);
    timTimer->Timer = [this] { timTimer_Timer(); };
    timTimer->SetEnabled(true);

    verbinden();
    // The tabs' own handlers hook themselves to the controls created above.
    SchuelerlisteVerbinden(*this);
    TypeintraegeVerbinden(*this);
    ProbenauswertungVerbinden(*this);
    NotentabellenVerbinden(*this);
    BeurteilungenVerbinden(*this);
    BearbeitungsKuerzelEinrichten(this, {mnuEditCut, mnuEditCopy, mnuEditPaste});
    // Registered only after every control and handler exists.
    FensterdiensteSetzen(this);
}

frmMain::~frmMain()
{
    // Unregisters only if this window is the registered one, so destroying some other frmMain
    // leaves the current registration in place.
    if (&Dienste() == this)
        FensterdiensteSetzen(nullptr);
    // Cleared so that the free AnsichtAktualisieren skips a destroyed window instead of calling
    // it.
    if (Hauptfenster == this)
        Hauptfenster = nullptr;
}

// Design positions: the frame as designed, every page control where the layout's
// design tables put it. The layout later sets only what it computes.
void frmMain::entwurfAnwenden()
{
    // The design places the tab strip 600 twips below the client area's top, which
    // begins with the 420 twips of the toolbar.
    Verschieben(tabAnsicht, 120, 600 - 420, 10605, 5415);
    // Each page fills the tab strip with 10 px left and right, 30 px above and 10 px below. For
    // example, a 700×360 strip gives a page at (10,30) sized 680×320.
    for (int T = 0; T < 5; ++T) {
        picAnsicht[T]->setGeometry(10, 30, tabAnsicht->width() - 20, tabAnsicht->height() - 40);
        // A default Masse yields the design placements. Each key is a control's object name, and a
        // name with no matching child is skipped.
        const Seitenanordnung entwurf = SeiteEntwurf(T, Masse{});
        for (auto it = entwurf.Plaetze.cbegin(); it != entwurf.Plaetze.cend(); ++it) {
            // findChild searches recursively, so controls inside nested containers such as
            // pic1Container21 are found and placed as well.
            if (QWidget* w = picAnsicht[T]->findChild<QWidget*>(it.key()))
                w->setGeometry(it.value().Rechteck);
        }
    }
}

void frmMain::verbinden()
{
    tabAnsicht->Click = [this](int PreviousTab) { tabAnsicht_Click(PreviousTab); };
    cbJahrgang->Click = [this] { cbJahrgang_Click(); };
    connect(cbPassbild, &QCheckBox::toggled, this, [this] { cbPassbild_Click(); });

    // Pairs each plain menu action with its member handler. The handler's member pointer is
    // captured per connection.
    const std::pair<QAction*, void (frmMain::*)()> eintraege[] = {
        {mnuFileNew, &frmMain::mnuFileNew_Click},
        {mnuFileOpen, &frmMain::mnuFileOpen_Click},
        {mnuFileClose, &frmMain::mnuFileClose_Click},
        {mnuFileSave, &frmMain::mnuFileSave_Click},
        {mnuFileSaveAs, &frmMain::mnuFileSaveAs_Click},
        {mnuFileImport, &frmMain::mnuFileImport_Click},
        {mnuFileExport, &frmMain::mnuFileExport_Click},
        {mnuFileBackup, &frmMain::mnuFileBackup_Click},
        {mnuFileRestore, &frmMain::mnuFileRestore_Click},
        {mnuFilePrintPreview, &frmMain::mnuFilePrintPreview_Click},
        {mnuFilePageSetup, &frmMain::mnuFilePageSetup_Click},
        {mnuFilePrint, &frmMain::mnuFilePrint_Click},
        {mnuFileExit, &frmMain::mnuFileExit_Click},
        {mnuEditCut, &frmMain::mnuEditCut_Click},
        {mnuEditCopy, &frmMain::mnuEditCopy_Click},
        {mnuEditPaste, &frmMain::mnuEditPaste_Click},
        {mnuExtrasOptionen, &frmMain::mnuExtrasOptionen_Click},
        {mnuPassbilderErstellen, &frmMain::mnuPassbilderErstellen_Click},
        {mnuFormulierungenNeu, &frmMain::mnuFormulierungenNeu_Click},
        {mnuFormulierungenOpen, &frmMain::mnuFormulierungenOpen_Click},
        {mnuFormulierungenHinzufuegen, &frmMain::mnuFormulierungenHinzufuegen_Click},
        {mnuFormulierungenSave, &frmMain::mnuFormulierungenSave_Click},
        {mnuFormulierungenSaveAs, &frmMain::mnuFormulierungenSaveAs_Click},
        {mnuFormulierungenBackup, &frmMain::mnuFormulierungenBackup_Click},
        {mnuFormulierungenRestore, &frmMain::mnuFormulierungenRestore_Click},
        {mnuHelpContents, &frmMain::mnuHelpContents_Click},
        {mnuHelpSearchForHelpOn, &frmMain::mnuHelpSearchForHelpOn_Click},
        {mnuHelpAbout, &frmMain::mnuHelpAbout_Click},
    };
    // The triggered(bool) argument is dropped because these handlers take none.
    for (const auto& [aktion, handler] : eintraege)
        connect(aktion, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });

    // Qt ticks a checkable entry before it reports the click; the View handlers invert
    // the tick themselves, so the entry is given back its state first.
    const std::pair<QAction*, void (frmMain::*)()> ansicht[] = {
        {mnuViewToolbar, &frmMain::mnuViewToolbar_Click},
        {mnuViewStatusBar, &frmMain::mnuViewStatusBar_Click},
        {mnuViewPassbild, &frmMain::mnuViewPassbild_Click},
    };
    // Example: clicking an unticked entry makes Qt tick it and report angehakt true. The entry is
    // set back to unticked, and the handler then ticks it itself.
    for (const auto& [aktion, handler] : ansicht)
        connect(aktion, &QAction::triggered, this, [this, a = aktion, h = handler](bool angehakt) {
            a->setChecked(!angehakt);
            (this->*h)();
        });

    // Only the seven keyed buttons carry data. Any other action of the bar gives an empty key and
    // is ignored.
    connect(tbToolBar, &QToolBar::actionTriggered, this, [this](QAction* a) {
        const QString key = a->data().toString();
        if (!key.isEmpty())
            tbToolBar_ButtonClick(key);
    });

    editorenVerbinden();
}

// LayoutBereit stays false while loading, so Form_Resize and tabAnsicht_Click do not arrange
// controls while the window is moved and the tab is set. It becomes true only at the end.
void frmMain::Form_Load()
{
    LayoutBereit = false;

    // The stored position and size are in twips; the defaults are 1000, 1000, 6000 and 5000.
    Verschieben(this, zahlEinstellung(QStringLiteral("MainLeft"), 1000), zahlEinstellung(QStringLiteral("MainTop"), 1000),
                zahlEinstellung(QStringLiteral("MainWidth"), 6000), zahlEinstellung(QStringLiteral("MainHeight"), 5000));

    AusdruckstaerkeLaden();

    // Counters and change flags are reset before the parameter file, phrases and database are
    // read.
    AnzahlSchueler = 0;
    AnzahlKlassen = 0;
    AnzahlFaecher = 0;
    AnzahlNoten = 0;
    AnzahlZSchueler = 0;
    DatenGeaendert = false;
    FormulierungenGeaendert = false;

    cbPSortierung->SetListIndex(0);

    ParameterDateiLesen();

    // Uses the phrase file named in the settings, otherwise Formulierungen.txt in the program
    // folder. If reading fails, the same name is restored from its backup.
    QString formulierungen = GetSetting(QStringLiteral("Formulierungen"), Unbenannt);
    if (formulierungen == Unbenannt)
        formulierungen = ProgrammDatei(QStringLiteral("Formulierungen.txt"));
    if (!FormulierungenLesen(formulierungen, false))
        FormulierungenWiederherstellen(formulierungen);

    // Page 1 (test evaluation) is made current before the file is read. Any refresh the read
    // triggers therefore fills that page, because AnsichtAktualisieren switches on Tab().
    tabAnsicht->SetTab(1);

    tblSSchueler->SetTextMatrix(0, 0, QStringLiteral("Schüler"));
    tblSSchueler->SetTextMatrix(1, 0, QStringLiteral("Schüler"));
    tblSSchueler->SetMergeRow(0, true);
    tblPPunkte->SetTextMatrix(0, 0, QStringLiteral("Schüler"));
    tblPPunkte->SetTextMatrix(0, 1, QStringLiteral("Punkte"));
    tblPPunkte->SetTextMatrix(0, 2, QStringLiteral("Note"));
    // A width of 0 hides column 3 of the points table.
    tblPPunkte->SetColWidth(3, 0);
    tblN1Noten->SetTextMatrix(0, 0, QStringLiteral("Schüler"));
    tblN2Noten->SetTextMatrix(0, 0, QStringLiteral("Fach"));
    // Row 0 repeats each heading over its two columns and row 1 names the sub-columns, with
    // merging switched on for both rows. Columns 31–34 are written here, so these grids need at
    // least 35 columns.
    for (Grid* g : {tblN1Noten, tblN2Noten}) {
        g->SetTextMatrix(0, 31, QStringLiteral("Halbjahr"));
        g->SetTextMatrix(0, 32, QStringLiteral("Halbjahr"));
        g->SetTextMatrix(0, 33, QStringLiteral("Endjahr"));
        g->SetTextMatrix(0, 34, QStringLiteral("Endjahr"));
        g->SetTextMatrix(1, 31, QStringLiteral("Ø"));
        g->SetTextMatrix(1, 32, QStringLiteral("Zeugnis"));
        g->SetTextMatrix(1, 33, QStringLiteral("Ø"));
        g->SetTextMatrix(1, 34, QStringLiteral("Zeugnis"));
        g->SetMergeRow(0, true);
        g->SetMergeRow(1, true);
    }
    VornameZuerst = false;

    const QString datei = GetSetting(QStringLiteral("AutoDatei"), Unbenannt);
    // Loads automatically only when AutoLaden is true (default "True") and AutoDatei names a file.
    // Otherwise it starts a new empty database.
    if (WahrheitWert(GetSetting(QStringLiteral("AutoLaden"), QStringLiteral("True"))) && datei != Unbenannt) {
        // A read ends by choosing the file's school year, which refreshes the view when the
        // choice changes; the view is filled here when that did not happen. A refresh ends by
        // clearing the status bar after the fill, so only the evaluation's hint is shown
        // again, as a second fill would show it.
        const int vorher = aktualisierungen_;
        const bool gelesen = DatenbankLesen(datei);
        if (!gelesen)
            DatenbankWiederherstellen(datei);
        // Example: vorher is 3. If the read switches the year, the refresh raises the count to 4
        // and only the hint is shown again. If the read fails, the page is always filled after the
        // restore.
        if (!gelesen || aktualisierungen_ == vorher)
            ProbenAnsichtFuellen();
        else
            ProbenHinweisZeigen();
    } else {
        DatenbankNeu();
    }

    // Ticking the box emits toggled and so runs cbPassbild_Click while LayoutBereit is still
    // false.
    if (GetSetting(QStringLiteral("Passbild"), QStringLiteral("0")) == QLatin1String("1"))
        cbPassbild->setChecked(true);

    LayoutBereit = true;
}

// Sizes are compared in pixels by dividing the twips values by TwipsProPixel. A window below a
// minimum is set to exactly that minimum, converted back to twips. Maximised or minimised windows
// are left alone.
void frmMain::Form_Resize()
{
    if (isMinimized() || !LayoutBereit)
        return;
    const double breite = Breite(this) / static_cast<double>(TwipsProPixel);
    const double hoehe = Hoehe(this) / static_cast<double>(TwipsProPixel);
    bool vergroessert = false;
    if (hoehe < MindestHoehePixel && !isMaximized()) {
        HoeheSetzen(this, MindestHoehePixel * TwipsProPixel);
        vergroessert = true;
    }
    if (breite < MindestBreitePixel && !isMaximized()) {
        BreiteSetzen(this, MindestBreitePixel * TwipsProPixel);
        vergroessert = true;
    }
    if (vergroessert && layout()) {
        // Qt raises no resize event for a resize made while one is handled, so the bars
        // and the central area are fitted to the new size here.
        layout()->invalidate();
        layout()->activate();
    }
    // Runs on every handled resize, whether or not the window was enlarged.
    SteuerelementeAnordnen();
}

// The photo setting and the parameter file are written before the questions about the database and
// phrases. If either question returns false, the close is cancelled, but those writes have already
// happened.
void frmMain::Form_Unload(bool& Cancel)
{
    SaveSetting(QStringLiteral("Passbild"), cbPassbild->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    EingabeAbschliessen();
    ParameterDateiSchreiben();
    if (!DatenbankSpeichernFragen()) {
        Cancel = true;
        return;
    }
    if (!FormulierungenSpeichernFragen()) {
        Cancel = true;
        return;
    }
    FormsEntladenAb(1);
    // A minimised window keeps the previously stored position and size.
    if (!isMinimized()) {
        // The size is stored as the window's own size without the frame: the frame is not
        // known when Form_Load places the window before it is shown, so storing the outer
        // size would grow the window by its frame at every start.
        SaveSetting(QStringLiteral("MainLeft"), QString::number(PixelZuTwips(x())));
        SaveSetting(QStringLiteral("MainTop"), QString::number(PixelZuTwips(y())));
        SaveSetting(QStringLiteral("MainWidth"), QString::number(PixelZuTwips(width())));
        SaveSetting(QStringLiteral("MainHeight"), QString::number(PixelZuTwips(height())));
    }
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, so Form_Resize sees the new size.
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    bool Cancel = false;
    // Form_Unload may set Cancel; the event is then ignored and the window stays open.
    Form_Unload(Cancel);
    if (Cancel)
        event->ignore();
    else
        event->accept();
}

void frmMain::tabAnsicht_Click(int /*PreviousTab*/)
{
    // Pending events are processed before the controls are arranged and the new page is filled.
    QCoreApplication::processEvents();
    if (LayoutBereit)
        SteuerelementeAnordnen();
    AnsichtAktualisieren();
}

void frmMain::cbJahrgang_Click()
{
    // Commits a pending edit only when the window is shown. During Form_Load the year can change
    // before the window appears.
    if (isVisible())
        EingabeAbschliessen();
    Parameter.AktJahr = cbJahrgang->Text();
    // The current student, subject, test and class are cleared, so nothing from the previous year
    // stays selected before the photo and the view are refreshed.
    AktSchuelerID = 0;
    AktFachID = 0;
    AktProbe = 0;
    AktKlasse.clear();
    PassbildAnzeigen();
    AnsichtAktualisieren();
}

void frmMain::mnuPassbilderErstellen_Click()
{
    BildermanagerZeigen();
}

void frmMain::AnsichtAktualisieren()
{
    // Counted so Form_Load can tell whether the database read already refreshed the view.
    ++aktualisierungen_;
    // Phrase menu hidden, Export and Import disabled, then each tab turns on what it offers. Tab 1
    // leaves Export off, and Import stays disabled on every tab.
    mnuFormulierungen->menuAction()->setVisible(false);
    mnuFileExport->setEnabled(false);
    mnuFileImport->setEnabled(false);
    switch (tabAnsicht->Tab()) {
    case 0:
        KlassenSFuellen();
        mnuFileExport->setEnabled(true);
        break;
    case 1:
        ProbenAnsichtFuellen();
        break;
    case 2:
        KlasseFachN1Fuellen();
        mnuFileExport->setEnabled(true);
        break;
    case 3:
        KlassenN2Fuellen();
        break;
    case 4:
        KlassenBFuellen();
        mnuFormulierungen->menuAction()->setVisible(true);
        mnuFileExport->setEnabled(true);
        break;
    default:
        break;
    }
    // The status panel is cleared after the fill, which also removes any hint the fill wrote.
    sbStatusBarPanel1->clear();
    if (DruckansichtSichtbar())
        DruckansichtZeichnen();
}

void frmMain::EingabeAbschliessen()
{
    // Moving the focus to the tab strip makes the active editor lose focus, which runs its commit.
    FokusVerschieben(tabAnsicht);
}

void frmMain::TitelSetzen(const QString& titel)
{
    setWindowTitle(titel);
}

bool frmMain::HauptfensterSichtbar() const
{
    return isVisible();
}

QStringList frmMain::JahrgangEintraege() const
{
    QStringList eintraege;
    for (int i = 0; i < cbJahrgang->ListCount(); ++i)
        eintraege << cbJahrgang->List(i);
    return eintraege;
}

void frmMain::JahrgangWaehlen(const QString& jahr)
{
    // Every matching entry is selected, so the last match wins. If nothing matches, the selection
    // is unchanged.
    for (int i = 0; i < cbJahrgang->ListCount(); ++i)
        if (cbJahrgang->List(i) == jahr)
            cbJahrgang->SetListIndex(i);
}

CommonDialog& frmMain::Dateidialog()
{
    return dlgCommonDialog;
}

void AnsichtAktualisieren()
{
    // Does nothing while no main window exists.
    if (Hauptfenster)
        Hauptfenster->AnsichtAktualisieren();
}
