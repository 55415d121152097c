#include <QApplication>
#include <QFont>

#include "app/mainwindow.h"

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    MainWindow window;
    window.show();
    return app.exec();
}
