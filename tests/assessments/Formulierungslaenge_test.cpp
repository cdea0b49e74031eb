// The longest phrase and area name the editors take are written as lines the reader takes
// back, also when every character is written as "&#N;"; a longer one is refused.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <functional>

#include "Reiterhilfe.h"
#include "assessments/FormulierungenDatei.h"
#include "assessments/floskeln/Lernbereichsaenderungen.h"
#include "common/Skript.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "mainwindow/AuswahlZiele.h"

namespace {
// Characters outside Windows-1252 with five digits: the longest form in the file, 8 bytes.
QString Fremd(qsizetype n, char16_t zeichen)
{
    // Returns n copies of one character, so every character of the phrase or name is written in
    // the longest "&#N;" form and the file line is as long as the limit allows.
    return QString(n, QChar(zeichen));
}

std::vector<std::pair<QString, QStringList>> Bibliothek()
{
    std::vector<std::pair<QString, QStringList>> b;
    // Areas are stored from index 1 up to AnzahlLernbereiche, so this loop leaves slot 0 out.
    for (int i = 1; i <= AnzahlLernbereiche; ++i) {
        QStringList f;
        for (int k = 1; k <= Lernbereiche[i].Anzahl; ++k)
            f << Lernbereiche[i].Floskel[k];
        b.emplace_back(Lernbereiche[i].Name, f);
    }
    return b;
}

TEST_F(Reiter4, LaengsteFloskelUndLaengsterNameLesenSichZurueck)
{
    // n is the limit itself: n + 1 characters must be refused, and n must be stored.
    const qsizetype n = MaxFormulierungszeichen;
    // A phrase one character too long pasted into the editor of the entry row of "Lesen":
    // refused, it stays in the editor, and one character less is stored.
    b->SetSelectedItem(1);
    b->Click();
    floskelKlicken(3);
    ASSERT_TRUE(f->txtBEingabe2->isVisible());
    QGuiApplication::clipboard()->setText(Fremd(n + 1, u'\u4E00'));
    TasteDruecken(f->txtBEingabe2->Editor(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(f->txtBEingabe2->Text().size(), n + 1);
    {
        // The scope ties the expected message to this one Escape.
        MeldungsSkript m;
        m.Erwarte(MeldungFloskelZuLang);
        TasteDruecken(f->txtBEingabe2->Editor(), Qt::Key_Escape);
    }
    // Still 3 phrases, so nothing was stored.
    EXPECT_EQ(Lernbereiche[1].Anzahl, 3);
    ASSERT_TRUE(f->txtBEingabe2->isVisible());
    EXPECT_EQ(f->txtBEingabe2->Text(), Fremd(n + 1, u'\u4E00'));
    // Backspace leaves n characters. The same Escape that was refused now stores the phrase, and
    // the editor closes.
    TasteDruecken(f->txtBEingabe2->Editor(), Qt::Key_Backspace);
    TasteDruecken(f->txtBEingabe2->Editor(), Qt::Key_Escape);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 4);
    EXPECT_TRUE(f->txtBEingabe2->isHidden());

    // The area name typed into the tree's label editor, the same way.
    b->SetSelectedItem(2);
    b->setFocus();
    b->StartLabelEdit();
    QLineEdit* editor = beschriftungseditor();
    ASSERT_NE(editor, nullptr);
    // setText places the long name directly, without typing it character by character.
    editor->setText(Fremd(n + 1, u'\u4E01'));
    {
        MeldungsSkript m;
        m.Erwarte(MeldungNameZuLang);
        TasteDruecken(editor, Qt::Key_Return);
        QApplication::processEvents(); // the editor commits through a queued call
    }
    // "Rechnen" is area 2's name in the fixture, and it is unchanged.
    EXPECT_EQ(Lernbereiche[2].Name, QStringLiteral("Rechnen"));
    // The same editor object is still open, neither closed nor replaced.
    ASSERT_EQ(beschriftungseditor(), editor);
    EXPECT_EQ(editor->text(), Fremd(n + 1, u'\u4E01'));
    TasteDruecken(editor, Qt::Key_Backspace);
    TasteDruecken(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Lernbereiche[2].Name, Fremd(n, u'\u4E01'));
    EXPECT_EQ(beschriftungseditor(), nullptr);

    // A new phrase gets the "o " prefix, so the stored text is n + 2 characters long.
    ASSERT_EQ(Lernbereiche[1].Floskel[4], QStringLiteral("o ") + Fremd(n, u'\u4E00'));
    const auto vorher = Bibliothek();

    const QString datei = TestDatei(QStringLiteral("Lang.txt"));
    {
        DialogSkript d;
        d.Datei(datei);
        f->mnuFormulierungenSaveAs_Click();
    }
    const QByteArray bytes = DateiBytes(datei);
    // Each of the n characters U+4E00 is written as "&#19968;", its code point in decimal, which
    // is 8 bytes. The phrase line is therefore "o " plus 8n bytes between CR LF pairs.
    EXPECT_TRUE(bytes.contains("\r\no " + QByteArray("&#19968;").repeated(n) + "\r\n"));
    // The area name is written in brackets on its own line, with U+4E01 as "&#19969;".
    EXPECT_TRUE(bytes.contains("\r\n[" + QByteArray("&#19969;").repeated(n) + "]\r\n"));

    // Opened again without any message: the same library.
    FormulierungenNeu();
    ASSERT_EQ(AnzahlLernbereiche, 0);
    {
        DialogSkript d;
        d.Datei(datei);
        f->mnuFormulierungenOpen_Click();
    }
    EXPECT_EQ(Bibliothek(), vorher);
    // Opening a file leaves the library marked as unchanged.
    EXPECT_FALSE(FormulierungenGeaendert);
}
// Every way an edit ends: refused for its length, the text stays in the editor, which has
// the focus (after one message, however the focus left), nothing else changes; shortened,
// the same way stores it.
using Wege = std::vector<std::pair<const char*, std::function<void()>>>;

TEST_F(Reiter4, ZuLangeFloskelBleibtImEditor)
{
    // Plain ASCII 'x' is used, so only the length is at stake, not the encoding.
    const QString lang(MaxFormulierungszeichen + 1, u'x');
    const QString kurz = lang.left(MaxFormulierungszeichen);
    // Both widgets are fetched once before the loop, and the lambdas below capture them by
    // reference.
    QWidget* editor = f->txtBEingabe2->Editor();
    QWidget* vorname = f->txtBVorname->Editor();
    const Wege wege = {
        {"Esc", [&] { TasteDruecken(editor, Qt::Key_Escape); }},
        {"Umschalt+Hoch", [&] { TasteDruecken(editor, Qt::Key_Up, Qt::ShiftModifier); }},
        {"Tab", [&] { TasteDruecken(editor, Qt::Key_Tab); }},
        {"Klick auf einen anderen Lernbereich",
         [&] { Klicken(b->viewport(), b->visualItemRect(b->topLevelItem(1)).center()); }},
        {"Klick auf eine andere Formulierung", [&] { floskelKlicken(0); }},
        {"Klick in den Vornamen", [&] { Klicken(vorname, vorname->rect().center()); }},
        {"Vorname festgeschrieben",
         [&] {
             bool Cancel = false;
             f->txtBVorname_Validate(Cancel);
         }},
        {"Eingaben abgeschlossen (Menübefehl)", [&] { f->EingabeAbschliessen(); }},
    };
    // Each way starts from the same state: area 1 is refilled with three phrases, the tree is
    // rebuilt and the changed flag is cleared.
    for (const auto& [weg, beenden] : wege) {
        SCOPED_TRACE(weg);
        ZiehenBeenden();
        bereich(1, QStringLiteral("Lesen"),
                {QStringLiteral("+ ***** liest gern."), QStringLiteral("o Er hilft seinen Mitschülern."),
                 QStringLiteral("- *****s Heft ist unordentlich.")});
        FloskelbaumFuellen();
        FormulierungenGeaendert = false;
        // Row 3 is the entry row behind the three phrases.
        floskelKlicken(3);
        ASSERT_TRUE(f->txtBEingabe2->isVisible());
        f->txtBEingabe2->SetText(lang);
        {
            MeldungsSkript m;
            m.Erwarte(MeldungFloskelZuLang);
            beenden();
            // Queued work that the way triggered runs while the message script is still active, so
            // a second message would be caught here.
            QApplication::processEvents();
        }
        // Once the editor is closed, the remaining checks mean nothing. The failure is recorded
        // and the next way runs, where an ASSERT would end the whole test.
        if (!f->txtBEingabe2->isVisible()) {
            ADD_FAILURE() << "Der Editor ist geschlossen.";
            continue;
        }
        EXPECT_EQ(f->txtBEingabe2->Text(), lang);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(g->Row(), 3);
        // The grid row being edited shows the refused text.
        EXPECT_EQ(g->TextMatrix(3, 0), lang);
        // SelectedItem counts from 1, while topLevelItem(1) is the second node. The click on
        // "another area" therefore must not have moved the selection off item 1.
        EXPECT_EQ(b->SelectedItem(), 1);
        EXPECT_EQ(Lernbereiche[1].Anzahl, 3);
        EXPECT_FALSE(FormulierungenGeaendert);

        // Ctrl+End puts the caret at the end, so Backspace removes the last character.
        TasteDruecken(editor, Qt::Key_End, Qt::ControlModifier);
        TasteDruecken(editor, Qt::Key_Backspace);
        ASSERT_EQ(f->txtBEingabe2->Text(), kurz);
        // The same way that was refused now commits the shortened text.
        beenden();
        QApplication::processEvents();
        EXPECT_EQ(Lernbereiche[1].Anzahl, 4);
        EXPECT_EQ(Lernbereiche[1].Floskel[4], QStringLiteral("o ") + kurz);
        EXPECT_TRUE(FormulierungenGeaendert);
        EXPECT_TRUE(f->txtBEingabe2->isHidden());
    }
}

TEST_F(Reiter4, ZuLangerBereichsnameBleibtImEditor)
{
    const QString lang(MaxFormulierungszeichen + 1, u'y');
    const QString kurz = lang.left(MaxFormulierungszeichen);
    // The editor is null until each iteration opens one. The lambdas capture it by reference, so
    // they always see the current editor.
    QLineEdit* editor = nullptr;
    const Wege wege = {
        {"Return", [&] { TasteDruecken(editor, Qt::Key_Return); }},
        {"Tab", [&] { TasteDruecken(editor, Qt::Key_Tab); }},
        {"Klick auf eine Formulierung", [&] { floskelKlicken(0); }},
        {"Klick auf einen anderen Lernbereich",
         [&] { Klicken(b->viewport(), b->visualItemRect(b->topLevelItem(0)).center()); }},
        {"Eingaben abgeschlossen (Menübefehl)", [&] { f->EingabeAbschliessen(); }},
    };
    for (const auto& [weg, beenden] : wege) {
        SCOPED_TRACE(weg);
        ZiehenBeenden();
        // Only area 2 is reset; area 1 stays as the fixture left it.
        bereich(2, QStringLiteral("Rechnen"), {QStringLiteral("o ***** rechnet sicher.")});
        FloskelbaumFuellen();
        FormulierungenGeaendert = false;
        editor = beschriftungOeffnen(2, lang);
        ASSERT_NE(editor, nullptr);
        {
            MeldungsSkript m;
            m.Erwarte(MeldungNameZuLang);
            beenden();
            QApplication::processEvents();
        }
        // Comparing pointers catches an editor that was closed or replaced by a new one.
        if (beschriftungseditor() != editor) {
            ADD_FAILURE() << "Der Beschriftungseditor ist geschlossen.";
            continue;
        }
        EXPECT_TRUE(b->LabelEditing());
        EXPECT_EQ(editor->text(), lang);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(b->SelectedItem(), 2);
        EXPECT_EQ(b->NodeText(2), "Rechnen");
        EXPECT_EQ(Lernbereiche[2].Name, "Rechnen");
        // The grid still shows area 2's phrase, so the view did not switch to another area.
        EXPECT_EQ(g->TextMatrix(0, 0), " rechnet sicher.");
        EXPECT_FALSE(FormulierungenGeaendert);

        TasteDruecken(editor, Qt::Key_Backspace);
        ASSERT_EQ(editor->text(), kurz);
        beenden();
        QApplication::processEvents();
        // The shortened name lands on area 2, in both the data and the tree.
        EXPECT_EQ(Lernbereiche[2].Name, kurz);
        EXPECT_EQ(b->NodeText(2), kurz);
        EXPECT_TRUE(FormulierungenGeaendert);
    }
}
} // namespace
