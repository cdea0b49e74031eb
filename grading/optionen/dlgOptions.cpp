/*
 * Builds the widgets of the options dialog: a five-page tab strip, the controls of tabs 0 and 1,
 * the distribution pages through verteilungsseiteAnlegen, and the two buttons. All placement goes
 * through Verschieben in twips. Option buttons and check boxes are wired to the dialog's click
 * rules, and text boxes to field checks through their Validate hook. Nothing here fills in values.
 * That is done by Form_Activate after Form_Load has placed the dialog.
 */
#include "grading/optionen/dlgOptions.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "grading/optionen/Optionenpruefung.h"
#include "grading/optionen/Umbruchfeld.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/HScrollBar.h"
#include "platform/steuerelemente/Knopf.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

// Every position and size below is in twips, as designed.
namespace {
// The object name is set only when one is given. Word wrap with top alignment lets the longer
// texts break inside their fixed box.
QLabel* beschriftung(QWidget* eltern, const QString& text, int links, int oben, int breite, int hoehe,
                     const QString& name = QString())
{
    auto* l = new QLabel(text, eltern);
    if (!name.isEmpty())
        l->setObjectName(name);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Verschieben(l, links, oben, breite, hoehe);
    return l;
}

QGroupBox* rahmen(QWidget* eltern, const QString& name, const QString& titel, int links, int oben, int breite,
                  int hoehe)
{
    auto* r = new QGroupBox(titel, eltern);
    r->setObjectName(name);
    Verschieben(r, links, oben, breite, hoehe);
    return r;
}

// The TextBox gets its name through its constructor, so no separate setObjectName call is made.
TextBox* textfeld(QWidget* eltern, const QString& name, int links, int oben, int breite, int hoehe)
{
    auto* t = new TextBox(name, eltern);
    Verschieben(t, links, oben, breite, hoehe);
    return t;
}

// Gives array-style control names. For example, indexName("Seite", 2) yields "Seite(2)".
QString indexName(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// All buttons share one top, width and height; only the left edge differs.
Knopf* knopf(QWidget* eltern, const QString& name, const QString& text, int links)
{
    auto* b = new Knopf(text, eltern);
    b->setObjectName(name);
    // No default button: Return presses only the button that has the focus.
    b->setAutoDefault(false);
    b->setDefault(false);
    Verschieben(b, links, 6120, 1095, 315);
    return b;
}
}

dlgOptions::dlgOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgOptions"));
    setWindowTitle(QStringLiteral("Optionen"));
    // The dialog has a fixed size, so the twip layout below never has to adapt.
    setFixedSize(TwipsZuPixel(9045), TwipsZuPixel(6555));

    tabOptions = new TabStrip(QStringLiteral("tabOptions"), this);
    Verschieben(tabOptions, 120, 120, 8775, 5895);
    const QString reiter[5] = {QStringLiteral("Allgemeines"), QStringLiteral("Notenberechnung"),
                               QStringLiteral("&Tabellen-Verteilung"), QStringLiteral("Gauß-Verteilung"),
                               QStringLiteral("Eigene Verteilung")};
    // Each page is assigned to the strip by its index, so reiter[i] and seiten[i] must stay in the
    // same order as the distribution pages built below.
    QWidget* seiten[5] = {};
    for (int i = 0; i < 5; ++i) {
        tabOptions->TabHinzufuegen(reiter[i]);
        seiten[i] = new QWidget;
        seiten[i]->setObjectName(indexName("Seite", i));
        tabOptions->SeiteSetzen(i, seiten[i]);
        // Positions on a page count from the strip's corner, as designed.
        seiten[i]->setGeometry(tabOptions->rect());
    }
    // The pages take the strip's full rectangle, which covers its tab bar. Raising the bar keeps
    // the tabs visible and clickable.
    tabOptions->Leiste()->raise();
    seite0Anlegen(seiten[0]);
    seite1Anlegen(seiten[1]);
    verteilungsseiteAnlegen(seiten[2], Verteilung::Tabelle);
    verteilungsseiteAnlegen(seiten[3], Verteilung::Gauss);
    verteilungsseiteAnlegen(seiten[4], Verteilung::Eigene);
    // The strip opens on tab 1. Click is assigned only afterwards, so this selection does not run
    // TabelleAktivieren.
    tabOptions->SetTab(1);
    // Click runs on every tab change. TabelleAktivieren returns at once for tabs 0 and 1, and for
    // tabs 2 to 4 puts the editor on the first value cell.
    tabOptions->Click = [this](int) { TabelleAktivieren(); };

    btAbbruch = knopf(this, QStringLiteral("btAbbruch"), QStringLiteral("Abbrechen"), 6600);
    btOK = knopf(this, QStringLiteral("btOK"), QStringLiteral("OK"), 7800);
    connect(btAbbruch, &QPushButton::clicked, this, [this] { btAbbruch_Click(); });
    connect(btOK, &QPushButton::clicked, this, [this] { btOK_Click(); });
}

void dlgOptions::seite0Anlegen(QWidget* seite)
{
    fm1 = rahmen(seite, QStringLiteral("fm1"), QStringLiteral("Bezeichnung der Proben"), 120, 480, 4695, 4455);
    beschriftung(fm1, QStringLiteral("Schuljahr"), 120, 240, 800, 435);
    beschriftung(fm1, QStringLiteral("Bezeichnung der Proben"), 960, 240, 1700, 435);
    beschriftung(fm1, QStringLiteral("Bezeichnung der Lernzielkontrollen"), 2760, 240, 1875, 435);
    // There are 13 rows, 285 twips apart from 675 on. The last one starts at 4095, inside the
    // frame's 4455. Arrays are indexed n - 1, while Form_Activate reads the parameters at index n.
    for (int n = 1; n <= 13; ++n) {
        const int oben = 675 + 285 * (n - 1);
        QLabel* nummer = beschriftung(fm1, QString::number(n), 360, oben, 500, 285);
        nummer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        txtProbenBezeichnung1[n - 1] = textfeld(fm1, indexName("txtProbenBezeichnung1", n - 1), 960, oben, 1575, 285);
        txtProbenBezeichnung2[n - 1] = textfeld(fm1, indexName("txtProbenBezeichnung2", n - 1), 2760, oben, 1575, 285);
    }
    // Tab goes across each row and then down: first box, second box, then the first box of the
    // next row. The n < 12 guard stops the chain at the last row.
    for (int n = 0; n < 13; ++n) {
        setTabOrder(txtProbenBezeichnung1[n], txtProbenBezeichnung2[n]);
        if (n < 12)
            setTabOrder(txtProbenBezeichnung2[n], txtProbenBezeichnung1[n + 1]);
    }

    fm2 = rahmen(seite, QStringLiteral("fm2"), QStringLiteral("Jahreswechsel"), 4920, 480, 3615, 1215);
    beschriftung(fm2, QStringLiteral("Halbjahreswechsel ist am"), 240, 390, 2000, 285);
    txtHalbjahreswechsel = textfeld(fm2, QStringLiteral("txtHalbjahreswechsel"), 2280, 360, 1095, 285);
    beschriftung(fm2, QStringLiteral("Endjahreswechsel ist am"), 240, 750, 2000, 285);
    txtEndjahreswechsel = textfeld(fm2, QStringLiteral("txtEndjahreswechsel"), 2280, 720, 1095, 285);
    // The date boxes are checked when they lose the focus, through the rule for their field.
    feldpruefungVerbinden(txtHalbjahreswechsel, OptionenFeld::Halbjahreswechsel);
    feldpruefungVerbinden(txtEndjahreswechsel, OptionenFeld::Endjahreswechsel);

    Frame1 = rahmen(seite, QStringLiteral("Frame1"), QStringLiteral("Notensystem"), 4920, 1920, 3615, 1095);
    Frame2 = rahmen(seite, QStringLiteral("Frame2"), QStringLiteral("Genauigkeit  der Gesamtnote"), 4920, 3240, 3615,
                    1095);
    const QString system[2] = {QStringLiteral("Noten 1 bis 6"), QStringLiteral("Noten 1 bis 5")};
    const QString format[2] = {QStringLiteral("1 Nachkommastelle"), QStringLiteral("2 Nachkommastellen")};
    // Both pairs of options stack at 360 and 720 twips inside their own frames. Each pair is
    // exclusive only within its frame.
    for (int i = 0; i < 2; ++i) {
        obNotensystem[i] = new UmbruchOption(indexName("obNotensystem", i), system[i], Frame1);
        Verschieben(obNotensystem[i], 120, 360 * (i + 1), 3375, 285);
        rbNotenformat[i] = new UmbruchOption(indexName("rbNotenformat", i), format[i], Frame2);
        Verschieben(rbNotenformat[i], 120, 360 * (i + 1), 3375, 285);
        // Selected by the user or by the filling: the click rules run whenever the selection changes.
        connect(obNotensystem[i], &QRadioButton::toggled, this, [this, i](bool an) {
            // toggled fires for the button switched off as well. Acting only on an == true runs
            // each rule once, for the newly chosen button.
            if (an)
                obNotensystem_Click(i);
        });
        connect(rbNotenformat[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                rbNotenformat_Click(i);
        });
    }
}

void dlgOptions::seite1Anlegen(QWidget* seite)
{
    fmGrenznoten = rahmen(seite, QStringLiteral("fmGrenznoten"), QStringLiteral("Auf- und Abwertungen"), 120, 600, 4095,
                          5055);
    cbGrenznotenBerechnen = new UmbruchCheckBox(
        QStringLiteral("cbGrenznotenBerechnen"),
        QStringLiteral("Auf- und Abwertungen (z.B. 3+ oder 3-) werden bei der Probenauswertung automatisch berechnet. "
                       "Eine Note wird auf- bzw. abgewertet, wenn die Punktzahl der Probe einen gewissen Abstand zur "
                       "Notengrenze der nächstbessere/-schlechtere Note unterschreitet. Der Abstand kann frei festgelegt "
                       "werden."),
        fmGrenznoten);
    Verschieben(cbGrenznotenBerechnen, 120, 240, 3855, 1575);
    beschriftung(fmGrenznoten, QStringLiteral("Abstand (in Punkten):"), 390, 1830, 1620, 285);
    txtPunkteabstand = textfeld(fmGrenznoten, QStringLiteral("txtPunkteabstand"), 2055, 1800, 615, 285);
    cbGrenznotenBeruecksichtigen = new UmbruchCheckBox(
        QStringLiteral("cbGrenznotenBeruecksichtigen"),
        QStringLiteral("Auf- bzw. abgewertete Noten werden bei der Gesamtnotenberechnung als bessere bzw. schlechtere "
                       "Noten gewertet. Dazu wird die Note um einen bestimmten Notenanteil erniedrigt bzw. erhöht. Der "
                       "Notenanteil kann frei festgelegt werden. (Beispiel: Bei einem Notenanteil von 0,3 zählt eine 3- "
                       "als 3,3 und eine 3+ als 2,7)"),
        fmGrenznoten);
    Verschieben(cbGrenznotenBeruecksichtigen, 120, 2760, 3855, 1575);
    beschriftung(fmGrenznoten, QStringLiteral("Notenanteil (z.B. 0,3):"), 375, 4365, 1620, 285);
    txtNotenabstand = textfeld(fmGrenznoten, QStringLiteral("txtNotenabstand"), 2040, 4335, 615, 285);
    // toggled fires only on a real change, so filling the dialog also sets the enabled state of
    // the distance boxes directly.
    connect(cbGrenznotenBerechnen, &QCheckBox::toggled, this, [this] { cbGrenznotenBerechnen_Click(); });
    connect(cbGrenznotenBeruecksichtigen, &QCheckBox::toggled, this, [this] { cbGrenznotenBeruecksichtigen_Click(); });
    feldpruefungVerbinden(txtPunkteabstand, OptionenFeld::Punkteabstand);
    feldpruefungVerbinden(txtNotenabstand, OptionenFeld::Notenabstand);

    fmNotenberechnungsmethode = rahmen(seite, QStringLiteral("fmNotenberechnungsmethode"),
                                       QStringLiteral("Notenberechnungsmethode"), 4440, 600, 4095, 3615);
    const QString methode[3] = {
        QStringLiteral("Der Durchschnitt wird aus allen Einzelnoten mit der jeweiligen Gewichtung gebildet. Die Anzahl "
                       "der Noten in einem Notenblock (Proben, Lernzielkontrollen, Mündliche Noten) beeinflußt dadurch "
                       "auch die Gewichtung des Notenblockes auf die Gesamtnote."),
        QStringLiteral("Es werden zunächst die Durchschnittsnoten der einzelnen Notenblöcke (Proben, "
                       "Lernzielkontrollen, Mündliche Noten) gebildet. Aus diesen wird dann unter Berücksichtung der "
                       "Gewichtung der einzelnen Blöcke die Gesamtdurchschnittsnote gebildet."),
        QStringLiteral("wie die 2. Methode, jedoch werden Lernzielkontrollen wie mündliche Noten (gemeinsam) "
                       "behandelt.")};
    // The tops and heights differ because the three method texts are of different lengths.
    const int methodeOben[3] = {240, 1440, 2760};
    const int methodeHoehe[3] = {1215, 1335, 735};
    for (int i = 0; i < 3; ++i) {
        rbNotenBerechnungsMethode[i] =
            new UmbruchOption(indexName("rbNotenBerechnungsMethode", i), methode[i], fmNotenberechnungsmethode);
        Verschieben(rbNotenBerechnungsMethode[i], 240, methodeOben[i], 3735, methodeHoehe[i]);
        connect(rbNotenBerechnungsMethode[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                rbNotenBerechnungsMethode_Click(i);
        });
    }

    fmGewichtung = rahmen(seite, QStringLiteral("fmGewichtung"),
                          QStringLiteral("Gewichtungen der einzelnen Notenblöcke"), 4440, 4320, 4095, 1335);
    // Only indices 2 to 4 are set here. The method rule later changes the text of [3] and hides
    // [4]. Label 3 is taller to hold its longer text under method 3.
    zzzL1[2] = beschriftung(fmGewichtung, QStringLiteral("Gewichtung der Proben"), 240, 270, 2900, 285, indexName("zzzL1", 2));
    zzzL1[3] = beschriftung(fmGewichtung, QStringLiteral("Gewichtung der Lernzielkontrollen"), 225, 615, 2900, 480,
                            indexName("zzzL1", 3));
    zzzL1[4] = beschriftung(fmGewichtung, QStringLiteral("Gewichtung der Mündlichen Noten"), 240, 990, 2900, 285,
                            indexName("zzzL1", 4));
    txtGewichtungP = textfeld(fmGewichtung, QStringLiteral("txtGewichtungP"), 3240, 240, 735, 285);
    txtGewichtungE = textfeld(fmGewichtung, QStringLiteral("txtGewichtungE"), 3240, 600, 735, 285);
    txtGewichtungM = textfeld(fmGewichtung, QStringLiteral("txtGewichtungM"), 3240, 960, 735, 285);
    // The weight of the written tests is the fixed measure of the other two.
    txtGewichtungP->SetText(QStringLiteral("1"));
    // If the editor is not a QLineEdit, the cast gives null and only the focus settings below
    // apply.
    if (auto* zeile = qobject_cast<QLineEdit*>(txtGewichtungP->Editor()))
        zeile->setReadOnly(true);
    // Both the box and its inner editor lose the focus, so neither Tab nor a click can enter the
    // fixed weight.
    txtGewichtungP->setFocusPolicy(Qt::NoFocus);
    txtGewichtungP->Editor()->setFocusPolicy(Qt::NoFocus);
    feldpruefungVerbinden(txtGewichtungE, OptionenFeld::GewichtungE);
    feldpruefungVerbinden(txtGewichtungM, OptionenFeld::GewichtungM);
}

void dlgOptions::feldpruefungVerbinden(TextBox* box, OptionenFeld feld)
{
    // The check never holds the focus: a refused value is replaced after the message.
    box->Validate = [box, feld] {
        const Feldpruefung pruefung = OptionenFeldPruefen(feld, box->Text());
        if (!pruefung.angenommen)
            MsgBox(pruefung.meldung);
        box->SetText(pruefung.text);
    };
}

void dlgOptions::Form_Load()
{
    // Without a main window the dialog keeps its default position.
    if (!Hauptfenster)
        return;
    // The dialog is shifted 220 to the right of the main window's left edge, at the same top.
    LinksSetzen(this, Links(Hauptfenster) + 220);
    ObenSetzen(this, Oben(Hauptfenster));
}
