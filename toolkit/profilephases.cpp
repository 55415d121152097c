#include "toolkit/profilephases.h"

#include <algorithm>
#include <cmath>

double phaseStep(double duration)
{
    return duration / 0.01 >= 1000 ? duration / 1000 : 0.01;
}

SolvedPhases solvePhases(const PhaseDemand& d)
{
    SolvedPhases s;
    ProfilePhases& p = s.phases;
    p.dwellTime = d.dwellTime;
    if (d.speedMode) {
        p.maxSpeed = d.speed;
        p.acceleration = p.deceleration = d.acceleration;
        s.speedCap = std::sqrt(p.acceleration * d.distance);
        if (p.maxSpeed > s.speedCap) {
            p.maxSpeed = s.speedCap;
            s.capped = true;
        }
        p.accelTime = p.decelTime = p.maxSpeed / p.acceleration;
        if (!s.capped)
            p.constantTime = (d.distance - p.accelTime * p.acceleration * p.accelTime) / p.maxSpeed;
    } else {
        p.accelTime = d.accelTime;
        p.decelTime = d.decelTime;
        if (!d.triangle) {
            p.constantTime = d.constantTime;
            p.maxSpeed = 2 * d.distance / (p.accelTime + p.decelTime + 2 * p.constantTime);
        } else {
            p.maxSpeed = 2 * d.distance / (p.accelTime + p.decelTime);
        }
        p.acceleration = p.maxSpeed / p.accelTime;
        p.deceleration = p.maxSpeed / p.decelTime;
    }
    return s;
}

void finishPhases(ProfilePhases& p)
{
    p.cycleTime = p.constantTime + p.accelTime + p.decelTime + p.dwellTime;
    p.speedAxisMin = std::min(p.maxSpeed, 0.0);
    p.speedAxisMax = std::max(0.0, p.maxSpeed);
    p.timeAxisMin = 0;
    p.timeAxisMax = p.cycleTime;
}
