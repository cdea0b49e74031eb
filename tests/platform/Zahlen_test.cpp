/*
 * Checks the number helpers: shortest float text, reading numbers written with a comma or a point,
 * truth words, three rounding rules and formatting to a fixed number of places. The cases outside
 * a Gebietsschema expect a decimal comma and the German truth words, while the guard switches the
 * default locale to English for one scope. Each table is run case by case, and the text is
 * streamed into each failure message so the failing entry can be seen.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>

#include "platform/Zahlen.h"

namespace {
// Scope guard for the default locale. The constructor saves the current default and installs one
// for the given language. The destructor puts the saved one back, so later cases and tests see the
// old locale even when an expectation inside the scope fails.
class Gebietsschema {
public:
    explicit Gebietsschema(QLocale::Language sprache) : alt_(QLocale()) { QLocale::setDefault(QLocale(sprache)); }
    ~Gebietsschema() { QLocale::setDefault(alt_); }

private:
    QLocale alt_;
};
}

TEST(Zahlen, SingleTextKuerzesteExakteForm)
{
    struct Fall {
        float wert;
        const char* text;
    };
    // Each text is the shortest one that reads back to the same float. 0.1f + 0.2f rounds to the
    // same single as 0.3f and prints "0,3". 1/3 needs eight digits to round-trip. Negative zero
    // prints without a sign.
    const Fall faelle[] = {
        {0.3f, "0,3"}, {0.5f, "0,5"}, {1.0f, "1"}, {50000.0f, "50000"}, {1234567.0f, "1234567"},
        {-2.25f, "-2,25"}, {0.1f + 0.2f, "0,3"}, {1.0f / 3.0f, "0,33333334"}, {-0.0f, "0"}, {16777216.0f, "16777216"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SingleText(f.wert), QString::fromUtf8(f.text)) << f.text;

    // This guard lives to the end of the test, so only the two checks below run with the English
    // point.
    Gebietsschema englisch(QLocale::English);
    EXPECT_EQ(SingleText(0.3f), "0.3");
    EXPECT_EQ(SingleText(50000.0f), "50000");
}

TEST(Zahlen, LesenNimmtKommaUndPunkt)
{
    struct Fall {
        const char* text;
        bool ok;
        double wert;
    };
    // A comma and a point are both taken as the decimal mark, so "1.000" reads as 1 and not a
    // thousand. Spaces around the number are allowed. Grouping, exponents, hex, nan or inf, a lone
    // sign or separator, and inner spaces or tabs all fail.
    const Fall faelle[] = {
        {"0,3", true, 0.3},   {"2.5", true, 2.5},     {"2,5", true, 2.5},   {"50000", true, 50000},
        {"1.000", true, 1.0}, {" 3 ", true, 3},       {"-1,5", true, -1.5}, {"+4", true, 4},
        {",5", true, 0.5},    {"5.", true, 5},        {"", false, 0},       {"   ", false, 0},
        {"nan", false, 0},    {"inf", false, 0},      {"-inf", false, 0},   {"1.000,5", false, 0},
        {"1,2,3", false, 0},  {"1e3", false, 0},      {"abc", false, 0},    {"3a", false, 0},
        {"- 3", false, 0},    {",", false, 0},        {"-", false, 0},      {"\t3", false, 0},
        {"0x10", false, 0},   {"1 000", false, 0},
    };
    for (const Fall& f : faelle) {
        // Both outputs start at -99 so that the failure branch can tell whether the call wrote to
        // them.
        double d = -99;
        float s = -99;
        EXPECT_EQ(DoubleLesen(f.text, d), f.ok) << f.text;
        EXPECT_EQ(SingleLesen(f.text, s), f.ok) << f.text;
        if (f.ok) {
            EXPECT_EQ(d, f.wert) << f.text;
            EXPECT_EQ(s, float(f.wert)) << f.text;
        } else {
            // Only the double's output is checked for being left alone on failure.
            EXPECT_EQ(d, -99) << "unchanged on failure: " << f.text;
        }
    }
    float s = 0;
    // 1 followed by 40 zeros is 1e40, above the largest float (about 3.4e38), so reading it as a
    // single fails.
    EXPECT_FALSE(SingleLesen("1" + QString(40, u'0'), s)); // beyond a single
    ASSERT_TRUE(SingleLesen("0,1", s));
    EXPECT_EQ(s, 0.1f);
    EXPECT_EQ(SingleText(s), "0,1");
}

TEST(Zahlen, Wahrheitswerte)
{
    EXPECT_EQ(WahrheitText(true), "Wahr");
    EXPECT_EQ(WahrheitText(false), "Falsch");
    {
        Gebietsschema englisch(QLocale::English);
        EXPECT_EQ(WahrheitText(true), "True");
        EXPECT_EQ(WahrheitText(false), "False");
    }
    // Both languages' words are accepted in any letter case, whatever the locale. A leading space
    // or any other word gives false.
    for (const char* wahr : {"Wahr", "WAHR", "wahr", "True", "TRUE", "true"})
        EXPECT_TRUE(WahrheitWert(wahr)) << wahr;
    for (const char* falsch : {"Falsch", "False", "", "1", "-1", " Wahr", "ja"})
        EXPECT_FALSE(WahrheitWert(falsch)) << falsch;
}

TEST(Zahlen, Rundungen)
{
    struct Fall {
        double wert;
        int32_t gerade;
        double kaufmaennisch;
        int32_t floor;
    };
    // gerade rounds half to even (2.5 → 2, -2.5 → -2). kaufmaennisch rounds half away from zero
    // (-0.5 → -1). Int rounds down (-0.5 → -1, -2.6 → -3).
    const Fall faelle[] = {
        {0.5, 0, 1, 0},    {1.5, 2, 2, 1},    {2.5, 2, 3, 2},   {3.5, 4, 4, 3},
        {-0.5, 0, -1, -1}, {-2.5, -2, -3, -3}, {2.4, 2, 2, 2},  {-2.6, -3, -3, -3},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(RundenGerade(f.wert), f.gerade) << f.wert;
        EXPECT_EQ(RundenKaufmaennisch(f.wert, 0), f.kaufmaennisch) << f.wert;
        EXPECT_EQ(Int(f.wert), f.floor) << f.wert;
    }
    // Beyond the integer range and not a number: no undefined conversion.
    EXPECT_EQ(RundenGerade(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Int(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(RundenGerade(std::nan("")), 0);
}

TEST(Zahlen, FormatMitStellen)
{
    struct Fall {
        double wert;
        const char* format;
        const char* text;
    };
    // Halves round away from zero on the decimal value. 2.675 and 1.005 lie just below their
    // decimal halves as doubles, yet the expected result is up. -0.04 gives "0,0" without a sign,
    // 9.96 carries into "10,0", and 1e20 is written in full with no exponent.
    const Fall faelle[] = {
        {2.25, "0.0", "2,3"},      {2.35, "0.0", "2,4"},       {0.15, "0.0", "0,2"},     {2.675, "0.00", "2,68"},
        {1.005, "0.00", "1,01"},   {2.0, "0.00", "2,00"},      {1234.56, "0.0", "1234,6"}, {-1.25, "0.0", "-1,3"},
        {-0.04, "0.0", "0,0"},     {0.0, "0.0", "0,0"},        {9.96, "0.0", "10,0"},    {3.14159, "0.00", "3,14"},
        {double(1.45f), "0.0", "1,5"}, {1e20, "0.0", "100000000000000000000,0"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormatZahl(f.wert, f.format), QString::fromUtf8(f.text)) << f.wert << " " << f.format;
    EXPECT_EQ(RundenKaufmaennisch(2.675, 2), 2.68);
    // 0.0004 at two places rounds to exactly 0.
    EXPECT_EQ(RundenKaufmaennisch(0.0004, 2), 0.0);
}
