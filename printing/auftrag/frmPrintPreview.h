#pragma once
// "Druckansicht": the modeless preview window. Its page picture picPrinter lies at 75, 75
// twips over the shadow spShadow at 105, 105; both take the page's proportions. Every
// resize draws the first page of the shown tab's printout (see Druckansicht.h).
#include <QWidget>

class PictureBox;
class Zeichenflaeche;

class frmPrintPreview : public QWidget {
    Q_OBJECT
public:
    frmPrintPreview();
    ~frmPrintPreview() override;

    PictureBox* picPrinter = nullptr;
    QWidget* spShadow = nullptr;

    Zeichenflaeche& Flaeche() const { return *flaeche_; }

    void Form_Resize();

    // A width asked of the window system that has not arrived yet.
    bool BreiteAngefordert() const { return angefordert_; }
    void SetBreiteAngefordert(bool an) { angefordert_ = an; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Zeichenflaeche* flaeche_;
    bool angefordert_ = false;
};

// The window while it exists (it is deleted when closed).
frmPrintPreview* Vorschaufenster();
