#include <QtTest>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>

#include "app/mainwindow.h"
#include "toolkit/formstyle.h"

// Start-up to the home page on screen, beside a bare 1200 x 750 QWidget
// program of its own that links nothing of ours (bare_window.cpp), started
// the same way: each run is a fresh process (so no decoded picture, font or
// style survives from the run before), the two alternate, and the figures are
// medians of wall time from launch to exit after the first paint.
namespace {

// The program's own start (app/main.cpp) up to its first paint, then exit.
int runApp(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    QApplication::setFont(applicationFont());
    MainWindow window;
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

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

class BenchStartup : public QObject
{
    Q_OBJECT
private slots:
    void startUpBesideBareWindow()
    {
        const QString data =
            qEnvironmentVariable("SELVANTRA_DATA_DIR", SELVANTRA_SOURCE_DIR "/data");
        QVERIFY(QFile::exists(data + "/allMotorData.xml"));
        const int runs = qEnvironmentVariableIntValue("BENCH_RUNS") > 0
                             ? qEnvironmentVariableIntValue("BENCH_RUNS")
                             : 31;
        QVector<double> bare;
        QVector<double> app;
        for (int r = 0; r < runs; ++r) {
            for (const bool isBare : {true, false}) {
                QProcess child;
                if (isBare) {
                    child.setProgram(QStringLiteral(BARE_WINDOW_PROGRAM));
                } else {
                    child.setProgram(QCoreApplication::applicationFilePath());
                    child.setArguments({QStringLiteral("--app")});
                }
                child.setWorkingDirectory(data);
                child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                QElapsedTimer t;
                t.start();
                child.start();
                QVERIFY(child.waitForFinished(30000));
                const double ms = t.nsecsElapsed() / 1e6;
                QCOMPARE(child.exitCode(), 0);
                (isBare ? bare : app) << ms;
            }
        }
        const double b = median(bare);
        const double a = median(app);
        qInfo("bare QWidget program, 1200 x 750  median %7.1f ms", b);
        qInfo("main window, home page           median %7.1f ms", a);
        qInfo("ratio (to stay at most 2)               %7.2f", a / b);
    }
};

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--app") == 0)
            return runApp(1, argv);
    }
    QCoreApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
