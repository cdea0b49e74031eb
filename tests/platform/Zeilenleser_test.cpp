#include <gtest/gtest.h>

#include <QFile>

#include "common/Testumgebung.h"
#include "platform/Codec1252.h"
#include "platform/Pruefsumme.h"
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

// With summe, the reader computes the checksum of the bytes read and hands it back there.
QStringList AlleZeilen(const QString& pfad, qsizetype grenze, QList<bool>* abgeschnitten = nullptr,
                       Pruefsumme* summe = nullptr)
{
    Zeilenleser leser(pfad, grenze);
    if (summe)
        leser.Pruefsummieren();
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
    if (summe)
        *summe = leser.Summe();
    return zeilen;
}
}

// The lines are those of the whole-file split, also where a line end or a CR LF pair
// falls on the border of the reader's 64 KiB blocks.
TEST(Zeilenleser, ZeilenWieBeimGanzenText)
{
    const qsizetype block = 64 * 1024;
    const QByteArray lang(block - 1, 'a');
    // Line ends beside control bytes below CR, NUL and bytes whose low bits are those of CR
    // or LF, at every place of the eight bytes the reader looks at together.
    QByteArray steuerbytes;
    for (int k = 0; k < 9; ++k)
        steuerbytes += QByteArray(k, 'x') + "\t\x0B\x0C\x8D\x8A\x0E" + QByteArray(1, '\0') + "\r\n\x01\r\x0E\n";
    const QByteArray faelle[] = {
        "",
        "eins",
        "eins\r\nzwei\r\n",
        "eins\nzwei\rdrei\r\n\r\nvier",
        "\r\n",
        "\r\r\n\n",
        "B\xE4r &#321;ukasz\r\n",
        steuerbytes,
        lang + "\r\nzwei",              // CR last in the first block, LF first in the next
        lang + "\r",                    // a CR ending the file on the border
        lang + "x\r\nzwei",            // the line itself fills the first block
        lang + lang + lang + "\nende", // a line over several blocks
    };
    for (const QByteArray& bytes : faelle) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        const QStringList erwartet = ZeilenTrennen(Windows1252Dekodieren(bytes));
        EXPECT_EQ(AlleZeilen(Schreiben(bytes), 1 << 20), erwartet);
        // The checksum beside the lines changes no line, and is that of the whole file,
        // taken a block at a time.
        Pruefsumme summe;
        EXPECT_EQ(AlleZeilen(Schreiben(bytes), 1 << 20, nullptr, &summe), erwartet);
        EXPECT_TRUE(summe == PruefsummeVon(bytes));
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
