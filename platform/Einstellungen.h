#pragma once
// The per-user settings store: application "Leistungskontor", section "Settings",
// every value a string; the reader supplies the default.
#include <QString>

QString GetSetting(const QString& schluessel, const QString& vorgabe);
void SaveSetting(const QString& schluessel, const QString& wert);

// Moves the store into a folder of its own (tests use a fresh temporary folder).
void EinstellungenOrtSetzen(const QString& ordner);
