#include "gradebook/Fehlerlog.h"

#include <QLocale>
#include <QStringList>

#include "gradebook/Uhr.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"

namespace {

// The locale's short forms, but with the full year and with seconds ("13.12.2006",
// "14:18:05" in German).
QString DatumText(const QLocale& locale, const QDate& datum)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(datum, format);
}

QString ZeitText(const QLocale& locale, const QTime& zeit)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1Char('s')))
        format.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    return locale.toString(zeit, format);
}

} // namespace

void FehlerMelden(const QString& text)
{
    // The user sees the message even when the log cannot be written.
    MsgBox(text);

    const QDateTime jetzt = Jetzt();
    const QLocale locale;
    const QString datum = DatumText(locale, jetzt.date());
    const QString zeit = ZeitText(locale, jetzt.time());
    const QStringList eintrag{
        QString(63, QLatin1Char('*')),
        QStringLiteral("Fehlermeldung vom %1 um %2 Uhr:").arg(datum, zeit),
        QString(63, QLatin1Char('=')),
        text,
        QString(),
    };
    // A log that cannot be written is passed over: the message has been shown.
    TextdateiAnhaengen(ProgrammDatei(QStringLiteral("Fehlermeldungen.txt")), eintrag);
}
