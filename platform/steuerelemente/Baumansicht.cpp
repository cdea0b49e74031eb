/*
 * Builds the flat node tree on QTreeWidget: node numbers map to top-level items, and Qt's key,
 * mouse and focus events go out to the std::function handlers. The delegate reports each opened
 * label editor, and the tree keeps it together with its node. commitData runs AfterLabelEdit with
 * the delegate's event filter removed. While that runs, festschreibend_ holds back closeEditor, a
 * second commit and mouse events. If the handler calls LabelEditFortsetzen, offenBleibt_ turns the
 * close that follows the commit into a refocus of the editor.
 */
#include "platform/steuerelemente/Baumansicht.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include "platform/steuerelemente/Fokus.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/Twips.h"

namespace {
// The property sits on the editor itself, so every newly created editor starts unmarked and is
// filled once.
const char* const TextGesetzt = "lkTextGesetzt";

// Creates the editor through the base class, fills it only once, and never writes to the model:
// the tree does that in commitData.
class Beschriftungseditor : public QStyledItemDelegate {
public:
    explicit Beschriftungseditor(Baumansicht* baum) : QStyledItemDelegate(baum), baum_(baum) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The tree keeps the editor it is told of here; commitData ignores commits from any other
        // editor.
        baum_->LabelEditBegonnen(editor, index);
        return editor;
    }
    // The label is put into the editor once, when it opens: a node's type or text changing
    // during the edit must not replace what the teacher has typed.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (editor->property(TextGesetzt).toBool())
            return;
        editor->setProperty(TextGesetzt, true);
        QStyledItemDelegate::setEditorData(editor, index);
    }
    // The tree takes the edit itself (Baumansicht::commitData), for the node it started on.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    Baumansicht* baum_;
};

// Only these eight keys count as moves; any other key pressed during an edit still reaches
// QTreeWidget.
bool Navigationstaste(int taste)
{
    switch (taste) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}
}

Baumansicht::Baumansicht(const QString& name, QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(name);
    setHeaderHidden(true);
    setColumnCount(1);
    // Nodes are only ever top-level items, so no branch decoration is drawn and the small
    // indentation is just a margin.
    setRootIsDecorated(false);
    setIndentation(4);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Edits start on the platform's edit key or a click on the already selected node; a double
    // click starts none.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(new Beschriftungseditor(this));
    setDragEnabled(false);
    setAutoScroll(false);
    // Mouse tracking makes mouseMoveEvent, and with it MouseMove, arrive also while no button is
    // held.
    viewport()->setMouseTracking(true);
}

QTreeWidgetItem* Baumansicht::knoten(int index) const
{
    // Node 1 is topLevelItem(0); 0, negative numbers and numbers past the count give nullptr,
    // which every caller treats as no node.
    return index >= 1 && index <= topLevelItemCount() ? topLevelItem(index - 1) : nullptr;
}

void Baumansicht::NodesClear()
{
    // Reset before clear() deletes the items, so a later SetDropHighlight does not repaint
    // whatever node then has the old number.
    dropHighlight_ = 0;
    clear();
}

void Baumansicht::NodesAdd(const QString& text)
{
    auto* k = new QTreeWidgetItem(QStringList{text});
    k->setFlags(k->flags() | Qt::ItemIsEditable);
    addTopLevelItem(k);
}

QString Baumansicht::NodeText(int index) const
{
    const QTreeWidgetItem* k = knoten(index);
    return k ? k->text(0) : QString();
}

void Baumansicht::SetNodeText(int index, const QString& text)
{
    if (QTreeWidgetItem* k = knoten(index))
        k->setText(0, text);
}

bool Baumansicht::NodeBold(int index) const
{
    const QTreeWidgetItem* k = knoten(index);
    return k && k->font(0).bold();
}

void Baumansicht::SetNodeBold(int index, bool fett)
{
    if (QTreeWidgetItem* k = knoten(index)) {
        // Starting from the control's font keeps the node's other font settings equal to the
        // tree's.
        QFont f = font();
        f.setBold(fett);
        k->setFont(0, f);
    }
}

int Baumansicht::SelectedItem() const
{
    const QTreeWidgetItem* k = currentItem();
    // The current item counts as selected; its 0-based top-level position plus one is its node
    // number.
    return k ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(k)) + 1 : 0;
}

void Baumansicht::SetSelectedItem(int index)
{
    QTreeWidgetItem* k = knoten(index);
    // A number without a node passes nullptr, which clears the current item, so SelectedItem then
    // gives 0.
    setCurrentItem(k);
    if (k)
        scrollToItem(k);
}

void Baumansicht::SetDropHighlight(int index)
{
    if (index == dropHighlight_)
        return;
    if (QTreeWidgetItem* alt = knoten(dropHighlight_))
        alt->setBackground(0, QBrush());
    // A number without a node stores 0. For example, 5 with three nodes removes the old highlight
    // and leaves DropHighlight at 0.
    dropHighlight_ = knoten(index) ? index : 0;
    if (QTreeWidgetItem* neu = knoten(dropHighlight_))
        neu->setBackground(0, palette().color(QPalette::Highlight).lighter(160));
}

int Baumansicht::HitTest(int X, int Y) const
{
    // X and Y are twips relative to the control, not to its viewport. A point on the frame falls
    // outside the viewport rectangle and gives 0.
    const QPoint p = viewport()->mapFrom(this, QPoint(TwipsZuPixel(X), TwipsZuPixel(Y)));
    if (!viewport()->rect().contains(p))
        return 0;
    QTreeWidgetItem* k = itemAt(p);
    return k ? indexOfTopLevelItem(k) + 1 : 0;
}

void Baumansicht::StartLabelEdit()
{
    if (QTreeWidgetItem* k = currentItem())
        editItem(k, 0);
}

bool Baumansicht::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // BeforeLabelEdit is asked only for triggers the view accepts or for editItem, which passes
    // AllEditTriggers, and not for events that reach edit while an editor is already open.
    if (trigger & editTriggers() || trigger == QAbstractItemView::AllEditTriggers) {
        if (state() != QAbstractItemView::EditingState && BeforeLabelEdit) {
            bool Cancel = false;
            BeforeLabelEdit(Cancel);
            if (Cancel)
                return false;
        }
    }
    return QTreeWidget::edit(index, trigger, event);
}

int Baumansicht::LabelEditNode() const
{
    // The persistent index follows the node if rows move. The result is 0 once Qt has deleted the
    // editor or the editing state has ended.
    return editor_ && LabelEditing() && knoten_.isValid() ? knoten_.row() + 1 : 0;
}

void Baumansicht::LabelEditBegonnen(QWidget* editor, const QModelIndex& index)
{
    editor_ = editor;
    knoten_ = index;
    // A new edit drops any continuation left from an earlier editor.
    offenBleibt_ = nullptr;
}

void Baumansicht::commitData(QWidget* editor)
{
    // A commit that arrives while this edit's message is open (the focus leaving the editor
    // for the box, a click) belongs to the same edit: the answer to the message decides.
    auto* zeile = qobject_cast<QLineEdit*>(editor);
    if (festschreibend_ || !zeile || editor != editor_)
        return;
    // Copies are taken first: AfterLabelEdit may show a message during which knoten_ changes or
    // the editor is deleted, and the QPointer then becomes null.
    const QPersistentModelIndex knoten = knoten_;
    const QPointer<QLineEdit> offen(zeile);
    QAbstractItemDelegate* delegat = itemDelegate();
    QString text = zeile->text();
    bool Cancel = false;
    // Reset here, so only a LabelEditFortsetzen call made inside this AfterLabelEdit counts.
    fortsetzen_ = false;
    offenBleibt_ = nullptr;
    festschreibend_ = true;
    zeile->removeEventFilter(delegat); // its focus changes during a message commit nothing
    if (AfterLabelEdit)
        AfterLabelEdit(Cancel, text);
    festschreibend_ = false;
    // The filter is put back only if the editor survived the handler.
    if (offen)
        offen->installEventFilter(delegat);
    const bool weiter = fortsetzen_;
    fortsetzen_ = false;
    if (weiter) {
        // The delegate's close right after this commit finds the editor here and keeps it open; no
        // text is written.
        offenBleibt_ = offen.data();
        return;
    }
    // If the handler sets NewString to "Klasse 5b", that text is written. An empty string, Cancel
    // or a node removed in the meantime leaves the label unchanged.
    if (!Cancel && !text.isEmpty() && knoten.isValid())
        model()->setData(knoten, text);
}

void Baumansicht::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // While a commit waits for its message, that commit decides whether the editor closes.
    if (festschreibend_ && editor && editor == editor_)
        return;
    // The delegate closes the editor right after every commit; Escape still closes it.
    const bool bleibt = editor && editor == offenBleibt_ && hint != QAbstractItemDelegate::RevertModelCache;
    // Cleared on every close, so a continuation covers exactly one close.
    offenBleibt_ = nullptr;
    if (bleibt) {
        FokusZurueckholen(editor);
        return;
    }
    QTreeWidget::closeEditor(editor, hint);
}

QPoint Baumansicht::aufSteuerelement(const QPoint& viewportPunkt) const
{
    const QPoint p = viewport()->mapTo(this, viewportPunkt);
    return QPoint(PixelZuTwips(p.x()), PixelZuTwips(p.y()));
}

void Baumansicht::keyPressEvent(QKeyEvent* e)
{
    if (KeyDownVerschluckt(*e, KeyDown)) {
        e->accept();
        return;
    }
    // Keys the label editor leaves to the tree move no node under the edit.
    if (LabelEditing() && Navigationstaste(e->key())) {
        e->accept();
        return;
    }
    // Taken before the base class moves the current item, so a move made by keyboard can raise
    // Click.
    const int vorher = SelectedItem();
    QTreeWidget::keyPressEvent(e);
    const int code = ZeichenCode(*e);
    // A key that yields a character code raises KeyPress instead of Click, even when QTreeWidget's
    // keyboard search moved the selection with it.
    if (code != 0 && KeyPress && state() != QAbstractItemView::EditingState) {
        int k = code;
        KeyPress(k);
    } else if (SelectedItem() != vorher && Click) {
        Click();
    }
}

void Baumansicht::keyReleaseEvent(QKeyEvent* e)
{
    // A key released in the label editor comes up to the tree when the editor ignores it.
    if (e->isAutoRepeat() || state() == QAbstractItemView::EditingState || QApplication::focusWidget() != this) {
        e->ignore();
        return;
    }
    const int code = TastenCode(*e);
    if (code != 0 && KeyUp) {
        int k = code;
        KeyUp(k, UmschaltStatus(e->modifiers()));
    }
}

bool Baumansicht::klickWaehrendFestschreiben(QMouseEvent* e)
{
    // A click that comes while a label edit's message is open acts on nothing; so do the
    // moves and the release of a press swallowed then. The next press passes.
    const bool druck = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    // Example: a press during the commit sets the flag; after the commit, its moves and release
    // are still swallowed, and the release clears the flag. A new press always clears it and
    // passes.
    if (festschreibend_) {
        if (druck)
            klickVerschluckt_ = true;
    } else if (!klickVerschluckt_ || druck) {
        klickVerschluckt_ = false;
        return false;
    }
    if (e->type() == QEvent::MouseButtonRelease)
        klickVerschluckt_ = false;
    // Cleared so that a swallowed release can never complete a Click.
    gedrueckt_ = false;
    e->accept();
    return true;
}

void Baumansicht::mousePressEvent(QMouseEvent* e)
{
    if (klickWaehrendFestschreiben(e))
        return;
    // Click needs a left press and a left release both seen here.
    gedrueckt_ = e->button() == Qt::LeftButton;
    QTreeWidget::mousePressEvent(e);
    if (MouseDown) {
        const QPoint p = aufSteuerelement(e->position().toPoint());
        MouseDown(MaustastenCode(e->button()), UmschaltStatus(e->modifiers()), p.x(), p.y());
    }
}

void Baumansicht::mouseMoveEvent(QMouseEvent* e)
{
    if (klickWaehrendFestschreiben(e))
        return;
    // No selection follows the held button: the press chose the node.
    if (MouseMove) {
        const QPoint p = aufSteuerelement(e->position().toPoint());
        MouseMove(MaustastenCode(e->buttons()), UmschaltStatus(e->modifiers()), p.x(), p.y());
    }
}

void Baumansicht::mouseReleaseEvent(QMouseEvent* e)
{
    if (klickWaehrendFestschreiben(e))
        return;
    QTreeWidget::mouseReleaseEvent(e);
    if (MouseUp) {
        const QPoint p = aufSteuerelement(e->position().toPoint());
        MouseUp(MaustastenCode(e->button()), UmschaltStatus(e->modifiers()), p.x(), p.y());
    }
    const bool klick = gedrueckt_ && e->button() == Qt::LeftButton;
    gedrueckt_ = false;
    // A release over empty space raises no Click.
    if (klick && Click && itemAt(e->position().toPoint()))
        Click();
}

void Baumansicht::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (klickWaehrendFestschreiben(e))
        return;
    QTreeWidget::mouseDoubleClickEvent(e);
}

void Baumansicht::focusInEvent(QFocusEvent* e)
{
    QTreeWidget::focusInEvent(e);
    if (FokusGrundZaehlt(e->reason()) && GotFocus)
        GotFocus();
}

void Baumansicht::focusOutEvent(QFocusEvent* e)
{
    QTreeWidget::focusOutEvent(e);
    if (FokusGrundZaehlt(e->reason()) && LostFocus)
        LostFocus();
}
