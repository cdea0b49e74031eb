/*
 * Builds the print choice dialog in code and runs it. Six overlapping frames hold the choices, and
 * only the frame for the main window's current tab is shown. Every option click, number box check
 * and tick is stored in the settings at once, and an open preview is redrawn. Form_Load reads the
 * settings back through the same path with laden_ set, so redrawing waits until loading ends.
 * DruckauswahlZeigen shows fresh dialogs in a loop until the user prints or cancels; a preview
 * request opens the preview and shows the dialog again.
 */
#include "printing/auswahl/dlgDruckAuswahl.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>

#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/Fokus.h"
#include "platform/steuerelemente/Knopf.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"
#include "printing/Ausdruckstaerke.h"
#include "printing/auftrag/Druckansicht.h"
#include "printing/auswahl/Druckeinstellungen.h"
#include "printing/auswahl/Miniaturen.h"
#include "printing/auswahl/Beschriftung.h"
#include "printing/auswahl/Optionsknopf.h"

namespace {
QString indiziert(const char* name, int index)
{
    // Example: "fmAnsicht" and 2 give "fmAnsicht(2)".
    return QString::fromUtf8(name) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// A label that chooses its option when clicked, as the descriptions beside the thumbnails do.
class Beschreibung : public QLabel {
public:
    Beschreibung(const QString& name, const QString& text, QWidget* eltern, std::function<void()> klick)
        : QLabel(text, eltern), klick_(std::move(klick))
    {
        setObjectName(name);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The click fires only when the button is released inside the label, so dragging off it
        // chooses nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            klick_();
    }
    // Blank runs take their width, as the descriptions' line layout expects.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // Descriptions are laid out from the top, not centred.
        BeschriftungZeichnen(p, contentsRect(), text(), false);
    }

private:
    std::function<void()> klick_;
};

QLabel* bezeichnung(const QString& name, const QString& text, QWidget* eltern, int x, int y, int b, int h)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    Verschieben(l, x, y, b, h);
    return l;
}

TextBox* zahlenfeld(const QString& name, QWidget* eltern, int x, int y)
{
    auto* t = new TextBox(name, eltern);
    // Every number box has the same designed size, 615 x 285.
    Verschieben(t, x, y, 615, 285);
    return t;
}

// Lays a number box into the run of blanks of a caption, centred in the gap: the fonts
// here are not the designer's, so the gap is measured rather than taken from the design.
void inDieLuecke(TextBox* box, const QWidget* beschriftet, const QString& text)
{
    // On a radio button the caption starts after the indicator and the label spacing; a label's
    // starts at its left edge.
    int textX = 0;
    if (auto* rb = qobject_cast<const QRadioButton*>(beschriftet))
        textX = rb->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, rb) +
                rb->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, rb);
    const QFontMetrics fm(beschriftet->font());
    // The gap is the first run of two or more blanks. A caption without one leaves the box where
    // it is.
    const qsizetype anfang = text.indexOf(QLatin1String("  "));
    if (anfang < 0)
        return;
    qsizetype ende = anfang;
    while (ende < text.size() && text[ende] == QLatin1Char(' '))
        ++ende;
    // Both edges are in the parent's coordinates: the width of the text before the run and of the
    // text through it.
    const int x0 = beschriftet->x() + textX + fm.horizontalAdvance(text.left(anfang));
    const int x1 = beschriftet->x() + textX + fm.horizontalAdvance(text.left(ende));
    // A gap narrower than the designed box (narrower font) takes a box that leaves a
    // blank's room on each side, so the box never covers the words beside it.
    const int luft = fm.horizontalAdvance(QLatin1Char(' '));
    // Example: a gap of 100 pixels with blanks 4 wide gives a box of at most 92, but never
    // narrower than "00,0".
    if (box->width() > x1 - x0 - 2 * luft)
        box->resize(std::max(x1 - x0 - 2 * luft, fm.horizontalAdvance(QStringLiteral("00,0"))), box->height());
    // Only x changes; the box keeps its designed height and y.
    box->move((x0 + x1) / 2 - box->width() / 2, box->y());
}

QRadioButton* knopfMitLuecke(const QString& name, const QString& text, QWidget* eltern)
{
    // A plain button draws its caption on one line after its indicator, which is where inDieLuecke
    // measures from.
    auto* rb = new QRadioButton(text, eltern);
    rb->setObjectName(name);
    return rb;
}

QGroupBox* rahmen(const QString& name, const QString& titel, QWidget* eltern, int x, int y, int b, int h)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(name);
    Verschieben(g, x, y, b, h);
    return g;
}
}

dlgDruckAuswahl::dlgDruckAuswahl(int tab, QWidget* eltern) : QDialog(eltern), tab_(tab)
{
    setObjectName(QStringLiteral("dlgDruckAuswahl"));
    setWindowTitle(QStringLiteral("Druckauswahl"));
    setFixedSize(TwipsZuPixel(5340), TwipsZuPixel(7230));
    // aufbauen comes first because Form_Load walks gruppen_ and felder_, which it fills.
    aufbauen();
    Form_Load();
}

void dlgDruckAuswahl::aufbauen()
{
    zzzL1 = bezeichnung(QStringLiteral("zzzL1"),
                        QStringLiteral("Hier können Sie auswählen, in welcher Form sie den Ausdruck wünschen. Wählen "
                                       "Sie Ihre bevorzugte Form und Ausdruckstärke aus, indem sie auf den runden "
                                       "Knopf links vom Text klicken."),
                        this, 120, 240, 3615, 975);
    zzzL1->setWordWrap(true);
    zzzL1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const auto knopf = [this](const char* name, const char* text, int y) {
        auto* k = new Knopf(QString::fromUtf8(text), this);
        k->setObjectName(QString::fromUtf8(name));
        Verschieben(k, 3960, y, 1215, 300);
        return k;
    };
    btOK = knopf("btOK", "Drucken", 120);
    btPrintPreview = knopf("btPrintPreview", "Vorschau", 480);
    btAbbruch = knopf("btAbbruch", "Abbruch", 840);
    connect(btOK, &QPushButton::clicked, this, [this] { btOK_Click(); });
    connect(btPrintPreview, &QPushButton::clicked, this, [this] { btPrintPreview_Click(); });
    connect(btAbbruch, &QPushButton::clicked, this, [this] { btAbbruch_Click(); });

    // All six frames share one position; frames 2, 3 and 4 are taller. Form_Load shows only the
    // one for tab_, and frame 5 gets no controls here.
    for (int i = 0; i < 6; ++i) {
        fmAnsicht[i] = rahmen(indiziert("fmAnsicht", i),
                              i == 4 ? QStringLiteral("Einstellungen ") : QStringLiteral("Zur Auswahl stehende Formen"),
                              this, 120, 1320, 5055, i == 2 || i == 3 || i == 4 ? 4335 : 4185);
        fmAnsicht[i]->hide();
    }
    fmAnsicht[5]->setTitle(QString());

    // Line weights.
    Frame1 = rahmen(QStringLiteral("Frame1"), QStringLiteral("Wie wünschen Sie Ihren Ausdruck?"), this, 120, 5760, 5055,
                    1335);
    const QString weights[2] = {
        QStringLiteral("kräftig (dickere Linien, dunklere Graustufen), ideal für Laserdrucker"),
        QStringLiteral("etwas feiner (dünne Linien, helle Graustufen), ideal für Tintenspritzdrucker")};
    for (int i = 0; i < 2; ++i) {
        rbAusdruck[i] = new Optionsknopf(indiziert("rbAusdruck", i), weights[i], Frame1);
        Verschieben(rbAusdruck[i], 240, 240 + 480 * i, 4695, 495);
        connect(rbAusdruck[i], &QRadioButton::clicked, this, [this, i] { rbAusdruck_Click(i); });
    }

    // Tab 0: student list.
    const QString schueler[4] = {
        QStringLiteral("Standard-Daten (einspaltiger Ausdruck):               Schülername, Religion, Geschlecht, "
                       "Strasse, Ort und Telefon werden für alle Schüler der Klasse ausgedruckt"),
        QStringLiteral("Standard-Daten (zweispaltiger Ausdruck):               Schülername, Religion, Geschlecht, "
                       "Strasse, Ort und Telefon werden für alle Schüler der Klasse ausgedruckt"),
        QStringLiteral("Teilnahme-Daten (einspaltiger Ausdruck):               Schülername und die Teilnahme an den "
                       "Fächern werden für alle Schüler der Klasse ausgedruckt"),
        QStringLiteral("Alle Daten (einspaltiger Ausdruck):                             Schülername, Teilname an den "
                       "Fächern und sämtliche Schülerdaten werden für alle Schüler der Klasse ausgedruckt")};
    for (int i = 0; i < 4; ++i) {
        rbAusdruckSchueler[i] = new Optionsknopf(indiziert("rbAusdruckSchueler", i), schueler[i], fmAnsicht[0]);
        // A little taller than designed: the last caption needs a fourth line here.
        Verschieben(rbAusdruckSchueler[i], 120, 240 + 720 * i, 4695, i == 3 ? 1000 : 700);
        connect(rbAusdruckSchueler[i], &QRadioButton::clicked, this, [this, i] { rbAusdruckSchueler_Click(i); });
    }

    // Tabs 1 to 3: a text-less option, a thumbnail and a description each.
    const auto formen = [this](QGroupBox* frame, const char* rb, const char* pic, const char* lb, int anzahl,
                               const int* ys, int knopfHoehe, int picX, int picB, int picH, int lbX, int lbOffset,
                               const QString* texte, QRadioButton** knoepfe, PictureBox** bilder, QLabel** labels,
                               std::function<void(int)> klick) {
        for (int i = 0; i < anzahl; ++i) {
            knoepfe[i] = new QRadioButton(frame);
            knoepfe[i]->setObjectName(indiziert(rb, i));
            Verschieben(knoepfe[i], 120, ys[i], 255, knopfHoehe);
            connect(knoepfe[i], &QRadioButton::clicked, this, [klick, i] { klick(i); });
            bilder[i] = new PictureBox(indiziert(pic, i), frame);
            Verschieben(bilder[i], picX, ys[i], picB, picH);
            bilder[i]->Click = [klick, i] { klick(i); };
            labels[i] = new Beschreibung(indiziert(lb, i), texte[i], frame, [klick, i] { klick(i); });
            // A description may reach down to the next row.
            Verschieben(labels[i], lbX, ys[i] + lbOffset, 5055 - lbX - 120, std::max(picH, 1200) - lbOffset);
        }
    };
    const QString proben[2] = {
        QStringLiteral("Standard-Form: Es werden für die aktuelle Probe die Namen aller Schüler inklusive Ihrer Punkte "
                       "und Noten ausgedruckt, sowie die Punkte- und Notenverteilung und der Klassendurchschnitt. "
                       "Ideal zum Abheften als Sicherung."),
        QStringLiteral("Statistik: Es wird nur die Punkte- und Notenverteilung, sowie der Klassendurchschnitt "
                       "ausgedruckt - keine Schülerdaten! Ideal zum Weitergeben an das Rektorat, wenn keine "
                       "vertraulichen Daten weitergegeben werden sollen.")};
    const int probenY[2] = {255, 2175};
    formen(fmAnsicht[1], "rbAusdruckProben", "picAusdruckProben", "lbAusdruckProben", 2, probenY, 1875, 360, 1305,
           1875, 1800, 240, proben, rbAusdruckProben.data(), picAusdruckProben.data(), lbAusdruckProben.data(),
           [this](int i) { rbAusdruckProben_Click(i); });

    const QString noten1[3] = {
        QStringLiteral("Standard: Es werden die Noten aller Schüler einer Klasse inklusive der automatisch "
                       "ermittelten Gesamtnote und der vom Lehrer zu vergebenen Zeugnisnote ausgedruckt."),
        QStringLiteral("Leer-Formular                               (mit Schülernamen, aber ohne Noten)"),
        QStringLiteral("Leer-Formular                           (ohne Schülernamen und         ohne Noten)")};
    const int noten1Y[3] = {360, 1560, 2880};
    // The thumbnails keep the page's proportions and the designed rows: 1590 x 1125.
    formen(fmAnsicht[2], "rbAusdruckNoten1", "picAusdruckNoten1", "lbAusdruckNoten1", 3, noten1Y, 1125, 480, 1590,
           1125, 2400, 0, noten1, rbAusdruckNoten1.data(), picAusdruckNoten1.data(), lbAusdruckNoten1.data(),
           [this](int i) { rbAusdruckNoten1_Click(i); });

    const QString noten2[3] = {
        QStringLiteral("Standard: Es werden die Noten aller Fächer eines Schülers inklusive der automatisch "
                       "ermittelten Gesamtnote und der vom Lehrer zu vergebenen Zeugnisnote ausgedruckt."),
        QStringLiteral("Leerformular (nur Fächer, aber ohne Noten)"),
        QStringLiteral("Leerformular (ohne Fächer und ohne Noten) ")};
    const int noten2Y[3] = {240, 1560, 2880};
    formen(fmAnsicht[3], "rbAusdruckNoten2", "picAusdruckNoten2", "lbAusdruckNoten2", 3, noten2Y, 1125, 480, 1590,
           1125, 2400, 0, noten2, rbAusdruckNoten2.data(), picAusdruckNoten2.data(), lbAusdruckNoten2.data(),
           [this](int i) { rbAusdruckNoten2_Click(i); });

    // The thumbnails are painted at the sizes just set; showEvent clears the boxes again once the
    // dialog shows.
    for (int i = 0; i < 2; ++i)
        MiniaturZeichnen(*picAusdruckProben[i], Miniatur::Probe, i);
    for (int i = 0; i < 3; ++i) {
        MiniaturZeichnen(*picAusdruckNoten1[i], Miniatur::NotenKlasse, i);
        MiniaturZeichnen(*picAusdruckNoten2[i], Miniatur::NotenSchueler, i);
    }

    // Tab 4: settings of the assessment sheets.
    QGroupBox* f4 = fmAnsicht[4];
    fmBSpaltenbreite = rahmen(QStringLiteral("fmBSpaltenbreite"), QStringLiteral("Breite der Namensspalte "), f4, 240,
                              360, 4455, 1095);
    // The runs of blanks in these captions are the gaps the number boxes are moved into.
    rbAusdruckBeurteilungBreite[0] = knopfMitLuecke(
        QStringLiteral("rbAusdruckBeurteilungBreite(0)"),
        QStringLiteral("Die Namensspalte soll genau                cm breit sein."), fmBSpaltenbreite);
    rbAusdruckBeurteilungBreite[1] =
        knopfMitLuecke(QStringLiteral("rbAusdruckBeurteilungBreite(1)"),
                         QStringLiteral("Breite der Namensspalte automatisch bestimmen"), fmBSpaltenbreite);
    txtBBreite = zahlenfeld(QStringLiteral("txtBBreite"), fmBSpaltenbreite, 2625, 345);

    fmBZeilenhöhe = rahmen(QStringLiteral("fmBZeilenhöhe"), QStringLiteral("Höhe einer Beurteilungszeile"), f4, 240,
                           1560, 4455, 1815);
    rbAusdruckBeurteilungHöhe[0] =
        knopfMitLuecke(QStringLiteral("rbAusdruckBeurteilungHöhe(0)"),
                         QStringLiteral("Eine Zeile soll genau                    cm hoch sein."), fmBZeilenhöhe);
    rbAusdruckBeurteilungHöhe[1] =
        knopfMitLuecke(QStringLiteral("rbAusdruckBeurteilungHöhe(1)"),
                         QStringLiteral("Mindest- und Höchstmaße für die Zeilenhöhe sind:"), fmBZeilenhöhe);
    zzzL2 = bezeichnung(QStringLiteral("zzzL2"),
                        QStringLiteral("Die Mindesthöhe einer Zeile ist                   cm."), fmBZeilenhöhe, 480,
                        1080, 3855, 255);
    zzzL3 = bezeichnung(QStringLiteral("zzzL3"),
                        QStringLiteral("Die Maximalhöhe einer Zeile ist                   cm."), fmBZeilenhöhe, 480,
                        1440, 3855, 255);
    for (int i = 0; i < 2; ++i) {
        // Both groups use the same positions, each within its own frame.
        Verschieben(rbAusdruckBeurteilungBreite[i], 240, 360 + 360 * i, 4155, 255);
        Verschieben(rbAusdruckBeurteilungHöhe[i], 240, 360 + 360 * i, 4155, 255);
        connect(rbAusdruckBeurteilungBreite[i], &QRadioButton::clicked, this,
                [this, i] { rbAusdruckBeurteilungBreite_Click(i); });
        connect(rbAusdruckBeurteilungHöhe[i], &QRadioButton::clicked, this,
                [this, i] { rbAusdruckBeurteilungHöhe_Click(i); });
    }
    txtBHöheGenau = zahlenfeld(QStringLiteral("txtBHöheGenau"), fmBZeilenhöhe, 2205, 330);
    txtBHöheMin = zahlenfeld(QStringLiteral("txtBHöheMin"), fmBZeilenhöhe, 2805, 1020);
    txtBHöheMax = zahlenfeld(QStringLiteral("txtBHöheMax"), fmBZeilenhöhe, 2805, 1395);
    // The boxes lie in the gaps of the captions, above them.
    inDieLuecke(txtBBreite, rbAusdruckBeurteilungBreite[0], rbAusdruckBeurteilungBreite[0]->text());
    inDieLuecke(txtBHöheGenau, rbAusdruckBeurteilungHöhe[0], rbAusdruckBeurteilungHöhe[0]->text());
    inDieLuecke(txtBHöheMin, zzzL2, zzzL2->text());
    inDieLuecke(txtBHöheMax, zzzL3, zzzL3->text());
    // These two boxes are raised above the buttons whose captions they lie in.
    txtBBreite->raise();
    txtBHöheGenau->raise();

    cbBLeertabelle = new QCheckBox(QStringLiteral("Beurteilungsbögen als Leertabelle ausdrucken"), f4);
    cbBLeertabelle->setObjectName(QStringLiteral("cbBLeertabelle"));
    Verschieben(cbBLeertabelle, 240, 3480, 4455, 255);
    connect(cbBLeertabelle, &QCheckBox::clicked, this, [this] { cbBLeertabelle_Click(); });
    zzzL4 = bezeichnung(QStringLiteral("zzzL4"),
                        QStringLiteral("Schriftgröße des Beurteilungstextes:                      Pt"), f4, 240, 3840,
                        4455, 255);
    txtBSchriftgroesse = zahlenfeld(QStringLiteral("txtBSchriftgroesse"), f4, 3060, 3780);
    inDieLuecke(txtBSchriftgroesse, zzzL4, zzzL4->text());

    // Each entry holds the box, its settings key, the allowed range, the default text and the
    // message shown when the value is out of range.
    felder_ = {
        {txtBBreite, QStringLiteral("AusdruckBeurteilungBreiteGenau"), 1, 15, QStringLiteral("6"),
         QStringLiteral("Die Breite der Schülerspalte muss zwischen 1 und 15 cm liegen!")},
        {txtBHöheGenau, QStringLiteral("AusdruckBeurteilungHoeheGenau"), 0.5f, 20, QStringLiteral("2"),
         QStringLiteral("Die Höhe der Beurteilungszeile muss zwischen 0.5 und 20 cm liegen!")},
        {txtBHöheMin, QStringLiteral("AusdruckBeurteilungHoeheMin"), 0.5f, 20, QStringLiteral("2"),
         QStringLiteral("Die Mindesthöhe der Beurteilungszeile muss zwischen 0.5 und 20 cm liegen!")},
        {txtBHöheMax, QStringLiteral("AusdruckBeurteilungHoeheMax"), 0.5f, 20, QStringLiteral("3"),
         QStringLiteral("Die Maximalhöhe der Beurteilungszeile muss zwischen 0.5 und 20 cm liegen!")},
        {txtBSchriftgroesse, QStringLiteral("AusdruckBeurteilungSchriftgroesse"), 3, 20, QStringLiteral("10"),
         QStringLiteral("Die Fontgröße muß zwischen 3 und 20 Pt liegen!")},
    };
    for (const Feld& f : felder_)
        f.box->Validate = [this, f] { feldPruefen(f); };

    const auto knoepfe = [](auto& feld) {
        return std::vector<QAbstractButton*>(feld.begin(), feld.end());
    };
    // The order matters: the click handlers below reach the groups by index 0 to 6. Only the
    // height group defaults to its second button. The keys are spelt without umlauts.
    gruppen_ = {{
        {QStringLiteral("Ausdruck"), 0, knoepfe(rbAusdruck)},
        {QStringLiteral("AusdruckSchueler"), 0, knoepfe(rbAusdruckSchueler)},
        {QStringLiteral("AusdruckProben"), 0, knoepfe(rbAusdruckProben)},
        {QStringLiteral("AusdruckNoten1"), 0, knoepfe(rbAusdruckNoten1)},
        {QStringLiteral("AusdruckNoten2"), 0, knoepfe(rbAusdruckNoten2)},
        {QStringLiteral("AusdruckBeurteilungBreite"), 0, knoepfe(rbAusdruckBeurteilungBreite)},
        {QStringLiteral("AusdruckBeurteilungHoehe"), 1, knoepfe(rbAusdruckBeurteilungHöhe)},
    }};
}

void dlgDruckAuswahl::Form_Load()
{
    // Every shown choice is stored as a click would store it; an open preview is drawn
    // again once, and only when that changed a stored value.
    laden_ = true;
    geaendert_ = false;
    for (Gruppe& g : gruppen_) {
        const QString vorgabe = QString::number(g.vorgabeIndex + 1);
        // The choice is stored again as it is read, so an unreadable or out-of-range value is
        // replaced by the default.
        gruppeWaehlen(g, OptionsIndex(GetSetting(g.schluessel, vorgabe), int(g.knoepfe.size()), g.vorgabeIndex));
    }
    for (const Feld& f : felder_)
        f.box->SetText(GetSetting(f.schluessel, f.vorgabe));
    cbBLeertabelle->setChecked(LeertabelleAngekreuzt(GetSetting(QStringLiteral("AusdruckBeurteilungLeertabelle"),
                                                                QStringLiteral("1"))));
    // The tick is also written back, as "0" or "1".
    cbBLeertabelle_Click();
    // A tab outside 0 to 5 shows no frame.
    for (int i = 0; i < 6; ++i)
        fmAnsicht[i]->setVisible(i == tab_);
    laden_ = false;
    if (geaendert_)
        vorschauNeuZeichnen();
}

void dlgDruckAuswahl::gruppeWaehlen(Gruppe& g, int index)
{
    // An index outside the group is ignored, and nothing is stored.
    if (index < 0 || index >= int(g.knoepfe.size()))
        return;
    g.knoepfe[index]->setChecked(true);
    speichern(g.schluessel, QString::number(index + 1));
    // The line-weight group is reloaded through AusdruckstaerkeLaden and never triggers a preview
    // redraw.
    if (g.schluessel == QLatin1String("Ausdruck"))
        AusdruckstaerkeLaden(); // the line weights change no preview
    else
        vorschauNeuZeichnen();
}

void dlgDruckAuswahl::speichern(const QString& schluessel, const QString& wert)
{
    // A key not yet stored reads as empty, so storing any non-empty value for it counts as a
    // change during loading.
    if (laden_ && GetSetting(schluessel, QString()) != wert && schluessel != QLatin1String("Ausdruck"))
        geaendert_ = true;
    SaveSetting(schluessel, wert);
}

void dlgDruckAuswahl::vorschauNeuZeichnen()
{
    // The preview is redrawn only outside loading and only when it is open.
    if (!laden_ && DruckansichtSichtbar())
        DruckansichtZeichnen();
}

void dlgDruckAuswahl::feldPruefen(const Feld& f)
{
    // A value out of range is replaced by the default before the message. Example: a width of 20
    // cm exceeds 15, so "6" is stored.
    if (!ImBereich(f.box->Text(), f.min, f.max)) {
        f.box->SetText(f.vorgabe);
        MsgBox(f.meldung);
    }
    speichern(f.schluessel, f.box->Text());
    vorschauNeuZeichnen();
}

void dlgDruckAuswahl::rbAusdruck_Click(int index) { gruppeWaehlen(gruppen_[0], index); }
void dlgDruckAuswahl::rbAusdruckSchueler_Click(int index) { gruppeWaehlen(gruppen_[1], index); }
void dlgDruckAuswahl::rbAusdruckProben_Click(int index) { gruppeWaehlen(gruppen_[2], index); }
void dlgDruckAuswahl::rbAusdruckNoten1_Click(int index) { gruppeWaehlen(gruppen_[3], index); }
void dlgDruckAuswahl::rbAusdruckNoten2_Click(int index) { gruppeWaehlen(gruppen_[4], index); }
void dlgDruckAuswahl::rbAusdruckBeurteilungBreite_Click(int index) { gruppeWaehlen(gruppen_[5], index); }
void dlgDruckAuswahl::rbAusdruckBeurteilungHöhe_Click(int index) { gruppeWaehlen(gruppen_[6], index); }

void dlgDruckAuswahl::cbBLeertabelle_Click()
{
    speichern(QStringLiteral("AusdruckBeurteilungLeertabelle"),
              cbBLeertabelle->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    vorschauNeuZeichnen();
}

void dlgDruckAuswahl::schliessen(Ausgang ausgang)
{
    ausgang_ = ausgang;
    // Cancel ends the dialog as rejected; print and preview end it as accepted.
    done(ausgang == Ausgang::Abbruch ? QDialog::Rejected : QDialog::Accepted);
}

void dlgDruckAuswahl::btOK_Click()
{
    // A number still being typed is checked and stored before the print.
    FokusVerschieben(btOK);
    schliessen(Ausgang::Drucken);
}

void dlgDruckAuswahl::btAbbruch_Click()
{
    schliessen(Ausgang::Abbruch);
}

void dlgDruckAuswahl::btPrintPreview_Click()
{
    FokusVerschieben(btPrintPreview);
    // The preview is prepared while the dialog still exists, before it closes.
    VorschauVorbereiten();
    schliessen(Ausgang::Vorschau);
}

void dlgDruckAuswahl::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The boxes have their final size only now; they show their thumbnails afresh.
    for (PictureBox* p : picAusdruckProben)
        p->Cls();
    for (PictureBox* p : picAusdruckNoten1)
        p->Cls();
    for (PictureBox* p : picAusdruckNoten2)
        p->Cls();
}

void dlgDruckAuswahl::reject()
{
    // Escape or the window's close button also count as cancel, so DruckauswahlZeigen's loop ends.
    ausgang_ = Ausgang::Abbruch;
    QDialog::reject();
}

void DruckauswahlZeigen()
{
    frmMain* f = Hauptfenster;
    // "Vorschau" closes the dialog and opens a fresh one beside the preview: a loop, so
    // dialogs never nest.
    for (;;) {
        // Each pass builds a new dialog, which reads the settings the last one stored. Without a
        // main window it opens on tab 0.
        dlgDruckAuswahl dialog(f ? f->tabAnsicht->Tab() : 0, f);
        ModalZeigen(dialog);
        switch (dialog.ErgebnisAusgang()) {
        case dlgDruckAuswahl::Ausgang::Drucken:
            AusdruckStarten();
            return;
        case dlgDruckAuswahl::Ausgang::Vorschau:
            DruckansichtOeffnen();
            // This break leaves only the switch; the loop shows the dialog again beside the open
            // preview.
            break;
        case dlgDruckAuswahl::Ausgang::Abbruch:
            return;
        }
    }
}
