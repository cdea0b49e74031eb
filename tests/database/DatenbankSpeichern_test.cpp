// The save question on every answer path, failing writes, and the restore from the backup.
#include "DatenbankTesthilfe.h"

#include <QDir>

#include "common/Skript.h"
#include "common/Dateigroessengrenze.h"
#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/DatenbankSpeichern.h"
#include "gradebook/FktSpeziell.h"
#include "platform/Programmordner.h"

namespace {

class Speicherfrage : public DatenbankTest {
protected:
    // Each test starts from a new database holding one class, a visible window, an empty caption
    // list and DatenGeaendert set, so that saving would have something to ask about.
    void SetUp() override
    {
        DatenbankTest::SetUp();
        DatenbankNeu();
        KlasseSatz k;
        k.Jahr = QStringLiteral("2006/07");
        k.Name = QStringLiteral("5a");
        KlasseAnhaengen(k);
        fenster.titel.clear();
        fenster.sichtbar = true;
        DatenGeaendert = true;
    }
    static QString Frage(const QString& datei)
    {
        return QStringLiteral("Möchten Sie die Änderungen in ") + datei + QStringLiteral(" speichern?");
    }
    // Looks for the class line "2006/07<TAB>5a" between CRLFs, which is present only if the
    // database was actually written to that path.
    static bool HatKlasse5a(const QString& pfad) { return BytesLesen(pfad).contains("\r\n2006/07\t5a\r\n"); }
};

TEST_F(Speicherfrage, OhneAenderungFragtSieNichtAberEineOffeneEingabeZaehlt)
{
    MeldungsSkript meldungen;
    // Without changes no question is shown and the result is true, but the pending edit in the
    // window is still committed first.
    DatenGeaendert = false;
    EXPECT_TRUE(DatenbankSpeichernFragen());
    EXPECT_EQ(fenster.abgeschlossen, 1);
    EXPECT_TRUE(meldungen.Gezeigt().empty());

    // The commit itself marks the data as changed, so the question appears. It is answered No,
    // which returns true and clears the flag without writing.
    fenster.beimAbschliessen = [] { DatenGeaendert = true; };
    meldungen.Erwarte(Frage(QStringLiteral("Unbenannt")), Antwort::Nein);
    EXPECT_TRUE(DatenbankSpeichernFragen());
    EXPECT_FALSE(DatenGeaendert);
    EXPECT_EQ(AnzahlKlassen, 1); // discarded, but still in memory until replaced
}

TEST_F(Speicherfrage, JaSchreibtDieBenannteDatei)
{
    const QString datei = TestDatei(QStringLiteral("klasse.txt"));
    // AutoDatei is set directly in the settings; the question then names that path, and Yes writes
    // to it without a file dialog.
    SaveSetting(QStringLiteral("AutoDatei"), datei);
    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage(datei), Antwort::Ja, QStringLiteral("Leistungskontor"));
    EXPECT_TRUE(DatenbankSpeichernFragen());
    EXPECT_EQ(meldungen.Gezeigt().at(0).knoepfe, Knoepfe::JaNeinAbbrechen);
    EXPECT_TRUE(HatKlasse5a(datei));
    EXPECT_FALSE(DatenGeaendert);
    EXPECT_EQ(fenster.titel.last(), QStringLiteral("Leistungskontor 3.1 - klasse.txt"));
}

TEST_F(Speicherfrage, AbbrechenGibtFalschUndAendertNichts)
{
    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage(QStringLiteral("Unbenannt")), Antwort::Abbrechen);
    // Cancel returns false, so the caller must stop; the flag and the name "Unbenannt" stay as
    // they were.
    EXPECT_FALSE(DatenbankSpeichernFragen());
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(AutoDatei(), QStringLiteral("Unbenannt"));
}

TEST_F(Speicherfrage, UnbenanntFragtNachDemNamenUndNachDemErsetzen)
{
    // A 100000-byte file of 'x' marks whether any case overwrote the existing file; only a write
    // can remove the 'x' bytes.
    const QString vorhanden = TestDatei(QStringLiteral("vorhanden"));
    BytesSchreiben(vorhanden, QByteArray(100000, 'x'));
    fenster.dialog.FileName = QStringLiteral("vom letzten Mal");

    struct Fall {
        const char* name;
        bool abbrechen;        // the file dialog is cancelled
        Antwort ersetzen;      // answer to the replace question
        bool ergebnis;
    };
    // The cases run in this order on purpose. Each failing case must leave DatenGeaendert set and
    // the name "Unbenannt", so the next case is asked again; only the last case writes.
    const Fall faelle[] = {
        {"Dialog abgebrochen", true, Antwort::OK, false},
        {"Ersetzen Nein", false, Antwort::Nein, false},
        {"Ersetzen Abbrechen", false, Antwort::Abbrechen, false},
        {"Ersetzen Ja", false, Antwort::Ja, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Fresh message and dialog scripts for each case, so that each case checks only its own
        // prompts.
        MeldungsSkript meldungen;
        DialogSkript dialoge;
        meldungen.Erwarte(Frage(QStringLiteral("Unbenannt")), Antwort::Ja);
        if (f.abbrechen) {
            dialoge.Abbrechen();
        } else {
            dialoge.Datei(vorhanden);
            meldungen.Erwarte(QStringLiteral("Soll die bereits existierende Datei ") + vorhanden +
                                  QStringLiteral(" ersetzt werden?"),
                              f.ersetzen);
        }
        EXPECT_EQ(DatenbankSpeichernFragen(), f.ergebnis);
        meldungen.PruefeAlleGezeigt();
        // Every case shows exactly one save dialog, with the same title and filter, before it
        // branches on the answers.
        ASSERT_EQ(dialoge.Gezeigt().size(), 1u);
        EXPECT_EQ(dialoge.Gezeigt()[0].art, QStringLiteral("save"));
        EXPECT_EQ(dialoge.Gezeigt()[0].DialogTitle, QStringLiteral("Speichern unter..."));
        EXPECT_EQ(dialoge.Gezeigt()[0].Filter, QStringLiteral("Notendatenbank|*.txt"));
        if (!f.ergebnis) {
            EXPECT_TRUE(DatenGeaendert);
            EXPECT_EQ(BytesLesen(vorhanden), QByteArray(100000, 'x'));
            EXPECT_EQ(AutoDatei(), QStringLiteral("Unbenannt"));
        }
    }
    // The name is taken as the dialog gives it (no extension added), the old content is gone.
    EXPECT_FALSE(DatenGeaendert);
    EXPECT_EQ(AutoDatei(), vorhanden);
    // After the Yes case, the old content has been replaced by a complete 3.0 database.
    EXPECT_TRUE(BytesLesen(vorhanden).startsWith("[Leistungskontor 3.0]\r\n[Klassen]\r\n"));
    EXPECT_FALSE(BytesLesen(vorhanden).contains('x'));
}

TEST_F(Speicherfrage, NeuerNameOhneVorhandeneDateiWirdSofortGeschrieben)
{
    const QString neu = TestDatei(QStringLiteral("neu.txt"));
    MeldungsSkript meldungen;
    DialogSkript dialoge;
    meldungen.Erwarte(Frage(QStringLiteral("Unbenannt")), Antwort::Ja);
    // The dialog returns a name that does not exist yet, so no replace question is shown before
    // the write.
    dialoge.Datei(neu);
    EXPECT_TRUE(DatenbankSpeichernFragen());
    EXPECT_TRUE(HatKlasse5a(neu));
    EXPECT_EQ(AutoDatei(), neu);
}

// A write that fails keeps the old file, AutoDatei, DatenGeaendert and the caption,
// and the question says "stop" so that the caller does not discard the data.
TEST_F(Speicherfrage, MisslungenesSchreibenMeldetUndHaeltDenAufrufer)
{
    const QString gesperrt = TestDatei(QStringLiteral("gesperrt.txt"));
    BytesSchreiben(gesperrt, "alt\r\n");
    // A read-only file, and a target whose parent "ordner" is a regular file, give two kinds of
    // write failure for the same assertions.
    ASSERT_TRUE(QFile::setPermissions(gesperrt, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    BytesSchreiben(TestDatei(QStringLiteral("ordner")), "eine Datei, kein Ordner");
    const QString ohneOrdner = TestDatei(QStringLiteral("ordner/db.txt"));

    for (const QString& ziel : {gesperrt, ohneOrdner}) {
        SCOPED_TRACE(ziel.toStdString());
        SaveSetting(QStringLiteral("AutoDatei"), ziel);
        fenster.titel.clear();
        MeldungsSkript meldungen;
        meldungen.Erwarte(Frage(ziel), Antwort::Ja);
        // The write failure is reported as a warning answered OK, and the question then returns
        // false.
        meldungen.Erwarte(SchreibfehlerText(ziel), Antwort::OK, QStringLiteral("Warnung:"));
        EXPECT_FALSE(DatenbankSpeichernFragen());
        meldungen.PruefeAlleGezeigt();
        EXPECT_TRUE(DatenGeaendert);
        EXPECT_EQ(AutoDatei(), ziel);
        // The caption is not updated, since only a successful write sets it.
        EXPECT_TRUE(fenster.titel.isEmpty());
        EXPECT_EQ(AnzahlKlassen, 1);
    }
    EXPECT_EQ(BytesLesen(gesperrt), "alt\r\n");
    EXPECT_FALSE(QFile::exists(ohneOrdner));

    MeldungsSkript meldungen;
    meldungen.Erwarte(SchreibfehlerText(gesperrt), Antwort::OK, QStringLiteral("Warnung:"));
    // The 2.0 writer reports the same failure and leaves the file unchanged as well.
    EXPECT_FALSE(DatenbankSchreiben20(gesperrt));
    EXPECT_EQ(BytesLesen(gesperrt), "alt\r\n");
}

// A full disk (here a file-size limit) once turned a small database into an empty file
// and reported success.
TEST_F(Speicherfrage, VollePlatteMeldetUndLaesstDieAlteDateiGanz)
{
    const QString ziel = TestDatei(QStringLiteral("db.txt"));
    BytesSchreiben(ziel, "alt\r\n");
    SaveSetting(QStringLiteral("AutoDatei"), ziel);
    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage(ziel), Antwort::Ja);
    meldungen.Erwarte(SchreibfehlerText(ziel), Antwort::OK, QStringLiteral("Warnung:"));
    // Two warnings are expected: one from the save question and one from the 2.0 write, both made
    // under the same limit.
    meldungen.Erwarte(SchreibfehlerText(ziel), Antwort::OK, QStringLiteral("Warnung:"));
    {
        // While this object lives, files may grow to 64 bytes at most, far less than any database;
        // the limit ends with the block.
        Dateigroessengrenze grenze(64);
        EXPECT_FALSE(DatenbankSpeichernFragen());
        EXPECT_FALSE(DatenbankSchreiben20(ziel));
    }
    meldungen.PruefeAlleGezeigt();
    EXPECT_TRUE(DatenGeaendert);
    EXPECT_TRUE(fenster.titel.isEmpty());
    EXPECT_EQ(BytesLesen(ziel), "alt\r\n");
    // Only db.txt remains in the folder, so neither failed write left a temporary or partial file
    // next to it.
    EXPECT_EQ(QDir(TestOrdner()).entryList({QStringLiteral("db*")}, QDir::Files), QStringList{QStringLiteral("db.txt")});
}

class Wiederherstellen : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        // The three names the restore works with: the database, its backup with ".bak", and the
        // error copy with "_err.txt" that keeps the current file.
        datei = TestDatei(QStringLiteral("Klasse5.txt"));
        sicherung = TestDatei(QStringLiteral("Klasse5.bak"));
        fehlerkopie = TestDatei(QStringLiteral("Klasse5_err.txt"));
    }
    // Writes the backup and gives it a fixed modification time, which the expected question text
    // quotes to the second.
    void SicherungAnlegen(const QByteArray& inhalt)
    {
        BytesSchreiben(sicherung, inhalt);
        QFile f(sicherung);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2006, 12, 13), QTime(14, 18, 5)), QFileDevice::FileModificationTime));
    }
    static QString Frage()
    {
        return QStringLiteral("Zu Ihrer aktuellen Datenbank existiert eine Sicherheitskopie vom 13.12.2006 14:18:05 "
                              "Uhr.\r\nMöchten Sie wirklich alle seitdem gemachten Änderungen verwerfen und Ihre Daten "
                              "aus dieser\r\nSicherheitskopie wiederherstellen?");
    }
    QString Hinweis() const
    {
        return QStringLiteral("Die aktuelle Datenbank wurde aus ihrer Sicherheitskopie wiederhergestellt!\r\n"
                              "Die ursprüngliche Datei wurde in ") + fehlerkopie + QStringLiteral(" umbenannt!");
    }
    // The restore also records its notice in Fehlermeldungen.txt in the program folder; Log
    // returns those bytes.
    static QByteArray Log() { return BytesLesen(ProgrammDatei(QStringLiteral("Fehlermeldungen.txt"))); }

    QString datei, sicherung, fehlerkopie;
};

TEST_F(Wiederherstellen, OhneSicherungOderUnbenanntGeschiehtNichts)
{
    MeldungsSkript meldungen; // nothing may be shown
    // Neither the unnamed name nor a bare ".txt" leads to a backup lookup. The existing file on
    // 491 has no .bak, so again nothing happens.
    DatenbankWiederherstellen(QStringLiteral("Unbenannt"));
    DatenbankWiederherstellen(QStringLiteral(".txt"));
    BytesSchreiben(datei, "aktuell\r\n");
    DatenbankWiederherstellen(datei);
    EXPECT_FALSE(QFile::exists(fehlerkopie));
    EXPECT_EQ(fenster.aktualisiert, 0);
}

// An older error copy holds what an earlier restore replaced, which exists nowhere else:
// it stays, and the file goes to the next free name.
TEST_F(Wiederherstellen, JaBehaeltDieDateiNebenAelterenFehlerkopienUndLiestDieSicherung)
{
    const QString aeltere = fehlerkopie;
    BytesSchreiben(datei, "aktuell kaputt\r\n");
    BytesSchreiben(aeltere, "eine alte Fehlerkopie\r\n");
    // "_err.txt" is taken, so the current file is expected under the next name, "_err2.txt".
    fehlerkopie = TestDatei(QStringLiteral("Klasse5_err2.txt"));
    SicherungAnlegen(KanonischeDatei());

    MeldungsSkript meldungen;
    // The safety question is shown with Yes/No buttons under the title "Sicherheitsabfrage:"; the
    // notice afterwards uses the title "Leistungskontor".
    meldungen.Erwarte(Frage(), Antwort::Ja, QStringLiteral("Sicherheitsabfrage:"));
    meldungen.Erwarte(Hinweis(), Antwort::OK, QStringLiteral("Leistungskontor"));
    DatenbankWiederherstellen(datei);
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(meldungen.Gezeigt().at(0).knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(BytesLesen(datei), KanonischeDatei());
    EXPECT_EQ(BytesLesen(aeltere), "eine alte Fehlerkopie\r\n");
    EXPECT_EQ(BytesLesen(fehlerkopie), "aktuell kaputt\r\n");
    // The backup is copied, not moved: it stays in place after the restore.
    EXPECT_EQ(BytesLesen(sicherung), KanonischeDatei());
    EXPECT_EQ(AnzahlSchueler, 3);
    EXPECT_EQ(AutoDatei(), datei);
    // After the backup is read in, the window is refreshed exactly once.
    EXPECT_EQ(fenster.aktualisiert, 1);
    // The log is written in the single-byte encoding, so the expected bytes use 0xFC for "ü" and
    // the Latin-1 form of the path.
    EXPECT_TRUE(Log().contains(("Die urspr\xFCngliche Datei wurde in " + fehlerkopie.toLatin1() + " umbenannt!")));
}

TEST_F(Wiederherstellen, NeinLaesstAllesStehen)
{
    BytesSchreiben(datei, "aktuell\r\n");
    SicherungAnlegen(KanonischeDatei());
    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage(), Antwort::Nein);
    DatenbankWiederherstellen(datei);
    EXPECT_EQ(BytesLesen(datei), "aktuell\r\n");
    EXPECT_FALSE(QFile::exists(fehlerkopie));
    EXPECT_EQ(fenster.aktualisiert, 0);
}

// Without a safety copy of the current file nothing is replaced, and the user is told why:
// every name of a copy is taken by other bytes (a folder, an older copy), or is the file
// itself (a link to it, which the restore would overwrite as well).
TEST_F(Wiederherstellen, OhneFehlerkopieWirdNichtsErsetzt)
{
    BytesSchreiben(datei, "aktuell\r\n");
    SicherungAnlegen(KanonischeDatei());
    // Candidate names are "_err.txt", then "_err2.txt" to "_err9.txt". Here the first is a folder,
    // 2 to 8 hold other bytes, and 9 is a link to the database itself.
    ASSERT_TRUE(QDir().mkpath(fehlerkopie)); // a folder where the copy should go
    for (int n = 2; n <= 8; ++n)
        BytesSchreiben(TestDatei(QStringLiteral("Klasse5_err%1.txt").arg(n)), "ältere Kopie " + QByteArray::number(n));
    const QString verweis = TestDatei(QStringLiteral("Klasse5_err9.txt"));
    ASSERT_TRUE(QFile::link(datei, verweis));

    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage(), Antwort::Ja);
    // The message names the first and the last candidate it tried, and says the database is left
    // unchanged.
    meldungen.Erwarte(QStringLiteral("Die Datenbank wurde nicht aus ihrer Sicherheitskopie wiederhergestellt!\r\n"
                                     "Die Datei ") + datei + QStringLiteral(" konnte nicht gesichert werden: die Namen ") +
                      fehlerkopie + QStringLiteral(" bis ") + verweis +
                      QStringLiteral(" sind alle schon durch andere Dateien belegt; sie bleibt unverändert."));
    DatenbankWiederherstellen(datei);
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(BytesLesen(datei), "aktuell\r\n");
    for (int n = 2; n <= 8; ++n)
        EXPECT_EQ(BytesLesen(TestDatei(QStringLiteral("Klasse5_err%1.txt").arg(n))), "ältere Kopie " + QByteArray::number(n));
    EXPECT_EQ(fenster.aktualisiert, 0);
    EXPECT_TRUE(Log().contains("nicht aus ihrer Sicherheitskopie wiederhergestellt"));
}

// On a full disk either copy may fail; the message says which, and the database stays.
TEST_F(Wiederherstellen, VollePlatteLaesstDieDateiUnveraendert)
{
    // The current file is 402 bytes and the backup more than 1000. A limit of 200 stops the copy
    // of the current file, while 1000 lets that copy through but stops the backup from replacing
    // the database.
    const QByteArray aktuell = QByteArray(400, 'a') + "\r\n";
    ASSERT_GT(KanonischeDatei().size(), 1000);
    const struct {
        rlim_t grenze;
        bool kopieGelingt; // the current file fits, the backup does not
    } faelle[] = {{200, false}, {1000, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.grenze);
        BytesSchreiben(datei, aktuell);
        // Removes the error copy left by the previous case, so each case starts with only the
        // database and its backup.
        QFile::remove(fehlerkopie);
        SicherungAnlegen(KanonischeDatei());
        const QString grund = fall.kopieGelingt
            ? QStringLiteral(" konnte nicht durch ") + sicherung + QStringLiteral(" ersetzt werden; sie bleibt unverändert.")
            : QStringLiteral(" konnte nicht als ") + fehlerkopie + QStringLiteral(" gesichert werden; sie bleibt unverändert.");
        MeldungsSkript meldungen;
        meldungen.Erwarte(Frage(), Antwort::Ja);
        meldungen.Erwarte(QStringLiteral("Die Datenbank wurde nicht aus ihrer Sicherheitskopie wiederhergestellt!\r\n"
                                         "Die Datei ") + datei + grund);
        {
            Dateigroessengrenze grenze(fall.grenze);
            DatenbankWiederherstellen(datei);
        }
        meldungen.PruefeAlleGezeigt();
        EXPECT_EQ(BytesLesen(datei), aktuell);
        EXPECT_EQ(BytesLesen(sicherung), KanonischeDatei());
        // When only the second step fails, the copy of the current file stays as the error copy,
        // and the database still holds its old bytes.
        if (fall.kopieGelingt)
            EXPECT_EQ(BytesLesen(fehlerkopie), aktuell);
        else
            EXPECT_FALSE(QFile::exists(fehlerkopie));
        EXPECT_EQ(fenster.aktualisiert, 0);
    }
}

// A missing database file has nothing to keep: the backup is restored and the notice
// says only that.
TEST_F(Wiederherstellen, FehlendeDateiWirdAusDerSicherungAngelegt)
{
    SicherungAnlegen(KanonischeDatei());
    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage(), Antwort::Ja);
    // With nothing to keep, no error copy is made, and the notice omits the sentence about the
    // rename.
    meldungen.Erwarte(QStringLiteral("Die aktuelle Datenbank wurde aus ihrer Sicherheitskopie wiederhergestellt!"));
    DatenbankWiederherstellen(datei);
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(BytesLesen(datei), KanonischeDatei());
    EXPECT_FALSE(QFile::exists(fehlerkopie));
    EXPECT_EQ(AnzahlSchueler, 3);
}

// Cutting four characters off a name without an extension would reach into the folder
// or replace an unrelated file ("Klas.bak"); the copies get the endings appended.
TEST_F(Wiederherstellen, PfadOhneEndungBekommtDieEndungenAngehaengt)
{
    const QString ohneEndung = TestDatei(QStringLiteral("Klasse5a"));
    BytesSchreiben(ohneEndung, "aktuell\r\n");
    BytesSchreiben(TestDatei(QStringLiteral("Klas.bak")), "fremd\r\n");
    // The copies take the whole name plus ".bak" and "_err.txt", so "Klasse5a" becomes
    // "Klasse5a.bak" and "Klasse5a_err.txt".
    sicherung = TestDatei(QStringLiteral("Klasse5a.bak"));
    fehlerkopie = TestDatei(QStringLiteral("Klasse5a_err.txt"));
    SicherungAnlegen(KanonischeDatei());
    MeldungsSkript meldungen;
    meldungen.Erwarte(Frage(), Antwort::Ja);
    meldungen.Erwarte(Hinweis());
    DatenbankWiederherstellen(ohneEndung);
    EXPECT_EQ(BytesLesen(ohneEndung), KanonischeDatei());
    EXPECT_EQ(BytesLesen(fehlerkopie), "aktuell\r\n");
    EXPECT_EQ(BytesLesen(TestDatei(QStringLiteral("Klas.bak"))), "fremd\r\n");
}

} // namespace
