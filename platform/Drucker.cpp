/*
 * Creates the program's single QPrinter on the first call to Drucker() and answers every printer
 * query and setting through it. A Qt post routine frees the printer at shutdown. Sizes come from
 * the printer's QPageLayout: twips for the whole page and centimetres for the area inside the
 * margins.
 */
#include "platform/Drucker.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>

namespace {
constexpr int Aufloesung = 600;

QPrinter*& druckerZeiger()
{
    // Starts null and is filled only by Drucker(); druckerFreigeben sets it back to null after
    // deleting.
    static QPrinter* drucker = nullptr;
    return drucker;
}

// Freed while the application object still exists; a printer outliving it would crash.
void druckerFreigeben()
{
    delete druckerZeiger();
    druckerZeiger() = nullptr;
}
}

QPrinter& Drucker()
{
    if (!druckerZeiger()) {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setResolution(Aufloesung);
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setPageOrientation(QPageLayout::Portrait);
        p->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        p->setFullPage(false);
        druckerZeiger() = p;
        // Registered only on the branch that creates the printer, so it is registered once for
        // each printer created.
        qAddPostRoutine(druckerFreigeben);
    }
    return *druckerZeiger();
}

bool DruckerKannBeginnen()
{
    const QPrinter& p = Drucker();
    // True for any output that is not PDF, and for PDF only once a file name is set.
    return p.outputFormat() != QPrinter::PdfFormat || !p.outputFileName().isEmpty();
}

void DruckerAufloesungSetzen()
{
    if (Drucker().resolution() != Aufloesung)
        Drucker().setResolution(Aufloesung);
}

int DruckerAusrichtung()
{
    // Only Landscape maps to 2; every other orientation reads as 1.
    return Drucker().pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void DruckerAusrichtungSetzen(int ausrichtung)
{
    Drucker().setPageOrientation(ausrichtung == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int DruckerSeitenbreiteTwips()
{
    // fullRect in inches times 1440 twips per inch, rounded: an upright A4 width of about 8.27 in
    // gives 11906.
    return int(std::lround(Drucker().pageLayout().fullRect(QPageLayout::Inch).width() * 1440));
}

int DruckerSeitenhoeheTwips()
{
    return int(std::lround(Drucker().pageLayout().fullRect(QPageLayout::Inch).height() * 1440));
}

double DruckerFlaecheBreiteCm()
{
    // paintRect leaves out the margins: 210 mm minus 2 × 5 mm is 200 mm, which gives 20.0 cm.
    return Drucker().pageLayout().paintRect(QPageLayout::Millimeter).width() / 10.0;
}

double DruckerFlaecheHoeheCm()
{
    return Drucker().pageLayout().paintRect(QPageLayout::Millimeter).height() / 10.0;
}
