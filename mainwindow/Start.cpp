/*
 * Starts the program. A splash window stays on screen while the main window is created and its
 * Form_Load runs; then the splash is destroyed and the main window is shown, titled with the file
 * name of the stored AutoDatei setting. On the first start, tracked by the setting "ErstesMal", a
 * liability notice is shown and the setting is then set to "nein", so later starts skip it. The
 * notice is built from fixed paragraphs in an anonymous helper.
 */
#include "mainwindow/Start.h"

#include <QCoreApplication>
#include <QStringList>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmSplash.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"

namespace {
// Joins the paragraphs with carriage returns, so each paragraph of the notice starts on its own
// line in the message box.
QString haftungsausschluss()
{
    const QStringList zeilen = {
        QStringLiteral("Die Leistungskontor ist intensiv getestet und auf Herz und Nieren geprüft wurden."),
        QStringLiteral("Das schließt jedoch nicht aus, dass die Dateien Ihres Rechners durch Defekte, fehlerhafte "
                       "Software, Stromausfälle, Viren oder andere Ursachen zerstört werden."),
        QStringLiteral("Daher übernehmen wir keine Gewähr dafür, dass die Software in allen Kombinationen und "
                       "Anwendungen unterbrechungs- und fehlerfrei arbeitet."),
        QStringLiteral("Insbesondere übernehmen wir keine Haftung im Falle eines Datenverlustes. Für eine "
                       "entsprechende Sicherung der Daten ist der Benutzer selbst verantwortlich."),
        QStringLiteral("Ferner kann keine Gewähr für das Erreichen eines bestimmten Verwendungszweckes übernommen "
                       "werden."),
        QStringLiteral("Sollten Sie diese Bedingungen nicht anerkennen, dürfen Sie die Leistungskontor nicht "
                       "benutzen und müssen sie umgehend wieder entfernen (deinstallieren)!"),
        QStringLiteral("Ansonsten wünschen wir Ihnen viel Spaß und Erfolg bei Ihrer Arbeit mit der "
                       "Leistungskontor!"),
    };
    return zeilen.join(QLatin1Char('\r'));
}
}

void Main()
{
    // Programmtitel is the constant "Leistungskontor 3.1" (Definitionen.h).
    auto* splash = new frmSplash;
    // The repaint and processEvents paint the splash before any event loop runs. Without them the
    // window could stay blank while Form_Load blocks.
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    // Hauptfenster is assigned before Form_Load runs, so code reached during loading that goes
    // through Hauptfenster already finds this window.
    Hauptfenster = new frmMain;
    Hauptfenster->Form_Load();

    splash->close();
    delete splash;

    // The title is the program title, " - " and the file-name part of the stored AutoDatei path,
    // or "Unbenannt" when no path is stored.
    Hauptfenster->setWindowTitle(Programmtitel + QStringLiteral(" - ")
                                 + DateinameAusPfad(GetSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"))));
    Hauptfenster->show();

    // The default "ja" makes a missing setting count as the first run. The setting is written only
    // after the user closes the notice.
    if (GetSetting(QStringLiteral("ErstesMal"), QStringLiteral("ja")) == QLatin1String("ja")) {
        MsgBox(haftungsausschluss(), Knoepfe::OK, QStringLiteral("Hinweise zum Haftungsausschluss!"));
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
    }
}
