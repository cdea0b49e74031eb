#pragma once
// Windows-1252 text of the program's files, with our own table (all 256 bytes).
// A character that Windows-1252 cannot hold is written as "&#N;" (decimal code point)
// and read back as that character only where N is not representable in Windows-1252,
// so text that really contains "&#65;" stays as it is.
#include <QByteArray>
#include <QString>
#include <QStringList>

QByteArray Windows1252Kodieren(const QString& text);
void Windows1252Anhaengen(QByteArray& ziel, QStringView text); // no copy per line
QString Windows1252Dekodieren(const QByteArray& bytes);

// Splits text at CR LF, a lone LF or a lone CR; no phantom empty line after the final line end.
QStringList ZeilenTrennen(const QString& text);
