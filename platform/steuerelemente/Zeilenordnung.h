#pragma once
// Whether the rows of a grid already stand as a sort would leave them, so that a fill
// that wrote them in order need not have them moved again.
class Grid;

// Rows von..bis are in ascending text order of the column (case ignored, as
// Grid::Sortieren compares): a stable sort would leave every row where it is.
bool TextAufsteigendGeordnet(const Grid& g, int von, int bis, int spalte);
