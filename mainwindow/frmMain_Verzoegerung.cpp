// The deferred commit of the main window's edit boxes: their Change handlers arm a
// countdown, their Validate handlers commit at once, and the 500 ms tick commits
// whatever countdown runs out.
#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "mainwindow/Verzoegerung.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
// TABs cannot be stored in the TAB-separated files; the box shows blanks instead.
void tabsAusKasten(TextBox* kasten)
{
    // The text is written back only when it actually contains a TAB; otherwise the box is left
    // untouched.
    QString text = kasten->Text();
    if (text.contains(QLatin1Char('\t')))
        kasten->SetText(TabsErsetzen(text));
}
}

// Connects the Change and Validate callbacks of every deferred edit box; it dereferences the
// boxes, so it must run after the seiteNAnlegen functions have created them.
void frmMain::editorenVerbinden()
{
    // The Cancel flag is local and starts false, and whatever the handler sets in it is discarded,
    // so leaving the box can never be refused.
    auto validate = [this](TextBox* kasten, void (frmMain::*handler)(bool&)) {
        kasten->Validate = [this, handler] {
            bool Cancel = false;
            (this->*handler)(Cancel);
        };
    };
    auto change = [this](TextBox* kasten, void (frmMain::*handler)()) {
        kasten->Change = [this, handler] { (this->*handler)(); };
    };
    change(txtGesamtpunktzahl, &frmMain::txtGesamtpunktzahl_Change);
    validate(txtGesamtpunktzahl, &frmMain::txtGesamtpunktzahl_Validate);
    for (int i = 0; i < 5; ++i) {
        // Index i is captured by value, so each of the five limit boxes calls its handlers with
        // its own index 0 to 4.
        txtNGrenze[i]->Change = [this, i] { txtNGrenze_Change(i); };
        txtNGrenze[i]->Validate = [this, i] {
            bool Cancel = false;
            txtNGrenze_Validate(i, Cancel);
        };
    }
    change(txtPThema, &frmMain::txtPThema_Change);
    validate(txtPThema, &frmMain::txtPThema_Validate);
    change(txtPDatum, &frmMain::txtPDatum_Change);
    validate(txtPDatum, &frmMain::txtPDatum_Validate);
    change(txtPDateiname, &frmMain::txtPDateiname_Change);
    validate(txtPDateiname, &frmMain::txtPDateiname_Validate);
    change(txtEingabe, &frmMain::txtEingabe_Change);
    validate(txtEingabe, &frmMain::txtEingabe_Validate);
    change(txtSEingabe, &frmMain::txtSEingabe_Change);
    validate(txtSEingabe, &frmMain::txtSEingabe_Validate);
    change(txtN1Eingabe, &frmMain::txtN1Eingabe_Change);
    validate(txtN1Eingabe, &frmMain::txtN1Eingabe_Validate);
    change(txtN2Eingabe, &frmMain::txtN2Eingabe_Change);
    validate(txtN2Eingabe, &frmMain::txtN2Eingabe_Validate);
    change(txtBVorname, &frmMain::txtBVorname_Change);
    validate(txtBVorname, &frmMain::txtBVorname_Validate);
}

// Slot numbers: 1 total points, 2 to 6 grade limits (slot 4 gives cNGrenze_Validate(2), the box
// txtNGrenze[2]), 7 topic/date/file name together, 8 points grid, 9 student grid, 10 and 11 the
// two grade grids, 12 first name.
void frmMain::timTimer_Timer()
{
    // A commit may open a message box whose event loop delivers further ticks.
    if (tickLaeuft_)
        return;
    // If a commit on this tick opens a message box, the ticks delivered by its event loop see this
    // flag and return at once.
    tickLaeuft_ = true;
    ZaehlerTick([this](int slot) {
        switch (slot) {
        case 1: cGesamtpunktzahl_Validate(); break;
        case 2: case 3: case 4: case 5: case 6: cNGrenze_Validate(slot - 2); break;
        case 7: cPThemaDatumDatei_Validate(); break;
        case 8: cPunktetabelle_Validate(); break;
        case 9: cSchuelerliste_Validate(); break;
        case 10: cNoten1_Validate(); break;
        case 11: cNoten2_Validate(); break;
        case 12: {
            bool Cancel = true;
            txtBVorname_Validate(Cancel);
            break;
        }
        default: break;
        }
    });
    tickLaeuft_ = false;
}

void frmMain::txtGesamtpunktzahl_Change()
{
    tabsAusKasten(txtGesamtpunktzahl);
    ZaehlerSpannen(1);
}

void frmMain::txtNGrenze_Change(int Index)
{
    tabsAusKasten(txtNGrenze[Index]);
    // Index 0 to 4 maps to slots 2 to 6, matching the case 2 to 6 in timTimer_Timer.
    ZaehlerSpannen(Index + 2);
}

void frmMain::txtPThema_Change()
{
    tabsAusKasten(txtPThema);
    // Topic, date and file name share slot 7, so an edit in any of the three re-arms one joint
    // commit of all three.
    ZaehlerSpannen(7);
}

void frmMain::txtPDatum_Change()
{
    tabsAusKasten(txtPDatum);
    ZaehlerSpannen(7);
}

void frmMain::txtPDateiname_Change()
{
    tabsAusKasten(txtPDateiname);
    ZaehlerSpannen(7);
}

void frmMain::txtEingabe_Change()
{
    tabsAusKasten(txtEingabe);
    ZaehlerSpannen(8);
}

void frmMain::txtSEingabe_Change()
{
    // The student table commits only when the box is left or confirmed (slot 9 stays).
    tabsAusKasten(txtSEingabe);
}

void frmMain::txtN1Eingabe_Change()
{
    tabsAusKasten(txtN1Eingabe);
    ZaehlerSpannen(10);
}

void frmMain::txtN2Eingabe_Change()
{
    tabsAusKasten(txtN2Eingabe);
    ZaehlerSpannen(11);
}

void frmMain::txtBVorname_Change()
{
    // Unlike the other boxes, this text is not passed through tabsAusKasten before slot 12 is
    // armed.
    ZaehlerSpannen(12);
}

void frmMain::txtGesamtpunktzahl_Validate(bool&)
{
    // Each Validate handler calls the same commit function that the timer tick uses for its slot,
    // and it ignores Cancel.
    cGesamtpunktzahl_Validate();
}

void frmMain::txtNGrenze_Validate(int Index, bool&)
{
    cNGrenze_Validate(Index);
}

void frmMain::txtPThema_Validate(bool&)
{
    cPThemaDatumDatei_Validate();
}

void frmMain::txtPDatum_Validate(bool&)
{
    cPThemaDatumDatei_Validate();
}

void frmMain::txtPDateiname_Validate(bool&)
{
    cPThemaDatumDatei_Validate();
}

void frmMain::txtEingabe_Validate(bool&)
{
    cPunktetabelle_Validate();
}

void frmMain::txtSEingabe_Validate(bool&)
{
    cSchuelerliste_Validate();
}

void frmMain::txtN1Eingabe_Validate(bool&)
{
    cNoten1_Validate();
}

void frmMain::txtN2Eingabe_Validate(bool&)
{
    cNoten2_Validate();
}
