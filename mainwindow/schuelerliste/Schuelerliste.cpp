#include "mainwindow/schuelerliste/Schuelerliste.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "gradebook/NotenVerzeichnis.h"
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
#include "platform/steuerelemente/Textvergleich.h"
#include "platform/steuerelemente/Twips.h"

namespace {

const QColor NamenFarbe(238, 238, 238);
const QColor TeilnahmeFarbe(221, 238, 255);
const QColor DatenFarbe(221, 255, 221);

void Status(const QString& text)
{
    Hauptfenster->sbStatusBarPanel1->setText(text);
}

// Text widths in twips in the font given, each distinct text measured once.
class Breitenmesser {
public:
    explicit Breitenmesser(const QFont& schrift) : fm_(schrift) {}
    int Breite(const QString& text)
    {
        auto i = breiten_.constFind(text);
        if (i == breiten_.cend())
            i = breiten_.insert(text, PixelZuTwips(fm_.horizontalAdvance(text)));
        return *i;
    }

private:
    QFontMetrics fm_;
    QHash<QString, int> breiten_;
};

// The sort column; a remembered column that the rebuilt table no longer has sorts by name.
int Sortierspalte(const Grid& g)
{
    if (MarkierteFachspalte < 0 || MarkierteFachspalte >= g.Cols())
        MarkierteFachspalte = 0;
    return MarkierteFachspalte;
}

// The moves of a sort over rows already in order: row 2 of the column, then row 1.
void SortierzelleWaehlen(Grid& g, int spalte)
{
    g.SetRow(2);
    g.SetCol(spalte);
    g.SetRow(1);
}

// The subjects of the class in table order; none without a class.
std::vector<int> FaecherDerKlasse(const QString& klasse)
{
    std::vector<int> faecher;
    for (int i = 0; i < AnzahlFaecher && !klasse.isEmpty(); ++i)
        if (Faecher[i].Jahr == Parameter.AktJahr && FachGehoertZuKlasse(Faecher[i], klasse))
            faecher.push_back(i);
    return faecher;
}

// Headings and column data of the name, participation and data columns.
void SpaltenAnlegen(Grid& g, const std::vector<int>& faecher)
{
    const int n = static_cast<int>(faecher.size());
    AnzahlFaecherSpalten = int16_t(n);
    g.SetCols(15 + n);
    for (int c = 0; c < g.Cols(); ++c)
        g.SetColData(c, 0);
    g.SetTextMatrix(0, 0, QStringLiteral("Schüler"));
    g.SetTextMatrix(1, 0, QStringLiteral("Schüler"));
    for (int j = 1; j <= n; ++j) {
        const FachSatz& fach = Faecher[faecher[size_t(j - 1)]];
        g.SetTextMatrix(0, j, QStringLiteral("Teilnahme"));
        g.SetTextMatrix(1, j, FachKopfText(fach));
        g.SetColData(j, fach.ID);
    }
    for (int j = 1; j <= 14; ++j) {
        g.SetTextMatrix(0, n + j, QStringLiteral("Schülerdaten"));
        g.SetTextMatrix(1, n + j, Parameter.SchuelerdatenTitel[j]);
    }
}

// The texts of the student rows, row by row, in the order the table shows them: each
// student found is inserted above the earlier ones, then the rows are sorted by the
// sort column ignoring case; equal texts keep that order.
struct Schuelerzeilen {
    int spalten = 0;
    std::vector<int32_t> ids;
    std::vector<QString> texte; // ids.size() x spalten
};

Schuelerzeilen ZeilenBerechnen(const QString& klasse, const std::vector<int>& faecher, int sortierspalte)
{
    const int n = static_cast<int>(faecher.size());
    Schuelerzeilen z;
    z.spalten = n + 15;
    std::vector<int> gefunden;
    for (int i = AnzahlSchueler - 1; i >= 0; --i)
        if (Schueler[i].Klasse == klasse && Schueler[i].Jahr == Parameter.AktJahr)
            gefunden.push_back(i);
    const NotenVerzeichnis noten;
    std::vector<QString> texte(gefunden.size() * size_t(z.spalten));
    for (size_t k = 0; k < gefunden.size(); ++k) {
        const SchuelerSatz& s = Schueler[gefunden[k]];
        QString* zeile = texte.data() + k * size_t(z.spalten);
        zeile[0] = s.Name;
        for (int j = 1; j <= n; ++j) {
            const int r = noten.Index(s.ID, Faecher[faecher[size_t(j - 1)]].ID);
            if (r >= 0)
                zeile[j] = Noten[r].Teilnahme;
        }
        for (int j = 1; j <= 14; ++j)
            zeile[n + j] = s.Daten[j];
    }
    std::vector<size_t> reihe(gefunden.size());
    for (size_t k = 0; k < reihe.size(); ++k)
        reihe[k] = k;
    if (reihe.size() >= 2)
        std::stable_sort(reihe.begin(), reihe.end(), [&](size_t a, size_t b) {
            return TextVergleichen(texte[a * size_t(z.spalten) + size_t(sortierspalte)],
                                   texte[b * size_t(z.spalten) + size_t(sortierspalte)]) < 0;
        });
    z.ids.reserve(reihe.size());
    z.texte.reserve(texte.size());
    for (size_t k : reihe) {
        z.ids.push_back(Schueler[gefunden[k]].ID);
        for (int c = 0; c < z.spalten; ++c)
            z.texte.push_back(std::move(texte[k * size_t(z.spalten) + size_t(c)]));
    }
    return z;
}

// Rows 2.. written once, below the headings and above the entry row.
void ZeilenSchreiben(Grid& g, const Schuelerzeilen& z)
{
    const int anzahl = static_cast<int>(z.ids.size());
    g.ZeilenEinfuegen(2, anzahl);
    for (int k = 0; k < anzahl; ++k) {
        const QString* zeile = z.texte.data() + size_t(k) * size_t(z.spalten);
        for (int c = 0; c < z.spalten; ++c)
            if (!zeile[c].isEmpty())
                g.SetTextMatrix(2 + k, c, zeile[c]);
        g.SetRowData(2 + k, z.ids[size_t(k)]);
    }
}

void FarbenSetzen(Grid& g)
{
    const int n = AnzahlFaecherSpalten;
    const int letzte = g.Rows() - 1;
    g.SetCellBackColorBereich(2, letzte, 0, 0, NamenFarbe);
    if (n > 0)
        g.SetCellBackColorBereich(2, letzte, 1, n, TeilnahmeFarbe);
    g.SetCellBackColorBereich(2, letzte, n + 1, g.Cols() - 1, DatenFarbe);
}

// Widths of all columns from the texts of rows 1 to the one before the entry row, each
// distinct text measured once.
void SpaltenbreitenSetzen(Grid& g, const Schuelerzeilen& z)
{
    Breitenmesser messer(Hauptfenster->font());
    std::vector<int> breiten(size_t(g.Cols()));
    const int zeilen = static_cast<int>(z.ids.size());
    for (int c = 0; c < g.Cols(); ++c) {
        int w = messer.Breite(g.TextMatrix(1, c));
        for (int k = 0; k < zeilen && c < z.spalten; ++k)
            w = qMax(w, messer.Breite(z.texte[size_t(k) * size_t(z.spalten) + size_t(c)]));
        breiten[size_t(c)] = SpaltenbreiteAusMessungen({w});
    }
    g.SetColWidths(breiten);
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
    Breitenmesser messer(Hauptfenster->font());
    int w = 0;
    for (int r = 1; r < g.Rows() - 1; ++r)
        w = qMax(w, messer.Breite(g.TextMatrix(r, spalte)));
    g.SetColWidth(spalte, SpaltenbreiteAusMessungen({w}));
}

void SchuelerlisteFuellen()
{
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblSSchueler;
    g.hide();
    f.txtSEingabe->hide();
    EreignisseAktiv = false;
    g.ZeilenEntfernen(2, g.Rows() - 3);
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
    const std::vector<int> faecher = FaecherDerKlasse(klasse);
    SpaltenAnlegen(g, faecher);
    // The rows are written in their sorted order, so the sort below has nothing to move.
    const int spalte = Sortierspalte(g);
    const Schuelerzeilen zeilen = mitKlasse ? ZeilenBerechnen(klasse, faecher, spalte) : Schuelerzeilen{};
    ZeilenSchreiben(g, zeilen);
    SpaltenbreitenSetzen(g, zeilen);
    FarbenSetzen(g);
    if (mitKlasse) {
        SortierzelleWaehlen(g, spalte);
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
    const int spalte = Sortierspalte(g);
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
