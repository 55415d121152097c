#include "toolkit/profilephases.h"

double phaseStep(double duration)
{
    return duration / 0.01 >= 1000 ? duration / 1000 : 0.01;
}
