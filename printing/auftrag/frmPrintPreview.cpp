/*
 * The preview window owns one Vorschaubild surface over its picPrinter box and registers it as
 * VorschauFlaeche while it exists. DruckansichtZeichnen is the one drawing path: it sets the shown
 * tab's orientation and asks VorschauRegel whether to draw, to ask for a width or to hide the
 * picture. To draw, it points Zeichenziel at the surface, scales it to the printer's area in
 * centimetres and runs the tab's printout. A width request comes back through resizeEvent, which
 * redraws while the window is visible; a 300 ms timer covers a request that brings no resize.
 */
#include "printing/auftrag/frmPrintPreview.h"

#include <QPointer>
#include <QTimer>

#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Drucker.h"
#include "platform/steuerelemente/Forms.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/Twips.h"
#include "printing/BildfeldFlaeche.h"
#include "printing/auftrag/Ausdrucktabelle.h"
#include "printing/auftrag/Druckansicht.h"
#include "printing/auftrag/Druckerflaeche.h"
#include "printing/auftrag/Vorschauregel.h"

namespace {
// QPointer becomes null when the window, deleted on close, goes away, so the next fenster() builds
// a new one.
QPointer<frmPrintPreview>& fensterZeiger()
{
    static QPointer<frmPrintPreview> f;
    return f;
}

// The page picture's surface: a picture box surface that the printouts know as the preview.
class Vorschaubild : public BildfeldFlaeche {
public:
    using BildfeldFlaeche::BildfeldFlaeche;
    // Only Art differs from the picture box surface, so the printouts take their preview choices
    // on it.
    Zeichenart Art() const override { return Zeichenart::Vorschau; }
};

int aktuellerTab()
{
    // -1 without a main window; callers act only on tabs 0 to 4.
    return Hauptfenster ? Hauptfenster->tabAnsicht->Tab() : -1;
}

frmPrintPreview& fenster()
{
    if (!fensterZeiger()) {
        fensterZeiger() = new frmPrintPreview;
        FormLaden(fensterZeiger());
    }
    return *fensterZeiger();
}
}

frmPrintPreview::frmPrintPreview() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Druckansicht"));
    // Closing deletes the window, and its destructor unregisters the surface.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette grau = palette();
    grau.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grau);
    // The client size minus the margins of 75 and 105 twips gives 3855 x 5775, the picture's
    // initial size below.
    resize(TwipsZuPixel(4035), TwipsZuPixel(5955));

    spShadow = new QWidget(this);
    spShadow->setObjectName(QStringLiteral("spShadow"));
    spShadow->setAutoFillBackground(true);
    QPalette schatten = spShadow->palette();
    schatten.setColor(QPalette::Window, QColor(64, 64, 64));
    spShadow->setPalette(schatten);
    // The shadow lies 30 twips right of and below the picture; created first, it stacks under
    // picPrinter.
    Verschieben(spShadow, VorschauRandOben + VorschauSchatten, VorschauRandOben + VorschauSchatten, 3855, 5775);

    picPrinter = new PictureBox(QStringLiteral("picPrinter"), this);
    picPrinter->SetBackColor(Qt::white);
    Verschieben(picPrinter, VorschauRandOben, VorschauRandOben, 3855, 5775);

    // The window owns the surface and deletes it in its destructor.
    auto* f = new Vorschaubild(picPrinter);
    flaeche_ = f;
    VorschauFlaeche = f;
}

frmPrintPreview::~frmPrintPreview()
{
    // Zeichenziel and VorschauFlaeche are cleared before the delete, so neither keeps a freed
    // surface.
    if (Zeichenziel == flaeche_)
        Zeichenziel = nullptr;
    if (VorschauFlaeche == flaeche_)
        VorschauFlaeche = nullptr;
    delete flaeche_;
}

void frmPrintPreview::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmPrintPreview::Form_Resize()
{
    // The first showing draws once its own way (DruckansichtOeffnen).
    if (isVisible())
        DruckansichtZeichnen();
}

frmPrintPreview* Vorschaufenster()
{
    return fensterZeiger();
}

void VorschauVorbereiten()
{
    // The printer surface gets the same unit that AusdruckStarten sets before printing.
    DruckerflaecheHolen().SetScaleMode(Skalenmodus::Zentimeter);
    Zeichenziel = &fenster().Flaeche();
}

void DruckansichtOeffnen()
{
    frmPrintPreview& f = fenster();
    if (!f.isVisible())
        f.show();
    f.raise();
    f.activateWindow();
    // Draws even when the window was already visible, so a repeated preview command refreshes the
    // page.
    DruckansichtZeichnen();
}

bool DruckansichtSichtbar()
{
    return fensterZeiger() && fensterZeiger()->isVisible();
}

void DruckansichtVerbergen()
{
    if (fensterZeiger())
        fensterZeiger()->hide();
}

void DruckansichtZeichnen()
{
    frmPrintPreview* f = fensterZeiger();
    if (!f || !f->isVisible())
        return;
    const int tab = aktuellerTab();
    // The orientation is set before the page size is read below, so the picture takes the tab's
    // proportions.
    if (tab >= 0 && tab <= 4)
        DruckerAusrichtungSetzen(AusrichtungDesTabs(tab));
    // A request still open when this runs means the window system did not give that width, so the
    // rule fits the picture instead of asking again, which keeps a refused width from repeating
    // requests.
    const bool fest = f->isMaximized() || f->isFullScreen() || f->BreiteAngefordert();
    const Vorschaumass m = VorschauRegel(PixelZuTwips(f->width()), PixelZuTwips(f->height()),
                                         DruckerSeitenbreiteTwips(), DruckerSeitenhoeheTwips(), fest);
    switch (m.art) {
    case Vorschaumass::BreiteSetzen: {
        // The resize that follows draws; a width the window system refuses is noticed
        // by the next resize or, failing one, shortly after.
        f->SetBreiteAngefordert(true);
        QPointer<frmPrintPreview> p = f;
        // The QPointer guards against the window being deleted within the 300 ms; the draw happens
        // only if no resize has cleared the flag.
        QTimer::singleShot(300, f, [p] {
            if (p && p->BreiteAngefordert())
                DruckansichtZeichnen();
        });
        // Only the width changes; the height stays.
        f->resize(TwipsZuPixel(m.clientBreite), f->height());
        return;
    }
    case Vorschaumass::Nichts:
        f->SetBreiteAngefordert(false);
        // Nothing fits: the picture and shadow are hidden until a later draw shows them.
        f->picPrinter->hide();
        f->spShadow->hide();
        return;
    case Vorschaumass::Zeichnen:
        break;
    }
    f->SetBreiteAngefordert(false);
    Zeichenflaeche& flaeche = f->Flaeche();
    // Set on each draw, since a print points Zeichenziel at the printer.
    Zeichenziel = &flaeche;
    const int b = TwipsZuPixel(m.bildBreite);
    const int h = TwipsZuPixel(m.bildHoehe);
    f->picPrinter->resize(b, h);
    f->spShadow->resize(b, h);
    f->picPrinter->show();
    f->spShadow->show();
    // The picture's user scale is the printer's drawable area in centimetres, so the printout's
    // coordinates fall where they would on paper.
    flaeche.SetScaleWidth(float(DruckerFlaecheBreiteCm()));
    flaeche.SetScaleHeight(float(DruckerFlaecheHoeheCm()));
    // Clears the previous page before the printout draws.
    flaeche.Cls();
    if (tab >= 0 && tab <= 4)
        AusdruckeDerTabs()[tab]();
    flaeche.Anzeigen();
}

void DruckvorschauZeigen()
{
    VorschauVorbereiten();
    DruckansichtOeffnen();
}
