// Building the student table: what a fill that writes its rows at once could get wrong
// (order of equal names, colours after a refill, the current cell, the widths).
#include <QFontMetrics>
#include <QPushButton>

#include "SchuelerlisteTesthilfe.h"

namespace {

using SchuelerlisteFuellen = SchuelerlisteFenster;

QList<int> Zeilendaten(const Grid& g)
{
    QList<int> ids;
    for (int r = 2; r < g.Rows() - 1; ++r)
        ids << g.RowData(r);
    return ids;
}

// Equal sort texts (ignoring case) keep the order that inserting each student above
// the earlier ones gives: the later student of the table comes first. The fill leaves
// row 1 of the sort column current, with no edit open.
TEST_F(SchuelerlisteFuellen, GleicheTexteInDerReihenfolgeDesEinfuegens)
{
    schueler(10003, QStringLiteral("meier udo"), QStringLiteral("5a"), {{Mathe, "ja"}, {Sport, "ja"}});
    schueler(10004, QStringLiteral("Meier Udo"), QStringLiteral("5a"), {{Mathe, "nein"}, {Sport, "ja"}});
    schueler(10005, QStringLiteral("Meier Udo"), QStringLiteral("5a"), {{Mathe, "ja"}, {Sport, "nein"}});
    Parameter.NaechsteSchuelerID = 10006;
    struct Fall {
        int16_t spalte;
        int aktuelleSpalte;
        QList<int> ids;
    };
    const Fall faelle[] = {
        {0, 0, {Adler, 10005, 10004, 10003, Zorn}},
        {1, 1, {10005, 10003, Adler, Zorn, 10004}}, // Mathe: "ja" before "nein"
        {2, 2, {10004, 10003, Adler, 10005, Zorn}}, // Sport
        {99, 0, {Adler, 10005, 10004, 10003, Zorn}}, // beyond the columns: by name
    };
    for (const Fall& fall : faelle) {
        MarkierteFachspalte = fall.spalte;
        zelle(3, 4); // an edit open before the refill
        klasseWaehlen(QStringLiteral("5a"));
        EXPECT_EQ(Zeilendaten(g()), fall.ids) << fall.spalte;
        // The texts travel with their rows.
        const int meier = ZeileMitName(g(), QStringLiteral("meier udo"), 2);
        EXPECT_EQ(g().RowData(meier), 10003);
        EXPECT_EQ(g().TextMatrix(meier, 2), QStringLiteral("ja"));
        EXPECT_EQ(g().RowData(g().Rows() - 1), 0);
        EXPECT_EQ(g().Row(), 1) << fall.spalte;
        EXPECT_EQ(g().Col(), fall.aktuelleSpalte) << fall.spalte;
        EXPECT_EQ(MarkierteFachspalte, fall.aktuelleSpalte);
        EXPECT_FALSE(editor().isVisible());
        EXPECT_FALSE(f().btSSchuelerLoeschen->isEnabled());
    }
}

// A refill from a class with more subject columns and rows colours every cell of the
// rebuilt table by its new kind, the entry row included, and leaves no text behind.
TEST_F(SchuelerlisteFuellen, FarbenUndInhaltNachNeuaufbau)
{
    fach(50003, QStringLiteral("Physik"), QStringLiteral("5a"));
    schueler(10003, QStringLiteral("Meier Udo"), QStringLiteral("5a"), {{Mathe, "ja"}, {Sport, "ja"}});
    Schueler[0].Daten[2] = QStringLiteral("Feld2 von Zorn");
    klasseWaehlen(QStringLiteral("5a"));
    ASSERT_EQ(g().Cols(), 18);
    ASSERT_EQ(g().Rows(), 6);
    zelle(g().Rows() - 1, 0);
    tippen(QStringLiteral("Neu")); // typed into the entry row, not committed

    klasseWaehlen(QStringLiteral("5b")); // Sport* and Kunst; Berg alone
    ASSERT_EQ(g().Cols(), 17);
    ASSERT_EQ(g().Rows(), 4);
    for (int r = 2; r < g().Rows(); ++r)
        for (int c = 0; c < g().Cols(); ++c) {
            const QColor farbe = c == 0 ? QColor(238, 238, 238) : c <= 2 ? QColor(221, 238, 255) : QColor(221, 255, 221);
            EXPECT_EQ(g().CellBackColor(r, c), farbe) << r << "," << c;
        }
    EXPECT_EQ(g().TextMatrix(1, 1), QStringLiteral("Sport*"));
    EXPECT_EQ(g().TextMatrix(1, 2), QStringLiteral("Kunst"));
    EXPECT_EQ(g().TextMatrix(0, 3), QStringLiteral("Schülerdaten"));
    EXPECT_EQ(Spaltentexte(g(), 0, 2), QStringList({"Berg Tim", ""}));
    EXPECT_EQ(Spaltentexte(g(), 1, 2), QStringList({"ja", ""}));
    for (int c = 3; c < g().Cols(); ++c)
        EXPECT_EQ(Spaltentexte(g(), c, 2), QStringList({"", ""})) << c;
}

// Each column is as wide as the widest text of its heading row 1 and its student rows
// (row 0 and the entry row do not count), plus 150 twips.
TEST_F(SchuelerlisteFuellen, SpaltenbreitenAusDenTexten)
{
    Parameter.SchuelerdatenTitel[1] = QStringLiteral("Ein sehr langer Datentitel");
    Schueler[0].Daten[2] = QStringLiteral("Ein langer Eintrag von Zorn");
    Schueler[1].Daten[2] = QStringLiteral("kurz");
    Faecher[0].Name = QStringLiteral("M");
    Schueler[1].Name = QStringLiteral("Adlerbrunnenmeister Eva-Maria");
    klasseWaehlen(QStringLiteral("5a"));
    const QFontMetrics fm(f().font());
    const auto breite = [&](const QString& text) { return PixelZuTwips(fm.horizontalAdvance(text)); };
    struct Fall {
        int spalte;
        QString breitester;
    };
    const Fall faelle[] = {
        {0, QStringLiteral("Adlerbrunnenmeister Eva-Maria")},
        {1, QStringLiteral("M")},                           // not "Teilnahme" of row 0
        {3, QStringLiteral("Ein sehr langer Datentitel")},  // the heading
        {4, QStringLiteral("Ein langer Eintrag von Zorn")}, // a student's text
        {5, QStringLiteral("Religion")},
    };
    for (const Fall& fall : faelle) {
        int w = 0;
        for (const QString& t : Spaltentexte(g(), fall.spalte, 1, g().Rows() - 2))
            w = qMax(w, breite(t));
        ASSERT_EQ(w, breite(fall.breitester)) << fall.spalte; // the case means what it says
        EXPECT_EQ(g().ColWidth(fall.spalte), PixelZuTwips(TwipsZuPixel(w + 150))) << fall.spalte;
    }
}

} // namespace
