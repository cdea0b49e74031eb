// Cell edits and commits of both grade tables.
#include <QPushButton>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "grading/notentabellen/Noteneditor.h"
#include "grading/notentabellen/Notentabellen.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/passbilder/Passbild.h"
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler11.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

namespace {

QString bezeichnungN1()
{
    return Hauptfenster->cbN1KlasseFach->Text().section(QLatin1Char(' '), 0, 0);
}

// After a student was added: the refilled table, its last student row current. The box
// takes the focus back only when it had it (left by a click elsewhere, it stays there).
void nachNeuemSchueler(bool mitFokus)
{
    Noten1Fuellen();
    Grid& g = *Hauptfenster->tblN1Noten;
    EditorFokusErlauben(mitFokus);
    g.SetRow(g.Rows() - 2);
    EditorFokusErlauben(true);
}

// The class dialog opens beside the table at the entry row: the main window's place,
// the page's top within it, the grid on the page and the current cell within the grid.
QPoint neuerSchuelerLage(const Grid& g)
{
    const frmMain& f = *Hauptfenster;
    const QWidget& seite = *f.picAnsicht[2];
    return {f.x() + g.x() - TwipsZuPixel(350),
            f.y() + seite.mapTo(&f, QPoint()).y() + g.y() + TwipsZuPixel(g.CellTop()) + TwipsZuPixel(150)};
}

} // namespace

void Noten1ZelleBearbeiten()
{
    frmMain& f = *Hauptfenster;
    const Notentabelle t = Notentabelle1(*Hauptfenster);
    Grid& g = *t.g;
    const int r = g.Row();
    const int c = g.Col();
    const int eingabe = g.Rows() - 1;
    if (r == eingabe && c != 0) {
        g.SetCol(0); // its EnterCell starts the edit of the name cell
        return;
    }
    KlassenZerlegen(bezeichnungN1());
    if (r == eingabe && !Klassenteile[1].isEmpty()) {
        // A subject of several classes: the new student's class is chosen in a dialog.
        AktSchuelerID = 0;
        PassbildAnzeigen();
        DialogErgebnis = false;
        NeuerSchueler11Zeigen(&f, bezeichnungN1(), neuerSchuelerLage(g));
        if (DialogErgebnis) {
            nachNeuemSchueler(true);
        } else if (r >= 3) {
            g.SetRow(r - 1);
        }
        return;
    }
    EditorUeberZelle(t);
    if (r < eingabe) {
        t.loeschen->setEnabled(true);
        if (r > 1) {
            AktSchuelerID = g.RowData(r);
            PassbildAnzeigen();
        }
        if (c >= 1 && c <= 20)
            AktProbe = c - 1;
    } else {
        t.loeschen->setEnabled(false);
        AktSchuelerID = 0;
        PassbildAnzeigen();
    }
}

void Noten2ZelleBearbeiten()
{
    const Notentabelle t = Notentabelle2(*Hauptfenster);
    Grid& g = *t.g;
    const int r = g.Row();
    const int c = g.Col();
    const int eingabe = g.Rows() - 1;
    if (r == eingabe && c != 0) {
        g.SetCol(0); // the entry row is edited in its name cell only
        return;
    }
    EditorUeberZelle(t);
    if (r < eingabe) {
        t.loeschen->setEnabled(true);
        if (r > 1)
            AktFachID = g.RowData(r);
        if (c >= 1 && c <= 20)
            AktProbe = c - 1;
    } else {
        t.loeschen->setEnabled(false);
    }
    PassbildAnzeigen();
}

void frmMain::cNoten1_Validate()
{
    ValidateZaehler[10] = 0;
    if (txtN1Eingabe->isHidden())
        return; // left with Escape, or the table is being refilled
    const Notentabelle t = Notentabelle1(*Hauptfenster);
    Grid& g = *t.g;
    const QString text = txtN1Eingabe->Text();
    const int r = g.Row();
    const int c = g.Col();
    const int eingabe = g.Rows() - 1;
    if (r >= 2 && r < eingabe) {
        if (c == 0) {
            const int i = SchuelerIndex(g.RowData(r));
            if (i < 0 || text == Schueler[i].Name)
                return;
            PassbildUmbenennen(int16_t(i), text);
            Schueler[i].Name = text;
            g.SetTextMatrix(r, 0, text);
            DatenGeaendert = true;
        } else {
            NotenzelleUebernehmen(t, r, c, text);
        }
    } else if (r == eingabe && r >= 2 && !text.isEmpty()) {
        KlassenZerlegen(bezeichnungN1());
        const bool mitFokus = txtN1Eingabe->Editor()->hasFocus();
        // Refused at full tables: nothing was created, the table stays as it is.
        if (NeuerSchueler2Zeigen(this, Klassenteile[0], text))
            nachNeuemSchueler(mitFokus);
    }
}

void frmMain::cNoten2_Validate()
{
    ValidateZaehler[11] = 0;
    if (txtN2Eingabe->isHidden())
        return; // left with Escape, or the table is being refilled
    const Notentabelle t = Notentabelle2(*Hauptfenster);
    Grid& g = *t.g;
    const QString text = txtN2Eingabe->Text();
    const int r = g.Row();
    const int c = g.Col();
    const int eingabe = g.Rows() - 1;
    if (r >= 2 && r < eingabe) {
        if (c == 0) {
            const int i = FachIndex(g.RowData(r));
            if (i < 0 || text == Faecher[i].Name)
                return;
            Faecher[i].Name = text;
            g.SetTextMatrix(r, 0, text);
            DatenGeaendert = true;
        } else {
            NotenzelleUebernehmen(t, r, c, text);
        }
    } else if (r == eingabe && r >= 2 && !text.isEmpty()) {
        UebergabeKlasse = cbN2Klasse->Text();
        UebergabeFach = text;
        DialogErgebnis = false;
        NeuesFachAssistentZeigen(this);
        if (DialogErgebnis)
            AnsichtAktualisieren();
    }
}
