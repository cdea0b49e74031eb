#include "platform/Zeilenleser.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/Codec1252.h"

// The fuzz build reads in tiny blocks, so that its short inputs cross block borders.
#ifndef LK_ZEILENLESER_BLOCK
#define LK_ZEILENLESER_BLOCK (64 * 1024)
#endif

namespace {
constexpr qsizetype Blockgroesse = LK_ZEILENLESER_BLOCK;

// The first CR or LF from p on, or ende. Eight bytes are looked at together while none of
// them is below 14 (so neither CR nor LF); the first such byte is found from the word, and
// one that is neither (TAB or another control byte) is passed over on its own.
const char* ZeilenendeSuchen(const char* p, const char* ende)
{
    constexpr std::uint64_t Einsen = 0x0101010101010101;
    constexpr std::uint64_t Hochbits = 0x8080808080808080;
    for (;;) {
        if constexpr (std::endian::native == std::endian::little) {
            while (ende - p >= 8) {
                std::uint64_t wort;
                std::memcpy(&wort, p, 8);
                // The high bit of each byte below 14: exact up to the first such byte,
                // which is the lowest one on a little-endian machine.
                const std::uint64_t unter14 = (wort - Einsen * 14) & ~wort & Hochbits;
                if (unter14) {
                    p += std::countr_zero(unter14) / 8;
                    break;
                }
                p += 8;
            }
        }
        while (p < ende && static_cast<unsigned char>(*p) > '\r')
            ++p;
        if (p == ende || *p == '\n' || *p == '\r')
            return p;
        ++p;
    }
}
}

Zeilenleser::Zeilenleser(const QString& pfad, qsizetype maxZeilenbytes, qint64 maxDateibytes)
    : datei_(pfad, RegulaereDatei::Art::Lesen), grenze_(std::max<qsizetype>(maxZeilenbytes, 0)),
      rest_(maxDateibytes < 0 ? std::numeric_limits<qint64>::max() : maxDateibytes)
{
    offen_ = datei_.Offen();
    dateiende_ = !offen_;
}

void Zeilenleser::Pruefsummieren()
{
    rechner_ = std::make_unique<Pruefsummenrechner>();
}

bool Zeilenleser::nachladen()
{
    if (dateiende_)
        return false;
    if (rest_ == 0) {
        // As far as the reader wanted to read: no end, so nothing to check either.
        puffer_.clear();
        dateiende_ = gekappt_ = true;
        return false;
    }
    const qsizetype block = qsizetype(std::min<qint64>(Blockgroesse, rest_));
    puffer_.resize(block);
    const qint64 n = datei_.Lesen(puffer_.data(), block);
    if (n > 0 && rechner_)
        rechner_->Hinzufuegen(QByteArrayView(puffer_.constData(), qsizetype(n)));
    if (n < 0)
        fehler_ = true;
    // At the end: lines of a file that changed meanwhile may be from two states of it.
    if (n == 0 && !datei_.Unveraendert(gelesen_))
        fehler_ = veraendert_ = true;
    if (n <= 0) {
        puffer_.clear();
        dateiende_ = true;
        return false;
    }
    gelesen_ += n;
    rest_ -= n;
    puffer_.resize(qsizetype(n));
    pos_ = 0;
    return true;
}

bool Zeilenleser::restUeberspringen()
{
    ueberspringen_ = false;
    for (;;) {
        if (pos_ >= puffer_.size() && !nachladen())
            return false;
        const char* anfang = puffer_.constData() + pos_;
        const char* ende = puffer_.constData() + puffer_.size();
        const char* p = ZeilenendeSuchen(anfang, ende);
        pos_ += p - anfang;
        if (p < ende) {
            crZuletzt_ = *p == '\r';
            ++pos_;
            return true;
        }
    }
}

bool Zeilenleser::zeileFinden(QByteArrayView& zeile, bool& abgeschnitten)
{
    abgeschnitten = false;
    if (ueberspringen_ && !restUeberspringen())
        return false;
    if (pos_ >= puffer_.size() && !nachladen())
        return false;
    if (crZuletzt_) {
        crZuletzt_ = false;
        if (puffer_.at(pos_) == '\n' && ++pos_ >= puffer_.size() && !nachladen())
            return false;
    }
    bool gestueckelt = false; // the line spans blocks and is gathered in stuecke_
    for (;;) {
        const char* anfang = puffer_.constData() + pos_;
        const char* ende = puffer_.constData() + puffer_.size();
        const char* p = ZeilenendeSuchen(anfang, ende);
        const qsizetype stueck = p - anfang;
        if (p < ende && !gestueckelt) {
            // The usual case: the whole line lies in the block and is not copied.
            abgeschnitten = stueck > grenze_;
            zeile = QByteArrayView(anfang, std::min(stueck, grenze_));
            crZuletzt_ = *p == '\r';
            pos_ += stueck + 1;
            return true;
        }
        if (!gestueckelt) {
            stuecke_.resize(0);
            gestueckelt = true;
        }
        const qsizetype platz = grenze_ - stuecke_.size();
        if (stueck > platz) {
            // Back at once: the rest, however long, is passed over only when the next
            // line is asked for, so that a reader refusing this one reads no further.
            stuecke_.append(anfang, platz);
            pos_ += platz;
            abgeschnitten = ueberspringen_ = true;
            zeile = stuecke_;
            return true;
        }
        stuecke_.append(anfang, stueck);
        pos_ += stueck;
        if (p < ende) {
            crZuletzt_ = *p == '\r';
            ++pos_;
            zeile = stuecke_;
            return true;
        }
        if (!nachladen()) {
            zeile = stuecke_;
            abgeschnitten = gekappt_;
            return !fehler_;
        }
    }
}

bool Zeilenleser::Naechste(QByteArray& zeile, bool& abgeschnitten)
{
    QByteArrayView z;
    const bool da = zeileFinden(z, abgeschnitten);
    zeile = da ? z.toByteArray() : QByteArray();
    return da;
}

bool Zeilenleser::Naechste(QString& zeile, bool& abgeschnitten)
{
    QByteArrayView z;
    return Naechste(zeile, abgeschnitten, z);
}

bool Zeilenleser::Naechste(QString& zeile, bool& abgeschnitten, QByteArrayView& bytes)
{
    if (!zeileFinden(bytes, abgeschnitten)) {
        zeile.clear();
        return false;
    }
    zeile = Windows1252Dekodieren(QByteArray::fromRawData(bytes.data(), bytes.size()));
    return true;
}
