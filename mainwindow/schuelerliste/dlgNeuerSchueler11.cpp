/*
 * Builds the variant of the new-student dialog in which the class is always picked from a box
 * lying in the blanks of a fixed caption. NeuerSchueler11Zeigen fills the box, resets
 * DialogErgebnis, presets the selection with Form_Activate and shows it modally. OK only stores
 * class and name. The participation list opened afterwards creates the student and decides
 * DialogErgebnis.
 */
#include "mainwindow/schuelerliste/dlgNeuerSchueler11.h"

#include <QLabel>

#include "gradebook/Definitionen.h"
#include "mainwindow/schuelerliste/NeuesFach.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"
#include "platform/Dialog.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/TextBox.h"

dlgNeuerSchueler11::dlgNeuerSchueler11(QWidget* parent) : NeuerSchuelerDialog(parent)
{
    setObjectName(QStringLiteral("dlgNeuerSchueler11"));
    setWindowTitle(QStringLiteral("Neuen Schüler aufnehmen:"));
    setFixedSize(420, 120);

    const QString vorn = QStringLiteral("Schüler in die Klasse");
    const QString luecke(20, QLatin1Char(' '));
    zzzL1 = new QLabel(vorn + luecke + QStringLiteral("aufnehmen"), this);
    zzzL1->setObjectName(QStringLiteral("zzzL1"));
    zzzL1->setGeometry(12, 12, 396, 24);

    KlassenfeldAnlegen();
    const QFontMetrics fm(zzzL1->font());
    // The label has no indicator, so the box starts where the text before the blanks ends, 2
    // pixels in and 4 pixels narrower than the twenty blanks.
    cbKlasse->setGeometry(zzzL1->x() + fm.horizontalAdvance(vorn) + 2, 12, fm.horizontalAdvance(luecke) - 4, 24);

    NamensfeldUndKnoepfeAnlegen(44, 82);
}

void dlgNeuerSchueler11::Form_Activate()
{
    const int n = cbKlasse->ListCount();
    // An out-of-range KlassenwahlIndex falls back to the first class.
    cbKlasse->SetListIndex(KlassenwahlIndex >= 0 && KlassenwahlIndex < n ? KlassenwahlIndex : 0);
    txtSchuelername->setFocus();
    txtSchuelername_Change();
}

void dlgNeuerSchueler11::OKButton_Click()
{
    bestaetigt_ = true;
    // The class and name are only kept; nothing is created until the participation list closes.
    klasse_ = cbKlasse->Text();
    name_ = txtSchuelername->Text();
    DialogErgebnis = true;
    accept();
}

void NeuerSchueler11Zeigen(QWidget* owner, const QString& bezeichnung, std::optional<QPoint> position)
{
    dlgNeuerSchueler11 dialog(owner);
    for (const QString& k : NeuesFachKlassen(bezeichnung))
        dialog.cbKlasse->AddItem(k);
    DialogErgebnis = false;
    if (position)
        dialog.move(*position);
    dialog.Form_Activate();
    ModalZeigen(dialog);
    // The dialog stays loaded, hidden, while the participation list is open.
    if (dialog.Bestaetigt())
        DialogErgebnis = NeuerSchueler2Zeigen(owner, dialog.Klasse(), dialog.Name());
}
