/*
 * Shows the common dialogs through QFileDialog and QPrintDialog, or through a hook when one is
 * set, and copies the user's choice back into the CommonDialog. Both hooks are process-wide
 * statics reached through accessor functions. zeigen chooses between hook, printer dialog and file
 * dialog, then sets Abgebrochen and clears the name on cancel. SpeicherzielErfragen chains the
 * save dialog with ErsetzenFragen, which forgets the remembered state of a file the user agrees to
 * replace.
 */
#include "platform/Dialog.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QPrintDialog>

#include "platform/Dateistaende.h"
#include "platform/DialogFilter.h"
#include "platform/Drucker.h"
#include "platform/Meldung.h"

namespace {
DialogHook& dialogHook()
{
    static DialogHook h;
    return h;
}

ModalHook& modalHook()
{
    static ModalHook h;
    return h;
}

bool dateiDialog(CommonDialog& d, bool oeffnen, QWidget* eltern)
{
    QFileDialog dialog(eltern, d.DialogTitle);
    dialog.setAcceptMode(oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(oeffnen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks its own replacement question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filter = DialogFilterNachQt(d.Filter);
    if (!filter.isEmpty()) {
        dialog.setNameFilters(filter);
        // FilterIndex is 1-based and clamped: 0 or less selects the first filter, a value past the
        // end the last.
        const int index = qBound(1, d.FilterIndex, int(filter.size()));
        dialog.selectNameFilter(filter[index - 1]);
    }
    // A name without a folder opens where the user last chose a file (at first the
    // documents folder), as the system's dialog would, not in the working directory.
    static QString letzterOrdner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (QFileInfo(d.FileName).isAbsolute())
        dialog.selectFile(d.FileName);
    else {
        dialog.setDirectory(QDir(letzterOrdner).exists() ? letzterOrdner : QDir::homePath());
        if (!d.FileName.isEmpty())
            dialog.selectFile(d.FileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    d.FileName = dialog.selectedFiles().constFirst();
    // Only a name to save under gets the filter's extension; an opened file must exist under the
    // name chosen.
    if (!oeffnen)
        d.FileName = MitEndungDesFilters(d.FileName, dialog.selectedNameFilter());
    letzterOrdner = QFileInfo(d.FileName).absolutePath();
    const qsizetype gewaehlt = filter.indexOf(dialog.selectedNameFilter());
    // When the selected filter is not among those set (none were), FilterIndex keeps its value.
    if (gewaehlt >= 0)
        d.FilterIndex = int(gewaehlt) + 1;
    return true;
}

bool zeigen(CommonDialog& d, const QString& art, QWidget* eltern)
{
    bool gewaehlt;
    if (dialogHook()) {
        gewaehlt = dialogHook()(art, d);
    } else if (art == QLatin1String("printer")) {
        QPrintDialog dialog(&Drucker(), eltern);
        if (!d.DialogTitle.isEmpty())
            dialog.setWindowTitle(d.DialogTitle);
        gewaehlt = dialog.exec() == QDialog::Accepted;
    } else {
        gewaehlt = dateiDialog(d, art == QLatin1String("open"), eltern);
    }
    d.Abgebrochen = !gewaehlt;
    // FileName is left alone after a cancelled printer dialog, since that dialog never fills it.
    if (!gewaehlt && art != QLatin1String("printer"))
        d.FileName.clear();
    return gewaehlt;
}
}

bool CommonDialog::ShowOpen(QWidget* eltern)
{
    return zeigen(*this, QStringLiteral("open"), eltern);
}

bool CommonDialog::ShowSave(QWidget* eltern)
{
    return zeigen(*this, QStringLiteral("save"), eltern);
}

bool CommonDialog::ShowPrinter(QWidget* eltern)
{
    return zeigen(*this, QStringLiteral("printer"), eltern);
}

void DialogHookSetzen(DialogHook hook)
{
    dialogHook() = std::move(hook);
}

int ModalZeigen(QDialog& dialog)
{
    if (!modalHook())
        return dialog.exec();
    // Shown as exec() would show it, so that code of the show path runs; the hook
    // drives it and closes it.
    const bool warModal = dialog.testAttribute(Qt::WA_ShowModal);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.show();
    const int ergebnis = modalHook()(dialog);
    // A dialog the hook left open is closed with the hook's result.
    if (dialog.isVisible())
        dialog.done(ergebnis);
    dialog.setAttribute(Qt::WA_ShowModal, warModal);
    return ergebnis;
}

void ModalHookSetzen(ModalHook hook)
{
    modalHook() = std::move(hook);
}

QString SpeicherzielErfragen(CommonDialog& dialog, QWidget* eltern)
{
    if (!dialog.ShowSave(eltern))
        return {};
    const QString name = dialog.FileName;
    if (name.isEmpty())
        return {};
    // The question is asked only when a file already exists at the name; a cancel or any answer
    // other than "Ja" yields an empty name.
    if (QFileInfo::exists(name) && !ErsetzenFragen(name))
        return {};
    return name;
}

bool ErsetzenFragen(const QString& name)
{
    if (MsgBox(QStringLiteral("Soll die bereits existierende Datei ") + name + QStringLiteral(" ersetzt werden?"),
               Knoepfe::JaNeinAbbrechen)
        != Antwort::Ja)
        return false;
    // Once the user agrees, the remembered state is dropped, so the following save keeps no copy
    // of that file beside it.
    DateistandVergessen(name);
    return true;
}
