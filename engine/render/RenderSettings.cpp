/*
 * Enters the component in the render system's list while it is enabled and answers active() from
 * that list.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderSystem.h"

namespace bw {

RenderSettings* RenderSettings::active() {
    auto* system = RenderSystem::Find();
    return system ? system->activeSettings() : nullptr;
}

void RenderSettings::OnEnable() { RenderSystem::Instance().Add(this); }

void RenderSettings::OnDisable() {
    // Find rather than Instance, so that disabling does not create a render system just to leave
    // it.
    if (auto* system = RenderSystem::Find()) system->Remove(this);
}

}  // namespace bw
