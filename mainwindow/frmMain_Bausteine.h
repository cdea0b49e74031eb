#pragma once
// Small builders for the main window's design: each control is created with its
// design name as object name (indexed ones as "name(i)") and its caption.
#include <QString>

class QIcon;
class QLabel;
class QPushButton;
class QWidget;

QLabel* BeschriftungAnlegen(const QString& name, const QString& text, QWidget* eltern);
QPushButton* KnopfAnlegen(const QString& name, const QString& text, QWidget* eltern);
// A button showing only a symbol.
QPushButton* KnopfAnlegen(const QString& name, const QIcon& symbol, QWidget* eltern);
QWidget* ContainerAnlegen(const QString& name, QWidget* eltern);
// "name(i)"
QString IndexName(const QString& name, int index);
