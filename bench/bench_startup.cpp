#include <QtTest>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "app/mainwindow.h"
#include "toolkit/formstyle.h"

// Start-up to the home page on screen, beside a bare 1200 x 750 window
// started the same way: each run is a fresh process (so no decoded picture,
// font or style survives from the run before), the two alternate, and the
// figures are medians of wall time from launch to exit after the first paint.
namespace {

int runChild(int argc, char *argv[], bool bare)
{
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    QApplication::setFont(applicationFont());
    QScopedPointer<QWidget> window;
    if (bare) {
        auto *w = new QMainWindow;
        w->setFixedSize(1200, 750);
        window.reset(w);
    } else {
        window.reset(new MainWindow);
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.data()))
        return 2;
    QCoreApplication::processEvents();
    window->repaint();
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
                             : 15;
        QVector<double> bare;
        QVector<double> app;
        for (int r = 0; r < runs; ++r) {
            for (const char *mode : {"--bare", "--app"}) {
                QProcess child;
                child.setProgram(QCoreApplication::applicationFilePath());
                child.setArguments({QLatin1String(mode)});
                child.setWorkingDirectory(data);
                child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                QElapsedTimer t;
                t.start();
                child.start();
                QVERIFY(child.waitForFinished(30000));
                const double ms = t.nsecsElapsed() / 1e6;
                QCOMPARE(child.exitCode(), 0);
                (mode[2] == 'b' ? bare : app) << ms;
            }
        }
        const double b = median(bare);
        const double a = median(app);
        qInfo("bare 1200 x 750 window  median %7.1f ms", b);
        qInfo("main window, home page  median %7.1f ms", a);
        qInfo("ratio                          %7.2f", a / b);
    }
};

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--bare") == 0 || qstrcmp(argv[i], "--app") == 0)
            return runChild(1, argv, argv[i][2] == 'b');
    }
    QCoreApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
