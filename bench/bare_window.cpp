#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QWidget>
#include <QWindow>

// The floor of bench_startup: Qt alone, with nothing of ours linked. A
// 1200 x 750 window, the application font set as the program sets it, shown
// and painted once; the process then exits.
int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    QWidget window;
    window.setFixedSize(1200, 750);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (waited.elapsed() > 5000)
            return 2;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    window.repaint();
    return 0;
}
