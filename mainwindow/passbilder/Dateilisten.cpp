/*
 * Three list controls for browsing folders: Laufwerksliste lists the mounted volume roots,
 * Ordnerliste shows the chain from "/" down to the current folder followed by its subfolders, and
 * Dateiliste lists the files of one folder. Every path is first made absolute and cleaned by
 * sauber. The Change, Click and KeyUp callbacks are called only when they are set. A counter named
 * intern_ holds back the callbacks while the code itself fills a list.
 */
#include "mainwindow/passbilder/Dateilisten.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>

#include "platform/steuerelemente/Tasten.h"

namespace {
QString sauber(const QString& pfad)
{
    return QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
}

bool liegtUnter(const QString& pfad, const QString& wurzel)
{
    // Root "/" is handled on its own because "/" + "/" would never match a real path.
    if (wurzel == QLatin1String("/"))
        return pfad.startsWith(u'/');
    return pfad == wurzel || pfad.startsWith(wurzel + u'/');
}
}

Laufwerksliste::Laufwerksliste(const QString& name, QWidget* parent) : QComboBox(parent)
{
    setObjectName(name);
    // Raised while the list is filled, so the index change caused by the first addItem does not
    // call Change.
    ++intern_;
    QStringList wurzeln;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !wurzeln.contains(v.rootPath()))
            wurzeln.append(v.rootPath());
    // "/" sorts before every other root, whether it starts with "/" or a drive letter, so it
    // always ends up as item 0.
    if (!wurzeln.contains(QStringLiteral("/")))
        wurzeln.prepend(QStringLiteral("/"));
    wurzeln.sort();
    for (const QString& w : wurzeln)
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), w, w);
    --intern_;
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (intern_ == 0 && Change)
            Change();
    });
}

QString Laufwerksliste::Drive() const
{
    return currentData().toString();
}

void Laufwerksliste::SetDrive(const QString& pfad)
{
    const QString ziel = sauber(pfad);
    // The longest root containing the path wins. For /media/usb/fotos with roots "/" and
    // "/media/usb", the second is chosen, and liegtUnter keeps "/media/usb2" from matching
    // "/media/usb".
    int beste = -1;
    for (int i = 0; i < count(); ++i) {
        const QString w = itemData(i).toString();
        if (liegtUnter(ziel, w) && (beste < 0 || w.size() > itemData(beste).toString().size()))
            beste = i;
    }
    // The index is set only when it changes, so picking the drive already shown does not call
    // Change.
    if (beste >= 0 && beste != currentIndex())
        setCurrentIndex(beste);
}

Ordnerliste::Ordnerliste(const QString& name, QWidget* parent) : QListWidget(parent)
{
    setObjectName(name);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) { oeffnen(e); });
}

void Ordnerliste::SetPath(const QString& pfad)
{
    const QString neu = sauber(pfad);
    // Refresh always runs, but Change fires only when the cleaned path differs from the previous
    // one.
    const bool anders = neu != pfad_;
    pfad_ = neu;
    Refresh();
    if (anders && Change)
        Change();
}

void Ordnerliste::Refresh()
{
    clear();
    const QIcon offen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zu = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The path from the root down: "/", "home", "lehrer", ...
    QStringList teile = pfad_.split(u'/', Qt::SkipEmptyParts);
    QString weg = QStringLiteral("/");
    int tiefe = 0;
    auto eintrag = [this](const QIcon& symbol, const QString& text, const QString& ziel, int einzug) {
        auto* e = new QListWidgetItem(symbol, QString(einzug * 2, u' ') + text, this);
        e->setData(Qt::UserRole, ziel);
        return e;
    };
    QListWidgetItem* aktuell = eintrag(offen, QStringLiteral("/"), weg, tiefe);
    for (const QString& teil : teile) {
        // Joining directly after "/" avoids a double slash.
        weg = weg == QLatin1String("/") ? weg + teil : weg + u'/' + teil;
        aktuell = eintrag(offen, teil, weg, ++tiefe);
    }
    const QStringList unter =
        QDir(pfad_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& u : unter)
        eintrag(zu, u, pfad_ == QLatin1String("/") ? pfad_ + u : pfad_ + u'/' + u, tiefe + 1);
    setCurrentItem(aktuell);
}

void Ordnerliste::oeffnen(QListWidgetItem* eintrag)
{
    if (eintrag)
        SetPath(eintrag->data(Qt::UserRole).toString());
}

void Ordnerliste::keyPressEvent(QKeyEvent* e)
{
    // Return and Enter open the current entry, just as a double click does.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        oeffnen(currentItem());
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}

Dateiliste::Dateiliste(const QString& name, QWidget* parent) : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (intern_ == 0 && zeile >= 0 && Click)
            Click();
    });
}

void Dateiliste::SetPath(const QString& pfad)
{
    pfad_ = sauber(pfad);
    Refresh();
}

void Dateiliste::Refresh()
{
    ++intern_;
    clear();
    addItems(QDir(pfad_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    // No row starts current; intern_ suppresses Click here, and the handler also ignores row -1.
    setCurrentRow(-1);
    --intern_;
}

QString Dateiliste::FileName() const
{
    const QListWidgetItem* e = currentItem();
    // Only the bare file name is returned, without the folder path.
    return e ? e->text() : QString();
}

QStringList Dateiliste::SelectedFiles() const
{
    QStringList namen;
    for (const QListWidgetItem* e : selectedItems())
        namen.append(e->text());
    return namen;
}

void Dateiliste::keyReleaseEvent(QKeyEvent* e)
{
    QListWidget::keyReleaseEvent(e);
    // Auto-repeated releases and keys whose code is 0 are not passed on.
    if (!KeyUp || e->isAutoRepeat())
        return;
    int code = TastenCode(*e);
    if (code != 0)
        KeyUp(code, UmschaltStatus(e->modifiers()));
}
