#pragma once
// The tab strip: a row of tabs over one page per tab. The tab bar takes the focus on a
// click, so that an open edit box commits before the tab changes. Click(PreviousTab)
// runs whenever the shown tab changes, by the user or by code; adding tabs raises
// nothing. The pages are the caller's widgets; the strip only shows the current one.
#include <QWidget>
#include <functional>
#include <vector>

class QTabBar;

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(const QString& name, QWidget* parent = nullptr);
    ~TabStrip() override;

    int TabHinzufuegen(const QString& beschriftung); // returns the new tab's index
    int Tabs() const;
    QString TabCaption(int tab) const;
    void SetTabCaption(int tab, const QString& beschriftung);
    // The page of a tab; it becomes a child of the strip and is shown with its tab.
    void SeiteSetzen(int tab, QWidget* seite);
    QWidget* Seite(int tab) const;

    int Tab() const { return tab_; }
    void SetTab(int tab);

    QTabBar* Leiste() const { return leiste_; }

    std::function<void(int PreviousTab)> Click;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void seitenZeigen();
    void gewechselt(int tab);

    QTabBar* leiste_;
    std::vector<QWidget*> seiten_;
    int tab_ = -1;
    int intern_ = 0;
};
