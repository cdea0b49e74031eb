#pragma once
// Minor page faults: the fresh memory a run touches, which its CPU time alone hides when
// the memory is given back and taken anew on every round.
#include <cstdint>
#include <sys/resource.h>

// The process's minor page faults so far.
inline int64_t Seitenfehler()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}
