/*
 * Turns text typed into a tab's selection box into a listed entry. Return with no entry chosen, or
 * leaving the box, runs the box's commit. The commit creates the class, class-subject or student
 * when it is missing, refills the box if needed and selects the matching entry. Results pass
 * through the globals DialogErgebnis, UebergabeKlasse and UebergabeFach, which the wizard and the
 * dialogs also use. TypeintraegeVerbinden installs the KeyDown and Validate hooks that start this
 * chain.
 */
#include "mainwindow/Typeintraege.h"

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"
#include "mainwindow/Start.h"
#include "mainwindow/TypeintraegeDialoge.h"
#include "mainwindow/frmMain.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Tasten.h"

namespace {

// Linear search for an exact, case-sensitive match; -1 when no entry equals the text.
int ErsterGleicher(const ComboBox& box, const QString& text)
{
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text)
            return i;
    return -1;
}

enum class Nachfrage { Ja, Nein };

// The class commits of the student list, the student grade list and the assessments;
// nachAnlegen puts the new class into the box.
void KlasseUebernehmen(ComboBox& box, Nachfrage frage, void (*nachAnlegen)(ComboBox&, const QString&))
{
    const QString t = box.Text();
    // A text for which JahrgangsstufeAusKlasse gives less than 1 is left as typed and nothing
    // changes.
    if (JahrgangsstufeAusKlasse(t) < 1)
        return;
    // DialogErgebnis is set before the question, so it is also true when the user then declines to
    // create the class.
    DialogErgebnis = ErsterGleicher(box, t) < 0;
    if (DialogErgebnis) {
        const bool anlegen = frage == Nachfrage::Nein
            || MsgBox(QStringLiteral("Wollen Sie eine neue Klasse mit dem Namen ") + t + QStringLiteral(" erstellen?"),
                      Knoepfe::JaNein, QStringLiteral("Sicherheitsabfrage")) == Antwort::Ja;
        // Declining puts the box back on its first entry so the unlisted text does not stay; with
        // an empty list the typed text remains.
        if (!anlegen) {
            if (box.ListCount() > 0)
                box.SetListIndex(0);
        } else if (KlasseAnlegen(t)) {
            nachAnlegen(box, t);
        } else {
            return; // full table: the typed text stays for the user to see
        }
    }
    // The search runs again after nachAnlegen because the N2 box is refilled there, so the new
    // class's index is known only now. Example: typing "5a" into an empty box and confirming
    // appends "5a" and selects index 0.
    const int k = ErsterGleicher(box, t);
    if (k >= 0)
        box.SetListIndex(k);
}

void EintragHinzufuegen(ComboBox& box, const QString& t)
{
    box.AddItem(t);
}

void KlassenN2Neu(ComboBox&, const QString&)
{
    KlassenN2Fuellen();
}

// The box text is split into UebergabeKlasse and UebergabeFach before the wizard opens. The box is
// refilled whether or not a subject was created.
void KlasseFachUebernehmen(ComboBox& box, void (*fuellen)())
{
    KlasseFachAufteilen(box.Text());
    // Reset first, so a wizard that is cancelled or closed counts as nothing created.
    DialogErgebnis = false;
    NeuesFachAssistentZeigen(Hauptfenster);
    const bool angelegt = DialogErgebnis;
    fuellen();
    if (!angelegt)
        return;
    // Example: "5a Mathematik" is searched again as "5a" + " " + "Mathematik" after the refill.
    // For a text without a blank, UebergabeKlasse is empty and the searched text starts with a
    // blank.
    const int k = ErsterGleicher(box, UebergabeKlasse + QLatin1Char(' ') + UebergabeFach);
    if (k >= 0)
        box.SetListIndex(k);
}

} // namespace

bool KlasseAnlegen(const QString& name)
{
    // A negative result from KlasseAnhaengen means the class table is full; DatenGeaendert is then
    // left unchanged.
    if (KlasseAnhaengen(KlasseSatz{Parameter.AktJahr, name}) < 0) {
        TabelleVollMelden(Tabelle::Klassen);
        return false;
    }
    DatenGeaendert = true;
    return true;
}

void KlasseFachAufteilen(const QString& text)
{
    // Splits at the first blank only, so "5a Sport Jungen" gives class "5a" and subject "Sport
    // Jungen".
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        UebergabeKlasse = text.left(blank);
        UebergabeFach = text.mid(blank + 1);
    } else {
        UebergabeKlasse.clear();
        UebergabeFach = text;
    }
}

void KlasseSUebernehmen()
{
    KlasseUebernehmen(*Hauptfenster->cbSKlasse, Nachfrage::Ja, EintragHinzufuegen);
}

void KlasseN2Uebernehmen()
{
    KlasseUebernehmen(*Hauptfenster->cbN2Klasse, Nachfrage::Ja, KlassenN2Neu);
}

void KlasseBUebernehmen()
{
    KlasseUebernehmen(*Hauptfenster->cbBKlasse, Nachfrage::Nein, EintragHinzufuegen);
}

void KlasseFachPUebernehmen()
{
    KlasseFachUebernehmen(*Hauptfenster->cbPKlasseFach, KlasseFachPFuellen);
}

void KlasseFachN1Uebernehmen()
{
    KlasseFachUebernehmen(*Hauptfenster->cbN1KlasseFach, KlasseFachN1Fuellen);
}

void SchuelerN2Uebernehmen()
{
    ComboBox& box = *Hauptfenster->cbN2Name;
    const QString t = box.Text();
    if (t.isEmpty())
        return;
    // The participation dialog creates the student. The name list is then refilled and the typed
    // name is selected if it now appears.
    NeuerSchuelerTeilnahmeZeigen(Hauptfenster->cbN2Klasse->Text(), t);
    SchuelerN2Fuellen();
    const int k = ErsterGleicher(box, t);
    if (k >= 0)
        box.SetListIndex(k);
}

void TypeintragKeyDown(ComboBox& box, int& KeyCode, void (*uebernehmen)())
{
    // Return with a listed entry chosen does nothing here, and KeyCode is passed on unchanged.
    if (KeyCode == Taste::Return && box.ListIndex() < 0)
        uebernehmen();
}

void TypeintragValidate(ComboBox& box, void (*uebernehmen)())
{
    // When an entry is already chosen, nothing typed is waiting to be committed.
    if (box.ListIndex() >= 0)
        return;
    if (!box.Text().isEmpty())
        uebernehmen();
    else if (box.ListCount() > 0)
        box.SetListIndex(0);
}

void TypeintraegeVerbinden(frmMain& f)
{
    // Each box's lambdas capture that box's pointer and its commit. cbSKlasse is not hooked here.
    const auto verbinden = [](ComboBox* box, void (*uebernehmen)()) {
        box->KeyDown = [box, uebernehmen](int& KeyCode, int) { TypeintragKeyDown(*box, KeyCode, uebernehmen); };
        box->Validate = [box, uebernehmen] { TypeintragValidate(*box, uebernehmen); };
    };
    verbinden(f.cbN2Klasse, KlasseN2Uebernehmen);
    verbinden(f.cbN2Name, SchuelerN2Uebernehmen);
    verbinden(f.cbBKlasse, KlasseBUebernehmen);
    verbinden(f.cbPKlasseFach, KlasseFachPUebernehmen);
    verbinden(f.cbN1KlasseFach, KlasseFachN1Uebernehmen);
}
