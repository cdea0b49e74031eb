/*
 * Each read or write opens its own QSettings and destroys it afterwards. The store is the native
 * per-user one unless a folder was set, in which case it is an INI file in that folder. Every key
 * goes under "Settings/".
 */
#include "platform/Einstellungen.h"

#include <QSettings>

#include <memory>

namespace {
QString& speicherOrt()
{
    static QString ort;
    return ort;
}

QSettings* oeffnen()
{
    // An empty location means no folder was set, so the native per-user store is used.
    if (speicherOrt().isEmpty())
        return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Leistungskontor"),
                             QStringLiteral("Leistungskontor"));
    return new QSettings(speicherOrt() + QStringLiteral("/Leistungskontor.conf"), QSettings::IniFormat);
}
}

QString GetSetting(const QString& schluessel, const QString& vorgabe)
{
    std::unique_ptr<QSettings> s(oeffnen());
    return s->value(QStringLiteral("Settings/") + schluessel, vorgabe).toString();
}

void SaveSetting(const QString& schluessel, const QString& wert)
{
    std::unique_ptr<QSettings> s(oeffnen());
    s->setValue(QStringLiteral("Settings/") + schluessel, wert);
    // Writes the value out at once instead of waiting for the object's destruction.
    s->sync();
}

void EinstellungenOrtSetzen(const QString& ordner)
{
    speicherOrt() = ordner;
}
