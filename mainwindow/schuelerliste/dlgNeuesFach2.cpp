/*
 * Step 2 of the wizard lists the students of the classes named in step 1, each with a
 * participation mark, and creates classes, subject and records on Ende. Form_Activate derives
 * klassen_ from UebergabeKlasse and UebergabeFach and fills the grid. It then either finishes at
 * once or lets the caller show the step. Exits report through DialogErgebnis and AssistentZurueck:
 * back sets AssistentZurueck true, and cancel or a refused creation clear it. Only a successful
 * creation accepts the dialog.
 */
#include "mainwindow/schuelerliste/dlgNeuesFach2.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/steuerelemente/Knopf.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Twips.h"

namespace {
// No button acts as default, so Return never presses one.
QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, const QRect& platz)
{
    auto* b = new Knopf(text, eltern);
    b->setObjectName(name);
    b->setGeometry(platz);
    b->setAutoDefault(false);
    return b;
}

// The width inside the grid's frame, less the vertical scroll bar when the rows need
// it: columns that share this width never call up a horizontal scroll bar.
int InnereBreite(const Grid& g)
{
    const QSize innen = g.maximumViewportSize();
    // Only the body rows count; their heights are converted from twips to pixels and summed.
    int zeilen = 0;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        zeilen += TwipsZuPixel(g.RowHeight(r));
    int breite = innen.width();
    // When the rows are taller than the area, the vertical bar appears and its width is taken off;
    // e.g. 396 pixels with a 17-pixel bar leave 379.
    if (zeilen > innen.height())
        breite -= g.verticalScrollBar()->sizeHint().width();
    return breite;
}
}

dlgNeuesFach2::dlgNeuesFach2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgNeuesFach2"));
    setWindowTitle(QStringLiteral("Assistent zum Anlegen neuer Klassen und Fächer - Schritt 2 von 2"));
    setFixedSize(560, 332);

    zzzL3 = new QLabel(QStringLiteral("Wählen Sie jetzt die Schüler aus, die an dem Fach teilnehmen:"), this);
    zzzL3->setObjectName(QStringLiteral("zzzL3"));
    zzzL3->setGeometry(12, 12, 536, 20);

    // One heading row, three columns (name, "ja"/"nein", hidden student ID), and the
    // one empty row the list starts with.
    tblTeilnehmer = new Grid(QStringLiteral("tblTeilnehmer"), this);
    tblTeilnehmer->setGeometry(12, 40, 400, 240);
    tblTeilnehmer->SetCols(3);
    tblTeilnehmer->SetRows(2);
    tblTeilnehmer->SetFixedRows(1);
    tblTeilnehmer->SetFixedCols(0);
    tblTeilnehmer->Click = [this] { tblTeilnehmer_Click(); };

    btAlle = knopf(this, QStringLiteral("btAlle"), QStringLiteral("Alle auswählen"), QRect(424, 40, 124, 28));
    btKeinen = knopf(this, QStringLiteral("btKeinen"), QStringLiteral("Auswahl löschen"), QRect(424, 76, 124, 28));
    btAbbrechen = knopf(this, QStringLiteral("btAbbrechen"), QStringLiteral("Abbrechen"), QRect(12, 292, 100, 28));
    btZurück = knopf(this, QStringLiteral("btZurück"), QStringLiteral("<Zurück"), QRect(224, 292, 100, 28));
    btWeiter = knopf(this, QStringLiteral("btWeiter"), QStringLiteral("Weiter>"), QRect(336, 292, 100, 28));
    btEnde = knopf(this, QStringLiteral("btEnde"), QStringLiteral("Ende"), QRect(448, 292, 100, 28));
    // Nothing follows the last step, and btWeiter gets no click handler.
    btWeiter->setEnabled(false);

    connect(btAlle, &QPushButton::clicked, this, [this] { btAlle_Click(); });
    connect(btKeinen, &QPushButton::clicked, this, [this] { btKeinen_Click(); });
    connect(btAbbrechen, &QPushButton::clicked, this, [this] { btAbbrechen_Click(); });
    connect(btZurück, &QPushButton::clicked, this, [this] { btZurück_Click(); });
    connect(btEnde, &QPushButton::clicked, this, [this] { btEnde_Click(); });
}

bool dlgNeuesFach2::Form_Activate()
{
    // NeuesFachKlassen is given class and subject joined by a blank, the form of a class-subject
    // entry.
    klassen_ = NeuesFachKlassen(UebergabeKlasse + QLatin1Char(' ') + UebergabeFach);
    const std::vector<TeilnehmerZeile> zeilen = NeuesFachTeilnehmer(klassen_);
    for (const TeilnehmerZeile& z : zeilen)
        tblTeilnehmer->AddItem(z.name + QLatin1Char('\t') + z.teilnahme + QLatin1Char('\t') + QString::number(z.schuelerId),
                               tblTeilnehmer->Rows() - 1);
    // With nobody listed, the grid keeps its empty row and gets no heading, and the step ends at
    // once below.
    if (!zeilen.empty()) {
        tblTeilnehmer->SetTextMatrix(0, 0, QStringLiteral("Schüler"));
        tblTeilnehmer->SetTextMatrix(0, 1, QStringLiteral("Teilnahme"));
        tblTeilnehmer->RemoveItem(tblTeilnehmer->Rows() - 1);
        const int breite = InnereBreite(*tblTeilnehmer);
        // The name column gets 63% of the inner width and participation gets the remainder, so the
        // two add up to the inner width; widths are given in twips.
        const int name = RundenGerade(0.63 * breite);
        tblTeilnehmer->SetColWidth(0, PixelZuTwips(name));
        tblTeilnehmer->SetColWidth(1, PixelZuTwips(breite - name));
        tblTeilnehmer->SetColWidth(2, 0);
        tblTeilnehmer->SetRow(1);
    }
    // When Ende was chosen in step 1, DialogErgebnis is true and everything is created with the
    // marks as listed, without showing them.
    if (zeilen.empty() || DialogErgebnis) {
        btEnde_Click();
        return false;
    }
    return true;
}

void dlgNeuesFach2::tblTeilnehmer_Click()
{
    const int r = tblTeilnehmer->Row();
    // Any text other than "ja" becomes "ja".
    const bool ja = tblTeilnehmer->TextMatrix(r, 1) == QLatin1String("ja");
    tblTeilnehmer->SetTextMatrix(r, 1, ja ? QStringLiteral("nein") : QStringLiteral("ja"));
}

void dlgNeuesFach2::alleSetzen(const QString& teilnahme)
{
    // Every body row is set; the heading row 0 keeps its text.
    for (int r = 1; r < tblTeilnehmer->Rows(); ++r)
        tblTeilnehmer->SetTextMatrix(r, 1, teilnahme);
}

void dlgNeuesFach2::btAlle_Click()
{
    alleSetzen(QStringLiteral("ja"));
}

void dlgNeuesFach2::btKeinen_Click()
{
    alleSetzen(QStringLiteral("nein"));
}

void dlgNeuesFach2::btZurück_Click()
{
    // AssistentZurueck tells the caller to show step 1 again; the dialog closes as rejected.
    DialogErgebnis = false;
    AssistentZurueck = true;
    done(QDialog::Rejected);
}

void dlgNeuesFach2::btAbbrechen_Click()
{
    reject();
}

// Escape and the close box cancel like "Abbrechen".
void dlgNeuesFach2::reject()
{
    DialogErgebnis = false;
    // Cleared so that a cancel is not taken for a return to step 1.
    AssistentZurueck = false;
    QDialog::reject();
}

std::vector<TeilnehmerZeile> dlgNeuesFach2::Zeilen() const
{
    std::vector<TeilnehmerZeile> zeilen;
    // An empty ID in the first body row means the grid still holds only its empty starting row, so
    // nobody was listed.
    if (tblTeilnehmer->TextMatrix(1, 2).isEmpty())
        return zeilen;
    for (int r = 1; r < tblTeilnehmer->Rows(); ++r)
        zeilen.push_back({tblTeilnehmer->TextMatrix(r, 0), tblTeilnehmer->TextMatrix(r, 1),
                          tblTeilnehmer->TextMatrix(r, 2).toInt()});
    return zeilen;
}

void dlgNeuesFach2::btEnde_Click()
{
    // A refusal (a full table) ends the wizard with nothing created.
    DialogErgebnis = NeuesFachAnlegen(UebergabeKlasse, UebergabeFach, klassen_, Zeilen()) != 0;
    // Only a failure clears the back flag; after a success it keeps its value.
    if (!DialogErgebnis)
        AssistentZurueck = false;
    // Only a successful creation accepts the dialog.
    done(DialogErgebnis ? QDialog::Accepted : QDialog::Rejected);
}
