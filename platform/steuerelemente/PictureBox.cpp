/*
 * Keeps a lasting image, bild_, that callers draw on and paintEvent copies to the screen.
 * vergroessern grows it when the widget resizes or Cls runs, and nothing here shrinks it. Cls,
 * SetBackColor and SetPicture reset it to the background colour with picture_ at the top left. The
 * mouse handlers pass positions in twips, and button and shift codes from Tasten, to the optional
 * callbacks. A flag set by a double click suppresses the Click that its release would otherwise
 * raise.
 */
#include "platform/steuerelemente/PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/Twips.h"

PictureBox::PictureBox(const QString& name, QWidget* parent)
    : QWidget(parent), hintergrund_(palette().color(QPalette::Window))
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // Opaque painting holds because bild_ is at least as large as the widget, so paintEvent covers
    // every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    vergroessern();
}

void PictureBox::vergroessern()
{
    // The size is at least 1x1, so the image is never null. For example, a 200x100 box holding a
    // 300x50 image grows it to 300x100 and keeps the old pixels at the origin.
    const QSize soll = size().expandedTo(bild_.size()).expandedTo(QSize(1, 1));
    if (soll == bild_.size())
        return;
    QImage neu(soll, QImage::Format_ARGB32_Premultiplied);
    neu.fill(hintergrund_);
    if (!bild_.isNull()) {
        QPainter p(&neu);
        p.drawImage(0, 0, bild_);
    } else if (!picture_.isNull()) {
        QPainter p(&neu);
        p.drawImage(0, 0, picture_);
    }
    bild_ = neu;
}

void PictureBox::Cls()
{
    // A box resized while hidden gets its resize event only when shown; whatever is drawn
    // after clearing must already fit the new size.
    vergroessern();
    bild_.fill(hintergrund_);
    if (!picture_.isNull()) {
        QPainter p(&bild_);
        p.drawImage(0, 0, picture_);
    }
    update();
}

void PictureBox::SetBackColor(const QColor& farbe)
{
    hintergrund_ = farbe;
    Cls();
}

void PictureBox::SetPicture(const QImage& bild)
{
    picture_ = bild;
    Cls();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, bild_);
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    vergroessern();
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    doppelklick_ = false;
    if (MouseDown)
        MouseDown(MaustastenCode(e->button()), UmschaltStatus(e->modifiers()),
                  PixelZuTwips(qRound(e->position().x())), PixelZuTwips(qRound(e->position().y())));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e)
{
    if (MouseMove)
        MouseMove(MaustastenCode(e->buttons()), UmschaltStatus(e->modifiers()),
                  PixelZuTwips(qRound(e->position().x())), PixelZuTwips(qRound(e->position().y())));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (MouseUp)
        MouseUp(MaustastenCode(e->button()), UmschaltStatus(e->modifiers()),
                PixelZuTwips(qRound(e->position().x())), PixelZuTwips(qRound(e->position().y())));
    const bool klick = e->button() == Qt::LeftButton && !doppelklick_ && rect().contains(e->position().toPoint());
    doppelklick_ = false;
    if (klick && Click)
        Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*)
{
    doppelklick_ = true;
    if (DblClick)
        DblClick();
}

void PictureBox::keyPressEvent(QKeyEvent* e)
{
    if (KeyDownVerschluckt(*e, KeyDown)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}
