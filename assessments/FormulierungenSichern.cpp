/*
 * Asks whether unsaved phrase changes are to be saved, and restores the library's file from its
 * ".bak" backup. FormulierungenSpeichernFragen saves to the file named by the Formulierungen
 * setting, or through a save dialog while that setting is still Unbenannt.
 * FormulierungenWiederherstellen copies the backup over the file only after the current file has
 * been kept beside it. It then reads the restored file in place of the loaded library and
 * refreshes the view.
 */
#include "assessments/FormulierungenSichern.h"

#include <QFileInfo>

#include "assessments/FormulierungenDatei.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fehlerlog.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/Fensterdienste.h"
#include "gradebook/Uhr.h"
#include "platform/Aufbewahrung.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"

namespace {
const QString Unbenannt = QStringLiteral("Unbenannt");
const QString CrLf = QStringLiteral("\r\n");
}

bool FormulierungenSpeichernFragen()
{
    // Runs before the flag is tested, so whatever it changes is seen by the test.
    Dienste().EingabeAbschliessen();
    if (!FormulierungenGeaendert)
        return true;

    // Unbenannt is both the default and the sign that the library has no file yet.
    const QString Name = GetSetting(QStringLiteral("Formulierungen"), Unbenannt);
    const Antwort a = MsgBox(QStringLiteral("Möchten Sie die Formulierungs-Änderungen in ") + Name
                                 + QStringLiteral(" speichern?"),
                             Knoepfe::JaNeinAbbrechen);
    switch (a) {
    case Antwort::Ja:
        break;
    case Antwort::Nein:
        // Clearing the flag keeps the same changes from being asked about again.
        FormulierungenGeaendert = false;
        return true;
    default:
        return false;
    }

    if (Name != Unbenannt)
        return FormulierungenSpeichern(Name);

    CommonDialog& Dialog = Dienste().Dateidialog();
    Dialog.DialogTitle = QStringLiteral("Speichern unter...");
    Dialog.Filter = QStringLiteral("Beurteilungsformulierungen|*.txt");
    // A cancelled dialog or an empty name stops the caller with the changes still unsaved.
    if (!Dialog.ShowSave() || Dialog.FileName.isEmpty())
        return false;
    const QString Gewaehlt = Dialog.FileName;
    // Writing over an existing file needs a second yes.
    if (QFileInfo::exists(Gewaehlt) && !ErsetzenFragen(Gewaehlt))
        return false;
    return FormulierungenSpeichern(Gewaehlt);
}

bool FormulierungenWiederherstellen(const QString& Datei)
{
    // A name of four characters or fewer, or the untitled library, has no backup to restore.
    if (Datei.size() <= 4 || Datei == Unbenannt)
        return false;
    const QString Sicherung = KopieDaneben(Datei, QStringLiteral(".bak"));
    // Preset to the first "_err.txt" name; the keeping step may change it to the copy it actually
    // used, and the final message names that copy.
    QString Fehlerkopie = KopieDaneben(Datei, QStringLiteral("_err.txt"));
    if (!DateiExistiert(Sicherung))
        return false;

    const QString Frage = QStringLiteral("Zu Ihren aktuellen Beurteilungsformulierungen existiert eine Sicherheitskopie vom ")
        + DatumUhrzeitText(QFileInfo(Sicherung).lastModified()) + QStringLiteral(".") + CrLf
        + QStringLiteral("Möchten Sie wirklich alle seitdem gemachten Änderungen verwerfen und Sicherheitskopie wiederherstellen?");
    if (MsgBox(Frage, Knoepfe::JaNein, QStringLiteral("Sicherheitsabfrage:")) != Antwort::Ja)
        return false;

    // The current file is replaced only once it is safely kept in the "_err.txt" copy; an
    // older such copy (of a damaged file kept by a save, say) is not replaced.
    const bool Vorhanden = QFileInfo::exists(Datei);
    if (Vorhanden) {
        const Aufbewahrung Ergebnis = DateiDanebenBewahren(Datei, Fehlerkopie);
        if (Ergebnis != Aufbewahrung::Bewahrt) {
            FehlerMelden(QStringLiteral("Die Beurteilungsformulierungen wurden nicht wiederhergestellt!") + CrLf
                         + AufbewahrungsFehler(Datei, Fehlerkopie, Ergebnis) + QStringLiteral("; sie bleibt unverändert."));
            return false;
        }
    }
    // Also reached when no file exists, and then the backup simply becomes the file.
    if (!DateiKopierenErsetzen(Sicherung, Datei)) {
        FehlerMelden(QStringLiteral("Die Beurteilungsformulierungen wurden nicht wiederhergestellt!") + CrLf
                     + QStringLiteral("Die Sicherheitskopie ") + Sicherung + QStringLiteral(" konnte nicht nach ")
                     + Datei + QStringLiteral(" kopiert werden."));
        return false;
    }

    // A replacing read whose result is returned; the message below is shown in either case.
    const bool Gelesen = FormulierungenLesen(Datei, false);
    Dienste().AnsichtAktualisieren();

    QString Meldung = QStringLiteral("Die Beurteilungsformulierungen wurden aus ihrer Sicherheitskopie wiederhergestellt!");
    if (Vorhanden)
        Meldung += CrLf + QStringLiteral("Die ursprüngliche Datei wurde in ") + Fehlerkopie + QStringLiteral(" umbenannt!");
    FehlerMelden(Meldung);
    return Gelesen;
}
