#include "platform/Textdatei.h"

#include <QFile>

#include <algorithm>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Codec1252.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QByteArray zeilenKodieren(const QStringList& zeilen)
{
    qsizetype groesse = 0;
    for (const QString& z : zeilen)
        groesse += z.size() + 2;
    QByteArray bytes;
    bytes.reserve(groesse);
    for (const QString& z : zeilen) {
        Windows1252Anhaengen(bytes, z);
        bytes.append("\r\n", 2);
    }
    return bytes;
}

// A file system that reserves space late (network, compressed) reports a full disk
// only here; commit() would ignore it.
bool AufPlatteGebracht(QFileDevice& datei)
{
#ifdef Q_OS_UNIX
    const int fd = datei.handle();
    if (fd < 0)
        return false;
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL || errno == ENOTSUP; // a file that cannot be synced at all
    }
#else
    Q_UNUSED(datei);
#endif
    return true;
}

bool ErsetzenDurch(const QString& pfad, const QByteArray& bytes)
{
    // QSaveFile would replace a write-protected file; the program must refuse instead.
    if (Schreibgeschuetzt(pfad))
        return false;
    // Unbuffered: Qt's commit() drops an error of its own closing flush and renames the
    // cut-off file over the old one, so no byte may wait in a buffer until then.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const bool geschrieben = datei.write(bytes) == bytes.size() && datei.flush() &&
                             datei.error() == QFileDevice::NoError && AufPlatteGebracht(datei);
    if (!geschrieben) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}
}

bool RegulaereDateiOeffnen(QFile& datei, const QString& pfad, QIODevice::OpenMode modus)
{
#ifdef Q_OS_UNIX
    // Without waiting: a pipe's open waits for its other end, and so would its read.
    const bool anhaengen = modus & QIODevice::Append;
    const int flags = (anhaengen ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    int fd;
    do
        fd = ::open(QFile::encodeName(pfad).constData(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat info;
    const int alt = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || alt < 0 || ::fcntl(fd, F_SETFL, alt & ~O_NONBLOCK) != 0
        || !datei.open(fd, modus, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    datei.setFileName(pfad);
    return datei.open(modus);
#endif
}

bool BytesLesen(const QString& pfad, QByteArray& bytes)
{
    QFile datei;
    if (!RegulaereDateiOeffnen(datei, pfad, QIODevice::ReadOnly))
        return false;
    bytes = datei.readAll();
    return datei.error() == QFileDevice::NoError;
}

bool Schreibgeschuetzt(const QString& pfad)
{
    // The owner's write bit too: as root isWritable() is true for a read-only file.
    const QFileInfo info(pfad);
    return info.exists() && (!info.isFile() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}

bool TextdateiLesen(const QString& pfad, QStringList& zeilen)
{
    QByteArray bytes;
    if (!BytesLesen(pfad, bytes))
        return false;
    zeilen = ZeilenTrennen(Windows1252Dekodieren(bytes));
    return true;
}

bool TextdateiLesen(const QString& pfad, QString& text)
{
    QByteArray bytes;
    if (!BytesLesen(pfad, bytes))
        return false;
    text = Windows1252Dekodieren(bytes);
    return true;
}

bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen)
{
    return ErsetzenDurch(pfad, zeilenKodieren(zeilen));
}

bool DateiKopierenErsetzen(const QString& quelle, const QString& ziel)
{
    QByteArray bytes;
    return BytesLesen(quelle, bytes) && ErsetzenDurch(ziel, bytes);
}

bool DateiSchreibenErsetzen(const QString& pfad, const QByteArray& bytes)
{
    return ErsetzenDurch(pfad, bytes);
}

bool EigeneDateiSchreibenErsetzen(const QString& pfad, const QByteArray& bytes)
{
    if (QFileInfo(pfad).isSymLink() && !QFile::remove(pfad))
        return false;
    return ErsetzenDurch(pfad, bytes);
}

bool TextdateiAnhaengen(const QString& pfad, const QStringList& zeilen)
{
    QFile datei;
    if (!RegulaereDateiOeffnen(datei, pfad, QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = zeilenKodieren(zeilen);
    const bool geschrieben = datei.write(bytes) == bytes.size() && datei.flush();
    datei.close();
    return geschrieben && datei.error() == QFileDevice::NoError;
}

void DateigroessenSignalIgnorieren()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

QString KopieDaneben(const QString& Datei, const QString& Endung)
{
    const qsizetype name = std::max(Datei.lastIndexOf(u'/'), Datei.lastIndexOf(u'\\')) + 1;
    const qsizetype punkt = Datei.size() - 4;
    if (punkt >= name && Datei.at(punkt) == u'.')
        return Datei.left(punkt) + Endung;
    return Datei + Endung;
}
