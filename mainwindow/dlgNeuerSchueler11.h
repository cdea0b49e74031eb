#pragma once
// "Neuen Schüler aufnehmen:" for the grade table of a subject taught to several
// classes: the user types a name and picks the class; the participation list follows.
#include <QDialog>
#include <QStringList>

class ComboBox;
class QLabel;
class QPushButton;
class TextBox;

class dlgNeuerSchueler11 : public QDialog {
    Q_OBJECT
public:
    explicit dlgNeuerSchueler11(QWidget* parent = nullptr);

    QLabel* zzzL1 = nullptr;
    ComboBox* cbKlasse = nullptr; // lies over the blanks of zzzL1
    TextBox* txtSchuelername = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void Form_Activate();
    void cbKlasse_Click();
    void txtSchuelername_Change();
    void txtSchuelername_KeyDown(int& KeyCode, int Shift);
    void CancelButton_Click();
    void OKButton_Click();

    // After OK: the participation list is still to be shown for them.
    bool Bestaetigt() const { return bestaetigt_; }
    QString Klasse() const { return klasse_; }
    QString Name() const { return name_; }

    void reject() override;

private:
    bool bestaetigt_ = false;
    QString klasse_;
    QString name_;
};

// Opens the dialog with the single classes of the designation in its class box.
// Afterwards DialogErgebnis is true when the student was created.
void NeuerSchueler11Zeigen(QWidget* owner, const QString& bezeichnung);
