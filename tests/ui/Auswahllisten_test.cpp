// The selection lists of the tabs: a class, subject, student or test chosen once is
// chosen again on every tab that shows it, until the school year changes.
#include <QPushButton>

#include <gtest/gtest.h>

#include "gradebook/Definitionen.h"
#include "mainwindow/AuswahlProben.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/TabStrip.h"

namespace {
// The school year the fixture makes current and files most records under; schueler() always uses
// it, and only the 7a class and subject 50003 lie in another year.
const QString Jahr = QStringLiteral("2006/07");

// Appends to the global Klassen array and counts up AnzahlKlassen, so it relies on
// DefinitionenZuruecksetzen having emptied both first; the order of calls is the order of the
// records.
void klasse(const QString& jahr, const QString& name)
{
    Klassen[AnzahlKlassen++] = {jahr, name};
}

// Appends a subject record to Faecher; several subjects may share year, class and name and then
// differ only by ID, which the subject test uses.
void fach(int32_t id, const QString& jahr, const QString& klasse, const QString& name)
{
    FachSatz f;
    f.ID = id;
    f.Jahr = jahr;
    f.Klasse = klasse;
    f.Name = name;
    Faecher[AnzahlFaecher++] = f;
}

void schueler(int32_t id, const QString& klasse, const QString& name)
{
    SchuelerSatz s;
    s.ID = id;
    s.Jahr = Jahr;
    s.Klasse = klasse;
    s.Name = name;
    Schueler[AnzahlSchueler++] = s;
}

// Yields the text of the chosen entry, or a marker text when ListIndex is negative, so a missing
// choice fails the comparison instead of reading entry -1.
QString gewaehlt(const ComboBox& box)
{
    return box.ListIndex() >= 0 ? box.List(box.ListIndex()) : QStringLiteral("<keine Wahl>");
}

class Auswahllisten : public ::testing::Test {
protected:
    // Order matters: the globals are reset and the setting written before Main builds the window
    // that f then points to; the records are appended only after JahrgangWaehlen(Jahr), and each
    // test brings them into the lists by showing a tab.
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        Main();
        f = Hauptfenster;
        // Until the test tab's own handler is hooked up, its documented effect stands in.
        if (!f->cbPKlasseFach->Click) {
            // The handler copies the ItemData (the subject ID) of the chosen entry into AktFachID
            // and refills the test list from the entry's text.
            f->cbPKlasseFach->Click = [this] {
                AktFachID = f->cbPKlasseFach->ItemData(f->cbPKlasseFach->ListIndex());
                ProbenlisteFuellen(f->cbPKlasseFach->Text());
            };
        }
        f->JahrgangWaehlen(Jahr);

        // Three classes of 2006/07, two differing only in case, plus one of 2007/08 that the
        // 2006/07 lists must leave out; subjects 50001 and 50002 share class and name.
        klasse(Jahr, QStringLiteral("6b"));
        klasse(Jahr, QStringLiteral("5a"));
        klasse(Jahr, QStringLiteral("5A"));
        klasse(QStringLiteral("2007/08"), QStringLiteral("7a"));
        fach(50000, Jahr, QStringLiteral("6b"), QStringLiteral("Deutsch"));
        fach(50001, Jahr, QStringLiteral("5a"), QStringLiteral("Mathematik"));
        fach(50002, Jahr, QStringLiteral("5a"), QStringLiteral("Mathematik"));
        fach(50003, QStringLiteral("2007/08"), QStringLiteral("7a"), QStringLiteral("Englisch"));
        schueler(10000, QStringLiteral("5a"), QStringLiteral("Berg Anna"));
        schueler(10001, QStringLiteral("6b"), QStringLiteral("Kurz Tom"));
        schueler(10002, QStringLiteral("6b"), QStringLiteral("Alt Uwe"));
    }
    void TearDown() override
    {
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }

    // Rebuilds the lists of tab from the current AktKlasse, AktFachID and AktSchuelerID: a tab
    // already shown is refreshed in place, any other is switched to.
    void zeigen(int tab)
    {
        if (f->tabAnsicht->Tab() == tab)
            f->AnsichtAktualisieren();
        else
            f->tabAnsicht->SetTab(tab);
    }

    frmMain* f = nullptr;
};

// Each case runs over tabs 0, 3 and 4, whose class lists are cbSKlasse, cbN2Klasse and cbBKlasse;
// in the third case AktSchuelerID 10001 belongs to 6b, so 6b is chosen although AktKlasse says 5a.
TEST_F(Auswahllisten, KlassenwahlGiltAufAllenKlassenreitern)
{
    struct Fall {
        const char* was;
        int32_t schueler;
        const char* aktKlasse;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"gewählte Klasse", 0, "6b", "6b"},
        {"Groß- und Kleinschreibung zählen", 0, "5A", "5A"},
        {"der aktuelle Schüler gewinnt", 10001, "5a", "6b"},
        {"unbekannte Klasse: der erste Eintrag", 0, "9z", nullptr},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The half-year list is moved to index 3 before each case; showing the class tabs is
        // expected to put it back at index 0.
        f->cbBHalbjahr->SetListIndex(3);
        for (int tab : {0, 3, 4}) {
            SCOPED_TRACE(tab);
            AktSchuelerID = fall.schueler;
            AktKlasse = QString::fromUtf8(fall.aktKlasse);
            zeigen(tab);
            ComboBox* box = tab == 0 ? f->cbSKlasse : tab == 3 ? f->cbN2Klasse : f->cbBKlasse;
            EXPECT_EQ(box->ListCount(), 3); // the classes of 2006/07 only
            if (fall.erwartet) {
                EXPECT_EQ(gewaehlt(*box), QString::fromUtf8(fall.erwartet));
            } else {
                // "9z" matches no entry, so index 0 is expected rather than -1.
                EXPECT_EQ(box->ListIndex(), 0);
            }
        }
        EXPECT_EQ(f->cbBHalbjahr->ListIndex(), 0);
    }
}

// Student 10001 is in 6b, which holds 10001 and 10002; the name list shows just those two, chooses
// 10001 by its ItemData, and enables the student delete button but not the subject delete button.
TEST_F(Auswahllisten, SchuelerDerKlasseMitDemAktuellenGewaehlt)
{
    AktSchuelerID = 10001;
    zeigen(3);
    SchuelerN2Fuellen();
    ComboBox& name = *f->cbN2Name;
    ASSERT_EQ(name.ListCount(), 2);
    EXPECT_EQ(gewaehlt(name), QStringLiteral("Kurz Tom"));
    EXPECT_EQ(name.ItemData(name.ListIndex()), 10001);
    EXPECT_TRUE(name.isEnabled());
    EXPECT_TRUE(f->btN2SchuelerLoeschen->isEnabled());
    EXPECT_FALSE(f->btN2FachLoeschen->isEnabled());
}

// Tabs 1 and 2 both list class-subjects; 50001 and 50002 read "5a Mathematik", so only ItemData
// shows which one was chosen, and 50003 of 2007/08 falls back to index 0.
TEST_F(Auswahllisten, FachwahlGiltAufProbenUndNotenreiter)
{
    struct Fall {
        const char* was;
        int32_t aktFach;
        int32_t erwartet;
    };
    // 50001 and 50002 have the same text; each keeps its own ID.
    const Fall faelle[] = {
        {"zweites von zwei gleichen Fächern", 50002, 50002},
        {"erstes von zwei gleichen Fächern", 50001, 50001},
        {"Fach eines anderen Jahres: der erste Eintrag", 50003, -1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        for (int tab : {1, 2}) {
            SCOPED_TRACE(tab);
            AktFachID = fall.aktFach;
            zeigen(tab);
            ComboBox& box = tab == 1 ? *f->cbPKlasseFach : *f->cbN1KlasseFach;
            EXPECT_EQ(box.ListCount(), 3);
            if (fall.erwartet < 0) {
                EXPECT_EQ(box.ListIndex(), 0);
            } else {
                EXPECT_EQ(gewaehlt(box), QStringLiteral("5a Mathematik"));
                EXPECT_EQ(box.ItemData(box.ListIndex()), fall.erwartet);
            }
        }
        // The subject delete button on the grade tab is expected enabled after every case, also
        // when the current subject belongs to another year.
        EXPECT_TRUE(f->btN1FachLoeschen->isEnabled());
    }
}

// Class 6b takes the names of level 6: entries 0 to 9 read "1. Schulaufgabe" to "10.
// Schulaufgabe", 10 to 19 the Stegreifaufgabe names, so AktProbe 12 is entry 10 + 2, "3.
// Stegreifaufgabe".
TEST_F(Auswahllisten, ProbeAusEinerNotenspalteOeffnetAufDemProbenreiter)
{
    Parameter.Probenbezeichnung[6] = QStringLiteral("Schulaufgabe");
    Parameter.ExtemporalenBezeichnung[6] = QStringLiteral("Stegreifaufgabe");
    // Entering grade column 13 of a grade table sets AktProbe to 12.
    AktFachID = 50000;
    AktProbe = 12;
    // The grade tab is shown first so the test tab is reached by a switch away from it.
    zeigen(2);
    zeigen(1);
    EXPECT_EQ(gewaehlt(*f->cbPKlasseFach), QStringLiteral("6b Deutsch"));
    ASSERT_EQ(f->cbPProbe->ListCount(), 20);
    EXPECT_EQ(f->cbPProbe->List(0), QStringLiteral("1. Schulaufgabe"));
    EXPECT_EQ(gewaehlt(*f->cbPProbe), QStringLiteral("3. Stegreifaufgabe"));

    // Another class-subject keeps the test number; one outside 0..19 falls back to 0.
    AktFachID = 50001;
    zeigen(1);
    EXPECT_EQ(f->cbPProbe->ListIndex(), 12);
    AktProbe = 25;
    zeigen(1);
    // Not only the list but AktProbe itself is expected back at 0.
    EXPECT_EQ(AktProbe, 0);
    EXPECT_EQ(f->cbPProbe->ListIndex(), 0);
}

// After the switch to 2007/08 the only class is 7a and its only subject 7a Englisch; on the way
// back neither 6b nor 50000 may come back, so both lists stand at index 0 and that entry of
// cbSKlasse is not 6b.
TEST_F(Auswahllisten, SchuljahrwechselLeertDieWahl)
{
    AktKlasse = QStringLiteral("6b");
    AktFachID = 50000;
    zeigen(0);
    ASSERT_EQ(gewaehlt(*f->cbSKlasse), QStringLiteral("6b"));

    f->JahrgangWaehlen(QStringLiteral("2007/08"));
    EXPECT_EQ(f->cbSKlasse->ListCount(), 1);
    EXPECT_EQ(gewaehlt(*f->cbSKlasse), QStringLiteral("7a"));
    zeigen(2);
    EXPECT_EQ(gewaehlt(*f->cbN1KlasseFach), QStringLiteral("7a Englisch"));

    // Back in 2006/07 the earlier choice is gone: the first entries are chosen.
    f->JahrgangWaehlen(Jahr);
    EXPECT_EQ(f->cbN1KlasseFach->ListIndex(), 0);
    zeigen(0);
    EXPECT_EQ(f->cbSKlasse->ListIndex(), 0);
    EXPECT_NE(gewaehlt(*f->cbSKlasse), QStringLiteral("6b"));
}

// 2010/11 has no classes or subjects, so every list stays empty after all five tabs are shown, and
// the controls that act on a chosen entry are expected disabled.
TEST_F(Auswahllisten, LeeresSchuljahrSchaltetDieReiterAb)
{
    f->JahrgangWaehlen(QStringLiteral("2010/11"));
    for (int tab : {0, 1, 2, 3, 4})
        zeigen(tab);
    EXPECT_EQ(f->cbSKlasse->ListCount(), 0);
    EXPECT_EQ(f->cbPKlasseFach->ListCount(), 0);
    EXPECT_EQ(f->cbN1KlasseFach->ListCount(), 0);
    EXPECT_EQ(f->cbN2Klasse->ListCount(), 0);
    EXPECT_EQ(f->cbN2Name->ListCount(), 0);
    EXPECT_EQ(f->cbBKlasse->ListCount(), 0);
    EXPECT_FALSE(f->btSKlasseLoeschen->isEnabled());
    EXPECT_FALSE(f->cbPProbe->isEnabled());
    EXPECT_FALSE(f->btN1FachLoeschen->isEnabled());
    EXPECT_FALSE(f->btN1NeuerSchueler->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{f->cbN2Name, f->btN2NeuerSchueler, f->btN2SchuelerLoeschen,
                                                      f->btN2KlasseLoeschen, f->btN2FachLoeschen})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// Probenliste(stufe) returns 20 names, entries 0 to 9 numbered "1." to "10." with
// Probenbezeichnung[stufe], 10 to 19 with ExtemporalenBezeichnung[stufe]; level 0 takes the names
// of level 1, and level 14, with no names set, leaves just the numbers.
TEST(Probenliste, NamenDerJahrgangsstufe)
{
    Parameter.Probenbezeichnung[1] = QStringLiteral("Probe");
    Parameter.ExtemporalenBezeichnung[1] = QStringLiteral("Kurzprobe");
    Parameter.Probenbezeichnung[13] = QStringLiteral("Klausur");
    Parameter.ExtemporalenBezeichnung[13] = QStringLiteral("Test");
    struct Fall {
        int stufe;
        const char* erste;
        const char* zehnte;
        const char* elfte;
        const char* letzte;
    };
    const Fall faelle[] = {
        {0, "1. Probe", "10. Probe", "1. Kurzprobe", "10. Kurzprobe"}, // no digit counts as level 1
        {1, "1. Probe", "10. Probe", "1. Kurzprobe", "10. Kurzprobe"},
        {13, "1. Klausur", "10. Klausur", "1. Test", "10. Test"},
        {14, "1. ", "10. ", "1. ", "10. "},
    };
    for (const Fall& fall : faelle) {
        const QStringList liste = Probenliste(fall.stufe);
        ASSERT_EQ(liste.size(), 20) << fall.stufe;
        EXPECT_EQ(liste[0], QString::fromUtf8(fall.erste)) << fall.stufe;
        EXPECT_EQ(liste[9], QString::fromUtf8(fall.zehnte)) << fall.stufe;
        EXPECT_EQ(liste[10], QString::fromUtf8(fall.elfte)) << fall.stufe;
        EXPECT_EQ(liste[19], QString::fromUtf8(fall.letzte)) << fall.stufe;
    }
    // Parameter is global and this test sits outside the fixture, so it resets the definitions
    // itself to keep its names out of later tests.
    DefinitionenZuruecksetzen();
}

} // namespace
