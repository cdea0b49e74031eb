#pragma once
// "Neuen Schüler aufnehmen:" for the grade table of a subject taught to several
// classes: the user types a name and picks the class; the participation list follows.
#include <QPoint>
#include <QStringList>
#include <optional>

#include "mainwindow/schuelerliste/NeuerSchuelerDialog.h"

class QLabel;

class dlgNeuerSchueler11 : public NeuerSchuelerDialog {
    Q_OBJECT
public:
    explicit dlgNeuerSchueler11(QWidget* parent = nullptr);

    QLabel* zzzL1 = nullptr; // cbKlasse lies over its blanks

    void Form_Activate();
    void OKButton_Click() override;

    // After OK: the participation list is still to be shown for them.
    bool Bestaetigt() const { return bestaetigt_; }
    QString Klasse() const { return klasse_; }
    QString Name() const { return name_; }

private:
    bool bestaetigt_ = false;
    QString klasse_;
    QString name_;
};

// Opens the dialog with the single classes of the designation in its class box, at
// `position` when given. Afterwards DialogErgebnis is true when the student was created.
void NeuerSchueler11Zeigen(QWidget* owner, const QString& bezeichnung, std::optional<QPoint> position = std::nullopt);
