#pragma once
// Every message box of the program goes through MsgBox. Tests script the expected
// messages through the seam below; an unexpected message fails the test at once.
#include <QString>
class QWidget;
#include <functional>
#include <optional>

enum class Knoepfe { OK, JaNein, JaNeinAbbrechen };
enum class Antwort { OK, Ja, Nein, Abbrechen };

// titel: none given = "Leistungskontor"; an empty text = no title. CR and CR LF are line breaks.
Antwort MsgBox(const QString& text, Knoepfe knoepfe = Knoepfe::OK,
               std::optional<QString> titel = std::nullopt, bool information = false);

// The window a message box belongs to and is centred on: the modal dialog that asks,
// else the active window, else the program's main window; never the bare screen.
QWidget* MeldungsEltern();

// Seam: when set, MsgBox asks it instead of showing a window.
// It receives the text, the buttons and the title as it would be shown.
using MeldungsHook = std::function<Antwort(const QString& text, Knoepfe knoepfe, const QString& titel)>;
void MeldungsHookSetzen(MeldungsHook hook);

// The same seam for tests that also check the information icon.
using MeldungsHookMitSymbol =
    std::function<Antwort(const QString& text, Knoepfe knoepfe, const QString& titel, bool information)>;
void MeldungsHookMitSymbolSetzen(MeldungsHookMitSymbol hook);
