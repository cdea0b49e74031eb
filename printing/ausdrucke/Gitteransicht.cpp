/*
 * Forwards each view query unchanged to the wrapped grid, which must outlive the view.
 */
#include "printing/ausdrucke/Gitteransicht.h"

#include "platform/steuerelemente/Grid.h"

int GridAnsicht::Rows() const
{
    return grid_.Rows();
}

QString GridAnsicht::TextMatrix(int zeile, int spalte) const
{
    return grid_.TextMatrix(zeile, spalte);
}

int GridAnsicht::RowData(int zeile) const
{
    return grid_.RowData(zeile);
}
