// The longest phrase and area name the editors take are written as lines the reader takes
// back, also when every character is written as "&#N;"; a longer one is refused.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "Reiterhilfe.h"
#include "assessments/FormulierungenDatei.h"
#include "assessments/floskeln/Lernbereichsaenderungen.h"
#include "common/Skript.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"

namespace {
// Characters outside Windows-1252 with five digits: the longest form in the file, 8 bytes.
QString Fremd(qsizetype n, char16_t zeichen)
{
    return QString(n, QChar(zeichen));
}

std::vector<std::pair<QString, QStringList>> Bibliothek()
{
    std::vector<std::pair<QString, QStringList>> b;
    for (int i = 1; i <= AnzahlLernbereiche; ++i) {
        QStringList f;
        for (int k = 1; k <= Lernbereiche[i].Anzahl; ++k)
            f << Lernbereiche[i].Floskel[k];
        b.emplace_back(Lernbereiche[i].Name, f);
    }
    return b;
}

TEST_F(Reiter4, LaengsteFloskelUndLaengsterNameLesenSichZurueck)
{
    const qsizetype n = MaxFormulierungszeichen;
    for (const qsizetype laenge : {n + 1, n}) {
        SCOPED_TRACE(laenge);
        const bool zuLang = laenge > n;
        // A phrase pasted into the editor of the entry row of "Lesen".
        b->SetSelectedItem(1);
        b->Click();
        floskelKlicken(3);
        ASSERT_TRUE(f->txtBEingabe2->isVisible());
        QGuiApplication::clipboard()->setText(Fremd(laenge, u'\u4E00'));
        TasteDruecken(f->txtBEingabe2->Editor(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(f->txtBEingabe2->Text().size(), laenge);
        {
            MeldungsSkript m;
            if (zuLang)
                m.Erwarte(MeldungFloskelZuLang);
            TasteDruecken(f->txtBEingabe2->Editor(), Qt::Key_Escape);
        }
        EXPECT_EQ(Lernbereiche[1].Anzahl, zuLang ? 3 : 4);

        // The area name typed into the tree's label editor.
        b->SetSelectedItem(2);
        b->setFocus();
        b->StartLabelEdit();
        QLineEdit* editor = beschriftungseditor();
        ASSERT_NE(editor, nullptr);
        editor->setText(Fremd(laenge, u'\u4E01'));
        {
            MeldungsSkript m;
            if (zuLang)
                m.Erwarte(MeldungNameZuLang);
            TasteDruecken(editor, Qt::Key_Return);
            QApplication::processEvents(); // the editor commits through a queued call
        }
        EXPECT_EQ(Lernbereiche[2].Name, zuLang ? QStringLiteral("Rechnen") : Fremd(laenge, u'\u4E01'));
    }
    ASSERT_EQ(Lernbereiche[1].Floskel[4], QStringLiteral("o ") + Fremd(n, u'\u4E00'));
    const auto vorher = Bibliothek();

    const QString datei = TestDatei(QStringLiteral("Lang.txt"));
    {
        DialogSkript d;
        d.Datei(datei);
        f->mnuFormulierungenSaveAs_Click();
    }
    const QByteArray bytes = DateiBytes(datei);
    EXPECT_TRUE(bytes.contains("\r\no " + QByteArray("&#19968;").repeated(n) + "\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n[" + QByteArray("&#19969;").repeated(n) + "]\r\n"));

    // Opened again without any message: the same library.
    FormulierungenNeu();
    ASSERT_EQ(AnzahlLernbereiche, 0);
    {
        DialogSkript d;
        d.Datei(datei);
        f->mnuFormulierungenOpen_Click();
    }
    EXPECT_EQ(Bibliothek(), vorher);
    EXPECT_FALSE(FormulierungenGeaendert);
}
} // namespace
