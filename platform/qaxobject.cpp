/*
 * Forwards text-named calls to a tree of AxNode objects, so callers work in the manner of ActiveX
 * automation. An object gets its node from setControl() or, for sub-objects, from
 * querySubObject(). Each access reduces the signature to a bare lower-case name and hands it to
 * the node; without a node it gives an invalid variant, nullptr or false. After a call, a write or
 * a sub-object query, reportError() turns the error text the node holds into the exception signal.
 */
#include "platform/qaxobject.h"

#include <QDebug>

#include "platform/spreadsheetmodel.h"

namespace {

// "Open(const QString &)" -> "open"; "Value" -> "value", no parameter list.
QByteArray memberName(const char *signature, bool *hasParameterList)
{
    QByteArray text(signature ? signature : "");
    const int paren = text.indexOf('(');
    *hasParameterList = paren >= 0;
    if (paren >= 0)
        text.truncate(paren);
    // Lower case makes member names case-insensitive, and the "set" prefix test in dynamicCall()
    // relies on it.
    return text.trimmed().toLower();
}

// Trailing invalid variants stand for arguments not given.
QVariantList givenArguments(const QList<QVariant> &vars)
{
    QVariantList args = vars;
    // Only the tail is cut, so a gap keeps its position: (a, invalid, b, invalid...) stays three
    // arguments. An invalid variant passed on purpose at the end is dropped too.
    while (!args.isEmpty() && !args.last().isValid())
        args.removeLast();
    return args;
}

QList<QVariant> argumentList(const QVariant &v1, const QVariant &v2, const QVariant &v3,
                             const QVariant &v4, const QVariant &v5, const QVariant &v6,
                             const QVariant &v7, const QVariant &v8)
{
    return {v1, v2, v3, v4, v5, v6, v7, v8};
}

} // namespace

QAxObject::QAxObject(QObject *parent) : QObject(parent)
{
}

QAxObject::QAxObject(const QString &control, QObject *parent) : QObject(parent)
{
    setControl(control);
}

QAxObject::QAxObject(const QSharedPointer<AxNode> &node, QObject *parent)
    : QObject(parent)
    , m_node(node)
{
}

QAxObject::~QAxObject() = default;

bool QAxObject::setControl(const QString &control)
{
    // The old node is replaced even when binding fails, which leaves the object null and its
    // control name empty.
    m_node = bindApplication(control);
    m_control = m_node ? control : QString();
    return !m_node.isNull();
}

QString QAxObject::control() const
{
    return m_control;
}

void QAxObject::clear()
{
    m_node.reset();
    m_control.clear();
}

bool QAxObject::isNull() const
{
    return m_node.isNull();
}

QVariant QAxObject::dynamicCall(const char *function, const QVariant &var1, const QVariant &var2,
                                const QVariant &var3, const QVariant &var4, const QVariant &var5,
                                const QVariant &var6, const QVariant &var7, const QVariant &var8)
{
    QList<QVariant> vars = argumentList(var1, var2, var3, var4, var5, var6, var7, var8);
    return dynamicCall(function, vars);
}

QVariant QAxObject::dynamicCall(const char *function, QList<QVariant> &vars)
{
    if (!m_node)
        return QVariant();
    bool paren = false;
    const QByteArray name = memberName(function, &paren);
    const QVariantList args = givenArguments(vars);
    bool ok = false;
    QVariant result;
    // A parameter list means a method is tried first; without one, the property comes first. Each
    // fallback runs only if the step before it set ok to false.
    if (paren) {
        result = m_node->call(name, args, &ok);
        // A setter called as a method: SetVisible(bool) writes Visible.
        if (!ok && name.startsWith("set") && args.size() == 1)
            ok = m_node->set(name.mid(3), args.first());
        if (!ok && args.isEmpty())
            result = m_node->get(name, &ok);
    } else if (args.isEmpty()) {
        result = m_node->get(name, &ok);
        if (!ok)
            result = m_node->call(name, args, &ok); // "Add" names a method
    } else {
        // Only the first argument can be a property's value. If no such property takes it, the
        // method gets the whole list.
        ok = m_node->set(name, args.first());
        if (!ok)
            result = m_node->call(name, args, &ok);
    }
    if (!ok)
        qDebug() << "QAxObject: unknown member" << function;
    // Reported once, after the fallbacks, so one call emits at most one exception.
    reportError(function);
    return result;
}

QAxObject *QAxObject::querySubObject(const char *name, const QVariant &var1, const QVariant &var2,
                                     const QVariant &var3, const QVariant &var4,
                                     const QVariant &var5, const QVariant &var6,
                                     const QVariant &var7, const QVariant &var8)
{
    QList<QVariant> vars = argumentList(var1, var2, var3, var4, var5, var6, var7, var8);
    return querySubObject(name, vars);
}

QAxObject *QAxObject::querySubObject(const char *name, QList<QVariant> &vars)
{
    if (!m_node)
        return nullptr;
    bool paren = false;
    const QSharedPointer<AxNode> node = m_node->sub(memberName(name, &paren), givenArguments(vars));
    reportError(name);
    if (!node)
        return nullptr;
    // Every query creates a new wrapper owned by this object, so wrappers pile up in a loop until
    // the caller deletes them or this object goes.
    return new QAxObject(node, this);
}

// Hides QObject::property(), which isn't virtual: a call through a QObject pointer doesn't reach
// the node. Being const, it can't call reportError().
QVariant QAxObject::property(const char *name) const
{
    if (!m_node)
        return QVariant();
    bool paren = false;
    bool ok = false;
    return m_node->get(memberName(name, &paren), &ok);
}

bool QAxObject::setProperty(const char *name, const QVariant &value)
{
    if (!m_node)
        return false;
    bool paren = false;
    const bool done = m_node->set(memberName(name, &paren), value);
    reportError(name);
    return done;
}

void QAxObject::reportError(const char *member)
{
    const QString error = m_node ? m_node->takeError() : QString();
    if (!error.isEmpty())
        emit exception(-1, QString::fromLatin1(member), error, QString());
}
