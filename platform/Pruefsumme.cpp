#include "platform/Pruefsumme.h"

// Inlined, so that the hash runs at full speed and the program needs no library at run time.
#define XXH_INLINE_ALL
#include <xxhash.h>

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
    XXH3_state_t xxh;
};

Pruefsummenrechner::Pruefsummenrechner() : zustand_(std::make_unique<Zustand>())
{
    XXH3_128bits_reset(&zustand_->xxh);
}

Pruefsummenrechner::~Pruefsummenrechner() = default;

void Pruefsummenrechner::Hinzufuegen(QByteArrayView bytes)
{
    XXH3_128bits_update(&zustand_->xxh, bytes.data(), size_t(bytes.size()));
}

Pruefsumme Pruefsummenrechner::Ergebnis() const
{
    return Aus(XXH3_128bits_digest(&zustand_->xxh));
}
