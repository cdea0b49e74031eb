#pragma once
// The new class and subject wizard as callers use it.
class QWidget;

// Runs the wizard with the presets in UebergabeKlasse and UebergabeFach, owned by
// `owner`. Afterwards DialogErgebnis is true exactly when the subject was created (then
// AktFachID is its ID and DatenGeaendert is set), and UebergabeKlasse and UebergabeFach
// hold the texts last typed in step 1, also after a cancel.
void NeuesFachAssistentZeigen(QWidget* owner);

