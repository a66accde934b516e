// A stand-in first screen until the headquarters exists: two armies of random composites fight on a
// field under AI control, round after round, so the game shows its battles from the first frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace bw::preview {

class PreviewSkirmish : public Component {
public:
    int unitsPerSide = 6;
    int round = 0;

    // Registers the scene "preview".
    static void Register();

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    Routine Rounds();
    void SpawnArmies();
    void ClearField();
    float orbit_ = 0.0f;
};

}  // namespace bw::preview
