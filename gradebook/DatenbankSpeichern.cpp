/*
 * Guards the open database before it is replaced, and restores it from its backup.
 * DatenbankSpeichernFragen commits a pending edit and asks only while DatenGeaendert is set. It
 * saves through DatenbankSchreiben, either to the AutoDatei setting or, for the name Unbenannt, to
 * a file chosen in the shared file dialog. DatenbankWiederherstellen asks first, keeps the current
 * file beside itself and copies the ".bak" backup over it. Only then does it reread the file with
 * DatenbankLesen and refresh the view.
 */
#include "gradebook/DatenbankSpeichern.h"

#include <QDateTime>
#include <QFileInfo>

#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fehlerlog.h"
#include "gradebook/Fensterdienste.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/Uhr.h"
#include "platform/Aufbewahrung.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"

namespace {

QString NichtWiederhergestellt(const QString& grund)
{
    return QStringLiteral("Die Datenbank wurde nicht aus ihrer Sicherheitskopie wiederhergestellt!\r\n") + grund;
}

} // namespace

bool DatenbankSpeichernFragen()
{
    // Comes first so that an edit still open in a control is committed before DatenGeaendert is
    // read.
    Dienste().EingabeAbschliessen();
    if (!DatenGeaendert)
        return true;
    // Unbenannt is both the default and the marker of a database never saved under a name; for it
    // the save goes through the dialog below.
    const QString datei = GetSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
    const Antwort antwort = MsgBox(QStringLiteral("Möchten Sie die Änderungen in ") + datei + QStringLiteral(" speichern?"),
                                   Knoepfe::JaNeinAbbrechen);
    if (antwort == Antwort::Nein) {
        DatenGeaendert = false; // discarded: the edits stay in memory until the caller replaces them
        return true;
    }
    // Abbrechen, or any answer other than Ja and Nein, stops the caller and leaves DatenGeaendert
    // set.
    if (antwort != Antwort::Ja)
        return false;
    if (datei != QLatin1String("Unbenannt"))
        return DatenbankSchreiben(datei);

    CommonDialog& dialog = Dienste().Dateidialog();
    dialog.DialogTitle = QStringLiteral("Speichern unter...");
    dialog.Filter = QStringLiteral("Notendatenbank|*.txt");
    // A dialog closed without a name stops the caller as a cancel does.
    if (!dialog.ShowSave())
        return false;
    const QString name = dialog.FileName;
    // Declining to replace an existing file also stops the caller, with nothing written.
    if (QFileInfo::exists(name) && !ErsetzenFragen(name))
        return false;
    return DatenbankSchreiben(name);
}

void DatenbankWiederherstellen(const QString& Datei)
{
    // A name of four characters or fewer, or the unnamed database, is not looked up for a backup
    // at all.
    if (Datei.size() <= 4 || Datei == QLatin1String("Unbenannt"))
        return;
    const QString sicherung = KopieDaneben(Datei, QStringLiteral(".bak"));
    if (!DateiExistiert(sicherung))
        return;

    const QString frage = QStringLiteral("Zu Ihrer aktuellen Datenbank existiert eine Sicherheitskopie vom ") +
                          DatumUhrzeitText(QFileInfo(sicherung).lastModified()) +
                          QStringLiteral(" Uhr.\r\nMöchten Sie wirklich alle seitdem gemachten Änderungen verwerfen "
                                         "und Ihre Daten aus dieser\r\nSicherheitskopie wiederherstellen?");
    if (MsgBox(frage, Knoepfe::JaNein, QStringLiteral("Sicherheitsabfrage:")) != Antwort::Ja)
        return;

    // The current file is replaced only once its copy really exists; an older error copy
    // (of an earlier restore, say) holds bytes that may exist nowhere else and stays.
    const bool dateiVorhanden = QFileInfo::exists(Datei);
    QString fehlerkopie;
    if (dateiVorhanden) {
        // fehlerkopie receives the name of the kept copy, which is quoted both in the error text
        // and in the final message.
        const Aufbewahrung ergebnis = DateiDanebenBewahren(Datei, fehlerkopie);
        if (ergebnis != Aufbewahrung::Bewahrt) {
            FehlerMelden(NichtWiederhergestellt(AufbewahrungsFehler(Datei, fehlerkopie, ergebnis) +
                                                QStringLiteral("; sie bleibt unverändert.")));
            return;
        }
    }
    // Reached only once the current file is kept beside, or when it did not exist, so a failed
    // copy loses no bytes of it.
    if (!DateiKopierenErsetzen(sicherung, Datei)) {
        FehlerMelden(NichtWiederhergestellt(QStringLiteral("Die Datei ") + Datei +
                                            QStringLiteral(" konnte nicht durch ") + sicherung +
                                            QStringLiteral(" ersetzt werden; sie bleibt unverändert.")));
        return;
    }

    // Rereading replaces the tables in memory with the restored file, so the edits made since the
    // backup are gone from memory as well.
    DatenbankLesen(Datei);
    Dienste().AnsichtAktualisieren();
    QString meldung = QStringLiteral("Die aktuelle Datenbank wurde aus ihrer Sicherheitskopie wiederhergestellt!");
    if (dateiVorhanden)
        meldung += QStringLiteral("\r\nDie ursprüngliche Datei wurde in ") + fehlerkopie + QStringLiteral(" umbenannt!");
    FehlerMelden(meldung);
}
