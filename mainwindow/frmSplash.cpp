/*
 * Builds a frameless splash window: a boxed frame with the style's desktop icon at 64 by 64 pixels
 * beside a column of product name, platform line and version. The constructor first creates and
 * lays out the widgets and then calls Form_Load, which fills in the product name and the text from
 * VersionText. So the labels already hold their text by the time the constructor returns.
 */
#include "mainwindow/frmSplash.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "mainwindow/Version.h"

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    fraMainFrame = new QFrame(this);
    fraMainFrame->setObjectName(QStringLiteral("fraMainFrame"));
    fraMainFrame->setFrameShape(QFrame::Box);
    aussen->addWidget(fraMainFrame);

    picLogo = new QLabel(fraMainFrame);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setPixmap(style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(64, 64));

    lblProductName = new QLabel(fraMainFrame);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    QFont gross = lblProductName->font();
    // The product name is set in 20 point bold, derived from the label's own default font.
    gross.setPointSize(20);
    gross.setBold(true);
    lblProductName->setFont(gross);
    lblPlatform = new QLabel(QStringLiteral("für Windows 95/98/2000/NT/ME/XP"), fraMainFrame);
    lblPlatform->setObjectName(QStringLiteral("lblPlatform"));
    lblVersion = new QLabel(fraMainFrame);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    auto* texte = new QVBoxLayout;
    texte->addWidget(lblProductName);
    texte->addWidget(lblPlatform);
    texte->addWidget(lblVersion);
    auto* zeile = new QHBoxLayout(fraMainFrame);
    // 24 pixels both around the frame's contents and between the icon and the text column.
    zeile->setContentsMargins(24, 24, 24, 24);
    zeile->setSpacing(24);
    zeile->addWidget(picLogo);
    zeile->addLayout(texte);

    Form_Load();
}

void frmSplash::Form_Load()
{
    lblProductName->setText(QStringLiteral("Leistungskontor"));
    lblVersion->setText(VersionText());
}
