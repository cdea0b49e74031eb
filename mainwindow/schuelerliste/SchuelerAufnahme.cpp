/*
 * Adds students to the current school year. Each new student takes part in the subjects shown as
 * columns of the main window's student grid. It also carries a student's passport photo over to
 * his new name, class or year. SchuelerGruppeAufnehmen checks the whole group with
 * SchuelerAufnahmeMoeglich, so a refusal comes before any student is appended. SchuelerAufnehmen
 * checks again for each student and returns -1 instead of showing a message.
 */
#include "mainwindow/schuelerliste/SchuelerAufnahme.h"

#include <QDir>
#include <QFileInfo>

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/passbilder/PassbildPfad.h"
#include "mainwindow/Start.h"
#include "platform/Aufbewahrung.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"
#include "platform/steuerelemente/Grid.h"

namespace {
void Bereinigen(QString& text)
{
    // Tabs and line breaks become blanks, as they do in the list import.
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
}

void Verweigern(const QString& grund)
{
    MsgBox(grund + QStringLiteral("\rEs wurde kein Schüler aufgenommen."), Knoepfe::OK, QStringLiteral("Hinweis:"));
}

// One folder level below an existing one; true when it is there afterwards.
bool OrdnerAnlegen(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.isDir())
        return true;
    // Anything else already there, or a link, is refused rather than replaced. mkdir makes one
    // level only, so the parent folder must already exist.
    return !info.exists() && !info.isSymLink() && QDir().mkdir(pfad);
}
}

QList<int32_t> TeilnahmeFaecherDerSchuelerliste()
{
    QList<int32_t> faecher;
    // Without the main window or its grid there are no subjects, and students are added without
    // grade records.
    if (!Hauptfenster || !Hauptfenster->tblSSchueler)
        return faecher;
    const Grid& g = *Hauptfenster->tblSSchueler;
    // Columns 1 up to AnzahlFaecherSpalten carry a subject ID as column data. Column 0 is skipped,
    // and the grid's column count caps the loop.
    for (int c = 1; c <= AnzahlFaecherSpalten && c < g.Cols(); ++c)
        faecher.append(g.ColData(c));
    return faecher;
}

bool SchuelerAufnahmeMoeglich(int anzahlSchueler, int teilnahmenJeSchueler)
{
    // An empty group is always possible and shows no message.
    if (anzahlSchueler <= 0)
        return true;
    if (AnzahlSchueler + anzahlSchueler > KapazitaetSchueler) {
        Verweigern(QStringLiteral("Es können höchstens %1 Schüler gespeichert werden; für %2 weitere Schüler ist kein Platz.")
                       .arg(KapazitaetSchueler)
                       .arg(anzahlSchueler));
        return false;
    }
    // The product is taken in 64 bits so it cannot overflow. Example: 30 students in 12 subjects
    // need 360 free records.
    if (int64_t(AnzahlNoten) + int64_t(anzahlSchueler) * teilnahmenJeSchueler > KapazitaetNoten) {
        Verweigern(QStringLiteral("Es können höchstens %1 Teilnahme- und Noteneinträge gespeichert werden; "
                                  "für die Fächer von %2 weiteren Schülern ist kein Platz.")
                       .arg(KapazitaetNoten)
                       .arg(anzahlSchueler));
        return false;
    }
    // The IDs given out must lie from ErsteSchuelerID to GrenzeSchuelerID - 1. Example: with next
    // ID N, three students take N to N+2, so N+3 may equal the limit but not exceed it.
    if (Parameter.NaechsteSchuelerID < ErsteSchuelerID
        || int64_t(Parameter.NaechsteSchuelerID) + anzahlSchueler > GrenzeSchuelerID) {
        Verweigern(QStringLiteral("Die Schülernummern von %1 bis %2 reichen nicht für %3 weitere Schüler.")
                       .arg(ErsteSchuelerID)
                       .arg(GrenzeSchuelerID - 1)
                       .arg(anzahlSchueler));
        return false;
    }
    return true;
}

int SchuelerAufnehmen(SchuelerSatz satz, const QString& klasse, const QList<int32_t>& faecher)
{
    // This check repeats the room test for a single call, without a message.
    if (AnzahlSchueler >= KapazitaetSchueler || AnzahlNoten + faecher.size() > KapazitaetNoten)
        return -1;
    const int32_t id = NeueSchuelerID();
    if (id == 0)
        return -1;
    satz.ID = id;
    satz.Jahr = Parameter.AktJahr;
    satz.Klasse = klasse;
    Bereinigen(satz.Name);
    for (QString& d : satz.Daten)
        Bereinigen(d);
    // What SchuelerAnhaengen returns is passed back as the index, not the ID.
    const int index = SchuelerAnhaengen(satz);
    for (const int32_t fach : faecher) {
        NotenSatz n;
        n.Fach_ID = fach;
        n.Schueler_ID = id;
        n.Teilnahme = QStringLiteral("ja");
        NotenAnhaengen(n);
    }
    DatenGeaendert = true;
    return index;
}

std::optional<QList<int>> SchuelerGruppeAufnehmen(const QList<SchuelerSatz>& gruppe, const QString& klasse)
{
    const QList<int32_t> faecher = TeilnahmeFaecherDerSchuelerliste();
    if (!SchuelerAufnahmeMoeglich(int(gruppe.size()), int(faecher.size())))
        return std::nullopt;
    QList<int> neu;
    for (const SchuelerSatz& s : gruppe)
        neu.append(SchuelerAufnehmen(s, klasse, faecher));
    return neu;
}

void AuswahlSetzen(Grid& g, int spalte, const QString& text)
{
    // Row 0 is left as it is.
    for (int r = 1; r < g.Rows(); ++r)
        g.SetTextMatrix(r, spalte, text);
}

QString PassbildUebernehmen(const SchuelerSatz& alt, const SchuelerSatz& neu)
{
    const QString ordner = PassbildOrdner();
    const QString ziel = PassbildDateiAus(ordner, neu.Jahr, neu.Klasse, neu.Name);
    // When no photo path can be formed for the new data, nothing is done.
    if (ziel.isEmpty())
        return {};
    const QString jahrOrdner = ordner + PassbildJahrteil(neu.Jahr);
    const QString klassenOrdner = jahrOrdner + u'/' + neu.Klasse;
    // The root without its last character, then the year folder, then the class folder are made in
    // turn, since each call makes one level only.
    if (!OrdnerAnlegen(ordner.chopped(1)) || !OrdnerAnlegen(jahrOrdner) || !OrdnerAnlegen(klassenOrdner))
        return {};
    const QString quelle = PassbildDateiAus(ordner, alt.Jahr, alt.Klasse, alt.Name);
    const QFileInfo alteDatei(quelle);
    // When both paths are the same, or there is no readable old photo, there is nothing to carry
    // over.
    if (quelle.isEmpty() || quelle == ziel || !alteDatei.isFile() || !alteDatei.isReadable())
        return {};
    // A photo already there (taken this year, say) exists nowhere else: it is kept beside
    // before the old one replaces it, or, where that fails, it stays. Both are compared and
    // copied a block at a time, as a photo may be huge.
    QString kopie;
    const QFileInfo vorhanden(ziel);
    if (vorhanden.exists() || vorhanden.isSymLink()) {
        // Only a regular file can hold the same photo; a pipe there is not even opened.
        if (vorhanden.isFile() && DateienGleich(quelle, ziel))
            return {};
        // (A dangling link holds nothing to keep.)
        if (vorhanden.exists() && DateiDanebenBewahren(ziel, kopie) != Aufbewahrung::Bewahrt)
            return {};
    }
    // A failed copy returns empty, even when the earlier target was already kept beside.
    if (!EigeneDateiKopierenErsetzen(quelle, ziel))
        return {};
    // This is the path of the kept copy, empty when nothing had to be kept.
    return kopie;
}
