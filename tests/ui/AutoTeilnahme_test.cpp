// Automatic participation from a student data field, opened by a double click into the
// heading of a subject in the student table.
#include <QPushButton>

#include "SchuelerlisteTesthilfe.h"
#include "common/Skript.h"
#include "mainwindow/schuelerliste/dlgAutoTeilnahme.h"

namespace {

// Adds two 5a students, both with a Mathe record and 10004 also with Sport, gives data field 3 the
// values "rk", "RK", "rk " and empty, then moves from cell (2, 2) one row up onto the Sport
// heading, row 1, where each double click of the tests starts.
class AutoTeilnahme : public SchuelerlisteFenster {
protected:
    void SetUp() override
    {
        SchuelerlisteFenster::SetUp();
        schueler(10003, QStringLiteral("Kern Udo"), QStringLiteral("5a"), {{Mathe, "ja"}});
        schueler(10004, QStringLiteral("Lang Ida"), QStringLiteral("5a"), {{Mathe, "ja"}, {Sport, "ja"}});
        Schueler[0].Daten[3] = QStringLiteral("rk");  // Zorn
        Schueler[1].Daten[3] = QStringLiteral("RK");  // Adler
        Schueler[3].Daten[3] = QStringLiteral("rk "); // Kern, no record in Sport
        Schueler[4].Daten[3] = QString();             // Lang
        klasseWaehlen(QStringLiteral("5a"));
        zelle(2, 2);
        taste(Qt::Key_Up); // the heading of Sport
        ASSERT_EQ(g().Row(), 1);
    }

    // Reads the participation of the student's Sport record through NotenIndex; used only for
    // students who have one.
    QString teilnahme(int32_t schueler) { return Noten[NotenIndex(schueler, Sport)].Teilnahme; }
    QString zelleVon(const QString& name) { return g().TextMatrix(zeileVon(name), 2); }
};

// Entry 2, "Religion", compared with "rk" matches exactly: "rk" gets "ja", "RK" (other case) and
// the empty field get "nein", and Schueler[3] without a Sport record is skipped and gets none; the
// table cells follow, the entry row stays empty.
TEST_F(AutoTeilnahme, DatenfeldEntscheidetExakt)
{
    DialogSkript dialoge;
    dialoge.Modal("dlgAutoTeilnahme", [](QDialog& d) {
        auto& dlg = static_cast<dlgAutoTeilnahme&>(d);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Teilnahme automatisch ausfüllen"));
        ASSERT_EQ(dlg.cbVergleich->ListCount(), 14);
        EXPECT_EQ(dlg.cbVergleich->ListIndex(), 0);
        EXPECT_EQ(dlg.cbVergleich->List(2), QStringLiteral("Religion"));
        EXPECT_EQ(dlg.txtVergleich->Text(), QString());
        dlg.cbVergleich->SetListIndex(2);
        dlg.txtVergleich->SetText(QStringLiteral("rk"));
        dlg.btOK->click();
    });
    editor().DblClick();
    dialoge.PruefeAlleGezeigt();

    EXPECT_EQ(teilnahme(Zorn), QStringLiteral("ja"));
    EXPECT_EQ(teilnahme(Adler), QStringLiteral("nein"));
    EXPECT_EQ(teilnahme(10004), QStringLiteral("nein"));
    EXPECT_EQ(NotenIndex(10003, Sport), -1); // skipped, not created
    EXPECT_EQ(zelleVon(QStringLiteral("Zorn Max")), QStringLiteral("ja"));
    EXPECT_EQ(zelleVon(QStringLiteral("Adler Eva")), QStringLiteral("nein"));
    EXPECT_EQ(zelleVon(QStringLiteral("Kern Udo")), QString());
    EXPECT_EQ(g().TextMatrix(g().Rows() - 1, 2), QString()); // entry row untouched
    EXPECT_TRUE(DialogErgebnis);
    EXPECT_TRUE(DatenGeaendert);
}

// Cancel keeps Schueler[1] at "ja" and sets neither DialogErgebnis nor DatenGeaendert; an empty
// comparison text then gives "ja" to 10004, the only empty field, and "nein" to "rk" and "RK".
TEST_F(AutoTeilnahme, LeererVergleichUndAbbrechen)
{
    DialogSkript dialoge;
    dialoge.Modal("dlgAutoTeilnahme", [](QDialog& d) {
        auto& dlg = static_cast<dlgAutoTeilnahme&>(d);
        dlg.cbVergleich->SetListIndex(2);
        dlg.btAbbrechen->click();
    });
    editor().DblClick();
    EXPECT_FALSE(DialogErgebnis);
    EXPECT_FALSE(DatenGeaendert);
    EXPECT_EQ(teilnahme(Adler), QStringLiteral("ja"));

    // Empty comparison text: exactly the empty fields take part.
    dialoge.Modal("dlgAutoTeilnahme", [](QDialog& d) {
        auto& dlg = static_cast<dlgAutoTeilnahme&>(d);
        dlg.cbVergleich->SetListIndex(2);
        dlg.btOK->click();
    });
    editor().DblClick();
    EXPECT_EQ(teilnahme(10004), QStringLiteral("ja"));
    EXPECT_EQ(teilnahme(Zorn), QStringLiteral("nein"));
    EXPECT_EQ(teilnahme(Adler), QStringLiteral("nein"));
    EXPECT_TRUE(DatenGeaendert);
}

} // namespace
