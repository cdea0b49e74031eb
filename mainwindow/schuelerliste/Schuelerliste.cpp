#include "mainwindow/schuelerliste/Schuelerliste.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/LayoutEingabefeld.h"
#include "mainwindow/passbilder/Passbild.h"
#include "mainwindow/schuelerliste/SchuelerlisteRegeln.h"
#include "mainwindow/Start.h"
#include "mainwindow/TabFreigeben.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

namespace {

const QColor NamenFarbe(238, 238, 238);
const QColor TeilnahmeFarbe(221, 238, 255);
const QColor DatenFarbe(221, 255, 221);

void Status(const QString& text)
{
    Hauptfenster->sbStatusBarPanel1->setText(text);
}

// Without a class (klasse empty) the table gets the name and data columns only.
void SpaltenAnlegen(Grid& g, const QString& klasse)
{
    AnzahlFaecherSpalten = 0;
    g.SetCols(15);
    for (int c = 0; c < g.Cols(); ++c)
        g.SetColData(c, 0);
    g.SetTextMatrix(0, 0, QStringLiteral("Schüler"));
    g.SetTextMatrix(1, 0, QStringLiteral("Schüler"));
    for (int i = 0; i < AnzahlFaecher && !klasse.isEmpty(); ++i) {
        const FachSatz& fach = Faecher[i];
        if (fach.Jahr != Parameter.AktJahr || !FachGehoertZuKlasse(fach, klasse))
            continue;
        ++AnzahlFaecherSpalten;
        const int c = AnzahlFaecherSpalten;
        g.SetTextMatrix(0, c, QStringLiteral("Teilnahme"));
        g.SetColData(c, fach.ID);
        g.SetTextMatrix(1, c, FachKopfText(fach));
        g.SetCols(g.Cols() + 1);
        g.SetColData(g.Cols() - 1, 0);
    }
    for (int j = 1; j <= 14; ++j) {
        g.SetTextMatrix(0, AnzahlFaecherSpalten + j, QStringLiteral("Schülerdaten"));
        g.SetTextMatrix(1, AnzahlFaecherSpalten + j, Parameter.SchuelerdatenTitel[j]);
    }
}

void ZeilenAnlegen(Grid& g, const QString& klasse)
{
    const int n = AnzahlFaecherSpalten;
    for (int i = 0; i < AnzahlSchueler; ++i) {
        const SchuelerSatz& s = Schueler[i];
        if (s.Klasse != klasse || s.Jahr != Parameter.AktJahr)
            continue;
        g.AddItem(QString(), 2);
        g.SetRowData(2, s.ID);
        g.SetTextMatrix(2, 0, s.Name);
        for (int j = 1; j <= n; ++j)
            g.SetTextMatrix(2, j, TeilnahmeText(s.ID, g.ColData(j)));
        for (int j = 1; j <= 14; ++j)
            g.SetTextMatrix(2, n + j, s.Daten[j]);
    }
}

void FarbenSetzen(Grid& g)
{
    const int n = AnzahlFaecherSpalten;
    for (int r = 2; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            g.SetCellBackColor(r, c, c == 0 ? NamenFarbe : c <= n ? TeilnahmeFarbe : DatenFarbe);
}

// The column under x (twips of the grid) among the columns in view; -1 when none.
int SpalteBei(const Grid& g, int x)
{
    for (int c = 0; c < g.Cols(); ++c) {
        if (c >= g.FixedCols() && c < g.LeftCol())
            continue;
        if (x >= g.ColPos(c) && x < g.ColPos(c) + g.ColWidth(c))
            return c;
    }
    return -1;
}

// Off while the entry row is chosen after a commit on leaving the box.
bool editorNimmtFokus = true;

} // namespace

void SchuelerlisteEditorPlatzieren()
{
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblSSchueler;
    const QRect zelle(TwipsZuPixel(g.CellLeft()), TwipsZuPixel(g.CellTop()), TwipsZuPixel(g.CellWidth()),
                      TwipsZuPixel(g.CellHeight()));
    f.txtSEingabe->setGeometry(EingabefeldUeberZelle(g.geometry(), zelle, true, Masse{}));
}

void SchuelerlisteSpaltenbreite(int spalte)
{
    Grid& g = *Hauptfenster->tblSSchueler;
    const QFontMetrics fm(Hauptfenster->font());
    QList<int> breiten;
    for (int r = 1; r < g.Rows() - 1; ++r)
        breiten.append(PixelZuTwips(fm.horizontalAdvance(g.TextMatrix(r, spalte))));
    g.SetColWidth(spalte, SpaltenbreiteAusMessungen(breiten));
}

void SchuelerlisteFuellen()
{
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblSSchueler;
    g.hide();
    f.txtSEingabe->hide();
    EreignisseAktiv = false;
    while (g.Rows() > 3)
        g.RemoveItem(2);
    const int eingabe = g.Rows() - 1;
    for (int c = 0; c < g.Cols(); ++c)
        g.SetTextMatrix(eingabe, c, QString());
    g.SetRowData(eingabe, 0);

    // No cell is edited until the box opens again, so nothing is there to act on.
    f.btSFachLoeschen->setEnabled(false);
    f.btSSchuelerLoeschen->setEnabled(false);

    // Without a class the columns are built too: the subjects of a class chosen before
    // (of another year or database) are gone.
    const bool mitKlasse = f.cbSKlasse->ListIndex() >= 0;
    const QString klasse = mitKlasse ? f.cbSKlasse->Text() : QString();
    TabSFreigeben(mitKlasse);
    SpaltenAnlegen(g, klasse);
    if (mitKlasse)
        ZeilenAnlegen(g, klasse);
    for (int c = 0; c < g.Cols(); ++c)
        SchuelerlisteSpaltenbreite(c);
    FarbenSetzen(g);
    if (mitKlasse) {
        SchuelerlisteSortieren();
        ValidateZaehlerZuruecksetzen();
    } else {
        g.SetRow(1);
        g.SetCol(0);
    }
    EreignisseAktiv = true;
    g.show();
}

void SchuelerlisteSortieren()
{
    Grid& g = *Hauptfenster->tblSSchueler;
    // A remembered column that the rebuilt table no longer has sorts by name.
    if (MarkierteFachspalte < 0 || MarkierteFachspalte >= g.Cols())
        MarkierteFachspalte = 0;
    const int spalte = MarkierteFachspalte;
    g.SetRow(2);
    g.SetCol(spalte);
    if (g.Rows() > 4)
        g.Sortieren(2, g.Rows() - 2, spalte, Grid::Sortierung::TextAufsteigend);
    g.SetRow(1);
}

void SchuelerlisteZelleBearbeiten()
{
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblSSchueler;
    const int letzte = g.Rows() - 1;
    if (g.Row() == letzte && g.Col() != 0) {
        g.SetCol(0); // enters the name cell, which starts its own edit
        return;
    }
    const int r = g.Row();
    const int c = g.Col();
    const int n = AnzahlFaecherSpalten;
    f.txtSEingabe->SetText(g.Text());
    SchuelerlisteEditorPlatzieren();
    f.txtSEingabe->show();
    if (editorNimmtFokus)
        f.txtSEingabe->setFocus();
    ValidateZaehler[9] = 0;

    if (c >= 1 && c <= n) {
        f.btSFachLoeschen->setEnabled(true);
        Status(QStringLiteral("Um die Teilnahme eines Schülers an dem Fach zu ändern, bitte die Leerzeichen-Taste benutzen!"));
        AktFachID = g.ColData(c);
    } else {
        f.btSFachLoeschen->setEnabled(false);
        Status(QStringLiteral("Mit gedrückter Umschalt-Taste und den Cursortasten kann die Zelle gewechselt werden!"));
    }
    if (r >= 2 && r < letzte) {
        f.btSSchuelerLoeschen->setEnabled(true);
        AktSchuelerID = g.RowData(r);
        PassbildAnzeigen();
    } else {
        f.btSSchuelerLoeschen->setEnabled(false);
    }
    if (r == letzte)
        Status(QStringLiteral("Zur Aufnahme eines neuen Schülers in die Klasse hier den Namen des Schülers (Nachname Vorname) eingeben!"));
}

void SchuelerlisteEingabezeileWaehlen(bool mitFokus)
{
    Grid& g = *Hauptfenster->tblSSchueler;
    editorNimmtFokus = mitFokus;
    g.SetRow(g.Rows() - 1);
    editorNimmtFokus = true;
}

void tblSSchueler_EnterCell()
{
    if (EreignisseAktiv)
        SchuelerlisteZelleBearbeiten();
}

void tblSSchueler_Click()
{
    if (!EreignisseAktiv)
        return;
    Grid& g = *Hauptfenster->tblSSchueler;
    if (KlickLinks && g.Col() == 1 && !KlickKopf)
        g.SetCol(0);
    else if (g.Row() == 2 && KlickKopf && g.Col() >= 1 && !KlickLinks)
        g.SetRow(1);
}

void tblSSchueler_MouseUp(int Button, int, int X, int Y)
{
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblSSchueler;
    KlickLinks = X < g.ColPos(1);
    KlickKopf = Y < g.RowPos(2);
    if (Button != Maustaste::Rechts || !KlickKopf)
        return;
    const int spalte = SpalteBei(g, X);
    if (spalte < 0)
        return;
    EreignisseAktiv = false;
    MarkierteFachspalte = int16_t(spalte);
    SchuelerlisteSortieren();
    // The current cell is now a heading: an edit box left open over the old cell would
    // write its text into that heading when it is left.
    f.txtSEingabe->hide();
    EreignisseAktiv = true;
}

void tblSSchueler_Scroll()
{
    frmMain& f = *Hauptfenster;
    if (f.txtSEingabe->isVisible())
        SchuelerlisteEditorPlatzieren();
}
