// The range a hinge may turn through, in degrees from the pose it had when it was joined.
#pragma once

namespace bw {

struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
};

}  // namespace bw
