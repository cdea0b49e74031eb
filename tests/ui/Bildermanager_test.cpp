// The picture manager: a group photo chosen from the file list, the frame placed with the
// mouse and sized with the keys, the cut-out saved as a student's passport photo.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "controls/Eingaben.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/passbilder/Bildermanager.h"
#include "mainwindow/passbilder/Dateilisten.h"
#include "mainwindow/passbilder/dlgBildermanager.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/Twips.h"

namespace {
// Foreground colour of a name whose student has a saved passport photo; a name without a photo is
// black.
const QColor Gruen(0, 160, 0);


// Sets 2006/07 current, points AutoDatei at noten.txt in the test folder, adds three classes (one
// of 2005/06) and four students, and paints a group photo into bilder; fotos is the Passbilder
// folder beside that database, where the tests expect saved photos.
class Bildermanager : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        EreignisseAktiv = true;
        Parameter.AktJahr = QStringLiteral("2006/07");
        SaveSetting(QStringLiteral("AutoDatei"), TestDatei(QStringLiteral("noten.txt")));
        KlasseAnhaengen(KlasseSatz{QStringLiteral("2005/06"), QStringLiteral("4a")});
        KlasseAnhaengen(KlasseSatz{QStringLiteral("2006/07"), QStringLiteral("5a")});
        KlasseAnhaengen(KlasseSatz{QStringLiteral("2006/07"), QStringLiteral("5b")});
        schueler(10000, QStringLiteral("Zorn Max"), QStringLiteral("5a"));
        schueler(10001, QStringLiteral("Berg Anna"), QStringLiteral("5a"));
        schueler(10002, QStringLiteral("Adler Eva"), QStringLiteral("5b"));
        // Student 10003 is in a 5a of 2005/06, so the 2006/07 list of 5a must leave it out.
        schueler(10003, QStringLiteral("Alt Otto"), QStringLiteral("5a"), QStringLiteral("2005/06"));
        fotos = TestDatei(QStringLiteral("Passbilder"));

        // A group photo 400 x 300: left half red, right half blue.
        QImage bild(400, 300, QImage::Format_RGB32);
        bild.fill(Qt::red);
        // The blue right half lets one pixel tell which half a cut-out came from; the temporary
        // QPainter is destroyed at the end of this statement, before the image is saved.
        QPainter(&bild).fillRect(200, 0, 200, 300, Qt::blue);
        QDir().mkpath(TestDatei(QStringLiteral("bilder")));
        ASSERT_TRUE(bild.save(TestDatei(QStringLiteral("bilder/gruppe.bmp"))));
    }
    void TearDown() override { DefinitionenZuruecksetzen(); }

    static void schueler(int32_t id, const QString& name, const QString& klasse,
                         const QString& jahr = QStringLiteral("2006/07"))
    {
        SchuelerSatz s;
        s.ID = id;
        s.Name = name;
        s.Klasse = klasse;
        s.Jahr = jahr;
        SchuelerAnhaengen(s);
    }

    // Collects column 0 from row 1 on; row 0 is the heading.
    static QStringList namen(const Grid& g)
    {
        QStringList texte;
        for (int r = 1; r < g.Rows(); ++r)
            texte << g.TextMatrix(r, 0);
        return texte;
    }

    // Returns -1 when no row below the heading carries the name.
    static int zeileVon(const Grid& g, const QString& name)
    {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == name)
                return r;
        return -1;
    }

    // Shows the group photo of the test folder as the user picks it.
    static void gruppenfotoWaehlen(dlgBildermanager& dlg, const QString& name = QStringLiteral("gruppe.bmp"))
    {
        dlg.Dir1->SetPath(TestDatei(QStringLiteral("bilder")));
        const auto treffer = dlg.File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << name.toStdString();
        dlg.File1->setCurrentItem(treffer[0]);
    }

    QString fotos;
};

TEST_F(Bildermanager, AusschnittWirdPassbildUndNameGruen)
{
    AktSchuelerID = 10002; // Adler Eva: the dialog opens on her class, the tabs follow
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Modal("dlgBildermanager", [&](QDialog& d) {
        auto& dlg = static_cast<dlgBildermanager&>(d);
        dlg.show();
        QApplication::processEvents();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Bildermanager zum Erstellen von Passbildern der Schüler"));
        EXPECT_TRUE(dlg.lbHilfe->text().startsWith(QStringLiteral("Anleitung zum Erstellen von Schülerpassbildern:\r\n\r\n1)")));
        EXPECT_TRUE(QFileInfo(fotos).isDir());
        EXPECT_EQ(dlg.cbBKlasse->ListCount(), 2);
        EXPECT_EQ(dlg.cbBKlasse->Text(), QStringLiteral("5b"));
        EXPECT_EQ(namen(*dlg.tblBSchueler), QStringList({"Adler Eva"}));
        dlg.cbBKlasse->SetListIndex(0);
        const Grid& g = *dlg.tblBSchueler;
        EXPECT_EQ(namen(g), QStringList({"Berg Anna", "Zorn Max"}));
        EXPECT_EQ(g.CellForeColor(1, 0), QColor(Qt::black));

        gruppenfotoWaehlen(dlg);
        ASSERT_FALSE(dlg.Gruppenfoto().isNull());
        // A freshly loaded photo puts the frame centre at half the width and the size slider at
        // 300.
        EXPECT_EQ(dlg.MitteX(), 0.5);
        EXPECT_EQ(dlg.sAusschnittgröße->value(), 300);

        // A click into the red half a quarter from the left centres the frame there.
        const Einpassung& e = dlg.LetzteEinpassung();
        ASSERT_TRUE(e.gueltig);
        // e.foto is where the photo lies in picBBild, in twips; a quarter of its width and half
        // its height from its corner is relative position (0.25, 0.5), turned into pixels for the
        // click.
        const QPoint punkt(TwipsZuPixel(e.foto.x + e.foto.breite / 4), TwipsZuPixel(e.foto.y + e.foto.hoehe / 2));
        Klicken(dlg.picBBild, punkt);
        // Lets queued events run, twenty rounds of up to 5 ms, before the centre is read.
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_NEAR(dlg.MitteX(), 0.25, 0.01);
        EXPECT_NEAR(dlg.MitteY(), 0.5, 0.01);
        // Cursor keys on the photo size the frame.
        dlg.picBBild->setFocus();
        // Down takes 300 to 270, a tenth less; Up takes 270 to 297, a tenth more, so each step
        // scales with the current size rather than moving by a fixed amount.
        TasteDruecken(dlg.picBBild, Qt::Key_Down);
        EXPECT_EQ(dlg.sAusschnittgröße->value(), 270);
        TasteDruecken(dlg.picBBild, Qt::Key_Up);
        EXPECT_EQ(dlg.sAusschnittgröße->value(), 297);
        EXPECT_EQ(QApplication::focusWidget(), dlg.picBBild);

        dlg.tblBSchueler->SetRow(zeileVon(g, QStringLiteral("Berg Anna")));
        dlg.btBBildÜbernehmen->click();
        // Folder of photos, school year with '/' turned into '-', class, then the student's name
        // with .bmp.
        const QString datei = fotos + QStringLiteral("/2006-07/5a/Berg Anna.bmp");
        QImage gespeichert;
        ASSERT_TRUE(gespeichert.load(datei, "BMP"));
        // The saved photo is 145 x 193; its middle pixel (72, 96) is red because the frame centre
        // sits at 0.25 of the width.
        EXPECT_EQ(gespeichert.size(), QSize(145, 193));
        EXPECT_EQ(QColor(gespeichert.pixel(72, 96)), QColor(Qt::red)); // the cut-out lies in the red half
        EXPECT_EQ(g.CellForeColor(zeileVon(g, QStringLiteral("Berg Anna")), 0), Gruen);
        EXPECT_EQ(g.CellForeColor(zeileVon(g, QStringLiteral("Zorn Max")), 0), QColor(Qt::black));
        EXPECT_EQ(QColor(dlg.picBPassbild->Bild().pixel(50, 50)), QColor(Qt::red));

        // Saving again asks; No keeps the file, Yes replaces it.
        DateiBytesSchreiben(datei, "alt");
        dlg.tblBSchueler_DblClick();
        EXPECT_EQ(DateiBytes(datei), QByteArray("alt"));
        dlg.tblBSchueler_DblClick();
        EXPECT_TRUE(DateiBytes(datei).startsWith("BM"));
        EXPECT_EQ(g.CellForeColor(zeileVon(g, QStringLiteral("Berg Anna")), 0), Gruen);

        // A link at the photo's place is replaced, never written through: the photo it led
        // to (another student's) stays as it is.
        const QString anderes = fotos + QStringLiteral("/2006-07/5a/Zorn Max.bmp");
        DateiBytesSchreiben(anderes, "Max");
        QFile::remove(datei);
        ASSERT_TRUE(QFile::link(anderes, datei));
        dlg.tblBSchueler_DblClick();
        EXPECT_EQ(DateiBytes(anderes), QByteArray("Max"));
        EXPECT_FALSE(QFileInfo(datei).isSymLink());
        EXPECT_TRUE(DateiBytes(datei).startsWith("BM"));

        // Delete without a question: the name turns black, the photo box empties.
        dlg.btBBildLöschen->click();
        // The file goes, and the name colour and the photo box follow.
        EXPECT_FALSE(QFileInfo::exists(datei));
        EXPECT_EQ(g.CellForeColor(zeileVon(g, QStringLiteral("Berg Anna")), 0), QColor(Qt::black));
        EXPECT_NE(QColor(dlg.picBPassbild->Bild().pixel(50, 50)), QColor(Qt::red));
        d.reject();
    });
    // The three overwrite questions are answered in order: No and Yes for the two double clicks,
    // Yes for the save over the link; the first save asked nothing because no file existed yet.
    meldungen.Erwarte(QStringLiteral("Es existiert schon ein Bild, soll es überschrieben werden?"), Antwort::Nein,
                      QStringLiteral("Leistungskontor"));
    meldungen.Erwarte(QStringLiteral("Es existiert schon ein Bild, soll es überschrieben werden?"), Antwort::Ja);
    meldungen.Erwarte(QStringLiteral("Es existiert schon ein Bild, soll es überschrieben werden?"), Antwort::Ja);
    BildermanagerZeigen();
    dialoge.PruefeAlleGezeigt();
    // AktKlasse stays 5b, the class of AktSchuelerID, although 5a was chosen inside the dialog.
    EXPECT_EQ(AktKlasse, QStringLiteral("5b"));
}

// Before opening: a file for Adler Eva in 5b, a .bmp that holds no image, and a .jpeg.
TEST_F(Bildermanager, KlassenNamenUndBildauswahl)
{
    DateiBytesSchreiben(fotos + QStringLiteral("/2006-07/5b/Adler Eva.bmp"), "x");
    DateiBytesSchreiben(TestDatei(QStringLiteral("bilder/kaputt.bmp")), "kein Bild");
    DateiBytesSchreiben(TestDatei(QStringLiteral("bilder/Klasse.jpeg")), "egal");
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Modal("dlgBildermanager", [&](QDialog& d) {
        auto& dlg = static_cast<dlgBildermanager&>(d);
        dlg.show();
        QApplication::processEvents();
        const Grid& g = *dlg.tblBSchueler;
        // Opened without a current class: the first class, its first student chosen.
        EXPECT_EQ(dlg.cbBKlasse->Text(), QStringLiteral("5a"));
        EXPECT_EQ(namen(g), QStringList({"Berg Anna", "Zorn Max"}));
        EXPECT_EQ(g.Row(), 1);
        // The chosen row is marked by its background colour, row 1 only.
        EXPECT_EQ(g.CellBackColor(1, 0), QColor(240, 220, 220));
        EXPECT_NE(g.CellBackColor(2, 0), QColor(240, 220, 220));
        // A typed designation lists the students of both classes, sorted by name.
        dlg.cbBKlasse->SetText(QStringLiteral("5ab"));
        EXPECT_EQ(namen(g), QStringList({"Adler Eva", "Berg Anna", "Zorn Max"}));
        // Her photo file exists, so her name is green whatever it holds.
        EXPECT_EQ(g.CellForeColor(zeileVon(g, QStringLiteral("Adler Eva")), 0), Gruen);
        // A release on the heading turns the names, a second one back.
        const QPoint kopf(20, TwipsZuPixel(g.RowPos(0)) + 5);
        Klicken(dlg.tblBSchueler, kopf);
        EXPECT_EQ(namen(g), QStringList({"Anna Berg", "Eva Adler", "Max Zorn"}));
        Klicken(dlg.tblBSchueler, kopf);
        EXPECT_EQ(namen(g), QStringList({"Adler Eva", "Berg Anna", "Zorn Max"}));

        // Without a loaded group photo, saving and deleting do nothing.
        dlg.tblBSchueler->SetRow(1);
        // With no group photo loaded, deleting keeps the file of the chosen row.
        dlg.btBBildLöschen->click();
        EXPECT_TRUE(QFileInfo::exists(fotos + QStringLiteral("/2006-07/5b/Adler Eva.bmp")));

        gruppenfotoWaehlen(dlg, QStringLiteral("Klasse.jpeg")); // not a picture name: no message
        EXPECT_TRUE(dlg.Gruppenfoto().isNull());
        gruppenfotoWaehlen(dlg, QStringLiteral("kaputt.bmp"));
        EXPECT_TRUE(dlg.Gruppenfoto().isNull());
        d.reject();
    });
    // The only message expected is for kaputt.bmp.
    meldungen.Erwarte(QStringLiteral("Das Bild hat ein ungültiges Format oder ist nicht mehr vorhanden!"));
    BildermanagerZeigen();
}

// bilder holds alt.bmp and gruppe.bmp; Delete answered No keeps both, Backspace answered Yes
// removes both selected files, while the photo already loaded stays in memory.
TEST_F(Bildermanager, GruppenfotosLoeschenUndOrdnerWache)
{
    DateiBytesSchreiben(TestDatei(QStringLiteral("bilder/alt.bmp")), "alt");
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Modal("dlgBildermanager", [&](QDialog& d) {
        auto& dlg = static_cast<dlgBildermanager&>(d);
        gruppenfotoWaehlen(dlg);
        dlg.File1->selectAll();
        TasteDruecken(dlg.File1, Qt::Key_Delete); // No
        EXPECT_EQ(dlg.File1->count(), 2);
        TasteDruecken(dlg.File1, Qt::Key_Backspace); // Yes
        EXPECT_EQ(dlg.File1->count(), 0);
        EXPECT_FALSE(QFileInfo::exists(TestDatei(QStringLiteral("bilder/gruppe.bmp"))));
        EXPECT_FALSE(dlg.Gruppenfoto().isNull()); // the loaded photo stays

        // The shown folder vanishes: within a tick the lists go to the program's folder.
        ASSERT_TRUE(QDir(TestDatei(QStringLiteral("bilder"))).removeRecursively());
        // Calls the timer handler directly instead of waiting for the timer; both lists then move
        // to the programm folder.
        dlg.tmFiles_Timer();
        EXPECT_EQ(dlg.Dir1->Path(), TestDatei(QStringLiteral("programm")));
        EXPECT_EQ(dlg.File1->Path(), TestDatei(QStringLiteral("programm")));
        d.reject();
    });
    meldungen.Erwarte(QStringLiteral("Wollen Sie wirklich die markierten Dateien endgültig löschen?"), Antwort::Nein);
    meldungen.Erwarte(QStringLiteral("Wollen Sie wirklich die markierten Dateien endgültig löschen?"), Antwort::Ja);
    BildermanagerZeigen();
}

// A student named "../../noten" and a file standing where the 5b class folder would be: saving and
// deleting for that name must leave noten.bmp untouched, and the save for Adler Eva fails with the
// one expected warning.
TEST_F(Bildermanager, FehlerUndFremdeNamenBleibenSicher)
{
    schueler(10004, QStringLiteral("../../noten"), QStringLiteral("5a"));
    DateiBytesSchreiben(TestDatei(QStringLiteral("noten.bmp")), "db");
    // Where the class folder of 5b should be lies a file: the photo cannot be written.
    DateiBytesSchreiben(fotos + QStringLiteral("/2006-07/5b"), "kein Ordner");
    DialogSkript dialoge;
    MeldungsSkript meldungen;
    dialoge.Modal("dlgBildermanager", [&](QDialog& d) {
        auto& dlg = static_cast<dlgBildermanager&>(d);
        gruppenfotoWaehlen(dlg);
        const Grid& g = *dlg.tblBSchueler;
        dlg.cbBKlasse->SetText(QStringLiteral("5ab"));
        dlg.tblBSchueler->SetRow(zeileVon(g, QStringLiteral("../../noten")));
        dlg.btBBildÜbernehmen->click();
        dlg.btBBildLöschen->click();
        dlg.tblBSchueler->SetRow(zeileVon(g, QStringLiteral("Adler Eva")));
        dlg.btBBildÜbernehmen->click();
        d.reject();
    });
    meldungen.Erwarte(QStringLiteral("Das Passbild ") + fotos
                          + QStringLiteral("/2006-07/5b/Adler Eva.bmp konnte nicht gespeichert werden!\rMöglicherweise ist "
                                           "der Ordner schreibgeschützt oder der Datenträger voll. Ein vorhandenes Bild "
                                           "bleibt erhalten."),
                      Antwort::OK, QStringLiteral("Warnung:"));
    BildermanagerZeigen();
    EXPECT_EQ(DateiBytes(TestDatei(QStringLiteral("noten.bmp"))), QByteArray("db"));
    // Afterwards 2006-07 holds only the file 5b, so none of the saves or deletes created anything
    // there.
    EXPECT_EQ(QDir(fotos + QStringLiteral("/2006-07")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"5b"}));
}

// With AutoDatei set to "Unbenannt" the photo folder is empty; a save then leaves the name black,
// and the test folder ends with only bilder, einstellungen and programm, without Passbilder.
TEST_F(Bildermanager, UnbenannteDatenbankOhneFotoordner)
{
    SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
    DialogSkript dialoge;
    dialoge.Modal("dlgBildermanager", [&](QDialog& d) {
        auto& dlg = static_cast<dlgBildermanager&>(d);
        EXPECT_TRUE(dlg.PassbildOrdner().isEmpty());
        gruppenfotoWaehlen(dlg);
        dlg.tblBSchueler->SetRow(1);
        dlg.btBBildÜbernehmen->click();
        EXPECT_EQ(dlg.tblBSchueler->CellForeColor(1, 0), QColor(Qt::black));
        d.reject();
    });
    BildermanagerZeigen();
    EXPECT_FALSE(QFileInfo::exists(fotos));
    EXPECT_EQ(QDir(TestOrdner()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"bilder", "einstellungen", "programm"}));
}
}
