/*
 * Builds the paths of passport photos from the settings and a student's year, class and name.
 * PassbildOrdner reads AutoDatei and AutoLaden and hands them to PassbildOrdnerAus.
 * PassbildDateiAus appends year folder, class folder and name plus ".bmp", checking each part
 * first. The PassbildDatei overloads chain both steps.
 */
#include "mainwindow/passbilder/PassbildPfad.h"

#include <algorithm>

#include "gradebook/Definitionen.h"
#include "platform/Einstellungen.h"
#include "platform/Zahlen.h"

QString PassbildOrdnerAus(const QString& autoDatei, bool autoLaden)
{
    if (!autoLaden || autoDatei.isEmpty() || autoDatei == QLatin1String("Unbenannt"))
        return QString();
    // Either separator counts; with none, lastIndexOf gives -1, so left(0) is empty and the result
    // is just "Passbilder/". Example: "/home/u/noten.db" gives "/home/u/Passbilder/".
    const qsizetype trenner = std::max(autoDatei.lastIndexOf(QLatin1Char('/')), autoDatei.lastIndexOf(QLatin1Char('\\')));
    return autoDatei.left(trenner + 1) + QStringLiteral("Passbilder/");
}

QString PassbildOrdner()
{
    return PassbildOrdnerAus(GetSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt")),
                             WahrheitWert(GetSetting(QStringLiteral("AutoLaden"), QStringLiteral("True"))));
}

bool PassbildNamensteilGueltig(const QString& teil)
{
    if (teil.isEmpty() || teil == QLatin1String(".") || teil == QLatin1String(".."))
        return false;
    for (const QChar c : teil)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString PassbildJahrteil(const QString& jahr)
{
    QString teil = jahr;
    // A year shorter than five characters stays as it is, e.g. "2006".
    if (teil.size() >= 5)
        teil[4] = QLatin1Char('-');
    return teil;
}

QString PassbildDateiAus(const QString& ordner, const QString& jahr, const QString& klasse, const QString& name)
{
    // The year is checked after the fifth character was replaced, so the slash in "2006/07" does
    // not reject it.
    const QString jahrteil = PassbildJahrteil(jahr);
    if (ordner.isEmpty() || !PassbildNamensteilGueltig(jahrteil) || !PassbildNamensteilGueltig(klasse)
        || !PassbildNamensteilGueltig(name))
        return QString();
    return ordner + jahrteil + QLatin1Char('/') + klasse + QLatin1Char('/') + name + QStringLiteral(".bmp");
}

QString PassbildDatei(const SchuelerSatz& satz)
{
    return PassbildDatei(satz, satz.Name);
}

// The name is passed separately, so a path can be built for a name other than the one the record
// holds.
QString PassbildDatei(const SchuelerSatz& satz, const QString& name)
{
    return PassbildDateiAus(PassbildOrdner(), satz.Jahr, satz.Klasse, name);
}
