#pragma once
// A command button as the program's windows use it: its caption wraps onto further
// lines when the button is too narrow, and Return or Enter presses it while it has
// the focus (the buttons are not autoDefault, so Qt itself would ignore Return).
#include <QPushButton>

class Knopf : public QPushButton {
public:
    explicit Knopf(const QString& text, QWidget* eltern = nullptr);
    Knopf(const QIcon& symbol, const QString& text, QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
