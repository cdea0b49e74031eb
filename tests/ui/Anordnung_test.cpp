// The layout applied to the real main window: resizing, switching tabs and bars, the
// edit boxes over their cells and the photo on the test page.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include "gradebook/Definitionen.h"
#include "mainwindow/LayoutFenster.h"
#include "mainwindow/Start.h"
#include "mainwindow/passbilder/frmFoto.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
class Anordnung : public ::testing::Test {
protected:
    // ErstesMal is stored before Main builds the window, and the test then works on Hauptfenster,
    // which Main sets.
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        Main();
        ASSERT_NE(Hauptfenster, nullptr);
        f = Hauptfenster;
    }
    void TearDown() override
    {
        // The window is deleted and the definitions reset, so that each test starts from a fresh
        // window.
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }

    void groesse(int breite, int hoehe)
    {
        f->resize(breite, hoehe);
        // Pending resize and layout events are processed so that geometry reads afterwards see the
        // new arrangement.
        QApplication::processEvents();
    }
    void tab(int T)
    {
        f->tabAnsicht->SetTab(T);
        QApplication::processEvents();
    }
    QRect seite(int T) const { return f->picAnsicht[T]->geometry(); }

    // Shown controls of page T that lie outside their container or on a sibling. Labels
    // and option buttons are wider than their text and the edit boxes lie over their
    // tables by design; the boundary boxes share their borders.
    QStringList fehler(int T) const
    {
        QStringList liste;
        QWidget* s = f->picAnsicht[T];
        QList<QWidget*> pruefen;
        // The names placed by the page design for page T are looked up among the page's children.
        // A missing one is reported, not skipped.
        for (const QString& name : SeiteEntwurf(T, Masse{}).Plaetze.keys()) {
            QWidget* w = s->findChild<QWidget*>(name);
            if (!w) {
                liste << name + " fehlt";
                continue;
            }
            // Labels (zzz) and option buttons (ob) need only their top-left corner inside their
            // container, and they take no part in the overlap check.
            const bool beschriftung = name.startsWith("zzz") || name.startsWith("ob");
            if (!w->isVisibleTo(s) || name.contains("Eingabe"))
                continue;
            const QRect r = w->geometry();
            const QRect innen(QPoint(0, 0), w->parentWidget()->size());
            if (r.isEmpty() || !(beschriftung ? innen.contains(r.topLeft()) : innen.contains(r)))
                liste << name + " ragt heraus";
            if (!beschriftung)
                pruefen << w;
        }
        for (QWidget* a : pruefen)
            for (QWidget* b : pruefen) {
                // Comparing pointers checks each pair of siblings once, and controls in different
                // containers are never compared.
                if (a >= b || a->parentWidget() != b->parentWidget())
                    continue;
                const QRect schnitt = a->geometry().intersected(b->geometry());
                const bool grenzen = a->objectName().startsWith("txtNGrenze") && b->objectName().startsWith("txtNGrenze");
                // Boundary boxes may overlap by at most 2 pixels of height, where they share
                // borders.
                if (!schnitt.isEmpty() && !(grenzen && schnitt.height() <= 2))
                    liste << a->objectName() + " auf " + b->objectName();
            }
        return liste;
    }

    frmMain* f = nullptr;
};

TEST_F(Anordnung, SeitenFolgenDerFenstergroesse)
{
    MaxNote = 6;
    // 300 × 200 lies below the minimum size, so the window stays at its minimum, which the next
    // two checks confirm.
    const QSize groessen[] = {{640, 400}, {300, 200}, {1024, 768}, {1700, 1100}};
    for (const QSize& g : groessen) {
        groesse(g.width(), g.height());
        // The window never gets smaller than what the smallest page needs.
        EXPECT_GE(f->width(), f->minimumWidth());
        EXPECT_GE(f->height(), f->minimumHeight());
        for (int T : {0, 1, 2, 3, 4}) {
            tab(T);
            const QRect p = seite(T);
            const QRect t = f->tabAnsicht->geometry();
            const int W = p.width();
            const int H = p.height();
            // Each page sits 10 pixels in from the left and 30 down inside the tab strip, and is
            // 20 pixels narrower and 40 lower than the strip.
            EXPECT_EQ(p, QRect(10, 30, t.width() - 20, t.height() - 40)) << g.width() << " " << T;
            EXPECT_GE(W, 604);
            EXPECT_GE(H, 259);
            EXPECT_GE(t.y(), 0);
            EXPECT_LE(t.bottom(), f->tabAnsicht->parentWidget()->height() - 1);
            EXPECT_LE(f->tabAnsicht->Leiste()->height(), 30);
            EXPECT_TRUE(fehler(T).isEmpty()) << g.width() << "x" << g.height() << " Seite " << T << ": "
                                             << qPrintable(fehler(T).join(", "));
        }
        // A few controls of each page against the arithmetic of their page.
        tab(0);
        EXPECT_EQ(f->tblSSchueler->size(), QSize(seite(0).width() - 15, seite(0).height() - 49));
        tab(1);
        EXPECT_EQ(f->btPTempSchuelerLoeschen->y(), seite(1).height() - 25);
        EXPECT_EQ(f->tblPPunkte->height(), seite(1).height() - 10);
        tab(2);
        EXPECT_EQ(RechterRand(f->btN1HJGrenzenFestlegen->geometry()), seite(2).width() - 7);
        tab(3);
        EXPECT_EQ(f->tblN2Noten->size(), QSize(seite(3).width() - 15, seite(3).height() - 46));
        tab(4);
        EXPECT_EQ(f->btBDatum->text(), seite(4).width() > 730 ? QString("Datum einfügen") : QString("Datum"));
        // At 15 twips a pixel, the two column widths in twips plus 345 twips fill the grid's
        // width.
        EXPECT_EQ(f->tblBeurteilungen->ColWidth(0) + f->tblBeurteilungen->ColWidth(1) + 345,
                  f->tblBeurteilungen->width() * 15);
    }
}

TEST_F(Anordnung, LeistenGebenIhrePlatzDemTabstreifen)
{
    groesse(1024, 768);
    tab(2);
    const int hoehe = f->tabAnsicht->height();
    const int leiste = f->tbToolBar->height();
    const int status = f->sbStatusBar->height();
    // Hiding the toolbar hands its height to the tab strip, and hiding the status bar adds that
    // height too. Both sums allow 1 pixel for rounding.
    f->mnuViewToolbar_Click();
    QApplication::processEvents();
    EXPECT_TRUE(f->tbToolBar->isHidden());
    EXPECT_NEAR(f->tabAnsicht->height(), hoehe + leiste, 1);
    EXPECT_EQ(f->tblN1Noten->height(), seite(2).height() - 45);
    f->mnuViewStatusBar_Click();
    QApplication::processEvents();
    EXPECT_NEAR(f->tabAnsicht->height(), hoehe + leiste + status, 1);
    EXPECT_EQ(f->tblN1Noten->height(), seite(2).height() - 45);
    EXPECT_TRUE(fehler(2).isEmpty()) << qPrintable(fehler(2).join(", "));
}

TEST_F(Anordnung, EingabefelderLiegenUeberIhrerZelle)
{
    groesse(1024, 768);
    tab(2);
    f->tblN1Noten->SetRows(4);
    f->tblN1Noten->SetRow(2);
    f->tblN1Noten->SetCol(3);
    f->txtN1Eingabe->show();
    groesse(1200, 800);
    // The edit box follows its cell after the resize: the cell's twips are divided by 15, and the
    // top is raised 2 pixels, which is 30 twips.
    const Grid* g = f->tblN1Noten;
    // 30 twips higher than the cell.
    EXPECT_EQ(f->txtN1Eingabe->geometry(),
              QRect(g->x() + g->CellLeft() / 15, g->y() + g->CellTop() / 15 - 2, g->CellWidth() / 15,
                    g->CellHeight() / 15));

    tab(4);
    f->txtBEingabe2->show();
    groesse(1300, 850);
    const Grid* p = f->tblBFloskel;
    // The phrase grid sits inside the frame fmFloskel, so the frame's position is added to the
    // grid's and cell's offsets.
    const QPoint rahmen = f->fmFloskel->pos();
    EXPECT_EQ(f->txtBEingabe2->geometry(),
              QRect(rahmen.x() + p->x() + p->CellLeft() / 15, rahmen.y() + p->y() + p->CellTop() / 15,
                    p->CellWidth() / 15, p->CellHeight() / 15));
}

TEST_F(Anordnung, PassbildUndFuenfteGrenzeAufDerProbenseite)
{
    MaxNote = 5;
    tab(1);
    QWidget* s = f->picAnsicht[1];
    // Too low for the photo on the page: it shows in the photo window.
    groesse(640, 400);
    // At 640 × 400 the page is too low for the photo, so the photo shows in the separate photo
    // window instead.
    f->cbPassbild->setChecked(true);
    EXPECT_FALSE(f->picPFoto->isVisibleTo(s));
    ASSERT_NE(FotofensterGeladen(), nullptr);
    EXPECT_TRUE(FotofensterGeladen()->isVisible());

    groesse(1400, 900);
    EXPECT_TRUE(f->picPFoto->isVisibleTo(s));
    EXPECT_FALSE(FotofensterGeladen()->isVisible());
    // The photo keeps the 3:4 shape, its height being 4/3 of its width, rounded.
    EXPECT_EQ(f->picPFoto->height(), qRound(f->picPFoto->width() * 4.0 / 3.0));
    EXPECT_LT(RechterRand(f->picPFoto->geometry()), f->tblPPunkte->x());
    // At least 100 twips must remain between the photo's bottom edge and the button below it.
    EXPECT_LE(UntererRand(f->picPFoto->geometry()) * 15 + 100, f->btPNeuesFach->y() * 15);
    EXPECT_FALSE(f->txtNGrenze[4]->isVisibleTo(s));
    EXPECT_TRUE(f->txtNGrenze[3]->isVisibleTo(s));

    // Off the test page the photo window follows the option alone.
    tab(3);
    // Off page 1 the photo window's visibility depends on the option alone. Back on page 1 with
    // the option off, neither the page photo nor the window shows.
    EXPECT_TRUE(FotofensterGeladen()->isVisible());
    f->cbPassbild->setChecked(false);
    EXPECT_FALSE(FotofensterGeladen()->isVisible());
    tab(1);
    EXPECT_FALSE(f->picPFoto->isVisibleTo(s));
    EXPECT_FALSE(FotofensterGeladen()->isVisible());
}
}
