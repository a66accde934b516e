// An engine service that takes part in the frame: physics, animation, input, rendering, overlay, audio.
// Systems run in the order they were added within each phase.
#pragma once

namespace bw {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep(float /*step*/) {}
    virtual void SampleInput() {}
    virtual void Animate() {}
    virtual void Render() {}
    virtual void BeginOverlay() {}
    virtual void EndOverlay() {}
    virtual void EndFrame() {}
    virtual void SceneUnloaded(Scene& /*scene*/) {}
};

}  // namespace bw
