#ifndef DDRFIXTURE_H
#define DDRFIXTURE_H

#include "ddr/ddrcalculation.h"
#include "motordb/motorrecords.h"

#include <QList>

// Four direct-drive motors around the load of speedModeCase(): one too weak
// in torque, one too slow, one that fits with room, one that only just
// passes the screening but is short of continuous torque.
// Columns: model, continuous and maximum torque, currents, max rpm, rotor
// inertia (kg·m²), outer diameter, height, size, pulse and bus drive, back EMF.
inline QList<DdrMotorRecord> fixtureMotors()
{
    return {
        {"DA-1", "2", "3.9", "1.5", "4.5", "300", "0.002", "100", "40", "100×40", "VXD60-A040S",
         "VXD60-B040S", "1"},
        {"DA-2", "10", "20", "6", "18", "30", "0.02", "250", "80", "250×80", "VXD60-A100S",
         "VXD60-B100S", "2"},
        {"DA-3", "5", "15", "4", "12", "200", "0.01", "200", "60", "200×60", "VXD60-A100S",
         "VXD60-B100S", "100"},
        {"DA-4", "1", "3.93", "2", "6", "120", "0.002", "100", "45", "100×45", "VXD60-A040S",
         "VXD60-B040S", "500"},
    };
}

// θ = 360°, ω = 180 °/s, α = 360 °/s², dwell 0.2 s, S = 1.25, M = 10 kg,
// J_L = 0.5 kg·m², T_f = 1 N·m.
inline DdrCalc::ProfileInput speedModeCase()
{
    DdrCalc::ProfileInput in;
    in.speedMode = true;
    in.angle = 360;
    in.speed = 180;
    in.acceleration = 360;
    in.dwellTime = 0.2;
    in.safetyFactor = 1.25;
    in.loadMass = 10;
    in.loadInertia = 0.5;
    in.frictionTorque = 1;
    return in;
}

#endif // DDRFIXTURE_H
