#pragma once
// Targets of the File, Extras and toolbar commands that other parts of the program
// provide: the list import, the points import, printing, preview, exports and options.

// Shows the list import dlgImport modally, owned by the main window.
void ImportZeigen();
// Imports the total points of the current test from a grading-correction CSV file.
void PunkteImportieren();

void SchuelerlisteExportieren();
void NotenlisteExportieren();
void BeurteilungenExportieren();

// Sets the printer's unit to centimetres, makes frmPrintPreview.picPrinter the drawing
// target and shows the preview window modeless, without an owner.
void DruckvorschauZeigen();
// Shows the print choice dlgDruckAuswahl modally, owned by the main window.
void DruckauswahlZeigen();
// Prints the printout of the shown tab at once with the stored print settings.
void AusdruckStarten();

// Shows the options dialog dlgOptions modally, owned by the main window.
void OptionenZeigen();
