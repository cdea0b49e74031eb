// Taking students of last year's class over into a class of the current year, from the
// open database's file or from another one, with their passport photos.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include "SchuelerlisteTesthilfe.h"
#include "common/AndererSchreiber.h"
#include "common/Skript.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "mainwindow/schuelerliste/dlgAlteKlassen.h"
#include "platform/Codec1252.h"
#include "platform/Einstellungen.h"
#include "platform/RegulaereDatei.h"

namespace {
// A student line of the database file: ID, name, class, year and the fourteen data fields.
QString satz(int id, const QString& name, const QString& klasse, const QString& jahr, const QString& daten = QString())
{
    // With daten "v" the fourteen fields read v1 to v14, which lets the test check Daten[1] and
    // Daten[14] later; with no daten all fourteen stay empty.
    QStringList felder{QString::number(id), name, klasse, jahr};
    for (int k = 1; k <= 14; ++k)
        felder << (daten.isEmpty() ? QString() : daten + QString::number(k));
    return felder.join(u'\t');
}

QString kopf()
{
    // The header row has the four key columns and then fourteen placeholder columns, one for each
    // data field that satz writes.
    return QStringLiteral("ID\tName\tKlasse\tJahr\t") + QStringList(14, QStringLiteral("T")).join(u'\t');
}

class AlteKlassen : public SchuelerlisteFenster {
protected:
    void SetUp() override
    {
        SchuelerlisteFenster::SetUp();
        // The main window stands at 2006/07, class 5a, which is the target of every takeover. The
        // dialog therefore offers 2005/06 as the year before, and copied photos land under
        // 2006-07/5a.
        f().cbJahrgang->SetListIndex(f().cbJahrgang->findText(QStringLiteral("2006/07")));
        klasseWaehlen(QStringLiteral("5a"));
        // The file is stored as AutoDatei, so the dialog opens with it as its source.
        datei = TestDatei(QStringLiteral("noten.txt"));
        SaveSetting(QStringLiteral("AutoDatei"), datei);
        // Only 9000, 9001 and 9004 are in 4a in 2005/06 and show in the grid. 9002 only adds class
        // 4b to the class box, and 9003 belongs to another year. Only Tom and Lea get photos.
        QStringList zeilen{QStringLiteral("[Leistungskontor 3.0]"), QStringLiteral("[Klassen]"),
                           QStringLiteral("Jahr\tName"), QStringLiteral("[Schüler]"),
                           kopf(),
                           satz(9000, QStringLiteral("Vogel Tom"), QStringLiteral("4a"), QStringLiteral("2005/06"), QStringLiteral("v")),
                           satz(9001, QStringLiteral("adam Lea"), QStringLiteral("4a"), QStringLiteral("2005/06"), QStringLiteral("a")),
                           satz(9002, QStringLiteral("Berg Kai"), QStringLiteral("4b"), QStringLiteral("2005/06")),
                           satz(9003, QStringLiteral("Ohm Ute"), QStringLiteral("4a"), QStringLiteral("2004/05")),
                           satz(9004, QStringLiteral("Cramer Bo"), QStringLiteral("4a"), QStringLiteral("2005/06"))};
        // The file is written in Windows-1252 with CRLF line ends, so the umlaut in the section
        // name goes through that codepage.
        DateiBytesSchreiben(datei, Windows1252Kodieren(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        fotos = TestDatei(QStringLiteral("Passbilder"));
        // A photo path is the year with its slash turned into a hyphen, then the class, then the
        // name with .bmp. The short marker contents let a copy be checked byte for byte.
        DateiBytesSchreiben(fotos + QStringLiteral("/2005-06/4a/Vogel Tom.bmp"), "Tom");
        DateiBytesSchreiben(fotos + QStringLiteral("/2005-06/4a/adam Lea.bmp"), "Lea");
    }

    static QStringList spalteVon(const Grid& g, int c)
    {
        QStringList texte;
        // Row 0 is the header, so only the student rows from 1 on are collected.
        for (int r = 1; r < g.Rows(); ++r)
            texte << g.TextMatrix(r, c);
        return texte;
    }

    QString datei;
    QString fotos;
};

TEST_F(AlteKlassen, ZweiSchuelerMitPassbildUebernehmen)
{
    DialogSkript dialoge;
    dialoge.Modal("dlgAlteKlassen", [&](QDialog& d) {
        auto& dlg = static_cast<dlgAlteKlassen&>(d);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Schüler aus Klassen anderer Jahrgänge übernehmen"));
        EXPECT_EQ(dlg.txtDateiname->Text(), datei);
        EXPECT_EQ(dlg.cbJahrgang->ListCount(), 35);
        EXPECT_EQ(dlg.cbJahrgang->Text(), QStringLiteral("2005/06")); // the year before the current one
        ASSERT_EQ(dlg.cbKlasse->ListCount(), 2);
        EXPECT_EQ(dlg.cbKlasse->List(0), QStringLiteral("4a"));
        EXPECT_EQ(dlg.cbKlasse->List(1), QStringLiteral("4b"));
        const Grid& g = *dlg.tblSchueler;
        // Sorted by name regardless of case, all marked.
        EXPECT_EQ(spalteVon(g, 0), QStringList({"adam Lea", "Cramer Bo", "Vogel Tom"}));
        // Every student starts marked "ja", so OK without changes would take all of them.
        EXPECT_EQ(spalteVon(g, 1), QStringList({"ja", "ja", "ja"}));
        EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Schüler"));
        EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("übernehmen"));

        // Double-click on Cramer's mark takes him out; on a name nothing happens.
        dlg.tblSchueler->SetRow(2);
        // Only a double-click in column 1 toggles the mark; the following one in column 0 must
        // leave both the mark and the name unchanged.
        dlg.tblSchueler->SetCol(1);
        dlg.tblSchueler_DblClick();
        dlg.tblSchueler->SetCol(0);
        dlg.tblSchueler_DblClick();
        EXPECT_EQ(spalteVon(g, 1), QStringList({"ja", "nein", "ja"}));
        EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("Cramer Bo"));
        dlg.btOK->click();
    });
    f().btSAlteKlassen->click();
    dialoge.PruefeAlleGezeigt();

    // The class held 3 students before. The two taken over are appended in the grid's name order,
    // Lea before Tom, and get IDs 10003 and 10004 rather than their IDs from the source file.
    EXPECT_TRUE(DialogErgebnis);
    ASSERT_EQ(AnzahlSchueler, 5);
    const SchuelerSatz& lea = Schueler[3];
    const SchuelerSatz& tom = Schueler[4];
    EXPECT_EQ(lea.Name, QStringLiteral("adam Lea"));
    EXPECT_EQ(lea.ID, 10003);
    EXPECT_EQ(tom.Name, QStringLiteral("Vogel Tom"));
    EXPECT_EQ(tom.ID, 10004);
    EXPECT_EQ(tom.Jahr, QStringLiteral("2006/07"));
    EXPECT_EQ(tom.Klasse, QStringLiteral("5a"));
    EXPECT_EQ(tom.Daten[1], QStringLiteral("v1"));
    EXPECT_EQ(tom.Daten[14], QStringLiteral("v14"));
    // Assessment texts are not carried over, while the data fields are.
    EXPECT_TRUE(tom.Beurteilung[0].isEmpty());
    // Each new student is entered with participation "ja" in both Mathe and Sport.
    for (const int32_t id : {10003, 10004})
        for (const int32_t fach : {Mathe, Sport})
            EXPECT_EQ(Noten[NotenIndex(id, fach)].Teilnahme, QStringLiteral("ja"));
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(DateiBytes(fotos + QStringLiteral("/2006-07/5a/Vogel Tom.bmp")), QByteArray("Tom"));
    EXPECT_EQ(DateiBytes(fotos + QStringLiteral("/2006-07/5a/adam Lea.bmp")), QByteArray("Lea"));
    EXPECT_GE(zeileVon(QStringLiteral("Vogel Tom")), 2); // the student table was refilled

    // Each rerun clears all marks, marks only row 3, which is Vogel Tom in the sorted grid, and
    // confirms.
    const auto tomUebernehmen = [&] {
        dialoge.Modal("dlgAlteKlassen", [&](QDialog& d) {
            auto& dlg = static_cast<dlgAlteKlassen&>(d);
            dlg.btKeinen->click();
            dlg.tblSchueler->SetRow(3);
            dlg.tblSchueler->SetCol(1);
            dlg.tblSchueler_DblClick();
            dlg.btOK->click();
        });
        f().btSAlteKlassen->click();
    };
    // Taken over a second time, Tom exists twice. The photo taken of him this year is kept
    // beside before last year's replaces it; a photo equal to last year's needs no copy.
    const QString tomNeu = fotos + QStringLiteral("/2006-07/5a/Vogel Tom.bmp");
    const QString tomKopie = fotos + QStringLiteral("/2006-07/5a/Vogel Tom_err.bmp");
    // A different photo of Tom now sits in the target folder. The next takeover moves it to the
    // name with _err, puts last year's photo in its place and names the kept file in the message.
    DateiBytesSchreiben(tomNeu, "Tom 2006");
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Vorhandene Passbilder wurden durch die Passbilder der übernommenen Schüler "
                                     "ersetzt.\r\nDie bisherigen Bilder wurden unverändert aufbewahrt in:\r\n")
                      + tomKopie);
    tomUebernehmen();
    ASSERT_EQ(AnzahlSchueler, 6);
    EXPECT_EQ(Schueler[5].Name, QStringLiteral("Vogel Tom"));
    EXPECT_EQ(Schueler[5].ID, 10005);
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(DateiBytes(tomNeu), QByteArray("Tom"));
    EXPECT_EQ(DateiBytes(tomKopie), QByteArray("Tom 2006"));

    // The target now holds the same bytes as the source, so nothing is moved aside: the _err file
    // keeps "Tom 2006" and no _err2 file appears.
    tomUebernehmen();
    ASSERT_EQ(AnzahlSchueler, 7);
    EXPECT_EQ(DateiBytes(tomKopie), QByteArray("Tom 2006"));
    EXPECT_FALSE(QFile::exists(fotos + QStringLiteral("/2006-07/5a/Vogel Tom_err2.bmp")));
}

TEST_F(AlteKlassen, AndereDateiUndLeeresJahr)
{
    const QString andere = TestDatei(QStringLiteral("andere.txt"));
    // The other file has no [Klassen] section and no final line end, and its only student is in 9c
    // in 2005/06.
    DateiBytesSchreiben(andere, Windows1252Kodieren(QStringList{QStringLiteral("[Leistungskontor 3.0]"),
                                                       QStringLiteral("[Schüler]"),
                                                       kopf(),
                                                       satz(7, QStringLiteral("Dorn Eli"), QStringLiteral("9c"), QStringLiteral("2005/06"))}
                                              .join(QStringLiteral("\r\n"))));
    DialogSkript dialoge;
    dialoge.Modal("dlgAlteKlassen", [&](QDialog& d) {
        auto& dlg = static_cast<dlgAlteKlassen&>(d);
        // Suchen opens the file dialog, whose answer dialoge.Datei(andere) is queued before the
        // button of the main window is clicked.
        dlg.btSuchen->click();
        EXPECT_EQ(dlg.txtDateiname->Text(), andere);
        ASSERT_EQ(dlg.cbKlasse->ListCount(), 1);
        EXPECT_EQ(spalteVon(*dlg.tblSchueler, 0), QStringList({"Dorn Eli"}));
        // A year without students: empty class list, empty disabled grid; OK takes nothing.
        dlg.cbJahrgang->SetListIndex(dlg.cbJahrgang->findText(QStringLiteral("2001/02")));
        // 2001/02 has no students in the file, so the class box empties and the grid is disabled.
        EXPECT_EQ(dlg.cbKlasse->ListCount(), 0);
        EXPECT_FALSE(dlg.tblSchueler->isEnabled());
        EXPECT_FALSE(dlg.btAlle->isEnabled());
        EXPECT_TRUE(dlg.btOK->isEnabled());
        // The grid keeps the header plus one empty row rather than shrinking to the header alone.
        EXPECT_EQ(dlg.tblSchueler->Rows(), 2);
        EXPECT_EQ(dlg.tblSchueler->TextMatrix(1, 0), QString());
        dlg.btOK->click();
    });
    dialoge.Datei(andere);
    f().btSAlteKlassen->click();
    EXPECT_EQ(dialoge.Gezeigt()[0].DialogTitle, QStringLiteral("Öffnen"));
    EXPECT_EQ(dialoge.Gezeigt()[0].Filter, QStringLiteral("Notendatenbank (*.txt)|*.txt"));
    // OK with nothing to take over reports no result, and the class keeps its 3 students.
    EXPECT_FALSE(DialogErgebnis);
    EXPECT_EQ(AnzahlSchueler, 3);
}

TEST_F(AlteKlassen, UnbenannteDatenbankSperrtAllesAusserSuchen)
{
    // With "Unbenannt" as the stored file, every control that needs a source is disabled, and only
    // Suchen and Abbruch stay usable.
    SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
    DialogSkript dialoge;
    dialoge.Modal("dlgAlteKlassen", [&](QDialog& d) {
        auto& dlg = static_cast<dlgAlteKlassen&>(d);
        EXPECT_EQ(dlg.txtDateiname->Text(), QStringLiteral("Unbenannt"));
        for (QWidget* w : std::initializer_list<QWidget*>{dlg.cbJahrgang, dlg.cbKlasse, dlg.tblSchueler, dlg.btAlle,
                                                          dlg.btKeinen, dlg.btOK})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(dlg.btSuchen->isEnabled());
        EXPECT_TRUE(dlg.btAbbruch->isEnabled());
        dlg.btAbbruch->click();
    });
    f().btSAlteKlassen->click();
    EXPECT_FALSE(DialogErgebnis);

    // An empty class box opens nothing.
    f().cbSKlasse->SetListIndex(-1);
    // No dialog is scripted for this click, because with no class chosen the button must open
    // nothing.
    f().btSAlteKlassen->click();
}

TEST_F(AlteKlassen, FremderKlassennameKopiertKeinBild)
{
    // A foreign file names a class that would lead out of the photo folder.
    const QString fremd = TestDatei(QStringLiteral("fremd.txt"));
    // The class "../.." and the name "../../geheim" would lead the photo path out of the photo
    // folder to geheim.bmp in the test directory.
    DateiBytesSchreiben(fremd, Windows1252Kodieren(QStringList{QStringLiteral("[Leistungskontor 3.0]"),
                                                      QStringLiteral("[Schüler]"),
                                                      kopf(),
                                                      satz(7, QStringLiteral("../../geheim"), QStringLiteral("../.."), QStringLiteral("2005/06"))}
                                             .join(QStringLiteral("\r\n"))));
    DateiBytesSchreiben(TestDatei(QStringLiteral("geheim.bmp")), "geheim");
    DialogSkript dialoge;
    dialoge.Modal("dlgAlteKlassen", [&](QDialog& d) {
        auto& dlg = static_cast<dlgAlteKlassen&>(d);
        dlg.btSuchen->click();
        dlg.btOK->click();
    });
    dialoge.Datei(fremd);
    f().btSAlteKlassen->click();
    ASSERT_EQ(AnzahlSchueler, 4); // the student is taken over all the same
    EXPECT_EQ(Schueler[3].Name, QStringLiteral("../../geheim"));
    // No 2006-07 folder is created at all, and the file outside keeps its contents.
    EXPECT_FALSE(QFileInfo::exists(fotos + QStringLiteral("/2006-07")));
    EXPECT_EQ(DateiBytes(TestDatei(QStringLiteral("geheim.bmp"))), QByteArray("geheim"));
}
}

// Photos copied from a machine whose clock is an hour ahead are no files being written just
// now: the takeover reads each without waiting to see whether it changes again.
TEST_F(AlteKlassen, VorausdatiertePassbilderOhnePauseUebernehmen)
{
    // Thirty students in 4a, each with a photo whose modification time is set one hour ahead.
    QStringList zeilen{QStringLiteral("[Leistungskontor 3.0]"), QStringLiteral("[Klassen]"), QStringLiteral("Jahr\tName"),
                       QStringLiteral("[Schüler]"), kopf()};
    for (int i = 0; i < 30; ++i) {
        const QString name = QStringLiteral("Schüler %1").arg(i, 2, 10, QLatin1Char('0'));
        zeilen << satz(9000 + i, name, QStringLiteral("4a"), QStringLiteral("2005/06"));
        const QString bild = fotos + QStringLiteral("/2005-06/4a/") + name + QStringLiteral(".bmp");
        DateiBytesSchreiben(bild, name.toUtf8());
        QFile f(bild);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // setFileTime needs an open file, hence the ReadWrite open just above.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    }
    DateiBytesSchreiben(datei, Windows1252Kodieren(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    AndererSchreiber::Abwarten();

    int gelesen = 0;
    int pausen = 0;
    // The hook counts only reads of source photos: NachDemOeffnen for each read, NachDerPause for
    // each wait. Zero pauses shows that no photo was waited on.
    LesehakenSetzen([&](const QString& pfad, Lesestelle stelle) {
        if (!pfad.startsWith(fotos + QStringLiteral("/2005-06/")))
            return;
        gelesen += stelle == Lesestelle::NachDemOeffnen;
        pausen += stelle == Lesestelle::NachDerPause;
    });
    DialogSkript dialoge;
    dialoge.Modal("dlgAlteKlassen", [&](QDialog& d) {
        auto& dlg = static_cast<dlgAlteKlassen&>(d);
        // The header plus the thirty students.
        ASSERT_EQ(dlg.tblSchueler->Rows(), 31);
        dlg.btOK->click();
    });
    f().btSAlteKlassen->click();
    // The hook is removed before the checks, because its lambda refers to locals of this test.
    LesehakenSetzen({});
    dialoge.PruefeAlleGezeigt();

    // The 3 students already in the class plus the 30 taken over.
    EXPECT_EQ(AnzahlSchueler, 33);
    EXPECT_GE(gelesen, 30);
    EXPECT_EQ(pausen, 0);
    EXPECT_EQ(DateiBytes(fotos + QStringLiteral("/2006-07/5a/Schüler 29.bmp")), QByteArray("Schüler 29"));
}
