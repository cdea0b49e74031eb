// The main window's layout: computes frame and page with the pure layout functions and
// applies the result to the widgets of the shown page.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "assessments/beurteilungen/Beurteilungen.h"
#include "gradebook/Definitionen.h"
#include "grading/probenauswertung/Probenauswertung.h"
#include "grading/probenauswertung/Verteilungsdiagramme.h"
#include "mainwindow/LayoutEingabefeld.h"
#include "mainwindow/LayoutFenster.h"
#include "mainwindow/passbilder/frmFoto.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

namespace {
const Masse Bildschirm{TwipsProPixel, TwipsProPixel};

QWidget* steuerelement(QWidget* seite, const QString& name)
{
    return seite->objectName() == name ? seite : seite->findChild<QWidget*>(name);
}

// The page's rectangles as the widgets hold them now: what the layout does not set
// keeps its design value, and the chained edges are read back from the widgets.
Seitenanordnung aktuelleSeite(int T, QWidget* seite)
{
    Seitenanordnung a = SeiteEntwurf(T, Bildschirm);
    for (auto it = a.Plaetze.begin(); it != a.Plaetze.end(); ++it) {
        if (QWidget* w = steuerelement(seite, it.key()))
            it.value().Rechteck = w->geometry();
    }
    return a;
}

void anwenden(QWidget* seite, const Seitenanordnung& a)
{
    for (auto it = a.Plaetze.cbegin(); it != a.Plaetze.cend(); ++it) {
        QWidget* w = steuerelement(seite, it.key());
        if (w && it.value().Gesetzt != KeinTeil)
            w->setGeometry(it.value().Rechteck);
    }
    for (auto it = a.Sichtbarkeit.cbegin(); it != a.Sichtbarkeit.cend(); ++it) {
        if (QWidget* w = steuerelement(seite, it.key()))
            w->setVisible(it.value());
    }
}

QRect zelle(const Grid* g)
{
    return QRect(TwipsZuPixel(g->CellLeft()), TwipsZuPixel(g->CellTop()), TwipsZuPixel(g->CellWidth()),
                 TwipsZuPixel(g->CellHeight()));
}

// Lays a shown edit box again over its table's current cell; versatz is the position of
// the table's container on the box's container.
void eingabefeldLegen(TextBox* feld, const Grid* tabelle, bool anheben, QPoint versatz = {})
{
    if (feld->isHidden())
        return;
    feld->setGeometry(EingabefeldUeberZelle(tabelle->geometry().translated(versatz), zelle(tabelle), anheben,
                                            Bildschirm));
}

void spaltenbreitenSetzen(Grid* g, const Seitenanordnung& a, const QString& name)
{
    for (int spalte = 0; spalte < g->Cols(); ++spalte) {
        const QString schluessel = name + QLatin1Char(':') + QString::number(spalte);
        if (a.Spaltenbreiten.contains(schluessel))
            g->SetColWidth(spalte, a.Spaltenbreiten.value(schluessel));
    }
}
}

void frmMain::SteuerelementeAnordnen()
{
    LayoutBereit = false;

    // Toolbar and status bar just shown or hidden take their room first.
    if (layout())
        layout()->activate();

    // The client area begins below the menu bar with the toolbar; the tab strip's
    // container may begin lower, so the frame's rectangle is moved into it.
    const int clientOben = menuWidget() && !menuWidget()->isHidden() ? UntererRand(menuWidget()->geometry()) : 0;
    QWidget* flaeche = tabAnsicht->parentWidget();
    const QPoint flaecheImFenster = flaeche->mapTo(this, QPoint(0, 0));
    const QPoint flaecheImClient = flaecheImFenster - QPoint(0, clientOben);

    RahmenEingaben e;
    e.M = Bildschirm;
    e.Symbolleiste = !tbToolBar->isHidden();
    e.SymbolleistenHoehe = PixelZuTwips(tbToolBar->height());
    e.Statusleiste = !sbStatusBar->isHidden();
    e.StatusleistenHoehe = PixelZuTwips(sbStatusBar->height());

    // Qt's toolbar, status bar and window frame are higher than the design's; the window
    // may not become smaller than the size that still gives the smallest page the layout
    // was designed for.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        Fensterteile teile;
        teile.Rahmen = frameGeometry().size() - size();
        teile.Menue = clientOben;
        teile.Oben = flaecheImClient.y();
        teile.Unten = height() - UntererRand(QRect(flaecheImFenster, flaeche->size()));
        const QSize mindestens = MindestFenstergroesse(e, teile);
        if (minimumSize() != mindestens)
            setMinimumSize(mindestens);
    }

    e.AussenBreite = Breite(this);
    e.AussenHoehe = Hoehe(this);
    e.Arbeitsflaeche = QRect(flaecheImClient, flaeche->size());
    const Rahmen rahmen = RahmenBerechnen(e);
    QRect tab = rahmen.tabAnsicht.translated(-flaecheImClient);
    tab.moveLeft(tabAnsicht->x());
    tabAnsicht->setGeometry(tab);

    const Seitengroesse groesse =
        SeitengroesseBerechnen(PixelZuTwips(tabAnsicht->width()), PixelZuTwips(tabAnsicht->height()), Bildschirm);
    const int T = tabAnsicht->Tab();
    if (T < 0 || T > 4) {
        LayoutBereit = true;
        return;
    }
    QWidget* seite = picAnsicht[T];
    seite->setGeometry(SeitenRechteck(groesse));

    Seiteneingaben se;
    se.W = groesse.W;
    se.H = groesse.H;
    se.M = Bildschirm;
    se.MaxNote = MaxNote;
    se.Passbild = cbPassbild->isChecked();
    const Seitenanordnung a = SeiteAnordnen(T, aktuelleSeite(T, seite), se);
    anwenden(seite, a);

    switch (T) {
    case 0:
        eingabefeldLegen(txtSEingabe, tblSSchueler, true);
        break;
    case 1:
        PunktetabelleSpaltenbreiten();
        eingabefeldLegen(txtEingabe, tblPPunkte, true);
        {
            // The charts follow their boxes' new sizes; a print or preview keeps its target.
            Zeichenflaeche* ziel = Zeichenziel;
            DiagrammeZeichnen();
            Zeichenziel = ziel;
        }
        break;
    case 2:
        // TODO(Noten und Proben): Noten1Spaltenbreiten() once it exists.
        eingabefeldLegen(txtN1Eingabe, tblN1Noten, true);
        break;
    case 3:
        // TODO(Noten und Proben): Noten2Spaltenbreiten() once it exists.
        eingabefeldLegen(txtN2Eingabe, tblN2Noten, true);
        break;
    case 4:
        btBDatum->setText(a.Beschriftungen.value(QStringLiteral("btBDatum")));
        spaltenbreitenSetzen(tblBeurteilungen, a, QStringLiteral("tblBeurteilungen"));
        ZeilenhoeheAnpassen(*tblBeurteilungen, 1);
        eingabefeldLegen(txtBEingabe, tblBeurteilungen, false);
        sbBFloskelPanel[0]->setMinimumWidth(a.Panelmindestbreite);
        spaltenbreitenSetzen(tblBFloskel, a, QStringLiteral("tblBFloskel"));
        ZeilenhoeheAnpassen(*tblBFloskel, 0);
        eingabefeldLegen(txtBEingabe2, tblBFloskel, false, fmFloskel->pos());
        break;
    default:
        break;
    }

    // The layout shows or hides the photo window but never moves or sizes it.
    FotofensterZeigen(a.Sichtbarkeit.value(QStringLiteral("frmFoto")));

    LayoutBereit = true;
}
