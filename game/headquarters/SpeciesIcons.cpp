#include "game/headquarters/SpeciesIcons.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/catalogue/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace bw {

namespace {

// A layer of its own, so the icon camera sees the subject and nothing of the scene around it.
constexpr int kIconLayer = 31;
// Far below every scene, where no scene light's shadow or camera reaches by chance.
const Vector3 kStudio(0.0f, -500.0f, 0.0f);
constexpr float kFieldOfView = 30.0f;
constexpr float kFill = 0.5f;  // the model's box reaches this far from the middle (0.5 is the edge)

struct IconCache {
    bool prepared = false;
    bool rendered = false;
    std::vector<std::shared_ptr<const Sprite>> icons;  // by species value
};
IconCache& Cache() { return World::Current().State<IconCache>(); }

std::shared_ptr<const Sprite> SpriteOf(std::shared_ptr<Texture2D> texture, const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->rect = Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    sprite->texture = std::move(texture);
    return sprite;
}

// The square a species shows where nothing is drawn: white, so the tint gives it its colour, with a
// clear rim so neighbouring icons stay apart.
std::shared_ptr<const Sprite> PlainSquare(const std::string& name) {
    auto texture = std::make_shared<Texture2D>(SpeciesIcons::kSize, SpeciesIcons::kSize);
    texture->name = name;
    constexpr int rim = 8;
    for (int y = 0; y < SpeciesIcons::kSize; ++y)
        for (int x = 0; x < SpeciesIcons::kSize; ++x) {
            const bool inside = x >= rim && y >= rim && x < SpeciesIcons::kSize - rim && y < SpeciesIcons::kSize - rim;
            texture->SetPixel(x, y, inside ? Color::white : Color::clear);
        }
    texture->Apply();
    return SpriteOf(std::move(texture), name);
}

// Only what is drawn of a template: the meshes with their materials, in the same arrangement; no
// game behaviour, no colliders, nothing that registers itself.
Transform* CloneLooks(const Transform& source, Transform* parent,
                      std::unordered_map<const Transform*, Transform*>& copies) {
    GameObject* copy = GameObject::Create(source.gameObject()->name());
    copy->SetLayer(kIconLayer);
    Transform* t = copy->transform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition(source.localPosition());
    t->SetLocalRotation(source.localRotation());
    t->SetLocalScale(source.localScale());
    const auto* filter = source.gameObject()->GetComponent<MeshFilter>();
    const auto* renderer = source.gameObject()->GetComponent<MeshRenderer>();
    if (filter && renderer && renderer->enabled()) {
        copy->AddComponent<MeshFilter>()->sharedMesh = filter->sharedMesh;
        copy->AddComponent<MeshRenderer>()->SetSharedMaterials(renderer->sharedMaterials());
    }
    copies[&source] = t;
    for (int i = 0; i < source.childCount(); ++i) {
        const Transform* child = source.GetChild(i);
        if (child->gameObject()->activeSelf()) CloneLooks(*child, t, copies);
    }
    return t;
}

// The species standing in the studio: its body with its own head on, as a battle unit wears it.
GameObject* BuildSubject(const AnimalStruct& row) {
    std::unordered_map<const Transform*, Transform*> copies;
    Transform* body = CloneLooks(*row.body->transform(), nullptr, copies);
    body->SetPosition(kStudio);
    const auto mount = copies.find(row.body->headPosition.get());
    Transform* head = CloneLooks(*row.head->transform(), mount != copies.end() ? mount->second : body, copies);
    head->SetLocalPosition(Vector3::zero);
    head->SetLocalRotation(Quaternion::identity);
    const float size = row.body->scale + 1.0f - row.head->scale();
    head->SetLocalScale(Vector3(size, size, size));
    return body->gameObject();
}

bool BoundsOf(const GameObject& subject, Bounds& bounds) {
    bool any = false;
    for (const MeshRenderer* r : subject.GetComponentsInChildren<MeshRenderer>()) {
        if (!any)
            bounds = r->bounds();
        else
            bounds.Encapsulate(r->bounds());
        any = true;
    }
    return any;
}

// The picture over black and over white tells how much of each pixel the subject covers, edges
// and all: coverage = 1 - (white - black) / (white's background - black's background).
std::shared_ptr<Texture2D> Composite(const std::vector<Color>& overBlack, const std::vector<Color>& overWhite,
                                     const std::string& name) {
    const int n = SpeciesIcons::kSize;
    const Color blackBackground = overBlack.front();  // a corner, which the framing leaves empty
    const Color whiteBackground = overWhite.front();
    const float spread = std::max(0.01f, (whiteBackground.r + whiteBackground.g + whiteBackground.b) -
                                             (blackBackground.r + blackBackground.g + blackBackground.b));
    auto texture = std::make_shared<Texture2D>(n, n);
    texture->name = name;
    std::vector<Color> pixels(overBlack.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color b = overBlack[i], w = overWhite[i];
        const float through = ((w.r + w.g + w.b) - (b.r + b.g + b.b)) / spread;
        const float alpha = Mathf::Clamp01(1.0f - through);
        if (alpha < 0.01f) {
            pixels[i] = Color::clear;
            continue;
        }
        const auto own = [&](float over, float background) {
            return Mathf::Clamp01((over - (1.0f - alpha) * background) / alpha);
        };
        pixels[i] = Color(own(b.r, blackBackground.r), own(b.g, blackBackground.g), own(b.b, blackBackground.b), alpha);
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

// Draws one species; null when the renderer draws nothing.
std::shared_ptr<Texture2D> Photograph(const AnimalStruct& row, Camera& camera, const std::string& name) {
    GameObject* subject = BuildSubject(row);
    std::shared_ptr<Texture2D> picture;
    Bounds bounds;
    if (BoundsOf(*subject, bounds)) {
        // From the front, a little to the side and above, then closer until the model's box fills
        // the square: a long snake and a round owl both use their icon's room.
        const float radius = std::max(0.1f, bounds.extents.magnitude());
        const Vector3 from = Vector3(0.55f, 0.35f, 1.0f).normalized();
        float distance = radius / std::sin(kFieldOfView * 0.5f * Mathf::Deg2Rad);
        for (int pass = 0; pass < 3; ++pass) {
            camera.transform()->SetPosition(bounds.center + from * distance);
            camera.transform()->LookAt(bounds.center);
            float reach = 0.0f;  // farthest corner from the middle, in viewport units
            for (int i = 0; i < 8; ++i) {
                const Vector3 corner(i & 1 ? bounds.max().x : bounds.min().x, i & 2 ? bounds.max().y : bounds.min().y,
                                     i & 4 ? bounds.max().z : bounds.min().z);
                const Vector3 v = camera.WorldToViewportPoint(corner);
                reach = std::max({reach, std::abs(v.x - 0.5f), std::abs(v.y - 0.5f)});
            }
            distance *= std::max(reach, 0.05f) / kFill;
        }
        camera.transform()->SetPosition(bounds.center + from * distance);
        camera.transform()->LookAt(bounds.center);
        camera.nearClipPlane = std::max(0.01f, distance - radius * 2.0f);
        camera.farClipPlane = distance + radius * 2.0f;
        RenderSystem& renderer = RenderSystem::Instance();
        std::vector<Color> overBlack, overWhite;
        camera.backgroundColor = Color::black;
        const bool drawn = renderer.RenderCameraNow(camera, SpeciesIcons::kSize, SpeciesIcons::kSize, overBlack);
        camera.backgroundColor = Color::white;
        if (drawn && renderer.RenderCameraNow(camera, SpeciesIcons::kSize, SpeciesIcons::kSize, overWhite))
            picture = Composite(overBlack, overWhite, name);
    }
    GameObject::DestroyImmediate(subject);
    return picture;
}

void Render(IconCache& cache, const std::vector<AnimalStruct>& rows) {
    GameObject* studio = GameObject::Create("species icon studio");
    studio->SetLayer(kIconLayer);
    auto* camera = studio->AddComponent<Camera>();
    camera->SetEnabled(false);  // draws only when asked, never in the frame
    camera->fieldOfView = kFieldOfView;
    camera->SetAspect(1.0f);
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->cullingMask = 1u << kIconLayer;
    // A key light from the camera's side, so an icon reads the same in every scene.
    GameObject* lamp = GameObject::Create("species icon light");
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Directional;
    light->intensity = 0.9f;
    lamp->transform()->SetRotation(Quaternion::Euler(35.0f, 200.0f, 0.0f));

    bool all = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string name = "icon " + rows[i].nameID;
        std::shared_ptr<Texture2D> picture =
            rows[i].body && rows[i].head ? Photograph(rows[i], *camera, name) : nullptr;
        all = all && picture;
        cache.icons[i] = picture ? SpriteOf(std::move(picture), name) : PlainSquare(name);
    }
    cache.rendered = all && !rows.empty();
    GameObject::DestroyImmediate(lamp);
    GameObject::DestroyImmediate(studio);
}

}  // namespace

void SpeciesIcons::Prepare() {
    IconCache& cache = Cache();
    if (cache.prepared) return;
    cache.prepared = true;
    const std::vector<AnimalStruct>& rows = Catalogue::animals();
    cache.icons.assign(rows.size(), nullptr);
    Render(cache, rows);
    if (!cache.rendered) Debug::Log("Species icons are plain squares: nothing can be drawn here");
}

std::shared_ptr<const Sprite> SpeciesIcons::Get(animalName species) {
    Prepare();
    const auto index = static_cast<size_t>(species);
    const IconCache& cache = Cache();
    return species != animalName::unknown && index < cache.icons.size() ? cache.icons[index] : nullptr;
}

Color SpeciesIcons::Tint(animalName species) {
    const std::vector<AnimalStruct>& rows = Catalogue::animals();
    const auto index = static_cast<size_t>(species);
    if (species == animalName::unknown || index >= rows.size() || !rows[index].body) return Color::white;
    return rows[index].body->GetColorByMaterialTypeWithGetAnimalType();
}

void SpeciesIcons::Show(Image& image, animalName species) {
    image.SetSprite(Get(species));
    image.SetColor(Tint(species));
}

bool SpeciesIcons::Rendered() {
    Prepare();
    return Cache().rendered;
}

}  // namespace bw
