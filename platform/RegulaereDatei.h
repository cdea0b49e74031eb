#pragma once
// A file the program reads or appends to, opened only when it is a regular file, and found
// so without waiting: a named pipe or a device where a file is expected would block the
// open or the reads for ever. Anything else counts as a file that cannot be opened.
#include <QString>
#include <QtGlobal>

#ifndef Q_OS_UNIX
#include <QFile>
#endif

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
    // Up to n bytes; 0 at the end of the file, -1 on a read error.
    qint64 Lesen(char* ziel, qint64 n);
    // All n bytes, or false.
    bool Schreiben(const char* quelle, qint64 n);

private:
#ifdef Q_OS_UNIX
    int fd_ = -1;
#else
    QFile datei_;
#endif
    qint64 groesse_ = 0;
};
