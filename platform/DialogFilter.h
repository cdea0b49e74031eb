#pragma once
// The filter text of the common dialog ("Notendatenbank (*.txt)|*.txt|...": pairs of
// description and pattern) as the name filters of a QFileDialog, one per pair.
#include <QString>
#include <QStringList>

QStringList DialogFilterNachQt(const QString& filter);
