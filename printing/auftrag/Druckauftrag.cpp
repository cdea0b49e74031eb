#include "printing/auftrag/Druckauftrag.h"

#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Drucker.h"
#include "platform/steuerelemente/TabStrip.h"
#include "printing/auftrag/Ausdrucktabelle.h"
#include "printing/auftrag/Druckansicht.h"
#include "printing/auftrag/Druckerflaeche.h"
#include "printing/ausdrucke/Ausdrucke.h"

std::array<Ausdruck, 5>& AusdruckeDerTabs()
{
    static std::array<Ausdruck, 5> tabelle = {SchuelerlisteDrucken, ProbenauswertungDrucken,
                                              NotenuebersichtKlasseDrucken, NotenuebersichtSchuelerDrucken,
                                              BeurteilungenDrucken};
    return tabelle;
}

int AusrichtungDesTabs(int tab)
{
    return tab == 2 || tab == 3 ? 2 : 1;
}

void AusdruckStarten()
{
    Druckerflaeche& drucker = DruckerflaecheHolen();
    drucker.SetScaleMode(Skalenmodus::Zentimeter);
    DruckansichtVerbergen();
    Zeichenziel = &drucker;
    const int tab = Hauptfenster ? Hauptfenster->tabAnsicht->Tab() : -1;
    if (tab < 0 || tab > 4)
        return;
    DruckerAusrichtungSetzen(AusrichtungDesTabs(tab));
    DruckerAufloesungSetzen();
    // One printout, one job: pages of the student list and the assessment sheets are
    // separated within it, since separate jobs would overwrite one another in a PDF file.
    drucker.AuftragBeginnen();
    AusdruckeDerTabs()[tab]();
    drucker.AuftragBeenden();
}

void DruckseiteBeenden()
{
    if (ZielIstDrucker())
        DruckerflaecheHolen().SeiteBeenden();
}
