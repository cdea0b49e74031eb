#include "mainwindow/MenueSicherheitskopie.h"

#include "platform/Textdatei.h"

QString SicherheitskopiePfad(const QString& Datei)
{
    return KopieDaneben(Datei, QStringLiteral(".bak"));
}

bool SicherheitskopieErstellen(const QString& Datei)
{
    return DateiKopierenErsetzen(Datei, SicherheitskopiePfad(Datei));
}
