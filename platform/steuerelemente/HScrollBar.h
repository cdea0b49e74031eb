#pragma once
// The horizontal scroll bar: a 16-bit minimum, maximum and value, a click on an arrow or
// into the bar steps the value by 1. Change runs for every change of the value, also
// when code sets it or a new range moves it. KeyDown may swallow a key by setting its
// code to 0; the bar's own key handling then does not run. Setting one end of the range
// past the other moves the other with it (set the maximum first, then the minimum).
// Position and size go through Twips.h.
#include <QScrollBar>
#include <functional>

class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit HScrollBar(const QString& name, QWidget* parent = nullptr);

    int Min() const { return minimum(); }
    void SetMin(int wert);
    int Max() const { return maximum(); }
    void SetMax(int wert);
    int Value() const { return value(); }
    void SetValue(int wert); // brought into the range

    std::function<void()> Change;
    std::function<void(int& KeyCode, int Shift)> KeyDown;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
