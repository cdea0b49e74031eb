/*
 * Answers the registry lookup that the about box uses to find a system information program. Only
 * one key and value-name pair under HKEY_LOCAL_MACHINE gets an answer. That answer is the first
 * program from a fixed list found on PATH, or in a folder list set for tests. A found program is
 * started detached.
 */
#include "mainwindow/Systeminfo.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
// A function-local static holds the search folders; an empty list means PATH is searched.
QStringList& suchpfad()
{
    static QStringList ordner;
    return ordner;
}

QString programmSuchen()
{
    // The first match in list order wins, so hardinfo2 is taken over the other programs when both
    // exist.
    for (const QString& name : SysteminfoProgramme()) {
        const QString pfad = suchpfad().isEmpty() ? QStandardPaths::findExecutable(name)
                                                  : QStandardPaths::findExecutable(name, suchpfad());
        if (!pfad.isEmpty())
            return pfad;
    }
    return {};
}
}

QStringList SysteminfoProgramme()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor")};
}

void SysteminfoSuchpfadSetzen(const QStringList& ordner)
{
    suchpfad() = ordner;
}

bool RegistrywertLesen(uint32_t wurzel, const QString& schluessel, const QString& name, QString& wert)
{
    wert.clear();
    if (wurzel != HKEY_LOCAL_MACHINE_WERT)
        return false;
    // Key and value name are compared case-insensitively. Any other pair reports that no value
    // exists.
    if (schluessel.compare(QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), Qt::CaseInsensitive) == 0
        && name.compare(QLatin1String("PATH"), Qt::CaseInsensitive) == 0) {
        wert = programmSuchen();
        return !wert.isEmpty();
    }
    return false;
}

bool ProgrammStarten(const QString& pfad)
{
    return QProcess::startDetached(pfad, {});
}
