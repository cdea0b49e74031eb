#include <QApplication>

int Main();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return Main();
}
