#include "platform/Aufbewahrung.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/Dateistaende.h"
#include "platform/Textdatei.h"

namespace {
constexpr int AnzahlKopien = 9;

// The files marked, by the absolute path they were read under; another path to one of
// them (a link, a relative path) is found by comparing the files themselves.
QStringList& Unvollstaendige()
{
    static QStringList dateien;
    return dateien;
}

// The copy keeps the file's own four-character extension (a photo stays a picture);
// a name without one gets ".txt", as KopieDaneben appends it.
QString KopieName(const QString& Datei, int n)
{
    const QString name = QFileInfo(Datei).fileName();
    const QString endung = name.size() > 4 && name.at(name.size() - 4) == u'.' ? name.right(4) : QStringLiteral(".txt");
    const QString nummer = n == 1 ? QString() : QString::number(n);
    return KopieDaneben(Datei, QStringLiteral("_err") + nummer + endung);
}

// A link (soft or hard) to the file is no copy of it: writing the file would change it too.
bool DieselbeDatei(const QString& a, const QString& b)
{
    std::error_code fehler;
    return std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(a).toStdString()),
                                       std::filesystem::path(QFile::encodeName(b).toStdString()), fehler)
        && !fehler;
}

// Only a regular file with no other name holds a copy: what a link shows changes with
// the file it leads to (a backup replaced later), and a link is never written through.
bool EigeneDatei(const QString& pfad)
{
    const std::filesystem::path p(QFile::encodeName(pfad).toStdString());
    std::error_code fehler;
    const bool regulaer = std::filesystem::is_regular_file(std::filesystem::symlink_status(p, fehler));
    return regulaer && !fehler && std::filesystem::hard_link_count(p, fehler) == 1 && !fehler;
}
}

Aufbewahrung DateiDanebenBewahren(const QString& Datei, QString& Kopie, const QString& Quelle)
{
    const QString& von = Quelle.isEmpty() ? Datei : Quelle;
    Kopie = KopieName(Datei, 1);
    // Copied and compared a block at a time, as the file may be huge; what is no regular
    // file (a folder, a pipe) is not read at all.
    if (!QFileInfo(von).isFile())
        return Aufbewahrung::NichtGelesen;
    for (int n = 1; n <= AnzahlKopien; ++n) {
        const QString name = KopieName(Datei, n);
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) {
            if (!EigeneDatei(name) || DieselbeDatei(von, name) || !DateienGleich(von, name))
                continue;
        } else if (bool gelesen = true; !DateiKopierenErsetzen(von, name, &gelesen)) {
            if (!gelesen)
                return Aufbewahrung::NichtGelesen;
            Kopie = name;
            return Aufbewahrung::NichtGeschrieben;
        }
        Kopie = name;
        return Aufbewahrung::Bewahrt;
    }
    Kopie = KopieName(Datei, 1);
    return Aufbewahrung::AlleBelegt;
}

QString AufbewahrungsFehler(const QString& Datei, const QString& Kopie, Aufbewahrung Ergebnis)
{
    switch (Ergebnis) {
    case Aufbewahrung::NichtGelesen:
        return QStringLiteral("Die Datei ") + Datei + QStringLiteral(" konnte nicht gelesen werden");
    case Aufbewahrung::AlleBelegt:
        return QStringLiteral("Die Datei ") + Datei + QStringLiteral(" konnte nicht gesichert werden: die Namen ")
            + KopieName(Datei, 1) + QStringLiteral(" bis ") + KopieName(Datei, AnzahlKopien)
            + QStringLiteral(" sind alle schon durch andere Dateien belegt");
    case Aufbewahrung::NichtGeschrieben:
    case Aufbewahrung::Bewahrt:
        break;
    }
    return QStringLiteral("Die Datei ") + Datei + QStringLiteral(" konnte nicht als ") + Kopie
        + QStringLiteral(" gesichert werden");
}

QString AufbewahrtMeldung(const QString& Beschreibung, const QString& Datei, const QString& Kopie, Bewahrgrund Grund,
                          const QString& Nachkopie)
{
    // Whose version is where: the copies hold what was there before and the other program's,
    // the file what was saved here.
    const QString gespeichert =
        QStringLiteral("\r\nDie Datei ") + Datei + QStringLiteral(" enthält jetzt die soeben gespeicherte Fassung.");
    if (Grund == Bewahrgrund::Unvollstaendig) {
        const QString text = Beschreibung
            + QStringLiteral(" war nicht vollständig eingelesen worden!\r\nIhr bisheriger Inhalt wurde "
                             "vor dem Speichern unverändert in ")
            + Kopie + QStringLiteral(" aufbewahrt.");
        if (Nachkopie.isEmpty())
            return text;
        return text + QStringLiteral("\r\nDie Fassung, die ein anderes Programm während des Speicherns geschrieben hat, "
                                     "wurde unverändert in ")
            + Nachkopie + QStringLiteral(" aufbewahrt.") + gespeichert;
    }
    const QString geaendert =
        Beschreibung + QStringLiteral(" wurde seit dem letzten Öffnen oder Speichern außerhalb des Programms geändert!");
    if (Nachkopie.isEmpty())
        return geaendert + QStringLiteral("\r\nDie Fassung des anderen Programms wurde unverändert in ") + Kopie
            + QStringLiteral(" aufbewahrt.") + gespeichert;
    return geaendert + QStringLiteral("\r\nDie Fassungen des anderen Programms wurden unverändert in ") + Kopie
        + QStringLiteral(" und in ") + Nachkopie
        + QStringLiteral(" (die zuletzt geschriebene) aufbewahrt.") + gespeichert;
}

QString NichtAufbewahrtMeldung(const QString& Titel, const QString& Datei, const QString& Kopie,
                               Aufbewahrung Ergebnis, const QString& Rat, Bewahrgrund Grund)
{
    const QString warum = Grund == Bewahrgrund::Geaendert
        ? QStringLiteral(" wurde außerhalb des Programms geändert")
        : QStringLiteral(" wurde nicht vollständig eingelesen");
    return Titel + QStringLiteral("\r\nDie Datei ") + Datei + warum
        + QStringLiteral(" und konnte vor dem Überschreiben nicht aufbewahrt werden.\r\n")
        + AufbewahrungsFehler(Datei, Kopie, Ergebnis) + QStringLiteral(".\r\n") + Rat;
}

void UnvollstaendigeDateiMerken(const QString& Datei)
{
    const QString pfad = QFileInfo(Datei).absoluteFilePath();
    if (!Unvollstaendige().contains(pfad))
        Unvollstaendige() << pfad;
}

void UnvollstaendigeDateiVergessen(const QString& Datei)
{
    // Every whole read and every save comes here: nothing is looked up while nothing is marked.
    if (Unvollstaendige().isEmpty())
        return;
    const QString pfad = QFileInfo(Datei).absoluteFilePath();
    Unvollstaendige().removeIf([&](const QString& e) { return e == pfad || DieselbeDatei(e, pfad); });
}

bool UnvollstaendigeDatei(const QString& Datei)
{
    if (Unvollstaendige().isEmpty())
        return false;
    const QString pfad = QFileInfo(Datei).absoluteFilePath();
    return std::any_of(Unvollstaendige().cbegin(), Unvollstaendige().cend(),
                       [&](const QString& e) { return e == pfad || DieselbeDatei(e, pfad); });
}

Aufbewahrung VorDemUeberschreibenBewahren(const QString& Datei, QString& Kopie, Bewahrgrund& Grund,
                                          Dateiblick* blick)
{
    Kopie.clear();
    Grund = Bewahrgrund::Unvollstaendig;
    if (UnvollstaendigeDatei(Datei)) {
        if (blick) {
            *blick = Dateiblick {};
            blick->da = DateistandLesen(Datei, blick->stand);
        }
        if (!QFileInfo::exists(Datei))
            return Aufbewahrung::Bewahrt;
    } else if (AusserhalbGeaendert(Datei, blick)) {
        Grund = Bewahrgrund::Geaendert;
    } else {
        return Aufbewahrung::Bewahrt;
    }
    return DateiDanebenBewahren(Datei, Kopie);
}
