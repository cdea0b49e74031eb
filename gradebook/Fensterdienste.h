#pragma once
// What the gradebook's files and the phrase library need of the main window. The main
// window registers itself; tests register a fake. With none registered nothing happens.
#include <QString>

class Fensterdienste {
public:
    virtual ~Fensterdienste() = default;
    // Moves the focus to the tab strip so that a pending edit commits (exactly once).
    virtual void EingabeAbschliessen() {}
    // Refreshes the visible tab.
    virtual void AnsichtAktualisieren() {}
};

void FensterdiensteSetzen(Fensterdienste* dienste);
Fensterdienste& Dienste(); // never null: a do-nothing instance when none is registered
