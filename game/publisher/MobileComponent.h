// Receives the host's answer to "ADShowMobileType". The game does nothing with the phone's type; the
// handler is registered so that the answer is taken, not logged as a stray callback.
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace bw {

class MobileComponent : public Component {
public:
    static constexpr const char* kObjectName = "MobileComponent";
    void MobileType_CallBack(std::string_view) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bw
