#include "assessments/FormulierungenDatei.h"

#include <QStringList>

#include <cstring>

#include "gradebook/Definitionen.h"
#include "gradebook/Fehlerlog.h"
#include "gradebook/Fensterdienste.h"
#include "platform/Aufbewahrung.h"
#include "platform/Codec1252.h"
#include "platform/Dateistaende.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"
#include "platform/Ueberschreiben.h"
#include "platform/Zeilenleser.h"

namespace {
const QString Kopfzeile = QStringLiteral("[Beurteilungsvorlagen für Leistungskontor 3.0]");
const QString Kopfworte = QStringLiteral("[Beurteilungsvorlagen für Leistungskontor");
const QString CrLf = QStringLiteral("\r\n");

QString DateiText(const QString& Datei)
{
    return QStringLiteral("Die BeurteilungsFormulierungen-Datei ") + Datei;
}

// Angezeigt: what the report shows of the faulty line.
void FehlerberichtZeigen(const QString& Datei, int Zeilennummer, const QString& Angezeigt)
{
    FehlerMelden(QStringLiteral("Fehler beim Einlesen der Beurteilungsvorlagen!") + CrLf
                 + DateiText(Datei) + QStringLiteral(" ist beschädigt oder hat ungültige Daten!") + CrLf + CrLf
                 + QStringLiteral("Fehlerindizien:") + CrLf
                 + QString(50, QLatin1Char('-')) + CrLf
                 + QStringLiteral("fehlerhafte Zeile in der Datei :  ") + QString::number(Zeilennummer) + CrLf
                 + QStringLiteral("Der Fehler liegt im ") + QString::number(AnzahlLernbereiche)
                 + QStringLiteral(". Lernbereich.") + CrLf
                 + QStringLiteral("fehlerhafte Zeile:") + CrLf
                 + QStringLiteral(" -------------------") + CrLf
                 + Angezeigt);
}

// A line read whole, quoted by its start when it is long.
void FehlerberichtMelden(const QString& Datei, int Zeilennummer, QStringView Zeile)
{
    FehlerberichtZeigen(Datei, Zeilennummer, Zitat(Zeile));
}

bool IstBereichszeile(const QString& Zeile)
{
    return Zeile.size() >= 2 && Zeile.front() == QLatin1Char('[') && Zeile.back() == QLatin1Char(']');
}

// A character that the writer turns into a blank (EinzeiligMachen): a TAB, or a line or
// paragraph separator read from its "&#8232;" form. CR and LF end the line before.
bool WirdLeerzeichen(char16_t c)
{
    return c == u'\t' || (c & 0xFFFE) == 0x2028;
}

// Every line of a library passes here, so only its bytes are searched: a TAB is one byte,
// and a separator can only come from its "&#8232;" or "&#8233;" form (the decoder takes
// no other digits for a character).
bool WirdGeschriebenWieGelesen(QByteArrayView Bytes)
{
    const char* const anfang = Bytes.data();
    const char* const ende = anfang + Bytes.size();
    if (anfang == ende)
        return true;
    if (std::memchr(anfang, '\t', size_t(ende - anfang)))
        return false;
    for (auto* p = static_cast<const char*>(std::memchr(anfang, '&', size_t(ende - anfang))); p;
         p = static_cast<const char*>(std::memchr(p + 1, '&', size_t(ende - p - 1)))) {
        if (ende - p >= 7 && std::memcmp(p, "&#823", 5) == 0 && (p[5] == '2' || p[5] == '3') && p[6] == ';')
            return false;
    }
    return true;
}

// One read of the file into the tables from Vorher on. Letzter: a file that changed
// while it was read is reported, as it will not be read again.
bool AusLeserEinlesen(const QString& Datei, Zeilenleser& Leser, bool Letzter, bool& Ganz)
{
    Ganz = false;
    if (!Leser.Offen()) {
        FehlerMelden(DateiText(Datei) + QStringLiteral(" konnte nicht gefunden werden!"));
        return false;
    }

    QString Kopf;
    bool Abgeschnitten = false;
    if (!Leser.Naechste(Kopf, Abgeschnitten)) {
        if (!Leser.Veraendert() || Letzter)
            FehlerberichtMelden(Datei, 1, QString());
        return false;
    }
    // A first line without an end within the bound is no header: the file is refused
    // before the rest of it, however large, is read.
    if (Abgeschnitten || Kopf.left(41) != Kopfworte) {
        FehlerMelden(DateiText(Datei) + QStringLiteral(" hat ein ungültiges Format!"));
        return false;
    }
    const QString Version = Kopf.mid(42, 3);
    if (Version != QLatin1String("3.0")) {
        FehlerMelden(DateiText(Datei) + QStringLiteral(" ist nicht ladbar.") + CrLf
                     + QStringLiteral("Um sie zu laden, benötigen Sie die Version ") + Version
                     + QStringLiteral(" der Leistungskontor!"));
        return false;
    }

    Ganz = Kopf == Kopfzeile;

    // Phrases belong to an area of this file; in an appending read they must not slip
    // into the last area that was already loaded.
    bool BereichGelesen = false;
    int Zeilennummer = 1;
    QString Zeile;
    QByteArrayView Bytes;
    while (Leser.Naechste(Zeile, Abgeschnitten, Bytes)) {
        ++Zeilennummer;
        if (Abgeschnitten) {
            FehlerberichtZeigen(Datei, Zeilennummer, ZitatAnfang(Zeile) + QStringLiteral(" …"));
            return false;
        }
        if (Ganz && !WirdGeschriebenWieGelesen(Bytes))
            Ganz = false;
        if (IstBereichszeile(Zeile)) {
            if (AnzahlLernbereiche >= MaxLernbereiche) {
                FehlerberichtMelden(Datei, Zeilennummer, Zeile);
                return false;
            }
            const int Neu = AnzahlLernbereiche + 1;
            Lernbereiche[Neu] = LernbereichSatz{};
            Lernbereiche[Neu].Name = Zeile.mid(1, Zeile.size() - 2);
            Lernbereiche[Neu + 1].Anzahl = 0;
            AnzahlLernbereiche = int16_t(Neu);
            BereichGelesen = true;
        } else {
            if (!BereichGelesen) {
                FehlerberichtMelden(Datei, Zeilennummer, Zeile);
                return false;
            }
            LernbereichSatz& Bereich = Lernbereiche[AnzahlLernbereiche];
            if (Bereich.Anzahl >= KapazitaetFloskeln) {
                FehlerberichtMelden(Datei, Zeilennummer, Zeile);
                return false;
            }
            Bereich.Anzahl += 1;
            Bereich.Floskel[Bereich.Anzahl] = Zeile;
        }
    }
    // A line that could not be read.
    if (Leser.Fehler()) {
        if (!Leser.Veraendert() || Letzter)
            FehlerberichtMelden(Datei, Zeilennummer + 1, QString());
        return false;
    }
    return true;
}

// Ganz: every line was taken as what it is and is written back as read. Not so after a
// header with more than the writer's words (the writer puts its own in their place) or a
// line with a character that the writer turns into a blank.
bool Einlesen(const QString& Datei, bool Hinzufuegen, bool& Ganz)
{
    struct {
        Dateistand stand;
        Pruefsumme summe;
        bool ganz = false;
    } Gelesenes;
    if (Hinzufuegen) {
        FormulierungenGeaendert = true;
    } else {
        FormulierungenGeaendert = false;
        AnzahlLernbereiche = 0;
    }
    const int16_t Vorher = AnzahlLernbereiche;

    // Line by line, so that a huge or foreign file ends the read at its first faulty line.
    int Versuch = 0;
    const bool Gelesen = MitZeilenleser(Datei, MaxFormulierungszeilenbytes, -1, [&](Zeilenleser& Leser) {
        // A file read again after it changed starts over behind the areas there were.
        AnzahlLernbereiche = Vorher;
        Lernbereiche[Vorher + 1].Anzahl = 0;
        if (!Hinzufuegen)
            Leser.Pruefsummieren();
        const bool Ok = AusLeserEinlesen(Datei, Leser, ++Versuch >= Leseversuche, Ganz);
        Gelesenes.ganz = Leser.GanzGelesen();
        Gelesenes.summe = Leser.Summe();
        Gelesenes.stand = Leser.Stand();
        // Nothing of a file that kept changing is taken.
        if (Leser.Veraendert())
            AnzahlLernbereiche = Vorher;
        return Ok;
    });
    if (Gelesen && !Hinzufuegen) {
        SaveSetting(QStringLiteral("Formulierungen"), Datei);
        FormulierungenGeaendert = false;
    }
    // What the library's own file held, for the check before it is written over. What was
    // remembered of the file loaded before goes only once another file was read in its place:
    // after a read that failed, the library loaded before comes back (the menu's Öffnen), and
    // its file must still be checked before a save writes over it.
    if (!Hinzufuegen && Gelesen) {
        if (Gelesenes.ganz)
            DateistandMerken(GemerkteDatei::Formulierungen, Datei, Gelesenes.stand, Gelesenes.summe);
        else
            DateistandVergessen(GemerkteDatei::Formulierungen);
    }
    return Gelesen;
}
}

bool FormulierungenLesen(const QString& Datei, bool Hinzufuegen)
{
    bool ganz = false;
    const bool gelesen = Einlesen(Datei, Hinzufuegen, ganz);
    // The library may hold a part of the file it replaced, or not every line as it stands
    // there, and a save must not cut the rest.
    if (!Hinzufuegen) {
        if (gelesen && ganz)
            UnvollstaendigeDateiVergessen(Datei);
        else
            UnvollstaendigeDateiMerken(Datei);
    }
    return gelesen;
}

namespace {
// A text the writer must make one line of (see EinzeiligMachen).
bool NichtEinzeilig(QStringView Text)
{
    for (const QChar c : Text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || WirdLeerzeichen(c.unicode()))
            return true;
    return false;
}

// The file's bytes, each line in Windows-1252 with CR LF, written straight into one buffer:
// a full library is twenty thousand lines, and a string of its own for each would cost
// the save more than the writing.
QByteArray Bibliotheksbytes()
{
    qsizetype Groesse = Kopfzeile.size() + 2;
    for (int i = 1; i <= AnzahlLernbereiche; ++i) {
        Groesse += Lernbereiche[i].Name.size() + 4;
        for (int k = 1; k <= Lernbereiche[i].Anzahl; ++k)
            Groesse += Lernbereiche[i].Floskel[k].size() + 2;
    }
    QByteArray Bytes;
    Bytes.reserve(Groesse);
    const auto Zeile = [&Bytes](char Vorn, const QString& Text, char Hinten) {
        if (Vorn)
            Bytes.append(Vorn);
        if (NichtEinzeilig(Text))
            Windows1252Anhaengen(Bytes, EinzeiligMachen(Text));
        else
            Windows1252Anhaengen(Bytes, Text);
        if (Hinten)
            Bytes.append(Hinten);
        Bytes.append("\r\n", 2);
    };
    Zeile(0, Kopfzeile, 0);
    for (int i = 1; i <= AnzahlLernbereiche; ++i) {
        const LernbereichSatz& Bereich = Lernbereiche[i];
        Zeile('[', Bereich.Name, ']');
        for (int k = 1; k <= Bereich.Anzahl; ++k)
            Zeile(0, Bereich.Floskel[k], 0);
    }
    return Bytes;
}
}

bool FormulierungenSpeichern(const QString& Datei)
{
    Dienste().EingabeAbschliessen();

    // Counts outside the table would read past its end; such a library is not written.
    bool Passend = AnzahlLernbereiche >= 0 && AnzahlLernbereiche <= MaxLernbereiche;
    for (int i = 1; Passend && i <= AnzahlLernbereiche; ++i)
        Passend = Lernbereiche[i].Anzahl >= 0 && Lernbereiche[i].Anzahl <= KapazitaetFloskeln;
    if (!Passend) {
        MsgBox(QStringLiteral("Die Beurteilungsformulierungen wurden nicht gespeichert!") + CrLf
                   + QStringLiteral("Es sind höchstens 99 Lernbereiche mit je 200 Formulierungen möglich."),
               Knoepfe::OK, QStringLiteral("Warnung:"));
        return false;
    }

    const Ueberschreibung U = GemerkteDateiSchreiben(GemerkteDatei::Formulierungen, Datei, Bibliotheksbytes());
    if (U.ergebnis == Ueberschreibung::Ergebnis::NichtAufbewahrt) {
        MsgBox(NichtAufbewahrtMeldung(
                   QStringLiteral("Die Beurteilungsformulierungen wurden nicht gespeichert!"), Datei, U.kopie, U.bewahrt,
                   QStringLiteral("Bitte speichern Sie die Beurteilungsformulierungen unter einem anderen Namen."), U.grund),
               Knoepfe::OK, QStringLiteral("Warnung:"));
        return false;
    }
    if (U.ergebnis != Ueberschreibung::Ergebnis::Geschrieben) {
        MsgBox(QStringLiteral("Die Beurteilungsformulierungen konnten nicht als ") + Datei
                   + QStringLiteral(" gespeichert werden!") + CrLf
                   + QStringLiteral("Möglicherweise ist die Datei schreibgeschützt, der Ordner nicht vorhanden "
                                    "oder der Datenträger voll.")
                   + CrLf
                   + QStringLiteral("Ihre Änderungen sind noch nicht gespeichert; eine bisherige Datei dieses "
                                    "Namens ist unverändert."),
               Knoepfe::OK, QStringLiteral("Warnung:"));
        return false;
    }

    SaveSetting(QStringLiteral("Formulierungen"), Datei);
    FormulierungenGeaendert = false;
    if (!U.kopie.isEmpty())
        FehlerMelden(AufbewahrtMeldung(DateiText(Datei), Datei, U.kopie, U.grund, U.nachkopie));
    return true;
}

QString EinzeiligMachen(QString Text)
{
    Text.replace(CrLf, QStringLiteral(" "));
    for (QChar& c : Text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || WirdLeerzeichen(c.unicode()))
            c = QLatin1Char(' ');
    }
    return Text;
}
