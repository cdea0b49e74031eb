#pragma once
// The program's clock: the current date and time, settable so tests see a fixed moment.
#include <QDateTime>
#include <optional>

QDateTime Jetzt();                          // the set time, or the system's local time
void UhrSetzen(std::optional<QDateTime> zeit); // std::nullopt = back to the system clock
