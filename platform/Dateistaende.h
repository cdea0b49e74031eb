#pragma once
// What the program last read whole from, or wrote to, a file that it writes over later
// (the database, the phrase library, the parameter file). Another program may change
// such a file meanwhile: a sync tool, an editor, the program started a second time. A
// save must not write over what that program wrote without keeping it.
#include <QByteArray>
#include <QString>

#include "platform/RegulaereDatei.h"

// Bytes are remembered up to this size; of a larger file (far beyond any the program
// writes) only the state is, and any change of it counts as a change of the file.
constexpr qsizetype MaxGemerkteBytes = qsizetype(64) << 20;

// After a read of the whole file: its state at the read and the bytes read, or only the
// state where the reader did not keep the bytes (bytesBekannt false).
void DateistandMerken(const QString& Datei, const Dateistand& stand, const QByteArray& bytes,
                      bool bytesBekannt = true);
// After the program wrote bytes there itself.
void GeschriebenMerken(const QString& Datei, const QByteArray& bytes);
// Nothing known of the file any more (it could not be read, say).
void DateistandVergessen(const QString& Datei);

// True when the file at Datei is no longer what the program last read or wrote there:
// its state changed, and its bytes differ from those. Only its times changed (touched,
// attributes set by a backup tool): false, and the new state is taken. A file the
// program knows nothing of, or that is gone: false.
bool AusserhalbGeaendert(const QString& Datei);
