/*
 * A dialog that cuts passport photos out of a group photo. BildermanagerZeigen builds it, calls
 * Form_Activate to find the photo folders and fill the class list, and then shows it modally.
 * Choosing a file loads the group photo; clicks and the slider set the cut-out's centre and size,
 * and AusschnittZeichnen draws the framed photo and the cut-out. Choosing a class fills
 * tblBSchueler, whose hidden second column holds each student's record index. PassbilderMarkieren
 * colours rows that have a photo, and PassbildSpeichern writes the cut-out box as a BMP under
 * Passbilder/<year>/<class>/<name>.bmp.
 */
#include "mainwindow/passbilder/dlgBildermanager.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/passbilder/Bildermanager.h"
#include "mainwindow/passbilder/Dateilisten.h"
#include "mainwindow/passbilder/PassbildPfad.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Knopf.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/Twips.h"
#include "platform/steuerelemente/Zeitgeber.h"

namespace {
// The outer frame around the inner area, as the designed positions count it.
constexpr int RahmenBreite = 50;
constexpr int RahmenHoehe = 235;

// Gruen marks names whose photo file exists, ZeilenFarbe is the current row's background, and
// RahmenFarbe is the frame drawn around the cut-out on the group photo.
const QColor Gruen(0, 160, 0);
const QColor ZeilenFarbe(240, 220, 220);
const QColor RahmenFarbe(255, 255, 0);

// QPainter works in pixels, so each of the rectangle's four twip values is divided by
// TwipsProPixel.
QRectF inPixeln(const Rechteck& r)
{
    return QRectF(r.x / TwipsProPixel, r.y / TwipsProPixel, r.breite / TwipsProPixel, r.hoehe / TwipsProPixel);
}

// Twips per pixel of a picture at its own resolution (96 dpi when it names none).
double TwipsProBildpunkt(int punkteProMeter)
{
    // 1440 twips per inch divided by 0.0254 metres per inch gives twips per metre. Example: 3780
    // dots per metre gives about 15.0, and 11811 gives about 4.8.
    return punkteProMeter > 0 ? 1440.0 / 0.0254 / punkteProMeter : double(TwipsProPixel);
}

// One folder level; errors are the caller's to ignore.
void OrdnerAnlegen(const QString& pfad)
{
    const QFileInfo info(pfad);
    // A dangling link counts as present, so mkdir is not tried over it. mkdir makes a single
    // level, so the parent must already exist.
    if (!info.exists() && !info.isSymLink())
        QDir().mkdir(pfad);
}

QString ordnerDerDatei(const QString& datei)
{
    const qsizetype trenner = std::max(datei.lastIndexOf(u'/'), datei.lastIndexOf(u'\\'));
    // The trailing separator is kept: "/home/u/noten.db" gives "/home/u/". A name without a
    // separator gives an empty folder.
    return trenner < 0 ? QString() : datei.left(trenner + 1);
}

template <class T>
T* benannt(T* w, const QString& name)
{
    // Returns the same pointer, so a widget can be created and named in one expression.
    w->setObjectName(name);
    return w;
}

QPushButton* knopf(const QString& name, const QString& text, QWidget* eltern)
{
    auto* b = benannt(new Knopf(text, eltern), name);
    // Stops a button from turning into the default just because it has the focus, so Return does
    // not press it.
    b->setAutoDefault(false);
    return b;
}
}

dlgBildermanager::dlgBildermanager(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgBildermanager"));
    setWindowTitle(QStringLiteral("Bildermanager zum Erstellen von Passbildern der Schüler"));
    // The designed minimum of 11000 by 6000 twips includes the frame, so the frame is subtracted
    // here. Form_Resize adds it back.
    setMinimumSize(TwipsZuPixel(11000 - RahmenBreite), TwipsZuPixel(6000 - RahmenHoehe));

    // Verschieben takes the designed position and size in twips. Form_Resize later moves and
    // stretches most of these widgets.
    Drive1 = new Laufwerksliste(QStringLiteral("Drive1"), this);
    Verschieben(Drive1, 120, 240, 2895, 315);
    Dir1 = new Ordnerliste(QStringLiteral("Dir1"), this);
    Verschieben(Dir1, 120, 600, 2895, 3690);
    File1 = new Dateiliste(QStringLiteral("File1"), this);
    Verschieben(File1, 120, 4320, 2895, 4575);

    picBBild = new PictureBox(QStringLiteral("picBBild"), this);
    Verschieben(picBBild, 3120, 240, 5895, 4815);

    fBildFunktionen = benannt(new QWidget(this), QStringLiteral("fBildFunktionen"));
    Verschieben(fBildFunktionen, 3120, 5280, 3495, 3615);
    Label1 = benannt(new QLabel(QStringLiteral("Ausschnitt-Größe:"), fBildFunktionen), QStringLiteral("Label1"));
    Verschieben(Label1, 120, 120, 2535, 255);
    sAusschnittgröße = benannt(new QSlider(Qt::Horizontal, fBildFunktionen), QStringLiteral("sAusschnittgröße"));
    // The slider's value is the cut-out size that AusschnittImFoto receives. The arrow keys on the
    // photo step it through AusschnittKleiner and AusschnittGroesser.
    sAusschnittgröße->setRange(AusschnittMin, AusschnittMax);
    sAusschnittgröße->setValue(AusschnittVorgabe);
    Verschieben(sAusschnittgröße, 0, 360, 3375, 375);
    lbHilfe = benannt(new QLabel(fBildFunktionen), QStringLiteral("lbHilfe"));
    lbHilfe->setWordWrap(true);
    lbHilfe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Verschieben(lbHilfe, 120, 960, 3135, 2655);

    picBAusschnitt = new PictureBox(QStringLiteral("picBAusschnitt"), this);
    // Only picBBild takes keys. The two preview boxes never take the focus, so the arrow keys keep
    // working on the photo.
    picBAusschnitt->setFocusPolicy(Qt::NoFocus);
    Verschieben(picBAusschnitt, 6840, 5280, 2175, 2895);
    btBBildÜbernehmen = knopf(QStringLiteral("btBBildÜbernehmen"),
                              QStringLiteral("Ausschnitt als Passbild für Schüler übernehmen"), this);
    Verschieben(btBBildÜbernehmen, 6840, 8280, 2175, 495);

    fSchüler = benannt(new QGroupBox(QStringLiteral("Schüler-Bilder"), this), QStringLiteral("fSchüler"));
    Verschieben(fSchüler, 9240, 120, 2415, 8775);
    Label2 = benannt(new QLabel(QStringLiteral("Klasse:"), fSchüler), QStringLiteral("Label2"));
    Verschieben(Label2, 120, 270, 615, 255);
    cbBKlasse = new ComboBox(QStringLiteral("cbBKlasse"), fSchüler, ComboBox::Art::Eingabe);
    Verschieben(cbBKlasse, 720, 240, 1575, 315);
    tblBSchueler = new Grid(QStringLiteral("tblBSchueler"), fSchüler);
    // Column 0 holds the name and column 1 the record index. SchuelertabelleFuellen gives column 1
    // zero width. Row 0 is the fixed header.
    tblBSchueler->SetCols(2);
    tblBSchueler->SetRows(2);
    tblBSchueler->SetFixedRows(1);
    tblBSchueler->SetFixedCols(0);
    tblBSchueler->setToolTip(
        QStringLiteral("Doppelklick auf einen Namen übernimmt den Ausschnitt als Passbild für den Schüler"));
    Verschieben(tblBSchueler, 120, 600, 2175, 4455);
    picBPassbild = new PictureBox(QStringLiteral("picBPassbild"), fSchüler);
    picBPassbild->setFocusPolicy(Qt::NoFocus);
    Verschieben(picBPassbild, 120, 5160, 2175, 2895);
    btBBildLöschen = knopf(QStringLiteral("btBBildLöschen"), QStringLiteral("Passbild löschen"), fSchüler);
    Verschieben(btBBildLöschen, 120, 8160, 2175, 495);

    // White boxes show where the photos go before there is one.
    for (PictureBox* box : {picBBild, picBAusschnitt, picBPassbild})
        box->SetBackColor(palette().color(QPalette::Base));

    // tmFiles polls the lists; it is started at the end of the constructor. tmBild, with the short
    // interval, runs one redraw after mouse input and then turns itself off.
    tmFiles = new Zeitgeber(QStringLiteral("tmFiles"), this, 1000);
    tmBild = new Zeitgeber(QStringLiteral("tmBild"), this, 1);

    // The lists start in the working folder, the drive list on the database's volume.
    QString start = QDir::currentPath();
    const QString datei = GetSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
    const QString dbOrdner = datei == QLatin1String("Unbenannt") ? QString() : ordnerDerDatei(datei);
    if (!dbOrdner.isEmpty() && QFileInfo(dbOrdner).isDir()) {
        Drive1->SetDrive(dbOrdner);
        const QString wurzel = Drive1->Drive();
        // Example: working folder /home/u, database in /media/stick/db/, volume root /media/stick.
        // The working folder is not under that root, so the lists start at /media/stick/db/. If
        // the database lies on the "/" volume, the working folder stays.
        if (wurzel != QLatin1String("/") && !start.startsWith(wurzel + u'/') && start != wurzel)
            start = dbOrdner;
    } else {
        Drive1->SetDrive(start);
    }
    Dir1->SetPath(start);
    // File1 takes its path from Dir1 rather than from start, so both lists show the same folder.
    File1->SetPath(Dir1->Path());

    // The handlers are attached only after the lists were seeded, so the SetDrive and SetPath
    // calls above run no handler of this dialog.
    Drive1->Change = [this] { Drive1_Change(); };
    Dir1->Change = [this] { Dir1_Change(); };
    File1->Click = [this] { File1_Click(); };
    File1->KeyUp = [this](int& k, int s) { File1_KeyUp(k, s); };
    picBBild->MouseDown = [this](int b, int s, int x, int y) { picBBild_MouseDown(b, s, x, y); };
    picBBild->MouseMove = [this](int b, int s, int x, int y) { picBBild_MouseMove(b, s, x, y); };
    picBBild->KeyDown = [this](int& k, int s) { picBBild_KeyDown(k, s); };
    connect(sAusschnittgröße, &QSlider::valueChanged, this, [this] { sAusschnittgröße_Scroll(); });
    tmBild->Timer = [this] { tmBild_Timer(); };
    tmFiles->Timer = [this] { tmFiles_Timer(); };
    cbBKlasse->Click = [this] { cbBKlasse_Click(); };
    // Typing in the class box also refills the table, just as choosing from the list does.
    cbBKlasse->Change = [this] { cbBKlasse_Click(); };
    tblBSchueler->EnterCell = [this] { tblBSchueler_EnterCell(); };
    tblBSchueler->MouseUp = [this](int b, int s, int x, int y) { tblBSchueler_MouseUp(b, s, x, y); };
    tblBSchueler->DblClick = [this] { tblBSchueler_DblClick(); };
    connect(btBBildÜbernehmen, &QPushButton::clicked, this, [this] { btBBildÜbernehmen_Click(); });
    connect(btBBildLöschen, &QPushButton::clicked, this, [this] { btBBildLöschen_Click(); });

    // This resize reaches Form_Resize, which lays out nothing until Form_Activate has set bereit_.
    resize(TwipsZuPixel(11805), TwipsZuPixel(9090));
    tmFiles->SetEnabled(true);
}

void dlgBildermanager::Form_Activate()
{
    bereit_ = true;
    lbHilfe->setText(QStringList{
        QStringLiteral("Anleitung zum Erstellen von Schülerpassbildern:"),
        QString(),
        QStringLiteral("1) Wählen Sie links ein Gruppenfoto aus"),
        QStringLiteral("2) Wählen Sie oben mit der Maus einen Ausschnitt aus (die Ausschnittgröße können Sie mit dem "
                       "Schieberegler oder mit den Cursortasten rauf/runter verändern)"),
        QStringLiteral("3) Wählen Sie rechts den dazugehörigen Schüler und drücken den Knopf 'Ausschnitt als Passbild "
                       "für Schüler übernehmen' (oder Doppelklick auf Schüler)."),
    }.join(QStringLiteral("\r\n")));
    // fotoWurzel_ ends in "/". chopped(1) drops that slash so the folder itself can be created.
    fotoWurzel_ = ::PassbildOrdner();
    passbildOrdner_.clear();
    const QString jahrteil = PassbildJahrteil(Parameter.AktJahr);
    // With no photo folder or an invalid year part, passbildOrdner_ stays empty. That blocks
    // saving and deleting through speichernMoeglich and turns every row's photo path empty.
    if (!fotoWurzel_.isEmpty() && PassbildNamensteilGueltig(jahrteil)) {
        OrdnerAnlegen(fotoWurzel_.chopped(1));
        // Example: AktJahr "2006/07" gives ".../Passbilder/2006-07" with no trailing slash, which
        // is why PassbildSpeichern adds one before the class.
        passbildOrdner_ = fotoWurzel_ + jahrteil;
    }
    // This runs last because marking the rows needs passbildOrdner_ and fotoWurzel_.
    KlassenlisteFuellen();
}

void dlgBildermanager::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void dlgBildermanager::Form_Resize()
{
    if (!bereit_ || isMinimized())
        return;
    // bereit_ is cleared during the layout, so a resize event that arrives meanwhile returns at
    // once.
    bereit_ = false;
    // w and h are the outer size in twips, frame included, because the offsets below count from
    // the outer edges. For example, h - 1150 puts the delete button 1150 twips above the bottom.
    const int w = PixelZuTwips(width()) + RahmenBreite;
    const int h = PixelZuTwips(height()) + RahmenHoehe;
    // Order matters below: picBPassbild's top is set before the table height is computed from it,
    // fSchüler's left before picBBild's width, and picBBild's width before the widths derived from
    // it.
    HoeheSetzen(File1, h - Oben(File1) - 450);
    HoeheSetzen(fSchüler, h - 550);
    ObenSetzen(btBBildLöschen, h - 1150);
    ObenSetzen(picBPassbild, h - 4120);
    ObenSetzen(btBBildÜbernehmen, h - 1030);
    ObenSetzen(picBAusschnitt, h - 4000);
    ObenSetzen(fBildFunktionen, Oben(picBAusschnitt));
    HoeheSetzen(picBBild, h - 4345);
    HoeheSetzen(tblBSchueler, Oben(picBPassbild) - Oben(tblBSchueler) - 100);
    LinksSetzen(fSchüler, w - Breite(fSchüler) - 200);
    BreiteSetzen(picBBild, Links(fSchüler) - Breite(File1) - 350);
    BreiteSetzen(fBildFunktionen, Breite(picBBild) - 2500);
    BreiteSetzen(lbHilfe, Breite(fBildFunktionen) - 240);
    BreiteSetzen(sAusschnittgröße, Breite(fBildFunktionen));
    LinksSetzen(picBAusschnitt, w - Breite(fSchüler) - Breite(picBAusschnitt) - 320);
    LinksSetzen(btBBildÜbernehmen, Links(picBAusschnitt));
    bereit_ = true;
    // picBBild's size may have changed, and the fit of the photo depends on it, so the photo is
    // drawn again.
    AusschnittZeichnen();
}

void dlgBildermanager::programmordnerZeigen()
{
    // Fallback used by tmFiles when the shown volume or folder has vanished; all three lists jump
    // to the program folder.
    const QString ordner = ProgrammOrdner();
    Drive1->SetDrive(ordner);
    Dir1->SetPath(ordner);
    File1->SetPath(ordner);
}

void dlgBildermanager::Drive1_Change()
{
    const QDir wurzel(Drive1->Drive());
    // For a missing or unreadable root, the folder and file lists keep what they showed.
    if (wurzel.exists() && wurzel.isReadable())
        Dir1->SetPath(wurzel.path());
}

void dlgBildermanager::Dir1_Change()
{
    File1->SetPath(Dir1->Path());
}

void dlgBildermanager::bilderLeeren()
{
    gruppenfoto_ = QImage();
    picBAusschnitt->Cls();
    picBBild->Cls();
}

void dlgBildermanager::File1_Click()
{
    gruppenfotoDatei_ = Dir1->Path() + u'/' + File1->FileName();
    // The last three characters, upper-cased, are looked up in the comma list. A file whose ending
    // is not found clears the photo and both boxes.
    const QString endung = gruppenfotoDatei_.right(3).toUpper();
    if (!QStringLiteral("JPG,GIF,BMP").contains(endung)) {
        bilderLeeren();
        return;
    }
    QImage bild;
    // A file that is gone, cannot be decoded or has no pixels gets a message. Both lists are then
    // read again, since the folder may have changed.
    if (!QFileInfo(gruppenfotoDatei_).isFile() || !bild.load(gruppenfotoDatei_) || bild.width() < 1
        || bild.height() < 1) {
        MsgBox(QStringLiteral("Das Bild hat ein ungültiges Format oder ist nicht mehr vorhanden!"));
        Dir1->Refresh();
        File1->Refresh();
        bilderLeeren();
        return;
    }
    gruppenfoto_ = bild;
    // The photo's size in twips at its own resolution. Example: 1200 pixels at 3780 dots per metre
    // gives about 18000 twips.
    fotoBreite_ = bild.width() * TwipsProBildpunkt(bild.dotsPerMeterX());
    fotoHoehe_ = bild.height() * TwipsProBildpunkt(bild.dotsPerMeterY());
    // Each new photo starts with the cut-out centred.
    mitteX_ = 0.5;
    mitteY_ = 0.5;
    AusschnittZeichnen();
}

void dlgBildermanager::File1_KeyUp(int& KeyCode, int)
{
    if (KeyCode != Taste::Entf && KeyCode != Taste::Ruecktaste)
        return;
    // Nothing is asked when no file is selected; one question covers all selected files.
    const QStringList namen = File1->SelectedFiles();
    if (namen.isEmpty())
        return;
    if (MsgBox(QStringLiteral("Wollen Sie wirklich die markierten Dateien endgültig löschen?"), Knoepfe::JaNein)
        != Antwort::Ja)
        return;
    for (const QString& name : namen)
        QFile::remove(File1->Path() + u'/' + name);
    File1->Refresh();
}

void dlgBildermanager::tmFiles_Timer()
{
    const QDir wurzel(Drive1->Drive());
    // The volume or the shown folder vanished, for example because a stick was removed: the lists
    // fall back to the program folder.
    if (!wurzel.exists() || !wurzel.isReadable() || !QFileInfo(Dir1->Path()).isDir()) {
        programmordnerZeigen();
        return;
    }
    const QString name = File1->FileName();
    // Only a vanished current file refreshes the list; new files show after the next refresh.
    if (!name.isEmpty() && !QFileInfo::exists(File1->Path() + u'/' + name))
        File1->Refresh();
}

void dlgBildermanager::AusschnittZeichnen()
{
    // Without a photo, both boxes keep what they show; bilderLeeren clears them.
    if (gruppenfoto_.isNull())
        return;
    picBBild->Cls();
    // einpassung_ holds where the photo lies in picBBild and whether it fits. MitteAusPunkt uses
    // the same einpassung_ to map clicks back onto the photo.
    einpassung_ = Einpassen(Breite(picBBild), Hoehe(picBBild), fotoBreite_, fotoHoehe_);
    picBAusschnitt->Cls();
    // The cut-out box is cleared before this test, so a photo that does not fit leaves both boxes
    // empty.
    if (!einpassung_.gueltig)
        return;
    const Rechteck ausschnitt =
        AusschnittImFoto(sAusschnittgröße->value(), mitteX_, mitteY_, fotoBreite_, fotoHoehe_);
    {
        // The painter lives in its own block, so it has finished before Anzeigen shows the image.
        QPainter p(&picBBild->Bild());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(inPixeln(einpassung_.foto), gruppenfoto_);
        p.setPen(QPen(RahmenFarbe, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(inPixeln(RahmenInBox(ausschnitt, einpassung_)));
    }
    picBBild->Anzeigen();
    // The cut-out in the picture's own pixels; where it reaches beyond the photo the box
    // keeps its background.
    const double sx = gruppenfoto_.width() / fotoBreite_;
    const double sy = gruppenfoto_.height() / fotoHoehe_;
    const QRectF quelle(ausschnitt.x * sx, ausschnitt.y * sy, ausschnitt.breite * sx, ausschnitt.hoehe * sy);
    {
        QPainter p(&picBAusschnitt->Bild());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The cut-out is stretched over the whole box, whatever its shape in the photo.
        p.drawImage(QRectF(0, 0, picBAusschnitt->width(), picBAusschnitt->height()), gruppenfoto_, quelle);
    }
    picBAusschnitt->Anzeigen();
}

void dlgBildermanager::picBBild_MouseDown(int, int, int X, int Y)
{
    if (gruppenfoto_.isNull())
        return;
    MitteAusPunkt(einpassung_, X, Y, mitteX_, mitteY_);
    // The redraw is left to tmBild: several mouse events before it fires still give one redraw.
    tmBild->SetEnabled(true);
}

void dlgBildermanager::picBBild_MouseMove(int Button, int Shift, int X, int Y)
{
    // Dragging with the left button moves the centre as repeated clicks would.
    if (Button == Maustaste::Links)
        picBBild_MouseDown(Maustaste::Links, Shift, X, Y);
}

void dlgBildermanager::tmBild_Timer()
{
    AusschnittZeichnen();
    tmBild->SetEnabled(false);
}

void dlgBildermanager::picBBild_KeyDown(int& KeyCode, int)
{
    if (KeyCode != Taste::Runter && KeyCode != Taste::Hoch)
        return;
    const int wert = sAusschnittgröße->value();
    {
        // The blocker keeps setValue from running sAusschnittgröße_Scroll, so the photo is drawn
        // once, just below.
        const QSignalBlocker still(sAusschnittgröße);
        sAusschnittgröße->setValue(KeyCode == Taste::Runter ? AusschnittKleiner(wert) : AusschnittGroesser(wert));
    }
    KeyCode = 0; // the focus stays on the photo
    AusschnittZeichnen();
}

void dlgBildermanager::sAusschnittgröße_Scroll()
{
    AusschnittZeichnen();
}

void dlgBildermanager::KlassenlisteFuellen()
{
    // Each new class list starts with the names in stored order.
    namenVornameZuerst_ = 0;
    const int aktuell = AktSchuelerID >= 1 ? SchuelerIndex(AktSchuelerID) : -1;
    // Preselects the current student's class in the list.
    if (aktuell >= 0)
        AktKlasse = Schueler[aktuell].Klasse;
    cbBKlasse->Clear();
    int wahl = -1;
    for (int i = 0; i < AnzahlKlassen; ++i) {
        if (Klassen[i].Jahr != Parameter.AktJahr)
            continue;
        cbBKlasse->AddItem(Klassen[i].Name);
        // Only classes of the current year are listed, and the first one whose name equals
        // AktKlasse is chosen. Otherwise the first entry is chosen.
        if (wahl < 0 && Klassen[i].Name == AktKlasse)
            wahl = cbBKlasse->NewIndex();
    }
    if (cbBKlasse->ListCount() == 0) {
        // Without any class, the table keeps only its header and one empty row.
        tblBSchueler->SetRows(2);
        tblBSchueler->Clear();
        tblBSchueler->SetTextMatrix(0, 0, QStringLiteral("Schüler"));
        return;
    }
    cbBKlasse->SetListIndex(wahl >= 0 ? wahl : 0);
}

void dlgBildermanager::cbBKlasse_Click()
{
    // KlassenZerlegen fills Klassenteile from the chosen text, which SchuelertabelleFuellen reads.
    KlassenZerlegen(cbBKlasse->Text());
    SchuelertabelleFuellen();
}

void dlgBildermanager::SchuelertabelleFuellen()
{
    Grid& g = *tblBSchueler;
    g.setUpdatesEnabled(false);
    g.SetRows(2);
    g.Clear();
    // Up to 10 class parts, ending at the first empty one. For each part, the students of that
    // class in the current year are added in record order.
    for (int j = 0; j < 10 && !Klassenteile[j].isEmpty(); ++j) {
        for (int i = 0; i < AnzahlSchueler; ++i) {
            const SchuelerSatz& s = Schueler[i];
            if (s.Klasse != Klassenteile[j] || s.Jahr != Parameter.AktJahr)
                continue;
            QString name = s.Name;
            if (namenVornameZuerst_ == 1)
                name = NamenUmstellen(name);
            g.AddItem(QString());
            g.SetTextMatrix(g.Rows() - 1, 0, name);
            // The record index goes into the hidden column, where schuelerDerZeile reads it back.
            g.SetTextMatrix(g.Rows() - 1, 1, QString::number(i));
        }
    }
    g.SetTextMatrix(0, 0, QStringLiteral("Schüler"));
    // The name column takes the whole visible width; the index column gets zero width.
    g.SetColWidth(0, PixelZuTwips(g.viewport()->width()));
    g.SetColWidth(1, 0);
    // The table starts with the header and one empty row. Once students were added, that empty row
    // is removed. With none added it stays, and speichernMoeglich treats its empty name as no
    // student.
    if (g.Rows() >= 3)
        g.RemoveItem(1);
    if (g.Rows() >= 3)
        g.Sortieren(1, g.Rows() - 1, 0, Grid::Sortierung::TextAufsteigend);
    // A new list starts on its first student.
    EreignisseAktiv = false;
    g.SetRow(1);
    g.SetCol(0);
    g.setUpdatesEnabled(true);
    PassbilderMarkieren();
}

void dlgBildermanager::tblBSchueler_MouseUp(int, int, int, int Y)
{
    // Only a click above row 1, on the header, counts. It switches the name order and fills the
    // table again.
    if (tblBSchueler->Rows() < 2 || Y >= tblBSchueler->RowPos(1))
        return;
    namenVornameZuerst_ = 1 - namenVornameZuerst_;
    SchuelertabelleFuellen();
}

void dlgBildermanager::tblBSchueler_EnterCell()
{
    if (EreignisseAktiv)
        PassbilderMarkieren();
}

void dlgBildermanager::tblBSchueler_DblClick()
{
    PassbildSpeichern();
}

int dlgBildermanager::schuelerDerZeile(int zeile) const
{
    bool zahl = false;
    const int i = tblBSchueler->TextMatrix(zeile, 1).toInt(&zahl);
    // A cell that is not a number, or is out of range, gives -1.
    return zahl && i >= 0 && i < AnzahlSchueler ? i : -1;
}

QString dlgBildermanager::passbildDerZeile(int zeile) const
{
    const int i = schuelerDerZeile(zeile);
    // passbildOrdner_ serves only as a gate here; the path itself is built from fotoWurzel_ and
    // the current year.
    if (passbildOrdner_.isEmpty() || i < 0)
        return QString();
    return PassbildDateiAus(fotoWurzel_, Parameter.AktJahr, Schueler[i].Klasse, Schueler[i].Name);
}

void dlgBildermanager::PassbilderMarkieren()
{
    Grid& g = *tblBSchueler;
    // Events are off while the cells change, and the current row is restored at the end.
    EreignisseAktiv = false;
    const int gemerkt = g.Row();
    const QColor hintergrund = palette().color(QPalette::Base);
    picBPassbild->Cls();
    for (int r = 1; r < g.Rows(); ++r) {
        // Skips the empty placeholder row.
        if (g.TextMatrix(r, 0).isEmpty())
            continue;
        const QString datei = passbildDerZeile(r);
        const bool vorhanden = !datei.isEmpty() && QFileInfo(datei).isFile();
        g.SetCellBackColor(r, 0, r == gemerkt ? ZeilenFarbe : hintergrund);
        g.SetCellForeColor(r, 0, vorhanden ? Gruen : QColor(Qt::black));
        // Only the current row's photo is loaded. A file that fails to load leaves the box
        // cleared.
        if (r != gemerkt || !vorhanden)
            continue;
        QImage bild;
        if (bild.load(datei)) {
            QPainter p(&picBPassbild->Bild());
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(0, 0, picBPassbild->width(), picBPassbild->height()), bild);
        }
        picBPassbild->Anzeigen();
    }
    g.SetRow(gemerkt);
    EreignisseAktiv = true;
}

bool dlgBildermanager::speichernMoeglich() const
{
    // Needs a photo folder, a loaded group photo and a current row with a name.
    return !passbildOrdner_.isEmpty() && !gruppenfoto_.isNull()
        && !tblBSchueler->TextMatrix(tblBSchueler->Row(), 0).isEmpty();
}

void dlgBildermanager::PassbildSpeichern()
{
    if (!speichernMoeglich())
        return;
    const int zeile = tblBSchueler->Row();
    const QString ziel = passbildDerZeile(zeile);
    if (ziel.isEmpty())
        return; // a name that cannot stand in a path has no photo
    const SchuelerSatz& s = Schueler[schuelerDerZeile(zeile)];
    // The year folder comes before the class folder, because OrdnerAnlegen makes one level only.
    OrdnerAnlegen(passbildOrdner_);
    OrdnerAnlegen(passbildOrdner_ + u'/' + s.Klasse);
    const QFileInfo vorhanden(ziel);
    // A dangling link also counts as an existing photo, and overwriting it needs a yes.
    if (vorhanden.exists() || vorhanden.isSymLink()) {
        if (MsgBox(QStringLiteral("Es existiert schon ein Bild, soll es überschrieben werden?"), Knoepfe::JaNein)
            != Antwort::Ja)
            return;
    }
    // The copy covers only the box's visible size and has no alpha channel.
    const QImage bild = picBAusschnitt->Bild()
                            .copy(0, 0, picBAusschnitt->width(), picBAusschnitt->height())
                            .convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    // The BMP is encoded in memory first. Either the encoding or EigeneDateiSchreibenErsetzen
    // failing shows the warning.
    if (!bild.save(&puffer, "BMP") || !EigeneDateiSchreibenErsetzen(ziel, bytes))
        MsgBox(QStringLiteral("Das Passbild ") + ziel
                   + QStringLiteral(" konnte nicht gespeichert werden!\rMöglicherweise ist der Ordner "
                                    "schreibgeschützt oder der Datenträger voll. Ein vorhandenes Bild bleibt erhalten."),
               Knoepfe::OK, QStringLiteral("Warnung:"));
    // Marks the rows again, so a saved student turns green and the new photo shows.
    PassbilderMarkieren();
}

void dlgBildermanager::btBBildÜbernehmen_Click()
{
    PassbildSpeichern();
}

void dlgBildermanager::btBBildLöschen_Click()
{
    // Deleting uses the same gate as saving. Errors from the removal are not reported; the marking
    // shows the result.
    if (!speichernMoeglich())
        return;
    const QString datei = passbildDerZeile(tblBSchueler->Row());
    if (!datei.isEmpty())
        QFile::remove(datei);
    PassbilderMarkieren();
}

void BildermanagerZeigen()
{
    dlgBildermanager dialog(Hauptfenster);
    // Form_Activate runs before the modal show, so the folders and the class list are set when the
    // dialog appears.
    dialog.Form_Activate();
    ModalZeigen(dialog);
}
