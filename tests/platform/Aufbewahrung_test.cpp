// Copies kept beside a file before it is replaced: which name is taken, which never is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <deque>
#include <functional>

#include "common/AndererSchreiber.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "platform/Aufbewahrung.h"

namespace {
// A missing file reads as "<fehlt>", so a vanished file never compares equal to real contents.
QByteArray inhalt(const QString& pfad)
{
    return QFile::exists(pfad) ? DateiBytes(pfad) : QByteArray("<fehlt>");
}

void schreiben(const QString& pfad, const QByteArray& bytes)
{
    DateiBytesSchreiben(pfad, bytes);
}
}

// Each case gets its own folder, named after the case, holding the file with "Inhalt". vorher then
// adds whatever already lies beside it. A copy is named by the file's stem plus "_err", then
// "_err2" and onward, keeping the extension, or using ".txt" when there is none. A name already
// holding the same bytes is taken again, while other bytes, a folder or any link push the copy on
// to the next name.
TEST(Aufbewahrung, NimmtDenErstenFreienOderGleichenNamenUndErsetztNieAndereBytes)
{
    const struct Fall {
        const char* name;
        const char* datei;
        std::function<void(const QString& ordner)> vorher; // what lies beside the file already
        Aufbewahrung ergebnis;
        const char* kopie;
    } faelle[] = {
        {"frei", "N.txt", [](const QString&) {}, Aufbewahrung::Bewahrt, "N_err.txt"},
        {"gleiche Bytes schon da", "N.txt", [](const QString& o) { schreiben(o + "/N_err.txt", "Inhalt"); },
         Aufbewahrung::Bewahrt, "N_err.txt"},
        {"aeltere Kopie und ein Ordner", "N.txt",
         [](const QString& o) {
             schreiben(o + "/N_err.txt", "alt");
             QDir().mkpath(o + "/N_err2.txt");
         },
         Aufbewahrung::Bewahrt, "N_err3.txt"},
        {"Verweis auf die Datei selbst", "N.txt",
         [](const QString& o) { ASSERT_TRUE(QFile::link(o + "/N.txt", o + "/N_err.txt")); }, Aufbewahrung::Bewahrt,
         "N_err2.txt"},
        {"Verweis auf eine andere Datei mit gleichen Bytes", "N.txt",
         [](const QString& o) {
             schreiben(o + "/N.bak", "Inhalt");
             ASSERT_TRUE(QFile::link(o + "/N.bak", o + "/N_err.txt"));
         },
         Aufbewahrung::Bewahrt, "N_err2.txt"},
        {"harter Verweis mit gleichen Bytes", "N.txt",
         [](const QString& o) {
             schreiben(o + "/N.bak", "Inhalt");
             // A hard link holding the same bytes is still passed over, as the expected name
             // N_err2.txt shows.
             ASSERT_EQ(::link(QFile::encodeName(o + "/N.bak").constData(), QFile::encodeName(o + "/N_err.txt").constData()), 0);
         },
         Aufbewahrung::Bewahrt, "N_err2.txt"},
        {"verwaister Verweis", "N.txt",
         [](const QString& o) { ASSERT_TRUE(QFile::link(o + "/fehlt.txt", o + "/N_err.txt")); }, Aufbewahrung::Bewahrt,
         "N_err2.txt"},
        {"Bild bleibt ein Bild", "Foto.bmp", [](const QString&) {}, Aufbewahrung::Bewahrt, "Foto_err.bmp"},
        {"ohne Endung", "noten", [](const QString&) {}, Aufbewahrung::Bewahrt, "noten_err.txt"},
        {"alle Namen belegt", "N.txt",
         [](const QString& o) {
             // N_err.txt and N_err2.txt to N_err9.txt all hold other bytes, so the result is
             // AlleBelegt and no tenth name is used. The reported name is then the first
             // candidate.
             for (int n = 1; n <= 9; ++n)
                 schreiben(o + (n == 1 ? QStringLiteral("/N_err.txt") : QStringLiteral("/N_err%1.txt").arg(n)), "x");
         },
         Aufbewahrung::AlleBelegt, "N_err.txt"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString ordner = TestDatei(QString::fromLatin1(fall.name));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString datei = ordner + u'/' + QString::fromLatin1(fall.datei);
        schreiben(datei, "Inhalt");
        fall.vorher(ordner);
        QDir vorher(ordner);
        // The listing includes System entries so that symlinks, dangling ones among them, are
        // snapshotted with the rest.
        const QStringList dateienVorher = vorher.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
        QStringList inhalteVorher;
        for (const QString& n : dateienVorher)
            inhalteVorher << QString::fromLatin1(inhalt(ordner + u'/' + n));

        QString kopie;
        EXPECT_EQ(DateiDanebenBewahren(datei, kopie), fall.ergebnis);
        EXPECT_EQ(kopie, ordner + u'/' + QString::fromLatin1(fall.kopie));
        if (fall.ergebnis == Aufbewahrung::Bewahrt) {
            EXPECT_EQ(inhalt(kopie), "Inhalt");
        }
        EXPECT_EQ(inhalt(datei), "Inhalt");
        // Nothing that was there has other bytes now.
        for (int i = 0; i < dateienVorher.size(); ++i)
            EXPECT_EQ(QString::fromLatin1(inhalt(ordner + u'/' + dateienVorher[i])), inhalteVorher[i]) << dateienVorher[i].toStdString();
        EXPECT_FALSE(QFile::exists(ordner + "/fehlt.txt")); // nothing written through a link
        if (fall.ergebnis == Aufbewahrung::Bewahrt) {
            EXPECT_FALSE(QFileInfo(kopie).isSymLink());
        }
    }
    QString kopie;
    // A source that does not exist gives NichtGelesen and no copy is created.
    EXPECT_EQ(DateiDanebenBewahren(TestDatei("fehlt.txt"), kopie), Aufbewahrung::NichtGelesen);
    EXPECT_FALSE(QFile::exists(TestDatei("fehlt_err.txt")));
}

// Another program rewrites the file while it is copied: the copy holds it whole, or, when
// it keeps changing, there is none, and the file counts as not read.
TEST(Aufbewahrung, EineDateiDieSichBeimKopierenAendertWirdGanzOderGarNichtBewahrt)
{
    const QString datei = TestDatei("N.txt");
    const QString kopie = TestDatei("N_err.txt");
    // 3000 lines of seven bytes each, 21000 bytes in all; kurz is the first half.
    const QByteArray ganz = QByteArray("Zeile\r\n").repeated(3000);
    const QByteArray kurz = ganz.left(ganz.size() / 2);
    // In the first case the other writer shortens the file once, after it is opened, and restores
    // it before the check, so a second attempt copies it whole. In the second case the file is
    // shortened on every attempt, so no copy is kept and the file counts as not read.
    const struct {
        const char* was;
        std::deque<AndererSchreiber::Schritt> schritte;
        Aufbewahrung ergebnis;
        QByteArray kopiert;
    } faelle[] = {
        {"einmal gekürzt", {{Lesestelle::NachDemOeffnen, kurz}, {Lesestelle::VorDerPruefung, ganz}},
         Aufbewahrung::Bewahrt, ganz},
        {"bei jedem Versuch gekürzt", AndererSchreiber::BeiJedemVersuchGekuerzt(kurz, ganz), Aufbewahrung::NichtGelesen,
         "<fehlt>"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case starts with the copy's name free, so the expected name is N_err.txt.
        QFile::remove(kopie);
        schreiben(datei, ganz);
        AndererSchreiber anderer(datei, f.schritte);
        QString name;
        EXPECT_EQ(DateiDanebenBewahren(datei, name), f.ergebnis);
        EXPECT_EQ(name, kopie);
        // Fertig confirms that every scripted step of the other writer was reached during the
        // copy.
        EXPECT_TRUE(anderer.Fertig());
        EXPECT_TRUE(inhalt(kopie) == f.kopiert) << inhalt(kopie).size() << " Bytes";
    }
}
