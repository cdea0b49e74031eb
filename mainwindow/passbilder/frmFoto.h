#pragma once
// The photo window: a small window on top of all others that shows the current
// student's passport photo while the photo option is on. It never takes the focus.
#include <QRect>
#include <QWidget>

class QLabel;

class frmFoto : public QWidget {
    Q_OBJECT
public:
    explicit frmFoto(QWidget* parent = nullptr);

    QLabel* picFoto = nullptr; // stretches the photo over the client area

    void Form_Resize();
    void Form_Unload();

    // Hidden and shown again by the layout, the window keeps the place and size the user
    // gave it, also where a window manager would place it anew.
    void Verbergen();
    void Zeigen();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QRect platz_; // client geometry when it was last hidden
};

// The photo window, loaded on first use (owned by the main window when there is one).
frmFoto* Fotofenster();
// The loaded photo window, nullptr while there is none.
frmFoto* FotofensterGeladen();
// For the layout: shows the window without activating it, or hides it; hiding loads
// nothing.
void FotofensterZeigen(bool sichtbar);
