// Fuzz target for the list import: the input's first line is the import mask, the rest
// the list file. No crash, sanitizer report or hang is allowed. The list is read as the
// dialog reads it (at most 199 lines, each bounded) and each line split by the mask. The
// one-pass split gives the fields of the plain split that takes the rest of the line
// field by field, no field holds TAB, CR or LF, and every line has one text per data
// column of the mask.
#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Fuzzumgebung.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/schuelerliste/Importliste.h"
#include "platform/Codec1252.h"

namespace {
QString datei;

bool Einzeilig(const QString& text)
{
    return !text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n');
}

// The split as the mask describes it, the rest of the line copied after every field.
Importzeile Nachgerechnet(const QString& zeile, const Importmaske& maske)
{
    Importzeile z;
    QString rest = zeile;
    for (qsizetype k = 0; k < maske.Schluesselwoerter.size(); ++k) {
        const QString& trenner = maske.Trenner[k];
        const qsizetype pos = trenner.isEmpty() ? -1 : rest.indexOf(trenner);
        QString feld = pos < 0 ? rest : rest.left(pos);
        rest = pos < 0 ? QString() : rest.mid(pos + trenner.size());
        for (QChar& c : feld)
            if (c == u'\t' || c == u'\r' || c == u'\n')
                c = u' ';
        switch (FeldartVon(maske.Schluesselwoerter[k])) {
        case Feldart::Vorname:
            z.Name = z.Name.isEmpty() ? feld : z.Name + u' ' + feld;
            break;
        case Feldart::Name:
            z.Name = z.Name.isEmpty() ? feld : feld + u' ' + z.Name;
            break;
        case Feldart::Daten:
            z.Daten.append(feld);
            break;
        case Feldart::Ueberspringen:
            break;
        }
    }
    return z;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    datei = FuzzumgebungEinrichten("fuzz_importliste") + QStringLiteral("/liste.txt");
    const char* titel[] = {"", "Geschlecht", "Religion", "Ort", "Strasse", "Name", "Tel", "Geburtstag",
                           "", "Feld 9", "Feld 10", "Feld 11", "Feld 12", "Feld 13", "Feld 14"};
    for (int i = 1; i <= 14; ++i)
        Parameter.SchuelerdatenTitel[i] = QString::fromLatin1(titel[i]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const qsizetype ende = bytes.indexOf('\n');
    const Importmaske maske = ImportmaskeZerlegen(Windows1252Dekodieren(ende < 0 ? bytes : bytes.left(ende)));
    if (maske.Schluesselwoerter.size() > MaxSchluesselwoerter || maske.Trenner.size() != maske.Schluesselwoerter.size())
        std::abort();
    const qsizetype datenspalten = ImportDatenspalten(maske).size();
    {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || (ende >= 0 && f.write(bytes.mid(ende + 1)) < 0))
            std::abort();
    }
    QStringList zeilen;
    const Listenstatus status = ImportlisteEinlesen(datei, zeilen);
    if (status != Listenstatus::Gelesen && !zeilen.isEmpty())
        std::abort();
    if (zeilen.size() > MaxImportzeilen)
        std::abort();
    for (const QString& zeile : zeilen) {
        // Each line is at most the bound's bytes (a character takes one or more) and the mark,
        // and holds no line end.
        if (zeile.size() > MaxImportzeilenbytes + Kuerzungszeichen.size() || zeile.contains(u'\r') || zeile.contains(u'\n'))
            std::abort();
        const Importzeile z = ImportzeileZerlegen(zeile, maske);
        const Importzeile n = Nachgerechnet(zeile, maske);
        if (z.Name != n.Name || z.Daten != n.Daten) {
            std::fprintf(stderr, "Die Zerlegung in einem Durchgang weicht ab\n");
            std::abort();
        }
        if (z.Daten.size() != datenspalten || !Einzeilig(z.Name))
            std::abort();
        for (const QString& feld : z.Daten)
            if (!Einzeilig(feld))
                std::abort();
    }
    return 0;
}
