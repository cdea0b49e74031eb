#pragma once
// The print job: the printout of the shown tab on the one printer (platform/Drucker).
// Declared for the main window in mainwindow/MenueZiele.h: AusdruckStarten.
//
// One printout is one job: the job begins at the first drawing (nothing drawn, no job
// and no file), pages are separated by DruckseiteBeenden, and the job ends after the
// printout. A job that cannot begin is reported once.

// Called by the printouts after each page. On the printer the next drawing begins a new
// page of the same job, in regular weight; on any other target nothing happens.
void DruckseiteBeenden();
