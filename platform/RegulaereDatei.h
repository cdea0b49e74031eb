#pragma once
// A file the program reads or appends to, opened only when it is a regular file, and found
// so without waiting: a named pipe or a device where a file is expected would block the
// open or the reads for ever. The path is looked at before the open, so that such a thing
// is not opened at all (the other end of a pipe would see a reader), and what was opened
// once more, for one put in the file's place in between. Anything else counts as a file
// that cannot be opened.
#include <QString>
#include <QtGlobal>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#else
#include <QFile>
#endif

// A file's state as the file system tells it: which file it is, its size and its times.
// Two equal states: nothing was written to the file or put in its place in between, as far
// as the file system's times can tell (see Verlaesslich).
struct Dateistand {
    quint64 geraet = 0;
    quint64 knoten = 0;
    qint64 groesse = -1;
    qint64 geaendert = 0; // mtime, ns
    qint64 status = 0;    // ctime, ns: a sync tool may set the old mtime again
    // The clock (ns) just before the state was taken: no part of the file's state, and
    // left out when two states are compared.
    qint64 gesehen = 0;
    bool operator==(const Dateistand& b) const
    {
        return geraet == b.geraet && knoten == b.knoten && groesse == b.groesse && geaendert == b.geaendert
            && status == b.status;
    }
};

// The state of the regular file at the path now; false when there is none.
bool DateistandLesen(const QString& pfad, Dateistand& stand);
// The same of a file open at the descriptor (the new file a writer has not put in place yet).
bool DateistandLesen(int fd, Dateistand& stand);

// Whether any later change of the file must change its state. A file system whose times
// are coarse (whole seconds, as ext4 with small inodes, FAT's two seconds, exFAT's
// hundredths) gives a change made within the same step as the file's last one the same
// times: such a state says nothing until both its times lie two steps before the moment
// it was taken (gesehen), and the file's bytes must be compared instead. Fine times tell
// at once.
bool Verlaesslich(const Dateistand& stand);

#ifdef Q_OS_UNIX
// All n bytes to the descriptor, or false.
bool AllesSchreiben(int fd, const char* quelle, qint64 n);
#endif

// For tests: file times as a file system with whole-second times gives them.
void GanzeSekundenVortaeuschen(bool an);

class RegulaereDatei {
public:
    enum class Art { Lesen, Anhaengen }; // Anhaengen creates a missing file
    RegulaereDatei(const QString& pfad, Art art);
    ~RegulaereDatei();
    RegulaereDatei(const RegulaereDatei&) = delete;
    RegulaereDatei& operator=(const RegulaereDatei&) = delete;

    bool Offen() const;
    // The size when opened.
    qint64 Groesse() const { return groesse_; }
    // The state when opened.
    Dateistand Stand() const;
    // Up to n bytes; 0 at the end of the file, -1 on a read error.
    qint64 Lesen(char* ziel, qint64 n);
    // All n bytes, or false.
    bool Schreiben(const char* quelle, qint64 n);

    // After a read to the end: true when the gelesen bytes are the file as it was opened,
    // and no other program changed it meanwhile (a sync tool or an editor rewriting it).
    // A file changed just now is looked at once more after a short pause, since whoever
    // changes it may not be done yet. A file dated ahead of the clock by more than a few
    // seconds was written by a machine with another clock, not just now, and is taken.
    bool Unveraendert(qint64 gelesen);

private:
#ifdef Q_OS_UNIX
    int fd_ = -1;
    struct stat stand_ {}; // at the open
    long long gesehen_ = 0; // the clock just before the open
#else
    QFile datei_;
#endif
    QString pfad_;
    qint64 groesse_ = 0;
};

// How often a reader reads a file that keeps changing before it gives up on it, and the
// pause before it reads such a file again.
constexpr int Leseversuche = 5;
void VorDemNaechstenLeseversuch();

// The pause in which a file changed just now is watched before it is taken. Fuzzing, which
// writes and reads a file thousands of times a second, sets it to 0.
constexpr long long StandardRuhezeitNs = 30'000'000;
void RuhezeitSetzen(long long nanosekunden);

// For tests: another program's hand on a file being read, called right after each open
// for reading, right before Unveraendert looks at the file, and after its pause.
enum class Lesestelle { NachDemOeffnen, VorDerPruefung, NachDerPause };
void LesehakenSetzen(std::function<void(const QString& pfad, Lesestelle stelle)> haken);
