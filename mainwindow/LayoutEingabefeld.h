#pragma once
// Where a floating edit box lies over its table's current cell.
#include <QRect>

#include "mainwindow/LayoutPlan.h"

// tabelle: the table in the box's container; zelle: the current cell relative to the
// table. The boxes over the student, points and grade tables sit 30 twips higher.
QRect EingabefeldUeberZelle(const QRect& tabelle, const QRect& zelle, bool anheben, const Masse& m);
