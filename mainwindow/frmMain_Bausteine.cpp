/*
 * Creates the main window's labels, buttons and containers with their object names set at
 * creation. It also builds indexed names, for example IndexName("txtNGrenze", 2) gives
 * "txtNGrenze(2)".
 */
#include "mainwindow/frmMain_Bausteine.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "platform/steuerelemente/Knopf.h"

QLabel* BeschriftungAnlegen(const QString& name, const QString& text, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

QPushButton* KnopfAnlegen(const QString& name, const QString& text, QWidget* eltern)
{
    auto* b = new Knopf(text, eltern);
    b->setObjectName(name);
    // With autoDefault off, pressing Enter inside a dialog does not press this button.
    b->setAutoDefault(false);
    return b;
}

QPushButton* KnopfAnlegen(const QString& name, const QIcon& symbol, QWidget* eltern)
{
    auto* b = new Knopf(symbol, QString(), eltern);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QWidget* ContainerAnlegen(const QString& name, QWidget* eltern)
{
    auto* w = new QWidget(eltern);
    w->setObjectName(name);
    return w;
}

QString IndexName(const QString& name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}
