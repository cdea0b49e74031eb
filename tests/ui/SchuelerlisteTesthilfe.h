#pragma once
// A main window on the student-list tab over a small school year: class 5a with the
// subjects Mathe (5a) and Sport (5ab), Kunst of 5b, and the students Zorn Max and
// Adler Eva of 5a; Berg Tim of 5b.
#include "common/Hauptfenstertest.h"

#include "mainwindow/schuelerliste/Schuelerliste.h"
#include "mainwindow/Typeintraege.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/Twips.h"

class SchuelerlisteFenster : public Hauptfenstertest {
protected:
    static constexpr int32_t Mathe = 50000;
    static constexpr int32_t Sport = 50001;
    static constexpr int32_t Kunst = 50002;
    static constexpr int32_t Zorn = 10000;
    static constexpr int32_t Adler = 10001;
    static constexpr int32_t Berg = 10002;

    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        Parameter.NaechsteSchuelerID = 10003;
        Parameter.NaechsteFachID = 50003;
        for (int j = 1; j <= 14; ++j)
            Parameter.SchuelerdatenTitel[j] = QStringLiteral("Feld %1").arg(j);
        Parameter.SchuelerdatenTitel[3] = QStringLiteral("Religion");
        klasse(QStringLiteral("5a"));
        klasse(QStringLiteral("5b"));
        fach(Mathe, QStringLiteral("Mathe"), QStringLiteral("5a"));
        fach(Sport, QStringLiteral("Sport"), QStringLiteral("5ab"));
        fach(Kunst, QStringLiteral("Kunst"), QStringLiteral("5b"));
        schueler(Zorn, QStringLiteral("Zorn Max"), QStringLiteral("5a"), {{Mathe, "ja"}, {Sport, "nein"}});
        schueler(Adler, QStringLiteral("Adler Eva"), QStringLiteral("5a"), {{Mathe, "ja"}, {Sport, "ja"}});
        schueler(Berg, QStringLiteral("Berg Tim"), QStringLiteral("5b"), {{Sport, "ja"}, {Kunst, "ja"}});

        FensterOeffnen({}, {SchuelerlisteVerbinden, TypeintraegeVerbinden});
        Hauptfenster->tabAnsicht->SetTab(0);
        QApplication::processEvents();
    }

    frmMain& f() { return *Hauptfenster; }
    Grid& g() { return *Hauptfenster->tblSSchueler; }
    TextBox& editor() { return *Hauptfenster->txtSEingabe; }

    static void klasse(const QString& name) { TestklasseAnlegen(name); }
    static void fach(int32_t id, const QString& name, const QString& klasse) { TestfachAnlegen(id, name, klasse); }
    static void schueler(int32_t id, const QString& name, const QString& klasse,
                         std::initializer_list<std::pair<int32_t, const char*>> teilnahmen)
    {
        TestschuelerAnlegen(id, name, klasse);
        for (const auto& [fachId, teilnahme] : teilnahmen)
            TeilnahmeAnlegen(id, fachId, QString::fromUtf8(teilnahme));
    }

    // Chooses the class in cbSKlasse as the user would; its Click builds the table.
    void klasseWaehlen(const QString& name)
    {
        ComboBox& box = *f().cbSKlasse;
        box.Clear();
        for (int i = 0; i < AnzahlKlassen; ++i)
            if (Klassen[i].Jahr == Parameter.AktJahr)
                box.AddItem(Klassen[i].Name);
        box.SetListIndex(box.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }

    // The texts of a column from the first student row to the entry row.
    QStringList spalte(int c) { return Spaltentexte(g(), c, 2); }

    int zeileVon(const QString& name) { return ZeileMitName(g(), name, 2); }

    // Makes the cell current; its EnterCell lays the edit box over it.
    void zelle(int r, int c)
    {
        g().SetRow(r);
        g().SetCol(c);
        QApplication::processEvents();
    }

    void tippen(const QString& text) { TextTippen(editor(), text); }
    void taste(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { TasteIn(editor(), k, m); }
};
