#include "platform/Pruefsumme.h"

#include <new>

#if LK_XXHASH_DISPATCH
// xxHash's library picks the fastest instructions the CPU has (AVX-512, AVX2 or SSE2) at
// the first call; this header renames XXH3_128bits and XXH3_128bits_update to those calls.
// The state is the library's own (XXH3_createState), as its layout belongs to the library.
#include <xxh_x86dispatch.h>
#else
// Elsewhere the hash is inlined with the instructions the compiler targets.
#define XXH_INLINE_ALL
#include <xxhash.h>
#endif

namespace {
Pruefsumme Aus(const XXH128_hash_t& h)
{
    return {h.low64, h.high64};
}
}

Pruefsumme PruefsummeVon(QByteArrayView bytes)
{
    return Aus(XXH3_128bits(bytes.data(), size_t(bytes.size())));
}

struct Pruefsummenrechner::Zustand {
    Zustand() : xxh(XXH3_createState())
    {
        if (!xxh)
            throw std::bad_alloc();
    }
    ~Zustand() { XXH3_freeState(xxh); }
    Zustand(const Zustand&) = delete;
    Zustand& operator=(const Zustand&) = delete;

    XXH3_state_t* xxh;
};

Pruefsummenrechner::Pruefsummenrechner() : zustand_(std::make_unique<Zustand>())
{
    XXH3_128bits_reset(zustand_->xxh);
}

Pruefsummenrechner::~Pruefsummenrechner() = default;

void Pruefsummenrechner::Hinzufuegen(QByteArrayView bytes)
{
    XXH3_128bits_update(zustand_->xxh, bytes.data(), size_t(bytes.size()));
}

Pruefsumme Pruefsummenrechner::Ergebnis() const
{
    return Aus(XXH3_128bits_digest(zustand_->xxh));
}
