#pragma once
// "Halbjahresgrenzen festlegen": where the second half-year begins in each of a
// subject's three blocks of ten grade slots (1..11; 11 = the whole block in the first).
#include <QDialog>

class QLabel;
class QPushButton;
class TextBox;

class dlgHJGrenzen : public QDialog {
    Q_OBJECT
public:
    explicit dlgHJGrenzen(QWidget* parent = nullptr);

    QPushButton* btOK = nullptr;
    QPushButton* btAbbruch = nullptr;
    QLabel* Label1 = nullptr;
    TextBox* txtGrenzeP = nullptr;
    TextBox* txtGrenzeE = nullptr;
    TextBox* txtGrenzeM = nullptr;
    QLabel* lbProbe = nullptr;
    QLabel* lbExtemporale = nullptr;
    QLabel* lbMuendlich = nullptr;
    QLabel* lbFachID = nullptr; // hidden: the subject's ID

    // Fills the boxes from the subject; runs once when the dialog is shown, not when it
    // becomes active again after its own message box.
    void Form_Activate();
    void btOK_Click();
    void btAbbruch_Click();
    void txtGrenze_KeyDown(TextBox* box, int& KeyCode);

protected:
    void reject() override;
};

// Shows the dialog for the subject with the test names of the class's grade level.
// Afterwards DialogErgebnis is true when the boundaries were stored.
void HalbjahresgrenzenZeigen(QWidget* owner, int32_t fachId, const QString& klasse);
