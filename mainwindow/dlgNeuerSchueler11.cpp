/*
 * A fixed-size dialog asks for a new student's name and the class it joins. NeuerSchueler11Zeigen
 * fills the class box from the designation, shows the dialog modally and, after OK, opens the
 * participation dialog with the chosen class and name. The dialog keeps the choice in its own
 * fields because DialogErgebnis is reused for the second dialog's result. KlassenwahlIndex
 * remembers the last chosen class between openings. Cancel, Escape, Up and the window's close
 * button leave DialogErgebnis false.
 */
#include "mainwindow/dlgNeuerSchueler11.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "mainwindow/NeuesFach.h"
#include "mainwindow/dlgNeuerSchueler2.h"
#include "platform/Dialog.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"

dlgNeuerSchueler11::dlgNeuerSchueler11(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgNeuerSchueler11"));
    setWindowTitle(QStringLiteral("Neuen Schüler aufnehmen:"));
    setFixedSize(420, 120);

    const QString vorn = QStringLiteral("Schüler in die Klasse");
    const QString luecke(20, QLatin1Char(' '));
    zzzL1 = new QLabel(vorn + luecke + QStringLiteral("aufnehmen"), this);
    zzzL1->setObjectName(QStringLiteral("zzzL1"));
    zzzL1->setGeometry(12, 12, 396, 24);

    cbKlasse = new ComboBox(QStringLiteral("cbKlasse"), this, ComboBox::Art::NurListe);
    const QFontMetrics fm(zzzL1->font());
    // The label text holds a gap of 20 blanks. The class box is placed over that gap by measuring,
    // in the label's font, the text before it and the gap itself, with 2 pixels spare on each
    // side, so the sentence reads around the box.
    cbKlasse->setGeometry(zzzL1->x() + fm.horizontalAdvance(vorn) + 2, 12, fm.horizontalAdvance(luecke) - 4, 24);
    cbKlasse->Click = [this] { cbKlasse_Click(); };

    txtSchuelername = new TextBox(QStringLiteral("txtSchuelername"), this);
    txtSchuelername->setGeometry(12, 44, 396, 24);
    txtSchuelername->Change = [this] { txtSchuelername_Change(); };
    txtSchuelername->KeyDown = [this](int& k, int s) { txtSchuelername_KeyDown(k, s); };

    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(224, 82, 88, 28);
    CancelButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abbrechen"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(320, 82, 88, 28);
    // Return belongs to the name box alone.
    for (QPushButton* b : {OKButton, CancelButton})
        b->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void dlgNeuerSchueler11::Form_Activate()
{
    const int n = cbKlasse->ListCount();
    // A remembered index outside the current list, for example after a designation with fewer
    // classes, falls back to the first class.
    cbKlasse->SetListIndex(KlassenwahlIndex >= 0 && KlassenwahlIndex < n ? KlassenwahlIndex : 0);
    txtSchuelername->setFocus();
    // Runs Change once, so OK starts disabled while the name is empty.
    txtSchuelername_Change();
}

void dlgNeuerSchueler11::cbKlasse_Click()
{
    KlassenwahlIndex = static_cast<int16_t>(cbKlasse->ListIndex());
}

void dlgNeuerSchueler11::txtSchuelername_Change()
{
    // TabsErsetzen works on the local copy. The box is written back only when the result differs,
    // and OK depends on the cleaned text.
    QString text = txtSchuelername->Text();
    if (TabsErsetzen(text) != txtSchuelername->Text())
        txtSchuelername->SetText(text);
    OKButton->setEnabled(!text.isEmpty());
}

void dlgNeuerSchueler11::txtSchuelername_KeyDown(int& KeyCode, int)
{
    // Up cancels just as Escape does. Setting KeyCode to 0 keeps the key from reaching the box.
    if (KeyCode == Taste::Escape || KeyCode == Taste::Hoch) {
        KeyCode = 0;
        CancelButton_Click();
    } else if (KeyCode == Taste::Return) {
        KeyCode = 0;
        // Return with an empty name does nothing, but the key is still consumed.
        if (OKButton->isEnabled())
            OKButton_Click();
    }
}

void dlgNeuerSchueler11::CancelButton_Click()
{
    reject();
}

// QDialog routes the window's close button and Escape through reject, so those paths clear
// DialogErgebnis just as the Cancel button does.
void dlgNeuerSchueler11::reject()
{
    DialogErgebnis = false;
    QDialog::reject();
}

void dlgNeuerSchueler11::OKButton_Click()
{
    // The class and name are copied before accept, so the caller can read them after the modal
    // loop ends.
    bestaetigt_ = true;
    klasse_ = cbKlasse->Text();
    name_ = txtSchuelername->Text();
    DialogErgebnis = true;
    accept();
}

void NeuerSchueler11Zeigen(QWidget* owner, const QString& bezeichnung)
{
    dlgNeuerSchueler11 dialog(owner);
    for (const QString& k : NeuesFachKlassen(bezeichnung))
        dialog.cbKlasse->AddItem(k);
    // Reset, so a dialog that is closed without OK reports that no student was created.
    DialogErgebnis = false;
    dialog.Form_Activate();
    ModalZeigen(dialog);
    // The dialog stays loaded, hidden, while the participation list is open.
    if (dialog.Bestaetigt())
        DialogErgebnis = NeuerSchueler2Zeigen(owner, dialog.Klasse(), dialog.Name());
}
