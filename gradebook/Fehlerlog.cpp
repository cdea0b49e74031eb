#include "gradebook/Fehlerlog.h"

#include <QStringList>

#include "gradebook/Uhr.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"

void FehlerMelden(const QString& text)
{
    // The user sees the message even when the log cannot be written.
    MsgBox(text);

    const QDateTime jetzt = Jetzt();
    const QString datum = DatumText(jetzt.date());
    const QString zeit = UhrzeitText(jetzt.time());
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

QString Zitat(QStringView text)
{
    if (text.size() <= ZitatZeichen)
        return text.toString();
    qsizetype anfang = ZitatZeichen;
    if (text[anfang - 1].isHighSurrogate())
        --anfang; // no half of a character
    return text.left(anfang).toString() + QStringLiteral(" … (") + QString::number(text.size()) + QStringLiteral(" Zeichen)");
}
