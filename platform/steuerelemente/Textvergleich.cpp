/*
 * Compares texts, and builds their sort keys, case-insensitively with one QCollator per thread.
 * Each call re-reads the default QLocale, so a changed default locale takes effect.
 */
#include "platform/steuerelemente/Textvergleich.h"

#include <QLocale>

namespace {
QCollator& sortierer()
{
    static thread_local QCollator c = [] {
        QCollator neu{QLocale()};
        neu.setCaseSensitivity(Qt::CaseInsensitive);
        return neu;
    }();
    if (c.locale() != QLocale())
        c.setLocale(QLocale());
    return c;
}
}

int TextVergleichen(const QString& a, const QString& b)
{
    return sortierer().compare(a, b);
}

QCollatorSortKey TextSchluessel(const QString& text)
{
    return sortierer().sortKey(text);
}
