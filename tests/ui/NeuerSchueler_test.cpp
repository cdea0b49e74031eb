// The three new-student dialogs: what each creates, what they remember, cancelling,
// and refusals at full tables. Also the whole way from an empty database to a class
// with two subjects and three students.
#include "NeuanlageTesthilfe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler1.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler11.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

namespace {
// Clears AufnahmeArt and KlassenwahlIndex, which the dialogs remember between showings, so that
// each test sees a first showing. The base class starts student IDs at 10000 and subject IDs at
// 50000.
class NeuerSchueler : public NeuanlageTest {
protected:
    void SetUp() override
    {
        NeuanlageTest::SetUp();
        AufnahmeArt = QString();
        KlassenwahlIndex = 0;
    }

    // Appends a subject with the next subject ID. A failed append is reported by EXPECT_GE but the
    // ID is still returned. The default year matches the fixture's AktJahr, so such subjects count
    // as current.
    static int32_t Fach(const QString& name, const QString& klasse, const QString& jahr = QStringLiteral("2006/07"))
    {
        FachSatz f;
        f.ID = NeueFachID();
        f.Name = name;
        f.Klasse = klasse;
        f.Jahr = jahr;
        EXPECT_GE(FachAnhaengen(f), 0);
        return f.ID;
    }
};

// Sends a key press only, with no release, straight to the box's editor.
void Taste(TextBox* box, Qt::Key taste)
{
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
    QApplication::sendEvent(box->Editor(), &druck);
}

// nurProbe picks rbZSchueler1, which creates a temporary student for one test; otherwise
// rbZSchueler2 puts the student into the class. Return then confirms.
std::function<void(QDialog&)> Schueler1(const QString& name, bool nurProbe)
{
    return [=](QDialog& d) {
        auto& s = static_cast<dlgNeuerSchueler1&>(d);
        (nurProbe ? s.rbZSchueler1 : s.rbZSchueler2)->click();
        s.txtSchuelername->SetText(name);
        Taste(s.txtSchuelername, Qt::Key_Return);
    };
}

// Optionally records column 0 of the participation list, the subject names, before pressing OK.
std::function<void(QDialog&)> Teilnahme(QStringList* faecher = nullptr)
{
    return [=](QDialog& d) {
        auto& s = static_cast<dlgNeuerSchueler2&>(d);
        if (faecher)
            *faecher = Spalte(s.tblTeilnahme, 0);
        s.OKButton->click();
    };
}
}

TEST_F(NeuerSchueler, KlasseMitZweiFaechernUndDreiSchuelern)
{
    {
        DialogSkript dialoge;
        for (const char* fach : {"Mathe", "Deutsch"})
            dialoge.Modal("dlgNeuesFach1", [fach](QDialog& d) {
                auto& s = static_cast<dlgNeuesFach1&>(d);
                s.txtKlasse->SetText(QStringLiteral("5a"));
                s.txtFach->SetText(QString::fromLatin1(fach));
                s.btWeiter->click(); // nobody to list: step 2 finishes by itself
            });
        // Each call runs one scripted dlgNeuesFach1 in the order they were queued, Mathe first.
        // The outcome is read from the global DialogErgebnis.
        NeuesFachAssistentZeigen(nullptr);
        EXPECT_TRUE(DialogErgebnis);
        NeuesFachAssistentZeigen(nullptr);
        EXPECT_TRUE(DialogErgebnis);
    }
    ASSERT_EQ(AnzahlKlassen, 1);
    ASSERT_EQ(AnzahlFaecher, 2);
    // Subjects are stored in creation order, so index 0 is Mathe and index 1 is Deutsch.
    const int32_t mathe = Faecher[0].ID, deutsch = Faecher[1].ID;

    // From the points table of Mathe, into the class; Mathe left out in the list.
    {
        DialogSkript dialoge;
        dialoge.Modal("dlgNeuerSchueler1", Schueler1(QStringLiteral("Berg Anna"), false));
        dialoge.Modal("dlgNeuerSchueler2", [](QDialog& d) {
            auto& s = static_cast<dlgNeuerSchueler2&>(d);
            // The list is sorted, so Deutsch comes before Mathe. Row 0 is the header, so the click
            // on row 2 toggles Mathe. That is why Berg Anna gets "nein" for Mathe below.
            EXPECT_EQ(Spalte(s.tblTeilnahme, 0), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("Mathe")}));
            Klicken(s.tblTeilnahme, 2, 0);
            s.OKButton->click();
        });
        // As the temporary-student test shows, the ID argument becomes the Fach_ID and the last
        // argument the Probe_ID.
        NeuerSchueler1Zeigen(nullptr, QStringLiteral("5a Mathe"), mathe, 3);
        EXPECT_TRUE(DialogErgebnis);
    }
    // From the grade table of a subject of several classes.
    {
        DialogSkript dialoge;
        dialoge.Modal("dlgNeuerSchueler11", [](QDialog& d) {
            auto& s = static_cast<dlgNeuerSchueler11&>(d);
            s.cbKlasse->SetListIndex(1); // "5ab" lists 5b, 5a
            s.txtSchuelername->SetText(QStringLiteral("Kurz Paul"));
            s.OKButton->click();
        });
        dialoge.Modal("dlgNeuerSchueler2", Teilnahme());
        NeuerSchueler11Zeigen(nullptr, QStringLiteral("5ab"));
        EXPECT_TRUE(DialogErgebnis);
    }
    // Straight into the participation list, closed by its close box: created all the same.
    {
        DialogSkript dialoge;
        // Closing the list without OK still creates the student, with every subject at its default
        // "ja".
        dialoge.Modal("dlgNeuerSchueler2", [](QDialog& d) { d.close(); });
        EXPECT_TRUE(NeuerSchueler2Zeigen(nullptr, QStringLiteral("5a"), QStringLiteral("Lang Eva")));
    }

    ASSERT_EQ(AnzahlSchueler, 3);
    const char* namen[] = {"Berg Anna", "Kurz Paul", "Lang Eva"};
    for (int i = 0; i < 3; ++i) {
        // IDs are handed out consecutively from the fixture's 10000, and AktSchuelerID ends on the
        // last one created.
        EXPECT_EQ(Schueler[i].ID, 10000 + i);
        EXPECT_EQ(Schueler[i].Name, QString::fromLatin1(namen[i]));
        EXPECT_EQ(Schueler[i].Klasse, QStringLiteral("5a"));
        EXPECT_EQ(Schueler[i].Jahr, QStringLiteral("2006/07"));
    }
    EXPECT_EQ(AktSchuelerID, 10002);
    EXPECT_TRUE(DatenGeaendert);
    // Three students times two subjects gives six grade rows. Each student's rows follow the list
    // order, Deutsch then Mathe.
    ASSERT_EQ(AnzahlNoten, 6);
    const struct {
        int32_t schueler, fach;
        const char* teilnahme;
    } noten[] = {{10000, deutsch, "ja"}, {10000, mathe, "nein"}, {10001, deutsch, "ja"},
                 {10001, mathe, "ja"},   {10002, deutsch, "ja"}, {10002, mathe, "ja"}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Noten[i].Schueler_ID, noten[i].schueler) << i;
        EXPECT_EQ(Noten[i].Fach_ID, noten[i].fach) << i;
        EXPECT_EQ(Noten[i].Teilnahme, QString::fromLatin1(noten[i].teilnahme)) << i;
    }
}

TEST_F(NeuerSchueler, TeilnahmelisteNurMitFaechernDerKlasseImAktuellenJahr)
{
    // For class 3b, only Sport counts. "3bc" includes 3b; Musik belongs to another year; Kunst is
    // 3c only; and "13b" must not match "3b". Only one grade row is created.
    Fach(QStringLiteral("Sport"), QStringLiteral("3bc"));
    Fach(QStringLiteral("Musik"), QStringLiteral("3b"), QStringLiteral("2005/06"));
    Fach(QStringLiteral("Kunst"), QStringLiteral("3c"));
    Fach(QStringLiteral("Werken"), QStringLiteral("13b")); // "13b" is no 3b
    QStringList faecher;
    DialogSkript dialoge;
    dialoge.Modal("dlgNeuerSchueler2", Teilnahme(&faecher));
    EXPECT_TRUE(NeuerSchueler2Zeigen(nullptr, QStringLiteral("3b"), QStringLiteral("Berg Anna")));
    EXPECT_EQ(faecher, QStringList{QStringLiteral("Sport")});
    EXPECT_EQ(AnzahlNoten, 1);
}

TEST_F(NeuerSchueler, KlasseOhneFaecherZeigtKeineListe)
{
    Fach(QStringLiteral("Sport"), QStringLiteral("6a"));
    DialogSkript dialoge; // no dialog expected
    EXPECT_TRUE(NeuerSchueler2Zeigen(nullptr, QStringLiteral("5a"), QStringLiteral("Berg Anna")));
    ASSERT_EQ(AnzahlSchueler, 1);
    EXPECT_EQ(AnzahlNoten, 0);
    // With no list shown, the single student still becomes the current one and the data is marked
    // changed.
    EXPECT_EQ(AktSchuelerID, 10000);
    EXPECT_TRUE(DatenGeaendert);
}

TEST_F(NeuerSchueler, SchuelerNurFuerDieProbe)
{
    DialogSkript dialoge;
    dialoge.Modal("dlgNeuerSchueler1", [](QDialog& d) {
        auto& s = static_cast<dlgNeuerSchueler1&>(d);
        EXPECT_TRUE(s.rbZSchueler2->isChecked()); // first showing offers the class
        // The class name comes from the first word of "7a Chemie". With a single class the class
        // box is hidden.
        EXPECT_EQ(s.rbZSchueler2->text(), QStringLiteral("Schüler in die Klasse 7a aufnehmen"));
        EXPECT_TRUE(s.cbKlasse->isHidden());
        // OK stays disabled and Return does nothing while the name is empty, so the dialog is
        // still visible.
        EXPECT_FALSE(s.OKButton->isEnabled());
        Taste(s.txtSchuelername, Qt::Key_Return); // nothing while empty
        EXPECT_TRUE(s.isVisible());
        s.rbZSchueler1->click();
        // A tab typed into the name is turned into a space.
        s.txtSchuelername->SetText(QStringLiteral("Gast\tOtto"));
        EXPECT_EQ(s.txtSchuelername->Text(), QStringLiteral("Gast Otto"));
        s.OKButton->click();
    });
    VornameZuerst = true; // a temporary student keeps his name as typed
    NeuerSchueler1Zeigen(nullptr, QStringLiteral("7a Chemie"), 50007, 12);
    EXPECT_TRUE(DialogErgebnis);
    EXPECT_TRUE(DatenGeaendert);
    // A temporary student goes into ZSchueler, not Schueler, with empty points and grade.
    EXPECT_EQ(AnzahlSchueler, 0);
    ASSERT_EQ(AnzahlZSchueler, 1);
    EXPECT_EQ(ZSchueler[0].Name, QStringLiteral("Gast Otto"));
    EXPECT_EQ(ZSchueler[0].Fach_ID, 50007);
    EXPECT_EQ(ZSchueler[0].Probe_ID, 12);
    EXPECT_TRUE(ZSchueler[0].Punkte.isEmpty());
    EXPECT_TRUE(ZSchueler[0].Note.isEmpty());
}

// The choice of kind and class is remembered from one showing to the next, also
// after a cancel; Escape and cursor-up cancel without creating anything.
TEST_F(NeuerSchueler, ErinnerteWahlUndAbbruch)
{
    DialogSkript dialoge;
    dialoge.Modal("dlgNeuerSchueler1", [](QDialog& d) {
        auto& s = static_cast<dlgNeuerSchueler1&>(d);
        EXPECT_FALSE(s.cbKlasse->isHidden());
        // For "3bc", index 0 gives 3c, so index 1 chosen below is 3b. Escape cancels this first
        // showing.
        EXPECT_EQ(s.cbKlasse->Text(), QStringLiteral("3c"));
        s.cbKlasse->SetListIndex(1);
        s.rbZSchueler1->click();
        s.txtSchuelername->SetText(QStringLiteral("X"));
        Taste(s.txtSchuelername, Qt::Key_Escape);
    });
    dialoge.Modal("dlgNeuerSchueler1", [](QDialog& d) {
        auto& s = static_cast<dlgNeuerSchueler1&>(d);
        // The second showing brings back the kind and the class chosen in the cancelled one.
        // Cursor-up cancels it as well.
        EXPECT_TRUE(s.rbZSchueler1->isChecked());
        EXPECT_EQ(s.cbKlasse->Text(), QStringLiteral("3b"));
        s.txtSchuelername->SetText(QStringLiteral("Y"));
        Taste(s.txtSchuelername, Qt::Key_Up);
    });
    NeuerSchueler1Zeigen(nullptr, QStringLiteral("3bc Sport"), 50000, 1);
    EXPECT_FALSE(DialogErgebnis);
    // The class index is remembered even though both showings were cancelled.
    EXPECT_EQ(KlassenwahlIndex, 1);
    NeuerSchueler1Zeigen(nullptr, QStringLiteral("3bc Sport"), 50000, 1);
    EXPECT_FALSE(DialogErgebnis);

    // A remembered index beyond the list offers the first class.
    KlassenwahlIndex = 5;
    dialoge.Modal("dlgNeuerSchueler11", [](QDialog& d) {
        auto& s = static_cast<dlgNeuerSchueler11&>(d);
        // For "3ab" the list runs 3b, 3a. Index 5 lies beyond it, so the first entry, 3b, is
        // offered.
        EXPECT_EQ(s.cbKlasse->Text(), QStringLiteral("3b"));
        s.txtSchuelername->SetText(QStringLiteral("Z"));
        s.CancelButton->click();
    });
    NeuerSchueler11Zeigen(nullptr, QStringLiteral("3ab"));
    EXPECT_FALSE(DialogErgebnis);
    EXPECT_EQ(AnzahlSchueler, 0);
    EXPECT_EQ(AnzahlZSchueler, 0);
    // None of the three cancels changed the data.
    EXPECT_FALSE(DatenGeaendert);
}

TEST_F(NeuerSchueler, VornameZuerstDrehtDenNamenInDieKlasse)
{
    const struct {
        bool vornameZuerst;
        const char* getippt;
        const char* gespeichert;
    } faelle[] = {{true, "Anna Berg", "Berg Anna"}, {true, "Anna von Berg", "von Berg Anna"}, {false, "Anna Berg", "Anna Berg"}};
    for (const auto& f : faelle) {
        // Empties the student table so that Schueler[0] is always the student just created.
        AnzahlSchueler = 0;
        VornameZuerst = f.vornameZuerst;
        DialogSkript dialoge;
        dialoge.Modal("dlgNeuerSchueler1", Schueler1(QString::fromUtf8(f.getippt), false));
        NeuerSchueler1Zeigen(nullptr, QStringLiteral("5a Mathe"), 50000, 1);
        ASSERT_EQ(AnzahlSchueler, 1) << f.getippt;
        EXPECT_EQ(Schueler[0].Name, QString::fromUtf8(f.gespeichert));
        EXPECT_EQ(Schueler[0].Klasse, QStringLiteral("5a"));
    }
    // Restores the global default so that later tests are not affected.
    VornameZuerst = false;
}

// A refusal shows its message before the list is shown and creates nothing.
TEST_F(NeuerSchueler, VolleTabellenLegenNichtsAn)
{
    // Two subjects mean each new student needs two grade rows. Leaving room for only one must
    // refuse the student as a whole, with nothing half-created.
    Fach(QStringLiteral("Mathe"), QStringLiteral("5a"));
    Fach(QStringLiteral("Deutsch"), QStringLiteral("5a"));
    const struct {
        const char* was;
        std::function<void()> fuellen;
        QString meldung;
    } faelle[] = {
        {"Schüler", [] { AnzahlSchueler = KapazitaetSchueler; }, TabelleVollText(Tabelle::Schueler)},
        {"Noten: eine von zwei passt", [] { AnzahlNoten = KapazitaetNoten - 1; }, TabelleVollText(Tabelle::Noten)},
        {"Schülernummern", [] { Parameter.NaechsteSchuelerID = GrenzeSchuelerID; }, IDsErschoepftText(Tabelle::Schueler)},
    };
    for (const auto& f : faelle) {
        // Each case starts from empty tables, the first free ID, and unchanged data.
        AnzahlSchueler = AnzahlNoten = 0;
        Parameter.NaechsteSchuelerID = 10000;
        DatenGeaendert = false;
        AktSchuelerID = 0;
        f.fuellen();
        // A snapshot after filling; a refusal must leave every counter and the next ID exactly as
        // they were.
        const int16_t schueler = AnzahlSchueler, noten = AnzahlNoten;
        const int32_t naechste = Parameter.NaechsteSchuelerID;
        {
            MeldungsSkript meldungen;
            meldungen.Erwarte(f.meldung, Antwort::OK, QStringLiteral("Hinweis:"));
            DialogSkript dialoge;
            dialoge.Modal("dlgNeuerSchueler1", Schueler1(QStringLiteral("Berg Anna"), false));
            NeuerSchueler1Zeigen(nullptr, QStringLiteral("5a Mathe"), 50000, 1);
        }
        EXPECT_FALSE(DialogErgebnis) << f.was;
        EXPECT_EQ(AnzahlSchueler, schueler) << f.was;
        EXPECT_EQ(AnzahlNoten, noten) << f.was;
        EXPECT_EQ(Parameter.NaechsteSchuelerID, naechste) << f.was;
        EXPECT_EQ(AktSchuelerID, 0) << f.was;
        EXPECT_FALSE(DatenGeaendert) << f.was;
    }

    // A full temporary-student table refuses with its own message, even though the class tables
    // have room.
    AnzahlZSchueler = KapazitaetZSchueler;
    MeldungsSkript meldungen;
    meldungen.Erwarte(TabelleVollText(Tabelle::ZSchueler), Antwort::OK, QStringLiteral("Hinweis:"));
    DialogSkript dialoge;
    dialoge.Modal("dlgNeuerSchueler1", Schueler1(QStringLiteral("Gast"), true));
    NeuerSchueler1Zeigen(nullptr, QStringLiteral("5a Mathe"), 50000, 1);
    EXPECT_FALSE(DialogErgebnis);
    EXPECT_EQ(AnzahlZSchueler, KapazitaetZSchueler);
    EXPECT_FALSE(DatenGeaendert);
}
