/*
 * Draws the points and grade distribution bar charts on the current Zeichenziel, which can be the
 * screen, the printer or the preview. RahmenZeichnen saves the target's scale, switches to twips,
 * clears and hides a screen target, prints the centred title, computes the plot area and draws
 * both axes; each chart then adds ticks, labels and bars from PunkteHaeufigkeit or
 * NotenHaeufigkeit; RahmenSchliessen restores the saved scale and shows the target again. Left,
 * Top, Width and Height are fractions of the target's scale size.
 */
#include "grading/probenauswertung/Verteilungsdiagramme.h"

#include <algorithm>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "printing/Drucktext.h"
#include "printing/Zeichenziel.h"

namespace {
// Spacings are counted in screen pixels of 15 twips on every target, so that a printed
// chart has the spacings of the screen's.
constexpr float px = 15;
constexpr float py = 15;

int Notenstufen()
{
    // A MaxNote of 5 gives five grades; any other value gives six.
    return MaxNote == 5 ? 5 : 6;
}

// What the frame leaves for the plot.
struct Rahmen {
    // The target and its old scale mode and size are kept for RahmenSchliessen to restore.
    Zeichenflaeche* ziel = nullptr;
    Skalenmodus modus = Skalenmodus::Twips;
    float altBreite = 0, altHoehe = 0;
    bool verborgen = false;
    // PW and PH are the plot width and height; Ox and Oy are its lower-left corner in twips, and y
    // grows downward, so bars are drawn upward by subtraction.
    float PW = 0, PH = 0, Ox = 0, Oy = 0;
};

Rahmen RahmenZeichnen(const QString& titel, float Left, float Top, float Width, float Height)
{
    Rahmen r;
    r.ziel = Zeichenziel;
    Zeichenflaeche& z = *r.ziel;
    r.modus = z.ScaleMode();
    r.altBreite = z.ScaleWidth();
    r.altHoehe = z.ScaleHeight();
    z.SetScaleMode(Skalenmodus::Twips);

    // Only the screen is cleared and hidden while drawing; printer and preview output is drawn
    // onto what is already there.
    if (!ZielIstDrucker() && !ZielIstVorschau()) {
        z.Cls();
        z.Verbergen();
        r.verborgen = true;
    }

    const float SW = z.ScaleWidth();
    const float SH = z.ScaleHeight();
    // Example: Left = 0.5 on a target 9000 twips wide gives X0 = 4500.
    const float X0 = Left * SW;
    const float Y0 = Top * SH;
    const float W = Width * SW;
    const float H = Height * SH;
    // Example: W = 3000 and H = 2000 give 3500, which is below 3750 (250 px), so the font is 8
    // point.
    const float F = (H + W / 2 < 250 * px) ? 8 : 12;

    z.SetForeColor(Qt::black);
    DruckSchriftgroesse(F);
    z.SetFontBold(true);
    z.SetCurrentY(Y0 + 4 * py);
    z.SetCurrentX(X0 + (W - z.TextWidth(titel)) / 2);
    z.Print(titel);

    DruckSchriftgroesse(F - 1);
    z.SetFontBold(false);
    // The left and bottom margins leave room for the tick labels, and the top margin for the
    // title.
    const float mL = 0.06f * W + 10 * px;
    const float mR = 0.04f * W + 10 * px;
    const float mT = z.TextHeight(titel) + 14 * py;
    const float mB = 0.06f * H + 15 * py;
    r.PW = W - mL - mR;
    r.PH = H - mT - mB;
    r.Ox = X0 + mL;
    r.Oy = Y0 + H - mB;

    z.Linie(r.Ox, r.Oy, r.Ox + r.PW, r.Oy);
    z.Linie(r.Ox, r.Oy, r.Ox, r.Oy - r.PH);
    return r;
}

// Ticks for every student and labels at the step; returns the height of one student.
float SenkrechteSkala(const Rahmen& r, int M)
{
    Zeichenflaeche& z = *r.ziel;
    const float YS = r.PH / float(M);
    int t = 1;
    // Labels go on every student with at least 20 px per student, on every second below that, and
    // on every fifth below 8 px. Example: PH = 1200 and M = 10 are below 3000 but not below 1200,
    // so t = 2.
    if (r.PH < float(M) * 20 * py)
        t = 2;
    if (r.PH < float(M) * 8 * py)
        t = 5;
    for (int j = 0; j <= M; ++j)
        z.Linie(r.Ox - 3 * px, r.Oy - float(j) * YS, r.Ox + 3 * px, r.Oy - float(j) * YS);
    for (int j = 0; j <= M; j += t) {
        const QString s = QString::number(j);
        z.SetCurrentX(r.Ox - 4 * px - z.TextWidth(s));
        z.SetCurrentY(r.Oy - float(j) * YS - z.TextHeight(s) / 2);
        z.Print(s);
    }
    return YS;
}

void RahmenSchliessen(const Rahmen& r)
{
    Zeichenflaeche& z = *r.ziel;
    if (r.verborgen)
        z.Anzeigen();
    z.SetScaleMode(r.modus);
    z.SetScaleWidth(r.altBreite);
    z.SetScaleHeight(r.altHoehe);
}
}

void PunkteverteilungZeichnen(const Diagrammeingaben& e, float Left, float Top, float Width, float Height)
{
    if (!Zeichenziel)
        return;
    const Rahmen r = RahmenZeichnen(QStringLiteral("Punkteverteilung"), Left, Top, Width, Height);
    Zeichenflaeche& z = *r.ziel;

    const float T = SingleWert(e.gesamtpunktzahl);
    // Half-point steps: a total of T points gives 2T + 1 slots, and T = 50 gives N = 101. Drawing
    // only up to 401 slots limits the chart to a total of 200 points.
    const float N = 2 * T + 1;
    if (N > 0 && N <= 401) {
        const float XS = r.PW / N;
        int s = 2;
        if (r.PW < N * 10 * px)
            s = 4;
        if (r.PW < N * 4 * px)
            s = 10;
        if (r.PW < N * 2 * px)
            s = 20;
        for (int i = 0; float(i) <= N; ++i)
            z.Linie(r.Ox + float(i) * XS, r.Oy + 3 * py, r.Ox + float(i) * XS, r.Oy - 3 * py);
        for (int i = 0; float(i) <= N; i += s) {
            const QString text = QString::number(i / 2);
            // The axis runs backwards: slot i sits at N - i - 0.5, so 0 points are on the right.
            // The step s is even, so i / 2 is always a whole point.
            z.SetCurrentX(r.Ox + (N - float(i) - 0.5f) * XS - z.TextWidth(text) / 2);
            z.SetCurrentY(r.Oy + 3 * py);
            z.Print(text);
        }

        int M = 0;
        for (int i = 0; float(i) <= 2 * T; ++i)
            M = std::max<int>(M, PunkteHaeufigkeit[i]);
        if (M > 0) {
            const float YS = SenkrechteSkala(r, M);
            const QColor balken = ZielIstDrucker() ? QColor(119, 119, 255) : QColor(0, 0, 119);
            for (int i = 0; float(i) <= 2 * T; ++i) {
                const int c = PunkteHaeufigkeit[i];
                if (c <= 0)
                    continue;
                const float x = r.Ox + (N - float(i) - 1) * XS + 1 * px;
                z.RechteckGefuellt(x, r.Oy - 1 * py, x + XS - 2 * px, r.Oy - 1 * py - float(c) * YS, balken);
            }
            const QColor marke(16, 136, 16);
            // Draws one boundary fewer than there are grades, 4 or 5, each doubled to half-point
            // slots on the same reversed axis. Example: a boundary of 40 gives B = 80 and x = Ox +
            // PW - 80 * XS.
            for (int k = 0; k <= Notenstufen() - 2; ++k) {
                const float B = 2 * SingleWert(e.grenzen[k]);
                // Boundaries at 0 or outside the axis are skipped.
                if (B > 0 && B < N) {
                    const float x = r.Ox + r.PW - B * XS;
                    z.Linie(x, r.Oy + 5 * py, x, r.Oy - r.PH, marke);
                }
            }
        }
    }
    RahmenSchliessen(r);
}

void NotenverteilungZeichnen(float Left, float Top, float Width, float Height)
{
    if (!Zeichenziel)
        return;
    const Rahmen r = RahmenZeichnen(QStringLiteral("Notenverteilung"), Left, Top, Width, Height);
    Zeichenflaeche& z = *r.ziel;

    const int stufen = Notenstufen();
    const float XS = r.PW / float(stufen);
    for (int i = 0; i <= stufen; ++i)
        z.Linie(r.Ox + float(i) * XS, r.Oy + 3 * py, r.Ox + float(i) * XS, r.Oy - 3 * py);
    // Grades run from 1 on the left, unlike the reversed points axis.
    for (int g = 1; g <= stufen; ++g) {
        const QString text = QString::number(g);
        z.SetCurrentX(r.Ox + (float(g) - 0.5f) * XS - z.TextWidth(text) / 2);
        z.SetCurrentY(r.Oy + 3 * py);
        z.Print(text);
    }
    int M = 0;
    for (int g = 1; g <= stufen; ++g)
        M = std::max(M, NotenHaeufigkeit[g]);
    if (M > 0) {
        const float YS = SenkrechteSkala(r, M);
        const QColor balken = ZielIstDrucker() ? QColor(119, 255, 119) : QColor(0, 119, 0);
        for (int g = 1; g <= stufen; ++g) {
            const int c = NotenHaeufigkeit[g];
            if (c <= 0)
                continue;
            // Each bar is inset 4 px on the left and 3 px on the right of its slot.
            const float x = r.Ox + float(g - 1) * XS + 4 * px;
            z.RechteckGefuellt(x, r.Oy - 1 * py, x + XS - 7 * px, r.Oy - 1 * py - float(c) * YS, balken);
        }
    }
    RahmenSchliessen(r);
}
