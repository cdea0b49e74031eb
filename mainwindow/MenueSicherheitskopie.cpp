#include "mainwindow/MenueSicherheitskopie.h"

#include <QFile>
#include <QSaveFile>

#include "gradebook/DatenbankSchreiben.h"

QString SicherheitskopiePfad(const QString& Datei)
{
    return Datei.left(Datei.size() - 4) + QStringLiteral(".bak");
}

bool SicherheitskopieErstellen(const QString& Datei)
{
    QFile quelle(Datei);
    if (!quelle.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inhalt = quelle.readAll();
    if (quelle.error() != QFileDevice::NoError)
        return false;
    quelle.close();

    const QString kopie = SicherheitskopiePfad(Datei);
    // QSaveFile would replace a read-only copy or fail late on a folder of that name.
    if (Schreibgeschuetzt(kopie))
        return false;
    QSaveFile ziel(kopie);
    if (!ziel.open(QIODevice::WriteOnly))
        return false;
    if (ziel.write(inhalt) != inhalt.size()) {
        ziel.cancelWriting();
        return false;
    }
    return ziel.commit();
}
