#pragma once
// The combo box of the program's windows: a sorted or unsorted list whose entries carry
// item data, either restricted to its entries or accepting typed text.
// ListIndex is the chosen entry, -1 when none is chosen, also while the user has typed
// a text. Click runs when the choice changes, by the user or by code; filling (AddItem)
// and clearing (Clear) run no handler. Change runs for typed text and for Text set by
// code. Return goes to KeyDown and never picks an entry by itself.
#include <QComboBox>
#include <functional>

class FokusBeobachter;

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    enum class Art { Eingabe, NurListe };

    explicit ComboBox(const QString& name, QWidget* parent = nullptr, Art art = Art::Eingabe,
                      bool sortiert = false);
    ~ComboBox() override;

    bool Sorted() const { return sortiert_; }

    // Adds an entry at index (-1 = at the end); a sorted list ignores index and inserts
    // the entry in its order. NewIndex is where it went.
    void AddItem(const QString& text, int index = -1);
    // Adds the entries (each with its item data when `daten` is given) at the end, or in
    // their order in a sorted list: the same entries, order, choice and NewIndex as AddItem
    // and SetItemData(NewIndex(), ...) one after the other, but a sorted list is sorted once.
    void AddItems(const QStringList& texte, const QList<int>& daten = {});
    void Clear();
    int NewIndex() const { return newIndex_; }
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ItemData(int index) const;
    void SetItemData(int index, int wert);

    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index); // -1 chooses none and empties the text

    // The typed or chosen text.
    QString Text() const;
    void SetText(const QString& text);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int laenge);

    std::function<void()> Click;
    std::function<void()> Change;
    std::function<void()> Validate;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void anzeigen(); // shows listIndex_ in the Qt box without raising anything
    void einfuegen(int pos, const QStringList& texte); // at pos, the choice kept, nothing raised
    void gewaehlt(int index); // the user chose an entry

    Art art_;
    bool sortiert_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    int intern_ = 0; // > 0 while this class changes the Qt box itself
    FokusBeobachter* fokus_ = nullptr;
};
