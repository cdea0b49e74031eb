// The toolbar and the Edit, View, Extras and Help menus.
#include <QAction>
#include <QCheckBox>
#include <QStatusBar>
#include <QToolBar>

#include "gradebook/Definitionen.h"
#include "mainwindow/MenueBearbeiten.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialog.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/TabStrip.h"

void frmMain::tbToolBar_ButtonClick(const QString& Key)
{
    // Cut, Copy and Paste act on the box the user is typing in, so they leave the
    // focus alone; the others commit that box's pending edit first.
    if (Key == QLatin1String("Cut")) {
        mnuEditCut_Click();
    } else if (Key == QLatin1String("Copy")) {
        mnuEditCopy_Click();
    } else if (Key == QLatin1String("Paste")) {
        mnuEditPaste_Click();
    } else if (Key == QLatin1String("New")) {
        EingabeAbschliessen();
        mnuFileNew_Click();
    } else if (Key == QLatin1String("Open")) {
        EingabeAbschliessen();
        mnuFileOpen_Click();
    } else if (Key == QLatin1String("Save")) {
        EingabeAbschliessen();
        mnuFileSave_Click();
    } else if (Key == QLatin1String("Print")) {
        EingabeAbschliessen();
        AusdruckStarten();
    }
}

void frmMain::mnuEditCut_Click()
{
    BearbeitungAusfuehren(focusWidget(), Bearbeitung::Ausschneiden);
}

void frmMain::mnuEditCopy_Click()
{
    BearbeitungAusfuehren(focusWidget(), Bearbeitung::Kopieren);
}

void frmMain::mnuEditPaste_Click()
{
    BearbeitungAusfuehren(focusWidget(), Bearbeitung::Einfuegen);
}

void frmMain::mnuViewToolbar_Click()
{
    mnuViewToolbar->setChecked(!mnuViewToolbar->isChecked());
    tbToolBar->setVisible(mnuViewToolbar->isChecked());
    if (LayoutBereit)
        SteuerelementeAnordnen();
}

void frmMain::mnuViewStatusBar_Click()
{
    mnuViewStatusBar->setChecked(!mnuViewStatusBar->isChecked());
    sbStatusBar->setVisible(mnuViewStatusBar->isChecked());
    if (LayoutBereit)
        SteuerelementeAnordnen();
}

void frmMain::mnuViewPassbild_Click()
{
    cbPassbild->setChecked(!cbPassbild->isChecked());
    cbPassbild_Click();
}

void frmMain::cbPassbild_Click()
{
    mnuViewPassbild->setChecked(cbPassbild->isChecked());
    if (LayoutBereit)
        SteuerelementeAnordnen();
}

void frmMain::mnuExtrasOptionen_Click()
{
    OptionenZeigen();
    // The grade tables show averages and headings that the options decide.
    const int tab = tabAnsicht->Tab();
    if (tab == 2 || tab == 3)
        AnsichtAktualisieren();
}

void frmMain::mnuHelpContents_Click()
{
    // No help file is configured for the program.
    MsgBox(QStringLiteral("Die Hilfefunktion ist noch nicht verfügbar!"), Knoepfe::OK, windowTitle(), true);
}

void frmMain::mnuHelpSearchForHelpOn_Click()
{
    mnuHelpContents_Click();
}

void frmMain::mnuHelpAbout_Click()
{
    frmAbout info(this);
    ModalZeigen(info);
}
