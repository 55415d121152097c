#ifndef AXISTYPES_H
#define AXISTYPES_H

// Types shared by the load page, the chain page, the load physics and the motor page.

// The load mechanism; the value is the index of the mechanism combo and of the
// "model%1/index" project key.
enum class MechanismType {
    BallScrew = 0,
    BeltPulley = 1,
    RotaryTable = 2,
    RackPinion = 3,
    GenericRotary = 4,
    GenericLinear = 5
};
// Mechanism indexes run from 0 to MechanismCount - 1.
constexpr int MechanismCount = int(MechanismType::GenericLinear) + 1;

// The 25 load values of the current mechanism, in SI units except Theta and the
// generic rotary S_L, which stay in degrees. Indexed by position so that the load
// page can fill it from its store; the physics reads it by name.
struct LoadResult
{
    enum Field {
        M = 0,     // moved mass, kg
        L_B = 1,   // screw shaft length, m
        P_B = 2,   // screw lead, m/rev
        D = 3,     // screw shaft diameter (ball screw), drum diameter (belt pulley), m
        Mu = 4,    // friction coefficient
        Eta = 5,   // mechanism efficiency
        Rho = 6,   // screw shaft density, kg/m³
        F_A = 7,   // external force, N
        Theta = 8, // angle of the motion to the horizontal, degrees
        M_B = 9,   // drum mass, kg
        M_L = 10,  // load mass, kg
        D_T = 11,  // table diameter, m
        M_T = 12,  // table mass, kg
        R = 13,    // rotation centre to the load's centre of mass, m
        J_P = 14,  // pinion inertia, kg·m²
        D_P = 15,  // pinion diameter, m
        D_SP = 16, // diameter of the table's supporting part, m
        T_CM = 17, // load resistance torque on the motor side, N·m
        T_C = 18,  // load resistance torque, N·m
        J_L = 19,  // load inertia, kg·m²
        S_L = 20,  // travel per revolution: degrees/rev (generic rotary), m/rev (generic linear)
        F_C = 21,  // load resistance force, N
        F_F = 22,  // friction force, N (linear mechanisms) ...
        T_F = 22,  // ... or friction torque, N·m (rotary table, generic rotary): the same slot
        J_OM = 23, // additional inertia on the motor side, kg·m²
        J_OL = 24, // additional inertia on the equipment side, kg·m²
        FieldCount = 25
    };

    double values[FieldCount] = {};

    double &operator[](int field) { return values[field]; }
    double operator[](int field) const { return values[field]; }
};

// One stage of the transmission chain. The chain is listed from the motor: the
// first stage sits at the motor shaft, the last at the mechanism.
struct TransmissionStage
{
    double ratio = 1.0;      // motor-side speed over load-side speed
    double motorSideJ = 0.0; // kg·m²
    double loadSideJ = 0.0;  // kg·m²
    double efficiency = 1.0;
    double lossTorque = 0.0; // N·m, at the stage's motor-side shaft
};

// The kind of a chain stage; the value is the "link%1-%2/model" project key.
enum class StageKind { Coupling = 1, Reducer = 2, Belt = 3 };

// The chain page holds at most this many stages, each at most this many values
// ("link%1-%2/f0" …): the file check and the pages agree on them.
constexpr int MaxChainStages = 4;
constexpr int MaxStageValues = 6;

#endif // AXISTYPES_H
