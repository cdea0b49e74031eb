#include <gtest/gtest.h>

#include <QFile>

#include <utility>

#include "common/Testumgebung.h"
#include "platform/Codec1252.h"
#include "platform/Zeilenleser.h"

namespace {
QString Schreiben(const QByteArray& bytes)
{
    const QString pfad = TestDatei(QStringLiteral("zeilen.txt"));
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return pfad;
}

// With mitschrift, the reader keeps the bytes up to *mitschrift bytes and hands them back
// there, or "zu groß" when the file was larger.
QStringList AlleZeilen(const QString& pfad, qsizetype grenze, QList<bool>* abgeschnitten = nullptr,
                       std::pair<qsizetype, QByteArray>* mitschrift = nullptr)
{
    Zeilenleser leser(pfad, grenze);
    if (mitschrift)
        leser.Mitschreiben(mitschrift->first);
    QStringList zeilen;
    QString zeile;
    bool ab = false;
    while (leser.Naechste(zeile, ab)) {
        zeilen << zeile;
        if (abgeschnitten)
            *abgeschnitten << ab;
    }
    EXPECT_FALSE(leser.Fehler());
    EXPECT_TRUE(leser.GanzGelesen());
    if (mitschrift)
        mitschrift->second = leser.MitschriftGanz() ? leser.Mitschrift() : QByteArray("zu groß");
    return zeilen;
}
}

// The lines are those of the whole-file split, also where a line end or a CR LF pair
// falls on the border of the reader's 64 KiB blocks.
TEST(Zeilenleser, ZeilenWieBeimGanzenText)
{
    const qsizetype block = 64 * 1024;
    const QByteArray lang(block - 1, 'a');
    const QByteArray faelle[] = {
        "",
        "eins",
        "eins\r\nzwei\r\n",
        "eins\nzwei\rdrei\r\n\r\nvier",
        "\r\n",
        "\r\r\n\n",
        "B\xE4r &#321;ukasz\r\n",
        lang + "\r\nzwei",              // CR last in the first block, LF first in the next
        lang + "\r",                    // a CR ending the file on the border
        lang + "x\r\nzwei",            // the line itself fills the first block
        lang + lang + lang + "\nende", // a line over several blocks
    };
    for (const QByteArray& bytes : faelle) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        const QStringList erwartet = ZeilenTrennen(Windows1252Dekodieren(bytes));
        EXPECT_EQ(AlleZeilen(Schreiben(bytes), 1 << 20), erwartet);
        // Keeping the bytes read beside the lines changes no line; a file over the bound
        // is read on all the same, without the copy.
        for (const qsizetype schranke : {qsizetype(1) << 20, block + 1, bytes.size(), qsizetype(10)}) {
            std::pair<qsizetype, QByteArray> mitschrift{schranke, {}};
            EXPECT_EQ(AlleZeilen(Schreiben(bytes), 1 << 20, nullptr, &mitschrift), erwartet);
            EXPECT_TRUE(mitschrift.second == (bytes.size() <= schranke ? bytes : QByteArray("zu groß")))
                << schranke << ": " << mitschrift.second.size() << " Bytes";
        }
    }
}

TEST(Zeilenleser, LangeZeilenWerdenAbgeschnitten)
{
    QList<bool> abgeschnitten;
    const QByteArray ueberBloecke(200 * 1024, 'y');
    const QStringList zeilen = AlleZeilen(Schreiben("kurz\r\n123456789\r\n" + ueberBloecke + "\r\n12345\r\nletzte"), 5, &abgeschnitten);
    EXPECT_EQ(zeilen, (QStringList{"kurz", "12345", "yyyyy", "12345", "letzt"}));
    EXPECT_EQ(abgeschnitten, (QList<bool>{false, true, true, false, true}));

    Zeilenleser fehlt(TestDatei(QStringLiteral("fehlt.txt")), 10);
    EXPECT_FALSE(fehlt.Offen());
    QString z;
    bool ab = false;
    EXPECT_FALSE(fehlt.Naechste(z, ab));
}
