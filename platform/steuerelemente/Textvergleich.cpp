#include "platform/steuerelemente/Textvergleich.h"

#include <QCollator>
#include <QLocale>

int TextVergleichen(const QString& a, const QString& b)
{
    static thread_local QCollator sortierer = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    if (sortierer.locale() != QLocale())
        sortierer.setLocale(QLocale());
    return sortierer.compare(a, b);
}
