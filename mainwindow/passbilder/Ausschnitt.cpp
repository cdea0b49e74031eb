/*
 * Carries out the fitting arithmetic declared in the header. Einpassen gives the fitted photo
 * rectangle and its scale. AusschnittImFoto places the cut-out in photo units, RahmenInBox maps it
 * into box units through that scale and offset, and MitteAusPunkt reverses the fit for a point in
 * the box.
 */
#include "mainwindow/passbilder/Ausschnitt.h"

#include "platform/Zahlen.h"

Einpassung Einpassen(double boxBreite, double boxHoehe, double fotoBreite, double fotoHoehe)
{
    Einpassung e;
    if (!(boxBreite > 0) || !(boxHoehe > 0) || !(fotoBreite > 0) || !(fotoHoehe > 0))
        return e;
    e.gueltig = true;
    // Both quotients in single precision, so that equal shapes compare equal.
    e.fuelltBreite = float(boxBreite / boxHoehe) <= float(fotoBreite / fotoHoehe);
    if (e.fuelltBreite) {
        e.foto.breite = boxBreite;
        e.foto.hoehe = boxBreite * fotoHoehe / fotoBreite;
        e.foto.x = 0;
        e.foto.y = (boxHoehe - e.foto.hoehe) / 2;
    } else {
        e.foto.hoehe = boxHoehe;
        e.foto.breite = boxHoehe * fotoBreite / fotoHoehe;
        e.foto.x = (boxBreite - e.foto.breite) / 2;
        e.foto.y = 0;
    }
    e.massstab = e.foto.breite / fotoBreite;
    return e;
}

Rechteck AusschnittImFoto(int groesse, double mitteX, double mitteY, double fotoBreite, double fotoHoehe)
{
    Rechteck r;
    r.breite = groesse / 1000.0 * fotoBreite;
    // Example: size 300 on a photo 2000 wide gives a cut-out 600 wide and 800 high.
    r.hoehe = r.breite * 4 / 3;
    r.x = mitteX * fotoBreite - r.breite / 2;
    r.y = mitteY * fotoHoehe - r.hoehe / 2;
    return r;
}

Rechteck RahmenInBox(const Rechteck& ausschnitt, const Einpassung& e)
{
    const double k = e.massstab;
    return Rechteck{ausschnitt.x * k + e.foto.x, ausschnitt.y * k + e.foto.y, ausschnitt.breite * k,
                    ausschnitt.hoehe * k};
}

bool MitteAusPunkt(const Einpassung& e, double x, double y, double& mitteX, double& mitteY)
{
    if (!e.gueltig || !(e.foto.breite > 0) || !(e.foto.hoehe > 0))
        return false;
    mitteX = (x - e.foto.x) / e.foto.breite;
    mitteY = (y - e.foto.y) / e.foto.hoehe;
    return true;
}

int AusschnittKleiner(int groesse)
{
    const double neu = groesse * 0.9;
    // Example: size 10 gives 9, which falls below the minimum, so the result stays 10; going up,
    // 1000 gives 1100, which is capped at 1000.
    return neu >= AusschnittMin ? RundenGerade(neu) : AusschnittMin;
}

int AusschnittGroesser(int groesse)
{
    const double neu = groesse * 1.1;
    return neu <= AusschnittMax ? RundenGerade(neu) : AusschnittMax;
}
