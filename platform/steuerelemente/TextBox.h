#pragma once
// The text box of the program's windows, single-line or multi-line (chosen when it is
// created). Its handlers are plain callbacks, named after the events they serve:
// Change runs for every change of the text, by the user or by code, but not when code
// sets the same text; Validate runs once when the focus leaves the box (see Fokus.h);
// KeyDown and KeyPress may swallow a key by setting its code to 0.
// The multi-line box reads and writes its line breaks as CR LF, and its caret positions
// count a line break as two characters, as the stored texts do.
#include <QWidget>
#include <functional>

class FokusBeobachter;
class QColor;

class TextBox : public QWidget {
    Q_OBJECT
public:
    enum class Art { Einzeilig, Mehrzeilig };

    explicit TextBox(const QString& name, QWidget* parent = nullptr, Art art = Art::Einzeilig);
    ~TextBox() override;

    bool MultiLine() const { return art_ == Art::Mehrzeilig; }

    QString Text() const;
    void SetText(const QString& text);

    // Caret and selection, 0-based. A start beyond the end puts the caret at the end.
    int SelStart() const;
    void SetSelStart(int start);     // also clears the selection
    int SelLength() const;
    void SetSelLength(int laenge);   // from SelStart on
    QString SelText() const;
    void SetSelText(const QString& text); // replaces the selection

    QColor ForeColor() const;
    void SetForeColor(const QColor& farbe);

    // An edit box laid over a grid cell: a set text keeps the caret at its end, so typing
    // after a click on the cell appends ("2" then "-" gives "2-").
    void SetZellenEditor(bool ja) { zellenEditor_ = ja; }

    // Hides the box as a cancel: no Validate runs, and when the box held the focus it goes
    // to `zurueck` (the table under a cell's edit box), not to the next control in the tab
    // order, where the following keys would change something else.
    void Abbrechen(QWidget* zurueck);

    // The inner editor that holds the keyboard focus.
    QWidget* Editor() const { return editor_; }

    QSize sizeHint() const override;

    std::function<void()> Change;
    std::function<void()> Validate;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> DblClick;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool tasteVorab(QKeyEvent* e); // true when a handler swallowed the key
    void textGeaendert();
    int zuAussen(int innen) const; // caret position inner -> CR LF counting
    int zuInnen(int aussen) const;
    QString innenText() const;

    Art art_;
    QWidget* editor_ = nullptr;
    FokusBeobachter* fokus_ = nullptr;
    QString letzterText_;
    bool codeSetzt_ = false;
    bool zellenEditor_ = false;
};
