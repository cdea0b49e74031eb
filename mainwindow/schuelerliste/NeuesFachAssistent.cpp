#include "mainwindow/schuelerliste/NeuesFachAssistent.h"

#include "gradebook/Definitionen.h"
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"
#include "mainwindow/schuelerliste/dlgNeuesFach2.h"
#include "platform/Dialog.h"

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
        if (schritt2.Form_Activate())
            ModalZeigen(schritt2);
        if (DialogErgebnis || !AssistentZurueck || schritt1.LetzterAusgang() == dlgNeuesFach1::Ausgang::Ende)
            return;
    }
}
