// What a new user meets on the student-list tab: the edit box after a commit that did
// not move it, the table after File > New, cursor up from the entry row, the heading
// of the name column at start, and the participant list of the new-subject wizard.
#include <QFile>
#include <QPushButton>
#include <QScrollBar>

#include "SchuelerlisteTesthilfe.h"
#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"
#include "mainwindow/schuelerliste/dlgNeuesFach2.h"
#include "platform/Einstellungen.h"

// Delivers a key combination to the shortcuts of the active window, as the platform does.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

using Erstbenutzung = SchuelerlisteFenster;

// The box lies exactly over the current cell, lifted by 30 twips (2 pixels).
void LiegtUeberDerZelle(const Grid& g, const TextBox& box)
{
    EXPECT_EQ(box.x(), g.x() + TwipsZuPixel(g.CellLeft()));
    EXPECT_EQ(box.y(), g.y() + TwipsZuPixel(g.CellTop()) - 2);
    EXPECT_EQ(box.width(), TwipsZuPixel(g.CellWidth()));
    EXPECT_EQ(box.height(), TwipsZuPixel(g.CellHeight()));
}

// A commit that leaves the cell current (save, the save question answered
// "Abbrechen") widens the column; the open box must follow it.
TEST_F(Erstbenutzung, KastenFolgtDerVerbreitertenSpalteNachDemSpeichern)
{
    struct Fall {
        const char* was;
        std::function<void(frmMain&)> ausloesen;
    };
    const Fall faelle[] = {
        {"Strg+S",
         [](frmMain& f) {
             SaveSetting(QStringLiteral("AutoDatei"), TestDatei(QStringLiteral("noten.txt")));
             ASSERT_TRUE(qt_sendShortcutOverrideEvent(f.txtSEingabe->Editor(), 0, Qt::Key_S, Qt::ControlModifier,
                                                      QStringLiteral("\x13")));
             EXPECT_TRUE(QFile::exists(TestDatei(QStringLiteral("noten.txt"))));
             EXPECT_FALSE(DatenGeaendert);
         }},
        {"Beenden, Abbrechen",
         [](frmMain& f) {
             SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
             MeldungsSkript meldungen;
             meldungen.Erwarte(QStringLiteral("Möchten Sie die Änderungen in Unbenannt speichern?"), Antwort::Abbrechen);
             f.mnuFileExit->trigger();
             meldungen.PruefeAlleGezeigt();
             EXPECT_TRUE(f.isVisible());
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        klasseWaehlen(QStringLiteral("5a"));
        const int r = zeileVon(QStringLiteral("Adler Eva"));
        const int c = AnzahlFaecherSpalten + 3; // Religion
        zelle(r, c);
        ASSERT_TRUE(editor().isVisible());
        const int schmal = g().ColWidth(c);
        tippen(QStringLiteral("evangelisch-lutherisch"));

        fall.ausloesen(f());

        EXPECT_EQ(Schueler[1].Daten[3], QStringLiteral("evangelisch-lutherisch"));
        EXPECT_EQ(g().TextMatrix(r, c), QStringLiteral("evangelisch-lutherisch"));
        ASSERT_GT(g().ColWidth(c), schmal);
        ASSERT_EQ(g().Row(), r);
        ASSERT_EQ(g().Col(), c);
        if (editor().isVisible())
            LiegtUeberDerZelle(g(), editor());
        Schueler[1].Daten[3].clear();
    }
}

// After File > New, or in a school year without classes, the table holds nothing of
// the class shown before: no subject columns, and nothing left to delete.
TEST_F(Erstbenutzung, OhneKlasseKeineFachspaltenUndNichtsZuLoeschen)
{
    const std::pair<const char*, std::function<void(frmMain&)>> faelle[] = {
        {"Jahrgang ohne Klassen",
         [](frmMain& f) {
             Parameter.AktJahr = QStringLiteral("2007/08");
             f.AnsichtAktualisieren();
         }},
        {"Datei > Neu", [](frmMain& f) { f.mnuFileNew->trigger(); }},
    };
    for (const auto& [was, ausloesen] : faelle) {
        SCOPED_TRACE(was);
        Parameter.AktJahr = QStringLiteral("2006/07");
        klasseWaehlen(QStringLiteral("5a"));
        zelle(zeileVon(QStringLiteral("Zorn Max")), 1); // Mathe
        ASSERT_TRUE(f().btSFachLoeschen->isEnabled());
        ASSERT_TRUE(f().btSSchuelerLoeschen->isEnabled());

        ausloesen(f());

        EXPECT_EQ(f().cbSKlasse->ListIndex(), -1);
        EXPECT_EQ(AnzahlFaecherSpalten, 0);
        ASSERT_EQ(g().Cols(), 15);
        EXPECT_EQ(g().Rows(), 3);
        for (int c = 0; c < g().Cols(); ++c) {
            EXPECT_NE(g().TextMatrix(0, c), QStringLiteral("Teilnahme")) << c;
            EXPECT_EQ(g().ColData(c), 0) << c;
        }
        EXPECT_EQ(g().TextMatrix(1, 0), QStringLiteral("Schüler"));
        for (int j = 1; j <= 14; ++j)
            EXPECT_EQ(g().TextMatrix(1, j), Parameter.SchuelerdatenTitel[j]) << j;
        EXPECT_FALSE(editor().isVisible());
        for (QPushButton* b : {f().btSFachLoeschen, f().btSSchuelerLoeschen, f().btSKlasseLoeschen,
                               f().btSNeuerSchueler, f().btSAlteKlassen})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_EQ(AnzahlFaecher, 0); // File > New emptied the tables
}

// Cursor up from the entry row after typing a name: the box goes to the row above the
// entry row as it was, not to the new student's row.
TEST_F(Erstbenutzung, PfeilHochAusDerEingabezeileGehtZurZeileDarueber)
{
    klasseWaehlen(QStringLiteral("5a")); // Adler Eva, Zorn Max
    f().btSNeuerSchueler->click();
    ASSERT_EQ(g().Row(), 4);
    tippen(QStringLiteral("Zweig Ute")); // sorts last, into row 4
    taste(Qt::Key_Up);

    ASSERT_EQ(AnzahlSchueler, 4);
    EXPECT_EQ(spalte(0), QStringList({"Adler Eva", "Zorn Max", "Zweig Ute", ""}));
    EXPECT_EQ(g().Row(), 3);
    EXPECT_EQ(g().Col(), 0);
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().Text(), QStringLiteral("Zorn Max"));
}

// The student-list page of a freshly started window, no class chosen yet.
TEST(ErstbenutzungStart, KopfDerNamensspalteSchonBeimLaden)
{
    DefinitionenZuruecksetzen();
    SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
    SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
    MeldungsSkript meldungen;
    Main();
    ASSERT_NE(Hauptfenster, nullptr);
    const Grid& g = *Hauptfenster->tblSSchueler;
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Schüler"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Schüler"));
    delete Hauptfenster;
    Hauptfenster = nullptr;
    DefinitionenZuruecksetzen();
}

// Step 2 of the wizard: the two columns share the grid's inside, with or without a
// vertical scroll bar, so no horizontal one appears.
TEST(ErstbenutzungAssistent, TeilnehmerlisteOhneWaagrechteBildlaufleiste)
{
    for (const int anzahl : {3, 40}) {
        SCOPED_TRACE(anzahl);
        DefinitionenZuruecksetzen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        Parameter.NaechsteSchuelerID = 10000;
        Parameter.NaechsteFachID = 50000;
        for (int i = 0; i < anzahl; ++i) {
            SchuelerSatz s;
            s.ID = NeueSchuelerID();
            s.Name = QStringLiteral("Schüler %1").arg(i, 2, 10, QLatin1Char('0'));
            s.Klasse = QStringLiteral("5a");
            s.Jahr = Parameter.AktJahr;
            ASSERT_GE(SchuelerAnhaengen(s), 0);
        }
        DialogSkript dialoge;
        dialoge.Modal("dlgNeuesFach1", [](QDialog& d) {
            auto& s = static_cast<dlgNeuesFach1&>(d);
            s.txtKlasse->SetText(QStringLiteral("5a"));
            s.txtFach->SetText(QStringLiteral("Mathe"));
            s.btWeiter->click();
        });
        bool gesehen = false;
        dialoge.Modal("dlgNeuesFach2", [&](QDialog& d) {
            auto& s = static_cast<dlgNeuesFach2&>(d);
            QApplication::processEvents();
            Grid& t = *s.tblTeilnehmer;
            EXPECT_EQ(t.verticalScrollBar()->isVisible(), anzahl > 10);
            EXPECT_FALSE(t.horizontalScrollBar()->isVisible());
            // The columns fill the inside without a gap.
            const int innen = t.viewport()->width();
            EXPECT_EQ(TwipsZuPixel(t.ColWidth(0)) + TwipsZuPixel(t.ColWidth(1)), innen);
            EXPECT_NEAR(TwipsZuPixel(t.ColWidth(0)), 0.63 * innen, 1);
            gesehen = true;
            s.btAbbrechen->click();
        });
        NeuesFachAssistentZeigen(nullptr);
        EXPECT_TRUE(gesehen);
    }
    DefinitionenZuruecksetzen();
}

} // namespace
