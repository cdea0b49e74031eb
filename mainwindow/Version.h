#pragma once
// The program's version numbers, shown by the splash window and the about box.
#include <QString>

constexpr int VersionMajor = 3;
constexpr int VersionMinor = 1;
constexpr int VersionRevision = 16;

// "Version 3.1.16"
inline QString VersionText()
{
    return QStringLiteral("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}
