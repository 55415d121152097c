#ifndef NUMBERDISPLAY_H
#define NUMBERDISPLAY_H

#include <QString>

// Decimals needed to show x within 0.001 in the last shown place, at most
// maxDecimals (but a value that is not whole gets at least one).
int decimalsNeeded(double x, int maxDecimals);

// The text a field or table cell shows: 0 < x < 0.001 in scientific form with
// one digit ("5.0e-04"), zero as "0", anything else fixed-point with
// decimalsNeeded(x, maxDecimals) decimals.
QString formatNumber(double x, int maxDecimals);

// As formatNumber, but fixed-point always with exactly 3 decimals.
QString formatNumber3(double x);

// formatNumber(x, maxDecimals) read back as a double.
double roundForDisplay(double x, int maxDecimals);

// a if a >= b, else b (so b when either is NaN).
double maxOf(double a, double b);

#endif // NUMBERDISPLAY_H
