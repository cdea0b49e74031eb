// The charts as the test tab draws them: inputs from its boxes, targets its chart boxes.
#include "grading/probenauswertung/Verteilungsdiagramme.h"

#include "gradebook/Definitionen.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/Start.h"
#include "platform/steuerelemente/TextBox.h"
#include "printing/BildfeldFlaeche.h"

// Reads the total and the five boundaries as raw texts from the header's boxes. Without a main
// window, the inputs stay as Diagrammeingaben constructs them and are drawn anyway.
void PunkteverteilungZeichnen(float Left, float Top, float Width, float Height)
{
    Diagrammeingaben e;
    if (Hauptfenster) {
        e.gesamtpunktzahl = Hauptfenster->txtGesamtpunktzahl->Text();
        for (int k = 0; k < 5; ++k)
            e.grenzen[k] = Hauptfenster->txtNGrenze[k]->Text();
    }
    PunkteverteilungZeichnen(e, Left, Top, Width, Height);
}

void DiagrammeZeichnen()
{
    if (!Hauptfenster)
        return;
    // Zeichenziel is switched to each chart box right before its drawing call, so each chart goes
    // to its own box.
    Zeichenziel = FlaecheVon(Hauptfenster->picPunkte);
    PunkteverteilungZeichnen(0, 0, 1, 1);
    Zeichenziel = FlaecheVon(Hauptfenster->picNoten);
    NotenverteilungZeichnen(0, 0, 1, 1);
}
