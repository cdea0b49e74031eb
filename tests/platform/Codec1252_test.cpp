#include <gtest/gtest.h>

#include "platform/Codec1252.h"

TEST(Codec1252, AlleBytesUeberlebenHinUndZurueck)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(char(b));
    const QString text = Windows1252Dekodieren(alle);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Windows1252Kodieren(text), alle);

    // The upper control range is the Windows one, not Latin-1.
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x84], QChar(0x201E));
    EXPECT_EQ(text[0x96], QChar(0x2013));
    EXPECT_EQ(text[0x8C], QChar(0x0152));
    EXPECT_EQ(text[0x81], QChar(0x0081));
    EXPECT_EQ(text[0xFC], QChar(0x00FC));
}

TEST(Codec1252, ZeichenAusserhalbAlsNummer)
{
    struct Fall {
        const char16_t* text;
        const char* datei;
    };
    const Fall faelle[] = {
        {u"Yılmaz Şule", "Y&#305;lmaz &#350;ule"},
        {u"€ „Müller“ – Œ", "\x80 \x84M\xFCller\x93 \x96 \x8C"},
        {u"\U0001F600!", "&#128512;!"},       // one code point, not two surrogates
        {u"\u0080", "&#128;"},                 // U+0080 is not the byte 0x80 (that is €)
        {u"&#65; &#x41; &#; &", "&#65; &#x41; &#; &"}, // stays literally as it is
    };
    for (const Fall& f : faelle) {
        const QString text = QString::fromUtf16(f.text);
        const QByteArray datei(f.datei);
        EXPECT_EQ(Windows1252Kodieren(text), datei) << f.datei;
        EXPECT_EQ(Windows1252Dekodieren(datei), text) << f.datei;
    }
}

TEST(Codec1252, NurNichtDarstellbareNummernWerdenZeichen)
{
    struct Fall {
        const char* datei;
        const char16_t* text;
    };
    const Fall faelle[] = {
        {"&#305;", u"ı"},
        {"&#252;", u"&#252;"},          // ü has its own byte: the writer never writes this
        {"&#8364;", u"&#8364;"},        // € too
        {"&#0305;", u"&#0305;"},        // not the writer's form
        {"&#55357;", u"&#55357;"},      // a surrogate is no character
        {"&#1114112;", u"&#1114112;"},  // beyond Unicode
        {"&#99999999999;", u"&#99999999999;"},
        {"&#305", u"&#305"},
        {"&&#305;;", u"&ı;"},
        {"a&#305;b&#350;", u"aıbŞ"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Windows1252Dekodieren(QByteArray(f.datei)), QString::fromUtf16(f.text)) << f.datei;
}

TEST(Codec1252, EinzelnesSurrogatWirdErsatzzeichen)
{
    const QString text = QString(QChar(0xD83D)) + QLatin1Char('x');
    EXPECT_EQ(Windows1252Kodieren(text), QByteArray("&#65533;x"));
}

TEST(ZeilenTrennen, Zeilenenden)
{
    struct Fall {
        const char* text;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZeilenTrennen(QString::fromLatin1(f.text)), f.zeilen) << QByteArray(f.text).toPercentEncoding().constData();
}
