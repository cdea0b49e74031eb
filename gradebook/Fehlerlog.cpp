#include "gradebook/Fehlerlog.h"

#include <QStringList>

#include <algorithm>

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

QString ZitatAnfang(QStringView text, qsizetype zeichen)
{
    qsizetype anfang = std::min(text.size(), zeichen);
    if (anfang > 0 && anfang < text.size() && text[anfang - 1].isHighSurrogate())
        --anfang;
    return text.left(anfang).toString();
}

QString Zitat(QStringView text, qsizetype zeichen)
{
    if (text.size() <= zeichen)
        return text.toString();
    return ZitatAnfang(text, zeichen) + QStringLiteral(" … (") + QString::number(text.size()) + QStringLiteral(" Zeichen)");
}
