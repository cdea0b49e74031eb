#include "platform/Textdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Codec1252.h"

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

bool BytesLesen(const QString& pfad, QByteArray& bytes)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    bytes = datei.readAll();
    return datei.error() == QFileDevice::NoError;
}

bool ErsetzenDurch(const QString& pfad, const QByteArray& bytes)
{
    // QSaveFile would replace a write-protected file; the program must refuse instead.
    if (Schreibgeschuetzt(pfad))
        return false;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (datei.write(bytes) != bytes.size()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}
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

bool TextdateiAnhaengen(const QString& pfad, const QStringList& zeilen)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = zeilenKodieren(zeilen);
    const bool geschrieben = datei.write(bytes) == bytes.size() && datei.flush();
    datei.close();
    return geschrieben && datei.error() == QFileDevice::NoError;
}
