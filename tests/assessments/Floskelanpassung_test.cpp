// Phrases shown for a student and turned back into their general form.
#include <gtest/gtest.h>

#include "assessments/floskeln/Floskelanpassung.h"

namespace {
// Each stored phrase starts with a mark character and a blank, which are removed; the mark is
// dropped even when it is unknown. "*****" becomes the first name. For a girl, forms such as "Er",
// "seinen" and a standalone "Schüler" are changed; "Schüler," and "Schülerrat" are not. The name
// is put in before the word forms are changed, so a name of "Ihm" is shown as "Ihr". Replacement
// is literal, so "$1", "(" and "\\" appear unchanged. Six stars give the name plus one star, ten
// give the name twice, and four are not a placeholder. A text shorter than the mark and its blank
// gives "".
TEST(FloskelZeigen, NameUndWortformen)
{
    struct Fall {
        const char* name;
        QString gespeichert, vorname;
        bool maennlich;
        QString gezeigt;
    };
    const std::vector<Fall> faelle{
        {"NameFuerPlatzhalter", "+ ***** liest gern.", "Paul", true, "Paul liest gern."},
        {"Genitiv", "o *****s Heft ist ordentlich.", "Paul", true, "Pauls Heft ist ordentlich."},
        {"MarkeNieGezeigt", "- Er stört.", "Tim", true, "Er stört."},
        {"ErWirdSie", "o Er hilft seinen Mitschülern.", "Anna", false, "Sie hilft ihren Mitschülern."},
        {"SeinenInnen", "o Er lobt seinen Freund.", "Anna", false, "Sie lobt ihren Freund."},
        {"SchuelerKomma", "o Ein Schüler, der lernt.", "Anna", false, "Ein Schüler, der lernt."},
        {"SchuelerWort", "o Ein Schülerrat.", "Anna", false, "Ein Schülerrat."},
        {"SchuelerBlankUndPunkt", "o Ein Schüler wie kein Schüler.", "Anna", false, "Ein Schülerin wie kein Schülerin."},
        {"NameVorWortformen", "o ***** lacht.", "Ihm", false, "Ihr lacht."},
        {"NameMitFragment", "o Das lobt *****.", "ruhiger ", false, "Das lobt ruhige ."},
        {"Dollar", "o *****!", "$1", true, "$1!"},
        {"Klammer", "o (*****)", "(", true, "(()"},
        {"ViereckigeKlammerNichtSonderbar", "o *****", "\\", true, "\\"},
        {"LeerOderEinZeichen", "+", "Paul", true, ""},
        {"Leer", "", "Paul", false, ""},
        {"SechsSterne", "o ******", "Li", true, "Li*"},
        {"ZehnSterne", "o **********", "Li", true, "LiLi"},
        {"VierSterne", "o ****", "Li", true, "****"},
        {"Unbekannt", "x Er kommt", "Li", false, "Sie kommt"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FloskelZeigen(f.gespeichert, f.vorname, f.maennlich), f.gezeigt) << f.name;
}

// Blanks are trimmed from the name before it is searched for. It is then replaced by "*****"
// anywhere, even inside a word ("Paulas"). A name that is empty or only blanks leaves the text as
// it is. For a girl, "Sie", "ihr" and "Schülerin" return to their male forms, which also turns a
// dative "ihr" into "sein". The name is replaced first, so a name of "Er" ends as "*****" and not
// as a pronoun.
TEST(FloskelVerallgemeinern, NameUndWortformenZurueck)
{
    struct Fall {
        const char* name;
        QString text, vorname;
        bool weiblich;
        QString allgemein;
    };
    const std::vector<Fall> faelle{
        {"Name", "Paul liest gern.", "Paul", false, "***** liest gern."},
        {"NameImWort", "Paulas Buch", "Paul", false, "*****as Buch"},
        {"IhrWirdSein", "Sie gibt ihr Heft ab und hilft ihr beim Lernen.", "Anna", true,
         "Er gibt sein Heft ab und hilft sein beim Lernen."},
        {"SieAmAnfang", "Sie mag ihn nicht.", "Anna", true, "Er mag ihn nicht."},
        {"NameMitAussenblanks", "Anna liest.", " Anna ", true, "***** liest."},
        {"NameNurBlanks", "a b c", " ", false, "a b c"},
        {"LeererName", "a b", "", true, "a b"},
        {"ErFuerMaedchen", "Er", "Er", true, "*****"},
        {"Schuelerin", "Sie ist eine Schülerin.", "Anna", true, "Er ist eine Schüler."},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FloskelVerallgemeinern(f.text, f.vorname, f.weiblich), f.allgemein) << f.name;
}

// Showing a stored phrase for a girl, generalising it again and passing the result to
// FloskelSpeicherform gives back the exact stored string, mark "+" included.
TEST(FloskelVerallgemeinern, UnveraendertFuerEinMaedchenGibtDieGespeicherteForm)
{
    const QString gespeichert = QStringLiteral("+ Er hilft seinen Mitschülern, wenn ***** Zeit hat.");
    const QString gezeigt = FloskelZeigen(gespeichert, QStringLiteral("Anna"), false);
    EXPECT_EQ(gezeigt, QStringLiteral("Sie hilft ihren Mitschülern, wenn Anna Zeit hat."));
    EXPECT_EQ(FloskelSpeicherform(gespeichert, FloskelVerallgemeinern(gezeigt, QStringLiteral("Anna"), true), false),
              gespeichert);
}

// Matches are replaced from left to right and do not overlap: "aaaa" with "aa" becomes "aa".
// Inserted text is not searched again, so "aa" for "a" does not loop. An empty search text changes
// nothing, and matching is case-sensitive.
TEST(TextErsetzen, OhneUeberlappungUndOhneNeuesAbsuchen)
{
    EXPECT_EQ(TextErsetzen("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(TextErsetzen("abc", "", "x"), "abc");
    EXPECT_EQ(TextErsetzen("ab", "a", "aa"), "aab");
    EXPECT_EQ(TextErsetzen("Er er", "er", "sie"), "Er sie");
}

// Only space characters are trimmed; tabs, CR and LF at either end stay.
TEST(LeerzeichenAbschneiden, NurBlanks)
{
    EXPECT_EQ(LeerzeichenAbschneiden("  a b  "), "a b");
    EXPECT_EQ(LeerzeichenAbschneiden("\ta\r\n "), "\ta\r\n");
    EXPECT_EQ(LeerzeichenAbschneiden("   "), "");
}

// The mark of the old stored form is kept, even an unknown one. An old form too short to have a
// mark gets "o ", and so does any call whose third argument is true.
TEST(FloskelSpeicherform, MarkeBleibtNeueBekommenO)
{
    EXPECT_EQ(FloskelSpeicherform("- alt", "neu", false), "- neu");
    EXPECT_EQ(FloskelSpeicherform("x alt", "neu", false), "x neu");
    EXPECT_EQ(FloskelSpeicherform("", "neu", false), "o neu");
    EXPECT_EQ(FloskelSpeicherform("+", "neu", false), "o neu");
    EXPECT_EQ(FloskelSpeicherform("+ alt", "neu", true), "o neu");
}
}
