#pragma once
// The program's loaded windows in loading order. A window joins the list when it is
// loaded (FormLaden, called where the window is created) and leaves it when it is
// unloaded or destroyed. Unloading closes the window; a window whose close handling
// refuses stays loaded.
#include <QList>

class QWidget;

void FormLaden(QWidget* fenster);
bool FormEntladen(QWidget* fenster); // false when the window refused to close
QList<QWidget*> Forms();
// Unloads every window from the most recently loaded down to position ab (0-based).
void FormsEntladenAb(int ab);
