#pragma once
// The program's clock: the current date and time, settable so tests see a fixed moment,
// and how the program writes a moment.
#include <QDateTime>
#include <QString>
#include <optional>

QDateTime Jetzt();                          // the set time, or the system's local time
void UhrSetzen(std::optional<QDateTime> zeit); // std::nullopt = back to the system clock

// The locale's short forms, but with the full year and with seconds ("13.12.2006",
// "14:18:05" in German); the moment is both, joined by a blank.
QString DatumText(const QDate& datum);
QString UhrzeitText(const QTime& zeit);
QString DatumUhrzeitText(const QDateTime& zeitpunkt);
