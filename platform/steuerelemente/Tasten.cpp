/*
 * Translates Qt key events, modifiers and mouse buttons into the numeric codes of Tasten.h. It
 * also runs a control's KeyDown or KeyPress callback on a copy of the code and reports whether the
 * callback set it to 0.
 */
#include "platform/steuerelemente/Tasten.h"

#include <QKeyEvent>

int TastenCode(const QKeyEvent& e)
{
    const int k = e.key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k; // Qt uses the same codes for letters and digits
    // Function keys map in order: Key_F5 gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return Taste::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return Taste::Ruecktaste;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Key_Backtab and is reported as plain Tab; the shift state travels
    // separately.
    case Qt::Key_Backtab: return Taste::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Taste::Return;
    case Qt::Key_Shift: return Taste::Umschalt;
    case Qt::Key_Control: return Taste::Strg;
    case Qt::Key_Alt: return Taste::Alt;
    case Qt::Key_Escape: return Taste::Escape;
    case Qt::Key_Space: return Taste::Leer;
    case Qt::Key_PageUp: return Taste::BildHoch;
    case Qt::Key_PageDown: return Taste::BildRunter;
    case Qt::Key_End: return Taste::Ende;
    case Qt::Key_Home: return Taste::Pos1;
    case Qt::Key_Left: return Taste::Links;
    case Qt::Key_Up: return Taste::Hoch;
    case Qt::Key_Right: return Taste::Rechts;
    case Qt::Key_Down: return Taste::Runter;
    case Qt::Key_Insert: return Taste::Einfg;
    case Qt::Key_Delete: return Taste::Entf;
    default: return 0;
    }
}

int ZeichenCode(const QKeyEvent& e)
{
    const QString t = e.text();
    // Keys that type nothing, and text longer than one UTF-16 unit, give 0, so KeyPress is not
    // called for them.
    if (t.size() != 1)
        return 0;
    const char16_t z = t.at(0).unicode();
    // Delete types nothing on the designed platform; Tab moves the focus instead.
    if (z == 0x7F || z == u'\t')
        return 0;
    return z;
}

int UmschaltStatus(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= Umschaltung::Shift;
    if (m & Qt::ControlModifier)
        s |= Umschaltung::Strg;
    if (m & Qt::AltModifier)
        s |= Umschaltung::Alt;
    return s;
}

int MaustastenCode(Qt::MouseButton b)
{
    // A single button goes through the flags overload; RightButton, for example, gives 2.
    return MaustastenCode(Qt::MouseButtons(b));
}

int MaustastenCode(Qt::MouseButtons b)
{
    int c = 0;
    if (b & Qt::LeftButton)
        c |= Maustaste::Links;
    if (b & Qt::RightButton)
        c |= Maustaste::Rechts;
    if (b & Qt::MiddleButton)
        c |= Maustaste::Mitte;
    return c;
}

bool KeyDownVerschluckt(const QKeyEvent& e, const std::function<void(int& KeyCode, int Shift)>& KeyDown)
{
    const int code = TastenCode(e);
    // Tab never reaches KeyDown, so no handler can swallow focus movement.
    if (code == 0 || code == Taste::Tab || !KeyDown)
        return false;
    int k = code;
    KeyDown(k, UmschaltStatus(e.modifiers()));
    // The handler may change the code, but only 0 counts as swallowing; any other new value is
    // dropped.
    return k == 0;
}

bool KeyPressVerschluckt(const QKeyEvent& e, const std::function<void(int& KeyAscii)>& KeyPress)
{
    const int zeichen = ZeichenCode(e);
    if (zeichen == 0 || !KeyPress)
        return false;
    int a = zeichen;
    KeyPress(a);
    return a == 0;
}
