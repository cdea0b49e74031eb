#include "mainwindow/schuelerliste/SchuelerlisteEditor.h"

#include <QPushButton>

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/schuelerliste/Schuelerliste.h"
#include "mainwindow/schuelerliste/SchuelerlisteRegeln.h"
#include "mainwindow/Start.h"
#include "mainwindow/schuelerliste/dlgAutoTeilnahme.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"

namespace {

bool TeilnahmeZelle(const Grid& g)
{
    return g.Col() >= 1 && g.Col() <= AnzahlFaecherSpalten && g.Row() >= 2 && g.Row() < g.Rows() - 1;
}

void CaretAnsEnde()
{
    TextBox& t = *Hauptfenster->txtSEingabe;
    t.SetSelStart(int(t.Text().size()));
}

void Eingabezeile(frmMain& f, const QString& t)
{
    Grid& g = *f.tblSSchueler;
    if (t.isEmpty())
        return;
    QList<int32_t> faecher;
    for (int c = 1; c <= AnzahlFaecherSpalten; ++c)
        faecher.append(g.ColData(c));
    if (SchuelerMitTeilnahmenAnlegen(t, f.cbSKlasse->Text(), faecher) == 0)
        return;
    // Left by a click elsewhere (another tab, a button), the focus has already moved
    // on: pulling it back would leave it in whatever follows the hidden page.
    const bool mitFokus = f.txtSEingabe->Editor()->hasFocus();
    SchuelerlisteFuellen();
    SchuelerlisteEingabezeileWaehlen(mitFokus); // the empty entry row takes the next name
}

} // namespace

void frmMain::cSchuelerliste_Validate()
{
    ValidateZaehler[9] = 0;
    Grid& g = *tblSSchueler;
    const QString t = BlanksAbschneiden(txtSEingabe->Text());
    const int r = g.Row();
    const int c = g.Col();
    const int n = AnzahlFaecherSpalten;
    const int letzte = g.Rows() - 1;

    bool geaendert = false;
    QString zelle = t;
    if (r == 1) {
        if (c >= 1 && c <= n) {
            geaendert = FachnameUebernehmen(g.ColData(c), t);
            // The heading shows the stored name with the "*" of parallel classes.
            const int f = FachIndex(g.ColData(c));
            if (f >= 0)
                zelle = FachKopfText(Faecher[f]);
        } else if (c > n && c <= n + 14) {
            geaendert = DatentitelUebernehmen(c - n, t);
        }
    } else if (r >= 2 && r < letzte) {
        const int32_t schueler = g.RowData(r);
        if (c == 0)
            geaendert = SchuelernameUebernehmen(schueler, t);
        else if (c <= n)
            geaendert = TeilnahmeUebernehmen(schueler, g.ColData(c), t);
        else if (c <= n + 14)
            geaendert = DatenfeldUebernehmen(schueler, c - n, t);
    } else if (r == letzte) {
        Eingabezeile(*this, t);
    }
    if (geaendert)
        g.SetTextMatrix(r, c, zelle);
    SchuelerlisteSpaltenbreite(g.Col());
    // The fitted column may have grown or shrunk: a box left open (the focus went to a
    // menu, the toolbar, a save question or another tab) would else cover the old width.
    if (!txtSEingabe->isHidden())
        SchuelerlisteEditorPlatzieren();
}

void txtSEingabe_KeyDown(int& KeyCode, int Shift)
{
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblSSchueler;
    const int r = g.Row();
    const int c = g.Col();
    const int letzte = g.Rows() - 1;
    const bool nurShift = Shift == Umschaltung::Shift;
    switch (KeyCode) {
    // The target cell is counted from the cell before the commit: a name committed in
    // the entry row rebuilds the table, and the row above it is meant, not the new student.
    case Taste::Hoch:
        if ((c >= 1 && r >= 2) || r >= 3) {
            f.cSchuelerliste_Validate();
            g.SetRow(r - 1);
            CaretAnsEnde();
            KeyCode = 0;
        }
        break;
    case Taste::Runter:
        if (r < letzte) {
            f.cSchuelerliste_Validate();
            g.SetRow(r + 1);
            CaretAnsEnde();
            KeyCode = 0;
        }
        break;
    case Taste::Links:
        if (nurShift && ((c >= 1 && r >= 2) || c >= 2)) {
            f.cSchuelerliste_Validate();
            g.SetCol(c - 1);
            CaretAnsEnde();
            KeyCode = 0;
        }
        break;
    case Taste::Rechts:
        if (nurShift && c < g.Cols() - 1) {
            f.cSchuelerliste_Validate();
            g.SetCol(c + 1);
            CaretAnsEnde();
            KeyCode = 0;
        }
        break;
    case Taste::Escape:
        f.txtSEingabe->Abbrechen(&g); // the keys go back to the table
        f.btSFachLoeschen->setEnabled(false);
        f.btSSchuelerLoeschen->setEnabled(false);
        KeyCode = 0;
        break;
    case Taste::Return:
        f.cSchuelerliste_Validate();
        if (g.Row() < g.Rows() - 1) {
            g.SetRow(g.Row() + 1);
            CaretAnsEnde();
            KeyCode = 0;
        }
        break;
    default:
        break;
    }
}

void txtSEingabe_KeyPress(int& KeyAscii)
{
    frmMain& f = *Hauptfenster;
    if (!TeilnahmeZelle(*f.tblSSchueler))
        return;
    if (KeyAscii == Taste::Leer)
        f.txtSEingabe->SetText(TeilnahmeUmschalten(f.txtSEingabe->Text()));
    KeyAscii = 0;
}

void txtSEingabe_DblClick()
{
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblSSchueler;
    if (g.Col() < 1 || g.Col() > AnzahlFaecherSpalten)
        return;
    if (TeilnahmeZelle(g))
        f.txtSEingabe->SetText(TeilnahmeUmschalten(f.txtSEingabe->Text()));
    else if (g.Row() == 1)
        AutoTeilnahmeZeigen();
}
