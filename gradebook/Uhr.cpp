/*
 * Keeps an optional fixed moment, which Jetzt returns instead of the system time until UhrSetzen
 * clears it. It also builds the program's date and time texts from the locale's short formats,
 * widened to a four-digit year and to seconds.
 */
#include "gradebook/Uhr.h"

#include <QLocale>

namespace {
std::optional<QDateTime> gesetzteZeit;
}

QDateTime Jetzt()
{
    return gesetzteZeit ? *gesetzteZeit : QDateTime::currentDateTime();
}

void UhrSetzen(std::optional<QDateTime> zeit)
{
    gesetzteZeit = std::move(zeit);
}

QString DatumText(const QDate& datum)
{
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Only a format without a four-digit year is widened, because replacing "yy" in a format that
    // already has "yyyy" would double it to "yyyyyyyy".
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(datum, format);
}

QString UhrzeitText(const QTime& zeit)
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Any 's' in the format means seconds are already shown; otherwise seconds follow the minutes,
    // so "HH:mm" becomes "HH:mm:ss".
    if (!format.contains(QLatin1Char('s')))
        format.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    return locale.toString(zeit, format);
}

QString DatumUhrzeitText(const QDateTime& zeitpunkt)
{
    return DatumText(zeitpunkt.date()) + u' ' + UhrzeitText(zeitpunkt.time());
}
