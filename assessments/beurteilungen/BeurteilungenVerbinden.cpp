// Hooks tab 4's handlers to the main window's controls.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

#include "assessments/beurteilungen/Beurteilungen.h"
#include "assessments/floskeln/Floskeln.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/Baumansicht.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Umbruchzellen.h"
#include "platform/steuerelemente/Ziehen.h"

namespace {
// The box wraps at its width less 30 twips (one pixel each side), as the caret
// measurement assumes.
void SchmalerRand(TextBox* kasten)
{
    // Only an editor that is a QPlainTextEdit is changed; any other editor keeps its frame and
    // margin.
    if (auto* feld = qobject_cast<QPlainTextEdit*>(kasten->Editor())) {
        feld->setFrameShape(QFrame::NoFrame);
        feld->document()->setDocumentMargin(1);
    }
}
}

// Hands each event of tab 4 to its free handler through a lambda, and must run after the main
// window's controls exist, since it stores into them. It ends by creating the rating faces.
void BeurteilungenVerbinden(frmMain& f)
{
    f.cbBHalbjahr->Click = [] { cbBHalbjahr_Click(); };
    f.cbBKlasse->Click = [] { cbBKlasse_Click(); };
    f.cbBKlasse->GotFocus = [] { cbBKlasse_GotFocus(); };
    // toggled fires for the button being unchecked as well as the one being checked. Passing only
    // the checked state on means one click makes one handler call.
    QObject::connect(f.obBMännlich, &QRadioButton::toggled, &f, [](bool an) {
        if (an)
            obBMaennlich_Click();
    });
    QObject::connect(f.obBWeiblich, &QRadioButton::toggled, &f, [](bool an) {
        if (an)
            obBWeiblich_Click();
    });
    QObject::connect(f.btBDatum, &QPushButton::clicked, &f, [] { btBDatum_Click(); });
    f.btBDatum->setToolTip(QStringLiteral("Fügt das aktuelle Datum in die Schülerbeurteilung ein"));

    Grid* t = f.tblBeurteilungen;
    t->SetBackColor(QColor(255, 255, 255));
    t->SetBackColorFixed(QColor(0xC0, 0xC0, 0xC0));
    t->SetBackColorBkg(QColor(0xC0, 0xC0, 0xC0));
    // The cells wrap, since the row heights are fitted to their text.
    UmbruchzellenSetzen(t, 75);
    t->EnterCell = [] { tblBeurteilungen_EnterCell(); };
    t->Scroll = [] { tblBeurteilungen_Scroll(); };
    // The table has no drop handler. Dragging over it opens the edit box over the target cell, and
    // that box takes the drop.
    AblagezielSetzen(t, tblBeurteilungen_DragOver, nullptr);

    TextBox* k = f.txtBEingabe;
    SchmalerRand(k);
    k->Change = [] { txtBEingabe_Change(); };
    k->KeyDown = [](int& KeyCode, int Shift) { txtBEingabe_KeyDown(KeyCode, Shift); };
    // The edit box places the caret while a phrase is dragged over it and inserts the phrase when
    // it is dropped.
    AblagezielSetzen(k, txtBEingabe_DragOver, txtBEingabe_DragDrop);

    f.txtBVorname->GotFocus = [] { txtBVorname_GotFocus(); };
    f.txtBVorname->LostFocus = [] { txtBVorname_LostFocus(); };

    Baumansicht* b = f.tvBFloskel;
    b->Click = [] { tvBFloskel_Click(); };
    b->KeyPress = [](int& KeyAscii) { tvBFloskel_KeyPress(KeyAscii); };
    b->BeforeLabelEdit = [](bool& Cancel) { tvBFloskel_BeforeLabelEdit(Cancel); };
    b->AfterLabelEdit = [](bool& Cancel, QString& NewString) { tvBFloskel_AfterLabelEdit(Cancel, NewString); };
    b->KeyUp = [](int& KeyCode, int Shift) { tvBFloskel_KeyUp(KeyCode, Shift); };
    b->MouseDown = [](int Button, int Shift, int X, int Y) { tvBFloskel_MouseDown(Button, Shift, X, Y); };
    b->MouseMove = [](int Button, int Shift, int X, int Y) { tvBFloskel_MouseMove(Button, Shift, X, Y); };
    b->LostFocus = [] { tvBFloskel_LostFocus(); };
    AblagezielSetzen(b, tvBFloskel_DragOver, tvBFloskel_DragDrop);

    Grid* g = f.tblBFloskel;
    UmbruchzellenSetzen(g, 75);
    g->MouseDown = [](int Button, int Shift, int X, int Y) { tblBFloskel_MouseDown(Button, Shift, X, Y); };
    g->DblClick = [] { tblBFloskel_DblClick(); };
    g->EnterCell = [] { tblBFloskel_EnterCell(); };
    g->KeyUp = [](int& KeyCode, int Shift) { tblBFloskel_KeyUp(KeyCode, Shift); };
    g->LostFocus = [] { tblBFloskel_LostFocus(); };
    g->Scroll = [] { tblBFloskel_Scroll(); };
    AblagezielSetzen(g, tblBFloskel_DragOver, tblBFloskel_DragDrop);
    AblagezielSetzen(f.fmFloskel, fmFloskel_DragOver, nullptr);
    // View 4 shares the drag-over handler of the other views, which gets the index as its first
    // argument.
    AblagezielSetzen(f.picAnsicht[4], [](QWidget* Source, int X, int Y, int State) {
        picAnsicht_DragOver(4, Source, X, Y, State);
    }, nullptr);

    // The phrase editor gets the same thin margin, and its Validate handler commits or holds back
    // the phrase.
    TextBox* e = f.txtBEingabe2;
    SchmalerRand(e);
    e->Change = [] { txtBEingabe2_Change(); };
    e->GotFocus = [] { txtBEingabe2_GotFocus(); };
    e->LostFocus = [] { txtBEingabe2_LostFocus(); };
    e->KeyDown = [](int& KeyCode, int Shift) { txtBEingabe2_KeyDown(KeyCode, Shift); };
    e->Validate = [] { txtBEingabe2_Validate(); };

    BewertungswahlAnlegen(f);
}
