// Facts about the machine the game runs on, as the render back end reports them.
#pragma once

#include <string>

namespace bw {

class SystemInfo {
public:
    static std::string graphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);  // the back end's own name for its device
};

}  // namespace bw
