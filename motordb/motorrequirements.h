#ifndef MOTORREQUIREMENTS_H
#define MOTORREQUIREMENTS_H

// What the motor page screens against, in the order of MotorSelForm::setRequirements.
struct MotorRequirements
{
    double loadTorque = 0.0;   // N·m at the motor shaft
    double loadInertia = 0.0;  // kg·m² at the motor shaft
    double angularAccel = 0.0; // rad/s²
    double totalRatio = 0.0;
    double totalEfficiency = 0.0;
    double maxSpeed = 0.0;            // r/min
    double mechanismEfficiency = 0.0; // η of the load
};

#endif // MOTORREQUIREMENTS_H
