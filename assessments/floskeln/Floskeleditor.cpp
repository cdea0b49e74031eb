// The phrase editor txtBEingabe2: opened over a row of the phrase grid, it shows the
// phrase as written for the current student and stores it back in general form.
#include <QGroupBox>
#include <QRadioButton>

#include "assessments/Textmessung.h"
#include "assessments/beurteilungen/Beurteilungen.h"
#include "assessments/floskeln/Floskelanpassung.h"
#include "assessments/floskeln/Floskeln.h"
#include "assessments/floskeln/Lernbereichsaenderungen.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/Baumansicht.h"
#include "platform/steuerelemente/Fokus.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
bool festschreibend = false; // the commit hides the box, which must not commit again
// A message of the commit is open: a commit that comes meanwhile (a click moving the
// focus, a key) is the same edit, which the answer to the message decides.
bool meldungOffen = false;
// A phrase refused for its length waits in the box for the focus to come back; the
// controls the focus passes through meanwhile must not commit it again.
bool zurueckholend = false;

void Melden(const QString& text)
{
    meldungOffen = true;
    MsgBox(text);
    meldungOffen = false;
}

// Stores the box's phrase, refills the grid and hides the box. A phrase refused for its
// length stays in the box, which stays open for the teacher to shorten it: false then.
bool Festschreiben()
{
    if (festschreibend || !Hauptfenster)
        return !meldungOffen;
    festschreibend = true;
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblBFloskel;
    Baumansicht& b = *f.tvBFloskel;
    const QString text = LeerzeichenAbschneiden(f.txtBEingabe2->Text());
    const int bereich = b.SelectedItem() >= 1 ? b.SelectedItem() : 1;
    if (!text.isEmpty()) {
        const QString allgemein = FloskelVerallgemeinern(text, f.txtBVorname->Text(), f.obBWeiblich->isChecked());
        const Bereichsaenderung a = FloskelFestschreiben(bereich, g.Row(), allgemein);
        if (a == Bereichsaenderung::NeuerBereich) {
            b.SetNodeText(bereich, UnbenannterBereich);
            b.NodesAdd(Platzhaltername);
        } else if (a == Bereichsaenderung::ZuVieleBereiche) {
            Melden(MeldungZuVieleBereiche);
        } else if (a == Bereichsaenderung::ZuVieleFloskeln) {
            Melden(MeldungZuVieleFloskeln);
        } else if (a == Bereichsaenderung::ZuLang) {
            Melden(MeldungFloskelZuLang);
            festschreibend = false;
            return false;
        }
    }
    FloskelnAnzeigen();
    f.txtBEingabe2->hide();
    festschreibend = false;
    return true;
}
}

void FloskelBearbeiten()
{
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblBFloskel;
    if (f.txtBVorname->Text().isEmpty()) {
        f.txtBVorname->SetText(QStringLiteral("*****"));
        FloskelnAnzeigen();
        ValidateZaehler[12] = -1;
    }
    FloskelKlickZeile = -1;
    f.txtBEingabe2->hide();
    f.txtBEingabe2->SetText(g.TextMatrix(g.Row(), 0));
    KastenUeberZelle(*f.txtBEingabe2, g, f.fmFloskel->pos());
    f.txtBEingabe2->show();
    f.txtBEingabe2->raise();
    f.txtBEingabe2->setFocus();
    f.picSmileyContainer->hide();
}

void txtBEingabe2_Change()
{
    if (!EreignisseAktiv)
        return;
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblBFloskel;
    const QString text = f.txtBEingabe2->Text();
    g.SetTextMatrix(g.Row(), 0, text);
    g.SetRowHeight(g.Row(), TextHoehe(text, g.ColWidth(0)));
    if (!f.txtBEingabe2->isHidden())
        KastenUeberZelle(*f.txtBEingabe2, g, f.fmFloskel->pos());
}

void txtBEingabe2_GotFocus()
{
    Statushinweis(QStringLiteral("Schreiben/Ändern Sie die Formulierung so, wie wenn Sie sie für den ausgewählten "
                                 "Schüler schreiben würden."));
}

void txtBEingabe2_LostFocus()
{
    Statushinweis(QString());
}

void txtBEingabe2_Validate()
{
    // (A commit refused while another one's message was open has called the focus back
    // already, as the second test of zurueckholend finds.)
    if (zurueckholend || Festschreiben() || zurueckholend)
        return;
    // The focus left the box, or is leaving it: it comes back to the refused phrase, and
    // the click that took it acts on nothing.
    zurueckholend = true;
    FokusZurueckholen(Hauptfenster->txtBEingabe2, [] { zurueckholend = false; });
}

void txtBEingabe2_KeyDown(int& KeyCode, int Shift)
{
    Grid& g = *Hauptfenster->tblBFloskel;
    if (KeyCode == Taste::Escape) {
        KeyCode = 0;
        if (Festschreiben())
            g.setFocus();
    } else if (KeyCode == Taste::Hoch && Shift == Umschaltung::Shift && g.Row() != 0) {
        KeyCode = 0;
        if (Festschreiben()) {
            g.SetRow(g.Row() - 1);
            g.setFocus();
        }
    } else if (KeyCode == Taste::Runter && Shift == Umschaltung::Shift && g.Row() != g.Rows() - 1) {
        KeyCode = 0;
        if (Festschreiben()) {
            g.SetRow(g.Row() + 1);
            g.setFocus();
        }
    }
}
