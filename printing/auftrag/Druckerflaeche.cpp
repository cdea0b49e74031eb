/*
 * Every drawing on the printer surface passes through seiteOeffnen, so a page break asked for by
 * SeiteBeenden is issued with newPage only when the next shape or text arrives and a painter is
 * active. The device, its printable size and its resolution are read from the one printer on each
 * query rather than stored, so orientation and resolution set before a job apply to it.
 * AuftragBeginnen and AuftragBeenden bracket one printout: both end any painter and reset the page
 * flag. A failed begin is reported once, and Beginnen then refuses until the next AuftragBeginnen.
 */
#include "printing/auftrag/Druckerflaeche.h"

#include <QCoreApplication>
#include <QPrinter>

#include "platform/Drucker.h"
#include "platform/Meldung.h"

namespace {
const QString Startfehler = QStringLiteral(
    "Der Ausdruck konnte nicht gestartet werden. Bitte wählen Sie unter „Drucker einrichten...“ einen Drucker "
    "oder die Ausgabe in eine PDF-Datei.");

// A function-local static, so the pointer exists from the first call on; DruckerflaecheHolen and
// flaecheFreigeben share it.
Druckerflaeche*& flaecheZeiger()
{
    static Druckerflaeche* f = nullptr;
    return f;
}

// Freed before the printer, while the application object exists.
void flaecheFreigeben()
{
    // Both globals are cleared before the delete, so neither is left pointing at the freed
    // surface.
    if (Zeichenziel == flaecheZeiger())
        Zeichenziel = nullptr;
    if (DruckerFlaeche == flaecheZeiger())
        DruckerFlaeche = nullptr;
    delete flaecheZeiger();
    // Reset, so a later DruckerflaecheHolen would build a new surface.
    flaecheZeiger() = nullptr;
}
}

// The null device, 600 dpi and empty size passed here are not what is drawn with: the overrides of
// Geraet, Zeichengroesse and DpiX/DpiY answer with the printer's current values.
Druckerflaeche::Druckerflaeche() : MalerFlaeche(Zeichenart::Drucker, nullptr, 600, 600, {}, 0)
{
    SetFontName(QStringLiteral("Times New Roman"));
    SetFontSize(10);
}

Druckerflaeche& DruckerflaecheHolen()
{
    if (!flaecheZeiger()) {
        Drucker(); // the printer first, so it is freed after its surface
        flaecheZeiger() = new Druckerflaeche;
        // qAddPostRoutine runs flaecheFreigeben when the application object is destroyed.
        qAddPostRoutine(flaecheFreigeben);
    }
    // Assigned on every call, not only the first, so identity checks such as ZielIstDrucker find
    // this surface after any call.
    DruckerFlaeche = flaecheZeiger();
    return *flaecheZeiger();
}

QPaintDevice* Druckerflaeche::Geraet() const
{
    return &Drucker();
}

QSizeF Druckerflaeche::Zeichengroesse() const
{
    // QPrinter's page rectangle, the printable area inside the margins, in device pixels.
    return Drucker().pageRect(QPrinter::DevicePixel).size();
}

double Druckerflaeche::DpiX() const
{
    return Drucker().resolution();
}

double Druckerflaeche::DpiY() const
{
    return Drucker().resolution();
}

float Druckerflaeche::AussenbreiteTwips() const
{
    return float(DruckerSeitenbreiteTwips());
}

bool Druckerflaeche::Beginnen(QPainter& maler)
{
    // After a failed begin in the same job, neither another attempt nor another message.
    if (fehlgeschlagen_)
        return false;
    // The printer must pass DruckerKannBeginnen and the painter must begin; either failing counts
    // as the one failure.
    if (DruckerKannBeginnen() && maler.begin(&Drucker()))
        return true;
    // Reported once; the rest of the printout draws nothing.
    fehlgeschlagen_ = true;
    MsgBox(Startfehler, Knoepfe::OK);
    return false;
}

void Druckerflaeche::AuftragBeginnen()
{
    // Ends a painter left from earlier use, so the next drawing begins a new job.
    Beenden();
    fehlgeschlagen_ = false;
    neueSeite_ = false;
    SetFontBold(false);
    SetFontItalic(false);
}

void Druckerflaeche::SeiteBeenden()
{
    // A surface with nothing drawn yet has no page to finish, so no empty page is queued.
    if (Aktiv())
        neueSeite_ = true;
    SetFontBold(false);
    SetFontItalic(false);
}

void Druckerflaeche::AuftragBeenden()
{
    // Ending the painter ends the job; if nothing was drawn, no painter was begun and no job
    // exists.
    Beenden();
    neueSeite_ = false;
}

void Druckerflaeche::seiteOeffnen()
{
    // The break waits for the next drawing, so the SeiteBeenden after a printout's last page adds
    // no blank page.
    if (neueSeite_ && Aktiv())
        Drucker().newPage();
    neueSeite_ = false;
}

void Druckerflaeche::Linie(float x1, float y1, float x2, float y2)
{
    seiteOeffnen();
    MalerFlaeche::Linie(x1, y1, x2, y2);
}

void Druckerflaeche::Linie(float x1, float y1, float x2, float y2, const QColor& farbe)
{
    seiteOeffnen();
    MalerFlaeche::Linie(x1, y1, x2, y2, farbe);
}

void Druckerflaeche::Rechteck(float x1, float y1, float x2, float y2, const QColor& farbe)
{
    seiteOeffnen();
    MalerFlaeche::Rechteck(x1, y1, x2, y2, farbe);
}

void Druckerflaeche::RechteckGefuellt(float x1, float y1, float x2, float y2, const QColor& farbe)
{
    seiteOeffnen();
    MalerFlaeche::RechteckGefuellt(x1, y1, x2, y2, farbe);
}

void Druckerflaeche::Print(const QString& text)
{
    seiteOeffnen();
    MalerFlaeche::Print(text);
}

void Druckerflaeche::Cls()
{
    // Clearing counts as drawing, so it opens a pending page as the shapes and texts do.
    seiteOeffnen();
    MalerFlaeche::Cls();
}
