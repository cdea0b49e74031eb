#include "platform/RegulaereDatei.h"

#ifdef Q_OS_UNIX
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegulaereDatei::RegulaereDatei(const QString& pfad, Art art)
{
    // O_NONBLOCK: a pipe's open would wait for its other end. On a regular file it changes
    // nothing, so it may stay set.
    const int flags = (art == Art::Anhaengen ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    const QByteArray name = QFile::encodeName(pfad);
    do
        fd_ = ::open(name.constData(), flags, 0666);
    while (fd_ < 0 && errno == EINTR);
    struct stat info;
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ >= 0)
        groesse_ = qint64(info.st_size);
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

#else

RegulaereDatei::RegulaereDatei(const QString& pfad, Art art) : datei_(pfad)
{
    if (datei_.open(art == Art::Anhaengen ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly))
        groesse_ = datei_.size();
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

#endif
