#pragma once
// The windows were designed for a narrow 8-point sans serif: at the designed positions
// only a face about a fifth narrower than Arial lets every caption fit its control.
// Liberation Sans Narrow (package fonts-liberation) has Arial Narrow's metrics; Nimbus
// Sans Narrow has the same widths and stands in where it is missing.
#include <QFont>

// The font the windows were designed with; grids and edit boxes draw with it, and the
// measurement of wrapped texts uses it.
QFont Entwurfsschrift();
void StandardschriftSetzen();
