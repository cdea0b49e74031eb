/*
 * Runs the two-step wizard as a loop of modal dialogs, and lets a subject box choose its result.
 * Step 1 is one object across all passes, so its input survives a return from step 2. Step 2 is
 * built anew on each pass.
 */
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"

#include "gradebook/Definitionen.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"
#include "mainwindow/schuelerliste/dlgNeuesFach2.h"
#include "platform/Dialog.h"
#include "platform/steuerelemente/ComboBox.h"

// "<Zurück" shows step 1 again from this loop; no dialog is shown inside another.
void NeuesFachAssistentZeigen(QWidget* owner)
{
    DialogErgebnis = false;
    dlgNeuesFach1 schritt1(owner);
    for (;;) {
        schritt1.Form_Activate();
        ModalZeigen(schritt1);
        if (schritt1.LetzterAusgang() == dlgNeuesFach1::Ausgang::Abbrechen)
            return;
        dlgNeuesFach2 schritt2(&schritt1);
        // When Form_Activate returns false, step 2 is never shown, and the test below decides
        // alone.
        if (schritt2.Form_Activate())
            ModalZeigen(schritt2);
        // The loop repeats only when step 2 gave no result, AssistentZurueck is set and step 1 was
        // not left by Ende.
        if (DialogErgebnis || !AssistentZurueck || schritt1.LetzterAusgang() == dlgNeuesFach1::Ausgang::Ende)
            return;
    }
}

void NeuesFachWaehlen(ComboBox& box, void (*fuellen)())
{
    // The presets are cleared so the wizard starts empty.
    UebergabeKlasse.clear();
    UebergabeFach.clear();
    NeuesFachAssistentZeigen(Hauptfenster);
    if (!DialogErgebnis)
        return;
    fuellen();
    // Example: Klasse "5a 5b" and Fach "Deutsch" are looked for as the entry "5a 5b Deutsch", and
    // only the first match is chosen.
    const QString gesucht = UebergabeKlasse + QLatin1Char(' ') + UebergabeFach;
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == gesucht) {
            box.SetListIndex(i);
            break;
        }
}
