#pragma once
// Cut, copy and paste on the control that has the focus, by its kind: a text box works
// on its selection, a combo box on its whole text, a picture box on its picture. Every
// other control (tables, tab strip, buttons, tree, check and option boxes) is left alone.
#include <QList>

class QAction;
class QWidget;

enum class Bearbeitung { Ausschneiden, Kopieren, Einfuegen };

// fokus is the focused widget itself; the inner editor of a text box or combo box counts
// as that box.
void BearbeitungAusfuehren(QWidget* fokus, Bearbeitung was);

// Lets the Edit menu's shortcuts (Ctrl+X, Ctrl+C, Ctrl+V) reach the menu while a text or
// combo box of the window has the focus; Qt's line edits would take them for themselves
// and paste into a combo box at the caret instead of replacing its text. Once per window.
void BearbeitungsKuerzelEinrichten(QWidget* fenster, const QList<QAction*>& aktionen);
