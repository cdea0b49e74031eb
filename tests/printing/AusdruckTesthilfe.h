#pragma once
// A recording page for the printouts: centimetres from the drawable area's top left
// corner, a character 0.02 cm per point wide and a line 0.04 cm per point high. Also the
// main window's boxes and grids filled as the tabs' fillers leave them, and the output of
// the PDF tools.
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/Aufzeichnungsflaeche.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"

inline std::unique_ptr<Aufzeichnungsflaeche> AusdruckSeite(Zeichenart art, float breiteCm, float hoeheCm)
{
    constexpr float TwipsProCm = 1440 / 2.54f;
    auto z = std::make_unique<Aufzeichnungsflaeche>(art, breiteCm * TwipsProCm, hoeheCm * TwipsProCm);
    z->zeichenbreiteTwips = 0.2f * TwipsProCm;
    z->zeilenhoeheTwips = 0.4f * TwipsProCm;
    z->SetScaleMode(Skalenmodus::Zentimeter);
    return z;
}

inline int Anzahl(const Aufzeichnungsflaeche& z, const QString& text)
{
    int n = 0;
    for (const auto& e : z.Nur(QStringLiteral("Text")))
        n += e.text == text;
    return n;
}

// A line, box ("Rechteck") or filled box ("Gefuellt") from (x1, y1) to (x2, y2), in the
// given width unless it is -1.
inline bool HatStrich(const Aufzeichnungsflaeche& z, const char* art, float x1, float y1, float x2, float y2,
                      int breite = -1)
{
    for (const auto& s : z.Nur(QString::fromLatin1(art)))
        if (std::abs(s.x1 - x1) < 1e-3 && std::abs(s.y1 - y1) < 1e-3 && std::abs(s.x2 - x2) < 1e-3 &&
            std::abs(s.y2 - y2) < 1e-3 && (breite < 0 || s.breite == breite))
            return true;
    return false;
}

// Chooses the entry, added when the list lacks it.
inline void EintragWaehlen(ComboBox& box, const QString& text, int daten = 0)
{
    int i = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        box.AddItem(text);
        i = box.NewIndex();
        box.SetItemData(i, daten);
    }
    box.SetListIndex(i);
}

inline void GridFuellen(Grid& g, const QList<QStringList>& zeilen)
{
    int spalten = 1;
    for (const QStringList& z : zeilen)
        spalten = std::max(spalten, static_cast<int>(z.size()));
    g.SetCols(spalten);
    g.SetRows(static_cast<int>(zeilen.size()));
    for (int r = 0; r < zeilen.size(); ++r)
        for (int c = 0; c < zeilen[r].size(); ++c)
            g.SetTextMatrix(r, c, zeilen[r][c]);
}

// What a program (pdfinfo, pdftotext, ...) writes to its standard output.
inline QString Programmausgabe(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
