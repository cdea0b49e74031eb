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
}

bool TextdateiLesen(const QString& pfad, QStringList& zeilen)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return false;
    zeilen = ZeilenTrennen(Windows1252Dekodieren(bytes));
    return true;
}

bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen)
{
    // QSaveFile would replace a write-protected file; the program must refuse instead.
    const QFileInfo info(pfad);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return false;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = zeilenKodieren(zeilen);
    if (datei.write(bytes) != bytes.size()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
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
