#pragma once
// Where the grade record of each student and subject is, for the many lookups of one
// fill or pass over a table; NotenIndex scans the whole grade table per lookup.
#include <QHash>
#include <cstdint>

class NotenVerzeichnis {
public:
    // Built from the grade table as it is now; later changes to it are not seen.
    NotenVerzeichnis();
    // As NotenIndex: the first record of the pair, -1 when there is none.
    int Index(int32_t schuelerId, int32_t fachId) const;

private:
    QHash<quint64, int> saetze_;
};
