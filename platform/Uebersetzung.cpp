/*
 * Loads Qt's German base translation from Qt's translations folder and installs it into the
 * application, reporting any failure.
 */
#include "platform/Uebersetzung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool UebersetzungLaden(QApplication& app)
{
    auto* uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise it would stay, unused, until the application, its parent, is destroyed.
        delete uebersetzer;
        return false;
    }
    return QApplication::installTranslator(uebersetzer);
}
