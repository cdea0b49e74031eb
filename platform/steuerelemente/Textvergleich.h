#pragma once
// Text order "without regard to case" as sorted lists and grid sorts use it: the user's
// locale decides (umlauts sort with their base letters), upper and lower case count as
// equal.
#include <QCollator>
#include <QString>

// < 0, 0 or > 0 like strcmp.
int TextVergleichen(const QString& a, const QString& b);

// The text's key in that order: keys compare as their texts do, faster where one text
// is compared many times (sorting a list once).
QCollatorSortKey TextSchluessel(const QString& text);
