#pragma once
// Step 1 of the new class and subject wizard: class designation and subject name.
#include <QDialog>

class QLabel;
class QPushButton;
class TextBox;

class dlgNeuesFach1 : public QDialog {
    Q_OBJECT
public:
    enum class Ausgang { Abbrechen, Weiter, Ende };

    explicit dlgNeuesFach1(QWidget* parent = nullptr);

    QLabel* zzzL1 = nullptr;
    QLabel* zzzL2 = nullptr;
    QLabel* zzzL3 = nullptr;
    QLabel* zzzL4 = nullptr;
    QLabel* zzzL5 = nullptr;
    QLabel* zzzL6 = nullptr;
    QLabel* zzzL7 = nullptr;
    TextBox* txtKlasse = nullptr;
    TextBox* txtFach = nullptr;
    QPushButton* btAbbrechen = nullptr;
    QPushButton* btZurück = nullptr; // never enabled in step 1
    QPushButton* btWeiter = nullptr;
    QPushButton* btEnde = nullptr;

    // Runs each time the step is shown, also after "<Zurück".
    void Form_Activate();
    void txtKlasse_Change();
    void txtFach_Change();
    void txtKlasse_KeyDown(int& KeyCode, int Shift);
    void txtFach_KeyDown(int& KeyCode, int Shift);
    void btAbbrechen_Click();
    void btWeiter_Click();
    void btEnde_Click();

    // How the step was left the last time.
    Ausgang LetzterAusgang() const { return ausgang_; }

    void reject() override;

private:
    void freigeben();
    Ausgang ausgang_ = Ausgang::Abbrechen;
};
