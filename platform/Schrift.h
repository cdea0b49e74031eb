#pragma once
// The windows were designed for an 8-point sans serif with Arial's metrics; Liberation
// Sans has those metrics, so captions fit their controls as designed.
#include <QFont>

// The font the windows were designed with; grids and edit boxes draw with it, and the
// measurement of wrapped texts uses it.
QFont Entwurfsschrift();
void StandardschriftSetzen();
