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

#ifdef Q_OS_UNIX
#include <QFile>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {
// How long a file changed just now is watched for a further change before it is taken.
long long RuhezeitNs = 30'000'000;

long long Nanosekunden(const timespec& t)
{
    return (long long)t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// The same file in the same state: a write or a cut changes the size or the times, a
// replacement the file itself. ctime too, as a sync tool may set the old mtime again.
bool GleicherStand(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && Nanosekunden(a.st_mtim) == Nanosekunden(b.st_mtim) && Nanosekunden(a.st_ctim) == Nanosekunden(b.st_ctim);
}
}

RegulaereDatei::RegulaereDatei(const QString& pfad, Art art) : pfad_(pfad)
{
    // O_NONBLOCK: a pipe's open would wait for its other end. On a regular file it changes
    // nothing, so it may stay set.
    const int flags = (art == Art::Anhaengen ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    const QByteArray name = QFile::encodeName(pfad);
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
    if (fd_ < 0)
        return false;
    while (n > 0) {
        const ssize_t geschrieben = ::write(fd_, quelle, size_t(n));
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
    // Changed just now, or at a time ahead of the clock: wait for the rest of the quiet
    // time and look again, at the path too, where a new file may have taken its place.
    timespec uhr {};
    ::clock_gettime(CLOCK_REALTIME, &uhr);
    const long long juengste = std::max(Nanosekunden(stand_.st_mtim), Nanosekunden(stand_.st_ctim));
    const long long seither = Nanosekunden(uhr) - juengste;
    if (seither >= RuhezeitNs)
        return true;
    const long long warten = seither < 0 ? RuhezeitNs : RuhezeitNs - seither;
    timespec pause {time_t(warten / 1'000'000'000LL), long(warten % 1'000'000'000LL)};
    while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
    Melden(pfad_, Lesestelle::NachDerPause);
    struct stat spaeter;
    return ::fstat(fd_, &jetzt) == 0 && GleicherStand(stand_, jetzt) && ::stat(QFile::encodeName(pfad_).constData(), &spaeter) == 0
        && GleicherStand(stand_, spaeter);
}

#else

RegulaereDatei::RegulaereDatei(const QString& pfad, Art art) : datei_(pfad), pfad_(pfad)
{
    if (datei_.open(art == Art::Anhaengen ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly))
        groesse_ = datei_.size();
    if (datei_.isOpen() && art == Art::Lesen)
        Melden(pfad_, Lesestelle::NachDemOeffnen);
}

RegulaereDatei::~RegulaereDatei() = default;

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
