#include <QtTest>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/mainwindow.h"
#include "app/windowfixture.h"

// Time from nothing to the main window on screen.
class BenchMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The sample catalogue when it is there, else a catalogue of empty
        // tables, so that start-up shows no warning box.
        oldDir = QDir::currentPath();
        const QString data = qEnvironmentVariable("SELVANTRA_DATA_DIR");
        if (!data.isEmpty() && QFile::exists(data + "/allMotorData.xml")) {
            QDir::setCurrent(data);
        } else {
            QFile empty(dir.filePath("allMotorData.xml"));
            QVERIFY(empty.open(QIODevice::WriteOnly));
            empty.write(WindowFixture::emptyCatalogue);
            QDir::setCurrent(dir.path());
        }
    }
    void cleanupTestCase() { QDir::setCurrent(oldDir); }

    void constructAndShow()
    {
        QBENCHMARK
        {
            MainWindow window;
            window.show();
            QCoreApplication::processEvents();
        }
    }

private:
    QTemporaryDir dir;
    QString oldDir;
};

QTEST_MAIN(BenchMainWindow)
#include "bench_mainwindow.moc"
