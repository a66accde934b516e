// One path that puts every piece of class-wide game state back to its start value.
// The headless test world runs it before each test, so no test sees another's leftovers.
#pragma once

#include <functional>
#include <string>

namespace bw {

class StaticReset {
public:
    // Returns true so it can initialise an inline variable next to the state it resets.
    static bool Register(std::string name, std::function<void()> reset);
    static void RunAll();
};

}  // namespace bw
