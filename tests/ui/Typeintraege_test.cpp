// Classes, class-subjects and students typed into the selection boxes of the tabs.
#include <QLabel>
#include <QPushButton>

#include "SchuelerlisteTesthilfe.h"
#include "common/Skript.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"

namespace {

using Typeintraege = SchuelerlisteFenster;

// Builds the exact confirmation question that a typed, unknown class name must trigger.
QString Frage(const QString& klasse)
{
    return QStringLiteral("Wollen Sie eine neue Klasse mit dem Namen ") + klasse + QStringLiteral(" erstellen?");
}

TEST(TypeintraegeText, KlasseUndFachAufteilen)
{
    struct Fall {
        const char* text;
        const char* klasse;
        const char* fach;
    };
    // The cases show how the text is split. "5a Mathematik" gives class 5a and subject Mathematik.
    // A single word such as "Mathematik" is a subject with an empty class. Everything after the
    // first word stays together, as in "Religion ev". A leading space, as in " Sport", leaves the
    // class empty.
    for (const Fall& f : {Fall{"5a Mathematik", "5a", "Mathematik"}, Fall{"Mathematik", "", "Mathematik"},
                          Fall{"5a Religion ev", "5a", "Religion ev"}, Fall{"", "", ""}, Fall{" Sport", "", "Sport"}}) {
        KlasseFachAufteilen(QString::fromUtf8(f.text));
        EXPECT_EQ(UebergabeKlasse, QString::fromUtf8(f.klasse)) << f.text;
        EXPECT_EQ(UebergabeFach, QString::fromUtf8(f.fach)) << f.text;
    }
}

TEST_F(Typeintraege, KlasseImSchuelerlistenKasten)
{
    // The fixture starts with two classes, and 5a is first in the box's list.
    klasseWaehlen(QStringLiteral("5b"));
    ComboBox& box = *f().cbSKlasse;
    MeldungsSkript meldungen;
    // Focusing, setting the text and pressing Return is the commit path that each step below uses.
    const auto eingeben = [&](const QString& text) {
        box.setFocus();
        box.SetText(text);
        TasteDruecken(&box, Qt::Key_Return);
    };

    // A listed class is chosen without a question.
    eingeben(QStringLiteral("5a"));
    EXPECT_EQ(box.ListIndex(), 0);
    EXPECT_EQ(AktKlasse, QStringLiteral("5a"));
    EXPECT_EQ(g().TextMatrix(2, 0), QStringLiteral("Adler Eva"));

    // No grade level: nothing, the text stays.
    eingeben(QStringLiteral("Chor"));
    // "Chor" asks no question and creates no class; the typed text simply stays in the box.
    EXPECT_EQ(box.Text(), QStringLiteral("Chor"));
    EXPECT_EQ(AnzahlKlassen, 2);

    // A new class after Yes: created as typed, chosen, its table has no student.
    meldungen.Erwarte(Frage(QStringLiteral("7c")), Antwort::Ja, QStringLiteral("Sicherheitsabfrage"));
    eingeben(QStringLiteral("7c"));
    ASSERT_EQ(AnzahlKlassen, 3);
    EXPECT_EQ(Klassen[2].Name, QStringLiteral("7c"));
    EXPECT_EQ(Klassen[2].Jahr, QStringLiteral("2006/07"));
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(box.ListCount(), 3);
    EXPECT_EQ(box.ListIndex(), 2);
    EXPECT_EQ(AktKlasse, QStringLiteral("7c"));
    // The new class's table has 3 rows and 15 columns and no student row.
    EXPECT_EQ(g().Rows(), 3);
    EXPECT_EQ(g().Cols(), 15);

    // No: the first class is chosen, nothing created. A name differing in case is new.
    meldungen.Erwarte(Frage(QStringLiteral("5A")), Antwort::Nein, QStringLiteral("Sicherheitsabfrage"));
    // Answering No selects list index 0 and puts its text "5a" back in the box. "5A" counts as new
    // because the name comparison is case-sensitive.
    eingeben(QStringLiteral("5A"));
    EXPECT_EQ(AnzahlKlassen, 3);
    EXPECT_EQ(box.ListIndex(), 0);
    EXPECT_EQ(box.Text(), QStringLiteral("5a"));

    // Leaving the box commits a typed text as well; leaving it empty chooses the first.
    meldungen.Erwarte(Frage(QStringLiteral("8a")), Antwort::Ja);
    box.SetText(QStringLiteral("8a"));
    // Moving the focus to the button commits the typed text just as Return does.
    f().btSNeuerSchueler->setFocus();
    EXPECT_EQ(AnzahlKlassen, 4);
    EXPECT_EQ(box.Text(), QStringLiteral("8a"));
    box.setFocus();
    // Leaving the box empty asks nothing and selects the first class.
    box.SetText(QString());
    f().btSNeuerSchueler->setFocus();
    EXPECT_EQ(box.ListIndex(), 0);
}

TEST_F(Typeintraege, VolleKlassentabelle)
{
    klasseWaehlen(QStringLiteral("5a"));
    // Raising the count to the capacity fills the class table. After the Yes answer, the
    // table-full message comes instead of a new class, so the count, the two list entries and
    // DatenGeaendert stay unchanged.
    AnzahlKlassen = KapazitaetKlassen;
    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage(QStringLiteral("7c")), Antwort::Ja);
    meldungen.Erwarte(TabelleVollText(Tabelle::Klassen), Antwort::OK);
    f().cbSKlasse->setFocus();
    f().cbSKlasse->SetText(QStringLiteral("7c"));
    TasteDruecken(f().cbSKlasse, Qt::Key_Return);
    EXPECT_EQ(AnzahlKlassen, KapazitaetKlassen);
    EXPECT_EQ(f().cbSKlasse->ListCount(), 2);
    EXPECT_FALSE(DatenGeaendert);
}

// The class box on the grade list tab goes through the same question and creates the class in the
// same way.
TEST_F(Typeintraege, KlasseImNotenlistenKastenFragtAuch)
{
    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage(QStringLiteral("6d")), Antwort::Ja, QStringLiteral("Sicherheitsabfrage"));
    f().cbN2Klasse->SetText(QStringLiteral("6d"));
    TasteDruecken(f().cbN2Klasse, Qt::Key_Return);
    ASSERT_EQ(AnzahlKlassen, 3);
    EXPECT_EQ(Klassen[2].Name, QStringLiteral("6d"));
}

TEST_F(Typeintraege, SchuelerImNotenlistenKasten)
{
    f().cbN2Klasse->AddItem(QStringLiteral("5a"));
    f().cbN2Klasse->SetListIndex(0);
    // Return in an empty box creates nothing (no dialog is scripted).
    TasteDruecken(f().cbN2Name, Qt::Key_Return);

    // The typed name opens dlgNeuerSchueler2 with the box's class and the name filled in.
    // Accepting it adds the fourth student to 5a, after the fixture's three.
    DialogSkript dialoge;
    dialoge.Modal("dlgNeuerSchueler2", [](QDialog& d) {
        auto& dlg = static_cast<dlgNeuerSchueler2&>(d);
        EXPECT_EQ(dlg.lbKlasse->text(), QStringLiteral("5a"));
        EXPECT_EQ(dlg.lbSchueler->text(), QStringLiteral("Kern Udo"));
        dlg.accept();
    });
    f().cbN2Name->SetText(QStringLiteral("Kern Udo"));
    TasteDruecken(f().cbN2Name, Qt::Key_Return);
    dialoge.PruefeAlleGezeigt();
    ASSERT_EQ(AnzahlSchueler, 4);
    EXPECT_EQ(Schueler[3].Name, QStringLiteral("Kern Udo"));
    EXPECT_EQ(Schueler[3].Klasse, QStringLiteral("5a"));
}

TEST_F(Typeintraege, KlasseUndFachOeffnenDenAssistenten)
{
    DialogSkript dialoge;
    // "5a Physik Labor" is split into the wizard's class and subject presets. Clicking btEnde
    // creates the fourth subject and makes it the current one.
    dialoge.Modal("dlgNeuesFach1", [](QDialog& d) {
        auto& dlg = static_cast<dlgNeuesFach1&>(d);
        EXPECT_EQ(dlg.txtKlasse->Text(), QStringLiteral("5a"));
        EXPECT_EQ(dlg.txtFach->Text(), QStringLiteral("Physik Labor"));
        dlg.btEnde->click();
    });
    f().cbN1KlasseFach->SetText(QStringLiteral("5a Physik Labor"));
    TasteDruecken(f().cbN1KlasseFach, Qt::Key_Return);
    dialoge.PruefeAlleGezeigt();
    ASSERT_EQ(AnzahlFaecher, 4);
    EXPECT_EQ(Faecher[3].Klasse, QStringLiteral("5a"));
    EXPECT_EQ(Faecher[3].Name, QStringLiteral("Physik Labor"));
    EXPECT_EQ(AktFachID, Faecher[3].ID);

    // An empty box opens the wizard with both presets empty.
    dialoge.Modal("dlgNeuesFach1", [](QDialog& d) {
        auto& dlg = static_cast<dlgNeuesFach1&>(d);
        EXPECT_EQ(dlg.txtKlasse->Text(), QString());
        EXPECT_EQ(dlg.txtFach->Text(), QString());
        dlg.btAbbrechen->click();
    });
    // Return in the empty class-subject box on the test tab opens the wizard with empty presets.
    // Cancelling with btAbbrechen leaves the subject count at four.
    f().cbPKlasseFach->setFocus();
    TasteDruecken(f().cbPKlasseFach, Qt::Key_Return);
    EXPECT_EQ(AnzahlFaecher, 4);
}

} // namespace
