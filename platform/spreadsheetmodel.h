#ifndef SPREADSHEETMODEL_H
#define SPREADSHEETMODEL_H

#include <QByteArray>
#include <QSharedPointer>
#include <QVariant>
#include <QVariantList>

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
};

// A new application object for a program identifier; null when none answers.
QSharedPointer<AxNode> createApplicationNode(const QString &programId);

#endif // SPREADSHEETMODEL_H
