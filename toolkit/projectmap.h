#ifndef PROJECTMAP_H
#define PROJECTMAP_H

#include <QMap>
#include <QString>

// INI key ("group/key") to its value text; the axis pages write and read
// their project keys through it.
using ProjectMap = QMap<QString, QString>;

#endif // PROJECTMAP_H
