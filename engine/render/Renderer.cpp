#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace bw {

Renderer::Renderer() : materials_{Material::Default()} {}

// A copy draws with the same materials but owns none of the original's copies.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      materials_(other.materials_) {}

Renderer::~Renderer() = default;

Renderer::MaterialList Renderer::materials() {
    for (auto& slot : materials_) {
        if (!slot || std::find(instances_.begin(), instances_.end(), slot.get()) != instances_.end()) continue;
        auto copy = std::make_shared<Material>(*slot);
        copy->name += " (Instance)";
        instances_.push_back(copy.get());
        slot = std::move(copy);
    }
    return materials_;
}

void Renderer::SetMaterials(MaterialList list) {
    materials_ = std::move(list);
    // Forget copies no slot holds any more, so a new material at a reused address is not taken for one.
    std::erase_if(instances_, [this](const Material* m) {
        return std::none_of(materials_.begin(), materials_.end(), [m](const auto& slot) { return slot.get() == m; });
    });
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    return materials().front();
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    MaterialList list = materials_;
    if (list.empty()) list.emplace_back();
    list.front() = std::move(m);
    SetMaterials(std::move(list));
}

bool Renderer::AnyVisibleIn(const GameObject& root) {
    if (root.IsDestroying()) return false;
    if (!root.activeInHierarchy() && !root.isTemplate()) return false;
    return root.transform()->countBelow() > 0;
}

void Renderer::SetVisible(bool value) {
    if (visible_ == value) return;
    visible_ = value;
    if (Transform* t = transform()) t->AddToCountBelow(value ? 1 : -1);
}

void Renderer::OnEnable() { RenderSystem::Instance().Add(this); }

void Renderer::OnDisable() {
    SetVisible(false);
    if (auto* system = RenderSystem::Find()) system->Remove(this);
}

}  // namespace bw
