#pragma once
// A main window over a small school year for the grade tables: class 5a with Mathe
// (boundaries 6, 7, 2) taken by Zorn Max, adler Eva and Berg Tim (Kern Udo takes no
// part); Deutsch of the classes 3b and 3c; Physik of 10b; Chor of the class "Ka"
// (no digit).
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "controls/Eingaben.h"

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

class NotentabellenFenster : public ::testing::Test {
protected:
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
        DefinitionenZuruecksetzen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        Parameter.NaechsteSchuelerID = 10010;
        Parameter.NaechsteFachID = 50010;
        Parameter.NotenberechnenMethode = QStringLiteral("1");
        Parameter.GewichtungE = 1;
        Parameter.GewichtungM = 1;
        for (int l = 1; l <= 13; ++l) {
            Parameter.Probenbezeichnung[l] = QStringLiteral("Probe%1").arg(l);
            Parameter.ExtemporalenBezeichnung[l] = QStringLiteral("Ex%1").arg(l);
        }
        for (const char* k : {"5a", "3b", "3c", "10b", "Ka"})
            KlasseAnhaengen(KlasseSatz{QStringLiteral("2006/07"), QString::fromLatin1(k)});
        fach(Mathe, "Mathe", "5a", "6", "7", "2");
        fach(Deutsch, "Deutsch", "3bc", "6", "6", "6");
        fach(Physik, "Physik", "10b", "6", "6", "6");
        fach(Chor, "Chor", "Ka", "6", "6", "6");
        schueler(Zorn, "Zorn Max", "5a", {{Mathe, "ja"}});
        schueler(Adler, "adler Eva", "5a", {{Mathe, "ja"}});
        schueler(Berg, "Berg Tim", "5a", {{Mathe, "ja"}});
        schueler(Kern, "Kern Udo", "5a", {{Mathe, "nein"}});
        schueler(10004, "Ost Ida", "3b", {{Deutsch, "ja"}});
        schueler(10005, "Lang Pia", "10b", {{Physik, "ja"}});
        schueler(10006, "Mai Leo", "Ka", {{Chor, "ja"}});

        Hauptfenster = new frmMain;
        Hauptfenster->resize(1280, 880);
        ASSERT_TRUE(Aktivieren(*Hauptfenster));
        QApplication::processEvents();
    }

    void TearDown() override
    {
        delete Hauptfenster;
        Hauptfenster = nullptr;
        DefinitionenZuruecksetzen();
    }

    frmMain& f() { return *Hauptfenster; }
    Grid& g() { return *Hauptfenster->tblN1Noten; }
    Grid& g2() { return *Hauptfenster->tblN2Noten; }
    TextBox& box() { return *Hauptfenster->txtN1Eingabe; }
    TextBox& box2() { return *Hauptfenster->txtN2Eingabe; }

    static void fach(int32_t id, const char* name, const char* klasse, const char* p, const char* e, const char* m)
    {
        FachSatz s;
        s.ID = id;
        s.Name = QString::fromUtf8(name);
        s.Klasse = QString::fromUtf8(klasse);
        s.Jahr = QStringLiteral("2006/07");
        s.GrenzeP = QString::fromLatin1(p);
        s.GrenzeE = QString::fromLatin1(e);
        s.GrenzeM = QString::fromLatin1(m);
        FachAnhaengen(s);
    }
    static void schueler(int32_t id, const char* name, const char* klasse,
                         std::initializer_list<std::pair<int32_t, const char*>> teilnahmen)
    {
        SchuelerSatz s;
        s.ID = id;
        s.Name = QString::fromUtf8(name);
        s.Klasse = QString::fromUtf8(klasse);
        s.Jahr = QStringLiteral("2006/07");
        SchuelerAnhaengen(s);
        for (const auto& [fachId, teilnahme] : teilnahmen)
            teilnahmeAnlegen(id, fachId, teilnahme);
    }
    static int teilnahmeAnlegen(int32_t schuelerId, int32_t fachId, const char* teilnahme = "ja")
    {
        NotenSatz n;
        n.Fach_ID = fachId;
        n.Schueler_ID = schuelerId;
        n.Teilnahme = QString::fromUtf8(teilnahme);
        return NotenAnhaengen(n);
    }
    static NotenSatz& satz(int32_t schuelerId, int32_t fachId) { return Noten[NotenIndex(schuelerId, fachId)]; }

    // Shows tab 2 and chooses the class-subject as the user would.
    void fachWaehlen(const QString& text)
    {
        f().tabAnsicht->SetTab(2);
        QApplication::processEvents();
        ComboBox& cb = *f().cbN1KlasseFach;
        cb.SetListIndex(cb.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        QApplication::processEvents();
    }

    // Shows tab 3 with the class and student chosen.
    void schuelerWaehlen(const QString& klasse, const QString& name)
    {
        AktKlasse = klasse;
        f().tabAnsicht->SetTab(3);
        QApplication::processEvents();
        ComboBox& k = *f().cbN2Klasse;
        k.SetListIndex(k.findText(klasse, Qt::MatchExactly | Qt::MatchCaseSensitive));
        ComboBox& n = *f().cbN2Name;
        n.SetListIndex(n.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
        QApplication::processEvents();
    }

    static QStringList spalte(Grid& t, int c)
    {
        QStringList texte;
        for (int r = 2; r < t.Rows(); ++r)
            texte << t.TextMatrix(r, c);
        return texte;
    }
    static int zeileVon(Grid& t, const QString& name)
    {
        for (int r = 2; r < t.Rows() - 1; ++r)
            if (t.TextMatrix(r, 0) == name)
                return r;
        return -1;
    }

    static void zelle(Grid& t, int r, int c)
    {
        t.SetRow(r);
        t.SetCol(c);
        QApplication::processEvents();
    }
    static void tippen(TextBox& b, const QString& text)
    {
        for (const QChar z : text)
            TasteDruecken(b.Editor(), z.toUpper().unicode(), Qt::NoModifier, QString(z));
    }
    static void taste(TextBox& b, int k, Qt::KeyboardModifiers m = Qt::NoModifier) { TasteDruecken(b.Editor(), k, m); }
};
