/*
 * Turns a tab's grid into an export file. Each menu entry builds an Exportauftrag from the main
 * window's grid and combo boxes. Exportieren then asks the save dialog for a name, reads the grid
 * rows into cell lists, has Exporttext build the whole text for the chosen filter index, and
 * writes that text as CR LF separated lines. The filter index is read from the dialog after the
 * question, so the format follows the user's pick. An empty name ends the export without writing
 * anything.
 */
#include "printing/export/Exportieren.h"

#include <functional>

#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialog.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "printing/export/Exporttext.h"

namespace {
const QString Listenfilter = QStringLiteral(
    "Tabellen-Format mit Semikolon (*.csv)|*.csv|Tabellenformat mit Tab (*.csv)|*.csv|"
    "Tabellen-Format mit Komma (*.csv)|*.csv|HTML-Format (*.htm)|*.htm");
const QString Beurteilungsfilter = QStringLiteral("HTML-Format (*.doc)|*.doc|HTML-Format (*.htm)|*.htm");

// Copies rows ersteZeile through Rows - 2, so the grid's last row is never written. For
// assessments only the first two columns are read, or fewer if the grid has fewer. Example: Rows 5
// and ersteZeile 1 give rows 1, 2 and 3. A null grid, or a first row past the last, yields no
// rows.
QList<QStringList> zeilenLesen(const Exportauftrag& a)
{
    QList<QStringList> zeilen;
    if (!a.tabelle)
        return zeilen;
    const Grid& g = *a.tabelle;
    const int letzte = g.Rows() - 2;
    const int spalten = a.beurteilungen ? qMin(2, g.Cols()) : g.Cols();
    // qMax keeps the reserve at zero when ersteZeile lies past letzte, where the count would be
    // negative.
    zeilen.reserve(qMax(0, letzte - a.ersteZeile + 1));
    for (int r = a.ersteZeile; r <= letzte; ++r) {
        QStringList zellen;
        zellen.reserve(spalten);
        for (int c = 0; c < spalten; ++c)
            zellen.append(g.TextMatrix(r, c));
        zeilen.append(std::move(zellen));
    }
    return zeilen;
}

// The file text split at its CR LF line ends, which the writer puts back: the bytes stay
// exactly those of the text, lone CRs and LFs inside cells included.
QStringList alsZeilen(const QString& text)
{
    // Exporttext always ends with CR LF, so the split leaves one empty last piece. Dropping it
    // stops the writer from adding one more empty line at the end.
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    if (!zeilen.isEmpty() && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    return zeilen;
}
}

void Exportieren(const Exportauftrag& auftrag, CommonDialog& dialog, QWidget* eltern)
{
    dialog.DialogTitle = auftrag.dialogTitel;
    dialog.Filter = auftrag.filter;
    // The index is reset before the question, and whatever the dialog holds afterwards goes to
    // Exporttext. There, anything outside 2 to 4 falls to the semicolon format.
    dialog.FilterIndex = 0;
    const QString name = SpeicherzielErfragen(dialog, eltern);
    if (name.isEmpty())
        return;
    const QString text = Exporttext(auftrag.beurteilungen ? Exportart::Beurteilungen : Exportart::Liste,
                                    auftrag.titel, zeilenLesen(auftrag), dialog.FilterIndex);
    if (!TextdateiSchreiben(name, alsZeilen(text)))
        MsgBox(QStringLiteral("Die Datei ") + name + QStringLiteral(" konnte nicht geschrieben werden!"), Knoepfe::OK,
               QStringLiteral("Warnung:"));
}

namespace {
// The export of a tab, asked in the main window's save dialog.
void AusDemHauptfenster(const std::function<Exportauftrag(frmMain&)>& auftrag)
{
    // Without a main window nothing happens, not even the question.
    if (frmMain* f = Hauptfenster)
        Exportieren(auftrag(*f), f->dlgCommonDialog, f);
}

QString Listentitel(const QString& klasse, const QString& jahr)
{
    return QStringLiteral("Schülerliste der Klasse ") + klasse + QStringLiteral(" im Schuljahr ") + jahr;
}
}

void SchuelerlisteExportieren()
{
    // The student list skips grid row 0 and is titled with the class and the school year.
    AusDemHauptfenster([](frmMain& f) {
        return Exportauftrag{f.tblSSchueler, 1, false, Listentitel(f.cbSKlasse->Text(), f.cbJahrgang->Text()),
                             QStringLiteral("Schülerliste exportieren"), Listenfilter};
    });
}

void NotenlisteExportieren()
{
    // The grade list starts at row 0, so the grid's first row is written as well.
    AusDemHauptfenster([](frmMain& f) {
        return Exportauftrag{f.tblN1Noten, 0, false, Listentitel(f.cbN1KlasseFach->Text(), f.cbJahrgang->Text()),
                             QStringLiteral("Schülerliste exportieren"), Listenfilter};
    });
}

void BeurteilungenExportieren()
{
    // Assessments start at row 1 and put the half year in parentheses in the title. The
    // beurteilungen flag limits rows to two columns and selects the HTML table whatever filter is
    // chosen.
    AusDemHauptfenster([](frmMain& f) {
        return Exportauftrag{f.tblBeurteilungen, 1, true,
                             QStringLiteral("Schülerbeurteilungen der Klasse ") + f.cbBKlasse->Text() +
                                 QStringLiteral(" im Schuljahr ") + f.cbJahrgang->Text() + QStringLiteral(" (") +
                                 f.cbBHalbjahr->Text() + QStringLiteral(")"),
                             QStringLiteral("Schülerbeurteilungen exportieren"), Beurteilungsfilter};
    });
}
