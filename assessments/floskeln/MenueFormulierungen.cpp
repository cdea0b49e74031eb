// The menu "Beurteilungsformulierungen": a new library, opening and appending library
// files, saving, and the backup copy.
#include <QFileInfo>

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
    if (!FormulierungenLesen(datei, false))
        FormulierungenWiederherstellen(datei);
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
    if (QFileInfo::exists(name)
        && MsgBox(QStringLiteral("Soll die bereits existierende Datei ") + name + QStringLiteral(" ersetzt werden?"),
                  Knoepfe::JaNeinAbbrechen)
               != Antwort::Ja)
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
    if (!SicherheitskopieErstellen(name)) {
        MsgBox(QStringLiteral("Die Sicherheitskopie ") + SicherheitskopiePfad(name)
                   + QStringLiteral(" konnte nicht erstellt werden!\rDie Datei ") + name
                   + QStringLiteral(" ließ sich nicht lesen oder die Kopie nicht schreiben."),
               Knoepfe::OK, QStringLiteral("Warnung:"));
        return;
    }
    MsgBox(QStringLiteral("Von Ihren Beurteilungsformulierungen wurde eine Sicherheitskopie erstellt!"));
}

void frmMain::mnuFormulierungenRestore_Click()
{
    FormulierungenWiederherstellen(Bibliotheksdatei());
}
