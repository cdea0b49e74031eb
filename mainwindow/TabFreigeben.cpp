/*
 * Switch the controls of each main-window tab on or off as a group, reaching them through the
 * global Hauptfenster, which must be set before any of these functions is called. The student-list
 * and test tabs both switch File › Import as well, so whichever of the two runs last decides that
 * entry's state.
 */
#include "mainwindow/TabFreigeben.h"

#include <QAction>
#include <QPushButton>

#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"

void TabSFreigeben(bool Aktiv)
{
    frmMain& f = *Hauptfenster;
    // The buttons and the student grid of the student-list tab.
    for (QWidget* w : std::initializer_list<QWidget*>{f.btSKlasseLoeschen, f.btSNeuerSchueler, f.btSAlteKlassen,
                                                      f.tblSSchueler})
        w->setEnabled(Aktiv);
    f.mnuFileImport->setEnabled(Aktiv);
}

void TabPFreigeben(bool Aktiv)
{
    frmMain& f = *Hauptfenster;
    for (QWidget* w : std::initializer_list<QWidget*>{f.cbPProbe, f.cbPSortierung, f.txtGesamtpunktzahl, f.btPBLLV,
                                                      f.btPBesser, f.btPSchlechter, f.btPTempSchueler,
                                                      f.btPFachLoeschen, f.txtPDateiname, f.txtPDatum, f.txtPThema,
                                                      f.tblPPunkte})
        w->setEnabled(Aktiv);
    // Each of the five grade-boundary rows has a boundary box and two distribution buttons, so all
    // three arrays need entries 0 to 4.
    for (int i = 0; i < 5; ++i) {
        f.txtNGrenze[i]->setEnabled(Aktiv);
        f.btEigeneVerteilung[i]->setEnabled(Aktiv);
        f.btGaußverteilung[i]->setEnabled(Aktiv);
    }
    f.mnuFileImport->setEnabled(Aktiv);
}

void TabN1Freigeben(bool Aktiv)
{
    frmMain& f = *Hauptfenster;
    f.btN1NeuerSchueler->setEnabled(Aktiv);
    f.btN1HJGrenzenFestlegen->setEnabled(Aktiv);
    f.tblN1Noten->setEnabled(Aktiv);
}

void TabN2Freigeben(bool Aktiv)
{
    Hauptfenster->tblN2Noten->setEnabled(Aktiv);
}

void TabBFreigeben(bool Aktiv)
{
    Hauptfenster->tblBeurteilungen->setEnabled(Aktiv);
}
