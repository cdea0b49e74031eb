// The phrase library on tab 4: tree of learning areas, phrase grid, ratings and the
// phrase editor, driven through the real controls.
#include <QElapsedTimer>
#include "Reiterhilfe.h"
#include "common/Skript.h"
#include "platform/steuerelemente/Farbwert.h"
#include "mainwindow/AuswahlZiele.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/Shape.h"

namespace {
// After the fixture has filled the tab, the tree holds the areas plus a final placeholder node.
// Only the selected node is bold. The grid shows area 1's phrases with an empty first name, which
// is why row 0 starts with a blank. The empty last row is the entry row. Row colours follow the
// marks: "+" rows are light green, "o" rows cyan and "-" rows light blue; the entry row does not
// take the "-" colour.
TEST_F(Reiter4, BaumUndRasterNachDemFuellen)
{
    ASSERT_EQ(b->NodesCount(), 3);
    EXPECT_EQ(b->NodeText(1), "Lesen");
    EXPECT_EQ(b->NodeText(3), "**Neuer Lernbereich**");
    EXPECT_EQ(b->SelectedItem(), 1);
    EXPECT_TRUE(b->NodeBold(1));
    EXPECT_FALSE(b->NodeBold(2));
    EXPECT_EQ(spalte(g, 0), QStringList({" liest gern.", "Er hilft seinen Mitschülern.", "s Heft ist unordentlich.", ""}));
    EXPECT_EQ(FarbwertVon(g->CellBackColor(0, 0)), 0xDDFFDDu);
    EXPECT_EQ(FarbwertVon(g->CellBackColor(1, 0)), 0x99FFFFu);
    EXPECT_EQ(FarbwertVon(g->CellBackColor(2, 0)), 0xCCCCFFu);
    EXPECT_NE(FarbwertVon(g->CellBackColor(3, 0)), 0xCCCCFFu);
}

TEST_F(Reiter4, TastaturwahlImBaumZeigtDenBereich)
{
    betreten(1);
    b->setFocus();
    // Moving the tree selection with the keyboard refills the grid with that area's phrases for
    // the entered student, and the bold state moves with the selection.
    TasteDruecken(b, Qt::Key_Down);
    EXPECT_EQ(b->SelectedItem(), 2);
    EXPECT_EQ(spalte(g, 0), QStringList({"Tom rechnet sicher.", ""}));
    EXPECT_TRUE(b->NodeBold(2));
    EXPECT_FALSE(b->NodeBold(1));
}

TEST_F(Reiter4, PlatzhalterBenennenUndBereichLoeschen)
{
    b->SetSelectedItem(3);
    b->setFocus();
    b->StartLabelEdit();
    QLineEdit* editor = beschriftungseditor();
    ASSERT_NE(editor, nullptr);
    // Backspace in the label editor is typing, not the delete key of the tree.
    TasteDruecken(editor, Qt::Key_Backspace);
    editor->setText(QStringLiteral("Wortschatz"));
    TasteDruecken(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor commits through a queued call
    // Naming the placeholder turns it into a real area. A new placeholder follows at node 4, and
    // its slot in Lernbereiche is empty.
    EXPECT_EQ(AnzahlLernbereiche, 3);
    EXPECT_EQ(Lernbereiche[3].Name, "Wortschatz");
    EXPECT_EQ(Lernbereiche[4].Anzahl, 0);
    EXPECT_EQ(b->NodeText(3), "Wortschatz");
    EXPECT_EQ(b->NodeText(4), "**Neuer Lernbereich**");
    EXPECT_TRUE(FormulierungenGeaendert);

    // An emptied label keeps the old name.
    b->SetSelectedItem(2);
    b->StartLabelEdit();
    editor = beschriftungseditor();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    TasteDruecken(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor commits through a queued call
    EXPECT_EQ(b->NodeText(2), "Rechnen");
    EXPECT_EQ(Lernbereiche[2].Name, "Rechnen");

    b->SetSelectedItem(1);
    b->setFocus();
    const QString frage =
        QStringLiteral("Wollen Sie wirklich den Lernbereich Lesen mit allen darin enthaltenen Formulierungen löschen?");
    {
        // Each script lives only inside its braces. The first answers No, which leaves the count
        // at 3; the second answers Yes. Delete and Backspace both ask the same question.
        MeldungsSkript meldungen;
        meldungen.Erwarte(frage, Antwort::Nein, QStringLiteral("Sicherheitsabfrage"));
        TasteDruecken(b, Qt::Key_Delete);
    }
    EXPECT_EQ(AnzahlLernbereiche, 3);
    {
        MeldungsSkript meldungen;
        meldungen.Erwarte(frage, Antwort::Ja, QStringLiteral("Sicherheitsabfrage"));
        TasteDruecken(b, Qt::Key_Backspace);
    }
    // The areas after the deleted one move up, the placeholder stays last, and the slot after the
    // last area has a count of 0.
    EXPECT_EQ(AnzahlLernbereiche, 2);
    EXPECT_EQ(b->NodeText(1), "Rechnen");
    EXPECT_EQ(b->NodesCount(), 3);
    EXPECT_EQ(Lernbereiche[3].Anzahl, 0);
    // The placeholder cannot be deleted: no question.
    b->SetSelectedItem(3);
    TasteDruecken(b, Qt::Key_Delete);
    EXPECT_EQ(AnzahlLernbereiche, 2);
}

// A label edit opened by a slow second click on the chosen area starts with the whole name
// selected, as one opened with F2: typing replaces the name, not a part of it.
TEST_F(Reiter4, LangsamerZweiterKlickMarkiertDenGanzenNamen)
{
    b->setFocus();
    const QRect zeile = b->visualItemRect(b->topLevelItem(1));
    // The click lands inside the text of node 2, a few letters in, rather than on its row margin.
    const QPoint mitte(zeile.left() + b->fontMetrics().horizontalAdvance(QStringLiteral("Rech")), zeile.center().y());
    Klicken(b->viewport(), mitte);
    ASSERT_EQ(b->SelectedItem(), 2);
    ASSERT_EQ(beschriftungseditor(), nullptr);
    // Events for this long, or until bis() holds.
    const auto warten = [](int ms, const std::function<bool()>& bis = [] { return false; }) {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < ms && !bis())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    // Waiting longer than the double-click interval keeps the second click from counting as a
    // double click.
    warten(QApplication::doubleClickInterval() + 50);
    Klicken(b->viewport(), mitte);
    // The edit opens once the time for a double click has passed.
    QLineEdit* editor = nullptr;
    // The edit opens later, so the loop polls for the editor for up to 3 s instead of checking it
    // once.
    warten(3000, [&] { return (editor = beschriftungseditor()) != nullptr; });
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Rechnen"));
    EXPECT_EQ(editor->selectedText(), QStringLiteral("Rechnen"));
    editor->setFocus();
    Tippen(QStringLiteral("Mathematik"));
    EXPECT_EQ(editor->text(), QStringLiteral("Mathematik"));
    TasteDruecken(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor commits through a queued call
    EXPECT_EQ(Lernbereiche[2].Name, QStringLiteral("Mathematik"));
}

TEST_F(Reiter4, BeiNeunundneunzigBereichenKeinNeuer)
{
    // Fills every slot up to the maximum, so the placeholder node sits at MaxLernbereiche + 1 and
    // its slot has a count of 0.
    for (int i = 3; i <= MaxLernbereiche; ++i)
        bereich(i, QStringLiteral("B%1").arg(i), {});
    AnzahlLernbereiche = MaxLernbereiche;
    Lernbereiche[MaxLernbereiche + 1].Anzahl = 0;
    FloskelbaumFuellen();
    b->SetSelectedItem(MaxLernbereiche + 1);
    {
        MeldungsSkript meldungen;
        meldungen.Erwarte(QStringLiteral("Es sind höchstens 99 Lernbereiche möglich."));
        // At the maximum, opening a label edit on the placeholder shows the limit message and
        // opens no editor.
        b->StartLabelEdit();
    }
    EXPECT_EQ(beschriftungseditor(), nullptr);
    // Nor through its entry row or a phrase dropped on it.
    b->SetSelectedItem(MaxLernbereiche + 1);
    FloskelnAnzeigen();
    {
        MeldungsSkript meldungen;
        meldungen.Erwarte(QStringLiteral("Es sind höchstens 99 Lernbereiche möglich."));
        // Clicking the placeholder's entry row also only shows the limit message.
        floskelKlicken(0);
    }
    EXPECT_TRUE(f->txtBEingabe2->isHidden());
    EXPECT_EQ(AnzahlLernbereiche, MaxLernbereiche);
}

TEST_F(Reiter4, FloskelnVerschiebenLoeschenUndBewerten)
{
    // Row 0 dragged onto row 2.
    QWidget* vp = g->viewport();
    // The dragged phrase takes the place of the drop row and the phrases between move up one. The
    // grid row goes back to 0 afterwards.
    Maus(vp, QEvent::MouseButtonPress, vp->mapFrom(g, zellmitte(g, 0)), Qt::LeftButton);
    ZiehenAblegen(g->mapToGlobal(zellmitte(g, 2)));
    EXPECT_EQ(Lernbereiche[1].Floskel[1], "o Er hilft seinen Mitschülern.");
    EXPECT_EQ(Lernbereiche[1].Floskel[3], "+ ***** liest gern.");
    EXPECT_TRUE(FormulierungenGeaendert);
    EXPECT_EQ(g->Row(), 0);

    // Onto area 2 in the tree.
    Maus(vp, QEvent::MouseButtonPress, vp->mapFrom(g, zellmitte(g, 0)), Qt::LeftButton);
    // Dropping on another tree node appends the phrase to that area: area 2 had one phrase, so it
    // becomes Floskel[2]. The highlight is cleared and the selection stays on area 1.
    const QRect knoten2 = b->visualItemRect(b->topLevelItem(1));
    const QPoint ueber2 = b->viewport()->mapToGlobal(knoten2.center());
    ZiehenBewegen(ueber2);
    EXPECT_EQ(b->DropHighlight(), 2);
    EXPECT_EQ(hinweis(), "Formulierung in einen anderen Lernbereich verschieben");
    ZiehenAblegen(ueber2);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 2);
    EXPECT_EQ(Lernbereiche[2].Floskel[2], "o Er hilft seinen Mitschülern.");
    EXPECT_EQ(b->DropHighlight(), 0);
    EXPECT_EQ(b->SelectedItem(), 1);

    // Onto the placeholder: a new area.
    Maus(vp, QEvent::MouseButtonPress, vp->mapFrom(g, zellmitte(g, 0)), Qt::LeftButton);
    // A drop on the placeholder creates "Unbenannter Lernbereich" with the phrase as its first
    // entry, plus a new placeholder.
    const QPoint ueber3 = b->viewport()->mapToGlobal(b->visualItemRect(b->topLevelItem(2)).center());
    ZiehenBewegen(ueber3);
    ZiehenAblegen(ueber3);
    EXPECT_EQ(AnzahlLernbereiche, 3);
    EXPECT_EQ(b->NodeText(3), "Unbenannter Lernbereich");
    EXPECT_EQ(b->NodeText(4), "**Neuer Lernbereich**");
    EXPECT_EQ(Lernbereiche[3].Floskel[1], "- *****s Heft ist unordentlich.");

    // Rating: the negative face on the remaining phrase.
    g->setFocus();
    // Moving to row 1 and back makes row 0 a fresh choice, which shows the rating faces for it.
    g->SetRow(1);
    g->SetRow(0);
    EXPECT_TRUE(f->picSmileyContainer->isVisible());
    FormulierungenGeaendert = false;
    // picSmiley[2] sets the mark to "-". It recolours the row, moves the selection shape and gives
    // focus back to the grid.
    Klicken(picSmiley[2], QPoint(5, 5));
    EXPECT_EQ(Lernbereiche[1].Floskel[1], "- ***** liest gern.");
    EXPECT_EQ(FarbwertVon(g->CellBackColor(0, 0)), 0xCCCCFFu);
    EXPECT_EQ(Links(spSmileySelect), 495);
    EXPECT_TRUE(FormulierungenGeaendert);
    EXPECT_EQ(QApplication::focusWidget(), g);

    // Delete on the entry row does nothing; on a phrase it removes it without a question.
    g->SetRow(1);
    TasteDruecken(g, Qt::Key_Delete);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 1);
    g->SetRow(0);
    TasteDruecken(g, Qt::Key_Delete);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 0);
    // Only the entry row is left, and the empty area keeps its name.
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_EQ(b->NodeText(1), "Lesen");
}

TEST_F(Reiter4, LangsamerZweiterKlickOeffnetDenEditorFuerEinMaedchen)
{
    betreten(3); // meier Anna
    const QDateTime t0(QDate(2006, 12, 13), QTime(10, 0));
    UhrSetzen(t0);
    // The first click only remembers the row and shows a hint. A second click 500 ms later is too
    // soon. At 1500 ms the editor opens, showing the phrase in its girl form and hiding the rating
    // faces.
    floskelKlicken(1);
    EXPECT_EQ(FloskelKlickZeile, 1);
    EXPECT_EQ(hinweis(), "Zum Ändern der Formulierung noch einmal auf die Formulierung klicken!");
    UhrSetzen(t0.addMSecs(500));
    floskelKlicken(1);
    EXPECT_TRUE(f->txtBEingabe2->isHidden());
    UhrSetzen(t0.addMSecs(1500));
    floskelKlicken(1);
    ASSERT_TRUE(f->txtBEingabe2->isVisible());
    EXPECT_EQ(f->txtBEingabe2->Text(), "Sie hilft ihren Mitschülern.");
    EXPECT_FALSE(f->picSmileyContainer->isVisible());

    // Unchanged: stored as before, library not marked changed.
    TasteDruecken(f->txtBEingabe2->Editor(), Qt::Key_Escape);
    EXPECT_TRUE(f->txtBEingabe2->isHidden());
    EXPECT_EQ(Lernbereiche[1].Floskel[2], "o Er hilft seinen Mitschülern.");
    EXPECT_FALSE(FormulierungenGeaendert);

    // A new first click, followed 2000 ms later by a second one, opens the editor again.
    UhrSetzen(t0.addMSecs(5000));
    floskelKlicken(1);
    UhrSetzen(t0.addMSecs(7000));
    floskelKlicken(1);
    ASSERT_TRUE(f->txtBEingabe2->isVisible());
    f->txtBEingabe2->SetText(QStringLiteral("Sie hilft Anna und ihren Freundinnen."));
    // Typing changes only the grid cell. The stored phrase changes when Shift+Down leaves the row:
    // the name becomes "*****" and the girl forms go back to the male ones, while the mark "o"
    // stays.
    EXPECT_EQ(g->TextMatrix(1, 0), "Sie hilft Anna und ihren Freundinnen.");
    EXPECT_EQ(Lernbereiche[1].Floskel[2], "o Er hilft seinen Mitschülern.");
    TasteDruecken(f->txtBEingabe2->Editor(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Lernbereiche[1].Floskel[2], "o Er hilft ***** und seinen Freundinnen.");
    EXPECT_TRUE(FormulierungenGeaendert);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_TRUE(f->txtBEingabe2->isHidden());
}

TEST_F(Reiter4, NeueFloskelAufDerEintragszeileUndImPlatzhalter)
{
    betreten(3); // Anna
    // A click on the entry row, here row 3 after three phrases, opens an empty editor. Leading and
    // trailing blanks are trimmed and the name is generalised before the text is stored as the
    // fourth phrase with mark "o".
    floskelKlicken(3);
    ASSERT_TRUE(f->txtBEingabe2->isVisible());
    EXPECT_EQ(f->txtBEingabe2->Text(), "");
    Tippen(QStringLiteral("  Anna malt gern, sie lacht. "));
    // Leaving the box commits once.
    t->setFocus();
    EXPECT_EQ(Lernbereiche[1].Anzahl, 4);
    EXPECT_EQ(Lernbereiche[1].Floskel[4], "o ***** malt gern, er lacht."); // " sie " is a form of " er "
    EXPECT_EQ(g->TextMatrix(3, 0), "Anna malt gern, sie lacht.");

    // A placeholder has only the entry row. Escape stores what was typed there and creates
    // "Unbenannter Lernbereich".
    b->SetSelectedItem(3);
    b->Click();
    EXPECT_EQ(g->Rows(), 1);
    floskelKlicken(0);
    ASSERT_TRUE(f->txtBEingabe2->isVisible());
    Tippen(QStringLiteral("Neu"));
    TasteDruecken(f->txtBEingabe2->Editor(), Qt::Key_Escape);
    EXPECT_EQ(AnzahlLernbereiche, 3);
    EXPECT_EQ(Lernbereiche[3].Name, "Unbenannter Lernbereich");
    EXPECT_EQ(Lernbereiche[3].Floskel[1], "o Neu");
    EXPECT_EQ(b->NodeText(4), "**Neuer Lernbereich**");

    // Blanks alone store nothing.
    floskelKlicken(1);
    Tippen(QStringLiteral("   "));
    TasteDruecken(f->txtBEingabe2->Editor(), Qt::Key_Escape);
    // Blanks alone store nothing, so the count stays at 1.
    EXPECT_EQ(Lernbereiche[3].Anzahl, 1);
}

TEST_F(Reiter4, VolleFloskelliste)
{
    QStringList viele;
    // Fills area 1 to capacity, so the grid holds those phrases plus the entry row. Scrolling
    // first keeps row 200 in view for the click.
    for (int k = 1; k <= KapazitaetFloskeln; ++k)
        viele << QStringLiteral("o Satz %1").arg(k);
    bereich(1, QStringLiteral("Lesen"), viele);
    FloskelbaumFuellen();
    ASSERT_EQ(g->Rows(), 201);
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Ein Lernbereich kann höchstens 200 Formulierungen enthalten."));
    g->SetTopRow(195);
    // On a full area the entry row only shows the limit message.
    floskelKlicken(200);
    EXPECT_TRUE(f->txtBEingabe2->isHidden());
    EXPECT_EQ(Lernbereiche[1].Anzahl, 200);
}

TEST_F(Reiter4, VornamenaenderungErneuertDieFloskelnUndSchreibtOffeneFest)
{
    betreten(1);
    f->txtBVorname->SetText(QStringLiteral("Thomas"));
    EXPECT_EQ(ValidateZaehler[12], 2);
    // The grid shows the new first name only after two timer ticks.
    f->timTimer_Timer();
    f->timTimer_Timer();
    EXPECT_EQ(g->TextMatrix(0, 0), "Thomas liest gern.");

    const QDateTime t0(QDate(2006, 12, 13), QTime(10, 0));
    UhrSetzen(t0);
    floskelKlicken(0);
    UhrSetzen(t0.addMSecs(2000));
    floskelKlicken(0);
    ASSERT_TRUE(f->txtBEingabe2->isVisible());
    f->txtBEingabe2->SetText(QStringLiteral("Thomas liest sehr gern."));
    bool Cancel = false;
    // Validating the first name while the phrase editor is open commits the edit, using "Thomas"
    // to generalise it, and closes the editor.
    f->txtBVorname_Validate(Cancel);
    EXPECT_EQ(Lernbereiche[1].Floskel[1], "+ ***** liest sehr gern.");
    EXPECT_TRUE(f->txtBEingabe2->isHidden());
}
}

namespace {
TEST_F(Reiter4, BereichImBaumZiehen)
{
    // A third area with no phrases. The count set on slot 4 keeps the placeholder empty.
    bereich(3, QStringLiteral("Schreiben"), {});
    AnzahlLernbereiche = 3;
    Lernbereiche[4].Anzahl = 0;
    FloskelbaumFuellen();
    QWidget* vp = b->viewport();
    const QPoint knoten3 = b->visualItemRect(b->topLevelItem(2)).center();
    const QPoint knoten1 = b->visualItemRect(b->topLevelItem(0)).center();
    // A press and release without a move starts no drag.
    Maus(vp, QEvent::MouseButtonPress, knoten3, Qt::LeftButton);
    Maus(vp, QEvent::MouseButtonRelease, knoten3, Qt::LeftButton);
    EXPECT_EQ(Ziehquelle(), nullptr);
    // Any move with the button held drags the node under the press.
    b->SetSelectedItem(1);
    // The node under the press is dragged, not the selected node 1.
    Maus(vp, QEvent::MouseButtonPress, knoten3, Qt::LeftButton);
    Maus(vp, QEvent::MouseMove, knoten3 + QPoint(0, 1), Qt::LeftButton);
    ASSERT_EQ(Ziehquelle(), b);
    ZiehenBewegen(vp->mapToGlobal(knoten1));
    EXPECT_EQ(b->DropHighlight(), 1);
    EXPECT_EQ(hinweis(), "Anzeigereihenfolge der Lernbereiche ändern");
    // The dragged node is put before the drop node and the others move down. Each area keeps its
    // phrases, so Lesen, now at 2, still has 3. The press flag is reset after the drop.
    ZiehenAblegen(vp->mapToGlobal(knoten1));
    EXPECT_EQ(b->NodeText(1), "Schreiben");
    EXPECT_EQ(b->NodeText(2), "Lesen");
    EXPECT_EQ(b->NodeText(3), "Rechnen");
    EXPECT_EQ(Lernbereiche[2].Anzahl, 3);
    EXPECT_TRUE(FormulierungenGeaendert);
    EXPECT_FALSE(BaumMausGedrueckt);
}
}
