#pragma once
// Whole-file text access in Windows-1252 with CR LF line ends. Every function
// reports failure to its caller; none pretends success.
#include <QString>
#include <QStringList>

// Reads the file's lines; false when it cannot be opened or read.
bool TextdateiLesen(const QString& pfad, QStringList& zeilen);

// Writes the lines, each followed by CR LF, atomically: the old file stays whole
// until the new one is complete. False when anything failed (the old file is kept).
bool TextdateiSchreiben(const QString& pfad, const QStringList& zeilen);

// Appends the lines, each followed by CR LF (the error log); false on failure.
bool TextdateiAnhaengen(const QString& pfad, const QStringList& zeilen);
