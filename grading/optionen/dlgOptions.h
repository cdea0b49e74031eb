#pragma once
// The options dialog: test names per grade level, change dates, grade scale, format of
// averages, marks near a boundary, averaging method with weights (tabs 0 and 1), and the
// editors of the three distributions (tabs 2 to 4). The grade scale and the format take
// effect and are stored when clicked; everything else only on OK.
#include <QDialog>
#include <array>

#include "grading/optionen/Optionenpruefung.h"
#include "grading/optionen/Verteilungseditor.h"

class Grid;
class HScrollBar;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TabStrip;
class TextBox;

class dlgOptions : public QDialog {
    Q_OBJECT
public:
    explicit dlgOptions(QWidget* parent = nullptr);

    TabStrip* tabOptions = nullptr;
    QPushButton* btAbbruch = nullptr;
    QPushButton* btOK = nullptr;

    // Tab 0
    QGroupBox* fm1 = nullptr;
    QGroupBox* fm2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<TextBox*, 13> txtProbenBezeichnung1{};
    std::array<TextBox*, 13> txtProbenBezeichnung2{};
    TextBox* txtHalbjahreswechsel = nullptr;
    TextBox* txtEndjahreswechsel = nullptr;
    std::array<QRadioButton*, 2> obNotensystem{};
    std::array<QRadioButton*, 2> rbNotenformat{};

    // Tab 1
    QGroupBox* fmGrenznoten = nullptr;
    QGroupBox* fmNotenberechnungsmethode = nullptr;
    QGroupBox* fmGewichtung = nullptr;
    QCheckBox* cbGrenznotenBerechnen = nullptr;
    QCheckBox* cbGrenznotenBeruecksichtigen = nullptr;
    TextBox* txtPunkteabstand = nullptr;
    TextBox* txtNotenabstand = nullptr;
    std::array<QRadioButton*, 3> rbNotenBerechnungsMethode{};
    TextBox* txtGewichtungP = nullptr;
    TextBox* txtGewichtungE = nullptr;
    TextBox* txtGewichtungM = nullptr;
    std::array<QLabel*, 9> zzzL1{}; // 2 to 4 on tab 1, 6 to 8 above the grids

    // Tabs 2 to 4
    Grid* tblBLLVVerteilung = nullptr;
    Grid* tblGaussVerteilung = nullptr;
    Grid* tblEigeneVerteilung = nullptr;
    HScrollBar* ScrollbarB = nullptr;
    HScrollBar* ScrollbarG = nullptr;
    HScrollBar* ScrollbarE = nullptr;

    void Form_Load();     // placing beside the main window
    void Form_Activate(); // filling; run once when shown and after a change of scale

    void obNotensystem_Click(int Index);
    void rbNotenformat_Click(int Index);
    void rbNotenBerechnungsMethode_Click(int Index);
    void cbGrenznotenBerechnen_Click();
    void cbGrenznotenBeruecksichtigen_Click();

    void btOK_Click();
    void btAbbruch_Click();

    void TabelleAktivieren();

private:
    void seite0Anlegen(QWidget* seite);
    void seite1Anlegen(QWidget* seite);
    void verteilungsseiteAnlegen(QWidget* seite, Verteilung art);
    void feldpruefungVerbinden(TextBox* box, OptionenFeld feld);

    // The distribution grids (dlgOptions_Verteilungen.cpp).
    Grid* raster(Verteilung art) const;
    HScrollBar* leiste(Verteilung art) const;
    void rasterFuellen(Verteilung art);
    void rasterSpeichern(Verteilung art);
    void editorPlatzieren(Verteilung art);
    void editorVerschieben(Verteilung art);
    void leisteGeaendert(Verteilung art);
    void leisteTaste(Verteilung art, int& KeyCode, int Shift);
    QStringList zeileLesen(Verteilung art, int zeile) const;

    std::array<EditorBereich, 3> bereich_{};
    std::array<int, 3> letzterWert_{};
};
