// The yardstick for the program's start-up: the least a Qt Widgets program
// does to show one window of the splash window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(502, 271);
    window.show();
    return app.exec();
}
