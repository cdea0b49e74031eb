#pragma once
// The tree view of the program's windows, as a flat list of nodes numbered from 1: node
// texts, bold type, one selected node, a drop-highlight node and a hit test. Node labels
// are edited in place (F2, or a slow click on the selected node); BeforeLabelEdit may
// refuse the edit, AfterLabelEdit may change or cancel the new text or keep the edit
// going, and an empty text keeps the old label. An edit belongs to the node it started
// on: while its editor is open, keys that reach the tree move no node, and while its
// commit waits for an answer to a message, a click on the tree acts on nothing and a
// second commit is not taken. Selecting a node by keyboard raises Click as a mouse click
// does. Mouse positions are in twips of the control; Delete or Backspace typed in the
// label editor never reach KeyUp.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeWidget>
#include <functional>

class Baumansicht : public QTreeWidget {
    Q_OBJECT
public:
    explicit Baumansicht(const QString& name, QWidget* parent = nullptr);

    int NodesCount() const { return topLevelItemCount(); }
    void NodesClear();
    void NodesAdd(const QString& text); // at the end
    QString NodeText(int index) const;
    void SetNodeText(int index, const QString& text);
    bool NodeBold(int index) const;
    void SetNodeBold(int index, bool fett);

    int SelectedItem() const; // 0 when none
    void SetSelectedItem(int index); // raises nothing
    int DropHighlight() const { return dropHighlight_; }
    void SetDropHighlight(int index); // 0 = none
    int HitTest(int X, int Y) const;  // the node at the point, 0 when none

    void StartLabelEdit(); // edits the selected node's label
    bool LabelEditing() const { return state() == QAbstractItemView::EditingState; }
    int LabelEditNode() const; // the node whose label is being edited, 0 when none

    std::function<void()> Click;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void(int Button, int Shift, int X, int Y)> MouseDown;
    std::function<void(int Button, int Shift, int X, int Y)> MouseMove;
    std::function<void(int Button, int Shift, int X, int Y)> MouseUp;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(bool& Cancel)> BeforeLabelEdit;
    std::function<void(bool& Cancel, QString& NewString)> AfterLabelEdit;

    // Called from AfterLabelEdit: the edit goes on. Nothing is taken, and the label editor
    // stays open holding the text it has, with the focus, however the edit was ended.
    void LabelEditFortsetzen() { fortsetzen_ = true; }

    // The label editor's start: it edits this node (used by the delegate).
    void LabelEditBegonnen(QWidget* editor, const QModelIndex& index);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget* editor) override;

private:
    QTreeWidgetItem* knoten(int index) const;
    QPoint aufSteuerelement(const QPoint& viewportPunkt) const;
    bool klickWaehrendFestschreiben(QMouseEvent* e);
    int dropHighlight_ = 0;
    bool gedrueckt_ = false;
    bool fortsetzen_ = false;
    bool festschreibend_ = false; // a commit of the label edit runs (and may show a message)
    bool klickVerschluckt_ = false; // a press swallowed during that commit: so is its release
    QPointer<QWidget> editor_;      // the open label editor; gone when Qt deletes it
    QPersistentModelIndex knoten_;  // the node it edits
    QPointer<QWidget> offenBleibt_; // the editor whose edit goes on
};
