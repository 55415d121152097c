/*
 * Sets the application font before the main window is made, so its widgets are laid out with it.
 */
#include <QApplication>
#include "toolkit/formstyle.h"
#include <QFont>

#include "app/mainwindow.h"

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    QApplication::setFont(applicationFont());
    MainWindow window;
    window.show();
    return app.exec();
}
