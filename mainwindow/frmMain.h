#pragma once
// The main window: five pages in the tab strip tabAnsicht, menus, toolbar, status bar.
// Every control is a public member under its design name, so modules, dialogs and
// tests reach it through Hauptfenster. Indexed control groups are std::array.
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>

#include "gradebook/Fensterdienste.h"
#include "platform/Dialog.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QResizeEvent;
class QStatusBar;
class QToolBar;

class Baumansicht;
class ComboBox;
class Grid;
class PictureBox;
class TabStrip;
class TextBox;
class Zeitgeber;

class frmMain : public QMainWindow, public Fensterdienste {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- Menus (File: "&Datei") ----
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileClose = nullptr;
    QAction* mnuFileBar1 = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileBar2 = nullptr;
    QAction* mnuFileImport = nullptr;
    QAction* mnuFileExport = nullptr;
    QAction* mnuFileBar3 = nullptr;
    QAction* mnuFileBackup = nullptr;
    QAction* mnuFileRestore = nullptr;
    QAction* mnuFileBar4 = nullptr;
    QAction* mnuFilePrintPreview = nullptr;
    QAction* mnuFilePageSetup = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileBar5 = nullptr;
    QAction* mnuFileExit = nullptr;

    QMenu* mnuEdit = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;

    QMenu* mnuView = nullptr;
    QAction* mnuViewToolbar = nullptr;
    QAction* mnuViewStatusBar = nullptr;
    QAction* mnuViewPassbild = nullptr;

    QMenu* mnumnuExtras = nullptr;
    QAction* mnuExtrasOptionen = nullptr;
    QAction* mnuPassbilderErstellen = nullptr;

    // Shown only while tab 4 is shown (AnsichtAktualisieren).
    QMenu* mnuFormulierungen = nullptr;
    QAction* mnuFormulierungenNeu = nullptr;
    QAction* mnuFormulierungenOpen = nullptr;
    QAction* mnuFormulierungenHinzufuegen = nullptr;
    QAction* mnuFormulierungenSave = nullptr;
    QAction* mnuFormulierungenSaveAs = nullptr;
    QAction* mnuFormulierungenBackup = nullptr;
    QAction* mnuFormulierungenRestore = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpSearchForHelpOn = nullptr;
    QAction* mnuHelpBar0 = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // ---- Toolbar: buttons keyed "New", "Open", "Save", "Print", "Cut", "Copy", "Paste"
    // (the key is each action's objectName and data) ----
    QToolBar* tbToolBar = nullptr;
    QAction* ToolbarKnopf(const QString& Key) const;
    ComboBox* cbJahrgang = nullptr;
    QCheckBox* cbPassbild = nullptr;

    // ---- Status bar; field hints go to its first panel ----
    QStatusBar* sbStatusBar = nullptr;
    QLabel* sbStatusBarPanel1 = nullptr;

    // ---- Tab strip and pages ----
    // tabAnsicht lies in the central widget, which begins below the toolbar; each page
    // picAnsicht(i) is a child of tabAnsicht.
    TabStrip* tabAnsicht = nullptr;
    std::array<QWidget*, 5> picAnsicht{};

    // ---- Page 0: student list ----
    QLabel* zzzL12 = nullptr;
    ComboBox* cbSKlasse = nullptr;
    QPushButton* btSNeueKlasse = nullptr;
    QPushButton* btSKlasseLoeschen = nullptr;
    QPushButton* btSNeuesFach = nullptr;
    QPushButton* btSFachLoeschen = nullptr;
    QPushButton* btSNeuerSchueler = nullptr;
    QPushButton* btSSchuelerLoeschen = nullptr;
    QPushButton* btSAlteKlassen = nullptr;
    Grid* tblSSchueler = nullptr;
    TextBox* txtSEingabe = nullptr;

    // ---- Page 1: test evaluation ----
    QLabel* zzzL1 = nullptr;
    ComboBox* cbPKlasseFach = nullptr;
    QLabel* zzzL2 = nullptr;
    ComboBox* cbPProbe = nullptr;
    QLabel* zzzL3 = nullptr;
    ComboBox* cbPSortierung = nullptr;
    QLabel* picPFoto = nullptr;             // stretched image of the current student's photo
    QPushButton* btPNeuesFach = nullptr;
    QPushButton* btPFachLoeschen = nullptr;
    QPushButton* btPTempSchueler = nullptr;
    QPushButton* btPTempSchuelerLoeschen = nullptr;
    Grid* tblPPunkte = nullptr;
    TextBox* txtEingabe = nullptr;
    QWidget* pic1Container1 = nullptr;      // test header
    QLabel* zzzL4 = nullptr;
    TextBox* txtPDatum = nullptr;
    QLabel* zzzL5 = nullptr;
    TextBox* txtPThema = nullptr;
    QLabel* zzzL6 = nullptr;
    TextBox* txtPDateiname = nullptr;
    QWidget* pic1Container2 = nullptr;      // grade boundaries
    std::array<QLabel*, 3> zzzL10{};
    QWidget* pic1Container22 = nullptr;     // total points
    QLabel* zzzL11 = nullptr;
    TextBox* txtGesamtpunktzahl = nullptr;
    QWidget* pic1Container21 = nullptr;     // boundary rows
    std::array<QLabel*, 5> zzzL7{};
    std::array<TextBox*, 5> txtNGrenze{};
    std::array<QLabel*, 5> zzzL8{};
    QWidget* pic1Container23 = nullptr;     // distribution buttons
    std::array<QLabel*, 3> zzzL9{};
    QPushButton* btPBLLV = nullptr;
    std::array<QPushButton*, 5> btGaußverteilung{};
    std::array<QPushButton*, 5> btEigeneVerteilung{};
    QPushButton* btPBesser = nullptr;
    TextBox* txtPNotenschnitt = nullptr;
    QPushButton* btPSchlechter = nullptr;
    PictureBox* picPunkte = nullptr;
    PictureBox* picNoten = nullptr;

    // ---- Page 2: grade table of a subject ----
    QLabel* zzzL31 = nullptr;
    ComboBox* cbN1KlasseFach = nullptr;
    QPushButton* btN1NeuesFach = nullptr;
    QPushButton* btN1FachLoeschen = nullptr;
    QPushButton* btN1NeuerSchueler = nullptr;
    QPushButton* btN1SchuelerLoeschen = nullptr;
    QPushButton* btN1HJGrenzenFestlegen = nullptr;
    Grid* tblN1Noten = nullptr;
    TextBox* txtN1Eingabe = nullptr;

    // ---- Page 3: grade table of a student ----
    QLabel* zzzL41 = nullptr;
    ComboBox* cbN2Klasse = nullptr;
    QLabel* zzzL42 = nullptr;
    ComboBox* cbN2Name = nullptr;
    QPushButton* btN2NeueKlasse = nullptr;
    QPushButton* btN2KlasseLoeschen = nullptr;
    QPushButton* btN2NeuesFach = nullptr;
    QPushButton* btN2FachLoeschen = nullptr;
    QPushButton* btN2NeuerSchueler = nullptr;
    QPushButton* btN2SchuelerLoeschen = nullptr;
    Grid* tblN2Noten = nullptr;
    TextBox* txtN2Eingabe = nullptr;

    // ---- Page 4: assessments ----
    QLabel* zzzL13 = nullptr;
    ComboBox* cbBKlasse = nullptr;
    ComboBox* cbBHalbjahr = nullptr;
    QPushButton* btBDatum = nullptr;
    Grid* tblBeurteilungen = nullptr;
    TextBox* txtBEingabe = nullptr;
    TextBox* txtBEingabe2 = nullptr;        // on the page, laid over tblBFloskel
    QGroupBox* fmFloskel = nullptr;
    TextBox* txtBVorname = nullptr;
    QLabel* zzzL51 = nullptr;
    QRadioButton* obBMännlich = nullptr;
    QRadioButton* obBWeiblich = nullptr;
    QWidget* picSmileyContainer = nullptr;  // the rating selector is built by the assessment page
    QWidget* sbBFloskel = nullptr;          // header bar: panels "Lernbereich", "Formulierungen"
    std::array<QLabel*, 2> sbBFloskelPanel{};
    Baumansicht* tvBFloskel = nullptr;
    Grid* tblBFloskel = nullptr;

    // ---- Timer and common dialog ----
    Zeitgeber* timTimer = nullptr;          // 500 ms, drives the deferred commit
    CommonDialog dlgCommonDialog;

    // ---- Frame ----
    void Form_Load();
    void Form_Resize();
    void Form_Unload(bool& Cancel);
    void tabAnsicht_Click(int PreviousTab);
    void cbJahrgang_Click();
    void mnuPassbilderErstellen_Click();
    void SteuerelementeAnordnen();

    // ---- File menu ----
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileClose_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileImport_Click();
    void mnuFileExport_Click();
    void mnuFileBackup_Click();
    void mnuFileRestore_Click();
    void mnuFilePrintPreview_Click();
    void mnuFilePageSetup_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();

    // ---- Edit, view, extras, help, toolbar ----
    void tbToolBar_ButtonClick(const QString& Key);
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    void mnuViewPassbild_Click();
    void cbPassbild_Click();
    void mnuExtrasOptionen_Click();
    void mnuHelpContents_Click();
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();

    // ---- Phrase library menu ----
    void mnuFormulierungenNeu_Click();
    void mnuFormulierungenOpen_Click();
    void mnuFormulierungenHinzufuegen_Click();
    void mnuFormulierungenSave_Click();
    void mnuFormulierungenSaveAs_Click();
    void mnuFormulierungenBackup_Click();
    void mnuFormulierungenRestore_Click();

    // ---- Deferred commit ----
    void timTimer_Timer();
    // Commits of the editors; the timer, focus loss and the editors' keys run them.
    void cSchuelerliste_Validate();
    void cNoten1_Validate();
    void cNoten2_Validate();
    void cPunktetabelle_Validate();
    void cGesamtpunktzahl_Validate();
    void cNGrenze_Validate(int Index);
    void cPThemaDatumDatei_Validate();
    // Change handlers arm their countdown; Validate handlers commit at once.
    void txtGesamtpunktzahl_Change();
    void txtNGrenze_Change(int Index);
    void txtPThema_Change();
    void txtPDatum_Change();
    void txtPDateiname_Change();
    void txtEingabe_Change();
    void txtSEingabe_Change();
    void txtN1Eingabe_Change();
    void txtN2Eingabe_Change();
    void txtBVorname_Change();
    void txtGesamtpunktzahl_Validate(bool& Cancel);
    void txtNGrenze_Validate(int Index, bool& Cancel);
    void txtPThema_Validate(bool& Cancel);
    void txtPDatum_Validate(bool& Cancel);
    void txtPDateiname_Validate(bool& Cancel);
    void txtEingabe_Validate(bool& Cancel);
    void txtSEingabe_Validate(bool& Cancel);
    void txtN1Eingabe_Validate(bool& Cancel);
    void txtN2Eingabe_Validate(bool& Cancel);
    void txtBVorname_Validate(bool& Cancel);

    // ---- Fensterdienste ----
    void EingabeAbschliessen() override;
    void AnsichtAktualisieren() override;
    void TitelSetzen(const QString& titel) override;
    bool HauptfensterSichtbar() const override;
    QStringList JahrgangEintraege() const override;
    void JahrgangWaehlen(const QString& jahr) override;
    CommonDialog& Dateidialog() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void menuesAnlegen();
    void werkzeugleisteAnlegen();
    void statusleisteAnlegen();
    void seite0Anlegen();
    void seite1Anlegen();
    void seite2Anlegen();
    void seite3Anlegen();
    void seite4Anlegen();
    void verbinden();
    void entwurfAnwenden();
    void editorenVerbinden();

    bool tickLaeuft_ = false; // a commit's message box must not let the timer run it again
    int aktualisierungen_ = 0; // refreshes of the view so far (Form_Load fills it only once)
};

// Refreshes the visible tab of the main window (see frmMain::AnsichtAktualisieren).
void AnsichtAktualisieren();
