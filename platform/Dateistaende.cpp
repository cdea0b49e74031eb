#include "platform/Dateistaende.h"

#include <QFileInfo>
#include <QHash>

#include "platform/Textdatei.h"

namespace {
struct Gemerkt {
    Dateistand stand;
    QByteArray bytes;
    bool bytesBekannt = false;
};

QHash<QString, Gemerkt>& Staende()
{
    static QHash<QString, Gemerkt> staende;
    return staende;
}

QString Schluessel(const QString& Datei)
{
    return QFileInfo(Datei).absoluteFilePath();
}
}

void DateistandMerken(const QString& Datei, const Dateistand& stand, const QByteArray& bytes, bool bytesBekannt)
{
    Gemerkt& g = Staende()[Schluessel(Datei)];
    g.stand = stand;
    g.bytesBekannt = bytesBekannt && bytes.size() <= MaxGemerkteBytes;
    g.bytes = g.bytesBekannt ? bytes : QByteArray();
}

void GeschriebenMerken(const QString& Datei, const QByteArray& bytes)
{
    Dateistand stand;
    if (DateistandLesen(Datei, stand))
        DateistandMerken(Datei, stand, bytes);
    else
        DateistandVergessen(Datei);
}

void DateistandVergessen(const QString& Datei)
{
    if (!Staende().isEmpty())
        Staende().remove(Schluessel(Datei));
}

bool AusserhalbGeaendert(const QString& Datei)
{
    const auto it = Staende().find(Schluessel(Datei));
    if (it == Staende().end())
        return false;
    Dateistand jetzt;
    if (!DateistandLesen(Datei, jetzt) || jetzt == it->stand)
        return false;
    Dateistand gelesen;
    if (!it->bytesBekannt || jetzt.groesse != it->bytes.size() || !DateiHaeltBytes(Datei, it->bytes, gelesen))
        return true;
    it->stand = gelesen;
    return false;
}
