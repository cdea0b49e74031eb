#pragma once
// Key codes, shift states and mouse buttons as the event handlers receive them: the
// codes of the platform the program was designed on (Return 13, cursor up 38, ...).
#include <Qt>
#include <functional>

class QKeyEvent;

namespace Taste {
constexpr int Ruecktaste = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Umschalt = 16;
constexpr int Strg = 17;
constexpr int Alt = 18;
constexpr int Escape = 27;
constexpr int Leer = 32;
constexpr int BildHoch = 33;
constexpr int BildRunter = 34;
constexpr int Ende = 35;
constexpr int Pos1 = 36;
constexpr int Links = 37;
constexpr int Hoch = 38;
constexpr int Rechts = 39;
constexpr int Runter = 40;
constexpr int Einfg = 45;
constexpr int Entf = 46;
constexpr int F1 = 112;
}

// Shift argument of KeyDown/MouseDown: a sum of these.
namespace Umschaltung {
constexpr int Shift = 1;
constexpr int Strg = 2;
constexpr int Alt = 4;
}

// Button argument of MouseDown/MouseUp.
namespace Maustaste {
constexpr int Links = 1;
constexpr int Rechts = 2;
constexpr int Mitte = 4;
}

// 0 for keys without a code (the handler is then not asked).
int TastenCode(const QKeyEvent& e);
// The character code for KeyPress, 0 when the key types nothing.
int ZeichenCode(const QKeyEvent& e);
int UmschaltStatus(Qt::KeyboardModifiers m);
int MaustastenCode(Qt::MouseButton b);  // the button that changed
int MaustastenCode(Qt::MouseButtons b); // the buttons held

// A key press offered to a control's handlers: KeyDown with the key's code (not for Tab
// or keys without a code), KeyPress with the typed character. True when the handler set
// the code to 0, which swallows the key.
bool KeyDownVerschluckt(const QKeyEvent& e, const std::function<void(int& KeyCode, int Shift)>& KeyDown);
bool KeyPressVerschluckt(const QKeyEvent& e, const std::function<void(int& KeyAscii)>& KeyPress);
