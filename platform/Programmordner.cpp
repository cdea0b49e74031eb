#include "platform/Programmordner.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

// The resources live in a static library; without this the linker may drop them.
static void vorgabenRessourcenLaden()
{
    static bool geladen = false;
    if (!geladen) {
        Q_INIT_RESOURCE(resources);
        geladen = true;
    }
}

namespace {
QString& gesetzterOrdner()
{
    static QString ordner;
    return ordner;
}

// Default files shipped in the resources; each is copied once when it is missing.
void vorgabenAnlegen(const QString& ordner)
{
    vorgabenRessourcenLaden();
    static const char* const vorgaben[] = {"Leistungskontor.ini", "Formulierungen.txt"};
    for (const char* name : vorgaben) {
        const QString ziel = ordner + QLatin1Char('/') + QLatin1String(name);
        const QString quelle = QStringLiteral(":/vorgaben/") + QLatin1String(name);
        if (!QFile::exists(ziel) && QFile::exists(quelle)) {
            if (QFile::copy(quelle, ziel))
                QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
}
}

QString ProgrammOrdner()
{
    QString ordner = gesetzterOrdner();
    if (ordner.isEmpty()) {
        // Our own name, not the executable's, whatever the application object is called.
        QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (basis.isEmpty())
            basis = QDir::homePath() + QStringLiteral("/.local/share");
        ordner = basis + QStringLiteral("/Leistungskontor");
    }
    QDir().mkpath(ordner);
    vorgabenAnlegen(ordner);
    return ordner;
}

QString ProgrammDatei(const QString& name)
{
    return ProgrammOrdner() + QLatin1Char('/') + name;
}

void ProgrammOrdnerSetzen(const QString& ordner)
{
    gesetzterOrdner() = ordner;
}
