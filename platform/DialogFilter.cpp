/*
 * Translates the "|"-separated filter text of the common dialog into Qt name filters, one per
 * description and pattern pair, and gives a name to save under the single extension of the chosen
 * filter.
 */
#include "platform/DialogFilter.h"

QStringList DialogFilterNachQt(const QString& filter)
{
    QStringList liste;
    if (filter.isEmpty())
        return liste;
    const QStringList teile = filter.split(QLatin1Char('|'));
    // Steps through pairs; a last description without a pattern gets "*".
    for (qsizetype i = 0; i < teile.size(); i += 2) {
        QString beschreibung = teile[i].trimmed();
        QString muster = i + 1 < teile.size() ? teile[i + 1].trimmed() : QString();
        // A description that already names its pattern in brackets is shown once.
        const QString klammer = QLatin1String(" (") + muster + QLatin1Char(')');
        // "Notendatenbank (*.txt)|*.txt" becomes "Notendatenbank (*.txt)", not "Notendatenbank
        // (*.txt) (*.txt)".
        if (!muster.isEmpty() && beschreibung.endsWith(klammer))
            beschreibung.chop(klammer.size());
        // Patterns separated by ';' are joined with spaces, the separator Qt uses.
        QStringList einzelne = muster.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& m : einzelne) {
            m = m.trimmed();
            if (m == QLatin1String("*.*"))
                m = QStringLiteral("*"); // "all files" also has files without a dot here
        }
        if (einzelne.isEmpty())
            einzelne.append(QStringLiteral("*"));
        liste.append(beschreibung + QLatin1String(" (") + einzelne.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return liste;
}

QString MitEndungDesFilters(const QString& datei, const QString& qtFilter)
{
    const qsizetype auf = qtFilter.lastIndexOf(QLatin1Char('('));
    const qsizetype zu = qtFilter.lastIndexOf(QLatin1Char(')'));
    if (auf < 0 || zu < auf)
        return datei;
    const QStringList muster = qtFilter.mid(auf + 1, zu - auf - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Only a single "*.ext" pattern with no further wildcard counts; "*" or "*.t*" leave the name
    // unchanged.
    if (muster.size() != 1 || !muster[0].startsWith(QLatin1String("*.")) || muster[0].size() < 3
        || muster[0].mid(2).contains(QLatin1Char('*')))
        return datei;
    const qsizetype schraeg = datei.lastIndexOf(QLatin1Char('/'));
    // A dot after the last slash means the name already has an extension: "/a.b/noten" gets
    // ".txt", "noten.dat" is kept as it is.
    if (datei.indexOf(QLatin1Char('.'), schraeg + 1) >= 0)
        return datei;
    return datei + muster[0].mid(1);
}
