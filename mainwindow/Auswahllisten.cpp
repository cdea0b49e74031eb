// The selection lists of the five tabs. A filler that can choose an entry leaves the
// table to the box's Click handler; only an empty box (or a test box whose wanted entry
// is chosen already) has its table filled here.
#include "mainwindow/Auswahllisten.h"

#include <QPushButton>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/AuswahlProben.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/schuelerliste/Schuelerliste.h"
#include "mainwindow/Start.h"
#include "mainwindow/TabFreigeben.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"

namespace {

// The classes of AktJahr; returns the index of the last entry equal to AktKlasse (0
// when none is). The current student's class wins over the class chosen last.
int klassenEintragen(ComboBox& box)
{
    const int s = SchuelerIndex(AktSchuelerID);
    if (s >= 0)
        AktKlasse = Schueler[s].Klasse;
    box.Clear();
    QStringList namen;
    for (int i = 0; i < AnzahlKlassen; ++i)
        if (Klassen[i].Jahr == Parameter.AktJahr)
            namen << Klassen[i].Name;
    box.AddItems(namen);
    int gesucht = 0;
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == AktKlasse)
            gesucht = i;
    return gesucht;
}

// The class-subjects of AktJahr with their IDs; returns the index of the last entry of
// AktFachID (0 when none is). The box sorts; each ID goes with its entry.
int klassenFaecherEintragen(ComboBox& box)
{
    box.Clear();
    QStringList texte;
    QList<int> ids;
    for (int i = 0; i < AnzahlFaecher; ++i) {
        if (Faecher[i].Jahr != Parameter.AktJahr)
            continue;
        texte << Faecher[i].Klasse + QLatin1Char(' ') + Faecher[i].Name;
        ids << Faecher[i].ID;
    }
    box.AddItems(texte, ids);
    int gesucht = 0;
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.ItemData(i) == AktFachID)
            gesucht = i;
    return gesucht;
}

} // namespace

void KlassenSFuellen()
{
    if (!Hauptfenster)
        return;
    ComboBox& box = *Hauptfenster->cbSKlasse;
    MarkierteFachspalte = 0; // a freshly shown student list is sorted by name
    const int gesucht = klassenEintragen(box);
    if (box.ListCount() == 0)
        SchuelerlisteFuellen();
    else
        box.SetListIndex(gesucht);
}

void ProbenAnsichtFuellen()
{
    if (!Hauptfenster)
        return;
    ComboBox& probe = *Hauptfenster->cbPProbe;
    KlasseFachPFuellen();
    if (AktProbe < 0 || AktProbe > 19)
        AktProbe = 0;
    // The test box is empty until a class-subject was chosen once: then the table is
    // filled directly, so that it shows no rows and switches the tab off.
    if (probe.ListIndex() != AktProbe && AktProbe < probe.ListCount())
        probe.SetListIndex(AktProbe);
    else
        PunktetabelleFuellen();
}

void Noten1AnsichtFuellen()
{
    KlasseFachN1Fuellen();
}

void KlasseFachN1Fuellen()
{
    if (!Hauptfenster)
        return;
    frmMain& f = *Hauptfenster;
    const int gesucht = klassenFaecherEintragen(*f.cbN1KlasseFach);
    if (f.cbN1KlasseFach->ListCount() > 0) {
        f.cbN1KlasseFach->SetListIndex(gesucht);
        f.btN1FachLoeschen->setEnabled(true);
    } else {
        f.btN1FachLoeschen->setEnabled(false);
        Noten1Fuellen();
        TabN1Freigeben(false);
    }
}

void KlassenN2Fuellen()
{
    if (!Hauptfenster)
        return;
    frmMain& f = *Hauptfenster;
    const int gesucht = klassenEintragen(*f.cbN2Klasse);
    const bool klassen = f.cbN2Klasse->ListCount() > 0;
    if (klassen) {
        f.cbN2Klasse->SetListIndex(gesucht);
    } else {
        f.cbN2Name->Clear();
        Noten2Fuellen();
        f.btN2SchuelerLoeschen->setEnabled(false);
    }
    f.cbN2Name->setEnabled(klassen);
    f.btN2NeuerSchueler->setEnabled(klassen);
    f.btN2KlasseLoeschen->setEnabled(klassen);
    // A subject row of the student's grade table enables it again.
    f.btN2FachLoeschen->setEnabled(false);
}

void SchuelerN2Fuellen()
{
    if (!Hauptfenster)
        return;
    frmMain& f = *Hauptfenster;
    ComboBox& name = *f.cbN2Name;
    name.Clear();
    if (f.cbN2Klasse->ListIndex() < 0)
        return;
    const QString klasse = f.cbN2Klasse->Text();
    QStringList namen;
    QList<int> ids;
    for (int i = 0; i < AnzahlSchueler; ++i) {
        if (Schueler[i].Jahr != Parameter.AktJahr || Schueler[i].Klasse != klasse)
            continue;
        namen << Schueler[i].Name;
        ids << Schueler[i].ID;
    }
    name.AddItems(namen, ids);
    int gesucht = 0;
    for (int i = 0; i < name.ListCount(); ++i)
        if (name.ItemData(i) == AktSchuelerID)
            gesucht = i;
    if (name.ListCount() == 0) {
        Noten2Fuellen();
        f.tblN2Noten->setEnabled(false);
        f.btN2SchuelerLoeschen->setEnabled(false);
    } else {
        name.SetListIndex(gesucht);
        f.btN2SchuelerLoeschen->setEnabled(true);
    }
}

void ProbenlisteFuellen(const QString& Text)
{
    if (!Hauptfenster)
        return;
    ComboBox& box = *Hauptfenster->cbPProbe;
    box.Clear();
    for (const QString& eintrag : Probenliste(JahrgangsstufeAusKlasse(Text)))
        box.AddItem(eintrag);
    box.SetListIndex(AktProbe);
}

void KlasseFachPFuellen()
{
    if (!Hauptfenster)
        return;
    ComboBox& box = *Hauptfenster->cbPKlasseFach;
    const int gesucht = klassenFaecherEintragen(box);
    if (box.ListCount() > 0)
        box.SetListIndex(gesucht);
    else
        TabPFreigeben(false); // the test box keeps its entries
}

void KlassenBFuellen()
{
    if (!Hauptfenster)
        return;
    frmMain& f = *Hauptfenster;
    f.cbBHalbjahr->SetListIndex(0); // every refresh starts with the first half-year
    const int gesucht = klassenEintragen(*f.cbBKlasse);
    if (f.cbBKlasse->ListCount() > 0)
        f.cbBKlasse->SetListIndex(gesucht);
    else
        BeurteilungenFuellen();
    FloskelbaumFuellen();
}
