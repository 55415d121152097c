#ifndef PROJECTNUMBER_H
#define PROJECTNUMBER_H

#include <QString>

#include "toolkit/projectmap.h"

// The one codec between numbers and project-key texts. Each page keeps the
// text style its files have always had, so saved projects stay byte for byte.
enum class NumberStyle {
    Fixed3,   // always 3 decimals (figures shown rounded, never read back as inputs)
    Fixed4,   // 4 decimals when that is exact, else the shortest exact fixed text
    General6, // 6 significant digits when that is exact, else the shortest exact text
    Shortest  // the shortest text that reads back as the same double
};

QString projectNumberText(double value, NumberStyle style = NumberStyle::Shortest);

// The number a key's text holds. An absent key, a text that is no number and
// inf or NaN (which would pass every range check) all read as the fallback.
double projectNumber(const ProjectMap& map, const QString& key, double fallback = 0.0);
double projectNumberFromText(const QString& text, double fallback = 0.0);

#endif // PROJECTNUMBER_H
