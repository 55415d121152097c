#ifndef PYTHON_H
#define PYTHON_H

#include <QDebug>
#include <QJsonDocument>
#include <QProcess>
#include <QString>

// Debian's openpyxl serves the system interpreter, which need not be the
// first python3 on the PATH.
inline const char *systemPython()
{
    return "/usr/bin/python3";
}

// Runs a python script on a file and reads what it prints as JSON; empty
// when the script fails.
inline QJsonDocument runPython(const char *script, const QString &path)
{
    QProcess python;
    python.start(QString::fromLatin1(systemPython()),
                 {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning().noquote() << "python:" << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}

#endif // PYTHON_H
