/*
 * Builds the dialog that takes a typed name either as a temporary student of one test slot or as a
 * student of a class. NeuerSchueler1Zeigen creates it, sets the caption and class box through
 * KlassenSetzen, resets DialogErgebnis, presets the choices with Form_Activate and shows it
 * modally. OK either creates the temporary student at once through ZSchuelerAnlegen or only
 * records class and name. In the second case the participation list opens afterwards, and its
 * result becomes DialogErgebnis.
 */
#include "mainwindow/schuelerliste/dlgNeuerSchueler1.h"

#include <QRadioButton>
#include <QStyle>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "mainwindow/schuelerliste/NeuerSchuelerAnlegen.h"
#include "mainwindow/schuelerliste/NeuesFach.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"
#include "platform/Dialog.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
const QString KlasseHinweis = QStringLiteral("Nicht vergessen, für den neuen Schüler die richtige Klasse auszuwählen !!");
}

// fachId and probe are only kept here; OKButton_Click hands them to ZSchuelerAnlegen when the
// temporary-student choice is taken.
dlgNeuerSchueler1::dlgNeuerSchueler1(int32_t fachId, int32_t probe, QWidget* parent)
    : NeuerSchuelerDialog(parent), fachId_(fachId), probe_(probe)
{
    setObjectName(QStringLiteral("dlgNeuerSchueler1"));
    setWindowTitle(QStringLiteral("Neuen Schüler aufnehmen:"));
    setFixedSize(420, 150);

    rbZSchueler1 = new QRadioButton(QStringLiteral("Schüler nur für diese Probe aufnehmen"), this);
    rbZSchueler1->setObjectName(QStringLiteral("rbZSchueler1"));
    rbZSchueler1->setGeometry(12, 12, 396, 22);
    // rbZSchueler2 gets its caption later from KlassenSetzen, because the caption depends on how
    // many classes there are.
    rbZSchueler2 = new QRadioButton(this);
    rbZSchueler2->setObjectName(QStringLiteral("rbZSchueler2"));
    rbZSchueler2->setGeometry(12, 40, 396, 22);
    // toggled fires for the button switched on and for the one switched off; only the one switched
    // on records its choice in AufnahmeArt.
    connect(rbZSchueler1, &QRadioButton::toggled, this, [this](bool an) { if (an) rbZSchueler1_Click(); });
    connect(rbZSchueler2, &QRadioButton::toggled, this, [this](bool an) { if (an) rbZSchueler2_Click(); });

    KlassenfeldAnlegen();
    cbKlasse->setToolTip(KlasseHinweis);
    // The class box stays hidden until KlassenSetzen finds at least two classes.
    cbKlasse->hide();

    NamensfeldUndKnoepfeAnlegen(74, 112);
}

void dlgNeuerSchueler1::KlassenSetzen(const QStringList& klassen)
{
    klassen_ = klassen;
    // With one class, or none, the class name goes straight into the caption; an empty list gives
    // an empty name through value(0).
    if (klassen.size() < 2) {
        rbZSchueler2->setText(QStringLiteral("Schüler in die Klasse ") + klassen.value(0) + QStringLiteral(" aufnehmen"));
        cbKlasse->hide();
        return;
    }
    const QString vorn = QStringLiteral("Schüler in die Klasse");
    // Twenty blanks keep a gap in the caption where the class box is placed.
    const QString luecke(20, QLatin1Char(' '));
    rbZSchueler2->setText(vorn + luecke + QStringLiteral("aufnehmen"));
    cbKlasse->Clear();
    for (const QString& k : klassen)
        cbKlasse->AddItem(k);
    // The box covers the blanks of the caption.
    const QFontMetrics fm(rbZSchueler2->font());
    // The caption text starts after the radio indicator and the label spacing, so the box's left
    // edge is the button's x plus both metrics plus the width of the text before the blanks.
    const int textX = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, rbZSchueler2)
                      + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, rbZSchueler2);
    const int x = rbZSchueler2->x() + textX + fm.horizontalAdvance(vorn);
    // Inset 2 pixels and narrowed by 4, the box stays inside the run of blanks; one pixel up and
    // 24 high, it slightly overlaps the 22-pixel button row.
    cbKlasse->setGeometry(x + 2, rbZSchueler2->y() - 1, fm.horizontalAdvance(luecke) - 4, 24);
    cbKlasse->show();
}

void dlgNeuerSchueler1::Form_Activate()
{
    // AufnahmeArt presets the choice: "1" selects the temporary student, and any other value
    // selects the class.
    if (AufnahmeArt == QLatin1String("1"))
        rbZSchueler1->setChecked(true);
    else
        rbZSchueler2->setChecked(true);
    if (!cbKlasse->isHidden()) {
        const int n = cbKlasse->ListCount();
        // KlassenwahlIndex is used only inside the list; otherwise the first class is taken, e.g.
        // index 3 with two classes gives 0.
        cbKlasse->SetListIndex(KlassenwahlIndex >= 0 && KlassenwahlIndex < n ? KlassenwahlIndex : 0);
        txtSchuelername->setToolTip(KlasseHinweis);
    } else {
        txtSchuelername->setToolTip(QString());
    }
    txtSchuelername->setFocus();
    // The change handler runs once for the text already in the box, as if it had just been typed.
    txtSchuelername_Change();
}

void dlgNeuerSchueler1::rbZSchueler1_Click()
{
    AufnahmeArt = QStringLiteral("1");
}

void dlgNeuerSchueler1::rbZSchueler2_Click()
{
    AufnahmeArt = QStringLiteral("2");
}

void dlgNeuerSchueler1::OKButton_Click()
{
    const QString name = txtSchuelername->Text();
    // The temporary student is created inside the dialog. The class student is only described here
    // and is created later by the participation list.
    if (rbZSchueler1->isChecked()) {
        DialogErgebnis = ZSchuelerAnlegen(name, fachId_, probe_);
    } else {
        // Beside a points table showing first names first, the name was typed that way too.
        QString gespeichert = name;
        name_ = VornameZuerst ? NamenUmstellen(gespeichert) : name;
        // A hidden box means a single class, whose name comes from the list given to
        // KlassenSetzen.
        klasse_ = cbKlasse->isHidden() ? klassen_.value(0) : cbKlasse->Text();
        inDieKlasse_ = true;
        // Set for now; NeuerSchueler1Zeigen replaces it with the result of the participation list.
        DialogErgebnis = true;
    }
    accept();
}

void NeuerSchueler1Zeigen(QWidget* owner, const QString& klasseFach, int32_t fachId, int32_t probe,
                          std::optional<QPoint> position)
{
    dlgNeuerSchueler1 dialog(fachId, probe, owner);
    dialog.KlassenSetzen(NeuesFachKlassen(klasseFach));
    // Reset before showing, so that no earlier result carries over.
    DialogErgebnis = false;
    if (position)
        dialog.move(*position);
    dialog.Form_Activate();
    ModalZeigen(dialog);
    // The dialog stays loaded, hidden, while the participation list is open.
    if (dialog.InDieKlasse())
        DialogErgebnis = NeuerSchueler2Zeigen(owner, dialog.Klasse(), dialog.Name());
}
