#pragma once
// What the fuzz targets that read files share: a Qt core application, the German number
// format, and a fresh folder (in memory where /dev/shm exists) that is the program folder
// and the settings' place, so that settings and the error log written on every input
// stay there. Every message is counted in Meldungen and answered OK.
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"
#include "platform/RegulaereDatei.h"

inline int Meldungen = 0;

// The folder; call once from LLVMFuzzerInitialize.
inline QString FuzzumgebungEinrichten(const char* name)
{
    static int argc = 1;
    static QByteArray programm(name);
    static char* argv[] = {programm.data(), nullptr};
    static QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString muster = QStringLiteral("/%1_XXXXXX").arg(QString::fromLatin1(name));
    static QTemporaryDir ordner(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") + muster
                                                                            : QDir::tempPath() + muster);
    ProgrammOrdnerSetzen(ordner.path());
    RuhezeitSetzen(0); // every input is a file written just now
    EinstellungenOrtSetzen(ordner.path());
    MeldungsHookSetzen([](const QString&, Knoepfe, const QString&) {
        ++Meldungen;
        return Antwort::OK;
    });
    return ordner.path();
}
