#include "mainwindow/passbilder/frmFoto.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QWindow>

#include "gradebook/Definitionen.h"
#include "mainwindow/passbilder/Passbild.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/Forms.h"
#include "platform/steuerelemente/Twips.h"

namespace {
QPointer<frmFoto>& geladen()
{
    static QPointer<frmFoto> fenster;
    return fenster;
}
}

frmFoto::frmFoto(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmFoto"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Passbild:"));
    resize(TwipsZuPixel(2445), TwipsZuPixel(3240));
    picFoto = new QLabel(this);
    picFoto->setObjectName(QStringLiteral("picFoto"));
    picFoto->setScaledContents(true);
    picFoto->setGeometry(rect());
}

void frmFoto::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

// The height governs: the window keeps the 3:4 shape of a passport photo.
void frmFoto::Form_Resize()
{
    if (!LayoutBereit)
        return;
    LayoutBereit = false;
    const QRect aussen = frameGeometry();
    if (aussen.height() > 0 && float(aussen.width()) / float(aussen.height()) != 0.75f) {
        const int rahmen = aussen.width() - width();
        resize(RundenGerade(0.75 * aussen.height()) - rahmen, height());
    }
    picFoto->setGeometry(rect());
    PassbildAnzeigen();
    LayoutBereit = true;
}

void frmFoto::closeEvent(QCloseEvent* e)
{
    // Unloaded: the next use loads a new window.
    if (geladen() == this)
        geladen() = nullptr;
    Form_Unload();
    e->accept();
}

// Closing the window switches the photo option off.
void frmFoto::Form_Unload()
{
    if (!Hauptfenster || !Hauptfenster->cbPassbild)
        return;
    {
        // The click handling runs once, here, however the box reports the change.
        const QSignalBlocker sperre(Hauptfenster->cbPassbild);
        Hauptfenster->cbPassbild->setChecked(false);
    }
    Hauptfenster->cbPassbild_Click();
}

frmFoto* Fotofenster()
{
    if (!geladen()) {
        geladen() = new frmFoto(Hauptfenster);
        FormLaden(geladen());
        PassbildZeigenIn(*geladen());
    }
    return geladen();
}

frmFoto* FotofensterGeladen()
{
    return geladen();
}

void frmFoto::Verbergen()
{
    if (!isVisible())
        return;
    platz_ = geometry();
    hide();
}

void frmFoto::Zeigen()
{
    if (isVisible())
        return;
    // A window the user moved through the window manager has no position of its own
    // for Qt; without one, it would be placed anew on every show.
    if (platz_.isValid() && windowHandle())
        windowHandle()->setGeometry(platz_);
    show();
}

void FotofensterZeigen(bool sichtbar)
{
    if (sichtbar)
        Fotofenster()->Zeigen();
    else if (geladen())
        geladen()->Verbergen();
}
