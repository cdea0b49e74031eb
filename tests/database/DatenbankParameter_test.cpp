// Defaults and validation of the saved parameters, today's school year, new database.
#include "DatenbankTesthilfe.h"

#include "common/Skript.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/FktSpeziell.h"

namespace {

using Parameterpruefung = DatenbankTest;

// The year turns on 15 August: 14 August 2026 still belongs to 2025/26. The second part is two
// digits, so 1999 is followed by "00".
TEST_F(Parameterpruefung, SchuljahrWechseltAm15August)
{
    const struct {
        QDate heute;
        const char* jahr;
    } faelle[] = {
        {QDate(2026, 8, 14), "2025/26"}, {QDate(2026, 8, 15), "2026/27"}, {QDate(2000, 1, 1), "1999/00"},
        {QDate(1999, 9, 1), "1999/00"},  {QDate(2009, 12, 31), "2009/10"},
    };
    for (const auto& f : faelle) {
        // The clock is set to noon of each date, so the result depends only on the date.
        UhrSetzen(QDateTime(f.heute, QTime(12, 0)));
        EXPECT_EQ(SchuljahrHeute(), QString::fromLatin1(f.jahr)) << f.heute.toString().toStdString();
    }
    const QStringList jahre = Schuljahre();
    // 1995/96 through 2029/30 is 2029 - 1995 + 1 = 35 years.
    EXPECT_EQ(jahre.size(), 35);
    EXPECT_EQ(jahre.first(), QStringLiteral("1995/96"));
    EXPECT_EQ(jahre.last(), QStringLiteral("2029/30"));
}

// Arguments are the year to test, the list's last year and today's year. Only a well-formed year
// after 2029/30 and not after today counts. Extra spaces, a leading zero, a dash or a second part
// that does not follow the first all fail.
TEST_F(Parameterpruefung, SelbstGesetztesSchuljahrNurNachDerListeBisHeute)
{
    const struct {
        const char* jahr;
        const char* heute;
        bool selbst;
    } faelle[] = {
        {"2030/31", "2030/31", true},   {"2030/31", "2031/32", true},   {"2031/32", "2035/36", true},
        {"2099/00", "2099/00", true},   {"2029/30", "2031/32", false},  {"2032/33", "2031/32", false},
        {"1994/95", "2031/32", false},  {"2030-31", "2031/32", false},  {"2030/32", "2031/32", false},
        {"2030/31 ", "2031/32", false}, {" 2030/31", "2031/32", false}, {"02030/31", "2031/32", false},
        {"", "2031/32", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SelbstGesetztesSchuljahr(QString::fromLatin1(f.jahr), QStringLiteral("2029/30"), QString::fromLatin1(f.heute)),
                  f.selbst)
            << f.jahr << " / " << f.heute;
    // Without a year list nothing is beyond it.
    EXPECT_FALSE(SelbstGesetztesSchuljahr(QStringLiteral("2030/31"), QString(), QStringLiteral("2031/32")));
}

TEST_F(Parameterpruefung, UngueltigeWerteWerdenErsetztGueltigeBleiben)
{
    struct Fall {
        const char* name;
        std::function<void()> setzen;
        std::function<bool()> erwartet;
    };
    auto& p = Parameter;
    // Each case sets one value from the defaults. ParameterPruefen still returns true, and the
    // value is either kept or replaced by its default. For example, a half-year change on 2.7.
    // becomes 24.02. while 1.7. stays, and a year beyond 2029/30 falls back to 2006/07.
    const Fall faelle[] = {
        {"Halbjahr 1.7. bleibt", [&] { p.Halbjahreswechsel = "1.7."; }, [&] { return p.Halbjahreswechsel == "1.7."; }},
        {"Halbjahr 2.7.", [&] { p.Halbjahreswechsel = "2.7."; }, [&] { return p.Halbjahreswechsel == "24.02."; }},
        {"Ende 1.7. bleibt", [&] { p.Endjahreswechsel = "01.07."; }, [&] { return p.Endjahreswechsel == "01.07."; }},
        {"Ende 31.12. bleibt", [&] { p.Endjahreswechsel = "31.12."; }, [&] { return p.Endjahreswechsel == "31.12."; }},
        {"Ende 30.6.", [&] { p.Endjahreswechsel = "30.06."; }, [&] { return p.Endjahreswechsel == "12.09."; }},
        {"Punkteabstand 10", [&] { p.GrenznotenPunkteAbstand = 10; }, [&] { return p.GrenznotenPunkteAbstand == 10; }},
        {"Punkteabstand 10,5", [&] { p.GrenznotenPunkteAbstand = 10.5f; }, [&] { return p.GrenznotenPunkteAbstand == 0.5f; }},
        {"Punkteabstand 0", [&] { p.GrenznotenPunkteAbstand = 0; }, [&] { return p.GrenznotenPunkteAbstand == 0.5f; }},
        {"Notenabstand 0,5", [&] { p.GrenznotenNotenAbstand = 0.5f; }, [&] { return p.GrenznotenNotenAbstand == 0.5f; }},
        {"Notenabstand 0,51", [&] { p.GrenznotenNotenAbstand = 0.51f; }, [&] { return p.GrenznotenNotenAbstand == 0.3f; }},
        {"GewichtungE 0", [&] { p.GewichtungE = 0; }, [&] { return p.GewichtungE == 0; }},
        {"GewichtungE -1", [&] { p.GewichtungE = -1; }, [&] { return p.GewichtungE == 1; }},
        {"GewichtungM 6", [&] { p.GewichtungM = 6; }, [&] { return p.GewichtungM == 1; }},
        {"Methode 3", [&] { p.NotenberechnenMethode = "3"; }, [&] { return p.NotenberechnenMethode == "3"; }},
        {"Methode 4", [&] { p.NotenberechnenMethode = "4"; }, [&] { return p.NotenberechnenMethode == "1"; }},
        {"Methode Wort", [&] { p.NotenberechnenMethode = "zwei"; }, [&] { return p.NotenberechnenMethode == "1"; }},
        {"Jahr 2029/30", [&] { p.AktJahr = "2029/30"; }, [&] { return p.AktJahr == "2029/30"; }},
        {"Jahr 2030/31", [&] { p.AktJahr = "2030/31"; }, [&] { return p.AktJahr == "2006/07"; }},
        // An empty title takes its own default; the teacher's names of the others stay.
        {"6. und 14. Titel leer",
         [&] {
             // Names every title T1..T14, then empties 6 and 14, which must come back as "Staat"
             // and "Daten7".
             for (int k = 1; k <= 14; ++k)
                 p.SchuelerdatenTitel[k] = QStringLiteral("T%1").arg(k);
             p.SchuelerdatenTitel[6].clear();
             p.SchuelerdatenTitel[14].clear();
         },
         [&] {
             for (int k = 1; k <= 14; ++k) {
                 const QString soll = k == 6 ? QStringLiteral("Staat")
                                             : k == 14 ? QStringLiteral("Daten7") : QStringLiteral("T%1").arg(k);
                 if (p.SchuelerdatenTitel[k] != soll)
                     return false;
             }
             return true;
         }},
    };
    for (const Fall& f : faelle) {
        // Defaults are restored before each case, so only that case's one change is checked.
        ParameterVorbelegen();
        f.setzen();
        EXPECT_TRUE(ParameterPruefen()) << f.name;
        EXPECT_TRUE(f.erwartet()) << f.name;
    }

    ParameterVorbelegen();
    Parameter.Halbjahreswechsel = QStringLiteral("kein Datum");
    // A value that is not a date at all makes ParameterPruefen return false, unlike 2.7., yet the
    // default is still put in.
    EXPECT_FALSE(ParameterPruefen());
    EXPECT_EQ(Parameter.Halbjahreswechsel, QStringLiteral("24.02."));
}

TEST_F(Parameterpruefung, NeueDatenbankBeimLadenNimmtDieVorgaben)
{
    // The window is not marked visible here, which stands for program start. The non-default
    // values and the changed flag show what DatenbankNeu discards.
    ParameterVorbelegen();
    Parameter.NotenberechnenMethode = QStringLiteral("2");
    Parameter.GewichtungE = 2;
    AnzahlSchueler = 5;
    Parameter.NaechsteSchuelerID = 10077;
    DatenGeaendert = true;
    MeldungsSkript meldungen; // no save question while the window is loading

    DatenbankNeu();
    EXPECT_EQ(AnzahlSchueler, 0);
    EXPECT_FALSE(DatenGeaendert);
    EXPECT_EQ(Parameter.NotenberechnenMethode, QStringLiteral("1"));
    EXPECT_EQ(Parameter.GewichtungE, 1.0f);
    EXPECT_EQ(Parameter.GewichtungM, 0.5f);
    EXPECT_EQ(NeueSchuelerID(), 10000);
    EXPECT_EQ(AutoDatei(), QStringLiteral("Unbenannt"));
    EXPECT_EQ(fenster.titel, QStringList{QStringLiteral("Leistungskontor 3.1 - Unbenannt")});
    // During loading, the year selection is made once with the default year, and the window is not
    // refreshed.
    EXPECT_EQ(fenster.gewaehlt, QStringList{QStringLiteral("2006/07")});
    EXPECT_EQ(fenster.aktualisiert, 0);
}

TEST_F(Parameterpruefung, NeueDatenbankImLaufendenProgrammErbtDieEinstellungen)
{
    // A visible window stands for the running program. The new database clears the tables but
    // keeps method, weights and titles, and resets only the year to 2006/07.
    fenster.sichtbar = true;
    ParameterVorbelegen();
    Parameter.AktJahr = QStringLiteral("2001/02");
    Parameter.NotenberechnenMethode = QStringLiteral("2");
    Parameter.GewichtungE = 2;
    Parameter.GewichtungM = 1;
    Parameter.SchuelerdatenTitel[1] = QStringLiteral("Adresse");
    AnzahlKlassen = 3;
    // A remembered file name is replaced by "Unbenannt".
    SaveSetting(QStringLiteral("AutoDatei"), TestDatei(QStringLiteral("alt.txt")));

    DatenbankNeu();
    EXPECT_EQ(AnzahlKlassen, 0);
    EXPECT_EQ(Parameter.AktJahr, QStringLiteral("2006/07"));
    EXPECT_EQ(Parameter.NotenberechnenMethode, QStringLiteral("2"));
    EXPECT_EQ(Parameter.GewichtungE, 2.0f);
    EXPECT_EQ(Parameter.GewichtungM, 1.0f);
    EXPECT_EQ(Parameter.SchuelerdatenTitel[1], QStringLiteral("Adresse"));
    EXPECT_EQ(AutoDatei(), QStringLiteral("Unbenannt"));
    EXPECT_EQ(fenster.aktualisiert, 1);
    EXPECT_GE(fenster.abgeschlossen, 1);
}

TEST_F(Parameterpruefung, NeueDatenbankNachAbbruchDerSpeicherfrageBehaeltAlles)
{
    fenster.sichtbar = true;
    ParameterVorbelegen();
    Parameter.AktJahr = QStringLiteral("2001/02");
    AnzahlKlassen = 3;
    // With DatenGeaendert set and the window visible, DatenbankNeu asks whether to save into the
    // remembered file.
    DatenGeaendert = true;
    const QString alt = TestDatei(QStringLiteral("alt.txt"));
    SaveSetting(QStringLiteral("AutoDatei"), alt);

    MeldungsSkript meldungen;
    // Answering Abbrechen cancels the new database: tables, year, file and changed flag all stay.
    // The window is still refreshed once and shows alt.txt and 2001/02.
    meldungen.Erwarte(QStringLiteral("Möchten Sie die Änderungen in ") + alt + QStringLiteral(" speichern?"),
                      Antwort::Abbrechen);
    DatenbankNeu();
    EXPECT_EQ(AnzahlKlassen, 3);
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(Parameter.AktJahr, QStringLiteral("2001/02"));
    EXPECT_EQ(AutoDatei(), alt);
    EXPECT_EQ(fenster.aktualisiert, 1);
    EXPECT_EQ(fenster.titel.last(), QStringLiteral("Leistungskontor 3.1 - alt.txt"));
    EXPECT_EQ(fenster.gewaehlt.last(), QStringLiteral("2001/02"));
}

} // namespace
