#include "platform/steuerelemente/ComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/steuerelemente/Fokus.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/Textvergleich.h"

ComboBox::ComboBox(const QString& name, QWidget* parent, Art art, bool sortiert)
    : QComboBox(parent), art_(art), sortiert_(sortiert)
{
    setObjectName(name);
    if (art_ == Art::Eingabe) {
        setEditable(true);
        // Exact comparisons are the handlers' business: no completion, no insertion.
        setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (intern_)
                return;
            listIndex_ = -1; // a typed text is no chosen entry, also when it equals one
            if (Change)
                Change();
        });
    }
    connect(this, &QComboBox::activated, this, [this](int index) { gewaehlt(index); });
    fokus_ = new FokusBeobachter(this, this);
    fokus_->Weiterleiten(Validate, GotFocus, LostFocus);
}

ComboBox::~ComboBox()
{
    // The handlers are gone before QWidget clears the focus.
    removeEventFilter(fokus_);
    if (lineEdit())
        disconnect(lineEdit(), nullptr, this, nullptr);
}

void ComboBox::anzeigen()
{
    ++intern_;
    setCurrentIndex(listIndex_);
    if (art_ == Art::Eingabe)
        setEditText(listIndex_ >= 0 ? itemText(listIndex_) : QString());
    --intern_;
}

void ComboBox::gewaehlt(int index)
{
    if (intern_ || index == listIndex_)
        return;
    listIndex_ = index;
    if (art_ == Art::Eingabe) {
        ++intern_;
        setEditText(itemText(index));
        --intern_;
    }
    if (Click)
        Click();
}

void ComboBox::AddItem(const QString& text, int index)
{
    int pos = count();
    if (sortiert_) {
        for (int i = 0; i < count(); ++i) {
            if (TextVergleichen(text, itemText(i)) < 0) {
                pos = i;
                break;
            }
        }
    } else if (index >= 0 && index < count()) {
        pos = index;
    }
    einfuegen(pos, {text});
    newIndex_ = pos;
}

void ComboBox::AddItems(const QStringList& texte, const QList<int>& daten)
{
    const int m = int(texte.size());
    if (m == 0)
        return;
    const int n = count();
    std::vector<int> ziel(m); // where new entry k ends
    if (sortiert_) {
        // AddItem puts an entry behind every entry it does not sort before, so one after the
        // other gives the old entries (in order already) merged with the new ones sorted
        // stably, an old entry first among equals.
        std::vector<QCollatorSortKey> alt;
        alt.reserve(n);
        for (int i = 0; i < n; ++i)
            alt.push_back(TextSchluessel(itemText(i)));
        std::vector<QCollatorSortKey> neu;
        neu.reserve(m);
        for (const QString& t : texte)
            neu.push_back(TextSchluessel(t));
        std::vector<int> folge(m);
        std::iota(folge.begin(), folge.end(), 0);
        std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return neu[a].compare(neu[b]) < 0; });
        int i = 0;
        for (int k = 0; k < m; ++k) {
            while (i < n && neu[folge[k]].compare(alt[i]) >= 0)
                ++i;
            ziel[folge[k]] = i + k;
        }
    } else {
        std::iota(ziel.begin(), ziel.end(), n);
    }
    // The new entries in runs of neighbours, each run inserted at once where it ends, top
    // down: what lies above a run is in its place already.
    std::vector<int> folge(m);
    std::iota(folge.begin(), folge.end(), 0);
    std::sort(folge.begin(), folge.end(), [&](int a, int b) { return ziel[a] < ziel[b]; });
    for (int k = 0; k < m;) {
        int e = k + 1;
        while (e < m && ziel[folge[e]] == ziel[folge[e - 1]] + 1)
            ++e;
        QStringList lauf;
        lauf.reserve(e - k);
        for (int j = k; j < e; ++j)
            lauf << texte[folge[j]];
        einfuegen(ziel[folge[k]], lauf);
        k = e;
    }
    if (!daten.isEmpty())
        for (int k = 0; k < m; ++k)
            SetItemData(ziel[k], daten.value(k));
    newIndex_ = ziel[m - 1];
}

void ComboBox::einfuegen(int pos, const QStringList& texte)
{
    const QString getippt = art_ == Art::Eingabe ? lineEdit()->text() : QString();
    ++intern_;
    insertItems(pos, texte);
    if (listIndex_ >= pos)
        listIndex_ += int(texte.size());
    // Qt chooses the first entry by itself; the choice stays as it was.
    if (currentIndex() != listIndex_) {
        setCurrentIndex(listIndex_);
        if (art_ == Art::Eingabe && listIndex_ < 0)
            setEditText(getippt);
    }
    --intern_;
}

void ComboBox::Clear()
{
    ++intern_;
    clear();
    listIndex_ = -1;
    newIndex_ = -1;
    if (art_ == Art::Eingabe)
        setEditText(QString());
    --intern_;
}

QString ComboBox::List(int index) const
{
    return itemText(index);
}

int ComboBox::ItemData(int index) const
{
    return itemData(index).toInt();
}

void ComboBox::SetItemData(int index, int wert)
{
    if (index >= 0 && index < count())
        setItemData(index, wert);
}

void ComboBox::SetListIndex(int index)
{
    if (index < -1 || index >= count() || index == listIndex_)
        return;
    listIndex_ = index;
    anzeigen();
    if (Click)
        Click();
}

QString ComboBox::Text() const
{
    if (art_ == Art::Eingabe)
        return lineEdit()->text();
    return listIndex_ >= 0 ? itemText(listIndex_) : QString();
}

void ComboBox::SetText(const QString& text)
{
    if (art_ == Art::NurListe) {
        // A list-only box can show nothing but its entries.
        const int gefunden = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (gefunden >= 0)
            SetListIndex(gefunden);
        return;
    }
    if (text == Text())
        return;
    if (listIndex_ >= 0 && text != itemText(listIndex_))
        listIndex_ = -1;
    ++intern_;
    setEditText(text);
    --intern_;
    if (Change)
        Change();
}

int ComboBox::SelStart() const
{
    if (art_ == Art::NurListe)
        return 0;
    const QLineEdit* f = lineEdit();
    return f->hasSelectedText() ? f->selectionStart() : f->cursorPosition();
}

void ComboBox::SetSelStart(int start)
{
    if (art_ == Art::NurListe)
        return;
    lineEdit()->setCursorPosition(qBound(0, start, static_cast<int>(lineEdit()->text().size())));
    lineEdit()->deselect();
}

int ComboBox::SelLength() const
{
    return art_ == Art::NurListe ? 0 : static_cast<int>(lineEdit()->selectedText().size());
}

void ComboBox::SetSelLength(int laenge)
{
    if (art_ == Art::NurListe)
        return;
    const int anfang = SelStart();
    const int rest = static_cast<int>(lineEdit()->text().size()) - anfang;
    lineEdit()->setSelection(anfang, qBound(0, laenge, rest));
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    if (KeyDownVerschluckt(*e, KeyDown)) {
        e->accept();
        return;
    }
    if (TastenCode(*e) == Taste::Return) {
        // Qt would pick an entry that matches without regard to case; a dialog's
        // default button may still take the key.
        e->ignore();
        return;
    }
    if (KeyPressVerschluckt(*e, KeyPress)) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}
