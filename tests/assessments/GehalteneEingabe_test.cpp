// An edit held after its text was refused for its length belongs to the node and row it
// started on: keys and clicks that come while it is held, or while its message is open,
// neither move the tree nor change another area, and the shortened text lands where the
// edit began.
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <set>

#include "Reiterhilfe.h"
#include "assessments/floskeln/Lernbereichsaenderungen.h"
#include "common/Skript.h"
#include "common/Testdateien.h"
#include "common/Testumgebung.h"
#include "mainwindow/AuswahlZiele.h"

namespace {
struct Weg {
    const char* name;
    std::function<void()> waehrendDerMeldung; // input that comes while the first message is open
    std::function<void()> danach;             // then, while the edit is held
    int weitereMeldungen;                     // messages "danach" brings
    bool klickGleichNachReturn = false;       // a click comes before Return's queued commit
};

// What the message box's own event loop does meanwhile: queued calls run, and widgets
// closed meanwhile are deleted.
void EreignisschleifeDerMeldung()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class GehalteneEingabe : public Reiter4 {
protected:
    void SetUp() override
    {
        Reiter4::SetUp();
        bereicheSetzen();
    }

    void bereicheSetzen()
    {
        ZiehenBeenden();
        bereich(1, QStringLiteral("Lesen"), {QStringLiteral("+ ***** liest gern.")});
        bereich(2, QStringLiteral("Rechnen"), {QStringLiteral("o ***** rechnet sicher.")});
        bereich(3, QStringLiteral("Schreiben"), {QStringLiteral("- ***** schreibt unleserlich.")});
        AnzahlLernbereiche = 3;
        Lernbereiche[4].Anzahl = 0;
        FloskelbaumFuellen();
        FormulierungenGeaendert = false;
    }

    void knotenKlicken(int knoten)
    {
        Klicken(b->viewport(), b->visualItemRect(b->topLevelItem(knoten - 1)).center());
    }

    QStringList namen() const
    {
        QStringList n;
        for (int i = 1; i <= AnzahlLernbereiche; ++i)
            n << Lernbereiche[i].Name;
        return n;
    }

    QStringList knoten() const
    {
        QStringList k;
        for (int i = 1; i <= b->NodesCount(); ++i)
            k << b->NodeText(i);
        return k;
    }

    QByteArray gespeichert()
    {
        const QString datei = TestDatei(QStringLiteral("Bereiche%1.txt").arg(++gespeichert_));
        DialogSkript d;
        d.Datei(datei);
        f->mnuFormulierungenSaveAs_Click();
        return DateiBytes(datei);
    }

    // `beenden` ends the edit, which is refused with `meldung` (while that is open, the way's
    // input comes); then the way's input while the edit is held, with its messages.
    static void ablehnenUndHalten(const QString& meldung, const Weg& weg, const std::function<void()>& beenden)
    {
        {
            MeldungsSkript m;
            if (weg.waehrendDerMeldung)
                m.ErwarteUndTue(meldung, weg.waehrendDerMeldung);
            else
                m.Erwarte(meldung);
            beenden();
            QApplication::processEvents(); // the label editor commits through a queued call
            QApplication::processEvents();
            EXPECT_EQ(m.Gezeigt().size(), 1u);
        }
        if (weg.danach) {
            MeldungsSkript m;
            for (int i = 0; i < weg.weitereMeldungen; ++i)
                m.Erwarte(meldung);
            weg.danach();
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_EQ(m.Gezeigt().size(), static_cast<size_t>(weg.weitereMeldungen));
        }
    }

    int gespeichert_ = 0;
};

TEST_F(GehalteneEingabe, BereichsnameGehoertDemKnotenAufDemErBegann)
{
    const QString lang(MaxFormulierungszeichen + 1, u'y');
    const QString kurz = lang.left(MaxFormulierungszeichen);
    QLineEdit* editor = nullptr;
    auto taste = [&](int t) { return [&editor, t] { TasteDruecken(editor, t); }; };
    const std::vector<Weg> wege = {
        {"Runter", {}, taste(Qt::Key_Down), 0},
        {"Hoch", {}, taste(Qt::Key_Up), 0},
        {"Bild ab", {}, taste(Qt::Key_PageDown), 0},
        {"Ende", {}, taste(Qt::Key_End), 0},
        {"Klick auf einen anderen Lernbereich", {}, [&] { knotenKlicken(3); }, 1},
        {"Klick auf den Platzhalter", {}, [&] { knotenKlicken(4); }, 1},
        {"Klick während der Meldung", [&] { knotenKlicken(3); }, {}, 0},
        {"Runter während der Meldung", taste(Qt::Key_Down), {}, 0},
        {"Return während der Meldung", taste(Qt::Key_Return), {}, 0},
        // The click's focus change commits first; Return's commit and close run in the
        // message's loop.
        {"Return und sofort ein Klick auf einen anderen Lernbereich", EreignisschleifeDerMeldung, {}, 0, true},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        bereicheSetzen();
        editor = beschriftungOeffnen(2, lang);
        ASSERT_NE(editor, nullptr);
        ablehnenUndHalten(MeldungNameZuLang, weg, [&] {
            TasteDruecken(editor, Qt::Key_Return);
            if (weg.klickGleichNachReturn)
                knotenKlicken(3);
        });
        if (beschriftungseditor() != editor) {
            ADD_FAILURE() << "Der Beschriftungseditor ist geschlossen.";
            continue;
        }
        EXPECT_EQ(editor->text(), lang);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(b->SelectedItem(), 2);
        EXPECT_EQ(b->LabelEditNode(), 2);
        EXPECT_EQ(knoten(), QStringList({"Lesen", "Rechnen", "Schreiben", Platzhaltername}));
        EXPECT_EQ(namen(), QStringList({"Lesen", "Rechnen", "Schreiben"}));
        EXPECT_EQ(g->TextMatrix(0, 0), " rechnet sicher.");
        EXPECT_FALSE(FormulierungenGeaendert);

        // Shortened, the same edit renames the area it started on, and only that one.
        editor->setFocus();
        TasteDruecken(editor, Qt::Key_End, Qt::ControlModifier);
        TasteDruecken(editor, Qt::Key_Backspace);
        TasteDruecken(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(beschriftungseditor(), nullptr);
        EXPECT_EQ(namen(), QStringList({"Lesen", kurz, "Schreiben"}));
        EXPECT_EQ(knoten(), QStringList({"Lesen", kurz, "Schreiben", Platzhaltername}));
        EXPECT_EQ(AnzahlLernbereiche, 3);
        const QByteArray datei = gespeichert();
        EXPECT_EQ(datei.count("\r\n[Lesen]\r\n"), 1);
        EXPECT_EQ(datei.count("\r\n[" + kurz.toLatin1() + "]\r\n"), 1);
        EXPECT_EQ(datei.count("\r\n[Schreiben]\r\n"), 1);
        EXPECT_EQ(datei.count("\r\n["), 3);
    }
}

TEST_F(GehalteneEingabe, FloskelGehoertDerZeileAufDerSieBegann)
{
    const QString lang(MaxFormulierungszeichen + 1, u'x');
    const QString kurz = lang.left(MaxFormulierungszeichen);
    QWidget* editor = f->txtBEingabe2->Editor();
    auto taste = [&](int t, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        return [editor, t, mod] { TasteDruecken(editor, t, mod); };
    };
    const std::vector<Weg> wege = {
        {"Klick auf einen anderen Lernbereich während der Meldung", [&] { knotenKlicken(3); }, {}, 0},
        {"Klick auf eine andere Formulierung während der Meldung", [&] { floskelKlicken(0); }, {}, 0},
        {"Esc während der Meldung", taste(Qt::Key_Escape), {}, 0},
        {"Runter", {}, taste(Qt::Key_Down), 0},
        {"Bild ab", {}, taste(Qt::Key_PageDown), 0},
        {"Umschalt+Hoch", {}, taste(Qt::Key_Up, Qt::ShiftModifier), 1},
        {"Klick auf einen anderen Lernbereich", {}, [&] { knotenKlicken(3); }, 1},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        bereicheSetzen();
        b->SetSelectedItem(2);
        b->Click();
        floskelKlicken(1); // the entry row behind the one phrase of "Rechnen"
        ASSERT_TRUE(f->txtBEingabe2->isVisible());
        f->txtBEingabe2->SetText(lang);
        ablehnenUndHalten(MeldungFloskelZuLang, weg, [&] { TasteDruecken(editor, Qt::Key_Escape); });
        if (!f->txtBEingabe2->isVisible()) {
            ADD_FAILURE() << "Der Editor ist geschlossen.";
            continue;
        }
        EXPECT_EQ(f->txtBEingabe2->Text(), lang);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(b->SelectedItem(), 2);
        EXPECT_EQ(g->Row(), 1);
        EXPECT_EQ(g->TextMatrix(0, 0), "***** rechnet sicher.");
        EXPECT_EQ(namen(), QStringList({"Lesen", "Rechnen", "Schreiben"}));
        EXPECT_EQ(Lernbereiche[2].Anzahl, 1);
        EXPECT_FALSE(FormulierungenGeaendert);

        // Shortened, the phrase is added to the area the edit started in, and only there.
        TasteDruecken(editor, Qt::Key_End, Qt::ControlModifier);
        TasteDruecken(editor, Qt::Key_Backspace);
        TasteDruecken(editor, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(f->txtBEingabe2->isHidden());
        EXPECT_EQ(Lernbereiche[1].Anzahl, 1);
        EXPECT_EQ(Lernbereiche[3].Anzahl, 1);
        ASSERT_EQ(Lernbereiche[2].Anzahl, 2);
        EXPECT_EQ(Lernbereiche[2].Floskel[2], QStringLiteral("o ") + kurz);
        EXPECT_TRUE(FormulierungenGeaendert);
    }
}

// With a real message box (closed by a timer): Return and at once a click on another area,
// whose focus change commits before Return's queued commit and close, which then run in the
// box's loop; meanwhile the focus leaves the editor and another click comes. Nothing ends
// the program or shows the message again; the edit is still held on its node afterwards.
TEST_F(GehalteneEingabe, EchteMeldungUeberstehtEingabenWaehrendSieOffenIst)
{
    const QString lang(MaxFormulierungszeichen + 1, u'z');
    QLineEdit* editor = beschriftungOeffnen(2, lang);
    ASSERT_NE(editor, nullptr);

    MeldungsHookMitSymbolSetzen({}); // real boxes from here on
    std::set<QMessageBox*> boxen;
    QStringList texte;
    QTimer wache;
    wache.setInterval(5);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || boxen.count(box))
            return;
        boxen.insert(box);
        texte << box->text();
        // What a user can do while it shows: the focus goes to the box, a click reaches the tree.
        QFocusEvent weg(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(editor, &weg);
        knotenKlicken(3);
        QFocusEvent wegMitMaus(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(editor, &wegMitMaus);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTimer::singleShot(20, box, [box] { box->button(QMessageBox::Ok)->click(); });
    });
    wache.start();
    TasteDruecken(editor, Qt::Key_Return);
    knotenKlicken(3);
    for (int i = 0; i < 50 && boxen.size() < 2; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    wache.stop();
    StandardSkripteSetzen();

    EXPECT_EQ(texte, QStringList({QString(MeldungNameZuLang).replace(QLatin1String("\r\n"), "\n")}));
    ASSERT_EQ(beschriftungseditor(), editor);
    EXPECT_EQ(editor->text(), lang);
    EXPECT_EQ(b->SelectedItem(), 2);
    EXPECT_EQ(knoten(), QStringList({"Lesen", "Rechnen", "Schreiben", Platzhaltername}));
    EXPECT_EQ(namen(), QStringList({"Lesen", "Rechnen", "Schreiben"}));
}
} // namespace
