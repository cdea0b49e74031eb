#pragma once
#include <QString>

// Shows the text in a message box, then appends the five-line entry to
// "Fehlermeldungen.txt" in the program folder. A log that cannot be written is passed over.
void FehlerMelden(const QString& text);
