/*
 * Builds and handles the controls that both new-student dialogs share. The derived dialog calls
 * KlassenfeldAnlegen and NamensfeldUndKnoepfeAnlegen from its constructor, which wire the class
 * box, the name box and the two buttons to the handlers here. OK stays enabled only while the name
 * box holds text, and Return and Escape in that box stand for the buttons. Every cancel passes
 * through reject, which clears DialogErgebnis, while OKButton_Click is left to the derived dialog.
 */
#include "mainwindow/schuelerliste/NeuerSchuelerDialog.h"

#include <QPushButton>
#include <QStyle>

#include "platform/steuerelemente/Knopf.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"

void NeuerSchuelerDialog::KlassenfeldAnlegen()
{
    // Only the box and its click handler are made here; its geometry is left to the derived
    // dialog.
    cbKlasse = new ComboBox(QStringLiteral("cbKlasse"), this, ComboBox::Art::NurListe);
    cbKlasse->Click = [this] { cbKlasse_Click(); };
}

void NeuerSchuelerDialog::NamensfeldUndKnoepfeAnlegen(int namensfeldOben, int knoepfeOben)
{
    txtSchuelername = new TextBox(QStringLiteral("txtSchuelername"), this);
    txtSchuelername->setGeometry(12, namensfeldOben, 396, 24);
    txtSchuelername->Change = [this] { txtSchuelername_Change(); };
    txtSchuelername->KeyDown = [this](int& k, int s) { txtSchuelername_KeyDown(k, s); };

    OKButton = new Knopf(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(224, knoepfeOben, 88, 28);
    CancelButton = new Knopf(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abbrechen"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(320, knoepfeOben, 88, 28);
    // Return belongs to the name box alone.
    for (QPushButton* b : {OKButton, CancelButton})
        b->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void NeuerSchuelerDialog::cbKlasse_Click()
{
    // The chosen index is kept in KlassenwahlIndex, narrowed to 16 bits.
    KlassenwahlIndex = static_cast<int16_t>(cbKlasse->ListIndex());
}

void NeuerSchuelerDialog::txtSchuelername_Change()
{
    QString text = txtSchuelername->Text();
    // Only a text whose tabs were replaced is written back. If SetText raises Change again, the
    // second pass finds no tabs and writes nothing.
    if (TabsErsetzen(text) != txtSchuelername->Text())
        txtSchuelername->SetText(text);
    OKButton->setEnabled(!text.isEmpty());
}

void NeuerSchuelerDialog::txtSchuelername_KeyDown(int& KeyCode, int)
{
    // Cursor up cancels as well. KeyCode is zeroed so the box does not handle the key a second
    // time.
    if (KeyCode == Taste::Escape || KeyCode == Taste::Hoch) {
        KeyCode = 0;
        CancelButton_Click();
    } else if (KeyCode == Taste::Return) {
        KeyCode = 0;
        // Return with an empty name does nothing, just as the disabled OK button would.
        if (OKButton->isEnabled())
            OKButton_Click();
    }
}

void NeuerSchuelerDialog::CancelButton_Click()
{
    reject();
}

void NeuerSchuelerDialog::reject()
{
    // Escape and the window's close button also reach QDialog::reject through this override, so
    // they too leave DialogErgebnis false.
    DialogErgebnis = false;
    QDialog::reject();
}
