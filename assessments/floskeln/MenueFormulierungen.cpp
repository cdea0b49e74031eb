// The menu "Beurteilungsformulierungen": a new library, opening and appending library
// files, saving, and the backup copy.
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include "assessments/FormulierungenDatei.h"
#include "assessments/FormulierungenSichern.h"
#include "assessments/floskeln/Floskeln.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fensterdienste.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/MenueSicherheitskopie.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"

namespace {
const QString Unbenannt = QStringLiteral("Unbenannt");
const QString Einstellung = QStringLiteral("Formulierungen");

QString Bibliotheksdatei()
{
    return GetSetting(Einstellung, Unbenannt);
}

// The open and append dialogs; the chosen file, or an empty text when cancelled.
QString DateiWaehlen(const QString& Titel)
{
    CommonDialog& d = Dienste().Dateidialog();
    d.DialogTitle = Titel;
    d.Filter = QStringLiteral("Beurteilungsformulierungen (*.txt)|*.txt");
    d.Flags = cdlOFNHideReadOnly;
    if (!d.ShowOpen() || d.FileName.isEmpty())
        return QString();
    return d.FileName;
}

// The library as it was before a replacing read, with its change mark.
struct Bibliotheksstand {
    std::vector<LernbereichSatz> bereiche; // entries 1 to the placeholder behind the last area
    int16_t anzahl = 0;
    bool geaendert = false;
};

Bibliotheksstand StandMerken()
{
    Bibliotheksstand s;
    s.bereiche.assign(Lernbereiche.begin() + 1, Lernbereiche.begin() + AnzahlLernbereiche + 2);
    s.anzahl = AnzahlLernbereiche;
    s.geaendert = FormulierungenGeaendert;
    return s;
}

void StandZurueck(const Bibliotheksstand& s)
{
    std::copy(s.bereiche.begin(), s.bereiche.end(), Lernbereiche.begin() + 1);
    AnzahlLernbereiche = s.anzahl;
    FormulierungenGeaendert = s.geaendert;
}
}

void FormulierungenNeu()
{
    Dienste().EingabeAbschliessen();
    if (!FormulierungenSpeichernFragen())
        return;
    AnzahlLernbereiche = 0;
    Lernbereiche[1].Anzahl = 0;
    FormulierungenGeaendert = false;
    SaveSetting(Einstellung, Unbenannt);
    FloskelnAnzeigen();
}

void frmMain::mnuFormulierungenNeu_Click()
{
    FormulierungenNeu();
}

void frmMain::mnuFormulierungenOpen_Click()
{
    EingabeAbschliessen();
    if (!FormulierungenSpeichernFragen())
        return;
    const QString datei = DateiWaehlen(QStringLiteral("Öffnen"));
    if (datei.isEmpty())
        return;
    // A read that fails midway would leave part of the chosen file loaded under the name
    // of the library opened before, and a save would write it over that file. So the
    // library loaded before comes back, unless the backup offered after the failure was
    // taken and read. What is remembered of its file for the check before a save writes
    // over it stays as it was: only a read that succeeds replaces it.
    const Bibliotheksstand vorher = StandMerken();
    if (!FormulierungenLesen(datei, false) && !FormulierungenWiederherstellen(datei))
        StandZurueck(vorher);
    FloskelbaumFuellen();
}

void frmMain::mnuFormulierungenHinzufuegen_Click()
{
    EingabeAbschliessen();
    const QString datei = DateiWaehlen(QStringLiteral("Hinzufügen"));
    if (datei.isEmpty())
        return;
    FormulierungenLesen(datei, true);
    FloskelbaumFuellen();
}

void frmMain::mnuFormulierungenSave_Click()
{
    EingabeAbschliessen();
    const QString name = Bibliotheksdatei();
    if (name != Unbenannt)
        FormulierungenSpeichern(name);
    else
        mnuFormulierungenSaveAs_Click();
}

void frmMain::mnuFormulierungenSaveAs_Click()
{
    EingabeAbschliessen();
    CommonDialog& d = Dateidialog();
    d.DialogTitle = QStringLiteral("Speichern unter...");
    d.Filter = QStringLiteral("Beurteilungsformulierungen (Version 3.0)|*.txt");
    d.FilterIndex = 1;
    d.FileName = Bibliotheksdatei();
    d.Flags = cdlOFNHideReadOnly;
    if (!d.ShowSave())
        return;
    const QString name = d.FileName;
    if (name.isEmpty())
        return;
    if (QFileInfo::exists(name) && !ErsetzenFragen(name))
        return;
    FormulierungenSpeichern(name);
}

void frmMain::mnuFormulierungenBackup_Click()
{
    if (!FormulierungenSpeichernFragen())
        return;
    const QString name = Bibliotheksdatei();
    if (name == Unbenannt || name.size() < 5) {
        MsgBox(QStringLiteral("Die Datei bitte erst speichern, bevor eine Sicherheitskopie angelegt werden kann!"));
        return;
    }
    SicherheitskopieErstellenUndMelden(
        name, QStringLiteral("Die Datei ") + name,
        QStringLiteral("die Beurteilungsformulierungen (Beurteilungsformulierungen › Speichern)"),
        QStringLiteral("Von Ihren Beurteilungsformulierungen wurde eine Sicherheitskopie erstellt!"));
}

void frmMain::mnuFormulierungenRestore_Click()
{
    FormulierungenWiederherstellen(Bibliotheksdatei());
}
