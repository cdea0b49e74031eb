#include "mainwindow/passbilder/Passbild.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/passbilder/PassbildPfad.h"
#include "mainwindow/Start.h"
#include "mainwindow/passbilder/frmFoto.h"
#include "mainwindow/frmMain.h"

namespace {
// What the photo displays show: kept here, so that a photo window loaded later shows it too.
struct Anzeige {
    QString titel = QStringLiteral("Passbild:");
    QImage bild;
};

Anzeige& anzeige()
{
    static Anzeige a;
    return a;
}

// Both photo displays stretch the picture over their size.
void bildSetzen(QLabel* anzeige, const QImage& bild)
{
    if (bild.isNull())
        anzeige->clear();
    else
        anzeige->setPixmap(QPixmap::fromImage(bild));
}
}

void PassbildAnzeigen()
{
    const QString ordner = PassbildOrdner();
    const int index = AktSchuelerID >= 1 ? SchuelerIndex(AktSchuelerID) : -1;
    QString name;
    QString datei;
    if (index >= 0) {
        const SchuelerSatz& s = Schueler[index];
        name = s.Name;
        datei = PassbildDateiAus(ordner, s.Jahr, s.Klasse, s.Name);
    }
    // A damaged file shows as no photo.
    QImage bild;
    if (!datei.isEmpty() && QFileInfo(datei).isFile())
        bild.load(datei);
    anzeige().titel = QStringLiteral("Passbild: ") + name;
    anzeige().bild = bild;
    if (Hauptfenster && Hauptfenster->picPFoto)
        bildSetzen(Hauptfenster->picPFoto, bild);
    if (frmFoto* fenster = FotofensterGeladen())
        PassbildZeigenIn(*fenster);
}

void PassbildZeigenIn(frmFoto& fenster)
{
    fenster.setWindowTitle(anzeige().titel);
    bildSetzen(fenster.picFoto, anzeige().bild);
}

void PassbildUmbenennen(int16_t Index, const QString& NeuerName)
{
    if (Index < 0 || Index >= AnzahlSchueler)
        return;
    const QString ordner = PassbildOrdner();
    const SchuelerSatz& s = Schueler[Index];
    const QString alt = PassbildDateiAus(ordner, s.Jahr, s.Klasse, s.Name);
    const QString neu = PassbildDateiAus(ordner, s.Jahr, s.Klasse, NeuerName);
    if (alt.isEmpty() || neu.isEmpty() || alt == neu || !QFileInfo(alt).isFile())
        return;
    // Never over another student's photo; a dangling link counts as present too.
    const QFileInfo ziel(neu);
    if (ziel.exists() || ziel.isSymLink())
        return;
    QFile::rename(alt, neu);
}
