#include "content/headquarters/ShopModels.h"

#include "content/audio/GameAudio.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/headquarters/AnimalBox.h"

#include <memory>

namespace bw::headquarters {

GameObject* Block(const std::string& name, Transform* parent, PrimitiveType shape, Vector3 at, Vector3 scale, Color colour) {
    GameObject* block = Primitives::Create(shape, name);
    block->transform()->SetParent(parent, false);
    block->transform()->SetLocalPosition(at);
    block->transform()->SetLocalScale(scale);
    if (auto* renderer = block->GetComponent<MeshRenderer>())
        renderer->SetSharedMaterial(std::make_shared<Material>(name, colour));
    return block;
}

namespace {

const Color kCardboard(0.72f, 0.52f, 0.30f);
const Color kCardboardDark(0.58f, 0.40f, 0.22f);
const Color kTape(0.90f, 0.80f, 0.55f);
const Color kRibbon(0.85f, 0.18f, 0.20f);

// A joint at `at` under `parent`: the hinge a box side turns about.
Transform* Hinge(const std::string& name, Transform* parent, Vector3 at) {
    Transform* hinge = GameObject::Create(name)->transform();
    hinge->SetParent(parent, false);
    hinge->SetLocalPosition(at);
    return hinge;
}

constexpr float kBoxHalf = 1.6f;   // half the parcel's width
constexpr float kBoxHeight = 2.8f;
constexpr float kBoard = 0.14f;     // the cardboard's thickness

struct Side {
    const char* name;
    Vector3 hinge;       // at the foot of the side
    Vector3 size;        // of the wall, standing
    Vector3 fallen;      // the hinge's Euler angles once the side lies flat outwards
};

// The box opens over 4.5 s: it lands with a squash (0-0.7 s), shakes (0.8-1.4 s), the lid flies
// open (1.5-2.0 s), the sides fall outwards one after another (2.1-2.6 s), and it rests open.
std::shared_ptr<AnimationClip> BoxClip(const Side (&sides)[4]) {
    auto clip = std::make_shared<AnimationClip>("animalBox_open");
    clip->SetWrapMode(WrapMode::ClampForever);
    const Vector3 one = Vector3::one;
    clip->AddScaleKey("parcel", 0.0f, Vector3(1.1f, 0.86f, 1.1f));
    clip->AddScaleKey("parcel", 0.25f, Vector3(0.95f, 1.08f, 0.95f));
    clip->AddScaleKey("parcel", 0.45f, Vector3(1.06f, 0.92f, 1.06f));
    clip->AddScaleKey("parcel", 0.7f, one);
    clip->AddScaleKey("parcel", 4.5f, one);
    const float shake[] = {0.0f, 5.0f, -5.0f, 4.0f, -3.0f, 0.0f};
    for (int i = 0; i < 6; ++i) clip->AddEulerKey("parcel", 0.8f + 0.12f * static_cast<float>(i), Vector3(0.0f, 0.0f, shake[i]));
    clip->AddEulerKey("parcel", 4.5f, Vector3::zero);
    clip->AddEulerKey("parcel/lidHinge", 0.0f, Vector3::zero);
    clip->AddEulerKey("parcel/lidHinge", 1.5f, Vector3::zero);
    clip->AddEulerKey("parcel/lidHinge", 1.8f, Vector3(125.0f, 0.0f, 0.0f));
    clip->AddEulerKey("parcel/lidHinge", 1.95f, Vector3(105.0f, 0.0f, 0.0f));
    clip->AddEulerKey("parcel/lidHinge", 2.05f, Vector3(112.0f, 0.0f, 0.0f));
    clip->AddEulerKey("parcel/lidHinge", 4.5f, Vector3(112.0f, 0.0f, 0.0f));
    for (int i = 0; i < 4; ++i) {
        const std::string path = std::string("parcel/") + sides[i].name;
        const float start = 2.1f + 0.08f * static_cast<float>(i);
        clip->AddEulerKey(path, 0.0f, Vector3::zero);
        clip->AddEulerKey(path, start, Vector3::zero);
        clip->AddEulerKey(path, start + 0.3f, sides[i].fallen);
        clip->AddEulerKey(path, start + 0.38f, sides[i].fallen * 0.9f);
        clip->AddEulerKey(path, start + 0.45f, sides[i].fallen);
        clip->AddEulerKey(path, 4.5f, sides[i].fallen);
    }
    return clip;
}

}  // namespace

AnimalBox* BuildAnimalBox(Vector3 at) {
    GameObject* root = GameObject::Create("animalBox");
    root->transform()->SetPosition(at);
    auto* box = root->AddComponent<AnimalBox>();

    // The model first: the box finds it as its first child.
    GameObject* model = GameObject::Create("model");
    model->transform()->SetParent(root->transform(), false);
    Transform* parcel = Hinge("parcel", model->transform(), Vector3::zero);
    Block("floor", parcel, PrimitiveType::Box, Vector3(0.0f, kBoard * 0.5f, 0.0f),
          Vector3(2.0f * kBoxHalf + kBoard, kBoard, 2.0f * kBoxHalf + kBoard), kCardboardDark);
    const Side sides[4] = {
        {"front", Vector3(0.0f, 0.0f, -kBoxHalf), Vector3(2.0f * kBoxHalf, kBoxHeight, kBoard), Vector3(-90.0f, 0.0f, 0.0f)},
        {"back", Vector3(0.0f, 0.0f, kBoxHalf), Vector3(2.0f * kBoxHalf, kBoxHeight, kBoard), Vector3(90.0f, 0.0f, 0.0f)},
        {"left", Vector3(-kBoxHalf, 0.0f, 0.0f), Vector3(kBoard, kBoxHeight, 2.0f * kBoxHalf), Vector3(0.0f, 0.0f, 90.0f)},
        {"right", Vector3(kBoxHalf, 0.0f, 0.0f), Vector3(kBoard, kBoxHeight, 2.0f * kBoxHalf), Vector3(0.0f, 0.0f, -90.0f)},
    };
    for (const Side& side : sides) {
        Transform* hinge = Hinge(side.name, parcel, side.hinge);
        Block("board", hinge, PrimitiveType::Box, Vector3(0.0f, kBoxHeight * 0.5f, 0.0f), side.size, kCardboard);
        // A strip of tape down the middle of each side, on its outer face.
        const Vector3 out = side.hinge.normalized() * (kBoard * 0.6f);
        const Vector3 tape = side.size.x > side.size.z ? Vector3(0.4f, kBoxHeight, kBoard) : Vector3(kBoard, kBoxHeight, 0.4f);
        Block("tape", hinge, PrimitiveType::Box, Vector3(out.x, kBoxHeight * 0.5f, out.z), tape, kTape);
    }
    Transform* lid = Hinge("lidHinge", parcel, Vector3(0.0f, kBoxHeight, kBoxHalf));
    Block("lid", lid, PrimitiveType::Box, Vector3(0.0f, kBoard * 0.5f, -kBoxHalf),
          Vector3(2.0f * kBoxHalf + 2.0f * kBoard, kBoard, 2.0f * kBoxHalf + 2.0f * kBoard), kCardboard);
    Block("ribbonX", lid, PrimitiveType::Box, Vector3(0.0f, kBoard + 0.02f, -kBoxHalf), Vector3(2.0f * kBoxHalf + 0.3f, 0.05f, 0.35f),
          kRibbon);
    Block("ribbonZ", lid, PrimitiveType::Box, Vector3(0.0f, kBoard + 0.02f, -kBoxHalf), Vector3(0.35f, 0.05f, 2.0f * kBoxHalf + 0.3f),
          kRibbon);
    Block("bow", lid, PrimitiveType::Sphere, Vector3(0.0f, kBoard + 0.2f, -kBoxHalf), Vector3(0.7f, 0.35f, 0.7f), kRibbon);
    auto* animation = model->AddComponent<Animation>();
    animation->SetPlayAutomatically(false);
    animation->SetClip(BoxClip(sides));
    model->SetActive(false);  // shown only while it delivers

    Transform* spot = Hinge("output_animal_pos", root->transform(), Vector3(0.0f, kBoard, 0.0f));
    spot->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));  // facing the camera's side
    box->output_animal_pos = spot;

    auto* sound = root->AddComponent<AudioSource>();
    sound->SetPlayOnAwake(false);
    sound->SetClip(audio::DeliveryBoxSound());
    box->sound = sound;
    return box;
}

}  // namespace bw::headquarters
