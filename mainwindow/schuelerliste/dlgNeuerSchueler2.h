#pragma once
// "Teilnahmeliste": the subjects of a new student's class with "ja" or "nein". The
// student and his participation records are created whenever the dialog closes; it
// has no cancel.
#include <QDialog>
#include <cstdint>
#include <vector>

#include "mainwindow/schuelerliste/NeuerSchuelerAnlegen.h"

class Grid;
class QLabel;
class QPushButton;

class dlgNeuerSchueler2 : public QDialog {
    Q_OBJECT
public:
    explicit dlgNeuerSchueler2(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    Grid* tblTeilnahme = nullptr;
    QPushButton* OKButton = nullptr;
    // The hand-over, outside the visible area.
    QLabel* lbKlasse = nullptr;
    QLabel* lbSchueler = nullptr;

    // Lists the subjects of lbKlasse; false when there is none, so that the dialog
    // need not be shown.
    bool Form_Activate();
    void tblTeilnahme_Click();
    void OKButton_Click();
    // Creates the student from the list and makes them current; returns its ID, 0 when refused.
    int32_t Form_Unload();

    // The rows as shown, in grid order.
    std::vector<TeilnahmeZeile> Zeilen() const;
};

// Shows the participation list for a new student of the single class with the name in
// its stored form, and creates the student when it closes. Afterwards AktSchuelerID is
// the new student and DatenGeaendert is set. Returns false, with a message and nothing
// created, when a table is full.
bool NeuerSchueler2Zeigen(QWidget* owner, const QString& klasse, const QString& name);
