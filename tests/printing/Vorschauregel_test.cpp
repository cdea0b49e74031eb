// The preview window's fitting rule in client twips.
#include <gtest/gtest.h>

#include "printing/auftrag/Vorschauregel.h"

TEST(Vorschauregel, PasstZeichnetSonstBreiteSetzen)
{
    // Each case holds the designed client width and height in twips, the page width and height,
    // whether the width is fixed, the expected kind of result, and either the expected picture
    // size or the client width to set.
    struct Fall {
        const char* was;
        int b, h, pw, ph;
        bool fest;
        Vorschaumass::Art art;
        int bildB, bildH, client;
    };
    const int A4B = 11906, A4H = 16838;
    // The picture is 180 twips smaller than the client each way: 4263 by 5955 gives 4083 by 5775,
    // which is the page's shape (4083:5775 as 11906:16838). A width 9 twips off still draws, but
    // one 11 twips off sets the width again. A fixed width of 3000 gives 2820 wide and 2820 ×
    // 16838 / 11906 ≈ 3988 high.
    const Fall faelle[] = {
        {"entworfene Größe: zu schmal", 4035, 5955, A4B, A4H, false, Vorschaumass::BreiteSetzen, 0, 0, 4263},
        {"passend gemacht", 4263, 5955, A4B, A4H, false, Vorschaumass::Zeichnen, 4083, 5775, 0},
        {"9 Twips daneben passt noch", 4272, 5955, A4B, A4H, false, Vorschaumass::Zeichnen, 4092, 5775, 0},
        {"11 Twips daneben nicht", 4274, 5955, A4B, A4H, false, Vorschaumass::BreiteSetzen, 0, 0, 4263},
        {"quer: breiter", 4263, 5955, A4H, A4B, false, Vorschaumass::BreiteSetzen, 0, 0, 8347},
        {"quer passend", 8347, 5955, A4H, A4B, false, Vorschaumass::Zeichnen, 8167, 5775, 0},
        {"feste Breite, zu schmal", 3000, 5955, A4B, A4H, true, Vorschaumass::Zeichnen, 2820, 3988, 0},
        {"feste Breite, zu breit", 9000, 5955, A4B, A4H, true, Vorschaumass::Zeichnen, 4083, 5775, 0},
        {"keine Höhe", 4263, 170, A4B, A4H, false, Vorschaumass::Nichts, 0, 0, 0},
        {"keine Breite, fest", 180, 5955, A4B, A4H, true, Vorschaumass::Nichts, 0, 0, 0},
        {"keine Seite", 4263, 5955, 0, 0, false, Vorschaumass::Nichts, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Vorschaumass m = VorschauRegel(f.b, f.h, f.pw, f.ph, f.fest);
        EXPECT_EQ(m.art, f.art);
        // Only the fields of the expected kind are compared, since the cases leave the others at
        // zero.
        if (f.art == Vorschaumass::Zeichnen) {
            EXPECT_EQ(m.bildBreite, f.bildB);
            EXPECT_EQ(m.bildHoehe, f.bildH);
        }
        if (f.art == Vorschaumass::BreiteSetzen) {
            EXPECT_EQ(m.clientBreite, f.client);
        }
    }
}
