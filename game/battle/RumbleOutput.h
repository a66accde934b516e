// Force feedback for hits taken and dealt; the player-control layer passes it to the gamepads.
#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

class RumbleOutput {
public:
    static constexpr std::string_view kServiceName = "rumble output";
    enum class FrequencyType : int32_t { highFrequency = 0, lowFrequency = 1 };
    virtual ~RumbleOutput() = default;
    virtual void Rumble(FrequencyType frequencyType, float seconds) = 0;
};

}  // namespace bw
