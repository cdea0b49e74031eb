#pragma once
// Opening the picture manager from the main window's Extras menu.

// Shows dlgBildermanager modally, owned by the main window.
void BildermanagerZeigen();
