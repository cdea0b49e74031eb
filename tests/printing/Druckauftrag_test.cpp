// The print job into a PDF file and the preview window, with small drawings of their own
// in place of the printouts: orientation per tab, one job per printout with its pages,
// nothing drawn gives no file, a job that cannot start is reported; the preview turns and
// widens with the tab, scales its fonts and is not redrawn after a print.
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "AusdruckTesthilfe.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Drucker.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/Knopf.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/Twips.h"
#include "printing/Drucktext.h"
#include "printing/Zeichenziel.h"
#include "printing/auftrag/Ausdrucktabelle.h"
#include "printing/auftrag/Druckansicht.h"
#include "printing/auftrag/Druckauftrag.h"
#include "printing/auftrag/frmPrintPreview.h"
#include "printing/auswahl/Optionsknopf.h"
#include "printing/auswahl/dlgDruckAuswahl.h"

namespace {
const QString Startfehler = QStringLiteral("Der Ausdruck konnte nicht gestartet werden. Bitte wählen Sie unter "
                                           "„Drucker einrichten...“ einen Drucker oder die Ausgabe in eine PDF-Datei.");

int gezeichnet = 0;
int seiten = 1;
float vorschauSchrift = 0;

// Page k holds "Seite k"; on the printer every page is ended, elsewhere only the first drawn.
void probeDrucken()
{
    ++gezeichnet;
    Zeichenziel->SetFontName(QStringLiteral("Times New Roman"));
    for (int s = 1; s <= seiten; ++s) {
        Zeichenziel->SetFontBold(s == 1);
        DruckSchriftgroesse(12);
        vorschauSchrift = Zeichenziel->FontSize();
        Zeichenziel->Rechteck(2, 2, 10, 5, Qt::black);
        DruckeText(2.5f, 3, QStringLiteral("Seite %1 von %2").arg(s).arg(seiten));
        if (!ZielIstDrucker())
            return;
        DruckseiteBeenden();
    }
}

void nichtsDrucken()
{
    ++gezeichnet;
}

class Druckauftrag : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        gespeichert_ = AusdruckeDerTabs();
        AusdruckeDerTabs().fill(probeDrucken);
        gezeichnet = 0;
        seiten = 1;
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        Main();
        ASSERT_NE(Hauptfenster, nullptr);
        f = Hauptfenster;
        Drucker().setOutputFormat(QPrinter::PdfFormat);
        Drucker().setOutputFileName(pdf());
    }
    void TearDown() override
    {
        delete Vorschaufenster();
        delete Hauptfenster;
        AusdruckeDerTabs() = gespeichert_;
        DefinitionenZuruecksetzen();
    }
    static QString pdf() { return TestDatei(QStringLiteral("ausdruck.pdf")); }
    void tab(int t)
    {
        f->tabAnsicht->SetTab(t);
        QApplication::processEvents();
    }
    frmMain* f = nullptr;
    std::array<Ausdruck, 5> gespeichert_{};
};
}

TEST_F(Druckauftrag, AusrichtungJeSeiteUndEinAuftragMitSeiten)
{
    struct Fall {
        int tab;
        int seiten;
        const char* groesse;
    };
    const Fall faelle[] = {{0, 3, "595 x 842 pts"}, {1, 1, "595 x 842 pts"}, {2, 1, "842 x 595 pts"},
                           {3, 2, "842 x 595 pts"}, {4, 2, "595 x 842 pts"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.tab);
        QFile::remove(pdf());
        tab(fall.tab);
        seiten = fall.seiten;
        AusdruckStarten();
        const QString info = Programmausgabe(QStringLiteral("pdfinfo"), {pdf()});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(fall.seiten))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QString::fromUtf8(fall.groesse))) << info.toStdString();
        const QString text = Programmausgabe(QStringLiteral("pdftotext"), {pdf(), QStringLiteral("-")});
        for (int s = 1; s <= fall.seiten; ++s)
            EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von %2").arg(s).arg(fall.seiten))) << text.toStdString();
        EXPECT_EQ(text.count(QLatin1Char('\f')), fall.seiten);
    }
    // Each page after the first begins in regular weight: only the first is bold.
    const QString fonts = Programmausgabe(QStringLiteral("pdffonts"), {pdf()});
    EXPECT_TRUE(fonts.contains(QStringLiteral("Bold"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif "))) << fonts.toStdString();
}

TEST_F(Druckauftrag, TextUndRahmenWoDieSeiteSieHinlegt)
{
    tab(1);
    AusdruckStarten();
    // A4 with 5 mm margins: x 2.5 cm on the drawable area is 3.0 cm = 85.0 pt on the page,
    // the text's top at 3.1 cm + 0.5 cm.
    const QString bbox = Programmausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf(), QStringLiteral("-")});
    const QRegularExpression wort(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Seite<"));
    const QRegularExpressionMatch m = wort.match(bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 3.0 / 2.54 * 72, 0.6);
    EXPECT_NEAR(m.captured(2).toDouble(), 3.6 / 2.54 * 72, 2.0);
}

TEST_F(Druckauftrag, NichtsGezeichnetKeineDatei)
{
    AusdruckeDerTabs().fill(nichtsDrucken);
    tab(1);
    AusdruckStarten();
    EXPECT_EQ(gezeichnet, 1);
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(Druckauftrag, FehlgeschlagenerStartWirdEinmalGemeldet)
{
    QFile blockiert(TestDatei(QStringLiteral("datei")));
    ASSERT_TRUE(blockiert.open(QIODevice::WriteOnly));
    blockiert.close();
    Drucker().setOutputFileName(TestDatei(QStringLiteral("datei/ausdruck.pdf")));
    tab(0);
    seiten = 3;
    MeldungsSkript meldungen;
    meldungen.Erwarte(Startfehler);
    AusdruckStarten();
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(meldungen.Gezeigt().size(), 1u);
    // The next job tries again.
    Drucker().setOutputFileName(pdf());
    AusdruckStarten();
    EXPECT_TRUE(QFile::exists(pdf()));
}

// Without a printer installed the printer is a PDF printer without a file: the start fails.
// The teacher then chooses a PDF file in the printer setup, as the message advises, and
// the next print must honour that choice.
TEST_F(Druckauftrag, NachFehlstartWirktDieDruckerwahl)
{
    Drucker().setOutputFileName(QString());
    tab(0);
    seiten = 3;
    {
        MeldungsSkript meldungen;
        meldungen.Erwarte(Startfehler);
        AusdruckStarten();
    }
    int druckerdialoge = 0;
    DialogHookSetzen([&](const QString& art, CommonDialog&) {
        EXPECT_EQ(art, QStringLiteral("printer"));
        ++druckerdialoge;
        Drucker().setOutputFormat(QPrinter::PdfFormat);
        Drucker().setOutputFileName(pdf());
        return true;
    });
    f->mnuFilePageSetup->trigger();
    EXPECT_EQ(druckerdialoge, 1);
    EXPECT_EQ(Drucker().outputFileName(), pdf());
    AusdruckStarten();
    const QString info = Programmausgabe(QStringLiteral("pdfinfo"), {pdf()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    const QString text = Programmausgabe(QStringLiteral("pdftotext"), {pdf(), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 3 von 3"))) << text.toStdString();
}

TEST_F(Druckauftrag, VorschauDrehtUndVerbreitertSichMitDerSeite)
{
    tab(1);
    DruckvorschauZeigen();
    QApplication::processEvents();
    frmPrintPreview* v = Vorschaufenster();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Druckansicht"));
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(Zeichenziel, VorschauFlaeche);
    const int hoehe = v->height();
    const QSize hoch = v->picPrinter->size();
    EXPECT_NEAR(double(hoch.width()) / hoch.height(), 11906.0 / 16838, 0.01);
    EXPECT_EQ(v->picPrinter->pos(), QPoint(5, 5));
    EXPECT_EQ(v->width() - hoch.width(), 12); // 75 + 105 twips
    EXPECT_GE(gezeichnet, 1);
    // Fonts scale with the picture's width over the page's.
    EXPECT_NEAR(vorschauSchrift, 12.0 * PixelZuTwips(hoch.width()) / 11906, 0.05);
    // Something was drawn: black pixels on the white page.
    const QImage& bild = v->picPrinter->Bild();
    bool schwarz = false;
    for (int y = 0; y < hoch.height() && !schwarz; ++y)
        for (int x = 0; x < hoch.width() && !schwarz; ++x)
            schwarz = qGray(bild.pixel(x, y)) < 64;
    EXPECT_TRUE(schwarz);

    const int vorher = gezeichnet;
    tab(2);
    QApplication::processEvents();
    EXPECT_EQ(v->height(), hoehe);
    const QSize quer = v->picPrinter->size();
    EXPECT_GT(v->width(), hoch.width() + 12);
    EXPECT_NEAR(double(quer.width()) / quer.height(), 16838.0 / 11906, 0.01);
    EXPECT_EQ(quer.height(), hoch.height());
    EXPECT_GT(gezeichnet, vorher);

    // A print hides the preview; a later change of tab does not draw it again.
    AusdruckStarten();
    EXPECT_FALSE(v->isVisible());
    const int nachDruck = gezeichnet;
    tab(1);
    EXPECT_EQ(gezeichnet, nachDruck);
}

TEST_F(Druckauftrag, VorschauOhnePlatzZeichnetNichts)
{
    tab(1);
    DruckvorschauZeigen();
    QApplication::processEvents();
    frmPrintPreview* v = Vorschaufenster();
    ASSERT_NE(v, nullptr);
    const int vorher = gezeichnet;
    v->resize(v->width(), 8);
    QApplication::processEvents();
    EXPECT_EQ(gezeichnet, vorher);
    EXPECT_FALSE(v->picPrinter->isVisible());
}

TEST_F(Druckauftrag, AuswahlZeichnetDieOffeneVorschauNurBeiFormwechsel)
{
    tab(2);
    DialogSkript dialoge;
    int nachLaden = 0;
    dialoge.Modal(QStringLiteral("dlgDruckAuswahl"), [](QDialog& d) {
        static_cast<dlgDruckAuswahl&>(d).btPrintPreview->click();
    });
    dialoge.Modal(QStringLiteral("dlgDruckAuswahl"), [&](QDialog& d) {
        auto& a = static_cast<dlgDruckAuswahl&>(d);
        EXPECT_TRUE(DruckansichtSichtbar());
        nachLaden = gezeichnet;
        a.rbAusdruck[1]->click(); // line weights: no redraw
        EXPECT_EQ(gezeichnet, nachLaden);
        a.rbAusdruckNoten1[2]->click();
        EXPECT_EQ(gezeichnet, nachLaden + 1);
        a.btAbbruch->click();
    });
    DruckauswahlZeigen();
    dialoge.PruefeAlleGezeigt();
    EXPECT_GE(nachLaden, 1);
    EXPECT_EQ(GetSetting(QStringLiteral("AusdruckNoten1"), QString()), QStringLiteral("3"));
}

TEST_F(Druckauftrag, DruckenNachDemDialog)
{
    tab(3);
    DialogSkript dialoge;
    dialoge.Modal(QStringLiteral("dlgDruckAuswahl"), [](QDialog& d) {
        EXPECT_EQ(gezeichnet, 0);
        static_cast<dlgDruckAuswahl&>(d).btOK->click();
    });
    f->mnuFilePrint->trigger();
    EXPECT_EQ(gezeichnet, 1);
    EXPECT_TRUE(Programmausgabe(QStringLiteral("pdfinfo"), {pdf()}).contains(QStringLiteral("842 x 595 pts")));
}
