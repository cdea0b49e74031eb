/*
 * Keeps a process-wide list of files that were not read whole, keyed by absolute path, and copies
 * such a file to a numbered "_err" name beside it before it is written over.
 */
#include "assessments/FormulierungenAufbewahren.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>

#include "platform/Textdatei.h"

namespace {
QStringList& Unvollstaendige()
{
    // Holds absolute paths, each at most once, so two spellings of one path share an entry.
    static QStringList dateien;
    return dateien;
}

QString Schluessel(const QString& Datei)
{
    return QFileInfo(Datei).absoluteFilePath();
}
}

bool DateiDanebenBewahren(const QString& Datei, QString& Kopie)
{
    // Set before the read, so every failure below still leaves Kopie naming Datei_err.txt.
    Kopie = KopieDaneben(Datei, QStringLiteral("_err.txt"));
    QByteArray bytes;
    if (!BytesLesen(Datei, bytes))
        return false;
    for (int n = 1; n <= 9; ++n) {
        const QString name = n == 1 ? Kopie : KopieDaneben(Datei, QStringLiteral("_err%1.txt").arg(n));
        if (QFileInfo::exists(name)) {
            QByteArray vorhanden;
            // An unreadable or different copy is left alone and the next name is tried; a matching
            // copy is reused without writing.
            if (!BytesLesen(name, vorhanden) || vorhanden != bytes)
                continue;
        } else if (!DateiSchreibenErsetzen(name, bytes)) {
            return false;
        }
        Kopie = name;
        return true;
    }
    // Reached only when all nine names hold other bytes.
    return false;
}

void UnvollstaendigeDateiMerken(const QString& Datei)
{
    const QString s = Schluessel(Datei);
    if (!Unvollstaendige().contains(s))
        Unvollstaendige() << s;
}

void UnvollstaendigeDateiVergessen(const QString& Datei)
{
    Unvollstaendige().removeAll(Schluessel(Datei));
}

bool UnvollstaendigeDateiBewahren(const QString& Datei, QString& Kopie)
{
    Kopie.clear();
    if (!Unvollstaendige().contains(Schluessel(Datei)) || !QFileInfo::exists(Datei))
        return true;
    return DateiDanebenBewahren(Datei, Kopie);
}
