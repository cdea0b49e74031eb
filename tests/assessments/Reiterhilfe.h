/*
 * Reiter4 fills the record tables for one test, opens the main window at 1280 x 880 over them on
 * tab 4 with class 5a current, and keeps pointers to three of its controls: the assessment grid t,
 * the phrase grid g and the phrase tree b. Its helpers act as the user does on these controls:
 * entering a text cell, clicking a phrase row, opening a tree node's label editor. They also read
 * back what the window shows, such as a grid column or the status bar text. TearDown ends any drag
 * and clears the clock before the base fixture deletes the window and resets the tables.
 */
#pragma once
// The main window on tab 4 over class 5a of 2006/07: Kurz Tom (m), meier Anna (w),
// Maier Berta (no sex given), von Bergen Anna Maria (M), and Alt Uwe of 5a in 2005/06.
// The library holds "Lesen" with three phrases and "Rechnen" with one.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/Hauptfenstertest.h"

#include "assessments/floskeln/Floskeln.h"
#include "gradebook/Uhr.h"
#include "platform/steuerelemente/Baumansicht.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/Twips.h"
#include "platform/steuerelemente/Ziehen.h"

class Reiter4 : public Hauptfenstertest {
protected:
    // IDs of the four students of the current year; student 10004 of the year before needs no
    // constant.
    static constexpr int32_t Tom = 10000;
    static constexpr int32_t Anna = 10001;
    static constexpr int32_t Berta = 10002;
    static constexpr int32_t Maria = 10003;

    void SetUp() override
    {
        // The tables start empty, and every record is in place before FensterOeffnen, so the
        // window opens over them.
        DefinitionenZuruecksetzen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        TestklasseAnlegen(QStringLiteral("5a"));
        TestklasseAnlegen(QStringLiteral("6b"));
        schueler(Tom, QStringLiteral("Kurz Tom"), QStringLiteral("m"));
        schueler(Anna, QStringLiteral("meier Anna"), QStringLiteral("w"));
        // An empty string leaves Berta's sex field empty.
        schueler(Berta, QStringLiteral("Maier Berta"), QString());
        schueler(Maria, QStringLiteral("von Bergen Anna Maria"), QStringLiteral("M"));
        // Same class 5a but year 2005/06, which differs from Parameter.AktJahr.
        schueler(10004, QStringLiteral("Alt Uwe"), QStringLiteral("m"), QStringLiteral("2005/06"));
        bereich(1, QStringLiteral("Lesen"),
                {QStringLiteral("+ ***** liest gern."), QStringLiteral("o Er hilft seinen Mitschülern."),
                 QStringLiteral("- *****s Heft ist unordentlich.")});
        bereich(2, QStringLiteral("Rechnen"), {QStringLiteral("o ***** rechnet sicher.")});
        AnzahlLernbereiche = 2;
        // Area 3 is set to hold no phrases.
        Lernbereiche[3].Anzahl = 0;

        FensterOeffnen(QSize(1280, 880));
        f = Hauptfenster;
        AktKlasse = QStringLiteral("5a");
        f->tabAnsicht->SetTab(4);
        f->SteuerelementeAnordnen();
        QApplication::processEvents();
        // These pointers belong to the window and stay valid only until the base TearDown deletes
        // it.
        t = f->tblBeurteilungen;
        g = f->tblBFloskel;
        b = f->tvBFloskel;
    }

    void TearDown() override
    {
        ZiehenBeenden();
        UhrSetzen(std::nullopt);
        Hauptfenstertest::TearDown();
    }

    static void schueler(int32_t id, const QString& name, const QString& sex,
                         const QString& jahr = QStringLiteral("2006/07"))
    {
        // TestschuelerAnlegen returns the new record's index; field 5 of its data takes the sex
        // string as given.
        Schueler[TestschuelerAnlegen(id, name, QStringLiteral("5a"), jahr)].Daten[5] = sex;
    }

    static void bereich(int i, const QString& name, const QStringList& floskeln)
    {
        // The record is reset first so nothing of its former content remains; phrases are stored
        // from index 1, so three phrases go to Floskel[1] to Floskel[3].
        Lernbereiche[i] = LernbereichSatz{};
        Lernbereiche[i].Name = name;
        Lernbereiche[i].Anzahl = static_cast<int32_t>(floskeln.size());
        for (int k = 0; k < floskeln.size(); ++k)
            Lernbereiche[i].Floskel[k + 1] = floskeln[k];
    }

    // The user enters the text cell of a row.
    void betreten(int zeile)
    {
        // The column is set only when it differs and before the row, so cell (zeile, 1) becomes
        // current; processEvents lets the grid's reactions run before the test checks them.
        if (t->Col() != 1)
            t->SetCol(1);
        t->SetRow(zeile);
        QApplication::processEvents();
    }

    // Grid positions and sizes are in twips and are converted once, at the centre; e.g. a column
    // at 0 twips, 1500 wide, gives TwipsZuPixel(750).
    QPoint zellmitte(Grid* grid, int zeile, int spalte = 0) const
    {
        return QPoint(TwipsZuPixel(grid->ColPos(spalte) + grid->ColWidth(spalte) / 2),
                      TwipsZuPixel(grid->RowPos(zeile) + grid->RowHeight(zeile) / 2));
    }

    // A press on a phrase row (which starts its drag) and the release there.
    void floskelKlicken(int zeile)
    {
        // The point is computed in grid coordinates and mapped into the viewport, which is the
        // widget that receives the mouse events.
        QWidget* vp = g->viewport();
        const QPoint p = vp->mapFrom(g, zellmitte(g, zeile));
        Maus(vp, QEvent::MouseButtonPress, p, Qt::LeftButton);
        Maus(vp, QEvent::MouseButtonRelease, p, Qt::LeftButton);
    }

    // From row 0 to the grid's last row.
    QStringList spalte(Grid* grid, int s) const { return Spaltentexte(*grid, s, 0); }

    QString hinweis() const { return f->sbStatusBarPanel1->text(); }

    // Returns the first visible line edit inside the tree, which is the open label editor; nullptr
    // when none is open.
    QLineEdit* beschriftungseditor() const
    {
        for (QLineEdit* e : b->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }

    // The user chooses a node and opens its label editor (F2), which then holds `text`.
    QLineEdit* beschriftungOeffnen(int knoten, const QString& text)
    {
        // Selecting, clicking and focusing the node come before StartLabelEdit; when no editor
        // opens, the result is nullptr and no text is set.
        b->SetSelectedItem(knoten);
        b->Click();
        b->setFocus();
        b->StartLabelEdit();
        QLineEdit* editor = beschriftungseditor();
        if (editor)
            editor->setText(text);
        return editor;
    }

    // Null until SetUp runs.
    frmMain* f = nullptr;
    Grid* t = nullptr;
    Grid* g = nullptr;
    Baumansicht* b = nullptr;
};
