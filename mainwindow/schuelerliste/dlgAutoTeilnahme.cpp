/*
 * Builds a small dialog laid out in pixels whose combo box lists the 14 student data titles. On OK
 * it gathers the row data and the chosen data column's text for the student rows of the main
 * window's tblSSchueler. AutoTeilnahmeAnwenden then writes the records of the subject in the
 * current column, and the returned texts are copied back into that column. Form_Activate must run
 * before showing, since the constructor leaves the combo box empty.
 */
#include "mainwindow/schuelerliste/dlgAutoTeilnahme.h"

#include <QLabel>
#include <QPushButton>

#include "platform/steuerelemente/Knopf.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/schuelerliste/SchuelerlisteRegeln.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialog.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
QLabel* Beschriftung(const QString& name, const QString& text, QWidget* eltern, const QRect& platz)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setGeometry(platz);
    return l;
}

QPushButton* knopfAnlegen(const QString& name, const QString& text, QWidget* eltern, const QRect& platz)
{
    auto* b = new Knopf(text, eltern);
    b->setObjectName(name);
    b->setGeometry(platz);
    b->setAutoDefault(false); // Return in the text box presses nothing
    return b;
}
}

dlgAutoTeilnahme::dlgAutoTeilnahme(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgAutoTeilnahme"));
    setWindowTitle(QStringLiteral("Teilnahme automatisch ausfüllen"));
    // Fixed size in pixels; all geometry below is in pixels too.
    setFixedSize(420, 160);

    pic01 = Beschriftung(QStringLiteral("pic01"), QString(), this, QRect(8, 8, 32, 32));
    zzzL1 = Beschriftung(QStringLiteral("zzzL1"), QStringLiteral("Automatische Teilnahme:"), this, QRect(48, 8, 360, 20));
    zzzL2 = Beschriftung(QStringLiteral("zzzL2"),
                         QStringLiteral("Alle Schüler nehmen an dem Fach Teil, wenn folgende Bedingung erfüllt ist:"),
                         this, QRect(48, 30, 364, 36));
    zzzL2->setWordWrap(true);
    cbVergleich = new ComboBox(QStringLiteral("cbVergleich"), this, ComboBox::Art::NurListe);
    cbVergleich->setGeometry(48, 74, 160, 24);
    zzzL3 = Beschriftung(QStringLiteral("zzzL3"), QStringLiteral("="), this, QRect(216, 74, 16, 24));
    txtVergleich = new TextBox(QStringLiteral("txtVergleich"), this);
    txtVergleich->setGeometry(236, 74, 176, 24);
    pic02 = Beschriftung(QStringLiteral("pic02"), QString(), this, QRect(8, 112, 32, 32));
    btOK = knopfAnlegen(QStringLiteral("btOK"), QStringLiteral("OK"), this, QRect(228, 120, 88, 28));
    btAbbrechen = knopfAnlegen(QStringLiteral("btAbbrechen"), QStringLiteral("Abbrechen"), this, QRect(324, 120, 88, 28));
    connect(btOK, &QPushButton::clicked, this, [this] { btOK_Click(); });
    connect(btAbbrechen, &QPushButton::clicked, this, [this] { btAbbrechen_Click(); });
}

void dlgAutoTeilnahme::Form_Activate()
{
    cbVergleich->Clear();
    // List index 0..13 stands for data field 1..14; btOK_Click relies on this mapping.
    for (int j = 1; j <= 14; ++j)
        cbVergleich->AddItem(Parameter.SchuelerdatenTitel[j]);
    cbVergleich->SetListIndex(0);
}

void dlgAutoTeilnahme::btOK_Click()
{
    Grid& g = *Hauptfenster->tblSSchueler;
    // ColData of this column is used as the subject ID.
    const int spalte = g.Col();
    // Example: with AnzahlFaecherSpalten 4 and the third title chosen (index 2), the compared
    // column is 4 + 2 + 1 = 7.
    const int datenspalte = AnzahlFaecherSpalten + cbVergleich->ListIndex() + 1;
    QList<AutoTeilnahmeZeile> zeilen;
    // Rows 0 and 1 and the last row are left out, so result i belongs to row i + 2.
    for (int r = 2; r < g.Rows() - 1; ++r)
        zeilen.append({g.RowData(r), g.TextMatrix(r, datenspalte)});
    const QStringList neu = AutoTeilnahmeAnwenden(g.ColData(spalte), zeilen, txtVergleich->Text());
    for (int i = 0; i < neu.size(); ++i)
        if (!neu[i].isNull())
            g.SetTextMatrix(i + 2, spalte, neu[i]);
    // DatenGeaendert is set even when no text changed.
    DatenGeaendert = true;
    DialogErgebnis = true;
    accept();
}

void dlgAutoTeilnahme::btAbbrechen_Click()
{
    DialogErgebnis = false;
    reject();
}

void AutoTeilnahmeZeigen()
{
    // Reset first, so closing the window without either button leaves it false.
    DialogErgebnis = false;
    dlgAutoTeilnahme dialog(Hauptfenster);
    // Filled once when shown: the dialog opens no message box that would activate it again.
    dialog.Form_Activate();
    ModalZeigen(dialog);
}
