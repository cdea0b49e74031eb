// Hooks the test tab's controls to their handlers.
#include <QPushButton>

#include "grading/probenauswertung/Probenauswertung.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"

// A dynamic property marks the form as connected. A second call then returns at once, instead of
// connecting each button again and running its handler twice per click.
void ProbenauswertungVerbinden(frmMain& f)
{
    static const char* const verbunden = "ProbenauswertungVerbunden";
    if (f.property(verbunden).toBool())
        return;
    f.setProperty(verbunden, true);

    // KeyDown and Validate of cbPKlasseFach belong to the typed entries.
    f.cbPKlasseFach->Click = cbPKlasseFach_Click;
    f.cbPKlasseFach->GotFocus = cbPKlasseFach_GotFocus;
    f.cbPProbe->Click = cbPProbe_Click;
    f.cbPSortierung->Click = cbPSortierung_Click;

    Grid& g = *f.tblPPunkte;
    g.Click = tblPPunkte_Click;
    // Entering a cell runs the same handler as a click.
    g.EnterCell = tblPPunkte_Click;
    g.KeyDown = tblPPunkte_KeyDown;
    g.Scroll = tblPPunkte_Scroll;
    f.txtEingabe->KeyDown = txtEingabe_KeyDown;

    // Each button's clicked signal goes to a plain function, with the form as the connection's
    // context object.
    const std::pair<QPushButton*, void (*)()> knoepfe[] = {
        {f.btPFachLoeschen, btPFachLoeschen_Click},
        {f.btPNeuesFach, btPNeuesFach_Click},
        {f.btPTempSchueler, btPTempSchueler_Click},
        {f.btPTempSchuelerLoeschen, btPTempSchuelerLoeschen_Click},
        {f.btPBLLV, btPBLLV_Click},
        {f.btPBesser, btPBesser_Click},
        {f.btPSchlechter, btPSchlechter_Click},
    };
    for (const auto& [knopf, handler] : knoepfe)
        QObject::connect(knopf, &QPushButton::clicked, &f, handler);
    // Each Gauss and own-distribution button passes its own index 0..4, captured by value in its
    // lambda.
    for (int i = 0; i < 5; ++i) {
        QObject::connect(f.btGaußverteilung[i], &QPushButton::clicked, &f, [i] { btGaussverteilung_Click(i); });
        QObject::connect(f.btEigeneVerteilung[i], &QPushButton::clicked, &f, [i] { btEigeneVerteilung_Click(i); });
    }
}
