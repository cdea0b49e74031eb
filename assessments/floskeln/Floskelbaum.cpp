// The tree of learning areas: filling, choosing, naming, deleting and dragging areas,
// and phrases dropped into another area.
#include <QLabel>

#include "assessments/beurteilungen/Beurteilungen.h"
#include "assessments/floskeln/Floskeln.h"
#include "assessments/floskeln/Lernbereichsaenderungen.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/Baumansicht.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/Ziehen.h"

namespace {
Baumansicht& Baum()
{
    return *Hauptfenster->tvBFloskel;
}

// Node numbers start at 1, and only the selected node is shown bold.
void FettSetzen()
{
    Baumansicht& b = Baum();
    for (int i = 1; i <= b.NodesCount(); ++i)
        b.SetNodeBold(i, false);
    b.SetNodeBold(b.SelectedItem(), true);
}

// A refused edit beyond a capacity or a length tells why.
bool Abgelehnt(Bereichsaenderung a)
{
    if (a == Bereichsaenderung::ZuVieleBereiche) {
        MsgBox(MeldungZuVieleBereiche);
        return true;
    }
    if (a == Bereichsaenderung::ZuVieleFloskeln) {
        MsgBox(MeldungZuVieleFloskeln);
        return true;
    }
    if (a == Bereichsaenderung::ZuLang) {
        MsgBox(MeldungNameZuLang);
        return true;
    }
    return false;
}

int BaumMausXWert()
{
    // The press X is kept as a string; toInt gives 0 for a string that is not a number.
    return BaumMausX.toInt();
}
}

// Nodes 1..AnzahlLernbereiche mirror Lernbereiche[1..], and one placeholder node follows for a new
// area. With no areas the placeholder is node 1 and is selected. The clicked phrase row is
// forgotten as well.
void FloskelbaumFuellen()
{
    if (!Hauptfenster)
        return;
    Baumansicht& b = Baum();
    b.NodesClear();
    for (int i = 1; i <= AnzahlLernbereiche; ++i)
        b.NodesAdd(Lernbereiche[i].Name);
    b.NodesAdd(Platzhaltername);
    b.SetSelectedItem(1);
    FettSetzen();
    FloskelnAnzeigen();
    FloskelKlickZeile = -1;
}

void tvBFloskel_Click()
{
    // With no areas a click does nothing. Otherwise the selected area's phrases are shown from the
    // top row, and the drop highlight is cleared.
    if (AnzahlLernbereiche < 1)
        return;
    FloskelnAnzeigen();
    Hauptfenster->tblBFloskel->SetTopRow(0);
    Baum().SetDropHighlight(0);
    FettSetzen();
}

void tvBFloskel_KeyPress(int&)
{
    // Every key press acts like a click.
    tvBFloskel_Click();
}

void tvBFloskel_BeforeLabelEdit(bool& Cancel)
{
    // No room for another area: the placeholder is not even opened for typing.
    if (Abgelehnt(PlatzFuerBereich(Baum().SelectedItem())))
        Cancel = true;
}

void tvBFloskel_AfterLabelEdit(bool& Cancel, QString& NewString)
{
    Baumansicht& b = Baum();
    const int i = b.LabelEditNode(); // the node the edit started on, which is the selected one
    const Bereichsaenderung a = BereichBenennen(i, NewString);
    if (Abgelehnt(a)) {
        Cancel = true;
        // A name refused for its length stays in the editor for the teacher to shorten.
        if (a == Bereichsaenderung::ZuLang)
            b.LabelEditFortsetzen();
        return;
    }
    // Keine leaves the tree as the edit made it.
    if (a == Bereichsaenderung::Keine)
        return;
    NewString = Lernbereiche[i].Name; // as stored: line breaks and TABs as blanks
    // Naming the placeholder creates an area, so a fresh placeholder is appended below it.
    if (a == Bereichsaenderung::NeuerBereich)
        b.NodesAdd(Platzhaltername);
}

void tvBFloskel_KeyUp(int& KeyCode, int)
{
    if (KeyCode != Taste::Entf && KeyCode != Taste::Ruecktaste)
        return;
    Baumansicht& b = Baum();
    const int i = b.SelectedItem();
    // Delete or Backspace removes only a real area, never the placeholder, and only after
    // confirmation; the tree is then rebuilt from the stored areas.
    if (AnzahlLernbereiche < 1 || i < 1 || i > AnzahlLernbereiche)
        return;
    if (MsgBox(QStringLiteral("Wollen Sie wirklich den Lernbereich ") + b.NodeText(i)
                   + QStringLiteral(" mit allen darin enthaltenen Formulierungen löschen?"),
               Knoepfe::JaNein, QStringLiteral("Sicherheitsabfrage"))
        != Antwort::Ja)
        return;
    BereichLoeschen(i);
    FloskelbaumFuellen();
}

void tvBFloskel_MouseDown(int, int, int X, int Y)
{
    // The press position is kept so that a drag starts only once the mouse moves away from it
    // while a button is held.
    BaumMausX = QString::number(X);
    BaumMausY = Y;
    BaumMausGedrueckt = true;
}

void tvBFloskel_MouseMove(int Button, int, int X, int Y)
{
    Baumansicht* b = &Baum();
    // A drag is started only if the tree is not already the drag source. Releasing every button
    // ends the tree's own drag.
    if (BaumMausGedrueckt && Button != 0 && (X != BaumMausXWert() || Y != BaumMausY) && Ziehquelle() != b)
        ZiehenBeginnen(b);
    if (Button == 0) {
        BaumMausGedrueckt = false;
        if (Ziehquelle() == b)
            ZiehenBeenden();
    }
}

void tvBFloskel_LostFocus()
{
    BaumMausGedrueckt = false;
}

void tvBFloskel_DragOver(QWidget* Source, int X, int Y, int)
{
    Baumansicht& b = Baum();
    Grid* g = Hauptfenster->tblBFloskel;
    if (Source != &b && Source != g)
        return;
    // Drags from the tree itself or from the phrase grid highlight the node under the pointer.
    b.SetDropHighlight(b.HitTest(X, Y));
    Statushinweis(Source == g ? QStringLiteral("Formulierung in einen anderen Lernbereich verschieben")
                              : QStringLiteral("Anzeigereihenfolge der Lernbereiche ändern"));
}

void tvBFloskel_DragDrop(QWidget* Source, int, int)
{
    Baumansicht& b = Baum();
    Grid* g = Hauptfenster->tblBFloskel;
    if (Source == g && AnzahlLernbereiche >= 1) {
        const int s = b.SelectedItem();
        const int t = b.DropHighlight();
        // The phrase at the grid's current row moves from the selected area to the highlighted
        // one, unless no node is highlighted or it is the same area. A drop on the placeholder
        // creates an unnamed area and a new placeholder.
        if (t != 0 && t != s) {
            const Bereichsaenderung a = FloskelUmsetzen(s, g->Row(), t);
            if (!Abgelehnt(a) && a != Bereichsaenderung::Keine) {
                FloskelnAnzeigen();
                if (a == Bereichsaenderung::NeuerBereich) {
                    b.SetNodeText(t, UnbenannterBereich);
                    b.NodesAdd(Platzhaltername);
                }
            }
        }
        b.SetDropHighlight(0);
    } else if (Source == &b && BaumMausGedrueckt) {
        // The area under the press point moves to the highlighted node, and the tree is rebuilt
        // only if the order changed.
        const int v = b.HitTest(BaumMausXWert(), BaumMausY);
        const int n = b.DropHighlight();
        if (v != 0 && n != 0) {
            b.SetDropHighlight(0);
            if (BereichVerschieben(v, n) == Bereichsaenderung::Geaendert)
                FloskelbaumFuellen();
        }
    }
    // Cleared whatever the source, so the next mouse move does not start a drag.
    BaumMausGedrueckt = false;
}
