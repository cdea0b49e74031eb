/*
 * Step 1 of the new class and subject wizard shows two text boxes for the class designation and
 * the subject name, hint labels and the wizard's four buttons. Each change is written at once into
 * the shared UebergabeKlasse and UebergabeFach. Form_Activate refills the boxes from these each
 * time the step is shown, so the input survives a return from step 2. Weiter and Ende are enabled
 * only while NeuesFachEingabeVollstaendig accepts both texts. The way out is kept in ausgang_ and
 * in DialogErgebnis, which only Ende sets true.
 */
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"

#include <QLabel>
#include <QPushButton>

#include "platform/steuerelemente/Knopf.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "mainwindow/schuelerliste/NeuesFach.h"
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
// Creates a word-wrapping label, owned by its parent, at a fixed place, with a bold font when
// asked.
QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& platz, bool fett = false)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setGeometry(platz);
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, int x)
{
    auto* b = new Knopf(text, eltern);
    b->setObjectName(name);
    // All wizard buttons share the bottom row; only their x differs.
    b->setGeometry(x, 292, 100, 28);
    // Return in a text box moves the focus; it never presses a button by itself.
    b->setAutoDefault(false);
    return b;
}
}

dlgNeuesFach1::dlgNeuesFach1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgNeuesFach1"));
    setWindowTitle(QStringLiteral("Assistent zum Anlegen neuer Klassen und Fächer - Schritt 1 von 2"));
    setFixedSize(560, 332);

    zzzL3 = beschriftung(this, "zzzL3",
                         QStringLiteral("Sie wollen ein neues Fach einrichten. Wenn die Angaben korrekt sind, klicken Sie bitte auf 'Weiter>' !"),
                         QRect(12, 12, 536, 36));
    zzzL1 = beschriftung(this, "zzzL1", QStringLiteral("Klasse(n):"), QRect(12, 60, 90, 24));
    txtKlasse = new TextBox(QStringLiteral("txtKlasse"), this);
    txtKlasse->setGeometry(104, 60, 160, 24);
    txtKlasse->setToolTip(QStringLiteral("z.B. \"1a\", \"1ab\", \"A1a\", \"A1ab\""));
    zzzL2 = beschriftung(this, "zzzL2", QStringLiteral("Fach:"), QRect(12, 92, 90, 24));
    txtFach = new TextBox(QStringLiteral("txtFach"), this);
    txtFach->setGeometry(104, 92, 280, 24);
    txtFach->setToolTip(QStringLiteral("z.B.\"Religion (kath.)\", \"Mathe\", etc."));
    zzzL4 = beschriftung(this, "zzzL4", QStringLiteral("Hinweis für zusammengelegte Klassen:"), QRect(12, 132, 536, 20), true);
    zzzL5 = beschriftung(this, "zzzL5",
                         QStringLiteral("Wenn Sie ein Fach in zusammengelegten Klassen unterrichten, geben Sie dazu als Klasse z.B. \"3bc\" ein!"),
                         QRect(12, 152, 536, 36));
    zzzL6 = beschriftung(this, "zzzL6", QStringLiteral("Hinweis für gleichnamige Klassen an mehreren Schulen:"),
                         QRect(12, 196, 536, 20), true);
    zzzL7 = beschriftung(this, "zzzL7",
                         QStringLiteral("Wenn Sie an mehreren Schulen unterrichten und dort gleichnamige Klassen haben, setzen Sie zur "
                                        "Unterscheidung einen Buchstaben (z.B. den Anfangsbuchstaben der Schule) vor die "
                                        "Klassenbezeichnung, also z.B. \"A1a\" oder \"B1a\"."),
                         QRect(12, 216, 536, 54));

    btAbbrechen = knopf(this, QStringLiteral("btAbbrechen"), QStringLiteral("Abbrechen"), 12);
    btZurück = knopf(this, QStringLiteral("btZurück"), QStringLiteral("<Zurück"), 224);
    btWeiter = knopf(this, QStringLiteral("btWeiter"), QStringLiteral("Weiter>"), 336);
    btEnde = knopf(this, QStringLiteral("btEnde"), QStringLiteral("Ende"), 448);
    // Step 1 is the first step, so there is nothing to go back to.
    btZurück->setEnabled(false);

    // The disabled back button is left out of the tab chain.
    setTabOrder(txtKlasse, txtFach);
    setTabOrder(txtFach, btAbbrechen);
    setTabOrder(btAbbrechen, btWeiter);
    setTabOrder(btWeiter, btEnde);

    txtKlasse->Change = [this] { txtKlasse_Change(); };
    txtFach->Change = [this] { txtFach_Change(); };
    txtKlasse->KeyDown = [this](int& k, int s) { txtKlasse_KeyDown(k, s); };
    txtFach->KeyDown = [this](int& k, int s) { txtFach_KeyDown(k, s); };
    connect(btAbbrechen, &QPushButton::clicked, this, [this] { btAbbrechen_Click(); });
    connect(btWeiter, &QPushButton::clicked, this, [this] { btWeiter_Click(); });
    connect(btEnde, &QPushButton::clicked, this, [this] { btEnde_Click(); });
    // Runs once with both boxes empty, so Weiter and Ende start in whatever state
    // NeuesFachEingabeVollstaendig gives for empty input.
    freigeben();
}

void dlgNeuesFach1::Form_Activate()
{
    txtKlasse->SetText(UebergabeKlasse);
    txtFach->SetText(UebergabeFach);
    // Checks again after the refill, so the buttons match the restored texts.
    freigeben();
    // Focus goes to the first empty box; when both boxes are filled, it is left where it is.
    if (UebergabeKlasse.isEmpty())
        txtKlasse->setFocus();
    else if (UebergabeFach.isEmpty())
        txtFach->setFocus();
}

void dlgNeuesFach1::freigeben()
{
    const bool vollstaendig = NeuesFachEingabeVollstaendig(txtKlasse->Text(), txtFach->Text());
    btWeiter->setEnabled(vollstaendig);
    btEnde->setEnabled(vollstaendig);
}

void dlgNeuesFach1::txtKlasse_Change()
{
    QString text = txtKlasse->Text();
    // The box is set again only when the result of TabsErsetzen differs from its current text.
    if (TabsErsetzen(text) != txtKlasse->Text())
        txtKlasse->SetText(text);
    freigeben();
    // The shared value takes the text after tab replacement, for step 2 and for a later return to
    // this step.
    UebergabeKlasse = text;
}

void dlgNeuesFach1::txtFach_Change()
{
    QString text = txtFach->Text();
    if (TabsErsetzen(text) != txtFach->Text())
        txtFach->SetText(text);
    freigeben();
    UebergabeFach = text;
}

void dlgNeuesFach1::txtKlasse_KeyDown(int& KeyCode, int)
{
    if (KeyCode == Taste::Return) {
        // Setting KeyCode to 0 swallows Return, and the focus moves to the subject box instead.
        KeyCode = 0;
        txtFach->setFocus();
    }
}

void dlgNeuesFach1::txtFach_KeyDown(int& KeyCode, int)
{
    if (KeyCode == Taste::Return) {
        KeyCode = 0;
        // With incomplete input, Return is only swallowed and the focus stays where it is.
        if (btWeiter->isEnabled())
            btWeiter->setFocus();
    }
}

void dlgNeuesFach1::btAbbrechen_Click()
{
    reject();
}

void dlgNeuesFach1::reject()
{
    // Escape and the close box end up here too, so every cancel leaves DialogErgebnis false and
    // the exit Abbrechen.
    DialogErgebnis = false;
    ausgang_ = Ausgang::Abbrechen;
    QDialog::reject();
}

void dlgNeuesFach1::btWeiter_Click()
{
    // Weiter leaves DialogErgebnis false; step 2's Form_Activate reads this to tell Weiter from
    // Ende.
    DialogErgebnis = false;
    ausgang_ = Ausgang::Weiter;
    accept();
}

void dlgNeuesFach1::btEnde_Click()
{
    // True tells step 2 to create everything at once without showing its list.
    DialogErgebnis = true;
    ausgang_ = Ausgang::Ende;
    accept();
}
