#ifndef QAXOBJECT_H
#define QAXOBJECT_H

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class AxNode;

// Automation object of the spreadsheet layer. Linux has no COM, so this
// object is bound to an in-process implementation of the spreadsheet object
// model (Application, Workbooks, Workbook, Sheets, Worksheet, Range) instead
// of a server process. Members are found by name, case-insensitively, as an
// IDispatch interface would find them; a signature's parameter list is only
// a hint, the variant arguments decide.
class QAxObject : public QObject
{
    Q_OBJECT
public:
    explicit QAxObject(QObject *parent = nullptr);
    explicit QAxObject(const QString &control, QObject *parent = nullptr);
    ~QAxObject() override;

    // Binds the object to a program identifier; false (and null) when no
    // implementation answers to it.
    bool setControl(const QString &control);
    QString control() const;
    void clear();
    bool isNull() const;

    // A method call by signature ("Open(const QString&)"), a property read by
    // name ("Value") or, with one argument, a property write by name.
    QVariant dynamicCall(const char *function, const QVariant &var1 = QVariant(),
                         const QVariant &var2 = QVariant(), const QVariant &var3 = QVariant(),
                         const QVariant &var4 = QVariant(), const QVariant &var5 = QVariant(),
                         const QVariant &var6 = QVariant(), const QVariant &var7 = QVariant(),
                         const QVariant &var8 = QVariant());
    QVariant dynamicCall(const char *function, QList<QVariant> &vars);

    // A sub-object by property name or method signature; a new object owned
    // by this one, or null when there is none.
    QAxObject *querySubObject(const char *name, const QVariant &var1 = QVariant(),
                              const QVariant &var2 = QVariant(), const QVariant &var3 = QVariant(),
                              const QVariant &var4 = QVariant(), const QVariant &var5 = QVariant(),
                              const QVariant &var6 = QVariant(), const QVariant &var7 = QVariant(),
                              const QVariant &var8 = QVariant());
    QAxObject *querySubObject(const char *name, QList<QVariant> &vars);

    // Properties of the bound object. These hide QObject's members on purpose:
    // called through a QAxObject they reach the automation object.
    QVariant property(const char *name) const;
    bool setProperty(const char *name, const QVariant &value);

signals:
    // A member that rejected its call (a SaveAs that could not write, ...),
    // with the reason in desc.
    void exception(int code, const QString &source, const QString &desc, const QString &help);

private:
    void reportError(const char *member);

    QAxObject(const QSharedPointer<AxNode> &node, QObject *parent);

    QString m_control;
    QSharedPointer<AxNode> m_node;
};

#endif // QAXOBJECT_H
