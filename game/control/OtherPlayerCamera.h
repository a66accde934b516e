// Marks another player's camera in the multiplayer mode: it eases towards the last pose it was told
// and shows that player's nickname over itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

namespace bw {

class OtherPlayerCamera : public Component {
public:
    OtherPlayerCamera() = default;
    OtherPlayerCamera(const OtherPlayerCamera& other) = default;

    std::string nick;

    // The first pose is taken at once; later ones are eased towards.
    void SetRemotePose(Vector3 position, Quaternion rotation, std::string _nick);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnGUI() override;

private:
    Vector3 goalPosition_;
    Quaternion goalRotation_;
    bool posed_ = false;
};

}  // namespace bw
