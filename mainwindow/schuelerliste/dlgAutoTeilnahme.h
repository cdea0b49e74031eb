#pragma once
// "Teilnahme automatisch ausfüllen": sets the participation of every student of the
// student table in the subject of its current column from a student data field: "ja"
// where the field equals the typed text, "nein" elsewhere.
#include <QDialog>

class ComboBox;
class QLabel;
class QPushButton;
class TextBox;

class dlgAutoTeilnahme : public QDialog {
    Q_OBJECT
public:
    explicit dlgAutoTeilnahme(QWidget* parent = nullptr);

    QLabel* zzzL1 = nullptr;
    QLabel* zzzL2 = nullptr;
    ComboBox* cbVergleich = nullptr;
    QLabel* zzzL3 = nullptr;
    TextBox* txtVergleich = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btAbbrechen = nullptr;
    QLabel* pic01 = nullptr;
    QLabel* pic02 = nullptr;

    void Form_Activate();
    void btOK_Click();
    void btAbbrechen_Click();
};

// Shows the dialog for the current column of tblSSchueler, with the main window as owner.
void AutoTeilnahmeZeigen();
