#ifndef CONSOLECAPTURE_H
#define CONSOLECAPTURE_H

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
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; }
    QtMessageHandler m_previous;
};

#endif
