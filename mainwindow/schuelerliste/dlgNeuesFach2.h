#pragma once
// Step 2 of the new class and subject wizard: the students of the designated classes,
// each marked "ja" or "nein"; "Ende" creates the classes, the subject and the records.
#include <QDialog>
#include <QStringList>
#include <vector>

#include "mainwindow/schuelerliste/NeuesFach.h"

class Grid;
class QLabel;
class QPushButton;

class dlgNeuesFach2 : public QDialog {
    Q_OBJECT
public:
    explicit dlgNeuesFach2(QWidget* parent = nullptr);

    QLabel* zzzL3 = nullptr;
    Grid* tblTeilnehmer = nullptr;
    QPushButton* btKeinen = nullptr;
    QPushButton* btAlle = nullptr;
    QPushButton* btAbbrechen = nullptr;
    QPushButton* btZurück = nullptr;
    QPushButton* btWeiter = nullptr; // never enabled in step 2
    QPushButton* btEnde = nullptr;

    // Lists the participants of UebergabeKlasse. When nobody is listed, or "Ende" was
    // chosen in step 1 (DialogErgebnis true), it runs "Ende" at once and returns false:
    // the step need not be shown.
    bool Form_Activate();
    void tblTeilnehmer_Click();
    void btAlle_Click();
    void btKeinen_Click();
    void btZurück_Click();
    void btAbbrechen_Click();
    void btEnde_Click();

    // The rows as shown; empty when nobody is listed.
    std::vector<TeilnehmerZeile> Zeilen() const;

    void reject() override;

private:
    void alleSetzen(const QString& teilnahme);
    QStringList klassen_;
};
