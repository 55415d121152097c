#ifndef PROJECTFILE_H
#define PROJECTFILE_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "toolkit/projectmap.h"

class QSettings;

// The tree as names, as the project file stores it.
struct TreeGroup
{
    QString name;
    QStringList axes;
};
using ProjectTree = QVector<TreeGroup>;

int axisCount(const ProjectTree &tree);

// The tree keys of a project file: "project/GroupNum", "project/Group%1",
// "Group%1/AxisNum", "Group%1/Axis%2".
void writeTreeKeys(QSettings *settings, const ProjectTree &tree);
// Missing counts read as 0, missing names as empty texts.
ProjectTree readTreeKeys(const ProjectMap &values);

// A save: write(store) sets the keys of the project on a settings store
// (INI) over a copy of the file at path, so that keys the save does not write
// keep their values. The copy replaces the file only once it reads back with
// every key of the store: the store itself reports no failed write, and would
// leave a cut file in place of the old one on a full disk. False leaves the
// file at path as it was.
bool writeProjectStore(const QString &path, const std::function<void(QSettings *)> &write);

// Every key of every group of an INI file as "group/key" -> text. Keys outside
// any group are left out. Read by our own INI reader, never through the store:
// the store decodes typed values ("@Variant(...)") on reading, and a damaged one
// aborts the program. A file holding a typed value or another value no save
// writes (a list, a NUL character, bytes that are not UTF-8), an unreadable or
// an oversized file gives false and an empty map. A leading UTF-8 byte-order
// mark is no part of the file.
bool readProjectValues(const QString &path, ProjectMap *values);

// The keys of a project file as readProjectValues reads them, sorted out while
// reading: each axis's keys (axis/axiskeys.h) at its index, up to the most a
// project holds, and all keys of no axis in shared. The axes of a large
// project are read side by side on the processor's cores. With axesWhole,
// also what projectAxesWhole(keys) gives, each axis checked as it is read.
// A key the file gives twice, which no save writes, refuses it too.
struct ProjectKeys
{
    ProjectMap shared;
    QVector<ProjectMap> axes;
};
bool readProjectKeys(const QString &path, ProjectKeys *keys, bool *axesWhole = nullptr);

// Number of axis pages a file asks for ("project/widgetNum", 0 when missing).
int pageCountOf(const ProjectMap &values);

// More axis pages than any machine has: a file asking for more is damaged, and
// the tree grows no further, so that every saved project opens again.
// Each page takes about a tenth of a second to build, so the bound also keeps
// an open from stalling the program for minutes.
constexpr int maxProjectAxes = 200;

// The longest group or axis name a project holds: the program sets no limit
// on a rename, and a file naming one longer is damaged (the tree would show
// and repaint a name of megabytes).
constexpr int maxProjectNameLength = 256;

// Whether the counts of a file agree: both counts of the project are there,
// every group and axis it counts is named, with at most maxProjectNameLength
// characters, every group holds an axis, and the axes add up to
// "project/widgetNum", at most maxAxes of them.
bool projectCountsConsistent(const ProjectMap &values, int maxAxes = maxProjectAxes);

// Whether the pages of every axis the file counts would read its keys whole:
// its mechanism, its chain and its motion profile (axis/axiskeycheck.h,
// motion/motionkeys.h). A page reader never fails but opens a damaged axis in
// part, so a file that fails here is refused like one whose counts disagree.
bool projectAxesWhole(const ProjectMap &values);
// The same over the keys sorted by axis, of a file whose counts agree; the
// axes of a large project checked side by side.
bool projectAxesWhole(const ProjectKeys &keys);

// A project file name always ends in ".ini", so that 打开 accepts it.
QString withIniSuffix(const QString &path);

#endif // PROJECTFILE_H
