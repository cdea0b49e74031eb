// stub: filled in by the phrase library work
#include "mainwindow/frmMain.h"

void frmMain::mnuFormulierungenNeu_Click() {}
void frmMain::mnuFormulierungenOpen_Click() {}
void frmMain::mnuFormulierungenHinzufuegen_Click() {}
void frmMain::mnuFormulierungenSave_Click() {}
void frmMain::mnuFormulierungenSaveAs_Click() {}
void frmMain::mnuFormulierungenBackup_Click() {}
void frmMain::mnuFormulierungenRestore_Click() {}
