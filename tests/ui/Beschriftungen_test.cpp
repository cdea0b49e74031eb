// Every caption of the main window and its dialogs fits its control at the designed
// positions: labels, buttons, check and option boxes and tabs, each text measured in
// the font it is drawn with against the room the style gives it, and no text running
// into a neighbouring control. The pages are measured at the first-start size and at a
// large one.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/Start.h"
#include "grading/notentabellen/dlgHJGrenzen.h"
#include "grading/optionen/Umbruchfeld.h"
#include "grading/optionen/dlgOptions.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmSplash.h"
#include "mainwindow/passbilder/dlgBildermanager.h"
#include "mainwindow/schuelerliste/dlgAlteKlassen.h"
#include "mainwindow/schuelerliste/dlgImport.h"
#include "printing/auswahl/Optionsknopf.h"
#include "printing/auswahl/dlgDruckAuswahl.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/schuelerliste/dlgAutoTeilnahme.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler1.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler11.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"
#include "mainwindow/schuelerliste/dlgNeuesFach1.h"
#include "mainwindow/schuelerliste/dlgNeuesFach2.h"
#include "platform/Einstellungen.h"
#include "platform/Schrift.h"
#include "platform/steuerelemente/Knopf.h"
#include "platform/steuerelemente/TabStrip.h"

namespace {

// One caption: the room its control gives it and the width (or, for a wrapped label,
// the height) its text needs, in pixels.
struct Beschriftung {
    QString ort;
    QString text;
    int platz = 0;
    int bedarf = 0;
    int Rand() const { return platz - bedarf; }
};

QString OhneKuerzel(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int Breite(const QWidget& w, const QString& text)
{
    return int(std::ceil(QFontMetricsF(w.font()).horizontalAdvance(OhneKuerzel(text))));
}

QString Ort(const QWidget& w)
{
    return w.window()->objectName() + QLatin1Char('.') + w.objectName();
}

// A caption inside its control: the room the style gives it and the rectangle its
// text takes, both in the control's coordinates. Buttons wrap their caption onto
// further lines as the designed buttons did, so theirs is the wrapped text's box.
struct Textplatz {
    QString text;
    QRect raum;
    QRect text_;
    bool umgebrochen = false; // drawn wrapped into raum
};

std::optional<Textplatz> Textbereich(QWidget& w)
{
    const QFontMetrics fm(w.font());
    if (auto* l = qobject_cast<QLabel*>(&w)) {
        const QString text = l->text();
        if (text.isEmpty() || Qt::mightBeRichText(text) || l->wordWrap())
            return std::nullopt;
        const QRect raum = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        return Textplatz{text, raum, l->style()->itemTextRect(fm, raum, int(l->alignment()), true, OhneKuerzel(text))};
    }
    auto* b = qobject_cast<QAbstractButton*>(&w);
    if (!b || b->text().isEmpty() || qobject_cast<QToolButton*>(b))
        return std::nullopt;
    const QString text = b->text();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = text;
    const bool pruefkasten = qobject_cast<QCheckBox*>(b) != nullptr;
    const bool umbruch = dynamic_cast<UmbruchCheckBox*>(b) || dynamic_cast<UmbruchOption*>(b);
    if (umbruch || dynamic_cast<Optionsknopf*>(b)) {
        // Long explanations wrap beside the indicator.
        const QRect zeichen = b->style()->subElementRect(
            pruefkasten ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
        const int abstand = umbruch ? 6 : 1 + b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, b);
        const QRect raum = b->rect().adjusted(zeichen.right() + abstand, 0, 0, 0);
        return Textplatz{text, raum,
                         fm.boundingRect(raum, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                         text),
                         true};
    }
    if (pruefkasten || qobject_cast<QRadioButton*>(b)) {
        const QRect raum = b->style()->subElementRect(
            pruefkasten ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
        return Textplatz{text, raum, b->style()->itemTextRect(fm, raum, Qt::AlignLeft | Qt::AlignVCenter, true,
                                                              OhneKuerzel(text))};
    }
    const QRect raum = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    const int zeilen = dynamic_cast<Knopf*>(b) ? int(Qt::TextWordWrap) : 0;
    return Textplatz{text, raum, fm.boundingRect(raum, Qt::AlignCenter | Qt::TextShowMnemonic | zeilen, text), zeilen != 0};
}

// A line of text is as high as the font's line box; of that, only the ink of the
// tallest German letters (umlauts above, descenders below) must stay inside.
int Luft(const QFontMetrics& fm)
{
    return fm.height() - fm.tightBoundingRect(QStringLiteral("ÄÖÜgjpqß")).height();
}

// The parts of a single-line caption that the design keeps apart by a run of blanks,
// where another control sits in the gap ("Schüler in die Klasse [box] aufnehmen").
std::vector<QRect> Textteile(const QWidget& w, const Textplatz& t)
{
    const QString text = OhneKuerzel(t.text);
    static const QRegularExpression luecke(QStringLiteral("  +"));
    if (t.umgebrochen || !text.contains(luecke))
        return {t.text_};
    const QFontMetrics fm(w.font());
    std::vector<QRect> teile;
    int anfang = 0;
    auto teil = [&](int ende) {
        const int links = t.text_.left() + fm.horizontalAdvance(text.left(anfang));
        const int breite = fm.horizontalAdvance(text.mid(anfang, ende - anfang));
        teile.emplace_back(links, t.text_.top(), breite, t.text_.height());
    };
    for (auto it = luecke.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        teil(int(m.capturedStart()));
        anfang = int(m.capturedEnd());
    }
    teil(int(text.size()));
    return teile;
}

// The captions of every shown control below wurzel; a text that runs into a shown
// sibling control on its right loses the room from there on.
void Sammeln(QWidget& wurzel, std::vector<Beschriftung>& liste)
{
    for (QWidget* w : wurzel.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(w->window()) || w->objectName().isEmpty())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap() && !l->text().isEmpty()) {
            liste.push_back({Ort(*w) + QStringLiteral(" (Höhe)"), l->text(), l->height(),
                             l->heightForWidth(l->contentsRect().width()) - Luft(l->fontMetrics())});
            continue;
        }
        const std::optional<Textplatz> t = Textbereich(*w);
        if (!t)
            continue;
        Beschriftung breite{Ort(*w), OhneKuerzel(t->text), t->raum.width(), t->text_.width()};
        for (const QRect& teil : Textteile(*w, *t)) {
            const QRect imEltern = teil.translated(w->pos());
            for (QWidget* nachbar : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (nachbar == w || !nachbar->isVisibleTo(w->window()) || !nachbar->geometry().intersects(imEltern))
                    continue;
                // What runs into the neighbour is lost.
                if (nachbar->geometry().left() > w->geometry().left())
                    breite.platz = std::min(breite.platz, breite.bedarf - (imEltern.right() + 1 - nachbar->geometry().left()));
            }
        }
        liste.push_back(breite);
        liste.push_back({Ort(*w) + QStringLiteral(" (Höhe)"), breite.text, t->raum.height(),
                         t->text_.height() - Luft(QFontMetrics(w->font()))});
    }
}

void TabsSammeln(const QTabBar& leiste, std::vector<Beschriftung>& liste)
{
    for (int i = 0; i < leiste.count(); ++i) {
        QStyleOptionTab opt;
        opt.initFrom(&leiste);
        opt.rect = leiste.tabRect(i);
        opt.text = leiste.tabText(i);
        opt.shape = leiste.shape();
        const QRect bereich = leiste.style()->subElementRect(QStyle::SE_TabBarTabText, &opt, &leiste);
        liste.push_back({QStringLiteral("Reiter %1").arg(i), leiste.tabText(i), bereich.width(),
                         Breite(leiste, leiste.tabText(i))});
    }
}

// Checks every caption; prints the tightest so a narrowing design shows early.
void Pruefen(std::vector<Beschriftung> liste, const char* wo)
{
    ASSERT_FALSE(liste.empty()) << wo;
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.Rand() < b.Rand(); });
    for (const Beschriftung& b : liste)
        EXPECT_GE(b.Rand(), 0) << wo << ": " << b.ort.toStdString() << " \"" << b.text.toStdString() << "\" needs "
                               << b.bedarf << " px, has " << b.platz;
    std::cout << wo << ": " << liste.size() << " captions, tightest:";
    for (size_t i = 0; i < std::min<size_t>(3, liste.size()); ++i)
        std::cout << " \"" << liste[i].text.toStdString() << "\" " << liste[i].Rand() << " px;";
    std::cout << '\n';
}

class Beschriftungen : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
    }
    void TearDown() override
    {
        delete Hauptfenster;
        Hauptfenster = nullptr;
        DefinitionenZuruecksetzen();
    }
};

TEST_F(Beschriftungen, JedeSeiteDesHauptfenstersBeiErstemStartUndGross)
{
    MeldungsSkript meldungen;
    Main();
    ASSERT_NE(Hauptfenster, nullptr);
    frmMain& f = *Hauptfenster;
    EXPECT_EQ(f.font(), Entwurfsschrift());
    // A missing narrow face would fall back to a wide one and cut the captions.
    EXPECT_TRUE(QFontInfo(Entwurfsschrift()).family().contains(QStringLiteral("Narrow")))
        << QFontInfo(Entwurfsschrift()).family().toStdString();
    for (const QSize groesse : {QSize(640, 415), QSize(1280, 880)}) {
        f.resize(groesse);
        QApplication::processEvents();
        std::vector<Beschriftung> liste;
        for (int T = 0; T < 5; ++T) {
            f.tabAnsicht->SetTab(T);
            QApplication::processEvents();
            Sammeln(*f.picAnsicht[T], liste);
        }
        Sammeln(*f.tbToolBar, liste);
        TabsSammeln(*f.tabAnsicht->Leiste(), liste);
        const std::string wo = "frmMain " + std::to_string(groesse.width()) + "x" + std::to_string(groesse.height());
        Pruefen(liste, wo.c_str());
    }
}

TEST_F(Beschriftungen, DialogeDesProgramms)
{
    MeldungsSkript meldungen;
    Main();
    ASSERT_NE(Hauptfenster, nullptr);
    const std::pair<const char*, std::function<QWidget*()>> dialoge[] = {
        {"dlgNeuesFach1", [] { return new dlgNeuesFach1(Hauptfenster); }},
        {"dlgNeuesFach2", [] { return new dlgNeuesFach2(Hauptfenster); }},
        {"dlgNeuerSchueler1", [] { return new dlgNeuerSchueler1(0, 0, Hauptfenster); }},
        {"dlgNeuerSchueler11", [] { return new dlgNeuerSchueler11(Hauptfenster); }},
        {"dlgNeuerSchueler2", [] { return new dlgNeuerSchueler2(Hauptfenster); }},
        {"dlgAutoTeilnahme", [] { return new dlgAutoTeilnahme(Hauptfenster); }},
        {"dlgAlteKlassen", [] { return new dlgAlteKlassen(Hauptfenster); }},
        {"dlgImport", [] { return new dlgImport(Hauptfenster); }},
        {"dlgBildermanager", [] { return new dlgBildermanager(Hauptfenster); }},
        {"dlgOptions", [] { return new dlgOptions(Hauptfenster); }},
        {"dlgHJGrenzen", [] { return new dlgHJGrenzen(Hauptfenster); }},
        {"dlgDruckAuswahl 0", [] { return new dlgDruckAuswahl(0, Hauptfenster); }},
        {"dlgDruckAuswahl 1", [] { return new dlgDruckAuswahl(1, Hauptfenster); }},
        {"dlgDruckAuswahl 2", [] { return new dlgDruckAuswahl(2, Hauptfenster); }},
        {"dlgDruckAuswahl 4", [] { return new dlgDruckAuswahl(4, Hauptfenster); }},
        {"frmAbout", [] { return new frmAbout(Hauptfenster); }},
        {"frmSplash", [] { return new frmSplash; }},
    };
    for (const auto& [name, anlegen] : dialoge) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> d(anlegen());
        d->show();
        QApplication::processEvents();
        std::vector<Beschriftung> liste;
        Sammeln(*d, liste);
        Pruefen(liste, name);
        d->hide();
    }
}

} // namespace
