#pragma once
// A 128-bit checksum of a file's bytes: what the program remembers of a file it read or
// wrote instead of the bytes themselves, to tell later whether another program wrote other
// bytes there or only touched the file. Computed at memory speed, so that a save of the
// full database pays well under a millisecond for it.
#include <QByteArrayView>
#include <QtGlobal>

#include <memory>

struct Pruefsumme {
    quint64 niedrig = 0;
    quint64 hoch = 0;
    bool operator==(const Pruefsumme&) const = default;
};

Pruefsumme PruefsummeVon(QByteArrayView bytes);

// The checksum of bytes that come in pieces (the blocks of a file being read); the same
// as PruefsummeVon of the pieces joined.
class Pruefsummenrechner {
public:
    Pruefsummenrechner();
    ~Pruefsummenrechner();
    Pruefsummenrechner(const Pruefsummenrechner&) = delete;
    Pruefsummenrechner& operator=(const Pruefsummenrechner&) = delete;

    void Hinzufuegen(QByteArrayView bytes);
    Pruefsumme Ergebnis() const;

private:
    struct Zustand;
    std::unique_ptr<Zustand> zustand_;
};
