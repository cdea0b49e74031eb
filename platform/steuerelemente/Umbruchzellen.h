#pragma once
// Grid cells that wrap their text at the cell width less a margin, in the grid's font,
// so that the lines drawn are the ones a measurement in that font predicts.
class Grid;

void UmbruchzellenSetzen(Grid* grid, int randTwips);
