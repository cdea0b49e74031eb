#include "platform/Textdatei.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Codec1252.h"
#include "platform/Pruefsumme.h"
#include "platform/RegulaereDatei.h"

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstdio>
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
bool AufPlatteGebracht(int fd)
{
#ifdef Q_OS_UNIX
    if (fd < 0)
        return false;
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL || errno == ENOTSUP; // a file that cannot be synced at all
    }
#else
    Q_UNUSED(fd);
#endif
    return true;
}

bool AufPlatteGebracht(QFileDevice& datei)
{
    return AufPlatteGebracht(datei.handle());
}

// The new file is written by schreiben into a temporary file beside the path, which
// replaces the old one only once all of it is on the disk.
bool ErsetzenMit(const QString& pfad, const std::function<bool(QFileDevice&)>& schreiben)
{
    // QSaveFile would replace a write-protected file; the program must refuse instead.
    if (Schreibgeschuetzt(pfad))
        return false;
    // Unbuffered: Qt's commit() drops an error of its own closing flush and renames the
    // cut-off file over the old one, so no byte may wait in a buffer until then.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const bool geschrieben = schreiben(datei) && datei.flush() &&
                             datei.error() == QFileDevice::NoError && AufPlatteGebracht(datei);
    if (!geschrieben) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

bool ErsetzenDurch(const QString& pfad, const QByteArray& bytes)
{
    return ErsetzenMit(pfad, [&](QFileDevice& datei) { return datei.write(bytes) == bytes.size(); });
}

// A link at the place of a file of the program's own goes, so that it is not written through.
bool VerweisEntfernen(const QString& pfad)
{
    return !QFileInfo(pfad).isSymLink() || QFile::remove(pfad);
}
}

namespace {
// Reads on until the buffer holds bis bytes or the file ends; the buffer grows past its
// size for a file that is longer than its size at the open foretold. -1 on a read error.
qint64 LesenBis(RegulaereDatei& datei, QByteArray& puffer, qsizetype& anzahl, qsizetype bis)
{
    for (;;) {
        if (anzahl >= bis)
            return 1;
        qint64 n;
        if (anzahl < puffer.size()) {
            n = datei.Lesen(puffer.data() + anzahl, std::min(puffer.size(), bis) - anzahl);
        } else {
            char mehr[4096];
            n = datei.Lesen(mehr, qint64(std::min<qsizetype>(sizeof mehr, bis - anzahl)));
            if (n > 0) {
                puffer.resize(anzahl);
                puffer.append(mehr, qsizetype(n));
                puffer.resize(puffer.size() + puffer.size() / 2); // room for the rest
            }
        }
        if (n <= 0)
            return n;
        anzahl += qsizetype(n);
    }
}
}

bool BytesLesen(const QString& pfad, QByteArray& bytes)
{
    bool nurAnfang = false;
    return BytesLesen(pfad, bytes, 0, {}, nurAnfang);
}

bool BytesLesen(const QString& pfad, QByteArray& bytes, qsizetype anfang,
                const std::function<bool(QByteArrayView)>& passt, bool& nurAnfang, Dateistand* stand)
{
    nurAnfang = false;
    // A file that another program changes while it is read is read again; one that keeps
    // changing is not taken at all, as a part of it could pass for the whole.
    for (int versuch = 1; versuch <= Leseversuche; ++versuch) {
        if (versuch > 1)
            VorDemNaechstenLeseversuch();
        RegulaereDatei datei(pfad, RegulaereDatei::Art::Lesen);
        if (!datei.Offen())
            return false;
        qsizetype anzahl = 0;
        QByteArray start;
        if (passt) {
            // The start in a buffer of its own, until it shows that the file is worth its size.
            start.resize(anfang);
            const qint64 bisher = LesenBis(datei, start, anzahl, anfang);
            if (bisher < 0)
                return false;
            if (!passt(QByteArrayView(start.constData(), anzahl))) {
                // A start that is the whole file may be one being written anew just now.
                if (bisher == 0 && !datei.Unveraendert(anzahl))
                    continue;
                start.resize(anzahl);
                bytes = std::move(start);
                nurAnfang = true;
                if (stand)
                    *stand = datei.Stand();
                return true;
            }
        }
        QByteArray gelesen(std::max(qsizetype(datei.Groesse()), anzahl), Qt::Uninitialized);
        if (anzahl > 0)
            std::memcpy(gelesen.data(), start.constData(), size_t(anzahl));
        // To the end, which the size at the open only foretells.
        if (LesenBis(datei, gelesen, anzahl, std::numeric_limits<qsizetype>::max()) < 0)
            return false;
        if (!datei.Unveraendert(anzahl))
            continue;
        gelesen.resize(anzahl);
        bytes = std::move(gelesen);
        if (stand)
            *stand = datei.Stand();
        return true;
    }
    return false;
}

QString ErsteZeileAnfang(QByteArrayView anfang, qsizetype maxBytes)
{
    qsizetype ende = 0;
    while (ende < anfang.size() && ende < maxBytes && anfang[ende] != '\n' && anfang[ende] != '\r')
        ++ende;
    return Windows1252Dekodieren(QByteArray::fromRawData(anfang.data(), ende));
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

QByteArray TextdateiBytes(const QStringList& zeilen)
{
    return zeilenKodieren(zeilen);
}

bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen)
{
    return ErsetzenDurch(pfad, zeilenKodieren(zeilen));
}

namespace {
// A file of any size is copied and compared a block at a time, never held whole.
constexpr qint64 Blockgroesse = qint64(1) << 20;

// Fills the block up to n bytes, fewer only at the file's end; -1 on a read error.
qint64 BlockLesen(RegulaereDatei& datei, char* block, qint64 n)
{
    qint64 anzahl = 0;
    while (anzahl < n) {
        const qint64 gelesen = datei.Lesen(block + anzahl, n - anzahl);
        if (gelesen < 0)
            return -1;
        if (gelesen == 0)
            break;
        anzahl += gelesen;
    }
    return anzahl;
}

bool KopierenErsetzen(const QString& quelle, const QString& ziel, bool eigene, bool* quelleGelesen)
{
    bool gelesen = false;
    bool kopiert = false;
    QByteArray block(Blockgroesse, Qt::Uninitialized);
    // A source that another program changes meanwhile is copied again, and not taken when
    // it keeps changing, as BytesLesen does; the copy goes in place only after the check.
    for (int versuch = 1; versuch <= Leseversuche; ++versuch) {
        if (versuch > 1)
            VorDemNaechstenLeseversuch();
        RegulaereDatei datei(quelle, RegulaereDatei::Art::Lesen);
        if (!datei.Offen())
            break;
        // The link goes only once there is a file to take its place.
        if (eigene && !VerweisEntfernen(ziel)) {
            gelesen = true;
            break;
        }
        bool lesefehler = false;
        bool geaendert = false;
        kopiert = ErsetzenMit(ziel, [&](QFileDevice& kopie) {
            qint64 anzahl = 0;
            for (;;) {
                const qint64 n = BlockLesen(datei, block.data(), Blockgroesse);
                if (n < 0) {
                    lesefehler = true;
                    return false;
                }
                if (n == 0)
                    break;
                if (kopie.write(block.constData(), n) != n)
                    return false;
                anzahl += n;
            }
            geaendert = !datei.Unveraendert(anzahl);
            return !geaendert;
        });
        if (geaendert)
            continue;
        gelesen = !lesefehler;
        break;
    }
    if (quelleGelesen)
        *quelleGelesen = gelesen;
    return kopiert;
}
}

bool DateiKopierenErsetzen(const QString& quelle, const QString& ziel, bool* quelleGelesen)
{
    return KopierenErsetzen(quelle, ziel, false, quelleGelesen);
}

bool EigeneDateiKopierenErsetzen(const QString& quelle, const QString& ziel)
{
    return KopierenErsetzen(quelle, ziel, true, nullptr);
}

bool DateienGleich(const QString& a, const QString& b)
{
    QByteArray bloecke(2 * Blockgroesse, Qt::Uninitialized);
    char* const blockA = bloecke.data();
    char* const blockB = blockA + Blockgroesse;
    // Equal bytes count only when neither file changed while they were compared.
    for (int versuch = 1; versuch <= Leseversuche; ++versuch) {
        if (versuch > 1)
            VorDemNaechstenLeseversuch();
        RegulaereDatei dateiA(a, RegulaereDatei::Art::Lesen);
        RegulaereDatei dateiB(b, RegulaereDatei::Art::Lesen);
        if (!dateiA.Offen() || !dateiB.Offen())
            return false;
        // A size of 0 may be one the file does not tell (in /proc, say).
        if (dateiA.Groesse() != dateiB.Groesse() && dateiA.Groesse() != 0 && dateiB.Groesse() != 0)
            return false;
        qint64 anzahl = 0;
        for (;;) {
            const qint64 n = BlockLesen(dateiA, blockA, Blockgroesse);
            if (n < 0 || BlockLesen(dateiB, blockB, Blockgroesse) != n || std::memcmp(blockA, blockB, size_t(n)) != 0)
                return false;
            if (n == 0)
                break;
            anzahl += n;
        }
        if (dateiA.Unveraendert(anzahl) && dateiB.Unveraendert(anzahl))
            return true;
    }
    return false;
}

bool DateiPruefsumme(const QString& pfad, Pruefsumme& summe, Dateistand& stand)
{
    RegulaereDatei datei(pfad, RegulaereDatei::Art::Lesen);
    if (!datei.Offen())
        return false;
    QByteArray block(std::min<qint64>(Blockgroesse, datei.Groesse() + 1), Qt::Uninitialized);
    Pruefsummenrechner rechner;
    qint64 anzahl = 0;
    for (;;) {
        const qint64 n = BlockLesen(datei, block.data(), block.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        rechner.Hinzufuegen(QByteArrayView(block.constData(), n));
        anzahl += n;
    }
    // Only of the file as it was opened, that did not change while it was read.
    if (!datei.Unveraendert(anzahl))
        return false;
    summe = rechner.Ergebnis();
    stand = datei.Stand();
    return true;
}

bool DateiSchreibenErsetzen(const QString& pfad, const QByteArray& bytes)
{
    return ErsetzenDurch(pfad, bytes);
}

#ifdef Q_OS_UNIX
namespace {
// The file that a link at the path leads to, through every link, as QSaveFile writes it.
QByteArray ZielDerVerweise(const QString& pfad)
{
    QFileInfo info(pfad);
    for (int tiefe = 0; info.isSymLink() && tiefe < 40; ++tiefe)
        info.setFile(info.symLinkTarget());
    return QFile::encodeName(info.filePath());
}

// What the file system lacks, as tests make it lack it; benennenGeht goes false once naming
// an unnamed file failed (no /proc), so that later saves do not write their bytes twice.
bool abgeschaltet[3] = {};
bool benennenGeht = true;

bool Faehig(Dateisystemfaehigkeit f)
{
    return !abgeschaltet[int(f)];
}

// A new file of a name of its own beside ziel, with the permissions a new file gets.
// Unnamed where the file system can and allowed (name stays empty): such a file gets its
// name only once it is whole, and its sync need not wait for the folder's, as with QSaveFile.
int NeueDateiDaneben(const QByteArray& ziel, QByteArray& name, bool unbenannt)
{
    name.clear();
#ifdef O_TMPFILE
    if (unbenannt && Faehig(Dateisystemfaehigkeit::UnbenannteDateien)) {
        const QByteArray ordner = QFile::encodeName(QFileInfo(QFile::decodeName(ziel)).absolutePath());
        if (const int fd = ::open(ordner.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); fd >= 0)
            return fd;
    }
#else
    Q_UNUSED(unbenannt);
#endif
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ziel + '.' + QByteArray::number(QRandomGenerator::system()->generate(), 36);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives the unnamed file at fd a name of its own beside ziel.
bool Benennen(int fd, const QByteArray& ziel, QByteArray& name)
{
    if (!Faehig(Dateisystemfaehigkeit::Benennen)) {
        errno = ENOENT; // as where /proc is not mounted
        return false;
    }
    const QByteArray verweis = "/proc/self/fd/" + QByteArray::number(fd);
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ziel + '.' + QByteArray::number(QRandomGenerator::system()->generate(), 36);
        if (::linkat(AT_FDCWD, verweis.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

// The new file beside ziel, whole on the disk and named (in name), with the permissions of
// the file at ziel; its descriptor, or -1 with nothing left behind.
int NeueDateiSchreiben(const QByteArray& ziel, const QByteArray& bytes, QByteArray& name)
{
    const auto schreiben = [&](bool unbenannt) {
        const int fd = NeueDateiDaneben(ziel, name, unbenannt);
        if (fd < 0)
            return -1;
        struct stat alt;
        if ((::stat(ziel.constData(), &alt) == 0 && ::fchmod(fd, alt.st_mode & 0777) != 0)
            || !AllesSchreiben(fd, bytes.constData(), bytes.size()) || !AufPlatteGebracht(fd)) {
            ::close(fd);
            if (!name.isEmpty())
                ::unlink(name.constData());
            name.clear();
            return -1;
        }
        return fd;
    };
    const int fd = schreiben(benennenGeht);
    if (fd < 0 || !name.isEmpty())
        return fd;
    if (Benennen(fd, ziel, name))
        return fd;
    // An unnamed file that cannot be named (no /proc in a container, say): a named one
    // beside takes its place, now and for the saves after.
    ::close(fd);
    benennenGeht = false;
    return schreiben(false);
}

// Puts the new file at ziel. Where the file system can, it exchanges the two in one step,
// so that the old file is at neu afterwards (true in getauscht); a missing ziel is never
// one that another program put there meanwhile. Where it cannot, zuletzt runs right before
// the rename and may refuse.
bool Einsetzen(const QByteArray& neu, const QByteArray& ziel, bool& getauscht, const std::function<bool()>& zuletzt)
{
    getauscht = false;
#ifdef Q_OS_LINUX
    errno = EINVAL;
    for (int versuch = 0; versuch < 3 && Faehig(Dateisystemfaehigkeit::Tauschen); ++versuch) {
        if (::renameat2(AT_FDCWD, neu.constData(), AT_FDCWD, ziel.constData(), RENAME_EXCHANGE) == 0) {
            getauscht = true;
            return true;
        }
        if (errno != ENOENT)
            break;
        if (::renameat2(AT_FDCWD, neu.constData(), AT_FDCWD, ziel.constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    if (zuletzt && !zuletzt())
        return false;
    return ::rename(neu.constData(), ziel.constData()) == 0;
}
}
#endif

void DateisystemfaehigkeitAbschalten(Dateisystemfaehigkeit faehigkeit, bool aus)
{
#ifdef Q_OS_UNIX
    abgeschaltet[int(faehigkeit)] = aus;
    benennenGeht = true;
#else
    Q_UNUSED(faehigkeit);
    Q_UNUSED(aus);
#endif
}

bool DateiSchreibenTauschen(const QString& pfad, const QByteArray& bytes,
                            const std::function<bool(const Dateistand& neu)>& vorDemEinsetzen,
                            const std::function<bool(const QString& alt)>& altePruefen,
                            const std::function<bool()>& zuletztPruefen)
{
#ifdef Q_OS_UNIX
    if (Schreibgeschuetzt(pfad))
        return false;
    const QByteArray ziel = ZielDerVerweise(pfad);
    QByteArray neu;
    const int fd = NeueDateiSchreiben(ziel, bytes, neu);
    if (fd < 0)
        return false;
    Dateistand stand;
    const bool bereit = DateistandLesen(fd, stand) && (!vorDemEinsetzen || vorDemEinsetzen(stand));
    bool getauscht = false;
    if (::close(fd) != 0 || !bereit || !Einsetzen(neu, ziel, getauscht, zuletztPruefen)) {
        ::unlink(neu.constData());
        return false;
    }
    if (getauscht && (!altePruefen || altePruefen(QFile::decodeName(neu))))
        ::unlink(neu.constData());
    return true;
#else
    // No exchange here: the old file is gone once the new one is in place.
    Q_UNUSED(altePruefen);
    return ErsetzenMit(pfad, [&](QFileDevice& datei) {
        if (datei.write(bytes) != bytes.size() || !datei.flush() || !AufPlatteGebracht(datei))
            return false;
        return (!vorDemEinsetzen || vorDemEinsetzen(Dateistand {})) && (!zuletztPruefen || zuletztPruefen());
    });
#endif
}

bool EigeneDateiSchreibenErsetzen(const QString& pfad, const QByteArray& bytes)
{
    return VerweisEntfernen(pfad) && ErsetzenDurch(pfad, bytes);
}

bool TextdateiAnhaengen(const QString& pfad, const QStringList& zeilen)
{
    RegulaereDatei datei(pfad, RegulaereDatei::Art::Anhaengen);
    const QByteArray bytes = zeilenKodieren(zeilen);
    return datei.Offen() && datei.Schreiben(bytes.constData(), bytes.size());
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
