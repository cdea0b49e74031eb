#pragma once
#include <QString>
#include <QStringView>

// Shows the text in a message box, then appends the five-line entry to
// "Fehlermeldungen.txt" in the program folder. A log that cannot be written is passed over.
void FehlerMelden(const QString& text);

// A line or field read from a file, as a message and the log quote it: whole up to
// ZitatZeichen (or zeichen) characters; a longer one by its start, "…" and its length, so that a huge
// faulty line neither stalls the message box nor floods the log.
constexpr qsizetype ZitatZeichen = 200;
QString Zitat(QStringView text, qsizetype zeichen = ZitatZeichen);
// The start that Zitat shows of a longer text: zeichen characters, no half of one.
QString ZitatAnfang(QStringView text, qsizetype zeichen = ZitatZeichen);
