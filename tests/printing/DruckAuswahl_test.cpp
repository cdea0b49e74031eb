// The print choice: what it preselects and stores, its field checks, its thumbnails and
// which frames each tab shows.
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "controls/Eingaben.h"
#include "gradebook/Definitionen.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/Knopf.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/TextBox.h"
#include "printing/auswahl/Beschriftung.h"
#include "printing/auswahl/Druckeinstellungen.h"
#include "printing/auswahl/Optionsknopf.h"
#include "printing/auswahl/dlgDruckAuswahl.h"

namespace {
// Reads the settings file that the test environment writes and returns the keys of its "Settings"
// group, sorted so that the comparison does not depend on the order in which they were written.
QStringList gespeicherteSchluessel()
{
    QSettings s(TestDatei(QStringLiteral("einstellungen/Leistungskontor.conf")), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Settings"));
    QStringList k = s.childKeys();
    k.sort();
    return k;
}

// Returns the index of the single checked button, or −1 when none is checked. It fails the test,
// but goes on, when a second checked button turns up.
template <typename T>
int gewaehlt(const T& knoepfe)
{
    int n = -1;
    for (int i = 0; i < int(knoepfe.size()); ++i)
        if (knoepfe[i]->isChecked()) {
            EXPECT_EQ(n, -1) << "zwei Knöpfe gewählt";
            n = i;
        }
    return n;
}
}

TEST(DruckAuswahl, FrischeEinstellungenAufSeite4)
{
    // With fresh settings on tab 4, every option group must fall back to its default, and the
    // number boxes must show their defaults.
    dlgDruckAuswahl d(4);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Druckauswahl"));
    EXPECT_EQ(gewaehlt(d.rbAusdruck), 0);
    EXPECT_EQ(gewaehlt(d.rbAusdruckBeurteilungBreite), 0);
    EXPECT_EQ(gewaehlt(d.rbAusdruckBeurteilungHöhe), 1);
    EXPECT_TRUE(d.cbBLeertabelle->isChecked());
    EXPECT_EQ(d.txtBBreite->Text(), QStringLiteral("6"));
    EXPECT_EQ(d.txtBHöheGenau->Text(), QStringLiteral("2"));
    EXPECT_EQ(d.txtBHöheMin->Text(), QStringLiteral("2"));
    EXPECT_EQ(d.txtBHöheMax->Text(), QStringLiteral("3"));
    EXPECT_EQ(d.txtBSchriftgroesse->Text(), QStringLiteral("10"));
    // Every option group and the check box are stored, the number boxes are not.
    EXPECT_EQ(gespeicherteSchluessel(),
              QStringList({"Ausdruck", "AusdruckBeurteilungBreite", "AusdruckBeurteilungHoehe",
                           "AusdruckBeurteilungLeertabelle", "AusdruckNoten1", "AusdruckNoten2", "AusdruckProben",
                           "AusdruckSchueler"}));
    // Stored option values are 1-based: button index 1 of the height group is stored as "2".
    EXPECT_EQ(GetSetting(QStringLiteral("AusdruckBeurteilungHoehe"), QString()), QStringLiteral("2"));
    EXPECT_EQ(GetSetting(QStringLiteral("AusdruckBeurteilungLeertabelle"), QString()), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(QStringLiteral("AusdruckSchueler"), QString()), QStringLiteral("1"));
    // Controls by their names, where the design puts them.
    EXPECT_EQ(d.findChild<QRadioButton*>(QStringLiteral("rbAusdruckBeurteilungHöhe(1)")),
              static_cast<QRadioButton*>(d.rbAusdruckBeurteilungHöhe[1]));
    EXPECT_EQ(d.findChild<TextBox*>(QStringLiteral("txtBHöheMax"))->geometry().topLeft().y(), 93);
    // The dialog must keep its designed size of 356 × 482.
    EXPECT_EQ(d.size(), QSize(356, 482));
}

TEST(DruckAuswahl, RahmenJeSeite)
{
    // Each of the tabs 0 to 4 must show only its own one of the six view frames, while Frame1 is
    // visible on every tab.
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        dlgDruckAuswahl d(tab);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.fmAnsicht[i]->isVisibleTo(&d), i == tab) << i;
        EXPECT_TRUE(d.Frame1->isVisibleTo(&d));
        EXPECT_EQ(d.fmAnsicht[tab]->title(),
                  tab == 4 ? QStringLiteral("Einstellungen ") : QStringLiteral("Zur Auswahl stehende Formen"));
    }
}

TEST(DruckAuswahl, GespeicherteWerteUndUnsinn)
{
    struct Fall {
        const char* wert;
        int schueler; // index chosen in rbAusdruckSchueler (default 0)
    };
    // A stored value is read as a decimal with comma or dot and rounded, and anything out of range
    // falls back to button 0. "2,4" gives index 1, "2.5" and "3,5" give 2, "1,5" gives 0. "4"
    // still selects index 3, while "5", "0" and text fall back. The chosen index is written back
    // at once, 1-based.
    const Fall faelle[] = {{"3", 2}, {"4", 3}, {"5", 0}, {"0", 0}, {"-1", 0}, {"abc", 0}, {"", 0}, {"2,4", 1},
                           {"2.5", 2}, {"3,5", 2}, {"1,5", 0}, {"1e30", 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        SaveSetting(QStringLiteral("AusdruckSchueler"), QString::fromUtf8(f.wert));
        SaveSetting(QStringLiteral("AusdruckBeurteilungLeertabelle"), QString::fromUtf8(f.wert));
        dlgDruckAuswahl d(0);
        EXPECT_EQ(gewaehlt(d.rbAusdruckSchueler), f.schueler);
        EXPECT_EQ(GetSetting(QStringLiteral("AusdruckSchueler"), QString()), QString::number(f.schueler + 1));
        const QString gespeichert = GetSetting(QStringLiteral("AusdruckBeurteilungLeertabelle"), QString());
        // The check box stays unchecked only for the stored value "0"; every other value leaves it
        // checked and stores "1".
        EXPECT_EQ(gespeichert, QString::fromUtf8(f.wert) == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

TEST(DruckAuswahl, KlickAufBildOderTextWaehltUndSpeichert)
{
    dlgDruckAuswahl d(2);
    // Clicking a form's picture must select its button and store the 1-based index, here "3".
    d.picAusdruckNoten1[2]->Click();
    EXPECT_EQ(gewaehlt(d.rbAusdruckNoten1), 2);
    EXPECT_EQ(GetSetting(QStringLiteral("AusdruckNoten1"), QString()), QStringLiteral("3"));
    // The label is clicked with a real mouse event, which needs the dialog to be the active window
    // first.
    ASSERT_TRUE(Aktivieren(d));
    Klicken(d.lbAusdruckNoten1[1], QPoint(5, 5));
    EXPECT_EQ(gewaehlt(d.rbAusdruckNoten1), 1);
    EXPECT_EQ(GetSetting(QStringLiteral("AusdruckNoten1"), QString()), QStringLiteral("2"));
    // The line weights: stored and loaded at once.
    Klicken(d.rbAusdruck[1], QPoint(200, 10));
    EXPECT_EQ(GetSetting(QStringLiteral("Ausdruck"), QString()), QStringLiteral("2"));
    // After the click, the line weights must follow the new setting at once, without reopening the
    // dialog.
    EXPECT_EQ(Ausdruckstaerke.Linienstaerke5, 8);
    // "Abbruch" keeps what was chosen.
    d.btAbbruch->click();
    EXPECT_EQ(d.ErgebnisAusgang(), dlgDruckAuswahl::Ausgang::Abbruch);
    // A new dialog reads the settings again, so it must show what the cancelled one stored.
    dlgDruckAuswahl wieder(2);
    EXPECT_EQ(gewaehlt(wieder.rbAusdruckNoten1), 1);
    EXPECT_EQ(gewaehlt(wieder.rbAusdruck), 1);
}

TEST(DruckAuswahl, Miniaturen)
{
    dlgDruckAuswahl d(1);
    // Each form's picture: a page on the dialog's background, and no two alike.
    QList<QImage> bilder;
    for (PictureBox* p : {d.picAusdruckProben[0], d.picAusdruckProben[1], d.picAusdruckNoten1[0],
                          d.picAusdruckNoten1[1], d.picAusdruckNoten1[2], d.picAusdruckNoten2[0],
                          d.picAusdruckNoten2[1], d.picAusdruckNoten2[2]}) {
        // Each picture must fill its control exactly, have white at the top of its middle column,
        // and differ from every picture checked before it.
        const QImage& b = p->Picture();
        ASSERT_EQ(b.size(), p->size()) << p->objectName().toStdString();
        EXPECT_EQ(QColor(b.pixel(b.width() / 2, 2)), QColor(Qt::white)) << p->objectName().toStdString();
        for (const QImage& frueher : bilder)
            EXPECT_NE(b, frueher) << p->objectName().toStdString();
        bilder.append(b);
    }
    EXPECT_EQ(d.picAusdruckProben[0]->size(), QSize(87, 125));   // portrait
    EXPECT_EQ(d.picAusdruckNoten1[0]->size(), QSize(106, 75));   // landscape
}

TEST(DruckAuswahl, Feldpruefungen)
{
    struct Fall {
        // Points at the text box being checked, so that one table can cover all five boxes.
        TextBox* dlgDruckAuswahl::*box;
        const char* eingabe;
        const char* gespeichert;
        const char* meldung; // empty: accepted
    };
    const char* breite = "Die Breite der Schülerspalte muss zwischen 1 und 15 cm liegen!";
    const char* genau = "Die Höhe der Beurteilungszeile muss zwischen 0.5 und 20 cm liegen!";
    const char* min = "Die Mindesthöhe der Beurteilungszeile muss zwischen 0.5 und 20 cm liegen!";
    const char* max = "Die Maximalhöhe der Beurteilungszeile muss zwischen 0.5 und 20 cm liegen!";
    const char* font = "Die Fontgröße muß zwischen 3 und 20 Pt liegen!";
    // Bounds are inclusive and a comma decimal such as "7,5" is accepted. A rejected entry shows
    // the message, puts the box back to its default (6, 2, 2, 3 or 10) and stores that default.
    const Fall faelle[] = {
        {&dlgDruckAuswahl::txtBBreite, "15", "15", ""},
        {&dlgDruckAuswahl::txtBBreite, "1", "1", ""},
        {&dlgDruckAuswahl::txtBBreite, "15,5", "6", breite},
        {&dlgDruckAuswahl::txtBBreite, "0,9", "6", breite},
        {&dlgDruckAuswahl::txtBBreite, "abc", "6", breite},
        {&dlgDruckAuswahl::txtBBreite, "7,5", "7,5", ""},
        {&dlgDruckAuswahl::txtBHöheGenau, "0,5", "0,5", ""},
        {&dlgDruckAuswahl::txtBHöheGenau, "20", "20", ""},
        {&dlgDruckAuswahl::txtBHöheGenau, "20,5", "2", genau},
        {&dlgDruckAuswahl::txtBHöheMin, "0,4", "2", min},
        {&dlgDruckAuswahl::txtBHöheMax, "21", "3", max},
        {&dlgDruckAuswahl::txtBHöheMax, "1", "1", ""},
        {&dlgDruckAuswahl::txtBSchriftgroesse, "3", "3", ""},
        {&dlgDruckAuswahl::txtBSchriftgroesse, "20", "20", ""},
        {&dlgDruckAuswahl::txtBSchriftgroesse, "2", "10", font},
    };
    const QString schluessel[] = {"AusdruckBeurteilungBreiteGenau", "AusdruckBeurteilungHoeheGenau",
                                  "AusdruckBeurteilungHoeheMin", "AusdruckBeurteilungHoeheMax",
                                  "AusdruckBeurteilungSchriftgroesse"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        dlgDruckAuswahl d(4);
        ASSERT_TRUE(Aktivieren(d));
        TextBox* box = d.*f.box;
        // The editor must hold the focus so that moving the focus away later triggers the check.
        Klicken(box->Editor(), QPoint(5, 5));
        ASSERT_EQ(QApplication::focusWidget(), box->Editor());
        box->SetText(QString::fromUtf8(f.eingabe));
        MeldungsSkript meldungen;
        if (*f.meldung)
            meldungen.Erwarte(QString::fromUtf8(f.meldung), Antwort::OK, QStringLiteral("Leistungskontor"));
        // The first click only moves the focus away, which runs the check; the message script must
        // then have seen exactly the expected messages.
        Klicken(d.cbBLeertabelle, QPoint(5, 5)); // leaving the box checks it
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(box->Text(), QString::fromUtf8(f.gespeichert));
        // Picks, by the box under test, the settings key whose stored value is compared.
        const int k = box == d.txtBBreite      ? 0
                      : box == d.txtBHöheGenau ? 1
                      : box == d.txtBHöheMin   ? 2
                      : box == d.txtBHöheMax   ? 3
                                               : 4;
        EXPECT_EQ(GetSetting(schluessel[k], QStringLiteral("<fehlt>")), QString::fromUtf8(f.gespeichert));
        // The click that triggered the check still toggled the box, so it is unchecked now.
        EXPECT_FALSE(d.cbBLeertabelle->isChecked()); // the click went on to the box
        // The box is checked again and its handler run, so that the next case again starts from a
        // checked box.
        d.cbBLeertabelle->setChecked(true);
        d.cbBLeertabelle_Click();
    }
}

TEST(DruckAuswahl, DruckenPrueftDasOffeneFeldVorher)
{
    dlgDruckAuswahl d(4);
    ASSERT_TRUE(Aktivieren(d));
    Klicken(d.txtBSchriftgroesse->Editor(), QPoint(5, 5));
    d.txtBSchriftgroesse->SetText(QStringLiteral("12"));
    // A click by code does not move the focus, so OK itself must check and store the value still
    // open in the box before closing.
    d.btOK->click(); // by code: the focus has not moved yet
    EXPECT_EQ(GetSetting(QStringLiteral("AusdruckBeurteilungSchriftgroesse"), QString()), QStringLiteral("12"));
    EXPECT_EQ(d.ErgebnisAusgang(), dlgDruckAuswahl::Ausgang::Drucken);
    EXPECT_FALSE(d.isVisible());
}

TEST(Druckeinstellungen, OptionsIndexUndBereich)
{
    // The arguments are the stored value, the number of options and the default index. "2" among 2
    // options gives index 1; "3" among 2 is out of range and gives the default 1.
    EXPECT_EQ(OptionsIndex(QStringLiteral("2"), 2, 0), 1);
    EXPECT_EQ(OptionsIndex(QStringLiteral("1,5"), 3, 2), 0); // 0.5 rounds to even 0
    EXPECT_EQ(OptionsIndex(QStringLiteral("2,5"), 3, 2), 2); // 1.5 rounds to 2
    EXPECT_EQ(OptionsIndex(QStringLiteral("3"), 2, 1), 1);
    // ImBereich must fail on text that is not a number, not only on values out of range.
    EXPECT_TRUE(ImBereich(QStringLiteral("0.5"), 0.5f, 20));
    EXPECT_FALSE(ImBereich(QStringLiteral("abc"), 0.5f, 20));
}

// Blank runs in captions take their width: they fill a line and push the rest down.
TEST(DruckAuswahl, BeschriftungenMitLeerzeichenfolgen)
{
    // Counting one width unit per character makes the widths below read as numbers of characters.
    const auto zeichen = [](const QString& s) { return double(s.size()); };
    struct Fall {
        QString text;
        double breite;
        QStringList zeilen;
    };
    // A run of blanks that fits stays in the line; where the line breaks, the blanks that do not
    // fit are dropped ("ab  cd" at width 3 gives "ab "). A word longer than the width is kept
    // whole, and empty text gives one empty line.
    const Fall faelle[] = {
        {"ab cd", 10, {"ab cd"}},
        {"ab     cd", 20, {"ab     cd"}}, // fits: the gap stays
        {"ab     cd", 5, {"ab", "cd"}},
        {"ab  cd", 3, {"ab ", "cd"}},
        {"aaa bbb", 5, {"aaa ", "bbb"}},
        {"abcdefgh ij", 3, {"abcdefgh", "ij"}},
        {"ab   ", 10, {"ab   "}},
        {"", 10, {""}},
        {"Leer     (ohne Namen      ohne)", 12, {"Leer", "(ohne Namen", "ohne)"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BeschriftungUmbrechen(f.text, f.breite, zeichen), f.zeilen) << f.text.toStdString();

    // In the dialog's own font and widths, each form's name stands alone on its first line.
    dlgDruckAuswahl d(2);
    for (const char* name : {"lbAusdruckNoten1(1)", "lbAusdruckNoten1(2)"}) {
        auto* l = d.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(l, nullptr) << name;
        const QFontMetricsF fm(l->font());
        const QStringList zeilen = BeschriftungUmbrechen(
            l->text(), l->contentsRect().width(), [&fm](const QString& s) { return fm.horizontalAdvance(s); });
        ASSERT_GE(zeilen.size(), 2) << name;
        EXPECT_EQ(zeilen[0].trimmed(), QStringLiteral("Leer-Formular")) << name;
        EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("(mit")) || zeilen[1].startsWith(QStringLiteral("(ohne")))
            << zeilen.join(QLatin1Char('|')).toStdString();
    }
    dlgDruckAuswahl s(0);
    auto* k = s.findChild<QRadioButton*>(QStringLiteral("rbAusdruckSchueler(2)"));
    ASSERT_NE(k, nullptr);
    const QFontMetricsF fm(k->font());
    const QStringList zeilen =
        BeschriftungUmbrechen(k->text(), k->width() - 20, [&fm](const QString& s) { return fm.horizontalAdvance(s); });
    EXPECT_EQ(zeilen[0].trimmed(), QStringLiteral("Teilnahme-Daten (einspaltiger Ausdruck):"))
        << zeilen.join(QLatin1Char('|')).toStdString();
}
