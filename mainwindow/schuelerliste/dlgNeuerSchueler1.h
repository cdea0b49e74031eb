#pragma once
// "Neuen Schüler aufnehmen:" beside the points table: a name typed for the entry row
// becomes a temporary student of this test only, or a student of the class (then the
// participation list follows).
#include <QPoint>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "mainwindow/schuelerliste/NeuerSchuelerDialog.h"

class QRadioButton;

class dlgNeuerSchueler1 : public NeuerSchuelerDialog {
    Q_OBJECT
public:
    // The test slot and subject a temporary student belongs to.
    dlgNeuerSchueler1(int32_t fachId, int32_t probe, QWidget* parent = nullptr);

    QRadioButton* rbZSchueler1 = nullptr;
    QRadioButton* rbZSchueler2 = nullptr;

    // The caller's part: the caption of rbZSchueler2 and, for several classes, the
    // class box lying over the blanks of that caption.
    void KlassenSetzen(const QStringList& klassen);

    void Form_Activate();
    void rbZSchueler1_Click();
    void rbZSchueler2_Click();
    void OKButton_Click() override;

    // After OK into the class: the participation list is still to be shown for them.
    bool InDieKlasse() const { return inDieKlasse_; }
    QString Klasse() const { return klasse_; }
    QString Name() const { return name_; }

private:
    int32_t fachId_;
    int32_t probe_;
    QStringList klassen_;
    bool inDieKlasse_ = false;
    QString klasse_;
    QString name_;
};

// Opens the dialog for the class-subject entry `klasseFach` (its designation is split
// into single classes), the subject `fachId` and test slot `probe`, at `position` when
// given. Afterwards DialogErgebnis is true when a student or temporary student was created.
void NeuerSchueler1Zeigen(QWidget* owner, const QString& klasseFach, int32_t fachId, int32_t probe,
                          std::optional<QPoint> position = std::nullopt);
