/*
 * Checks the form list: FormLaden records windows in load order without duplicates,
 * FormsEntladenAb closes them from the last down to an index, and a window that refuses or is
 * destroyed is handled there.
 */
#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/steuerelemente/Forms.h"

namespace {
class Fenster : public QWidget {
public:
    bool weigern = false;
    QStringList* protokoll = nullptr;

protected:
    // Logs every close attempt, refused ones included, so the log shows the order in which closing
    // was tried.
    void closeEvent(QCloseEvent* e) override
    {
        *protokoll << objectName();
        if (weigern)
            e->ignore();
    }
};
}

TEST(Forms, LadereihenfolgeUndEntladenVonHintenBisZumZweiten)
{
    QStringList geschlossen;
    Fenster haupt, foto, vorschau;
    auto* dialog = new Fenster;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    int i = 0;
    for (Fenster* f : {&haupt, &foto, dialog, &vorschau}) {
        f->setObjectName(QStringLiteral("f%1").arg(i++));
        f->protokoll = &geschlossen;
        FormLaden(f);
    }
    FormLaden(&foto); // loading twice keeps its place
    EXPECT_EQ(Forms(), QList<QWidget*>({&haupt, &foto, dialog, &vorschau}));

    vorschau.weigern = true;
    FormsEntladenAb(1);
    // Closing runs from the back: f3 refuses and stays listed, f2 is deleted through
    // WA_DeleteOnClose, f1 closes; f0 lies below index 1 and is untouched.
    EXPECT_EQ(geschlossen, QStringList({QStringLiteral("f3"), QStringLiteral("f2"), QStringLiteral("f1")}));
    EXPECT_EQ(Forms(), QList<QWidget*>({&haupt, &vorschau}));

    // A window that is destroyed leaves the list by itself.
    auto* weiteres = new QWidget;
    FormLaden(weiteres);
    delete weiteres;
    EXPECT_EQ(Forms(), QList<QWidget*>({&haupt, &vorschau}));
    vorschau.weigern = false;
    FormsEntladenAb(0);
    EXPECT_TRUE(Forms().isEmpty());
}
