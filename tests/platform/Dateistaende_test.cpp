// What the program remembers of a file it read or wrote, and when the file counts as changed
// by another program since.
#include <gtest/gtest.h>

#include <QFile>

#include <functional>

#include "common/AndererSchreiber.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "platform/Dateistaende.h"
#include "platform/Textdatei.h"

TEST(Dateistaende, GeaendertNurWennDieBytesAndereSind)
{
    using L = Lesestelle;
    const QString pfad = TestDatei(QStringLiteral("N.txt"));
    const QByteArray gemerkt = "eins\r\nzwei\r\n";
    const QByteArray gleichLang = "eins\r\ndrei\r\n";
    const struct {
        const char* was;
        std::function<void()> anderer;        // what another program does after the program's write
        std::deque<AndererSchreiber::Schritt> beimVergleich; // and while the check compares
        bool geaendert;
    } faelle[] = {
        {"unverändert", [] {}, {}, false},
        {"nur berührt", [&] { AndererSchreiber::Beruehren(pfad); }, {}, false},
        {"gleiche Bytes neu geschrieben", [&] { ASSERT_TRUE(DateiSchreibenErsetzen(pfad, gemerkt)); }, {}, false},
        {"gleich lang, andere Bytes", [&] { AndererSchreiber::Schreiben(pfad, gleichLang); }, {}, true},
        {"andere Länge", [&] { AndererSchreiber::Schreiben(pfad, gemerkt + "drei\r\n"); }, {}, true},
        {"gelöscht", [&] { QFile::remove(pfad); }, {}, false},
        // Read whole and found equal, but written over before the comparison ends.
        {"berührt, beim Vergleich geändert", [&] { AndererSchreiber::Beruehren(pfad); },
         {{L::VorDerPruefung, gleichLang}}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(DateiSchreibenErsetzen(pfad, gemerkt));
        GeschriebenMerken(pfad, gemerkt);
        f.anderer();
        AndererSchreiber anderer(pfad, f.beimVergleich);
        EXPECT_EQ(AusserhalbGeaendert(pfad), f.geaendert);
        EXPECT_TRUE(anderer.Fertig());
        // A file found unchanged is taken as it is now: asked again, the answer stays.
        if (!f.geaendert) {
            EXPECT_FALSE(AusserhalbGeaendert(pfad));
        }
    }
    // What the program knows nothing of counts as unchanged.
    DateistandVergessen(pfad);
    DateiBytesSchreiben(pfad, "fremd");
    EXPECT_FALSE(AusserhalbGeaendert(pfad));
}
