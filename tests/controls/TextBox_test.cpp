#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/steuerelemente/Fokus.h"
#include "platform/steuerelemente/TextBox.h"
#include "tests/controls/Eingaben.h"

namespace {

// A window with two text boxes and a tab-strip stand-in, counting a's Validate.
struct Fenster {
    QWidget w;
    TextBox* a = new TextBox(QStringLiteral("txtA"), &w);
    TextBox* b = new TextBox(QStringLiteral("txtB"), &w);
    QWidget* ziel = new QWidget(&w);
    int validiert = 0;

    Fenster()
    {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(a);
        l->addWidget(b);
        l->addWidget(ziel);
        ziel->setFocusPolicy(Qt::StrongFocus);
        a->Validate = [this] { ++validiert; };
    }
};

}

TEST(TextBox, ValidateEinmalJeVerlassen)
{
    Fenster f;
    ASSERT_TRUE(Aktivieren(f.w));
    f.a->setFocus(Qt::MouseFocusReason);
    f.b->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(f.validiert, 1);
    f.b->setFocus(Qt::TabFocusReason); // no second leave without a new stay
    f.ziel->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.validiert, 1);
    f.a->setFocus(Qt::TabFocusReason);
    f.ziel->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.validiert, 2);
}

TEST(TextBox, KeinValidateBeiMeldungMenueOderVerstecken)
{
    // A message box takes the activation from the window: the box keeps its stay.
    {
        Fenster f;
        ASSERT_TRUE(Aktivieren(f.w));
        f.a->setFocus(Qt::MouseFocusReason);
        QWidget meldung;
        ASSERT_TRUE(Aktivieren(meldung));
        meldung.close();
        ASSERT_TRUE(Aktivieren(f.w));
        EXPECT_EQ(f.validiert, 0);
        EXPECT_TRUE(f.a->hasFocus());
        f.b->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(f.validiert, 1);
    }
    // A menu or popup opening sends these focus reasons.
    for (const Qt::FocusReason grund : {Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        SCOPED_TRACE(int(grund));
        Fenster f;
        ASSERT_TRUE(Aktivieren(f.w));
        f.a->setFocus(Qt::MouseFocusReason);
        QFocusEvent aus(QEvent::FocusOut, grund);
        QApplication::sendEvent(f.a->Editor(), &aus);
        EXPECT_EQ(f.validiert, 0);
        f.b->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(f.validiert, 1);
    }
    // Hiding the focused box moves the focus on without a Validate, also later.
    {
        Fenster f;
        ASSERT_TRUE(Aktivieren(f.w));
        f.a->setFocus(Qt::MouseFocusReason);
        f.a->hide();
        EXPECT_FALSE(f.a->hasFocus());
        FokusVerschieben(f.ziel);
        EXPECT_EQ(f.validiert, 0);
    }
}

TEST(TextBox, FokusVerschiebenValidiertGenauEinmal)
{
    // In the active window, where setFocus also sends the box its FocusOut.
    {
        Fenster f;
        ASSERT_TRUE(Aktivieren(f.w));
        f.a->setFocus(Qt::MouseFocusReason);
        FokusVerschieben(f.ziel);
        EXPECT_EQ(f.validiert, 1);
        EXPECT_TRUE(f.ziel->hasFocus());
        FokusVerschieben(f.ziel); // nothing pending any more
        EXPECT_EQ(f.validiert, 1);
    }
    // While another window is active (a message box just showing or closing).
    {
        Fenster f;
        ASSERT_TRUE(Aktivieren(f.w));
        f.a->setFocus(Qt::MouseFocusReason);
        QWidget meldung;
        ASSERT_TRUE(Aktivieren(meldung));
        FokusVerschieben(f.ziel);
        EXPECT_EQ(f.validiert, 1);
        meldung.close();
        ASSERT_TRUE(Aktivieren(f.w));
        EXPECT_TRUE(f.ziel->hasFocus());
        EXPECT_EQ(f.validiert, 1);
    }
}

TEST(TextBox, ChangeAuchDurchCodeAberNichtFuerGleichenText)
{
    TextBox box(QStringLiteral("txtN1Eingabe"));
    EXPECT_EQ(box.objectName(), QStringLiteral("txtN1Eingabe"));
    QStringList gesehen;
    // A handler that writes the text back, as the tables' editors do with TABs.
    box.Change = [&] {
        gesehen << box.Text();
        QString t = box.Text();
        box.SetText(t.replace(QLatin1Char('\t'), QLatin1Char(' ')));
    };
    box.SetText(QStringLiteral("2"));
    box.SetText(QStringLiteral("2"));
    box.SetText(QStringLiteral("a\tb"));
    EXPECT_EQ(gesehen, QStringList({QStringLiteral("2"), QStringLiteral("a\tb"), QStringLiteral("a b")}));
    EXPECT_EQ(box.Text(), QStringLiteral("a b"));
}

TEST(TextBox, GesetzterTextZeigtSeinenAnfang)
{
    Fenster f;
    f.a->setFixedWidth(40);
    ASSERT_TRUE(Aktivieren(f.w));
    f.b->setFocus();
    f.a->SetText(QStringLiteral("Bruchrechnen und Dezimalzahlen"));
    EXPECT_EQ(f.a->SelStart(), 0);
    // Typing goes on where it is, even when a handler writes the text back.
    f.a->setFocus();
    f.a->SetSelStart(5);
    f.a->SetText(QStringLiteral("Bruchrechnen"));
    EXPECT_EQ(f.a->SelStart(), 12);
    // A cell's edit box: typing after the click appends to the cell's text.
    f.b->setFocus();
    f.a->SetZellenEditor(true);
    f.a->SetText(QStringLiteral("2"));
    f.a->setFocus();
    TasteDruecken(f.a->Editor(), Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    EXPECT_EQ(f.a->Text(), QStringLiteral("2-"));
}

TEST(TextBox, EinzeiligSchneidetZeilenumbruecheAb)
{
    Fenster f;
    ASSERT_TRUE(Aktivieren(f.w));
    f.a->SetText(QStringLiteral("abcd"));
    f.a->setFocus();
    f.a->SetSelStart(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("x\r\ny"));
    TasteDruecken(f.a->Editor(), Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(f.a->Text(), QStringLiteral("abxcd"));
    // Text that reaches the editor by other ways (dropped, middle button).
    int changes = 0;
    f.b->Change = [&] { ++changes; };
    static_cast<QLineEdit*>(f.b->Editor())->insert(QStringLiteral("1\n2"));
    EXPECT_EQ(f.b->Text(), QStringLiteral("1"));
    EXPECT_EQ(changes, 1);
}

TEST(TextBox, TastenCodesUndVerschlucken)
{
    Fenster f;
    ASSERT_TRUE(Aktivieren(f.w));
    f.a->setFocus();
    struct Fall {
        int taste;
        Qt::KeyboardModifiers mod;
        QString text;
        int code;
        int shift;
        int zeichen;
    };
    const Fall faelle[] = {
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13, 0, 13},
        {Qt::Key_Up, Qt::NoModifier, QString(), 38, 0, 0},
        {Qt::Key_Left, Qt::ShiftModifier, QString(), 37, 1, 0},
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 27, 0, 27},
        {Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), 65, 1, 65},
        {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), 46, 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.taste);
        int code = -1;
        int shift = -1;
        int zeichen = 0;
        f.a->KeyDown = [&](int& k, int s) {
            code = k;
            shift = s;
        };
        f.a->KeyPress = [&](int& a) { zeichen = a; };
        TasteDruecken(f.a->Editor(), fall.taste, fall.mod, fall.text);
        EXPECT_EQ(code, fall.code);
        EXPECT_EQ(shift, fall.shift);
        EXPECT_EQ(zeichen, fall.zeichen);
    }
    f.a->SetText(QString());
    f.a->KeyDown = [](int& k, int) {
        if (k == 'X')
            k = 0;
    };
    f.a->KeyPress = [](int& a) {
        if (a == 'y')
            a = 0;
    };
    Tippen(QStringLiteral("xyz"));
    EXPECT_EQ(f.a->Text(), QStringLiteral("z"));
}

TEST(TextBox, MehrzeiligMitCrLf)
{
    TextBox box(QStringLiteral("txtBEingabe"), nullptr, TextBox::Art::Mehrzeilig);
    box.SetText(QStringLiteral("fleißig\r\nund ruhig"));
    EXPECT_EQ(box.Text(), QStringLiteral("fleißig\r\nund ruhig"));
    // Positions count the line break as two characters.
    box.SetSelStart(9);
    EXPECT_EQ(box.SelStart(), 9);
    box.SetSelLength(3);
    EXPECT_EQ(box.SelText(), QStringLiteral("und"));
    box.SetSelText(QStringLiteral("sehr\r\n"));
    EXPECT_EQ(box.Text(), QStringLiteral("fleißig\r\nsehr\r\n ruhig"));
    box.SetSelStart(1000);
    EXPECT_EQ(box.SelStart(), box.Text().size());
}
