#include "app/projectfile.h"

#include <QFileInfo>
#include <QSettings>

namespace {

QString groupNameKey(int g)
{
    return QStringLiteral("project/Group%1").arg(g);
}

QString axisCountKey(int g)
{
    return QStringLiteral("Group%1/AxisNum").arg(g);
}

QString axisNameKey(int g, int a)
{
    return QStringLiteral("Group%1/Axis%2").arg(g).arg(a);
}

// A count as the file holds it; ok is false for a text that is no integer.
int countOf(const ProjectMap &values, const QString &key, bool *ok = nullptr)
{
    bool parsed = false;
    const int n = values.value(key).toInt(&parsed);
    if (ok)
        *ok = parsed || !values.contains(key);
    return parsed ? n : 0;
}

} // namespace

void writeTreeKeys(QSettings *settings, const ProjectTree &tree)
{
    settings->setValue(QStringLiteral("project/GroupNum"), tree.size());
    for (int g = 0; g < tree.size(); ++g) {
        settings->setValue(groupNameKey(g), tree[g].name);
        settings->setValue(axisCountKey(g), tree[g].axes.size());
        for (int a = 0; a < tree[g].axes.size(); ++a)
            settings->setValue(axisNameKey(g, a), tree[g].axes[a]);
    }
}

ProjectTree readTreeKeys(const ProjectMap &values)
{
    ProjectTree tree;
    const int groups = countOf(values, QStringLiteral("project/GroupNum"));
    for (int g = 0; g < groups; ++g) {
        TreeGroup group;
        group.name = values.value(groupNameKey(g));
        const int axes = countOf(values, axisCountKey(g));
        for (int a = 0; a < axes; ++a)
            group.axes << values.value(axisNameKey(g, a));
        tree << group;
    }
    return tree;
}

ProjectMap readProjectValues(const QString &path)
{
    QSettings store(path, QSettings::IniFormat);
    return readProjectValues(&store);
}

ProjectMap readProjectValues(QSettings *store)
{
    ProjectMap values;
    const QStringList groups = store->childGroups();
    for (const QString &group : groups) {
        store->beginGroup(group);
        const QStringList keys = store->childKeys();
        for (const QString &key : keys)
            values.insert(group + QLatin1Char('/') + key, store->value(key).toString());
        store->endGroup();
    }
    return values;
}

int pageCountOf(const ProjectMap &values)
{
    return countOf(values, QStringLiteral("project/widgetNum"));
}

bool projectCountsConsistent(const ProjectMap &values, int maxAxes)
{
    bool ok = true;
    const int groups = countOf(values, QStringLiteral("project/GroupNum"), &ok);
    if (!ok || groups < 0 || groups > maxAxes)
        return false;
    int axes = 0;
    for (int g = 0; g < groups; ++g) {
        if (!values.contains(groupNameKey(g)))
            return false;
        const int n = countOf(values, axisCountKey(g), &ok);
        if (!ok || n < 1 || n > maxAxes - axes)
            return false;
        for (int a = 0; a < n; ++a) {
            if (!values.contains(axisNameKey(g, a)))
                return false;
        }
        axes += n;
    }
    const int pages = countOf(values, QStringLiteral("project/widgetNum"), &ok);
    return ok && pages == axes;
}

QString withIniSuffix(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).suffix() == QLatin1String("ini"))
        return path;
    return path + QStringLiteral(".ini");
}
