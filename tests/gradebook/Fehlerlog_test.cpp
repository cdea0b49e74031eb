// The error log: message first, then one five-line entry per call.
#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/Fehlerlog.h"
#include "gradebook/Uhr.h"
#include "platform/Programmordner.h"

namespace {

class Fehlerlog : public ::testing::Test {
protected:
    void SetUp() override { UhrSetzen(QDateTime(QDate(2006, 12, 13), QTime(14, 18, 5))); }
    void TearDown() override { UhrSetzen(std::nullopt); }

    // The log lives in the program folder, so a test that moves that folder also moves where
    // LogPfad looks.
    static QString LogPfad() { return ProgrammDatei(QStringLiteral("Fehlermeldungen.txt")); }

    static QByteArray LogInhalt()
    {
        QFile datei(LogPfad());
        // A missing log reads as empty bytes, so an absent file compares equal to QByteArray().
        if (!datei.open(QIODevice::ReadOnly))
            return QByteArray();
        return datei.readAll();
    }
};

QByteArray Eintrag(const QByteArray& text)
{
    // Builds the expected entry: 63 asterisks, the header with the fixture's date and time, 63
    // equal signs, the text, and an empty line. Every line ends with CR LF.
    return QByteArray(63, '*') + "\r\nFehlermeldung vom 13.12.2006 um 14:18:05 Uhr:\r\n" + QByteArray(63, '=')
        + "\r\n" + text + "\r\n\r\n";
}

TEST_F(Fehlerlog, ZweiMeldungenHaengenZweiVollstaendigeEintraegeAn)
{
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Die Datei ist beschädigt."), Antwort::OK, QStringLiteral("Leistungskontor"));
    meldungen.Erwarte(QStringLiteral("Zeile 1\r\nZeile 2"), Antwort::OK, QStringLiteral("Leistungskontor"));
    FehlerMelden(QStringLiteral("Die Datei ist beschädigt."));
    // The clock moves between the two calls, so each entry must carry the time of its own call.
    UhrSetzen(QDateTime(QDate(2007, 1, 2), QTime(8, 5, 9)));
    FehlerMelden(QStringLiteral("Zeile 1\r\nZeile 2"));

    const QByteArray zweiter = QByteArray(63, '*') + "\r\nFehlermeldung vom 02.01.2007 um 08:05:09 Uhr:\r\n"
        + QByteArray(63, '=') + "\r\nZeile 1\r\nZeile 2\r\n\r\n";
    // The ä is expected as the single Windows-1252 byte \xE4, not as UTF-8. The second entry
    // follows the first directly.
    EXPECT_EQ(LogInhalt(), Eintrag("Die Datei ist besch\xE4" "digt.") + zweiter);
    EXPECT_FALSE(meldungen.Gezeigt()[0].information);
}

TEST_F(Fehlerlog, MeldungErscheintBevorDasLogGeschriebenWird)
{
    QFile vorher(LogPfad());
    ASSERT_TRUE(vorher.open(QIODevice::WriteOnly));
    vorher.write("alt\r\n");
    vorher.close();

    QByteArray inhaltBeiMeldung;
    int meldungenGezeigt = 0;
    // The hook captures by reference and reads the log while the message is on screen.
    MeldungsHookSetzen([&](const QString& text, Knoepfe knoepfe, const QString&) {
        EXPECT_EQ(text, QStringLiteral("Fehler"));
        EXPECT_EQ(knoepfe, Knoepfe::OK);
        inhaltBeiMeldung = LogInhalt();
        ++meldungenGezeigt;
        return Antwort::OK;
    });
    FehlerMelden(QStringLiteral("Fehler"));
    StandardSkripteSetzen();

    EXPECT_EQ(meldungenGezeigt, 1);
    // At that moment the log still held only its old content.
    EXPECT_EQ(inhaltBeiMeldung, QByteArray("alt\r\n"));
    // The new entry is appended after the old content rather than replacing it.
    EXPECT_EQ(LogInhalt(), "alt\r\n" + Eintrag("Fehler"));
}

TEST_F(Fehlerlog, NichtSchreibbaresLogZeigtDieMeldungTrotzdem)
{
    // A program folder below a regular file cannot be created, not even by root.
    QFile datei(TestDatei(QStringLiteral("keinOrdner")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    ProgrammOrdnerSetzen(TestDatei(QStringLiteral("keinOrdner/programm")));

    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Fehler"));
    FehlerMelden(QStringLiteral("Fehler"));
    // The message was still shown, since the script expected it, yet no log file came into being.
    EXPECT_FALSE(QFile::exists(LogPfad()));
}

} // namespace

// A quoted text up to 200 characters stands whole; a longer one by its start and length,
// never cutting a character that takes two UTF-16 units in half.
TEST(Zitat, LangerTextNurMitAnfangUndLaenge)
{
    const QString gesicht = QString::fromUcs4(U"\U0001F600");
    // In the third case 199 x, two UTF-16 units and a y make 202 units. Cutting at 200 would split
    // the pair, so the quote stops after 199 units. The length reported is 202, counted in UTF-16
    // units.
    const struct {
        QString text;
        QString zitat;
    } faelle[] = {
        {QString(200, u'x'), QString(200, u'x')},
        {QString(201, u'x'), QString(200, u'x') + QStringLiteral(" … (201 Zeichen)")},
        {QString(199, u'x') + gesicht + QStringLiteral("y"), QString(199, u'x') + QStringLiteral(" … (202 Zeichen)")},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Zitat(f.text), f.zitat) << f.text.size();
}
