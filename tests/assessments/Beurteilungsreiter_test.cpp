// Tab 4 as the teacher uses it: the class table, typing an assessment, the row keys, the
// date line and phrases put in by double click and by drag.
#include <QPushButton>
#include <QSet>

#include "Reiterhilfe.h"
#include "assessments/Textmessung.h"
#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankSchreiben.h"
#include "common/Testumgebung.h"
#include "gradebook/FktSpeziell.h"

namespace {
TEST_F(Reiter4, KlasseGefuelltVornameUndGeschlechtAusDerZeile)
{
    EXPECT_EQ(f->cbBKlasse->Text(), "5a");
    EXPECT_EQ(spalte(t, 0), QStringList({"Schüler", "Kurz Tom", "Maier Berta", "meier Anna", "von Bergen Anna Maria", ""}));
    EXPECT_EQ(t->TextMatrix(0, 1), "Beurteilung");
    EXPECT_EQ(t->RowData(1), Tom);
    EXPECT_EQ(t->RowData(4), Maria);
    EXPECT_EQ(t->RowData(5), 0);
    EXPECT_TRUE(f->txtBEingabe->isHidden());
    EXPECT_FALSE(f->btBDatum->isEnabled());

    struct Fall {
        int zeile;
        const char* vorname;
        bool maennlich;
        int32_t id;
    };
    for (const Fall& fall : {Fall{4, "Maria", true, Maria}, Fall{3, "Anna", false, Anna}, Fall{1, "Tom", true, Tom},
                             Fall{2, "Berta", false, Berta}}) {
        betreten(fall.zeile);
        EXPECT_EQ(f->txtBVorname->Text(), fall.vorname);
        EXPECT_EQ(f->obBMännlich->isChecked(), fall.maennlich) << fall.vorname;
        EXPECT_EQ(AktSchuelerID, fall.id);
        EXPECT_TRUE(f->txtBEingabe->isVisible());
        EXPECT_TRUE(f->btBDatum->isEnabled());
    }
    // The phrases follow the student.
    EXPECT_EQ(g->TextMatrix(1, 0), "Sie hilft ihren Mitschülern.");
    EXPECT_EQ(g->TextMatrix(2, 0), "Bertas Heft ist unordentlich.");
    EXPECT_FALSE(DatenGeaendert);

    // The last row belongs to no student: student and sex stay.
    betreten(5);
    EXPECT_EQ(AktSchuelerID, Berta);
    EXPECT_FALSE(f->obBMännlich->isChecked());
}

TEST_F(Reiter4, GeschlechtsknopfSpeichertUndPasstFloskelnAn)
{
    betreten(2);
    f->obBMännlich->click();
    EXPECT_EQ(Schueler[2].Daten[5], "m");
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(g->TextMatrix(1, 0), "Er hilft seinen Mitschülern.");
    f->obBWeiblich->click();
    EXPECT_EQ(Schueler[2].Daten[5], "w");
}

TEST_F(Reiter4, GetippterTextMitZeilenumbruchGespeichert)
{
    f->cbBHalbjahr->SetListIndex(3);
    betreten(1);
    QWidget* editor = f->txtBEingabe->Editor();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    const int einzeilig = t->RowHeight(1);
    Tippen(QStringLiteral("Gut"));
    TasteDruecken(editor, Qt::Key_Return);
    Tippen(QStringLiteral("weiter"));
    EXPECT_EQ(Schueler[0].Beurteilung[3], "Gut\r\nweiter");
    EXPECT_EQ(t->TextMatrix(1, 1), "Gut\r\nweiter");
    EXPECT_TRUE(Schueler[0].Beurteilung[0].isEmpty());
    EXPECT_TRUE(DatenGeaendert);
    // Row heights are kept in whole pixels.
    EXPECT_EQ(t->RowHeight(1), PixelZuTwips(TwipsZuPixel(TextHoehe(QStringLiteral("Gut\r\nweiter"), t->ColWidth(1)))));
    EXPECT_GT(t->RowHeight(1), einzeilig);
    EXPECT_EQ(f->txtBEingabe->height(), TwipsZuPixel(t->RowHeight(1)));

    // Shift+arrows move between rows; the empty last row is reached, row 1 is the top.
    TasteDruecken(editor, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(t->Row(), 1);
    TasteDruecken(editor, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(t->Row(), 2);
    EXPECT_EQ(f->txtBVorname->Text(), "Berta");
    for (int i = 0; i < 5; ++i)
        TasteDruecken(f->txtBEingabe->Editor(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(t->Row(), 5);
    Tippen(QStringLiteral("x"));
    for (int i = 0; i < AnzahlSchueler; ++i)
        EXPECT_TRUE(Schueler[i].Beurteilung[3].isEmpty() || i == 0);

    TasteDruecken(f->txtBEingabe->Editor(), Qt::Key_Escape);
    EXPECT_TRUE(f->txtBEingabe->isHidden());
    EXPECT_FALSE(f->btBDatum->isEnabled());
}

TEST_F(Reiter4, DatumszeileAmEndeMitCaret)
{
    UhrSetzen(QDateTime(QDate(2006, 12, 13), QTime(10, 0)));
    betreten(1);
    f->btBDatum->click();
    EXPECT_EQ(Schueler[0].Beurteilung[0], "13.12.2006:\r\n");
    f->txtBEingabe->SetText(QStringLiteral("gut"));
    f->btBDatum->click();
    EXPECT_EQ(Schueler[0].Beurteilung[0], "gut\r\n13.12.2006:\r\n");
    EXPECT_EQ(f->txtBEingabe->SelStart(), 18);
    EXPECT_EQ(QApplication::focusWidget(), f->txtBEingabe->Editor());
}

TEST_F(Reiter4, DoppelklickUndGezogeneFloskelAnDerEinfuegemarke)
{
    betreten(1);
    Tippen(QStringLiteral("fleißig"));
    g->SetRow(0);
    g->DblClick();
    EXPECT_EQ(Schueler[0].Beurteilung[0], "fleißig Tom liest gern.");
    EXPECT_EQ(f->txtBEingabe->SelStart(), 23);
    EXPECT_EQ(hinweis(), "Mit Doppelklick auf eine Formulierung wird diese in die ausgewählte Beurteilung eingefügt.");
    EXPECT_EQ(FloskelKlickZeile, -1);

    // A press on phrase row 1 starts its drag; over the box's first word the caret goes
    // before it, and the drop puts the phrase there.
    QWidget* vp = g->viewport();
    Maus(vp, QEvent::MouseButtonPress, vp->mapFrom(g, zellmitte(g, 1)), Qt::LeftButton);
    ASSERT_EQ(Ziehquelle(), g);
    const QPoint anfang = f->txtBEingabe->mapToGlobal(QPoint(1, 3));
    ZiehenBewegen(anfang);
    EXPECT_EQ(f->txtBEingabe->SelStart(), 0);
    EXPECT_EQ(hinweis(), "Formulierung in die Schülerbeurteilung einfügen");
    ZiehenAblegen(anfang);
    EXPECT_EQ(Schueler[0].Beurteilung[0], "Er hilft seinen Mitschülern. fleißig Tom liest gern.");
    EXPECT_EQ(Ziehquelle(), nullptr);

    // Dragged over the table, a row is entered; the heights are summed from the table's
    // top edge without the heading row, so the pointer over row 2 enters row 3. Below
    // all rows the last student's row is entered.
    Maus(vp, QEvent::MouseButtonPress, vp->mapFrom(g, zellmitte(g, 0)), Qt::LeftButton);
    ZiehenBewegen(t->mapToGlobal(zellmitte(t, 2, 1)));
    EXPECT_EQ(t->Row(), 3);
    EXPECT_EQ(f->txtBVorname->Text(), "Anna");
    ZiehenBewegen(t->mapToGlobal(QPoint(t->width() / 2, t->height() - 3)));
    EXPECT_EQ(t->Row(), 4);
    ZiehenAblegen(f->txtBEingabe->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(Schueler[3].Beurteilung[0], "Maria liest gern. ");
}

TEST_F(Reiter4, KlassenwahlLeertAuswahlUndAndereKlasse)
{
    betreten(1);
    f->cbBKlasse->SetListIndex(1);
    EXPECT_EQ(AktKlasse, "6b");
    EXPECT_EQ(AktSchuelerID, 0);
    EXPECT_EQ(t->Rows(), 2);
    EXPECT_TRUE(t->isEnabled());
    EXPECT_TRUE(f->txtBEingabe->isHidden());
}

TEST_F(Reiter4, BeurteilungMitUmbruechenUndSonderzeilenUeberstehtSpeichernUndLaden)
{
    Parameter.Halbjahreswechsel = QStringLiteral("15.02.");
    Parameter.Endjahreswechsel = QStringLiteral("31.07.");
    Parameter.NotenberechnenMethode = QStringLiteral("1");
    Parameter.NaechsteSchuelerID = 10005;
    Parameter.NaechsteFachID = 50000;
    betreten(1);
    const QString text = QStringLiteral("Zeile 1\r\n[Parameter]\r\n#10001_1#\r\nŁukasz € ist da.");
    f->txtBEingabe->SetText(text);
    EXPECT_EQ(Schueler[0].Beurteilung[0], text);
    const QString datei = TestDatei(QStringLiteral("noten.txt"));
    ASSERT_TRUE(DatenbankSchreiben(datei));
    Schueler[0].Beurteilung[0].clear();
    ASSERT_TRUE(DatenbankLesen(datei));
    const int i = SchuelerIndex(Tom);
    ASSERT_GE(i, 0);
    EXPECT_EQ(Schueler[i].Beurteilung[0], text);
}

// Each row is as high as its own text needs, however many words it shares with the rows
// before it; the name cells are grey and the texts stand at the top left.
TEST_F(Reiter4, ZeilenhoehenNachDemEigenenText)
{
    const QString satz = QStringLiteral("Tom liest gern und hilft seinen Mitschülern. ");
    Schueler[SchuelerIndex(Tom)].Beurteilung[0] = satz.repeated(8);
    Schueler[SchuelerIndex(Anna)].Beurteilung[0] = QStringLiteral("Tom liest gern.");
    Schueler[SchuelerIndex(Berta)].Beurteilung[0] = satz + QStringLiteral("\r\n") + satz.repeated(3);
    f->cbBKlasse->SetListIndex(1);
    f->cbBKlasse->SetListIndex(0);
    ASSERT_EQ(t->Rows(), 6);
    QSet<int> hoehen;
    for (int r = 0; r < t->Rows(); ++r) {
        const int h = TextHoehe(t->TextMatrix(r, 1), t->ColWidth(1));
        EXPECT_EQ(t->RowHeight(r), PixelZuTwips(TwipsZuPixel(h))) << r;
        hoehen << h;
    }
    EXPECT_GE(hoehen.size(), 3);
    for (int r = 1; r < t->Rows(); ++r) {
        EXPECT_EQ(t->CellBackColor(r, 0), QColor(0xDD, 0xDD, 0xDD)) << r;
        EXPECT_EQ(t->CellAlignment(r, 1), Qt::AlignLeft | Qt::AlignTop) << r;
    }
}

}
