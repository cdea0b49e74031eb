// The new class and subject wizard: enabling rule, participant list, "<Zurück" loop,
// what "Ende" creates, and refusals at full tables.
#include "NeuanlageTesthilfe.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "controls/Eingaben.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/schuelerliste/NeuesFach.h"
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"
#include "mainwindow/schuelerliste/dlgNeuesFach2.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

namespace {
class NeuesFach : public NeuanlageTest {
protected:
    static void Schueler_(const QString& name, const QString& klasse, const QString& jahr = QStringLiteral("2006/07"))
    {
        SchuelerSatz s;
        s.ID = NeueSchuelerID();
        s.Name = name;
        s.Klasse = klasse;
        s.Jahr = jahr;
        ASSERT_GE(SchuelerAnhaengen(s), 0);
    }
};

// Step 1 with the texts typed and one button pressed.
std::function<void(QDialog&)> Schritt1(const QString& klasse, const QString& fach, const char* knopf)
{
    return [=](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach1&>(d);
        s.txtKlasse->SetText(klasse);
        s.txtFach->SetText(fach);
        s.findChild<QPushButton*>(QLatin1String(knopf))->click();
    };
}
}

// Table of cases for NeuesFachEingabeVollstaendig: a non-empty subject and a class whose year
// number lies between 1 and 13 pass, so "14a" and "0a" are refused, as are "ab" with no number and
// an empty class or subject.
TEST(NeuesFachRegel, WeiterNurMitFachUndJahrgangsstufeEinsBisDreizehn)
{
    const struct {
        const char* klasse;
        const char* fach;
        bool erlaubt;
    } faelle[] = {
        {"5a", "Mathe", true}, {"A1a", "Mathe", true},  {"13b", "Sport", true}, {"3bc", "Sport", true},
        {"5a", "", false},     {"14a", "Mathe", false}, {"ab", "Mathe", false}, {"0a", "Mathe", false},
        {"", "Mathe", false},
    };
    // Streaming the class and subject into the expectation names the failing row, since all cases
    // share one loop.
    for (const auto& f : faelle)
        EXPECT_EQ(NeuesFachEingabeVollstaendig(QString::fromUtf8(f.klasse), QString::fromUtf8(f.fach)), f.erlaubt)
            << f.klasse << " / " << f.fach;
}

// With no preset texts, step one opens with focus in the class box and "Weiter>" disabled, and a
// class of 14 keeps both forward buttons disabled.
TEST_F(NeuesFach, SchrittEinsGibtWeiterUndEndeNurFuerGueltigeEingabenFrei)
{
    DialogSkript dialoge;
    dialoge.Modal("dlgNeuesFach1", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach1&>(d);
        // The focus is compared against the inner editor of the text box, not the box itself.
        EXPECT_EQ(s.focusWidget(), s.txtKlasse->Editor());
        EXPECT_FALSE(s.btWeiter->isEnabled());
        s.txtKlasse->SetText(QStringLiteral("14a"));
        // A tab typed into the subject is stored as a space, so the stored text is "Ma the".
        s.txtFach->SetText(QStringLiteral("Ma\tthe"));
        EXPECT_EQ(s.txtFach->Text(), QStringLiteral("Ma the"));
        EXPECT_FALSE(s.btWeiter->isEnabled());
        EXPECT_FALSE(s.btEnde->isEnabled());
        // Changing only the class to "4a" enables both "Weiter>" and "Ende", while "<Zurück" stays
        // disabled on the first step.
        s.txtKlasse->SetText(QStringLiteral("4a"));
        EXPECT_TRUE(s.btWeiter->isEnabled());
        EXPECT_TRUE(s.btEnde->isEnabled());
        EXPECT_FALSE(s.btZurück->isEnabled());
        s.btAbbrechen->click();
    });
    // The scripted handlers run when the named dialog opens modally inside this call.
    NeuesFachAssistentZeigen(nullptr);
    // Cancelling leaves DialogErgebnis false, yet the last typed texts still reach UebergabeKlasse
    // and UebergabeFach; no table grows and DatenGeaendert stays false.
    EXPECT_FALSE(DialogErgebnis);
    EXPECT_EQ(UebergabeKlasse, QStringLiteral("4a"));
    EXPECT_EQ(UebergabeFach, QStringLiteral("Ma the"));
    EXPECT_EQ(AnzahlFaecher, 0);
    EXPECT_EQ(AnzahlKlassen, 0);
    EXPECT_FALSE(DatenGeaendert);
}

TEST_F(NeuesFach, ZusammengelegteKlassenListenDieSchuelerBeiderKlassenSortiert)
{
    // Three students of 2006/07 in 3b and 3c match the combined class "3bc"; the 3b student of
    // 2005/06 and the 3a student must not be listed.
    Schueler_(QStringLiteral("Zorn Max"), QStringLiteral("3b"));
    Schueler_(QStringLiteral("adler Eva"), QStringLiteral("3c"));
    Schueler_(QStringLiteral("Berg Tim"), QStringLiteral("3b"));
    Schueler_(QStringLiteral("Alt Ida"), QStringLiteral("3b"), QStringLiteral("2005/06")); // another year
    Schueler_(QStringLiteral("Clos Udo"), QStringLiteral("3a"));                        // another class

    DialogSkript dialoge;
    // "3bc" names classes 3b and 3c together, so the participant list mixes both.
    dialoge.Modal("dlgNeuesFach1", Schritt1(QStringLiteral("3bc"), QStringLiteral("Sport"), "btWeiter"));
    dialoge.Modal("dlgNeuesFach2", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach2&>(d);
        // The names are sorted without regard to case: "adler Eva" comes before "Berg Tim".
        EXPECT_EQ(Spalte(s.tblTeilnehmer, 0),
                  (QStringList{QStringLiteral("adler Eva"), QStringLiteral("Berg Tim"), QStringLiteral("Zorn Max")}));
        EXPECT_EQ(Spalte(s.tblTeilnehmer, 1), (QStringList{QStringLiteral("ja"), QStringLiteral("ja"), QStringLiteral("ja")}));
        // Row 0 holds the header, so the data rows start at 1 and row 2 is "Berg Tim"; column 2
        // has width 0 and is hidden.
        EXPECT_EQ(s.tblTeilnehmer->TextMatrix(0, 0), QStringLiteral("Schüler"));
        EXPECT_EQ(s.tblTeilnehmer->ColWidth(2), 0);
        // Clicking the participation cell of "Berg Tim" turns his "ja" into "nein", as the
        // expected grade records below show.
        Klicken(s.tblTeilnehmer, 2, 0); // Berg Tim
        s.btEnde->click();
    });
    NeuesFachAssistentZeigen(nullptr);

    ASSERT_TRUE(DialogErgebnis);
    ASSERT_EQ(AnzahlFaecher, 1);
    // The first subject takes the ID 50000 and becomes the current subject. NaechsteFachID moves
    // on by exactly one, and both grade limits default to "6".
    EXPECT_EQ(Faecher[0].ID, 50000);
    EXPECT_EQ(Faecher[0].Name, QStringLiteral("Sport"));
    EXPECT_EQ(Faecher[0].Klasse, QStringLiteral("3bc"));
    EXPECT_EQ(Faecher[0].Jahr, QStringLiteral("2006/07"));
    EXPECT_EQ(Faecher[0].GrenzeP, QStringLiteral("6"));
    EXPECT_EQ(Faecher[0].GrenzeM, QStringLiteral("6"));
    EXPECT_EQ(AktFachID, 50000);
    EXPECT_EQ(Parameter.NaechsteFachID, 50001);
    EXPECT_TRUE(DatenGeaendert);
    // One class record is appended for each part of "3bc", with 3c ahead of 3b.
    ASSERT_EQ(AnzahlKlassen, 2);
    EXPECT_EQ(Klassen[0].Name, QStringLiteral("3c"));
    EXPECT_EQ(Klassen[1].Name, QStringLiteral("3b"));
    // One grade record is written per listed student, including the one set to "nein", in the
    // order of the list.
    ASSERT_EQ(AnzahlNoten, 3);
    // In list order: adler Eva (10001), Berg Tim (10002, clicked), Zorn Max (10000).
    const int32_t ids[] = {10001, 10002, 10000};
    const char* teilnahme[] = {"ja", "nein", "ja"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Noten[i].Fach_ID, 50000);
        EXPECT_EQ(Noten[i].Schueler_ID, ids[i]);
        EXPECT_EQ(Noten[i].Teilnahme, QString::fromLatin1(teilnahme[i]));
    }
}

TEST_F(NeuesFach, ZurueckZeigtSchrittEinsMitDenTextenUndListetNeu)
{
    Schueler_(QStringLiteral("Berg Anna"), QStringLiteral("5a"));
    Schueler_(QStringLiteral("Kurz Paul"), QStringLiteral("5a"));
    // A preset class is shown in step one, and with the class already filled the focus starts in
    // the subject box.
    UebergabeKlasse = QStringLiteral("5a");
    UebergabeFach = QString();

    DialogSkript dialoge;
    dialoge.Modal("dlgNeuesFach1", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach1&>(d);
        EXPECT_EQ(s.txtKlasse->Text(), QStringLiteral("5a"));
        EXPECT_EQ(s.focusWidget(), s.txtFach->Editor());
        s.txtFach->SetText(QStringLiteral("Deutsch"));
        s.btWeiter->click();
    });
    dialoge.Modal("dlgNeuesFach2", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach2&>(d);
        // "Keinen" sets every row to "nein" before going back. The second step two shows "ja"
        // again, so the list is built anew rather than kept.
        s.btKeinen->click();
        s.btZurück->click();
    });
    // The second appearance of step one keeps both texts from the first round.
    dialoge.Modal("dlgNeuesFach1", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach1&>(d);
        EXPECT_EQ(s.txtKlasse->Text(), QStringLiteral("5a"));
        EXPECT_EQ(s.txtFach->Text(), QStringLiteral("Deutsch"));
        s.txtFach->SetText(QStringLiteral("Englisch"));
        s.btWeiter->click();
    });
    dialoge.Modal("dlgNeuesFach2", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach2&>(d);
        EXPECT_EQ(Spalte(s.tblTeilnehmer, 1), (QStringList{QStringLiteral("ja"), QStringLiteral("ja")}));
        s.btAbbrechen->click();
    });
    NeuesFachAssistentZeigen(nullptr);

    EXPECT_FALSE(DialogErgebnis);
    // Leaving through "Abbrechen" clears AssistentZurueck, and the last subject typed, "Englisch",
    // is what stays in UebergabeFach.
    EXPECT_FALSE(AssistentZurueck);
    EXPECT_EQ(UebergabeKlasse, QStringLiteral("5a"));
    EXPECT_EQ(UebergabeFach, QStringLiteral("Englisch"));
    EXPECT_EQ(AnzahlFaecher, 0);
    EXPECT_EQ(AnzahlKlassen, 0);
    EXPECT_EQ(AnzahlNoten, 0);
    EXPECT_FALSE(DatenGeaendert);
}

// The keyboard path: Return in the class box goes to the subject box, Return there
// to "Weiter>", and Return on a focused button presses it.
TEST_F(NeuesFach, ReturnFuehrtMitDerTastaturDurchDenAssistenten)
{
    Schueler_(QStringLiteral("Berg Anna"), QStringLiteral("5a"));

    DialogSkript dialoge;
    dialoge.Modal("dlgNeuesFach1", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach1&>(d);
        s.txtKlasse->SetText(QStringLiteral("5a"));
        // Return in the class box only moves the focus to the subject box.
        TasteDruecken(s.txtKlasse->Editor(), Qt::Key_Return);
        ASSERT_EQ(s.focusWidget(), s.txtFach->Editor());
        s.txtFach->SetText(QStringLiteral("Musik"));
        TasteDruecken(s.txtFach->Editor(), Qt::Key_Return);
        ASSERT_EQ(s.focusWidget(), s.btWeiter);
        // Return in the subject box only moves the focus to "Weiter>"; nothing is created yet.
        EXPECT_EQ(AnzahlFaecher, 0); // only the focus moved
        TasteDruecken(s.btWeiter, Qt::Key_Return);
    });
    dialoge.Modal("dlgNeuesFach2", [](QDialog& d) {
        auto& s = static_cast<dlgNeuesFach2&>(d);
        // The focus is set by hand so that the key goes to "Ende".
        s.btEnde->setFocus();
        TasteDruecken(s.btEnde, Qt::Key_Return);
    });
    NeuesFachAssistentZeigen(nullptr);

    EXPECT_TRUE(DialogErgebnis);
    ASSERT_EQ(AnzahlFaecher, 1);
    EXPECT_EQ(Faecher[0].Name, QStringLiteral("Musik"));
    // One grade record for the single 5a student shows that the list defaulted to "ja".
    EXPECT_EQ(AnzahlNoten, 1);
}

TEST_F(NeuesFach, EndeInSchrittEinsLegtAlleAlsTeilnehmerAn)
{
    Schueler_(QStringLiteral("Berg Anna"), QStringLiteral("5a"));
    Schueler_(QStringLiteral("Kurz Paul"), QStringLiteral("5a"));
    // A class record for 5a of 2006/07 already exists, so finishing must not add a second one.
    AnzahlKlassen = 1;
    Klassen[0] = KlasseSatz{QStringLiteral("2006/07"), QStringLiteral("5a")};

    // The script has no step-two handler, so "Ende" in step one must finish without showing step
    // two.
    DialogSkript dialoge; // step 2 finishes without being shown
    dialoge.Modal("dlgNeuesFach1", Schritt1(QStringLiteral("5a"), QStringLiteral("Mathe"), "btEnde"));
    NeuesFachAssistentZeigen(nullptr);

    EXPECT_TRUE(DialogErgebnis);
    EXPECT_EQ(AnzahlKlassen, 1); // 5a of this year exists already
    ASSERT_EQ(AnzahlNoten, 2);
    EXPECT_EQ(Noten[0].Teilnahme, QStringLiteral("ja"));
    EXPECT_EQ(Noten[1].Teilnahme, QStringLiteral("ja"));
}

TEST_F(NeuesFach, KlasseOhneSchuelerBekommtKlasseUndFachOhneNoten)
{
    // The only 7a student is from 2005/06, so 7a of 2006/07 has no participants. The existing 7a
    // record is of the other year, so a new class record is still due.
    Schueler_(QStringLiteral("Berg Anna"), QStringLiteral("7a"), QStringLiteral("2005/06"));
    AnzahlKlassen = 1;
    Klassen[0] = KlasseSatz{QStringLiteral("2005/06"), QStringLiteral("7a")};

    DialogSkript dialoge;
    // With no one to list, "Weiter>" finishes the wizard, which still succeeds, without a step-two
    // handler being needed.
    dialoge.Modal("dlgNeuesFach1", Schritt1(QStringLiteral("7a"), QStringLiteral("Physik"), "btWeiter"));
    NeuesFachAssistentZeigen(nullptr);

    EXPECT_TRUE(DialogErgebnis);
    ASSERT_EQ(AnzahlKlassen, 2);
    EXPECT_EQ(Klassen[1].Jahr, QStringLiteral("2006/07"));
    EXPECT_EQ(AnzahlFaecher, 1);
    EXPECT_EQ(AnzahlNoten, 0);
}

// A refusal shows its message and creates nothing at all, not even the classes.
TEST_F(NeuesFach, VolleTabellenLegenNichtsAn)
{
    // One 5b student means that "5ab" needs two class records and one grade record.
    Schueler_(QStringLiteral("Berg Anna"), QStringLiteral("5b"));
    const struct {
        const char* was;
        std::function<void()> fuellen;
        QString meldung;
    } faelle[] = {
        {"Klassen: nur eine von zwei passt", [] { AnzahlKlassen = KapazitaetKlassen - 1; },
         TabelleVollText(Tabelle::Klassen)},
        {"Fächer", [] { AnzahlFaecher = KapazitaetFaecher; }, TabelleVollText(Tabelle::Faecher)},
        {"Noten", [] { AnzahlNoten = KapazitaetNoten; }, TabelleVollText(Tabelle::Noten)},
        {"Fachnummern", [] { Parameter.NaechsteFachID = GrenzeFachID; }, IDsErschoepftText(Tabelle::Faecher)},
    };
    for (const auto& f : faelle) {
        // Each case starts from empty tables, the first subject ID and unchanged data, before one
        // limit is filled.
        AnzahlKlassen = AnzahlFaecher = AnzahlNoten = 0;
        Parameter.NaechsteFachID = 50000;
        DatenGeaendert = false;
        f.fuellen();
        // The counts are taken after filling, so the checks below prove that the refusal changed
        // nothing.
        const int16_t klassen = AnzahlKlassen, faecher = AnzahlFaecher, noten = AnzahlNoten;
        const int32_t naechste = Parameter.NaechsteFachID;
        {
            MeldungsSkript meldungen;
            // Each case expects exactly its own message, titled "Hinweis:" and answered with OK.
            meldungen.Erwarte(f.meldung, Antwort::OK, QStringLiteral("Hinweis:"));
            DialogSkript dialoge;
            dialoge.Modal("dlgNeuesFach1", Schritt1(QStringLiteral("5ab"), QStringLiteral("Kunst"), "btEnde"));
            NeuesFachAssistentZeigen(nullptr);
        }
        EXPECT_FALSE(DialogErgebnis) << f.was;
        EXPECT_EQ(AnzahlKlassen, klassen) << f.was;
        EXPECT_EQ(AnzahlFaecher, faecher) << f.was;
        EXPECT_EQ(AnzahlNoten, noten) << f.was;
        EXPECT_EQ(Parameter.NaechsteFachID, naechste) << f.was;
        EXPECT_FALSE(DatenGeaendert) << f.was;
    }
}
