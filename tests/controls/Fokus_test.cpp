// The focus taken back into a field whose edit was refused as the focus left it.
#include <QLineEdit>
#include <QWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/steuerelemente/Fokus.h"
#include "tests/controls/Eingaben.h"

namespace {

// A field whose edit is refused once when the focus leaves it, and a button to click.
struct Fenster : QObject {
    QWidget w;
    QLineEdit* feld = new QLineEdit(&w);
    QPushButton* knopf = new QPushButton(QStringLiteral("Knopf"), &w);
    bool ablehnen = true;
    int zurueck = 0; // how often the focus came back
    int klicks = 0;

    Fenster()
    {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(feld);
        l->addWidget(knopf);
        knopf->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(knopf, &QPushButton::clicked, [this] { ++klicks; });
        feld->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut && ablehnen) {
            ablehnen = false;
            FokusZurueckholen(feld, [this] { ++zurueck; });
        }
        return false;
    }

    QPoint mitte() const { return knopf->rect().center(); }
};

}

TEST(Fokus, DerKlickDerDenFokusNahmErreichtNichts)
{
    Fenster f;
    ASSERT_TRUE(Aktivieren(f.w));
    f.feld->setFocus(Qt::OtherFocusReason);
    Klicken(f.knopf, f.mitte());
    EXPECT_EQ(f.klicks, 0);
    EXPECT_EQ(f.zurueck, 0); // once the current event is done
    QApplication::processEvents();
    EXPECT_TRUE(f.feld->hasFocus());
    EXPECT_EQ(f.zurueck, 1);

    // The next click is the user's own again.
    Klicken(f.knopf, f.mitte());
    EXPECT_EQ(f.klicks, 1);
    EXPECT_TRUE(f.knopf->hasFocus());
}

// A right click comes through the window, which asks the control under it for its context
// menu right after the press: the press that took the focus opens none either.
TEST(Fokus, DerRechtsklickDerDenFokusNahmOeffnetKeinKontextmenue)
{
    Fenster f;
    int menues = 0;
    f.knopf->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(f.knopf, &QWidget::customContextMenuRequested, [&] { ++menues; });
    ASSERT_TRUE(Aktivieren(f.w));
    auto rechtsklick = [&] {
        const QPoint p = f.knopf->mapTo(&f.w, f.mitte());
        for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(art, QPointF(p), QPointF(f.w.mapToGlobal(p)), Qt::RightButton,
                          art == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QSpontaneKeyEvent::setSpontaneous(&e);
            qApp->notify(f.w.windowHandle(), &e);
        }
    };
    f.feld->setFocus(Qt::OtherFocusReason);
    rechtsklick();
    EXPECT_EQ(menues, 0);
    QApplication::processEvents();
    EXPECT_TRUE(f.feld->hasFocus());

    rechtsklick(); // the user's own again
    EXPECT_EQ(menues, 1);
}

TEST(Fokus, OhneKlickOderMitVerlorenemLoslassenBleibtKeinKlickGesperrt)
{
    // The focus moved by code or key: a click after the current event reaches its control.
    {
        Fenster f;
        ASSERT_TRUE(Aktivieren(f.w));
        f.feld->setFocus(Qt::OtherFocusReason);
        f.knopf->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(f.feld->hasFocus());
        f.ablehnen = false;
        Klicken(f.knopf, f.mitte());
        EXPECT_EQ(f.klicks, 1);
    }
    // The release went to the message box: the next move without a button, or the next
    // press, ends the swallowing.
    for (const bool bewegt : {true, false}) {
        SCOPED_TRACE(bewegt);
        Fenster f;
        ASSERT_TRUE(Aktivieren(f.w));
        f.feld->setFocus(Qt::OtherFocusReason);
        Maus(f.knopf, QEvent::MouseButtonPress, f.mitte(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(f.feld->hasFocus());
        if (bewegt) {
            QMouseEvent e(QEvent::MouseMove, QPointF(f.mitte()), QPointF(f.knopf->mapToGlobal(f.mitte())), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QSpontaneKeyEvent::setSpontaneous(&e);
            qApp->notify(f.knopf, &e);
        }
        Klicken(f.knopf, f.mitte());
        EXPECT_EQ(f.klicks, 1);
    }
}

TEST(Fokus, DasFeldBehaeltDenFokusOderIstVerschwunden)
{
    // Refused while the field keeps the focus (a key ended the edit): nothing is swallowed.
    {
        Fenster f;
        ASSERT_TRUE(Aktivieren(f.w));
        f.feld->setFocus(Qt::OtherFocusReason);
        FokusZurueckholen(f.feld);
        f.ablehnen = false;
        Klicken(f.knopf, f.mitte());
        EXPECT_EQ(f.klicks, 1);
        QApplication::processEvents();
    }
    // A field hidden meanwhile does not take the focus; the caller still hears of the end.
    {
        Fenster f;
        ASSERT_TRUE(Aktivieren(f.w));
        f.feld->setFocus(Qt::OtherFocusReason);
        f.knopf->setFocus(Qt::TabFocusReason);
        f.feld->hide();
        QApplication::processEvents();
        EXPECT_TRUE(f.knopf->hasFocus());
        EXPECT_EQ(f.zurueck, 1);
    }
}
