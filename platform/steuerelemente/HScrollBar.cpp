/*
 * A QScrollBar whose range and value are clamped to signed 16 bits, with callbacks for value
 * changes and keys.
 */
#include "platform/steuerelemente/HScrollBar.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/steuerelemente/Tasten.h"

namespace {
int sechzehnBit(int wert)
{
    // Values outside -32768..32767 take the nearer end, e.g. 40000 becomes 32767.
    return std::clamp(wert, -32768, 32767);
}
}

HScrollBar::HScrollBar(const QString& name, QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setRange(0, 32767);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (Change)
            Change();
    });
}

void HScrollBar::SetMin(int wert)
{
    setMinimum(sechzehnBit(wert));
}

void HScrollBar::SetMax(int wert)
{
    setMaximum(sechzehnBit(wert));
}

void HScrollBar::SetValue(int wert)
{
    setValue(sechzehnBit(wert));
}

void HScrollBar::keyPressEvent(QKeyEvent* e)
{
    // A key swallowed by the KeyDown handler is consumed here and never reaches QScrollBar.
    if (KeyDownVerschluckt(*e, KeyDown)) {
        e->accept();
        return;
    }
    QScrollBar::keyPressEvent(e);
}
