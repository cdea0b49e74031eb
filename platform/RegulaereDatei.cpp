#include "platform/RegulaereDatei.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace {
std::function<void(const QString&, Lesestelle)>& Lesehaken()
{
    static std::function<void(const QString&, Lesestelle)> haken;
    return haken;
}

void Melden(const QString& pfad, Lesestelle stelle)
{
    if (Lesehaken())
        Lesehaken()(pfad, stelle);
}
}

void VorDemNaechstenLeseversuch()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void LesehakenSetzen(std::function<void(const QString& pfad, Lesestelle stelle)> haken)
{
    Lesehaken() = std::move(haken);
}

namespace {
// The step of the file system's times, as the times themselves show it: both on whole
// even seconds (FAT), whole seconds, or whole hundredths (exFAT); 0 for fine times.
long long Zeitschritt(const Dateistand& s)
{
    const auto ganz = [&](long long einheit) { return s.geaendert % einheit == 0 && s.status % einheit == 0; };
    if (ganz(2'000'000'000LL))
        return 2'000'000'000LL;
    if (ganz(1'000'000'000LL))
        return 1'000'000'000LL;
    if (ganz(10'000'000LL))
        return 10'000'000LL;
    return 0;
}
}

bool Verlaesslich(const Dateistand& stand)
{
    // Two steps: a change is stamped from a clock that may lag the program's by a moment.
    const long long schritt = 2 * Zeitschritt(stand);
    return schritt == 0 || (stand.geaendert <= stand.gesehen - schritt && stand.status <= stand.gesehen - schritt);
}

#ifdef Q_OS_UNIX
#include <QFile>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {
// How long a file changed just now is watched for a further change before it is taken.
long long RuhezeitNs = StandardRuhezeitNs;

long long Nanosekunden(const timespec& t)
{
    return (long long)t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// A file dated ahead of the clock by up to this much may be one being written just now
// by a machine whose clock runs a little ahead (a file server); one dated further ahead
// comes from a clock that differs (a copy from another machine, a stick written in another
// time zone, a laptop whose clock is behind) and is no sign of a write in progress.
constexpr long long VorlaufNs = 10'000'000'000LL;

bool ganzeSekunden = false;

long long Zeitpunkt(const timespec& t)
{
    const long long ns = Nanosekunden(t);
    return ganzeSekunden ? ns - ((ns % 1'000'000'000LL) + 1'000'000'000LL) % 1'000'000'000LL : ns;
}

Dateistand StandAus(const struct stat& s, long long gesehen = 0)
{
    Dateistand d;
    d.geraet = quint64(s.st_dev);
    d.knoten = quint64(s.st_ino);
    d.groesse = qint64(s.st_size);
    d.geaendert = Zeitpunkt(s.st_mtim);
    d.status = Zeitpunkt(s.st_ctim);
    d.gesehen = gesehen;
    return d;
}

long long Uhr()
{
    timespec uhr {};
    ::clock_gettime(CLOCK_REALTIME, &uhr);
    return Nanosekunden(uhr);
}

// The same file in the same state: a write or a cut changes the size or the times, a
// replacement the file itself.
bool GleicherStand(const struct stat& a, const struct stat& b)
{
    return StandAus(a) == StandAus(b);
}
}

void GanzeSekundenVortaeuschen(bool an)
{
    ganzeSekunden = an;
}

bool DateistandLesen(const QString& pfad, Dateistand& stand)
{
    const long long gesehen = Uhr();
    struct stat s;
    if (::stat(QFile::encodeName(pfad).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return false;
    stand = StandAus(s, gesehen);
    return true;
}

bool DateistandLesen(int fd, Dateistand& stand)
{
    const long long gesehen = Uhr();
    struct stat s;
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode))
        return false;
    stand = StandAus(s, gesehen);
    return true;
}

Dateistand RegulaereDatei::Stand() const
{
    return fd_ >= 0 ? StandAus(stand_, gesehen_) : Dateistand {};
}

RegulaereDatei::RegulaereDatei(const QString& pfad, Art art) : pfad_(pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    // What is there and no regular file is not opened at all: the other end of a pipe sees
    // every open of it, even one closed at once. A missing file is left to the open.
    struct stat vorab;
    if (::stat(name.constData(), &vorab) == 0 && !S_ISREG(vorab.st_mode))
        return;
    // O_NONBLOCK: a pipe put in the file's place since the look would make the open wait for
    // its other end. On a regular file it changes nothing, so it may stay set.
    const int flags = (art == Art::Anhaengen ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    gesehen_ = Uhr();
    do
        fd_ = ::open(name.constData(), flags, 0666);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ >= 0 && (::fstat(fd_, &stand_) != 0 || !S_ISREG(stand_.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ >= 0)
        groesse_ = qint64(stand_.st_size);
    if (fd_ >= 0 && art == Art::Lesen)
        Melden(pfad_, Lesestelle::NachDemOeffnen);
}

RegulaereDatei::~RegulaereDatei()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool RegulaereDatei::Offen() const
{
    return fd_ >= 0;
}

qint64 RegulaereDatei::Lesen(char* ziel, qint64 n)
{
    if (fd_ < 0)
        return -1;
    for (;;) {
        const ssize_t gelesen = ::read(fd_, ziel, size_t(n));
        if (gelesen >= 0 || errno != EINTR)
            return qint64(gelesen);
    }
}

bool RegulaereDatei::Schreiben(const char* quelle, qint64 n)
{
    return fd_ >= 0 && AllesSchreiben(fd_, quelle, n);
}

bool AllesSchreiben(int fd, const char* quelle, qint64 n)
{
    while (n > 0) {
        const ssize_t geschrieben = ::write(fd, quelle, size_t(n));
        if (geschrieben < 0 && errno == EINTR)
            continue;
        if (geschrieben <= 0)
            return false;
        quelle += geschrieben;
        n -= geschrieben;
    }
    return true;
}

void RuhezeitSetzen(long long nanosekunden)
{
    RuhezeitNs = nanosekunden;
}

bool RegulaereDatei::Unveraendert(qint64 gelesen)
{
    if (fd_ < 0)
        return false;
    Melden(pfad_, Lesestelle::VorDerPruefung);
    struct stat jetzt;
    if (::fstat(fd_, &jetzt) != 0 || !GleicherStand(stand_, jetzt))
        return false;
    // A file that tells no size (in /proc, say) is whole when it did not change.
    if (gelesen != groesse_ && groesse_ != 0)
        return false;
    // Written (mtime) or its state changed (ctime) just now, or a moment ahead of the clock:
    // wait for the rest of the quiet time and look again, at the path too, where a new file
    // may have taken its place. Each time counts alone: a copy that keeps an mtime far ahead
    // may have been written just now.
    const long long uhr = Uhr();
    long long warten = 0;
    for (const long long zeit : {Nanosekunden(stand_.st_mtim), Nanosekunden(stand_.st_ctim)}) {
        const long long seither = uhr - zeit;
        if (seither < RuhezeitNs && seither >= -VorlaufNs)
            warten = std::max(warten, seither < 0 ? RuhezeitNs : RuhezeitNs - seither);
    }
    if (warten == 0)
        return true;
    timespec pause {time_t(warten / 1'000'000'000LL), long(warten % 1'000'000'000LL)};
    while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
    Melden(pfad_, Lesestelle::NachDerPause);
    struct stat spaeter;
    return ::fstat(fd_, &jetzt) == 0 && GleicherStand(stand_, jetzt) && ::stat(QFile::encodeName(pfad_).constData(), &spaeter) == 0
        && GleicherStand(stand_, spaeter);
}

#else
#include <QDateTime>
#include <QFileInfo>

RegulaereDatei::RegulaereDatei(const QString& pfad, Art art) : datei_(pfad), pfad_(pfad)
{
    if (datei_.open(art == Art::Anhaengen ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly))
        groesse_ = datei_.size();
    if (datei_.isOpen() && art == Art::Lesen)
        Melden(pfad_, Lesestelle::NachDemOeffnen);
}

RegulaereDatei::~RegulaereDatei() = default;

namespace {
Dateistand StandAus(const QFileInfo& info)
{
    Dateistand d;
    d.groesse = info.size();
    d.geaendert = info.lastModified().toMSecsSinceEpoch() * 1'000'000LL;
    d.status = info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000LL;
    d.gesehen = QDateTime::currentMSecsSinceEpoch() * 1'000'000LL;
    return d;
}
}

void GanzeSekundenVortaeuschen(bool)
{
}

bool DateistandLesen(const QString& pfad, Dateistand& stand)
{
    const QFileInfo info(pfad);
    if (!info.isFile())
        return false;
    stand = StandAus(info);
    return true;
}

// Not told here: the writer then compares the bytes at the next save.
bool DateistandLesen(int, Dateistand&)
{
    return false;
}

Dateistand RegulaereDatei::Stand() const
{
    return datei_.isOpen() ? StandAus(QFileInfo(pfad_)) : Dateistand {};
}

bool RegulaereDatei::Offen() const
{
    return datei_.isOpen();
}

qint64 RegulaereDatei::Lesen(char* ziel, qint64 n)
{
    return datei_.read(ziel, n);
}

bool RegulaereDatei::Schreiben(const char* quelle, qint64 n)
{
    return datei_.write(quelle, n) == n && datei_.flush();
}

void RuhezeitSetzen(long long)
{
}

bool RegulaereDatei::Unveraendert(qint64 gelesen)
{
    Melden(pfad_, Lesestelle::VorDerPruefung);
    return datei_.isOpen() && datei_.size() == groesse_ && (gelesen == groesse_ || groesse_ == 0);
}

#endif
