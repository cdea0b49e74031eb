#pragma once
// The print preview frmPrintPreview: a modeless window whose page picture picPrinter shows
// the first page of the shown tab's printout, drawn by the same printout code as the
// printer, in the page's proportions. It is redrawn whenever it is resized, by every
// refresh of the main window's tabs and by the print choice while it is visible.

// Printer unit centimetres, Zeichenziel the preview picture: what both preview commands
// do before showing the window.
void VorschauVorbereiten();
// Shows the preview window modeless, without an owner (created at first need); showing
// it draws the page.
void DruckansichtOeffnen();
bool DruckansichtSichtbar();
// Draws the shown tab's first page into the picture, or first fits the window's width to
// the page's proportions (the resize that follows draws).
void DruckansichtZeichnen();
// Hides the window; a print does so, and a hidden preview is not redrawn.
void DruckansichtVerbergen();
