// How AddForce and AddTorque read their vector: a force over the step, or a kick now; with or without mass.
#pragma once

namespace bw {

enum class ForceMode {
    Force = 0,           // newtons, spread over the fixed step; heavier bodies accelerate less
    Impulse = 1,         // newton-seconds, all at once; heavier bodies change speed less
    VelocityChange = 2,  // a change of speed, whatever the mass
    Acceleration = 5,    // an acceleration over the fixed step, whatever the mass
};

}  // namespace bw
