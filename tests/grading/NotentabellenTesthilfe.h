/*
 * Builds a shared fixture for the grade-table tests. SetUp clears all definitions, sets the year's
 * parameters and labels, creates the classes before the subjects and students that refer to them,
 * and opens the main window only after that data exists. The accessors hand out the window's two
 * grade grids and their input boxes. The helpers drive tabs 2 and 3, grid cells and keys as a user
 * would, running pending events after each step so the window has reacted before the test checks
 * it.
 */
#pragma once
// A main window over a small school year for the grade tables: class 5a with Mathe
// (boundaries 6, 7, 2) taken by Zorn Max, adler Eva and Berg Tim (Kern Udo takes no
// part); Deutsch of the classes 3b and 3c; Physik of 10b; Chor of the class "Ka"
// (no digit).
#include <QLabel>
#include <QPushButton>

#include "common/Hauptfenstertest.h"
#include "common/Skript.h"

#include "mainwindow/Auswahllisten.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/Twips.h"

class NotentabellenFenster : public Hauptfenstertest {
protected:
    // Fixed IDs for the subjects and students; SetUp puts the ID counters (10010, 50010) above
    // every fixed ID used here.
    static constexpr int32_t Mathe = 50000;
    static constexpr int32_t Deutsch = 50001;
    static constexpr int32_t Physik = 50002;
    static constexpr int32_t Chor = 50003;
    static constexpr int32_t Zorn = 10000;
    static constexpr int32_t Adler = 10001;
    static constexpr int32_t Berg = 10002;
    static constexpr int32_t Kern = 10003;

    void SetUp() override
    {
        // Runs first because Parameter, Faecher and Noten are shared statics that would otherwise
        // carry data over from an earlier test.
        DefinitionenZuruecksetzen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        Parameter.NaechsteSchuelerID = 10010;
        Parameter.NaechsteFachID = 50010;
        Parameter.NotenberechnenMethode = QStringLiteral("1");
        Parameter.GewichtungE = 1;
        Parameter.GewichtungM = 1;
        // Fills indices 1 to 13 and leaves index 0 alone.
        for (int l = 1; l <= 13; ++l) {
            Parameter.Probenbezeichnung[l] = QStringLiteral("Probe%1").arg(l);
            Parameter.ExtemporalenBezeichnung[l] = QStringLiteral("Ex%1").arg(l);
        }
        for (const char* k : {"5a", "3b", "3c", "10b", "Ka"})
            TestklasseAnlegen(QString::fromLatin1(k));
        fach(Mathe, "Mathe", "5a", "6", "7", "2");
        fach(Deutsch, "Deutsch", "3bc", "6", "6", "6");
        fach(Physik, "Physik", "10b", "6", "6", "6");
        fach(Chor, "Chor", "Ka", "6", "6", "6");
        schueler(Zorn, "Zorn Max", "5a", {{Mathe, "ja"}});
        schueler(Adler, "adler Eva", "5a", {{Mathe, "ja"}});
        schueler(Berg, "Berg Tim", "5a", {{Mathe, "ja"}});
        // Kern gets a participation record with "nein" rather than none, so his row exists for
        // Mathe without him taking part.
        schueler(Kern, "Kern Udo", "5a", {{Mathe, "nein"}});
        schueler(10004, "Ost Ida", "3b", {{Deutsch, "ja"}});
        schueler(10005, "Lang Pia", "10b", {{Physik, "ja"}});
        schueler(10006, "Mai Leo", "Ka", {{Chor, "ja"}});

        // Opened last so that the window's lists are filled from the data above.
        FensterOeffnen(QSize(1280, 880));
        QApplication::processEvents();
    }

    // These dereference Hauptfenster, so they are only usable after SetUp has opened the window.
    frmMain& f() { return *Hauptfenster; }
    Grid& g() { return *Hauptfenster->tblN1Noten; }
    Grid& g2() { return *Hauptfenster->tblN2Noten; }
    TextBox& box() { return *Hauptfenster->txtN1Eingabe; }
    TextBox& box2() { return *Hauptfenster->txtN2Eingabe; }

    static void fach(int32_t id, const char* name, const char* klasse, const char* p, const char* e, const char* m)
    {
        // TestfachAnlegen's result indexes Faecher, and the three boundaries are kept as text,
        // e.g. Mathe gets "6", "7" and "2".
        FachSatz& s = Faecher[TestfachAnlegen(id, QString::fromUtf8(name), QString::fromUtf8(klasse))];
        s.GrenzeP = QString::fromLatin1(p);
        s.GrenzeE = QString::fromLatin1(e);
        s.GrenzeM = QString::fromLatin1(m);
    }
    static void schueler(int32_t id, const char* name, const char* klasse,
                         std::initializer_list<std::pair<int32_t, const char*>> teilnahmen)
    {
        TestschuelerAnlegen(id, QString::fromUtf8(name), QString::fromUtf8(klasse));
        // Participations are created in list order, after the student exists.
        for (const auto& [fachId, teilnahme] : teilnahmen)
            teilnahmeAnlegen(id, fachId, teilnahme);
    }
    static int teilnahmeAnlegen(int32_t schuelerId, int32_t fachId, const char* teilnahme = "ja")
    {
        return TeilnahmeAnlegen(schuelerId, fachId, QString::fromUtf8(teilnahme));
    }
    // Returns a reference so a test can edit the grade record in place.
    static NotenSatz& satz(int32_t schuelerId, int32_t fachId) { return Noten[NotenIndex(schuelerId, fachId)]; }

    // Shows tab 2 and chooses the class-subject as the user would.
    void fachWaehlen(const QString& text)
    {
        f().tabAnsicht->SetTab(2);
        QApplication::processEvents();
        ComboBox& cb = *f().cbN1KlasseFach;
        // The match is exact and case sensitive, so entries such as "adler Eva" must be given with
        // their exact spelling.
        cb.SetListIndex(cb.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        QApplication::processEvents();
    }

    // Shows tab 3 with the class and student chosen.
    void schuelerWaehlen(const QString& klasse, const QString& name)
    {
        // Set before the tab change, so tab 3 already has the class when it is shown.
        AktKlasse = klasse;
        f().tabAnsicht->SetTab(3);
        QApplication::processEvents();
        ComboBox& k = *f().cbN2Klasse;
        // The class is chosen before the name, and the name is looked up only after that.
        k.SetListIndex(k.findText(klasse, Qt::MatchExactly | Qt::MatchCaseSensitive));
        ComboBox& n = *f().cbN2Name;
        n.SetListIndex(n.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
        QApplication::processEvents();
    }

    static QStringList spalte(Grid& t, int c) { return Spaltentexte(t, c, 2); }
    static int zeileVon(Grid& t, const QString& name) { return ZeileMitName(t, name, 2); }

    static void zelle(Grid& t, int r, int c)
    {
        // The row is set before the column, and events run afterwards so the grid's reaction to
        // the new cell is done before the next step.
        t.SetRow(r);
        t.SetCol(c);
        QApplication::processEvents();
    }
    static void tippen(TextBox& b, const QString& text) { TextTippen(b, text); }
    static void taste(TextBox& b, int k, Qt::KeyboardModifiers m = Qt::NoModifier) { TasteIn(b, k, m); }
};
