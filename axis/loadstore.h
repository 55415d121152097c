#ifndef LOADSTORE_H
#define LOADSTORE_H

#include "axis/axistypes.h"

// The load page's input store: 61 values in the forms' stored units (mm, kg,
// kg/cm³, N, N·m, kg·m², degrees, deg/rev, mm/rev), one slice per mechanism.
constexpr int LoadStoreSize = 61;

// Fills the fields of `result` that the mechanism of `type` uses from its slice of
// the store, in SI units (Theta and the generic rotary S_L stay in degrees). The
// other fields keep what they held. Returns false, filling nothing, for a type
// outside 0 … 5.
bool fillLoadResultFromStore(int type, const double *values, LoadResult &result);

#endif // LOADSTORE_H
