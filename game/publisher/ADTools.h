// A test tool of the publisher layer: tells in the test panel which object a press came from, for
// every button and toggle of the scenes loaded when it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace bw {

class Button;
class Toggle;

class ADTools : public Component {
public:
    ADTools() = default;
    ADTools(const ADTools&) = default;
    static void Report(std::string_view objectName);

protected:
    void Start() override;

private:
    std::vector<Ref<Button>> buttons_;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace bw
