#ifndef SPREADSHEETMODEL_H
#define SPREADSHEETMODEL_H

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

// The in-process object model behind QAxObject. Each node answers to the
// member names of the spreadsheet application's object model that the
// program uses; names arrive in lower case. Adding a member (Workbooks.Add,
// Range.Value writes, Workbook.SaveAs, ...) means answering to one more name
// in the node that owns it.
class AxNode
{
public:
    virtual ~AxNode() = default;
    // Property read; *ok false when the node has no such property.
    virtual QVariant get(const QByteArray &name, bool *ok);
    // Property write; false when the node has no such property.
    virtual bool set(const QByteArray &name, const QVariant &value);
    // Method call; *ok false when the node has no such method.
    virtual QVariant call(const QByteArray &name, const QVariantList &args, bool *ok);
    // Sub-object by property or method name; null when there is none.
    virtual QSharedPointer<AxNode> sub(const QByteArray &name, const QVariantList &args);

    // Why the last member rejected its call, taken once: the automation
    // object reports it as an exception, as a server's failed call is.
    QString takeError()
    {
        QString error;
        error.swap(m_error);
        return error;
    }

protected:
    void raiseError(const QString &why) { m_error = why; }

private:
    QString m_error;
};

// The in-process spreadsheet application for a program identifier; null
// when none answers.
QSharedPointer<AxNode> createApplicationNode(const QString &programId);

// What QAxObject::setControl binds to. Tests put a stand-in engine here (one
// that does not answer or fails a step); an empty factory restores the
// in-process application.
using ApplicationFactory = std::function<QSharedPointer<AxNode>(const QString &programId)>;
void setApplicationFactory(const ApplicationFactory &factory);
QSharedPointer<AxNode> bindApplication(const QString &programId);

#endif // SPREADSHEETMODEL_H
