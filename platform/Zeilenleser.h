#pragma once
// Reads a text file line by line in blocks, for readers of files that a teacher may pick
// by mistake (a photo archive, a huge export): such a reader stops as soon as it knows
// its answer and never holds more than one block and one line, however long the file
// or a line in it is. Lines end as with ZeilenTrennen: CR LF, a lone LF or a lone CR,
// and no empty line follows the last line end.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/Pruefsumme.h"
#include "platform/RegulaereDatei.h"

#include <memory>

class Zeilenleser {
public:
    // Lines longer than maxZeilenbytes bytes are cut there; the rest of such a line is
    // skipped unread into memory, and only when the next line is asked for. With
    // maxDateibytes the reader stops there as if the file ended (no check that it is whole).
    Zeilenleser(const QString& pfad, qsizetype maxZeilenbytes, qint64 maxDateibytes = -1);

    // False when the file could not be opened.
    bool Offen() const { return offen_; }
    // The next line's bytes (without its line end); false at the end of the file and
    // after a read error. abgeschnitten tells whether the line was longer than the bound.
    bool Naechste(QByteArray& zeile, bool& abgeschnitten);
    // The same, decoded from Windows-1252.
    bool Naechste(QString& zeile, bool& abgeschnitten);
    // Decoded, with the line's bytes as read beside it (valid until the next call).
    bool Naechste(QString& zeile, bool& abgeschnitten, QByteArrayView& bytes);
    // A read error happened (the lines returned so far are still valid). At the end of the
    // file that includes a file that changed while it was read (Veraendert): it may be
    // read again, with a new Zeilenleser.
    bool Fehler() const { return fehler_; }
    bool Veraendert() const { return veraendert_; }

    // Computes the checksum of the bytes read beside the lines: a reader that later
    // writes over the file remembers what it read there.
    void Pruefsummieren();
    // The file was read to its end, unchanged; with Pruefsummieren, Summe is then that of
    // all its bytes.
    bool GanzGelesen() const { return dateiende_ && !fehler_ && !gekappt_; }
    Pruefsumme Summe() const { return rechner_ ? rechner_->Ergebnis() : Pruefsumme {}; }
    Dateistand Stand() const { return datei_.Stand(); }

private:
    bool nachladen();
    bool restUeberspringen();
    // The next line as a view into the block or into stuecke_, valid until the next call.
    bool zeileFinden(QByteArrayView& zeile, bool& abgeschnitten);

    RegulaereDatei datei_;
    qsizetype grenze_;
    QByteArray puffer_;
    std::unique_ptr<Pruefsummenrechner> rechner_;
    QByteArray stuecke_;
    qint64 rest_;        // bytes the reader may still read
    qint64 gelesen_ = 0;
    qsizetype pos_ = 0;
    bool offen_ = false;
    bool fehler_ = false;
    bool dateiende_ = false;
    bool gekappt_ = false; // ended at maxDateibytes
    bool veraendert_ = false;
    bool ueberspringen_ = false; // the rest of a cut line comes before the next line
    bool crZuletzt_ = false; // the last line ended with CR: an LF right after it belongs to it
};

// Runs lesen(Zeilenleser&) on a new line reader of the file until the file did not change
// while it was read, at most Leseversuche times, and gives the last run's result. A run
// that saw a change (Veraendert) must have left nothing behind that the next one repeats.
template <class Lesen>
auto MitZeilenleser(const QString& pfad, qsizetype maxZeilenbytes, qint64 maxDateibytes, Lesen lesen)
{
    for (int versuch = 1;; ++versuch) {
        Zeilenleser leser(pfad, maxZeilenbytes, maxDateibytes);
        auto ergebnis = lesen(leser);
        if (!leser.Veraendert() || versuch >= Leseversuche)
            return ergebnis;
        VorDemNaechstenLeseversuch();
    }
}
