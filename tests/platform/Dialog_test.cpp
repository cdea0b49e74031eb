/*
 * Tests the dialog layer: how filter strings of the form label|pattern|… become Qt name filters
 * and get a missing file extension filled in, how CommonDialog hands its fields to a scripted
 * DialogSkript and takes the chosen name, filter index and cancel state back, and how ModalZeigen
 * runs a modal dialog through a script or, with the hook set to null, through a real exec driven
 * by a ModalFahrer timer. Tests that remove a hook call StandardSkripteSetzen afterwards so later
 * tests find the scripts in place again. An unscripted dialog produces a non-fatal failure and
 * counts as cancelled.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

#include <functional>

#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "platform/Dialog.h"
#include "platform/DialogFilter.h"

TEST(DialogFilter, NachQt)
{
    struct Fall {
        const char* filter;
        QStringList qt;
    };
    // Entries are label then pattern: a label without its own parentheses gets the pattern
    // appended, *.* becomes *, a ; list becomes space-separated, and an empty filter gives no
    // entries at all.
    const Fall faelle[] = {
        {"Notendatenbank (*.txt)|*.txt", {"Notendatenbank (*.txt)"}},
        {"Notendatenbank|*.txt|Notendatenbank (ältere Version 2.0)|*.txt",
         {"Notendatenbank (*.txt)", "Notendatenbank (ältere Version 2.0) (*.txt)"}},
        {"Import-Listen (*.*)|*.*", {"Import-Listen (*)"}},
        {"CSV (Semikolon)|*.csv;*.txt|HTML-Format (*.doc)|*.doc", {"CSV (Semikolon) (*.csv *.txt)", "HTML-Format (*.doc)"}},
        {"", {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DialogFilterNachQt(QString::fromUtf8(f.filter)), f.qt) << f.filter;
}

TEST(DialogFilter, EndungDesFiltersFuerNamenOhneEndung)
{
    struct Fall {
        const char* datei;
        const char* filter;
        const char* ergebnis;
    };
    // The extension is added only when the name has none and the filter has a single concrete
    // pattern; a dot in a folder such as l.d does not count, while two patterns or * leave the
    // name as it is.
    const Fall faelle[] = {
        {"/home/l/Klasse5", "Notendatenbank (ältere Version 2.0) (*.txt)", "/home/l/Klasse5.txt"},
        {"/home/l/Klasse5.dat", "Notendatenbank (*.txt)", "/home/l/Klasse5.dat"},
        {"/home/l.d/liste", "HTML-Format (*.htm)", "/home/l.d/liste.htm"},
        {"/home/l/liste", "CSV (Semikolon) (*.csv *.txt)", "/home/l/liste"},
        {"/home/l/liste", "Import-Listen (*)", "/home/l/liste"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(MitEndungDesFilters(QString::fromUtf8(f.datei), QString::fromUtf8(f.filter)),
                  QString::fromUtf8(f.ergebnis))
            << f.datei << " " << f.filter;
}

TEST(CommonDialog, DateinameBleibtUndAbbruchLeertIhn)
{
    // Script entries answer the dialogs in order: the save picks a.txt with filter 2, the next
    // open picks b.txt, the following open is cancelled and the printer dialog is declined.
    DialogSkript dialoge;
    dialoge.Datei(TestDatei("a.txt"), 2);
    dialoge.Datei(TestDatei("b.txt"));
    dialoge.Abbrechen();
    dialoge.Drucker(false);

    CommonDialog d;
    d.DialogTitle = "Speichern unter...";
    d.Filter = "Notendatenbank|*.txt|Notendatenbank (ältere Version 2.0)|*.txt";
    d.FileName = "Unbenannt";
    d.Flags = cdlOFNHideReadOnly;
    // A chosen file makes ShowSave return true and copies the scripted name and filter index back
    // into FileName and FilterIndex.
    EXPECT_TRUE(d.ShowSave());
    EXPECT_FALSE(d.Abgebrochen);
    EXPECT_EQ(d.FileName, TestDatei("a.txt"));
    EXPECT_EQ(d.FilterIndex, 2);

    d.DialogTitle = "Öffnen";
    EXPECT_TRUE(d.ShowOpen());
    EXPECT_EQ(d.FileName, TestDatei("b.txt"));

    // A cancelled open returns false, sets Abgebrochen and empties FileName.
    EXPECT_FALSE(d.ShowOpen());
    EXPECT_TRUE(d.Abgebrochen);
    EXPECT_EQ(d.FileName, "");

    d.DialogTitle = "Page Setup";
    EXPECT_FALSE(d.ShowPrinter());
    EXPECT_TRUE(d.Abgebrochen);

    // What each dialog was prepared with: the second one opened with the first one's name.
    ASSERT_EQ(dialoge.Gezeigt().size(), 4u);
    EXPECT_EQ(dialoge.Gezeigt()[0].art, "save");
    EXPECT_EQ(dialoge.Gezeigt()[0].FileName, "Unbenannt");
    // The Flags value set before the first call arrives at the script as 4.
    EXPECT_EQ(dialoge.Gezeigt()[0].Flags, 4);
    EXPECT_EQ(dialoge.Gezeigt()[1].art, "open");
    // The second dialog starts from what the first one returned, so each dialog sees the earlier
    // choice.
    EXPECT_EQ(dialoge.Gezeigt()[1].FileName, TestDatei("a.txt"));
    EXPECT_EQ(dialoge.Gezeigt()[1].FilterIndex, 2);
    EXPECT_EQ(dialoge.Gezeigt()[3].art, "printer");
    EXPECT_EQ(dialoge.Gezeigt()[3].DialogTitle, "Page Setup");
}

TEST(CommonDialog, UngeplanterDialogScheitertUndGiltAlsAbbruch)
{
    CommonDialog d;
    d.DialogTitle = "Öffnen";
    d.FileName = "alt.txt";
    bool gewaehlt = true;
    // With no script entry the call fails non-fatally with the title in the message and then
    // behaves as a cancel.
    EXPECT_NONFATAL_FAILURE(gewaehlt = d.ShowOpen(), "Öffnen");
    EXPECT_FALSE(gewaehlt);
    EXPECT_TRUE(d.Abgebrochen);
    EXPECT_EQ(d.FileName, "");
}

// Q_OBJECT gives this class its own meta-object, so the name Testdialog that the script and the
// failure message use is its own rather than QDialog's; the moc include at the end supplies it.
class Testdialog : public QDialog {
    Q_OBJECT
};

namespace {
// Drives the next modal window in its own event loop; one that stays open is closed by
// force after a few ticks, so nothing can hang.
class ModalFahrer {
public:
    // The timer ticks every 5 ms as long as the object lives; versuche_ counts only ticks that
    // find a modal dialog, so the action runs on the first such tick, the second and third wait,
    // and the fourth shuts the dialog with a failure.
    explicit ModalFahrer(std::function<void(QWidget&)> aktion)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, aktion] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (++versuche_ > 3) {
                ADD_FAILURE() << "Der Dialog schloss sich nicht";
                dialog->done(QDialog::Rejected);
            } else if (versuche_ == 1) {
                aktion(*dialog);
            }
        });
        timer_.start();
    }
    bool gesehen() const { return versuche_ > 0; }

private:
    QTimer timer_;
    int versuche_ = 0;
};
}

TEST(ModalZeigen, SkriptBedientDenGezeigtenDialog)
{
    DialogSkript dialoge;
    bool warSichtbar = false;
    // Entries are used in order; the first checks that the dialog is already visible and modal
    // when its action runs.
    dialoge.Modal("Testdialog", [&](QDialog& d) {
        warSichtbar = d.isVisible() && d.isModal();
        d.accept();
    });
    dialoge.Modal([](QDialog& d) { d.reject(); });
    Testdialog dialog;
    EXPECT_EQ(ModalZeigen(dialog), QDialog::Accepted);
    EXPECT_TRUE(warSichtbar);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ModalZeigen(dialog), QDialog::Rejected);

    int ergebnis = QDialog::Accepted;
    // With the script used up, the next call fails naming the class and returns Rejected with the
    // dialog hidden again.
    EXPECT_NONFATAL_FAILURE(ergebnis = ModalZeigen(dialog), "Testdialog");
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());

    // An action that leaves the dialog open is reported as not closed and ends as Rejected.
    const auto offenGelassen = [&] {
        DialogSkript skript;
        skript.Modal([](QDialog&) {});
        ergebnis = ModalZeigen(dialog);
    };
    EXPECT_NONFATAL_FAILURE(offenGelassen(), "nicht geschlossen");
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalZeigen, OhneHookEchtesExec)
{
    // Without a hook ModalZeigen runs the dialog for real, so the ModalFahrer must accept it; the
    // scripts are restored at the end.
    ModalHookSetzen(nullptr);
    ModalFahrer fahrer([](QWidget& w) { static_cast<QDialog&>(w).accept(); });
    Testdialog dialog;
    EXPECT_EQ(ModalZeigen(dialog), QDialog::Accepted);
    EXPECT_TRUE(fahrer.gesehen());
    StandardSkripteSetzen();
}

TEST(CommonDialog, EchterSpeichernDialog)
{
    DialogHookSetzen(nullptr);
    const QString ziel = TestDatei("neu.txt");
    QStringList filter;
    bool fragtNichtNachErsetzen = false;
    QString titel;
    // FilterIndex 1 must preselect the first filter; the driver then switches to the second, so
    // FilterIndex should come back as 2.
    ModalFahrer fahrer([&](QWidget& w) {
        auto& dialog = static_cast<QFileDialog&>(w);
        filter = dialog.nameFilters();
        titel = dialog.windowTitle();
        fragtNichtNachErsetzen = dialog.testOption(QFileDialog::DontConfirmOverwrite);
        EXPECT_EQ(dialog.selectedNameFilter(), filter.value(0));
        dialog.selectNameFilter(filter.value(1));
        dialog.selectFile(ziel);
        static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept() checks the name as a click would
    });
    CommonDialog d;
    d.DialogTitle = "Speichern unter...";
    d.Filter = "Notendatenbank|*.txt|Notendatenbank (ältere Version 2.0)|*.txt";
    d.FilterIndex = 1;
    d.FileName = "Unbenannt";
    EXPECT_TRUE(d.ShowSave());
    // Restored straight after the call so later tests get the scripted hooks back.
    StandardSkripteSetzen();
    EXPECT_TRUE(fahrer.gesehen());
    EXPECT_EQ(titel, "Speichern unter...");
    EXPECT_EQ(filter, (QStringList{"Notendatenbank (*.txt)", "Notendatenbank (ältere Version 2.0) (*.txt)"}));
    EXPECT_TRUE(fragtNichtNachErsetzen);
    // Compared as absolute paths, so only the file reached counts and not how the path is spelled.
    EXPECT_EQ(QFileInfo(d.FileName).absoluteFilePath(), QFileInfo(ziel).absoluteFilePath());
    EXPECT_EQ(d.FilterIndex, 2);
    EXPECT_FALSE(d.Abgebrochen);
}

TEST(CommonDialog, EchterDruckerDialogAbgebrochen)
{
    DialogHookSetzen(nullptr);
    QString titel;
    ModalFahrer fahrer([&](QWidget& w) {
        titel = w.windowTitle();
        static_cast<QDialog&>(w).reject();
    });
    CommonDialog d;
    d.DialogTitle = "Page Setup";
    d.FileName = "bleibt.txt";
    EXPECT_FALSE(d.ShowPrinter());
    StandardSkripteSetzen();
    EXPECT_TRUE(fahrer.gesehen());
    EXPECT_EQ(titel, "Page Setup");
    EXPECT_TRUE(d.Abgebrochen);
    // A cancelled printer dialog leaves FileName as it was, unlike a cancelled open.
    EXPECT_EQ(d.FileName, "bleibt.txt");
}

#include "Dialog_test.moc"
