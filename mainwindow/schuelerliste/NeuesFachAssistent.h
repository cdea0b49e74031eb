#pragma once
// The new class and subject wizard as callers use it.
class ComboBox;
class QWidget;

// Runs the wizard with the presets in UebergabeKlasse and UebergabeFach, owned by
// `owner`. Afterwards DialogErgebnis is true exactly when the subject was created (then
// AktFachID is its ID and DatenGeaendert is set), and UebergabeKlasse and UebergabeFach
// hold the texts last typed in step 1, also after a cancel.
void NeuesFachAssistentZeigen(QWidget* owner);


// "Neues Fach" beside a class-subject box: the wizard without presets, owned by the main
// window; when it created the subject, `fuellen` refills the box and the entry
// designation + " " + subject is chosen (its Click shows it). When no entry matches, the
// refill's choice stays.
void NeuesFachWaehlen(ComboBox& box, void (*fuellen)());
