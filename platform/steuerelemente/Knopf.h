#pragma once
// A command button whose caption wraps onto further lines when the button is too
// narrow for it, as the designed buttons do, instead of being cut at both ends.
#include <QPushButton>

class Knopf : public QPushButton {
public:
    Knopf(const QString& text, QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};
