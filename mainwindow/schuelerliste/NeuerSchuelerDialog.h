#pragma once
// What both "Neuen Schüler aufnehmen:" dialogs share: the class box that remembers its
// choice, the name box and the two buttons, with their handlers.
#include <QDialog>

class ComboBox;
class QPushButton;
class TextBox;

class NeuerSchuelerDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    ComboBox* cbKlasse = nullptr;
    TextBox* txtSchuelername = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void cbKlasse_Click();
    void txtSchuelername_Change();
    void txtSchuelername_KeyDown(int& KeyCode, int Shift);
    void CancelButton_Click();
    virtual void OKButton_Click() = 0;

    void reject() override;

protected:
    // Called by the dialog's constructor where the controls belong in its tab order.
    void KlassenfeldAnlegen();
    void NamensfeldUndKnoepfeAnlegen(int namensfeldOben, int knoepfeOben);
};
