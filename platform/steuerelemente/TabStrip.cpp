/*
 * Lays a QTabBar across the top of the widget and keeps tab_, the current index, beside one page
 * pointer per tab; seitenZeigen shows only the page of tab_. Changes reach tab_ either from SetTab
 * or from the bar's currentChanged signal through gewechselt. The intern_ counter marks changes
 * the strip makes itself, so the signal path ignores them and Click runs once per change.
 * paintEvent draws the tab-widget frame below the bar.
 */
#include "platform/steuerelemente/TabStrip.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

TabStrip::TabStrip(const QString& name, QWidget* parent) : QWidget(parent), leiste_(new QTabBar(this))
{
    setObjectName(name);
    // By default the tab bar takes the focus by the Tab key only.
    leiste_->setFocusPolicy(Qt::StrongFocus);
    leiste_->setDrawBase(false);
    // Like the designed tab strip, all five tabs share the width and stay visible;
    // a caption that does not fit is shortened rather than scrolled out of view.
    leiste_->setExpanding(true);
    leiste_->setUsesScrollButtons(false);
    leiste_->setElideMode(Qt::ElideRight);
    setFocusProxy(leiste_);
    connect(leiste_, &QTabBar::currentChanged, this, [this](int tab) { gewechselt(tab); });
}

TabStrip::~TabStrip()
{
    // Cuts the signal before the bar, a child widget, is destroyed in the QWidget destructor,
    // after this object's members are already gone.
    disconnect(leiste_, nullptr, this, nullptr);
}

int TabStrip::TabHinzufuegen(const QString& beschriftung)
{
    // Without the counter, the first addTab would emit currentChanged(0) and gewechselt would call
    // Click. Instead, tab_ is read from currentIndex below.
    ++intern_; // the first tab becomes current by itself
    const int tab = leiste_->addTab(beschriftung);
    --intern_;
    seiten_.push_back(nullptr);
    if (tab_ < 0)
        tab_ = leiste_->currentIndex();
    leiste_->setGeometry(0, 0, width(), leiste_->sizeHint().height());
    return tab;
}

int TabStrip::Tabs() const
{
    return leiste_->count();
}

QString TabStrip::TabCaption(int tab) const
{
    return leiste_->tabText(tab);
}

void TabStrip::SetTabCaption(int tab, const QString& beschriftung)
{
    leiste_->setTabText(tab, beschriftung);
}

void TabStrip::SeiteSetzen(int tab, QWidget* seite)
{
    if (tab < 0 || tab >= Tabs())
        return;
    seiten_[tab] = seite;
    if (seite && seite->parentWidget() != this)
        seite->setParent(this);
    seitenZeigen();
}

QWidget* TabStrip::Seite(int tab) const
{
    return tab >= 0 && tab < Tabs() ? seiten_[tab] : nullptr;
}

void TabStrip::SetTab(int tab)
{
    if (tab < 0 || tab >= Tabs() || tab == tab_)
        return;
    ++intern_;
    leiste_->setCurrentIndex(tab);
    --intern_;
    const int vorher = tab_;
    tab_ = tab;
    seitenZeigen();
    if (Click)
        Click(vorher);
}

void TabStrip::gewechselt(int tab)
{
    if (intern_ || tab == tab_ || tab < 0)
        return;
    const int vorher = tab_;
    tab_ = tab;
    seitenZeigen();
    if (Click)
        Click(vorher);
}

void TabStrip::seitenZeigen()
{
    for (int i = 0; i < static_cast<int>(seiten_.size()); ++i)
        if (seiten_[i])
            seiten_[i]->setVisible(i == tab_);
}

void TabStrip::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    leiste_->setGeometry(0, 0, width(), leiste_->sizeHint().height());
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame rahmen;
    rahmen.initFrom(this);
    const int oben = leiste_->height();
    // The frame starts one pixel above the bar's bottom edge, so it joins the tabs.
    rahmen.rect = QRect(0, oben - 1, width(), height() - oben + 1);
    rahmen.shape = QTabBar::RoundedNorth;
    rahmen.tabBarSize = leiste_->size();
    p.drawPrimitive(QStyle::PE_FrameTabWidget, rahmen);
}
