/*
 * Lists the subjects of a new student's class in a grid with a hidden subject-ID column, and turns
 * the closing of the dialog into the creation of the student. NeuerSchueler2Zeigen passes class
 * and name through hidden labels and fills the grid with Form_Activate. It then checks with
 * NeuerSchuelerMoeglich whether the rows fit and shows the dialog only when there are subjects.
 * Finally Form_Unload creates the student from Zeilen and makes it current.
 */
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"

#include <QLabel>
#include <QPushButton>

#include "platform/steuerelemente/Knopf.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/passbilder/Passbild.h"
#include "platform/Dialog.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Twips.h"

dlgNeuerSchueler2::dlgNeuerSchueler2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgNeuerSchueler2"));
    setWindowTitle(QStringLiteral("Teilnahmeliste"));
    setFixedSize(320, 300);

    Label1 = new QLabel(QStringLiteral("Bitte wählen Sie aus, an welchen weiteren Fächern der Schüler noch teilnimmt:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setGeometry(8, 8, 304, 34);

    // One heading row, no fixed column, and the one empty row the list starts with.
    tblTeilnahme = new Grid(QStringLiteral("tblTeilnahme"), this);
    tblTeilnahme->setGeometry(8, 46, 304, 208);
    tblTeilnahme->SetCols(3);
    tblTeilnahme->SetRows(2);
    tblTeilnahme->SetFixedRows(1);
    tblTeilnahme->SetFixedCols(0);
    tblTeilnahme->Click = [this] { tblTeilnahme_Click(); };

    OKButton = new Knopf(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(224, 264, 88, 28);
    OKButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });

    // These hidden labels carry class and name from NeuerSchueler2Zeigen to Form_Activate and
    // Form_Unload.
    lbKlasse = new QLabel(this);
    lbKlasse->setObjectName(QStringLiteral("lbKlasse"));
    lbKlasse->hide();
    lbSchueler = new QLabel(this);
    lbSchueler->setObjectName(QStringLiteral("lbSchueler"));
    lbSchueler->hide();
}

bool dlgNeuerSchueler2::Form_Activate()
{
    const int breite = Breite(tblTeilnahme);
    // Subject gets 60% and participation 30% of the grid width, each rounded by RundenGerade; the
    // ID column gets width 0 and so stays invisible.
    tblTeilnahme->SetColWidth(0, RundenGerade(0.6 * breite));
    tblTeilnahme->SetColWidth(1, RundenGerade(0.3 * breite));
    tblTeilnahme->SetColWidth(2, 0);
    tblTeilnahme->SetTextMatrix(0, 0, QStringLiteral("Fach"));
    tblTeilnahme->SetTextMatrix(0, 1, QStringLiteral("Teilnahme"));
    for (const TeilnahmeZeile& z : NeuerSchuelerFaecher(lbKlasse->text()))
        tblTeilnahme->AddItem(z.fach + QLatin1Char('\t') + z.teilnahme + QLatin1Char('\t') + QString::number(z.fachId),
                              tblTeilnahme->Rows() - 1);
    // Fewer than three rows means only the heading and the empty row remain: no subject was found.
    if (tblTeilnahme->Rows() < 3)
        return false;
    // The empty starting row is dropped once at least one subject is listed.
    tblTeilnahme->RemoveItem(tblTeilnahme->Rows() - 1);
    tblTeilnahme->SetRow(1);
    return true;
}

void dlgNeuerSchueler2::tblTeilnahme_Click()
{
    const int r = tblTeilnahme->Row();
    // Row 0 is the heading and is never toggled.
    if (r < 1)
        return;
    // Any text other than "ja" is toggled to "ja".
    const bool ja = tblTeilnahme->TextMatrix(r, 1) == QLatin1String("ja");
    tblTeilnahme->SetTextMatrix(r, 1, ja ? QStringLiteral("nein") : QStringLiteral("ja"));
}

void dlgNeuerSchueler2::OKButton_Click()
{
    accept();
}

std::vector<TeilnahmeZeile> dlgNeuerSchueler2::Zeilen() const
{
    std::vector<TeilnahmeZeile> zeilen;
    for (int r = 1; r < tblTeilnahme->Rows(); ++r) {
        const QString id = tblTeilnahme->TextMatrix(r, 2);
        // Rows without an ID are skipped, such as the empty starting row when no subject was
        // listed.
        if (id.isEmpty())
            continue;
        zeilen.push_back({tblTeilnahme->TextMatrix(r, 0), tblTeilnahme->TextMatrix(r, 1), id.toInt()});
    }
    return zeilen;
}

int32_t dlgNeuerSchueler2::Form_Unload()
{
    const int32_t id = NeuerSchuelerAnlegen(lbSchueler->text(), lbKlasse->text(), Zeilen());
    // An ID of 0 means the creation was refused; the current student then stays unchanged.
    if (id != 0) {
        AktSchuelerID = id;
        PassbildAnzeigen();
    }
    return id;
}

bool NeuerSchueler2Zeigen(QWidget* owner, const QString& klasse, const QString& name)
{
    dlgNeuerSchueler2 dialog(owner);
    dialog.lbKlasse->setText(klasse);
    dialog.lbSchueler->setText(name);
    // Every row becomes a record, "nein" ones too: what fits is known before the user chooses.
    const bool auswahl = dialog.Form_Activate();
    if (!NeuerSchuelerMoeglich(static_cast<int>(dialog.Zeilen().size())))
        return false;
    // With no subject listed the dialog is never shown, but Form_Unload still creates the student
    // with no participation rows.
    if (auswahl)
        ModalZeigen(dialog);
    return dialog.Form_Unload() != 0;
}
