#pragma once
// Drag and drop between controls of one window, started by code on its source control.
// While the drag runs, the control under the pointer gets DragOver and the control where
// the button is released DragDrop, with the source and the position in its own twips.
// The drag follows the mouse through an application event filter (no QDrag, which would
// eat the double click and cannot run offscreen); tests move and drop it directly.
#include <QPoint>
#include <functional>

class QWidget;

namespace Ziehzustand {
constexpr int Betreten = 0;
constexpr int Verlassen = 1;
constexpr int Darueber = 2;
}

using DragOverHandler = std::function<void(QWidget* Source, int X, int Y, int State)>;
using DragDropHandler = std::function<void(QWidget* Source, int X, int Y)>;

// Makes the control a drop target; either handler may be empty.
void AblagezielSetzen(QWidget* ziel, DragOverHandler DragOver, DragDropHandler DragDrop);

// Begins a drag from the source; a running drag ends first, without a drop.
void ZiehenBeginnen(QWidget* quelle);
// Ends a running drag without a drop.
void ZiehenBeenden();
// The source of the running drag, nullptr when none runs.
QWidget* Ziehquelle();

// What the mouse does during a drag, at a global position: a move over the window, and
// the release of the button, which drops and ends the drag.
void ZiehenBewegen(const QPoint& global);
void ZiehenAblegen(const QPoint& global);
