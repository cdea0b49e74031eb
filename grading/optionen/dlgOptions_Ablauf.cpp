// Filling the options dialog, its immediate reactions and taking its values over.
#include "grading/optionen/dlgOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/Parameterdatei.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/Fokus.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
// 1, 2 or 3 for a stored method, compared as a number; 0 for anything else.
int methodeNummer(const QString& gespeichert)
{
    double wert = 0;
    if (DoubleLesen(gespeichert, wert) && (wert == 1 || wert == 2 || wert == 3))
        return static_cast<int>(wert);
    return 0;
}

// Selecting from code acts as a click when the selection changes (toggled runs the rule).
void waehlen(QRadioButton* option)
{
    if (!option->isChecked())
        option->setChecked(true);
}

void keinerGewaehlt(const std::array<QRadioButton*, 3>& optionen)
{
    for (QRadioButton* o : optionen)
        o->setAutoExclusive(false);
    for (QRadioButton* o : optionen)
        o->setChecked(false);
    for (QRadioButton* o : optionen)
        o->setAutoExclusive(true);
}
}

void dlgOptions::Form_Activate()
{
    for (int n = 1; n <= 13; ++n) {
        txtProbenBezeichnung1[n - 1]->SetText(Parameter.Probenbezeichnung[n]);
        txtProbenBezeichnung2[n - 1]->SetText(Parameter.ExtemporalenBezeichnung[n]);
    }
    txtHalbjahreswechsel->SetText(Parameter.Halbjahreswechsel);
    txtEndjahreswechsel->SetText(Parameter.Endjahreswechsel);

    Notenformat = GetSetting(QStringLiteral("Notenformat"), QStringLiteral("0.0"));
    waehlen(rbNotenformat[Notenformat == QLatin1String("0.0") ? 0 : 1]);

    cbGrenznotenBerechnen->setChecked(Parameter.GrenznotenBerechnen);
    cbGrenznotenBeruecksichtigen->setChecked(Parameter.GrenznotenBeruecksichtigen);
    txtPunkteabstand->SetText(SingleText(Parameter.GrenznotenPunkteAbstand));
    txtNotenabstand->SetText(SingleText(Parameter.GrenznotenNotenAbstand));
    txtPunkteabstand->setEnabled(cbGrenznotenBerechnen->isChecked());
    txtNotenabstand->setEnabled(cbGrenznotenBeruecksichtigen->isChecked());

    const int methode = methodeNummer(Parameter.NotenberechnenMethode);
    if (methode > 0)
        waehlen(rbNotenBerechnungsMethode[methode - 1]);
    else
        keinerGewaehlt(rbNotenBerechnungsMethode);

    txtGewichtungE->SetText(SingleText(Parameter.GewichtungE));
    txtGewichtungM->SetText(SingleText(Parameter.GewichtungM));

    waehlen(obNotensystem[MaxNote == 5 ? 1 : 0]);

    rasterFuellen(Verteilung::Tabelle);
    rasterFuellen(Verteilung::Gauss);
    rasterFuellen(Verteilung::Eigene);
    TabelleAktivieren();
}

void dlgOptions::obNotensystem_Click(int Index)
{
    const int skala = 6 - Index;
    if (skala == MaxNote)
        return;
    MaxNote = static_cast<int16_t>(skala);
    SaveSetting(QStringLiteral("MaxNote"), QString::number(skala));
    // The grids need the columns of the new scale; every edit not yet taken over is lost.
    Form_Activate();
}

void dlgOptions::rbNotenformat_Click(int Index)
{
    Notenformat = Index == 0 ? QStringLiteral("0.0") : QStringLiteral("0.00");
    SaveSetting(QStringLiteral("Notenformat"), Notenformat);
}

void dlgOptions::rbNotenBerechnungsMethode_Click(int Index)
{
    // Method 3 counts the oral grades with the short tests.
    const bool gemeinsam = Index == 2;
    txtGewichtungM->setVisible(!gemeinsam);
    zzzL1[4]->setVisible(!gemeinsam);
    zzzL1[3]->setText(gemeinsam ? QStringLiteral("Gewichtung der Lernzielkontrollen und mündlichen Noten")
                                : QStringLiteral("Gewichtung der Lernzielkontrollen"));
}

void dlgOptions::cbGrenznotenBerechnen_Click()
{
    txtPunkteabstand->setEnabled(cbGrenznotenBerechnen->isChecked());
}

void dlgOptions::cbGrenznotenBeruecksichtigen_Click()
{
    txtNotenabstand->setEnabled(cbGrenznotenBeruecksichtigen->isChecked());
}

void dlgOptions::btOK_Click()
{
    // A box left by this click is checked before anything is taken over.
    FokusVerschieben(btOK);

    for (int n = 1; n <= 13; ++n) {
        Parameter.Probenbezeichnung[n] = txtProbenBezeichnung1[n - 1]->Text();
        Parameter.ExtemporalenBezeichnung[n] = txtProbenBezeichnung2[n - 1]->Text();
    }
    Parameter.Halbjahreswechsel = txtHalbjahreswechsel->Text();
    Parameter.Endjahreswechsel = txtEndjahreswechsel->Text();
    Parameter.GrenznotenBerechnen = cbGrenznotenBerechnen->isChecked();
    Parameter.GrenznotenBeruecksichtigen = cbGrenznotenBeruecksichtigen->isChecked();
    Parameter.GrenznotenPunkteAbstand = SingleWert(txtPunkteabstand->Text());
    Parameter.GrenznotenNotenAbstand = SingleWert(txtNotenabstand->Text());
    int methode = 3;
    if (rbNotenBerechnungsMethode[0]->isChecked())
        methode = 1;
    else if (rbNotenBerechnungsMethode[1]->isChecked())
        methode = 2;
    Parameter.NotenberechnenMethode = QString::number(methode);
    Parameter.GewichtungE = SingleWert(txtGewichtungE->Text());
    Parameter.GewichtungM = SingleWert(txtGewichtungM->Text());
    rasterSpeichern(Verteilung::Tabelle);
    rasterSpeichern(Verteilung::Gauss);
    rasterSpeichern(Verteilung::Eigene);
    DatenGeaendert = true;
    DialogErgebnis = true;

    // A refused file would otherwise end the dialog silently; a failed write has
    // already shown the writer's own message.
    if (ParameterDateiSchreiben() == ParameterDateiErgebnis::Verweigert)
        MsgBox(QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI konnte beim Programmstart nicht gelesen werden "
                              "und wurde deshalb nicht überschrieben. Die geänderten Verteilungen und "
                              "Probenbezeichnungen gelten nur bis zum Programmende."));
    accept();
}

void dlgOptions::btAbbruch_Click()
{
    reject();
}

void OptionenZeigen()
{
    DialogErgebnis = false;
    dlgOptions dialog(Hauptfenster);
    dialog.Form_Load();
    // Filled once when shown, never again when a field check's message box returns the
    // activation (that would wipe every edit).
    dialog.Form_Activate();
    ModalZeigen(dialog);
}
