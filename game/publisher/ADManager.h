// "ADManager": the rewards the host grants once the player has watched a reward video: 30 SP, the
// offered animal, or twenty seconds of invulnerability for the possessed unit.
#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace bw {

class ADManager : public Component {
public:
    static constexpr const char* kObjectName = "ADManager";
    static constexpr int32_t kCoinReward = 30;
    static ADManager* instance();

    void Coin_CallBack();
    void Animal_CallBack();
    void Deternal_CallBack();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace bw
