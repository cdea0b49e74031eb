// The class list import without a window: mask, line split and reading the list file.
#include <QFile>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

#include "common/AndererSchreiber.h"
#include "common/Rohrleitung.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/schuelerliste/Importliste.h"

namespace {
class Importliste : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        const char* titel[] = {"", "Strasse", "PLZ", "Ort", "Telefon", "Geschlecht", "Geburtstag", "Religion",
                               "Feld 8", "Feld 9", "Feld 10", "Feld 11", "Feld 12", "Feld 13", "Name"};
        for (int i = 1; i <= 14; ++i)
            Parameter.SchuelerdatenTitel[i] = QString::fromUtf8(titel[i]);
    }
    void TearDown() override { DefinitionenZuruecksetzen(); }

    static QString schreiben(const QByteArray& bytes)
    {
        const QString pfad = TestDatei(QStringLiteral("liste.txt"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return pfad;
    }
};

TEST_F(Importliste, MaskeZerlegen)
{
    struct Fall {
        const char* maske;
        QStringList woerter;
        QStringList trenner;
    };
    const Fall faelle[] = {
        {"%Name%, %Vorname%, %Geschlecht%, %Religion%, %%",
         {"Name", "Vorname", "Geschlecht", "Religion", ""},
         {", ", ", ", ", ", ", ", ""}},
        {"%Vorname% %Name%", {"Vorname", "Name"}, {" ", ""}},
        {"vorn %Name%;", {"Name"}, {""}},                  // text before and a separator without keyword
        {"%Name%;%Vorname", {"Name"}, {";"}},              // unclosed second keyword
        {"%Name%%Vorname%", {"Name", "Vorname"}, {"", ""}}, // no separator
        {"%", {}, {}},
        {"", {}, {}},
    };
    for (const Fall& f : faelle) {
        const Importmaske m = ImportmaskeZerlegen(QString::fromUtf8(f.maske));
        EXPECT_EQ(m.Schluesselwoerter, f.woerter) << f.maske;
        EXPECT_EQ(m.Trenner, f.trenner) << f.maske;
    }

    QString lang;
    for (int i = 1; i <= 60; ++i)
        lang += QStringLiteral("%Ort%;");
    const Importmaske m = ImportmaskeZerlegen(lang);
    EXPECT_EQ(m.Schluesselwoerter.size(), MaxSchluesselwoerter);
    EXPECT_EQ(m.Trenner.size(), MaxSchluesselwoerter);
}

TEST_F(Importliste, ZeileZerlegen)
{
    struct Fall {
        const char* maske;
        const char* zeile;
        const char* name;
        QStringList daten;
    };
    const Fall faelle[] = {
        // default mask: name of two fields, sex and religion, the fifth dropped
        {"%Name%, %Vorname%, %Geschlecht%, %Religion%, %%", "Berg, Anna, w, rk, 5a", "Berg Anna", {"w", "rk"}},
        {"%Vorname% %Name%", "Anna Berg", "Berg Anna", {}},
        // "religion" is no title (letter case counts), "NAME" is the surname
        {"%NAME%;%religion%;%Ort%", "Berg;rk;Hamburg", "Berg", {"Hamburg"}},
        // a separator with no keyword after it is not used: the whole line is the name
        {"%Name%;", "Berg;Anna;x", "Berg;Anna;x", {}},
        // unclosed second keyword: the rest after the first separator is dropped
        {"%Name%;%Vorname", "Berg;Anna", "Berg", {}},
        // no separator in the line: everything in the first field, the first name empty
        {"%Name%;%Vorname%;%Ort%", "Berg Anna", "Berg Anna ", {""}},
        // the last field takes the rest; blanks belong to the fields
        {"%Name%;%Ort%", "Berg; Hamburg;Altona", "Berg", {" Hamburg;Altona"}},
        // the title "Name" of field 14 is the surname keyword, never a data column
        {"%Vorname%,%Name%", "Anna,Berg", "Berg Anna", {}},
        // a TAB or stray CR inside a field becomes a blank
        {"%Name%;%Ort%", "Be\trg;Ham\rburg", "Be rg", {"Ham burg"}},
        {"%Name%;%Strasse%;%Ort%;%Religion%;%Geschlecht%", "Sonnbichler;Lindenstraße 3;Hamburg;ev;m",
         "Sonnbichler", {"Lindenstraße 3", "Hamburg", "ev", "m"}},
    };
    for (const Fall& f : faelle) {
        const Importmaske m = ImportmaskeZerlegen(QString::fromUtf8(f.maske));
        const Importzeile z = ImportzeileZerlegen(QString::fromUtf8(f.zeile), m);
        EXPECT_EQ(z.Name, QString::fromUtf8(f.name)) << f.maske << " / " << f.zeile;
        EXPECT_EQ(z.Daten, f.daten) << f.maske << " / " << f.zeile;
        EXPECT_EQ(z.Daten.size(), ImportDatenspalten(m).size()) << f.maske;
    }
    EXPECT_EQ(ImportDatenspalten(ImportmaskeZerlegen(QStringLiteral("%Name%;%religion%;%Ort%;%Religion%;%%"))),
              QStringList({"Ort", "Religion"}));
    EXPECT_EQ(SchuelerdatenIndex(QStringLiteral("Religion")), 7);
    EXPECT_EQ(SchuelerdatenIndex(QStringLiteral("religion")), 0);
    EXPECT_EQ(SchuelerdatenIndex(QString()), 0);
}

TEST_F(Importliste, DateiLesen)
{
    QStringList zeilen;
    // Windows-1252 bytes, CR LF and LF mixed, an empty line kept, no phantom last line.
    EXPECT_EQ(ImportlisteEinlesen(schreiben("B\xE4r;Ida\r\n\r\nEuro\x80;x\nLetzte\r\n"), zeilen), Listenstatus::Gelesen);
    EXPECT_EQ(zeilen, QStringList({QStringLiteral("Bär;Ida"), QString(), QStringLiteral("Euro€;x"), QStringLiteral("Letzte")}));

    QByteArray viele;
    for (int i = 1; i <= 250; ++i)
        viele += "Zeile " + QByteArray::number(i) + "\r\n";
    EXPECT_EQ(ImportlisteEinlesen(schreiben(viele), zeilen), Listenstatus::Gelesen);
    ASSERT_EQ(zeilen.size(), 199);
    EXPECT_EQ(zeilen.last(), QStringLiteral("Zeile 199"));

    EXPECT_EQ(ImportlisteEinlesen(schreiben(QByteArray("PK\x03\x04\0\0binary", 12)), zeilen), Listenstatus::KeinText);
    EXPECT_TRUE(zeilen.isEmpty());
    EXPECT_EQ(ImportlisteEinlesen(schreiben(QByteArray()), zeilen), Listenstatus::Gelesen);
    EXPECT_TRUE(zeilen.isEmpty());
    EXPECT_EQ(ImportlisteEinlesen(TestDatei(QStringLiteral("fehlt.txt")), zeilen), Listenstatus::KeineDatei);
    EXPECT_EQ(ImportlisteEinlesen(QString(), zeilen), Listenstatus::KeineDatei);

    // A line beyond the bound is cut and marked; the next line is read as usual.
    EXPECT_EQ(ImportlisteEinlesen(schreiben("Kern;Udo\r\n" + QByteArray(MaxImportzeilenbytes + 10, 'x') + "\r\nLang;Ida"), zeilen),
              Listenstatus::Gelesen);
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[1], QString(MaxImportzeilenbytes, u'x') + Kuerzungszeichen);
    EXPECT_EQ(zeilen[2], QStringLiteral("Lang;Ida"));

    // A huge text without line ends is read no further than the lines shown can take.
    const QString ohneEnde = schreiben(QByteArray(MaxImportbytes * 4, 'y'));
    AndererSchreiber beobachter(ohneEnde, {});
    EXPECT_EQ(ImportlisteEinlesen(ohneEnde, zeilen), Listenstatus::Gelesen);
    EXPECT_EQ(zeilen, QStringList{QString(MaxImportzeilenbytes, u'y') + Kuerzungszeichen});
    EXPECT_EQ(beobachter.Gesehen(Lesestelle::VorDerPruefung), 0);
}

// Something there that is no list file, picked by mistake: refused at once without
// waiting on it, with nothing read, so the caller shows why.
TEST_F(Importliste, KeineRegulaereDateiIstUnlesbar)
{
    const QString rohr = TestDatei(QStringLiteral("rohr"));
    Rohrleitung pipe(rohr, "Kern, Udo\r\nLang, Ida\r\n");

    const QString sockel = TestDatei(QStringLiteral("sockel"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(sockel);
    ASSERT_LT(size_t(name.size()), sizeof adresse.sun_path);
    std::memcpy(adresse.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);

    for (const QString& pfad : {rohr, TestOrdner(), sockel}) {
        QStringList zeilen{QStringLiteral("alt")};
        EXPECT_EQ(ImportlisteEinlesen(pfad, zeilen), Listenstatus::Unlesbar) << pfad.toStdString();
        EXPECT_TRUE(zeilen.isEmpty()) << pfad.toStdString();
    }
    ::close(fd);
}
}
