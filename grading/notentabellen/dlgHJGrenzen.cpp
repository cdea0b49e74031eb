/*
 * Builds the half-year boundary dialog by hand, with positions in twips. HalbjahresgrenzenZeigen
 * sets the test-name labels and the hidden subject ID, loads the boxes through Form_Activate and
 * shows the dialog modally. btOK_Click checks the three texts with HalbjahresgrenzenPruefen,
 * stores them in the subject record and sets DatenGeaendert and DialogErgebnis. Escape, the close
 * button and Abbruch all go through btAbbruch_Click, which clears DialogErgebnis, the only result
 * the caller reads.
 */
#include "grading/notentabellen/dlgHJGrenzen.h"

#include <QLabel>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "grading/notentabellen/Noteneingabe.h"
#include "platform/Dialog.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/Knopf.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

namespace {

// The label is placed and sized with Verschieben from twip values, like the other controls.
QLabel* label(const QString& name, const QString& text, QWidget* eltern, int l, int o, int b, int h)
{
    auto* lb = new QLabel(text, eltern);
    lb->setObjectName(name);
    Verschieben(lb, l, o, b, h);
    return lb;
}

} // namespace

dlgHJGrenzen::dlgHJGrenzen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgHJGrenzen"));
    setWindowTitle(QStringLiteral("Halbjahresgrenzen festlegen"));
    // The size is fixed, converted from twips to pixels.
    setFixedSize(TwipsZuPixel(4725), TwipsZuPixel(1770));

    btOK = new Knopf(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    Verschieben(btOK, 3360, 120, 1215, 315);
    btAbbruch = new Knopf(QStringLiteral("Abbruch"), this);
    btAbbruch->setObjectName(QStringLiteral("btAbbruch"));
    Verschieben(btAbbruch, 3360, 525, 1215, 315);
    // Neither is the default button: Enter and Esc belong to the boxes.
    for (QPushButton* b : {btOK, btAbbruch}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    Label1 = label(QStringLiteral("Label1"),
                   QStringLiteral("Die Noten für das 2. Halbjahr beginnen für dieses Fach ab der:"), this, 120, 120,
                   2895, 375);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const std::array<std::pair<TextBox**, const char*>, 3> kaesten = {
        {{&txtGrenzeP, "txtGrenzeP"}, {&txtGrenzeE, "txtGrenzeE"}, {&txtGrenzeM, "txtGrenzeM"}}};
    const int oben[3] = {600, 960, 1320};
    // Only the initial texts; Form_Activate overwrites them before the dialog is shown.
    const char* entwurf[3] = {"6", "7", "2"};
    for (int i = 0; i < 3; ++i) {
        TextBox* box = new TextBox(QString::fromLatin1(kaesten[i].second), this);
        Verschieben(box, 480, oben[i], 375, 285);
        box->SetText(QString::fromLatin1(entwurf[i]));
        *kaesten[i].first = box;
        // Text containing a tab is replaced with TabsErsetzen's result.
        box->Change = [box] {
            QString text = box->Text();
            if (text.contains(QLatin1Char('\t')))
                box->SetText(TabsErsetzen(text));
        };
        box->KeyDown = [this, box](int& k, int) { txtGrenze_KeyDown(box, k); };
    }
    lbProbe = label(QStringLiteral("lbProbe"), QStringLiteral(". Probe"), this, 915, 645, 1695, 255);
    lbExtemporale =
        label(QStringLiteral("lbExtemporale"), QStringLiteral(". Lernzielkontrolle"), this, 915, 1020, 1695, 255);
    lbMuendlich = label(QStringLiteral("lbMündlich"), QStringLiteral(". mündlichen Note"), this, 915, 1365, 1695, 255);
    lbFachID = label(QStringLiteral("lbFachID"), QStringLiteral("FachID"), this, 3480, 1080, 855, 255);
    // The hidden label carries the subject ID as text, which FachIndex reads on activation and on
    // OK.
    lbFachID->hide();

    // Tab order as designed: OK, Abbruch, then the three boxes.
    setTabOrder(btOK, btAbbruch);
    setTabOrder(btAbbruch, txtGrenzeP->Editor());
    setTabOrder(txtGrenzeP->Editor(), txtGrenzeE->Editor());
    setTabOrder(txtGrenzeE->Editor(), txtGrenzeM->Editor());

    connect(btOK, &QPushButton::clicked, this, [this] { btOK_Click(); });
    connect(btAbbruch, &QPushButton::clicked, this, [this] { btAbbruch_Click(); });
}

void dlgHJGrenzen::Form_Activate()
{
    const int i = FachIndex(lbFachID->text());
    const FachSatz leer;
    // For an unknown ID the boxes show the boundaries of a default-constructed FachSatz.
    const FachSatz& fach = i >= 0 ? Faecher[i] : leer;
    txtGrenzeP->SetText(fach.GrenzeP);
    txtGrenzeE->SetText(fach.GrenzeE);
    txtGrenzeM->SetText(fach.GrenzeM);
    txtGrenzeP->setFocus();
}

void dlgHJGrenzen::btOK_Click()
{
    std::array<int16_t, 3> werte{};
    // On invalid input the message appears and the dialog stays open for correction.
    if (!HalbjahresgrenzenPruefen({txtGrenzeP->Text(), txtGrenzeE->Text(), txtGrenzeM->Text()}, werte)) {
        MsgBox(QStringLiteral("Die Werte müssen im Bereich von 1 bis 11 liegen!"));
        return;
    }
    const int i = FachIndex(lbFachID->text());
    // If the subject is no longer found, the dialog still closes but DialogErgebnis stays false.
    if (i >= 0) {
        FachSatz& fach = Faecher[i];
        fach.GrenzeP = QString::number(werte[0]);
        fach.GrenzeE = QString::number(werte[1]);
        fach.GrenzeM = QString::number(werte[2]);
        DatenGeaendert = true;
        DialogErgebnis = true;
    }
    accept();
}

void dlgHJGrenzen::btAbbruch_Click()
{
    DialogErgebnis = false;
    // Calls the base reject directly; calling the override would loop back here.
    QDialog::reject();
}

void dlgHJGrenzen::reject()
{
    // Escape and the close button: nothing is written.
    btAbbruch_Click();
}

void dlgHJGrenzen::txtGrenze_KeyDown(TextBox* box, int& KeyCode)
{
    if (KeyCode == Taste::Escape) {
        // Zeroing KeyCode keeps the box from handling the key any further.
        KeyCode = 0;
        btAbbruch_Click();
    } else if (KeyCode == Taste::Return) {
        KeyCode = 0;
        // Return moves from P to E to M and then to OK.
        if (box == txtGrenzeP)
            txtGrenzeE->setFocus();
        else if (box == txtGrenzeE)
            txtGrenzeM->setFocus();
        else
            btOK->setFocus();
    }
}

void HalbjahresgrenzenZeigen(QWidget* owner, int32_t fachId, const QString& klasse)
{
    DialogErgebnis = false;
    dlgHJGrenzen dialog(owner);
    const int stufe = JahrgangsstufeAusKlasse(klasse);
    // Level 0 counts as 1, the same rule TestnamenSchreiben uses for the grid headings.
    const int L = stufe == 0 ? 1 : stufe;
    const bool bekannt = L >= 1 && L <= 13;
    dialog.lbProbe->setText(QStringLiteral(". ") + (bekannt ? Parameter.Probenbezeichnung[L] : QString()));
    dialog.lbExtemporale->setText(QStringLiteral(". ") + (bekannt ? Parameter.ExtemporalenBezeichnung[L] : QString()));
    dialog.lbFachID->setText(QString::number(fachId));
    // The boxes are loaded before the dialog is shown modally.
    dialog.Form_Activate();
    ModalZeigen(dialog);
}
