#pragma once
// How the preview window fits its page picture to the printer page, in client twips.
// The picture lies 75 twips from the client's left and top edges and 105 from its right
// and bottom ones (30 of which show the shadow). It has the page's proportions when its
// width differs from height x PW / PH by less than 10 twips; otherwise the client is
// made that wide and the resize that follows draws.

constexpr int VorschauRandOben = 75;   // left and top
constexpr int VorschauRandUnten = 105; // right and bottom
constexpr int VorschauSchatten = 30;

struct Vorschaumass {
    enum Art { Zeichnen, BreiteSetzen, Nichts } art = Nichts;
    int bildBreite = 0;   // Zeichnen: the picture in twips
    int bildHoehe = 0;
    int clientBreite = 0; // BreiteSetzen: the client width to ask for
};

// breiteFest: the window system keeps the width (maximised, tiled, or it refused the
// last request); the page is then drawn into the largest page-proportioned picture that
// fits. No room for a picture draws nothing.
Vorschaumass VorschauRegel(int clientBreite, int clientHoehe, int seitenBreite, int seitenHoehe, bool breiteFest);
