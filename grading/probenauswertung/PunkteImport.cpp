// The points import of the test tab from a Bewerter-Bruno CSV file.
#include <QHash>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "grading/probenauswertung/Probenauswertung.h"
#include "grading/probenauswertung/PunkteImportDatei.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"
#include "platform/Dialog.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"

namespace {
// The rows of the points table by the stored name of their student, and the subject's
// grade records by student: built once per table instead of a scan per line.
struct Zeilenverzeichnis {
    // Rows by student name; a name can map to several rows when students share it.
    QHash<QString, QList<int>> zeilen;
    // Student ID to its index in Noten, for the chosen subject only.
    QHash<int32_t, int> noten;
};

Zeilenverzeichnis VerzeichnisBauen(const Grid& g, int32_t fachId)
{
    Zeilenverzeichnis v;
    // The walk goes backwards and insert replaces, so the first matching record wins.
    for (int j = AnzahlNoten - 1; j >= 0; --j)
        if (Noten[j].Fach_ID == fachId)
            v.noten.insert(Noten[j].Schueler_ID, j);
    QHash<int32_t, int> schueler;
    // Likewise, the first Schueler entry for each ID is kept.
    for (int i = AnzahlSchueler - 1; i >= 0; --i)
        schueler.insert(Schueler[i].ID, i);
    for (int r = 1; r <= g.Rows() - 2; ++r) {
        bool ok = false;
        const int n = g.TextMatrix(r, 3).toInt(&ok);
        if (!ok || n < 0)
            continue;
        // Below 1000 the number indexes ZSchueler; from 1000 it is an ID looked up in Schueler. A
        // row whose number fails to parse or finds no student is not indexed.
        if (n < 1000) {
            if (n < AnzahlZSchueler)
                v.zeilen[ZSchueler[n].Name].append(r);
        } else if (const int i = schueler.value(n, -1); i >= 0) {
            v.zeilen[Schueler[i].Name].append(r);
        }
    }
    return v;
}

// Gives every matching row the points; only class students when nurKlasse is set.
// Returns whether a row matched.
bool PunkteEintragen(Grid& g, const Zeilenverzeichnis& v, const Punktezeile& z, int slot, bool nurKlasse)
{
    bool gefunden = false;
    // An unknown name yields an empty list, and the function returns false.
    for (int r : v.zeilen.value(z.name)) {
        // The number was checked when the index was built, so the grid must not change in between.
        const int n = g.TextMatrix(r, 3).toInt();
        if (n < 1000) {
            // With nurKlasse set, temporary students' rows are skipped and only class students'
            // records take the points.
            if (nurKlasse)
                continue;
            ZSchueler[n].Punkte = z.punkte;
        } else {
            const int j = v.noten.value(n, -1);
            // A class student without a record for this subject is skipped, and the row does not
            // count as matched.
            if (j < 0)
                continue;
            Noten[j].P[slot] = z.punkte;
        }
        g.SetTextMatrix(r, 1, z.punkte);
        DatenGeaendert = true;
        gefunden = true;
    }
    return gefunden;
}
}

void PunkteImportieren()
{
    if (!Hauptfenster)
        return;
    frmMain& f = *Hauptfenster;
    const int32_t fachId = ProbeFachID();
    const int slot = ProbeSlot();
    // Nothing happens without a chosen subject and test.
    if (!fachId || !slot)
        return;
    // The class for new students is the first part that KlassenZerlegen splits from the subject
    // entry's text.
    KlassenZerlegen(f.cbPKlasseFach->Text());
    const QString klasse = Klassenteile[0];

    CommonDialog& d = f.dlgCommonDialog;
    d.DialogTitle = QStringLiteral("Punkte/Notenliste importieren");
    d.Filter = QStringLiteral("Notenkorrektursoftware Bewerter-Bruno (*.csv)|*.csv");
    d.FilterIndex = 1;
    d.Flags = cdlOFNHideReadOnly;
    d.FileName.clear();
    // A cancelled dialog or an empty file name ends the import with nothing changed.
    if (!d.ShowOpen(&f) || d.FileName.isEmpty())
        return;
    const QString pfad = d.FileName;

    // The whole file is checked before anything changes or is asked.
    const Importpruefung p = PunkteDateiLesen(pfad);
    switch (p.ergebnis) {
    case Importpruefung::Ergebnis::Gueltig:
        break;
    case Importpruefung::Ergebnis::Unlesbar:
        MsgBox(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht gelesen werden!"));
        return;
    case Importpruefung::Ergebnis::KeineImportdatei:
        MsgBox(KeineImportdateiText());
        return;
    case Importpruefung::Ergebnis::FehlerhafteZeilen:
        MsgBox(FehlerhafteZeilenText(p.fehler, p.fehlerAnzahl));
        return;
    case Importpruefung::Ergebnis::ZuVieleZeilen:
        MsgBox(ZuVieleZeilenText());
        return;
    }

    Grid& g = *f.tblPPunkte;
    // The index is built once and reused for all lines until a new student is added.
    Zeilenverzeichnis v = VerzeichnisBauen(g, fachId);
    for (const Punktezeile& z : p.zeilen) {
        if (PunkteEintragen(g, v, z, slot, false))
            continue;
        const QString frage = QStringLiteral("Der Schüler ") + z.name +
                              QStringLiteral(" ist in der Leistungskontor nicht bekannt! Soll er in die Klasse ") +
                              klasse + QStringLiteral(" neu aufgenommen werden?");
        // Declining skips only this line; the remaining lines are still imported.
        if (MsgBox(frage, Knoepfe::JaNein) != Antwort::Ja)
            continue;
        // A refusal (tables full) has been told; this line's points are skipped.
        if (!NeuerSchueler2Zeigen(&f, klasse, z.name))
            continue;
        // The new student changes the table's rows and numbers, so the table is refilled and the
        // index rebuilt before this line is entered again.
        PunktetabelleFuellen();
        v = VerzeichnisBauen(g, fachId);
        PunkteEintragen(g, v, z, slot, true);
    }
    // Grades are computed once at the end, even when no line matched.
    ProbeAuswerten();
}
