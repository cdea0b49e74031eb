#pragma once
// What the tests that drive a tab of the main window share: a small school year built
// record by record, and a fixture that opens the main window over it and closes it with
// every table reset.
#include <QApplication>
#include <QSize>
#include <QStringList>
#include <initializer_list>

#include <gtest/gtest.h>

#include "controls/Eingaben.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/Start.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/Typeintraege.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"

// The school year the fixtures build in.
inline const QString Testschuljahr = QStringLiteral("2006/07");

// Each returns the index of the new entry in its table.
inline int TestklasseAnlegen(const QString& name, const QString& jahr = Testschuljahr)
{
    return KlasseAnhaengen(KlasseSatz{jahr, name});
}

inline int TestfachAnlegen(int32_t id, const QString& name, const QString& klasse, const QString& jahr = Testschuljahr)
{
    FachSatz s;
    s.ID = id;
    s.Name = name;
    s.Klasse = klasse;
    s.Jahr = jahr;
    return FachAnhaengen(s);
}

inline int TestschuelerAnlegen(int32_t id, const QString& name, const QString& klasse, const QString& jahr = Testschuljahr)
{
    SchuelerSatz s;
    s.ID = id;
    s.Name = name;
    s.Klasse = klasse;
    s.Jahr = jahr;
    return SchuelerAnhaengen(s);
}

// The grade record of a student in a subject, with its participation.
inline int TeilnahmeAnlegen(int32_t schuelerId, int32_t fachId, const QString& teilnahme = QStringLiteral("ja"))
{
    NotenSatz n;
    n.Fach_ID = fachId;
    n.Schueler_ID = schuelerId;
    n.Teilnahme = teilnahme;
    return NotenAnhaengen(n);
}

class Hauptfenstertest : public ::testing::Test {
protected:
    // A new main window, hooked up by the given functions before it is shown, at this
    // size (the window's own when empty), shown and active.
    void FensterOeffnen(QSize groesse = {}, std::initializer_list<void (*)(frmMain&)> verbinden = {})
    {
        Hauptfenster = new frmMain;
        for (void (*v)(frmMain&) : verbinden)
            v(*Hauptfenster);
        if (!groesse.isEmpty())
            Hauptfenster->resize(groesse);
        ASSERT_TRUE(Aktivieren(*Hauptfenster));
    }

    // A main window at 1280 x 880 showing the test tab, filled for the current subject
    // and test.
    void ProbenreiterOeffnen()
    {
        FensterOeffnen(QSize(1280, 880), {ProbenauswertungVerbinden, TypeintraegeVerbinden});
        Hauptfenster->tabAnsicht->SetTab(1);
        QApplication::processEvents();
        ProbenAnsichtFuellen();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        delete Hauptfenster;
        Hauptfenster = nullptr;
        DefinitionenZuruecksetzen();
    }

    // Typing into an edit box key by key, and a single key.
    static void TextTippen(TextBox& box, const QString& text)
    {
        for (const QChar z : text)
            TasteDruecken(box.Editor(), z.toUpper().unicode(), Qt::NoModifier, QString(z));
    }
    static void TasteIn(TextBox& box, int taste, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        TasteDruecken(box.Editor(), taste, mod);
    }

    // The texts of column c from row `von` to row `bis` (the last row when -1).
    static QStringList Spaltentexte(const Grid& g, int c, int von, int bis = -1)
    {
        QStringList texte;
        const int ende = bis < 0 ? g.Rows() - 1 : bis;
        for (int r = von; r <= ende; ++r)
            texte << g.TextMatrix(r, c);
        return texte;
    }

    // The first row from `von` up to the one before the entry row whose name (column 0)
    // is the given one; -1 when there is none.
    static int ZeileMitName(const Grid& g, const QString& name, int von)
    {
        for (int r = von; r < g.Rows() - 1; ++r)
            if (g.TextMatrix(r, 0) == name)
                return r;
        return -1;
    }
};
