#pragma once
// "Druckauswahl": the form of the shown tab's printout, the line weights for every
// printout and the settings of the assessment sheets. Every choice is stored the moment
// it is made; the settings store is the dialog's only memory. While the preview is
// open, a change of what is printed redraws it at once.
#include <QDialog>
#include <array>

class Knopf;
class Optionsknopf;
class PictureBox;
class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TextBox;

class dlgDruckAuswahl : public QDialog {
    Q_OBJECT
public:
    enum class Ausgang { Abbruch, Drucken, Vorschau };

    // tab: the main window's shown tab, whose frame is shown.
    explicit dlgDruckAuswahl(int tab, QWidget* eltern = nullptr);

    Ausgang ErgebnisAusgang() const { return ausgang_; }

    QLabel* zzzL1 = nullptr;
    Knopf* btOK = nullptr;
    Knopf* btPrintPreview = nullptr;
    Knopf* btAbbruch = nullptr;
    std::array<QGroupBox*, 6> fmAnsicht{};
    QGroupBox* Frame1 = nullptr;
    std::array<Optionsknopf*, 2> rbAusdruck{};

    std::array<Optionsknopf*, 4> rbAusdruckSchueler{};

    std::array<QRadioButton*, 2> rbAusdruckProben{};
    std::array<PictureBox*, 2> picAusdruckProben{};
    std::array<QLabel*, 2> lbAusdruckProben{};

    std::array<QRadioButton*, 3> rbAusdruckNoten1{};
    std::array<PictureBox*, 3> picAusdruckNoten1{};
    std::array<QLabel*, 3> lbAusdruckNoten1{};

    std::array<QRadioButton*, 3> rbAusdruckNoten2{};
    std::array<PictureBox*, 3> picAusdruckNoten2{};
    std::array<QLabel*, 3> lbAusdruckNoten2{};

    QGroupBox* fmBSpaltenbreite = nullptr;
    std::array<QRadioButton*, 2> rbAusdruckBeurteilungBreite{};
    TextBox* txtBBreite = nullptr;
    QGroupBox* fmBZeilenhöhe = nullptr;
    std::array<QRadioButton*, 2> rbAusdruckBeurteilungHöhe{};
    QLabel* zzzL2 = nullptr;
    QLabel* zzzL3 = nullptr;
    TextBox* txtBHöheGenau = nullptr;
    TextBox* txtBHöheMin = nullptr;
    TextBox* txtBHöheMax = nullptr;
    QCheckBox* cbBLeertabelle = nullptr;
    QLabel* zzzL4 = nullptr;
    TextBox* txtBSchriftgroesse = nullptr;

    void Form_Load();
    void btOK_Click();
    void btAbbruch_Click();
    void btPrintPreview_Click();
    void rbAusdruck_Click(int index);
    void rbAusdruckSchueler_Click(int index);
    void rbAusdruckProben_Click(int index);
    void rbAusdruckNoten1_Click(int index);
    void rbAusdruckNoten2_Click(int index);
    void rbAusdruckBeurteilungBreite_Click(int index);
    void rbAusdruckBeurteilungHöhe_Click(int index);
    void cbBLeertabelle_Click();

    void reject() override; // Escape and the close box: as "Abbruch"

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct Gruppe {
        QString schluessel;
        int vorgabeIndex;
        std::vector<QAbstractButton*> knoepfe;
    };
    struct Feld {
        TextBox* box;
        QString schluessel;
        float min;
        float max;
        QString vorgabe;
        QString meldung;
    };
    void aufbauen();
    void gruppeWaehlen(Gruppe& g, int index);
    void speichern(const QString& schluessel, const QString& wert);
    void feldPruefen(const Feld& f);
    void vorschauNeuZeichnen();
    void schliessen(Ausgang ausgang);

    int tab_;
    Ausgang ausgang_ = Ausgang::Abbruch;
    bool laden_ = false;
    bool geaendert_ = false;
    std::array<Gruppe, 7> gruppen_;
    std::vector<Feld> felder_;
};

// The File menu's "&Drucken...": the dialog modally, owned by the main window. "Vorschau"
// closes it, shows the preview and opens a fresh dialog beside it; "Drucken" prints once
// the dialog has closed.
void DruckauswahlZeigen();
