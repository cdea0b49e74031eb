// Menus, toolbar and status bar of the main window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "gradebook/DatenbankParameter.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"

namespace {
// The object name is the design name, so handlers and tests can find the entry by name.
QAction* eintrag(QMenu* menue, const QString& name, const QString& text)
{
    QAction* a = menue->addAction(text);
    a->setObjectName(name);
    return a;
}

// Separators get names too, matching the design's mnuFileBarN entries.
QAction* trenner(QMenu* menue, const QString& name)
{
    QAction* a = menue->addSeparator();
    a->setObjectName(name);
    return a;
}

// The menu and its menu action share the name. Hiding the menu, as AnsichtAktualisieren does, goes
// through menuAction().
QMenu* menue(QMenuBar* leiste, const QString& name, const QString& text)
{
    QMenu* m = leiste->addMenu(text);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

// A themed icon, or a simple drawn symbol where the system has no icon theme.
QIcon symbol(const QString& thema, void (*zeichnen)(QPainter&))
{
    // fromTheme returns a null icon when the theme has no such entry; only then is a symbol drawn.
    QIcon icon = QIcon::fromTheme(thema);
    if (!icon.isNull())
        return icon;
    // A 16×16 transparent pixmap with a 1 px black pen and white fill. Each drawing function below
    // works in these coordinates.
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    zeichnen(p);
    return QIcon(bild);
}

void druckerZeichnen(QPainter& p)
{
    // Paper above, a grey printer body across the middle, and a sheet coming out at the bottom.
    p.drawRect(4, 1, 8, 5);
    p.setBrush(Qt::lightGray);
    p.drawRect(1, 6, 14, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
}

void scherenZeichnen(QPainter& p)
{
    // Two crossing blades with round handles at the bottom.
    p.drawLine(4, 1, 11, 10);
    p.drawLine(11, 1, 4, 10);
    p.drawEllipse(1, 10, 5, 5);
    p.drawEllipse(9, 10, 5, 5);
}

void kopieZeichnen(QPainter& p)
{
    // Two overlapping pages, the second offset by 4 px right and 3 px down.
    p.drawRect(1, 1, 9, 10);
    p.drawRect(5, 4, 9, 11);
}

void einfuegenZeichnen(QPainter& p)
{
    // A brown board with a white clip at the top and a white sheet in the lower right.
    p.setBrush(QColor(200, 160, 100));
    p.drawRect(2, 2, 11, 13);
    p.setBrush(Qt::white);
    p.drawRect(5, 1, 5, 3);
    p.drawRect(7, 7, 8, 8);
}

void personZeichnen(QPainter& p)
{
    // A head circle above rounded shoulders.
    p.drawEllipse(5, 1, 6, 6);
    p.drawRoundedRect(2, 8, 12, 7, 3, 3);
}
}

// Entries appear in the order they are added. Shortcuts are Ctrl+N, Ctrl+S, Ctrl+X, Ctrl+C and
// Ctrl+V.
void frmMain::menuesAnlegen()
{
    QMenuBar* leiste = menuBar();

    mnuFile = menue(leiste, QStringLiteral("mnuFile"), QStringLiteral("&Datei"));
    mnuFileNew = eintrag(mnuFile, QStringLiteral("mnuFileNew"), QStringLiteral("&Neu"));
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = eintrag(mnuFile, QStringLiteral("mnuFileOpen"), QStringLiteral("Ö&ffnen..."));
    mnuFileClose = eintrag(mnuFile, QStringLiteral("mnuFileClose"), QStringLiteral("S&chließen"));
    mnuFileBar1 = trenner(mnuFile, QStringLiteral("mnuFileBar1"));
    mnuFileSave = eintrag(mnuFile, QStringLiteral("mnuFileSave"), QStringLiteral("&Speichern"));
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = eintrag(mnuFile, QStringLiteral("mnuFileSaveAs"), QStringLiteral("Speichern &unter..."));
    mnuFileBar2 = trenner(mnuFile, QStringLiteral("mnuFileBar2"));
    mnuFileImport = eintrag(mnuFile, QStringLiteral("mnuFileImport"), QStringLiteral("&Importieren"));
    mnuFileExport = eintrag(mnuFile, QStringLiteral("mnuFileExport"), QStringLiteral("E&xportieren"));
    // Starts disabled; AnsichtAktualisieren enables it on tabs 0, 2 and 4.
    mnuFileExport->setEnabled(false);
    mnuFileBar3 = trenner(mnuFile, QStringLiteral("mnuFileBar3"));
    mnuFileBackup = eintrag(mnuFile, QStringLiteral("mnuFileBackup"), QStringLiteral("Sicherheits&kopie erstellen"));
    mnuFileRestore =
        eintrag(mnuFile, QStringLiteral("mnuFileRestore"), QStringLiteral("&Wiederherstellen aus Sicherheitskopie"));
    mnuFileBar4 = trenner(mnuFile, QStringLiteral("mnuFileBar4"));
    mnuFilePrintPreview = eintrag(mnuFile, QStringLiteral("mnuFilePrintPreview"), QStringLiteral("Seiten&ansicht"));
    mnuFilePageSetup = eintrag(mnuFile, QStringLiteral("mnuFilePageSetup"), QStringLiteral("Drucker ein&richten..."));
    mnuFilePrint = eintrag(mnuFile, QStringLiteral("mnuFilePrint"), QStringLiteral("&Drucken..."));
    mnuFileBar5 = trenner(mnuFile, QStringLiteral("mnuFileBar5"));
    mnuFileExit = eintrag(mnuFile, QStringLiteral("mnuFileExit"), QStringLiteral("&Beenden"));

    mnuEdit = menue(leiste, QStringLiteral("mnuEdit"), QStringLiteral("&Bearbeiten"));
    mnuEditCut = eintrag(mnuEdit, QStringLiteral("mnuEditCut"), QStringLiteral("A&usschneiden"));
    mnuEditCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopy = eintrag(mnuEdit, QStringLiteral("mnuEditCopy"), QStringLiteral("&Kopieren"));
    mnuEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste = eintrag(mnuEdit, QStringLiteral("mnuEditPaste"), QStringLiteral("E&infügen"));
    mnuEditPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    mnuView = menue(leiste, QStringLiteral("mnuView"), QStringLiteral("&Ansicht"));
    mnuViewToolbar = eintrag(mnuView, QStringLiteral("mnuViewToolbar"), QStringLiteral("&Symbolleisten"));
    mnuViewStatusBar = eintrag(mnuView, QStringLiteral("mnuViewStatusBar"), QStringLiteral("S&tatuszeile"));
    mnuViewPassbild = eintrag(mnuView, QStringLiteral("mnuViewPassbild"), QStringLiteral("&Passbild"));
    for (QAction* a : {mnuViewToolbar, mnuViewStatusBar, mnuViewPassbild})
        a->setCheckable(true);
    // Toolbar and status bar start ticked and Passbild unticked. The View handlers flip these
    // ticks themselves.
    mnuViewToolbar->setChecked(true);
    mnuViewStatusBar->setChecked(true);

    mnumnuExtras = menue(leiste, QStringLiteral("mnumnuExtras"), QStringLiteral("E&xtras"));
    mnuExtrasOptionen = eintrag(mnumnuExtras, QStringLiteral("mnuExtrasOptionen"), QStringLiteral("&Optionen..."));
    mnuPassbilderErstellen =
        eintrag(mnumnuExtras, QStringLiteral("mnuPassbilderErstellen"), QStringLiteral("Passbilder erstellen"));

    mnuFormulierungen =
        menue(leiste, QStringLiteral("mnuFormulierungen"), QStringLiteral("Beurteilungs&formulierungen"));
    mnuFormulierungenNeu = eintrag(mnuFormulierungen, QStringLiteral("mnuFormulierungenNeu"), QStringLiteral("&Neu"));
    mnuFormulierungenOpen =
        eintrag(mnuFormulierungen, QStringLiteral("mnuFormulierungenOpen"), QStringLiteral("Ö&ffnen..."));
    mnuFormulierungenHinzufuegen = eintrag(mnuFormulierungen, QStringLiteral("mnuFormulierungenHinzufuegen"),
                                           QStringLiteral("&Hinzufügen..."));
    mnuFormulierungen->addSeparator();
    mnuFormulierungenSave =
        eintrag(mnuFormulierungen, QStringLiteral("mnuFormulierungenSave"), QStringLiteral("&Speichern"));
    mnuFormulierungenSaveAs =
        eintrag(mnuFormulierungen, QStringLiteral("mnuFormulierungenSaveAs"), QStringLiteral("Speichern &unter..."));
    mnuFormulierungen->addSeparator();
    mnuFormulierungenBackup = eintrag(mnuFormulierungen, QStringLiteral("mnuFormulierungenBackup"),
                                      QStringLiteral("Sicherheits&kopie erstellen"));
    mnuFormulierungenRestore = eintrag(mnuFormulierungen, QStringLiteral("mnuFormulierungenRestore"),
                                       QStringLiteral("&Wiederherstellen aus Sicherheitskopie"));
    // Hidden until tab 4 is shown.
    mnuFormulierungen->menuAction()->setVisible(false);

    mnuHelp = menue(leiste, QStringLiteral("mnuHelp"), QStringLiteral("&Hilfe"));
    mnuHelpContents = eintrag(mnuHelp, QStringLiteral("mnuHelpContents"), QStringLiteral("&Inhalt"));
    mnuHelpSearchForHelpOn = eintrag(mnuHelp, QStringLiteral("mnuHelpSearchForHelpOn"), QStringLiteral("&Suche"));
    mnuHelpBar0 = trenner(mnuHelp, QStringLiteral("mnuHelpBar0"));
    mnuHelpAbout = eintrag(mnuHelp, QStringLiteral("mnuHelpAbout"), QStringLiteral("Inf&o"));
}

void frmMain::werkzeugleisteAnlegen()
{
    tbToolBar = addToolBar(QStringLiteral("tbToolBar"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    // The bar cannot be moved, floated or hidden through its own toggle action or context menu,
    // only through the View menu.
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->toggleViewAction()->setVisible(false);
    tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    QStyle* st = style();
    struct Knopf {
        const char* schluessel;
        const char* tipp;
        QIcon icon;
    };
    // New, Open and Save use the style's standard icons. The rest use a themed icon or a drawn
    // symbol.
    const Knopf knoepfe[] = {
        {"New", "Neu", st->standardIcon(QStyle::SP_FileIcon)},
        {"Open", "Öffnen", st->standardIcon(QStyle::SP_DialogOpenButton)},
        {"Save", "Speichern", st->standardIcon(QStyle::SP_DialogSaveButton)},
        {"Print", "Drucken", symbol(QStringLiteral("document-print"), druckerZeichnen)},
        {"Cut", "Ausschneiden", symbol(QStringLiteral("edit-cut"), scherenZeichnen)},
        {"Copy", "Kopieren", symbol(QStringLiteral("edit-copy"), kopieZeichnen)},
        {"Paste", "Einfügen", symbol(QStringLiteral("edit-paste"), einfuegenZeichnen)},
    };
    for (const Knopf& k : knoepfe) {
        const QString schluessel = QString::fromUtf8(k.schluessel);
        // Separators before Print and Cut give the groups New/Open/Save, Print and Cut/Copy/Paste.
        // One more separator after the loop divides them from the year list.
        if (schluessel == QLatin1String("Print") || schluessel == QLatin1String("Cut"))
            tbToolBar->addSeparator();
        // Icon only. The key goes into objectName and data, which tbToolBar_ButtonClick and
        // ToolbarKnopf read.
        QAction* a = tbToolBar->addAction(k.icon, QString());
        a->setObjectName(schluessel);
        a->setData(schluessel);
        a->setToolTip(QString::fromUtf8(k.tipp));
    }
    tbToolBar->addSeparator();

    // List-only combo box filled with the school years from Schuljahre().
    cbJahrgang = new ComboBox(QStringLiteral("cbJahrgang"), tbToolBar, ComboBox::Art::NurListe);
    for (const QString& jahr : Schuljahre())
        cbJahrgang->AddItem(jahr);
    tbToolBar->addWidget(cbJahrgang);

    cbPassbild = new QCheckBox(tbToolBar);
    cbPassbild->setObjectName(QStringLiteral("cbPassbild"));
    cbPassbild->setIcon(symbol(QStringLiteral("camera-photo"), personZeichnen));
    cbPassbild->setToolTip(QStringLiteral("Passbilder anzeigen"));
    tbToolBar->addWidget(cbPassbild);
}

QAction* frmMain::ToolbarKnopf(const QString& Key) const
{
    // Linear search over the bar's actions by their data. An unknown key such as "Help" returns
    // nullptr.
    for (QAction* a : tbToolBar->actions())
        if (a->data().toString() == Key)
            return a;
    return nullptr;
}

void frmMain::statusleisteAnlegen()
{
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBarPanel1 = new QLabel(sbStatusBar);
    sbStatusBarPanel1->setObjectName(QStringLiteral("sbStatusBar(1)"));
    // A stretch of 1 lets the single panel take the whole width of the status bar.
    sbStatusBar->addWidget(sbStatusBarPanel1, 1);
    setStatusBar(sbStatusBar);
}
