/*
 * An about box shows the program name, the version and a description. Its second button looks up
 * two registry values in turn, answered by RegistrywertLesen, to find a system information program
 * and start it detached. A grid holds the icon across the three text rows, with the button row
 * below. Form_Load fills the title and version at the end of construction, once those labels
 * exist.
 */
#include "mainwindow/frmAbout.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/steuerelemente/Knopf.h"
#include "mainwindow/Systeminfo.h"
#include "mainwindow/Version.h"
#include "platform/Meldung.h"

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Info"));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // A 32×32 desktop icon taken from the current style.
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(32, 32));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont fett = lblTitle->font();
    fett.setBold(true);
    // The title is bold and four points larger than the label's default font.
    fett.setPointSize(fett.pointSize() + 4);
    lblTitle->setFont(fett);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = new QLabel(
        QStringLiteral("Für Lehrkräfte aus Grund-, Haupt-, Realschule und Gymnasium zur Erleichterung ihrer "
                       "täglichen Arbeit beim Korrigieren von Proben, der Verwaltung der Noten und beim "
                       "Schreiben von Schülerbeurteilungen."),
        this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setMinimumWidth(320);
    cmdOK = new Knopf(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Return closes the box. System Info is kept from becoming the
    // default when it takes focus.
    cmdOK->setDefault(true);
    cmdSysInfo = new Knopf(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAutoDefault(false);

    auto* raster = new QGridLayout(this);
    // The icon spans rows 0 to 2 in column 0. The button row spans both columns on row 3 and is
    // pushed right by the stretch.
    raster->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    raster->addWidget(lblTitle, 0, 1);
    raster->addWidget(lblVersion, 1, 1);
    raster->addWidget(lblDescription, 2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdSysInfo);
    raster->addLayout(knoepfe, 3, 0, 1, 2);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    // Form_Load writes into lblTitle and lblVersion, so it must run after they are created.
    Form_Load();
}

void frmAbout::Form_Load()
{
    lblTitle->setText(QStringLiteral("Leistungskontor"));
    lblVersion->setText(VersionText());
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    QString pfad;
    QString ordner;
    // First choice: a value that names the program itself. The empty branch keeps pfad as it was
    // read.
    if (GetKeyValue(HKEY_LOCAL_MACHINE_WERT, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), pfad)) {
        // value 1 names the program itself
    } else if (GetKeyValue(HKEY_LOCAL_MACHINE_WERT, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                           QStringLiteral("MSINFO"), ordner)
               && QFileInfo::exists(ordner + QStringLiteral("/MSINFO32.EXE"))) {
        // Second choice: a folder value, used only when MSINFO32.EXE exists there.
        // RegistrywertLesen answers false for this key, so this branch is never taken here.
        pfad = ordner + QStringLiteral("/MSINFO32.EXE");
    } else {
        // After a failed first lookup pfad is already empty, because RegistrywertLesen clears its
        // output.
        pfad.clear();
    }
    // One message covers both cases: no program was found, or starting it failed.
    if (pfad.isEmpty() || !ProgrammStarten(pfad))
        MsgBox(QStringLiteral("System Information Is Unavailable At This Time"));
}

// Passes the call straight through to RegistrywertLesen.
bool frmAbout::GetKeyValue(uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal)
{
    return RegistrywertLesen(KeyRoot, KeyName, SubKeyRef, KeyVal);
}
