#pragma once
// "Import von Schülern aus Listen": students of a class read from a text list whose
// columns an import mask names; the preview marks each line "ja" or "nein", and the
// import appends the marked lines as students of the class of the student-list tab.
#include <QDialog>

#include "mainwindow/schuelerliste/Importliste.h"
#include "platform/Dialog.h"

class Grid;
class QLabel;
class QPushButton;
class QWidget;
class TextBox;
class Zeitgeber;

class dlgImport : public QDialog {
    Q_OBJECT
public:
    explicit dlgImport(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    TextBox* txtDateiname = nullptr;
    QPushButton* btOpen = nullptr;
    QPushButton* btAnsehen = nullptr;
    QLabel* Label2 = nullptr;
    TextBox* txtImportmaske = nullptr;
    QPushButton* btHilfe = nullptr;
    QWidget* picRahmen = nullptr;
    Grid* tblImport = nullptr;
    QPushButton* btAlle = nullptr;
    QPushButton* btKeinen = nullptr;
    QPushButton* btImport = nullptr;
    QPushButton* btAbbruch = nullptr;
    Zeitgeber* timTimer = nullptr;
    CommonDialog dlgCommonDialog;

    void Form_Load();
    void Form_Resize();
    void ImportlisteLesen();

    void btOpen_Click();
    void btAnsehen_Click();
    void btHilfe_Click();
    void txtImportmaske_Change();
    void txtImportmaske_Validate();
    void timTimer_Timer();
    void tblImport_Click();
    void btAlle_Click();
    void btKeinen_Click();
    void btImport_Click();
    void btAbbruch_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void spaltenbreitenAnpassen();

    Importmaske maske_;
    bool bereit_ = false; // the layout may run: set once loaded, cleared while it runs
};

// The text of the mask help ("Hilfe zur ImportMaske"), lines joined by CR LF.
QString ImportmaskenHilfe();
