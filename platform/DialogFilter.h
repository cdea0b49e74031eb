#pragma once
// The filter text of the common dialog ("Notendatenbank (*.txt)|*.txt|...": pairs of
// description and pattern) as the name filters of a QFileDialog, one per pair.
#include <QString>
#include <QStringList>

QStringList DialogFilterNachQt(const QString& filter);

// A name chosen in a save dialog without an extension gets the extension of the chosen
// Qt name filter when that filter names exactly one ("Notendatenbank (*.txt)" → ".txt").
QString MitEndungDesFilters(const QString& datei, const QString& qtFilter);
