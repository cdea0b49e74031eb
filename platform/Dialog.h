#pragma once
// The common dialog (open, save, printer) as the program uses it, over QFileDialog and
// QPrintDialog, behind a seam that tests script. Also the seam for the program's own
// modal dialogs, so no test ever waits on a modal window.
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Flags value: hide the read-only check box (our file dialogs have none).
constexpr int cdlOFNHideReadOnly = 4;

// A cancelled Show... returns false, sets Abgebrochen and empties FileName, so that a
// caller that only checks for an empty name sees the cancel as well.
class CommonDialog {
public:
    QString DialogTitle;
    QString Filter;        // as "Notendatenbank (*.txt)|*.txt|..."
    int FilterIndex = 1;   // 1-based (0 counts as 1), updated by the user's choice
    QString FileName;      // kept between uses
    int Flags = 0;
    bool Abgebrochen = false; // the user cancelled the last Show...

    bool ShowOpen(QWidget* eltern = nullptr);   // false = cancelled
    bool ShowSave(QWidget* eltern = nullptr);   // asks no overwrite question of its own
    bool ShowPrinter(QWidget* eltern = nullptr);
};

// The question before the file at name, which exists, is replaced: true when the user
// answered "Ja". What is there is then the user's to replace, whatever another program
// wrote there since the program read it: no copy of it is kept beside.
bool ErsetzenFragen(const QString& name);

// The save dialog, then the question before an existing file is replaced: the chosen
// name, or an empty one when the user cancelled either or answered other than "Ja".
QString SpeicherzielErfragen(CommonDialog& dialog, QWidget* eltern);

// Seam for the common dialog: when set, Show... calls it instead of showing a window.
// art is "open", "save" or "printer"; the hook fills FileName/FilterIndex and returns
// false for a cancelled dialog.
using DialogHook = std::function<bool(const QString& art, CommonDialog& dialog)>;
void DialogHookSetzen(DialogHook hook);

// Shows one of the program's own dialogs modally (QDialog::exec). When a hook is set,
// the hook runs instead: it may drive the dialog's widgets and must close it.
int ModalZeigen(QDialog& dialog);
using ModalHook = std::function<int(QDialog& dialog)>;
void ModalHookSetzen(ModalHook hook);
