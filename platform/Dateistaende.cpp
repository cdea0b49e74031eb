#include "platform/Dateistaende.h"

#include <QFileInfo>
#include <QHash>

#include <cstring>

namespace {
constexpr qsizetype Vergleichsblock = qsizetype(1) << 20;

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

// Whether the file holds exactly bytes; its state at the open goes to stand.
bool GleicheBytes(const QString& Datei, const QByteArray& bytes, Dateistand& stand)
{
    RegulaereDatei datei(Datei, RegulaereDatei::Art::Lesen);
    if (!datei.Offen() || datei.Groesse() != bytes.size())
        return false;
    stand = datei.Stand();
    QByteArray block(std::min(Vergleichsblock, std::max<qsizetype>(bytes.size(), 1)), Qt::Uninitialized);
    qsizetype pos = 0;
    for (;;) {
        const qint64 n = datei.Lesen(block.data(), block.size());
        if (n < 0)
            return false;
        if (n == 0)
            return pos == bytes.size();
        if (pos + n > bytes.size() || std::memcmp(block.constData(), bytes.constData() + pos, size_t(n)) != 0)
            return false;
        pos += qsizetype(n);
    }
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
    if (!it->bytesBekannt || jetzt.groesse != it->bytes.size() || !GleicheBytes(Datei, it->bytes, gelesen))
        return true;
    it->stand = gelesen;
    return false;
}
