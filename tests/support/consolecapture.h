#ifndef CONSOLECAPTURE_H
#define CONSOLECAPTURE_H

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// Collects what reaches the console while it lives: normal use must print nothing.
class ConsoleCapture
{
public:
    ConsoleCapture() : m_previous(qInstallMessageHandler(&ConsoleCapture::record))
    {
        lines().clear();
    }
    ~ConsoleCapture() { qInstallMessageHandler(m_previous); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    static QStringList& lines()
    {
        static QStringList recorded;
        return recorded;
    }

private:
    // Work the program spreads over other cores may report from there.
    static void record(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        static QMutex guard;
        QMutexLocker lock(&guard);
        lines() << text;
    }
    QtMessageHandler m_previous;
};

#endif
