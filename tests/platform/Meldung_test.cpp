/*
 * Tests MsgBox both against a MeldungsSkript, which expects each message in order with its answer
 * and title, and against real QMessageBox windows. The scripted tests check the default title,
 * that the text reaches the hook unchanged, and the answer given to unexpected, wrong, missing or
 * mismatched messages. The real tests remove the hook with EchteMeldungen, drive the box through
 * bedienen and check German button texts, line breaks, the icon and the answer for Escape or
 * closing.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "common/Skript.h"
#include "platform/Meldung.h"

TEST(Meldung, TitelRegelnUndTextUnveraendertAnDenHook)
{
    MeldungsSkript meldungen;
    // Without a title argument MsgBox uses Leistungskontor; an empty QString gives an empty title,
    // and the fourth argument marks the message as information.
    meldungen.Erwarte("Zeile 1\r\nZeile 2", Antwort::OK, "Leistungskontor");
    meldungen.Erwarte("leer", Antwort::Nein, "");
    meldungen.Erwarte("Löschen?", Antwort::Abbrechen, "Sicherheitsabfrage");
    EXPECT_EQ(MsgBox("Zeile 1\r\nZeile 2"), Antwort::OK);
    EXPECT_EQ(MsgBox("leer", Knoepfe::JaNein, QString()), Antwort::Nein);
    EXPECT_EQ(MsgBox("Löschen?", Knoepfe::JaNeinAbbrechen, QStringLiteral("Sicherheitsabfrage"), true),
              Antwort::Abbrechen);
    ASSERT_EQ(meldungen.Gezeigt().size(), 3u);
    EXPECT_EQ(meldungen.Gezeigt()[1].knoepfe, Knoepfe::JaNein);
    EXPECT_FALSE(meldungen.Gezeigt()[1].information);
    EXPECT_TRUE(meldungen.Gezeigt()[2].information);
    EXPECT_EQ(meldungen.Texte(), (QStringList{"Zeile 1\r\nZeile 2", "leer", "Löschen?"}));
}

TEST(Meldung, UnerwarteteMeldungScheitertSofortUndWirdSicherBeantwortet)
{
    Antwort a = Antwort::Ja;
    // An unexpected message fails at once and gets the answer of its last button: Abbrechen for
    // Ja/Nein/Abbrechen, Nein for Ja/Nein.
    EXPECT_NONFATAL_FAILURE(a = MsgBox("Wirklich?", Knoepfe::JaNeinAbbrechen), "Wirklich?");
    EXPECT_EQ(a, Antwort::Abbrechen);
    EXPECT_NONFATAL_FAILURE(a = MsgBox("Sicher?", Knoepfe::JaNein), "Sicher?");
    EXPECT_EQ(a, Antwort::Nein);

    const auto falscheMeldung = [&] {
        MeldungsSkript m;
        m.Erwarte("eins", Antwort::Ja);
        a = MsgBox("zwei", Knoepfe::JaNein);
    };
    // A message other than the expected one fails naming both texts and is answered as an
    // unexpected one would be.
    EXPECT_NONFATAL_FAILURE(falscheMeldung(), "\"zwei\" statt \"eins\"");
    EXPECT_EQ(a, Antwort::Nein);
    // An expectation that is never met fails when the script is destroyed.
    const auto fehlendeMeldung = [] {
        MeldungsSkript m;
        m.Erwarte("fehlt");
    };
    EXPECT_NONFATAL_FAILURE(fehlendeMeldung(), "nicht gezeigt: \"fehlt\"");
    const auto falscheKnoepfe = [&] {
        MeldungsSkript m;
        m.Erwarte("Frage", Antwort::Abbrechen);
        // The scripted Abbrechen is not among Ja/Nein, so the call fails and falls back to Nein.
        a = MsgBox("Frage", Knoepfe::JaNein);
    };
    EXPECT_NONFATAL_FAILURE(falscheKnoepfe(), "Ja/Nein");
    EXPECT_EQ(a, Antwort::Nein);
}

namespace {
// Shows real message boxes: no hook while it lives.
struct EchteMeldungen {
    // Removes the hook for the object's lifetime and restores the standard scripts when it is
    // destroyed.
    EchteMeldungen() { MeldungsHookMitSymbolSetzen(nullptr); }
    ~EchteMeldungen() { StandardSkripteSetzen(); }
};

struct GeseheneBox {
    QString titel;
    QString text;
    QStringList knoepfe;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    bool gesehen = false;
};

// Waits in the box's own event loop for the box, records it and acts on it; a box that
// the action does not close is closed by force after a few ticks, so nothing can hang.
GeseheneBox bedienen(const std::function<Antwort()>& zeigen, const std::function<void(QMessageBox&)>& aktion,
                     Antwort& antwort)
{
    GeseheneBox gesehen;
    // versuche counts only ticks that find a box: the first records it and runs the action, the
    // second and third wait, the fourth closes it with done(0) and a failure.
    int versuche = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (++versuche > 3) {
            ADD_FAILURE() << "Die Meldung schloss sich nicht";
            box->done(0);
            return;
        }
        if (versuche > 1)
            return;
        gesehen.gesehen = true;
        gesehen.titel = box->windowTitle();
        gesehen.text = box->text();
        gesehen.symbol = box->icon();
        for (QAbstractButton* b : box->buttons())
            gesehen.knoepfe.append(b->text());
        // Sorted so the comparison does not depend on the order in which the platform lays out the
        // buttons.
        std::sort(gesehen.knoepfe.begin(), gesehen.knoepfe.end());
        aktion(*box);
    });
    timer.start();
    // Created after the timer starts and destroyed before it, so the hook is gone only while
    // zeigen runs.
    EchteMeldungen echt;
    antwort = zeigen();
    return gesehen;
}

void klicke(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* b : box.buttons())
        if (b->text() == text)
            return b->click();
    ADD_FAILURE() << "Kein Knopf " << text.toStdString();
}

void escape(QMessageBox& box)
{
    // Escape goes as a key press straight to the box, as from the keyboard.
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &taste);
}
}

TEST(Meldung, EchteBoxDeutscheKnoepfeUndZeilenumbrueche)
{
    Antwort a = Antwort::OK;
    const GeseheneBox box = bedienen(
        [] {
            return MsgBox("Erste <b>Zeile</b>\r\nZweite\rDritte", Knoepfe::JaNeinAbbrechen,
                          QStringLiteral("Sicherheitsabfrage"), true);
        },
        [](QMessageBox& b) { klicke(b, "Nein"); }, a);
    ASSERT_TRUE(box.gesehen);
    EXPECT_EQ(a, Antwort::Nein);
    EXPECT_EQ(box.titel, "Sicherheitsabfrage");
    // CR LF and a lone CR both arrive as \n, and the markup stays in the text.
    EXPECT_EQ(box.text, "Erste <b>Zeile</b>\nZweite\nDritte");
    EXPECT_EQ(box.knoepfe, (QStringList{"Abbrechen", "Ja", "Nein"}));
    // The fourth argument true gives the Information icon; without it the box has none.
    EXPECT_EQ(box.symbol, QMessageBox::Information);

    const GeseheneBox ok = bedienen([] { return MsgBox("Hinweis"); }, [](QMessageBox& b) { klicke(b, "OK"); }, a);
    EXPECT_EQ(a, Antwort::OK);
    EXPECT_EQ(ok.titel, "Leistungskontor");
    EXPECT_EQ(ok.knoepfe, QStringList{"OK"});
    EXPECT_EQ(ok.symbol, QMessageBox::NoIcon);
}

TEST(Meldung, EscapeUndSchliessenGebenDenLetztenKnopf)
{
    struct Fall {
        Knoepfe knoepfe;
        bool perEscape;
        Antwort erwartet;
    };
    // Escape and closing the window both give the answer of the last button: OK, Nein, Abbrechen.
    const Fall faelle[] = {
        {Knoepfe::OK, true, Antwort::OK},           {Knoepfe::OK, false, Antwort::OK},
        {Knoepfe::JaNein, true, Antwort::Nein},     {Knoepfe::JaNein, false, Antwort::Nein},
        {Knoepfe::JaNeinAbbrechen, true, Antwort::Abbrechen}, {Knoepfe::JaNeinAbbrechen, false, Antwort::Abbrechen},
    };
    for (const Fall& f : faelle) {
        Antwort a = Antwort::Ja;
        const GeseheneBox box = bedienen([&] { return MsgBox("Frage", f.knoepfe, QString()); },
                                         [&](QMessageBox& b) {
                                             if (f.perEscape)
                                                 escape(b);
                                             else
                                                 b.close();
                                         },
                                         a);
        EXPECT_TRUE(box.gesehen);
        EXPECT_EQ(box.titel, "");
        EXPECT_EQ(a, f.erwartet) << int(f.knoepfe) << (f.perEscape ? " Escape" : " Schliessen");
    }
}
