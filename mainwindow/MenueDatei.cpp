// The File menu: the database as a whole, backup and restore, import and export for the
// shown tab, the printing commands and exit. The work itself is done by the database
// functions and by the import, printing and export parts.

#include "assessments/FormulierungenSichern.h"
#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/DatenbankSpeichern.h"
#include "mainwindow/MenueSicherheitskopie.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/TabStrip.h"

namespace {
// The name under which the database counts as not yet saved to any file.
const QString Unbenannt = QStringLiteral("Unbenannt");

QString aktuelleDatei()
{
    // When the AutoDatei setting is missing, the database counts as unnamed.
    return GetSetting(QStringLiteral("AutoDatei"), Unbenannt);
}
}

void frmMain::mnuFileNew_Click()
{
    // The pending entry is finished before the database is replaced.
    EingabeAbschliessen();
    DatenbankNeu();
}

void frmMain::mnuFileClose_Click()
{
    EingabeAbschliessen();
    // Close does the same as New; the second EingabeAbschliessen inside mnuFileNew_Click follows
    // the first.
    mnuFileNew_Click();
}

void frmMain::mnuFileOpen_Click()
{
    EingabeAbschliessen();
    // Opening goes on only when DatenbankSpeichernFragen returns true.
    if (!DatenbankSpeichernFragen())
        return;
    dlgCommonDialog.DialogTitle = QStringLiteral("Öffnen");
    dlgCommonDialog.Filter = QStringLiteral("Notendatenbank (*.txt)|*.txt");
    dlgCommonDialog.Flags = cdlOFNHideReadOnly;
    dlgCommonDialog.ShowOpen(this);
    const QString datei = dlgCommonDialog.FileName;
    // An empty file name ends the command before anything is read.
    if (datei.isEmpty())
        return;
    // When reading fails, the same file goes to DatenbankWiederherstellen; the view is refreshed
    // in both cases.
    if (!DatenbankLesen(datei))
        DatenbankWiederherstellen(datei);
    AnsichtAktualisieren();
}

void frmMain::mnuFileSave_Click()
{
    EingabeAbschliessen();
    const QString datei = aktuelleDatei();
    // A database with a file name is written straight back to it; an unnamed one goes through Save
    // As.
    if (datei != Unbenannt)
        DatenbankSchreiben(datei);
    else
        mnuFileSaveAs_Click();
}

void frmMain::mnuFileSaveAs_Click()
{
    EingabeAbschliessen();
    // The dialog opens with the current file name, or "Unbenannt".
    dlgCommonDialog.FileName = aktuelleDatei();
    dlgCommonDialog.DialogTitle = QStringLiteral("Speichern unter...");
    dlgCommonDialog.Filter =
        QStringLiteral("Notendatenbank|*.txt|Notendatenbank (ältere Version 2.0)|*.txt");
    dlgCommonDialog.FilterIndex = 1;
    dlgCommonDialog.Flags = cdlOFNHideReadOnly;
    const QString name = SpeicherzielErfragen(dlgCommonDialog, this);
    if (name.isEmpty())
        return;
    // FilterIndex is read after the dialog and counts from 1: 1 writes the current format, and 2
    // writes version 2.0 only after a Yes. Any other value writes nothing.
    switch (dlgCommonDialog.FilterIndex) {
    case 1:
        DatenbankSchreiben(name);
        break;
    case 2:
        if (MsgBox(QStringLiteral("Die ältere Version 2.0 der Leistungskontor unterstützt keine Schülerbeurteilungen.\r\n"
                                  "Wenn Sie die Daten in diesem Format speichern, gehen alle Schülerbeurteilungen "
                                  "verloren!\r\n"
                                  "Wollen Sie wirklich die Daten in diesem Format speichern?"),
                   Knoepfe::JaNein, QStringLiteral("Sicherheitsabfrage: Daten können verloren gehen!")) == Antwort::Ja)
            DatenbankSchreiben20(name);
        break;
    default:
        break;
    }
}

void frmMain::mnuFileBackup_Click()
{
    // Unlike Save, this does not call EingabeAbschliessen; it asks the save question first and
    // stops when it returns false.
    if (!DatenbankSpeichernFragen())
        return;
    const QString datei = aktuelleDatei();
    // An unnamed database, or a name shorter than five characters, gets no backup.
    if (datei == Unbenannt || datei.size() < 5) {
        MsgBox(QStringLiteral("Die Datei bitte erst speichern, bevor eine Sicherheitskopie angelegt werden kann!"));
        return;
    }
    SicherheitskopieErstellenUndMelden(datei, QStringLiteral("Die Datenbank ") + datei,
                                       QStringLiteral("die Datenbank (Datei › Speichern)"),
                                       QStringLiteral("Von Ihrer Datenbank wurde eine Sicherheitskopie erstellt!"));
}

void frmMain::mnuFileRestore_Click()
{
    // Restores from the current file without a question first.
    DatenbankWiederherstellen(aktuelleDatei());
}

void frmMain::mnuFileImport_Click()
{
    // Import exists only on tab 0 (student list) and tab 1 (points); other tabs do nothing.
    switch (tabAnsicht->Tab()) {
    case 0:
        ImportZeigen();
        break;
    case 1:
        PunkteImportieren();
        break;
    default:
        break;
    }
}

void frmMain::mnuFileExport_Click()
{
    // Export exists only on tabs 0, 2 and 4.
    switch (tabAnsicht->Tab()) {
    case 0:
        SchuelerlisteExportieren();
        break;
    case 2:
        NotenlisteExportieren();
        break;
    case 4:
        BeurteilungenExportieren();
        break;
    default:
        break;
    }
}

void frmMain::mnuFilePrintPreview_Click()
{
    DruckvorschauZeigen();
}

void frmMain::mnuFilePageSetup_Click()
{
    dlgCommonDialog.DialogTitle = QStringLiteral("Page Setup");
    dlgCommonDialog.ShowPrinter(this); // Cancel and errors are ignored
}

void frmMain::mnuFilePrint_Click()
{
    EingabeAbschliessen();
    DruckauswahlZeigen();
}

void frmMain::mnuFileExit_Click()
{
    // Both questions are asked in every case.
    const bool formulierungen = FormulierungenSpeichernFragen();
    // Both results are taken before they are combined, so the second question is asked even after
    // a refusal of the first.
    const bool datenbank = DatenbankSpeichernFragen();
    // The window closes only when both return true.
    if (formulierungen && datenbank)
        close();
}
