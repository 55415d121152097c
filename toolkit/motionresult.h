#ifndef MOTIONRESULT_H
#define MOTIONRESULT_H

// What the motion profile hands to the load physics. Linear mechanisms work in
// m/s and m/s², the rotary ones (rotary table, generic rotary) in rad/s and rad/s².
struct MotionResult
{
    double dv = 0.0; // speed change of the deciding acceleration or deceleration ramp
    double dt = 0.0; // duration of that ramp, s
    double v = 0.0;  // largest sampled speed, never below 0
    double a = 0.0;  // largest sampled acceleration, never below 0
    // Over one whole cycle of the profile, dwell and constant segments included,
    // for the continuous torque; exact for the piecewise-constant accelerations.
    double meanA = 0.0;       // (1/t_c)·∫a dt
    double meanSquareA = 0.0; // (1/t_c)·∫a² dt
};

#endif // MOTIONRESULT_H
