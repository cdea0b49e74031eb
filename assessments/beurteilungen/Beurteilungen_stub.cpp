// stub: the assessment page and the phrase library menu replace this file.
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/frmMain.h"

void BeurteilungenFuellen() {}
void FloskelbaumFuellen() {}
void BeurteilungenVerbinden(frmMain&) {}
void frmMain::txtBVorname_Validate(bool&) {}
void frmMain::mnuFormulierungenNeu_Click() {}
void frmMain::mnuFormulierungenOpen_Click() {}
void frmMain::mnuFormulierungenHinzufuegen_Click() {}
void frmMain::mnuFormulierungenSave_Click() {}
void frmMain::mnuFormulierungenSaveAs_Click() {}
void frmMain::mnuFormulierungenBackup_Click() {}
void frmMain::mnuFormulierungenRestore_Click() {}
