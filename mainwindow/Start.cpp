#include <QMainWindow>
#include <QApplication>

// Placeholder start-up until the main window exists.
int Main()
{
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Leistungskontor 3.1"));
    w.show();
    return QApplication::exec();
}
