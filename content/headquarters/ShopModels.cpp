/*
 * Builds a delivery parcel and a mixing machine from coloured primitives and gives each its
 * component, a sound and one keyframed clip. Block and Hinge make the parts, and BuildAnimalBox
 * and BuildMixMachine assemble them and fill in the component's fields. The clips find their
 * targets by object name and path, and several keys repeat a part's rest position, so the names
 * and numbers in the clip functions and in the builders must change together. Neither clip plays
 * by itself: both Animation components have automatic play switched off, as do both sounds.
 */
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
#include "engine/render/ParticleSystem.h"
#include "game/headquarters/AnimalBox.h"
#include "game/headquarters/MixMachine.h"

#include <memory>

namespace bw::headquarters {

// Position and scale are set after parenting, so both count in the parent's space. Under a scaled
// parent they are multiplied by its scale, which the brew and the blade of the machine rely on.
GameObject* Block(const std::string& name, Transform* parent, PrimitiveType shape, Vector3 at, Vector3 scale, Color colour) {
    GameObject* block = Primitives::Create(shape, name);
    block->transform()->SetParent(parent, false);
    block->transform()->SetLocalPosition(at);
    block->transform()->SetLocalScale(scale);
    // Each block gets a material of its own, so a later change to one block's material, such as
    // making the tank transparent, leaves the other blocks as they are. A shape without a renderer
    // simply stays uncoloured.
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

constexpr float kBoxHalf = 1.1f;   // half the parcel's width
constexpr float kBoxHeight = 1.9f;
constexpr float kBoard = 0.14f;     // the cardboard's thickness

// One wall of the parcel. The same array feeds both the hierarchy and the clip, so the name serves
// as the hinge's object name and as the last part of its animation path.
struct Side {
    const char* name;
    Vector3 hinge;       // at the foot of the side
    Vector3 size;        // of the wall, standing
    // The sign decides the direction: -90 about X lays the front wall towards -Z, and 90 about Z
    // lays the left wall towards -X. The opposite sign would fold the wall into the box.
    Vector3 fallen;      // the hinge's Euler angles once the side lies flat outwards
};

// The box opens over 4.5 s: it lands with a squash (0-0.7 s), shakes (0.8-1.4 s), the lid flies
// off (1.5-2.2 s), the sides fall outwards one after another (2.1-2.6 s), and it rests open.
std::shared_ptr<AnimationClip> BoxClip(const Side (&sides)[4]) {
    // The paths below start at the object that holds the Animation, which is "model", so "parcel"
    // is its direct child. Renaming a hinge without changing the path here would leave that part
    // unanimated.
    auto clip = std::make_shared<AnimationClip>("animalBox_open");
    clip->SetWrapMode(WrapMode::ClampForever);
    const Vector3 one = Vector3::one;
    // Width grows while height shrinks and the other way round, which keeps the volume about the
    // same: 1.1 * 0.86 * 1.1 is about 1.04. The parcel's origin lies at its foot, so the squash
    // does not lift it off the floor.
    clip->AddScaleKey("parcel", 0.0f, Vector3(1.1f, 0.86f, 1.1f));
    clip->AddScaleKey("parcel", 0.25f, Vector3(0.95f, 1.08f, 0.95f));
    clip->AddScaleKey("parcel", 0.45f, Vector3(1.06f, 0.92f, 1.06f));
    clip->AddScaleKey("parcel", 0.7f, one);
    // The value of 0.7 s is repeated at the end so that the pose holds. The other tracks of this
    // clip also close with a key at 4.5 s, giving them a common end.
    clip->AddScaleKey("parcel", 4.5f, one);
    const float shake[] = {0.0f, 5.0f, -5.0f, 4.0f, -3.0f, 0.0f};
    // Six keys 0.12 s apart run from 0.8 s to 1.4 s. The roll starts and ends at 0, so the parcel
    // stands straight again before the lid leaves at 1.5 s.
    for (int i = 0; i < 6; ++i) clip->AddEulerKey("parcel", 0.8f + 0.12f * static_cast<float>(i), Vector3(0.0f, 0.0f, shake[i]));
    clip->AddEulerKey("parcel", 4.5f, Vector3::zero);
    // The lid pops off, tumbling up and away over the back, and is gone.
    const std::string lid = "parcel/lidHinge";
    // The lid hinge's rest position, the same as in BuildAnimalBox: the top edge of the back wall.
    // If the two differed, the lid would jump as soon as the clip started.
    const Vector3 shut(0.0f, kBoxHeight, kBoxHalf);
    clip->AddPositionKey(lid, 0.0f, shut);
    // A second key with the same value keeps the lid still until 1.5 s. Without it the lid would
    // drift from 0 s towards the key at 1.8 s.
    clip->AddPositionKey(lid, 1.5f, shut);
    clip->AddPositionKey(lid, 1.8f, shut + Vector3(0.0f, 2.6f, 0.8f));
    clip->AddPositionKey(lid, 2.1f, shut + Vector3(0.0f, 3.6f, 2.6f));
    clip->AddPositionKey(lid, 4.5f, shut + Vector3(0.0f, 3.6f, 2.6f));
    for (int i = 0; i <= 4; ++i)
        clip->AddEulerKey(lid, 1.5f + 0.15f * static_cast<float>(i), Vector3(70.0f * static_cast<float>(i), 0.0f, 0.0f));
    // The tumble reaches 4 * 70 = 280 degrees at 2.1 s and is held there. Its steps of 70 degrees
    // stay below half a turn, so the direction is clear from one key to the next.
    clip->AddEulerKey(lid, 4.5f, Vector3(280.0f, 0.0f, 0.0f));
    clip->AddScaleKey(lid, 0.0f, Vector3::one);
    clip->AddScaleKey(lid, 1.95f, Vector3::one);
    // The lid shrinks from 1.95 s, while it is still flying, and is practically invisible at 2.2
    // s. The scale stops at 0.01 and not at zero, which keeps the transform invertible.
    clip->AddScaleKey(lid, 2.2f, Vector3::one * 0.01f);
    clip->AddScaleKey(lid, 4.5f, Vector3::one * 0.01f);
    for (int i = 0; i < 4; ++i) {
        const std::string path = std::string("parcel/") + sides[i].name;
        // Each wall starts 0.08 s after the one before, in array order: front at 2.1 s, back at
        // 2.18 s, left at 2.26 s, right at 2.34 s. The right wall therefore settles last, at 2.34
        // + 0.45 = 2.79 s.
        const float start = 2.1f + 0.08f * static_cast<float>(i);
        clip->AddEulerKey(path, 0.0f, Vector3::zero);
        clip->AddEulerKey(path, start, Vector3::zero);
        clip->AddEulerKey(path, start + 0.3f, sides[i].fallen);
        // A small bounce: the wall comes back up to nine tenths of its fall, for the front from
        // -90 to -81 degrees, and lies flat again 0.07 s later.
        clip->AddEulerKey(path, start + 0.38f, sides[i].fallen * 0.9f);
        clip->AddEulerKey(path, start + 0.45f, sides[i].fallen);
        clip->AddEulerKey(path, 4.5f, sides[i].fallen);
    }
    return clip;
}

}  // namespace

// Assembles the box at a world position and returns the component on its root. The animated parts
// sit under "model", while the delivery spot and the sound sit on the root's side, out of reach of
// the model's visibility and of the clip.
AnimalBox* BuildAnimalBox(Vector3 at) {
    GameObject* root = GameObject::Create("animalBox");
    root->transform()->SetPosition(at);
    auto* box = root->AddComponent<AnimalBox>();

    // The model first: the box finds it as its first child.
    GameObject* model = GameObject::Create("model");
    model->transform()->SetParent(root->transform(), false);
    Transform* parcel = Hinge("parcel", model->transform(), Vector3::zero);
    // The floor is 2 * 1.1 + 0.14 = 2.34 wide, so it reaches the outer faces of walls centred on
    // kBoxHalf. Raised by half its thickness, it rests on the ground.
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
        // The board is raised by half its height so that its lower edge lies on the hinge. Turning
        // the hinge then tips the wall about its foot and not about its middle.
        Block("board", hinge, PrimitiveType::Box, Vector3(0.0f, kBoxHeight * 0.5f, 0.0f), side.size, kCardboard);
        // A strip of tape down the middle of each side, on its outer face.
        const Vector3 out = side.hinge.normalized() * (kBoard * 0.6f);
        // The wider horizontal size tells which way the wall runs: front and back are 2.2 along X,
        // so their tape is 0.4 along X and thin along Z, and the side walls have it the other way
        // round. Moved out by 0.084, the strip stands clear of the board's face, which lies at
        // 0.07.
        const Vector3 tape = side.size.x > side.size.z ? Vector3(0.4f, kBoxHeight, kBoard) : Vector3(kBoard, kBoxHeight, 0.4f);
        Block("tape", hinge, PrimitiveType::Box, Vector3(out.x, kBoxHeight * 0.5f, out.z), tape, kTape);
    }
    // The hinge sits on the back edge, so the lid's parts are shifted by -kBoxHalf to centre them
    // over the parcel. They all hang under this hinge and fly off together.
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
    // The clip is built from the same array as the hinges above, which keeps its paths and fall
    // angles in step with the model.
    animation->SetClip(BoxClip(sides));
    model->SetActive(false);  // shown only while it delivers

    // Made after the model, which has to remain the root's first child. It hangs under the root,
    // so it stays usable while the model is inactive and is not squashed or shaken with the
    // parcel. Its height, kBoard, is the top of the parcel's floor.
    Transform* spot = Hinge("output_animal_pos", root->transform(), Vector3(0.0f, kBoard, 0.0f));
    spot->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));  // facing the camera's side
    box->output_animal_pos = spot;

    // The source is on the root because the model is switched off between deliveries.
    auto* sound = root->AddComponent<AudioSource>();
    sound->SetPlayOnAwake(false);
    sound->SetClip(audio::DeliveryBoxSound());
    box->sound = sound;
    return box;
}

namespace {

const Color kSteel(0.34f, 0.38f, 0.46f);
const Color kSteelDark(0.22f, 0.25f, 0.31f);
const Color kGlass(0.55f, 0.85f, 0.90f, 0.45f);
const Color kBrew(0.35f, 0.95f, 0.45f);
const Color kPadBlue(0.25f, 0.55f, 0.95f);
const Color kPadGold(0.98f, 0.78f, 0.24f);

constexpr float kMachineClip = 5.0f;
// The pad and spot positions are shared by the builder and MachineClip. Changing a constant moves
// the pad, its spot and the keys together, whereas the plain numbers for the base and the hatch
// have to be changed in both places.
constexpr float kPadX = 4.6f;
constexpr float kPadZ = -1.6f;
constexpr float kOutputZ = -4.6f;
constexpr float kSpotLift = 0.3f;  // the pads' tops, where the animals stand

// An input pad with its arch and the pipe up to the tank; returns the spot on it.
Transform* InputPad(Transform* machine, const std::string& name, float side) {
    // With side -1 the pad stands at x = -4.6, with 1 at x = 4.6. Every other use of side mirrors
    // a part, so the arch is on the outer edge of both pads.
    Transform* pad = Hinge(name, machine, Vector3(side * kPadX, 0.0f, kPadZ));
    Block("disc", pad, PrimitiveType::Cylinder, Vector3(0.0f, 0.15f, 0.0f), Vector3(2.8f, 0.15f, 2.8f), kPadBlue);
    Block("rim", pad, PrimitiveType::Cylinder, Vector3(0.0f, 0.05f, 0.0f), Vector3(3.2f, 0.05f, 3.2f), kSteelDark);
    for (const float z : {-1.2f, 1.2f})
        Block("post", pad, PrimitiveType::Box, Vector3(side * 1.3f, 1.9f, z), Vector3(0.25f, 3.8f, 0.25f), kSteel);
    Block("bar", pad, PrimitiveType::Box, Vector3(side * 1.3f, 3.8f, 0.0f), Vector3(0.3f, 0.3f, 2.7f), kSteel);
    // The quarter turn about Z lays the cylinder along X. The minus sign moves its centre inwards:
    // for side -1 it is at x = -4.6 + 0.4 = -4.2 in the machine's space, and its z is -1.6 + 0.8 =
    // -0.8.
    Block("pipe", pad, PrimitiveType::Cylinder, Vector3(-side * 0.4f, 3.85f, -kPadZ * 0.5f), Vector3(0.35f, 1.3f, 0.35f), kSteelDark)
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    // The spot is a child of the machine and not of the pad, so the clip reaches it by its bare
    // name and can lift and shrink it while the pad stays on the floor.
    Transform* spot = Hinge(std::string("placeAnimal_") + (side < 0.0f ? "1" : "2"), machine,
                            Vector3(side * kPadX, kSpotLift, kPadZ));
    spot->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    return spot;
}

// The machine at work over 5 s: the chosen animals are drawn up into the tank (0.8-1.8 s), the brew
// bubbles and the rotor spins while the lamps flash, the base shudders (3.0-3.6 s), and the output
// hatch lifts (3.8-4.6 s) to show the new animal.
std::shared_ptr<AnimationClip> MachineClip() {
    // The paths start at the machine's root, which holds the Animation. The parts named here are
    // therefore its direct children, except the brew, which is inside the tank.
    auto clip = std::make_shared<AnimationClip>(MixMachine::kOutputClip);
    clip->SetWrapMode(WrapMode::ClampForever);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string path = std::string("placeAnimal_") + (side < 0.0f ? "1" : "2");
        const Vector3 rest(side * kPadX, kSpotLift, kPadZ);
        const Vector3 intake(side * 1.6f, 4.4f, -0.2f);
        clip->AddPositionKey(path, 0.0f, rest);
        // Holds the spot on its pad until 0.8 s, after which it rises and shrinks over one second.
        // The clip has no keys that bring it back: it ends up at the tank with a scale of 0.05.
        clip->AddPositionKey(path, 0.8f, rest);
        clip->AddPositionKey(path, 1.8f, intake);
        clip->AddPositionKey(path, kMachineClip, intake);
        clip->AddScaleKey(path, 0.0f, Vector3::one);
        clip->AddScaleKey(path, 0.8f, Vector3::one);
        clip->AddScaleKey(path, 1.8f, Vector3::one * 0.05f);
        clip->AddScaleKey(path, kMachineClip, Vector3::one * 0.05f);
    }
    // Seventeen keys, one each 0.25 s, cover 0 to 4.0 s. Even keys have the resting values of the
    // brew, so the keys at the end join on without a jump.
    for (int i = 0; i <= 16; ++i) {
        const float t = 0.25f * static_cast<float>(i);
        clip->AddEulerKey("rotor", t, Vector3(0.0f, 90.0f * static_cast<float>(i % 4), 0.0f));
        const float bubble = (i % 2 == 0) ? 1.0f : 1.18f;
        clip->AddScaleKey("tank/brew", t, Vector3(0.86f, 0.7f * bubble, 0.86f));
        const float flash = (i % 2 == 0) ? 1.0f : 1.5f;
        clip->AddScaleKey("lampLeft", t, Vector3::one * 0.45f * flash);
        // 2.5 - flash swaps the two factors, so the lamps alternate: on even keys the left one is
        // 0.45 and the right one 0.45 * 1.5 = 0.675, on odd keys the reverse.
        clip->AddScaleKey("lampRight", t, Vector3::one * 0.45f * (2.5f - flash));
    }
    clip->AddEulerKey("rotor", kMachineClip, Vector3::zero);
    clip->AddScaleKey("tank/brew", kMachineClip, Vector3(0.86f, 0.7f, 0.86f));
    const Vector3 base(0.0f, 1.5f, 0.0f);
    clip->AddPositionKey("base", 0.0f, base);
    // Keeps the base still up to the shudder. Without this key it would creep sideways from 0 s
    // towards the first offset at 3.1 s.
    clip->AddPositionKey("base", 3.0f, base);
    const float shudder[] = {0.08f, -0.08f, 0.06f, -0.06f, 0.04f, 0.0f};
    for (int i = 0; i < 6; ++i)
        clip->AddPositionKey("base", 3.1f + 0.1f * static_cast<float>(i), base + Vector3(shudder[i], 0.0f, 0.0f));
    clip->AddPositionKey("base", kMachineClip, base);
    const Vector3 shut(0.0f, 1.75f, kOutputZ);
    const Vector3 open(0.0f, 7.2f, kOutputZ);
    clip->AddPositionKey("hatch", 0.0f, shut);
    clip->AddPositionKey("hatch", 3.8f, shut);
    // The hatch overshoots to 7.6 and sinks back to 7.2 by 4.7 s. It is 3.3 high, so its underside
    // then hangs at 7.2 - 1.65 = 5.55, well above the output spot at 0.3.
    clip->AddPositionKey("hatch", 4.5f, open + Vector3(0.0f, 0.4f, 0.0f));
    clip->AddPositionKey("hatch", 4.7f, open);
    clip->AddPositionKey("hatch", kMachineClip, open);
    return clip;
}

// One puff of steam over the output hatch, whose top is at 3.4 when shut. The emitter does not
// loop, so each puff needs a new start.
ParticleSystem* Steam(Transform* machine) {
    GameObject* smoke = GameObject::Create("smokeEffect");
    smoke->transform()->SetParent(machine, false);
    smoke->transform()->SetLocalPosition(Vector3(0.0f, 3.6f, kOutputZ));
    auto* particles = smoke->AddComponent<ParticleSystem>();
    particles->main.duration = 1.2f;
    particles->main.loop = false;
    particles->main.startLifetime = FloatRange(0.9f, 1.6f);
    particles->main.startSpeed = FloatRange(0.8f, 2.0f);
    particles->main.startSize = FloatRange(0.8f, 1.6f);
    particles->main.startColor = ColorRange(Color(0.85f, 0.88f, 0.90f, 0.75f), Color(1.0f, 1.0f, 1.0f, 0.9f));
    particles->main.gravityModifier = -0.15f;
    // One run emits the burst of 16 and about 12 * 1.2 = 14 more, some 30 in all, so the limit of
    // 40 cuts nothing off. A higher rate or a longer duration needs a higher limit.
    particles->main.maxParticles = 40;
    particles->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    particles->emission.rateOverTime = 12.0f;
    particles->emission.bursts = {{0.0f, 16}};
    particles->shape.shapeType = ParticleSystem::ShapeType::Sphere;
    particles->shape.radius = 1.4f;
    particles->colorOverLifetime.enabled = true;
    particles->colorOverLifetime.start = Color::white;
    // Only the alpha falls, to zero, so the puffs fade out while they grow instead of vanishing at
    // the end of their life. This needs the transparent material below.
    particles->colorOverLifetime.end = Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->sizeOverLifetime.enabled = true;
    particles->sizeOverLifetime.start = 0.6f;
    particles->sizeOverLifetime.end = 1.4f;
    auto material = std::make_shared<Material>("steam", Color::white);
    material->unlit = true;
    material->transparent = true;
    material->doubleSided = true;
    particles->material = material;
    return particles;
}

}  // namespace

// Assembles the machine at a world position and returns the component on its root, with its spots,
// animation, sound and steam filled in. Parts that MachineClip moves must keep their names and
// their places in the hierarchy.
MixMachine* BuildMixMachine(Vector3 at) {
    GameObject* root = GameObject::Create("mixMachine");
    root->transform()->SetPosition(at);
    Transform* m = root->transform();
    Block("base", m, PrimitiveType::Box, Vector3(0.0f, 1.5f, 0.0f), Vector3(5.0f, 3.0f, 4.0f), kSteel);
    Block("plinth", m, PrimitiveType::Box, Vector3(0.0f, 0.15f, 0.0f), Vector3(5.6f, 0.3f, 4.6f), kSteelDark);
    GameObject* tank = Block("tank", m, PrimitiveType::Cylinder, Vector3(0.0f, 4.6f, 0.0f), Vector3(2.8f, 1.6f, 2.8f), kGlass);
    // The glass colour has an alpha of 0.45, and the material must be marked transparent for the
    // brew inside to show through.
    if (auto* renderer = tank->GetComponent<MeshRenderer>()) renderer->sharedMaterial()->transparent = true;
    // A child of the tank, so its numbers are shares of the tank's size: 0.86 * 2.8 gives a width
    // of about 2.4, which leaves a gap to the glass.
    Block("brew", tank->transform(), PrimitiveType::Cylinder, Vector3(0.0f, -0.2f, 0.0f), Vector3(0.86f, 0.7f, 0.86f), kBrew);
    GameObject* rotor = Block("rotor", m, PrimitiveType::Cylinder, Vector3(0.0f, 6.35f, 0.0f), Vector3(0.9f, 0.2f, 0.9f), kSteelDark);
    // Scaled by the rotor, the blade is 3.0 * 0.9 = 2.7 long. It makes the turning visible, which
    // a plain round cylinder would not.
    Block("blade", rotor->transform(), PrimitiveType::Box, Vector3(0.0f, 1.0f, 0.0f), Vector3(3.0f, 0.4f, 0.3f), kPadGold);
    Block("lampLeft", m, PrimitiveType::Sphere, Vector3(-1.5f, 2.5f, -2.05f), Vector3::one * 0.45f, Color(0.95f, 0.25f, 0.2f));
    Block("lampRight", m, PrimitiveType::Sphere, Vector3(1.5f, 2.5f, -2.05f), Vector3::one * 0.45f, Color(0.3f, 0.95f, 0.35f));
    Block("dial", m, PrimitiveType::Cylinder, Vector3(0.0f, 2.3f, -2.02f), Vector3(0.9f, 0.05f, 0.9f), Color::white)
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));

    auto* machine = root->AddComponent<MixMachine>();
    machine->placeAnimal_1 = InputPad(m, "pad1", -1.0f);
    machine->placeAnimal_2 = InputPad(m, "pad2", 1.0f);

    // The output: a gold pad in front, a chute from the base, a hatch over it.
    Block("outputPad", m, PrimitiveType::Cylinder, Vector3(0.0f, 0.15f, kOutputZ), Vector3(3.2f, 0.15f, 3.2f), kPadGold);
    Block("chute", m, PrimitiveType::Box, Vector3(0.0f, 2.2f, -2.6f), Vector3(1.6f, 1.2f, 1.4f), kSteelDark);
    // Must match the shut position in MachineClip. The block spans y from 0.1 to 3.4, so it hides
    // an animal on the output spot at 0.3 as long as that is less than about 3.1 tall.
    Block("hatch", m, PrimitiveType::Box, Vector3(0.0f, 1.75f, kOutputZ), Vector3(3.3f, 3.3f, 3.3f), Color(0.30f, 0.34f, 0.42f));
    Transform* output = Hinge("placeAnimal_final", m, Vector3(0.0f, kSpotLift, kOutputZ));
    output->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    machine->placeAnimal_final = output;

    auto* animation = root->AddComponent<Animation>();
    animation->SetPlayAutomatically(false);
    // Registered under the same constant that names the clip, so it can be looked up through
    // MixMachine::kOutputClip.
    animation->AddClip(MachineClip(), MixMachine::kOutputClip);
    machine->animation = animation;
    auto* sound = root->AddComponent<AudioSource>();
    sound->SetPlayOnAwake(false);
    sound->SetClip(audio::MixMachineSound());
    machine->sound = sound;
    machine->smokeEffect = Steam(m);
    // Comes after smokeEffect has been set, so that the machine is handed over with its steam
    // stopped.
    machine->stopSmoke();
    return machine;
}

}  // namespace bw::headquarters
