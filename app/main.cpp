#include <QApplication>

#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Schrift.h"
#include "platform/Textdatei.h"
#include "platform/Uebersetzung.h"

int main(int argc, char** argv)
{
    DateigroessenSignalIgnorieren();
    QApplication app(argc, argv);
    // The title a window without one shows (message boxes with an empty title).
    QApplication::setApplicationName(QStringLiteral("Leistungskontor"));
    UebersetzungLaden(app);
    StandardschriftSetzen();
    Main();
    const int ergebnis = QApplication::exec();
    delete Hauptfenster;
    return ergebnis;
}
