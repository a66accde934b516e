// The weight gauge of the garage: the placed army's weight against the limit, a needle that swings
// from 0 to 180 degrees as the weight goes from nothing to the limit, and the army's health. It
// refreshes when the army menu raises "WeightUpdated".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/EventManager.h"

#include <cstdint>

namespace bw {

class Image;
class Text;
class Transform;

class WeightMeter : public Component {
public:
    WeightMeter() = default;
    // A copy makes its own subscription: the listener calls the object it belongs to.
    WeightMeter(const WeightMeter& other) : Component(other) {}

    static constexpr int32_t maxWeight = 500;

    // Its first three children, taken when it is created.
    Ref<Transform> needle;
    Ref<Text> text;
    Ref<Text> lifeText;

    float targetAngle = 0.0f;  // degrees
    float shownAngle = 0.0f;
    int32_t weight = 0;

    // The placed army's weight and health written out; the needle follows over the next frames.
    void RefreshWeight();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    EventListener onWeightUpdated;
};

}  // namespace bw
