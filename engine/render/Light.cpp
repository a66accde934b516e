/*
 * Registers lights with RenderSystem while they are enabled; allLights returns that list, or an
 * empty one without a system.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace bw {

std::vector<Light*> Light::allLights() {
    auto* system = RenderSystem::Find();
    return system ? system->lights() : std::vector<Light*>{};
}

void Light::OnEnable() { RenderSystem::Instance().Add(this); }

void Light::OnDisable() {
    if (auto* system = RenderSystem::Find()) system->Remove(this);
}

}  // namespace bw
