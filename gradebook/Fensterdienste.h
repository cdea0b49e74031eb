#pragma once
// What the gradebook's files and the phrase library need of the main window. The main
// window registers itself; tests register a fake. With none registered nothing happens,
// so the readers and writers also run without any window (benchmark, fuzzing).
#include <QString>
#include <QStringList>

class CommonDialog;

class Fensterdienste {
public:
    virtual ~Fensterdienste() = default;
    // Moves the focus to the tab strip so that a pending edit commits (exactly once).
    virtual void EingabeAbschliessen() {}
    // Refreshes the visible tab.
    virtual void AnsichtAktualisieren() {}
    // Sets the main window's caption.
    virtual void TitelSetzen(const QString& titel) { (void)titel; }
    // True once the main window is shown; false while it is still loading.
    virtual bool HauptfensterSichtbar() const { return false; }
    // The entries of the school-year box cbJahrgang, first to last.
    virtual QStringList JahrgangEintraege() const;
    // Selects every entry of cbJahrgang whose text equals jahr, as the user's choice
    // would (its click handling follows); with no equal entry the selection stays.
    virtual void JahrgangWaehlen(const QString& jahr) { (void)jahr; }
    // The main window's one common dialog dlgCommonDialog; what a use does not set
    // (the file name in particular) keeps the value of the previous use.
    virtual CommonDialog& Dateidialog();
};

void FensterdiensteSetzen(Fensterdienste* dienste);
Fensterdienste& Dienste(); // never null: a do-nothing instance when none is registered
