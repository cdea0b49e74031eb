#pragma once
// The picture box: a widget that keeps what is drawn on it. Drawing goes to its picture
// (Bild(), a QImage at least as large as the box, kept when the box is resized); Cls
// grows it to the box's present size and clears it to the background colour and the
// loaded picture. Positions of the mouse events are in twips of the box.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& name, QWidget* parent = nullptr);

    QImage& Bild() { return bild_; }
    // Call after drawing on Bild(), so that the box shows it.
    void Anzeigen() { update(); }
    void Cls();

    QColor BackColor() const { return hintergrund_; }
    void SetBackColor(const QColor& farbe); // clears the box as Cls does
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& bild); // drawn at the top left corner, unscaled

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int Button, int Shift, int X, int Y)> MouseDown;
    std::function<void(int Button, int Shift, int X, int Y)> MouseMove;
    std::function<void(int Button, int Shift, int X, int Y)> MouseUp;
    std::function<void(int& KeyCode, int Shift)> KeyDown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void vergroessern(); // grows the picture to the box, keeping its content

    QImage bild_;
    QImage picture_;
    QColor hintergrund_;
    bool doppelklick_ = false;
};
