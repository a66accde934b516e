#include "content/effects/BattleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/catalogue/MaterialType.h"
#include "game/persistence/PlacerStateType.h"

#include <memory>
#include <string>

namespace bw::effects {

namespace {

// Every effect is a handful of unlit, blended billboards: cheap on phones, readable from the camera.
std::shared_ptr<Material> EffectMaterial(const std::string& name, Color color) {
    auto material = std::make_shared<Material>(name, color);
    material->unlit = true;
    material->transparent = true;
    material->doubleSided = true;
    return material;
}

Color Lighter(Color c, float amount) {
    return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a};
}

// Sparks swirling up around a unit as it appears: one burst, then a short stream while the mode keeps
// it playing (about a second), fading and shrinking as they rise.
GameObject* SpawnEffect(const std::string& name, Color element) {
    GameObject* root = GameObject::CreateTemplate(name);
    auto* particles = root->AddComponent<ParticleSystem>();
    particles->main.duration = 1.0f;
    particles->main.loop = true;
    particles->main.startLifetime = FloatRange(0.5f, 0.9f);
    particles->main.startSpeed = FloatRange(0.8f, 1.8f);
    particles->main.startSize = FloatRange(0.25f, 0.55f);
    particles->main.startColor = ColorRange(element, Lighter(element, 0.45f));
    particles->main.gravityModifier = -0.35f;
    particles->main.maxParticles = 48;
    particles->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    particles->emission.rateOverTime = 20.0f;
    particles->emission.bursts = {{0.0f, 18}};
    // A sphere, because the modes place effects unrotated; the negative gravity lifts the sparks.
    particles->shape.shapeType = ParticleSystem::ShapeType::Sphere;
    particles->shape.radius = 0.8f;
    particles->colorOverLifetime.enabled = true;
    particles->colorOverLifetime.start = Color::white;
    particles->colorOverLifetime.end = Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->sizeOverLifetime.enabled = true;
    particles->sizeOverLifetime.start = 1.0f;
    particles->sizeOverLifetime.end = 0.2f;
    particles->material = EffectMaterial(name, element);
    return root;
}

// A soft grey puff where a fallen unit is taken away.
GameObject* RemoveEffect() {
    GameObject* root = GameObject::CreateTemplate("removeEffect");
    auto* particles = root->AddComponent<ParticleSystem>();
    particles->main.duration = 0.6f;
    particles->main.loop = false;
    particles->main.startLifetime = FloatRange(0.6f, 1.0f);
    particles->main.startSpeed = FloatRange(0.6f, 1.6f);
    particles->main.startSize = FloatRange(0.5f, 0.9f);
    particles->main.startColor = ColorRange(Color(0.75f, 0.75f, 0.72f, 0.8f), Color(0.95f, 0.95f, 0.92f, 0.9f));
    particles->main.gravityModifier = -0.05f;
    particles->main.maxParticles = 24;
    particles->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {{0.0f, 14}};
    particles->shape.shapeType = ParticleSystem::ShapeType::Sphere;
    particles->shape.radius = 0.4f;
    particles->colorOverLifetime.enabled = true;
    particles->colorOverLifetime.start = Color::white;
    particles->colorOverLifetime.end = Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->sizeOverLifetime.enabled = true;
    particles->sizeOverLifetime.start = 0.6f;
    particles->sizeOverLifetime.end = 1.4f;  // a puff swells as it fades
    particles->material = EffectMaterial("removeEffect", Color(0.85f, 0.85f, 0.82f, 0.85f));
    return root;
}

// A quick bright spark where a bite lands.
GameObject* HitEffect() {
    GameObject* root = GameObject::CreateTemplate("hitEffect");
    auto* particles = root->AddComponent<ParticleSystem>();
    particles->main.duration = 0.2f;
    particles->main.loop = false;
    particles->main.startLifetime = FloatRange(0.15f, 0.3f);
    particles->main.startSpeed = FloatRange(3.0f, 6.0f);
    particles->main.startSize = FloatRange(0.1f, 0.22f);
    particles->main.startColor = ColorRange(Color(1.0f, 0.95f, 0.6f, 1.0f), Color(1.0f, 0.75f, 0.3f, 1.0f));
    particles->main.gravityModifier = 0.6f;
    particles->main.maxParticles = 12;
    particles->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {{0.0f, 9}};
    particles->shape.shapeType = ParticleSystem::ShapeType::Sphere;
    particles->shape.radius = 0.1f;
    particles->sizeOverLifetime.enabled = true;
    particles->sizeOverLifetime.start = 1.0f;
    particles->sizeOverLifetime.end = 0.0f;
    particles->material = EffectMaterial("hitEffect", Color(1.0f, 0.9f, 0.5f, 1.0f));
    return root;
}

}  // namespace

void ConfigureController(CTools& controller) {
    controller.spawnEffectFire = SpawnEffect("spawnEffectFire", AnimalBody::GetColorByMaterialType(MaterialType::fire));
    controller.spawnEffectWater =
        SpawnEffect("spawnEffectWater", AnimalBody::GetColorByMaterialType(MaterialType::water));
    // Air's catalogue colour is a flat grey; its sparks read better a little brighter and bluer.
    controller.spawnEffectAir = SpawnEffect("spawnEffectAir", Color(0.78f, 0.86f, 0.95f, 1.0f));
    controller.spawnEffectRock = SpawnEffect("spawnEffectRock", AnimalBody::GetColorByMaterialType(MaterialType::rock));
    controller.removeEffect = RemoveEffect();
    if (!controller.hitEffect) controller.hitEffect = HitEffect();
    controller.maps.assign(PlacerStateTypeNames.begin(), PlacerStateTypeNames.end());
}

}  // namespace bw::effects
