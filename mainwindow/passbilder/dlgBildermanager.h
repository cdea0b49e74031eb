#pragma once
// "Bildermanager zum Erstellen von Passbildern der Schüler": cuts 3:4 passport photos
// out of group photos. Left the group photo is chosen, in the middle a yellow frame
// marks the cut-out (mouse places it, slider and cursor keys size it), right the
// cut-out becomes the photo of the chosen student. Creates and edits no records.
#include <QDialog>
#include <QImage>

#include "mainwindow/passbilder/Ausschnitt.h"

class ComboBox;
class Dateiliste;
class Grid;
class Laufwerksliste;
class Ordnerliste;
class PictureBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;
class Zeitgeber;

class dlgBildermanager : public QDialog {
    Q_OBJECT
public:
    explicit dlgBildermanager(QWidget* parent = nullptr);

    Laufwerksliste* Drive1 = nullptr;
    Ordnerliste* Dir1 = nullptr;
    Dateiliste* File1 = nullptr;
    PictureBox* picBBild = nullptr;
    QWidget* fBildFunktionen = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* sAusschnittgröße = nullptr;
    QLabel* lbHilfe = nullptr;
    PictureBox* picBAusschnitt = nullptr;
    QPushButton* btBBildÜbernehmen = nullptr;
    QGroupBox* fSchüler = nullptr;
    QLabel* Label2 = nullptr;
    ComboBox* cbBKlasse = nullptr;
    Grid* tblBSchueler = nullptr;
    PictureBox* picBPassbild = nullptr;
    QPushButton* btBBildLöschen = nullptr;
    Zeitgeber* tmFiles = nullptr;
    Zeitgeber* tmBild = nullptr;

    // Run once when the dialog is shown (a message box would activate it again).
    void Form_Activate();
    void Form_Resize();

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void File1_KeyUp(int& KeyCode, int Shift);
    void picBBild_MouseDown(int Button, int Shift, int X, int Y);
    void picBBild_MouseMove(int Button, int Shift, int X, int Y);
    void picBBild_KeyDown(int& KeyCode, int Shift);
    void sAusschnittgröße_Scroll();
    void tmBild_Timer();
    void cbBKlasse_Click();
    void tblBSchueler_EnterCell();
    void tblBSchueler_MouseUp(int Button, int Shift, int X, int Y);
    void tblBSchueler_DblClick();
    void btBBildÜbernehmen_Click();
    void btBBildLöschen_Click();
    void tmFiles_Timer();

    void KlassenlisteFuellen();
    void SchuelertabelleFuellen();
    void PassbilderMarkieren();
    void AusschnittZeichnen();
    void PassbildSpeichern();

    // The loaded group photo (null while none is chosen) and the cut-out's centre.
    const QImage& Gruppenfoto() const { return gruppenfoto_; }
    double MitteX() const { return mitteX_; }
    double MitteY() const { return mitteY_; }
    const Einpassung& LetzteEinpassung() const { return einpassung_; }
    // The photo folder of the current school year, empty while there is none.
    QString PassbildOrdner() const { return passbildOrdner_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void programmordnerZeigen();
    void bilderLeeren();
    // The photo file of the student of a list row; empty when there is none.
    QString passbildDerZeile(int zeile) const;
    int schuelerDerZeile(int zeile) const;
    bool speichernMoeglich() const;

    QImage gruppenfoto_;
    QString gruppenfotoDatei_;
    QString passbildOrdner_;
    QString fotoWurzel_; // the photo folder of all years, ending in "/"
    bool bereit_ = false;
    double fotoBreite_ = 0;
    double fotoHoehe_ = 0;
    double mitteX_ = 0.5;
    double mitteY_ = 0.5;
    Einpassung einpassung_;
    int namenVornameZuerst_ = 0;
};
