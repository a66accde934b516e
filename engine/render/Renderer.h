// Base of everything drawn for an object: its material slots, whether a camera saw it last frame,
// and its world-space bounds. Mesh renderers draw sub-mesh i with slot i.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace bw {

class GameObject;
class Mesh;
struct Ray;

class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    ~Renderer() override;

    // The slots with materials of this renderer's own: any slot still holding a shared material
    // gets a copy first (named "... (Instance)"), so changing a colour here changes only this object.
    MaterialList materials();
    // Puts the list into the slots as given, in order; the number of slots follows the list.
    void SetMaterials(MaterialList list);
    // The slots as assigned, without copying.
    const MaterialList& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(MaterialList list) { SetMaterials(std::move(list)); }

    // Slot 0 (null when the renderer has no slots).
    std::shared_ptr<Material> material();
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces slot 0 (making one when there is none).
    void SetMaterial(std::shared_ptr<Material> m);
    void SetSharedMaterial(std::shared_ptr<Material> m) { SetMaterial(std::move(m)); }
    int materialCount() const { return static_cast<int>(materials_.size()); }

    // True when an enabled camera had it in view in the last rendered frame.
    bool isVisible() const { return visible_; }
    // True when any enabled renderer on `root` or below it was in view in the last rendered frame.
    // Animation culling asks this for every culled animation every frame, so it is one read: each
    // renderer seen is counted on its transform and every ancestor's.
    static bool AnyVisibleIn(const GameObject& root);

    // World-space box around what is drawn.
    virtual Bounds bounds() const = 0;
    // The mesh drawn, or null when there is nothing to draw.
    virtual const Mesh* drawnMesh() const = 0;
    // Where the ray first meets the triangles drawn (either face), as a distance along it within
    // `maxDistance`: what the player sees is what a pointer finds, colliders or not. False for a
    // renderer that draws nothing or is switched off.
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const;

    bool castShadows = true;
    bool receiveShadows = true;

protected:
    Renderer();
    Renderer(const Renderer& other);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    // Keeps the count of seen renderers on the hierarchy in step with the flag.
    void SetVisible(bool value);

    MaterialList materials_;
    std::vector<const Material*> instances_;  // the copies materials() made for this renderer
    bool visible_ = false;
    size_t systemIndex_ = ~size_t{0};  // place in the render system's list while enabled
};

}  // namespace bw
