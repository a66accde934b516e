/*
 * Builds simple animals from boxes, capsules and spheres, so that battle tests can work with known
 * sizes, masses and collider counts. Use installs a catalogue builder that turns each TestSpecies
 * into a body and a head template. SpawnUnit and SpawnHeadless then make units from that catalogue
 * through CTools, so Use has to come first. The clips address bones by name, which ties the names
 * given in BuildBody and BuildHead to the paths in TestClips::Get.
 */
#include "tests/game/battle/TestSpecies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/battle/CTools.h"

namespace bw::test {

namespace {

// Lifts the bone 0.1 above its rest place and back.
std::shared_ptr<AnimationClip> Bob(const char* name, const char* path, Vector3 rest, float length) {
    // The first and last keys are equal, so the loop closes without a jump. A clip of length 2 is
    // highest at 1 s.
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddPositionKey(path, 0.0f, rest);
    clip->AddPositionKey(path, length * 0.5f, rest + Vector3(0, 0.1f, 0));
    clip->AddPositionKey(path, length, rest);
    clip->SetWrapMode(WrapMode::Loop);
    return clip;
}

// A bone: an unscaled object carrying the collider, with the visible primitive as a scaled child,
// so that limbs below it are not skewed by their parent's shape.
GameObject* Bone(const char* name, Transform* parent, Vector3 localPosition, PrimitiveType shape, Vector3 size) {
    GameObject* bone = GameObject::CreateTemplate(name);
    bone->transform()->SetParent(parent, false);
    bone->transform()->SetLocalPosition(localPosition);
    // The mesh is the bone's first child, and BuildHead relies on that to find the skull's
    // renderer.
    GameObject* mesh = Primitives::Create(shape, std::string(name) + "Mesh", bone->transform());
    mesh->transform()->SetLocalScale(size);
    return bone;
}

AnimalBody* BuildBody(const TestSpecies& s) {
    GameObject* root = GameObject::CreateTemplate("body");
    auto* body = root->AddComponent<AnimalBody>();
    body->animal = s.species;
    body->partlife = s.bodyLife;
    body->mass = s.mass;
    body->scale = s.scale;
    body->animalType = s.element;
    if (s.skin) body->mainBodyMaterial = std::make_shared<Material>("skin", Color(0.6f, 0.4f, 0.2f));

    GameObject* torso = Bone("torso", root->transform(), {0, 1.0f, 0}, PrimitiveType::Box, {0.8f, 0.6f, 1.4f});
    torso->AddComponent<BoxCollider>()->SetSize({0.8f, 0.6f, 1.4f});
    // The head sits on the torso unless a neck is built, which then takes over as the mount.
    Transform* mount = torso->transform();
    if (s.bodyColliders >= 2) {
        GameObject* neck =
            Bone("neck", torso->transform(), {0, 0.5f, 0.6f}, PrimitiveType::Capsule, {0.3f, 0.4f, 0.3f});
        auto* capsule = neck->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.15f);
        capsule->SetHeight(0.8f);
        mount = neck->transform();
    }
    // The tail hangs from the torso, not from the neck. Its centre at z = -0.95 and half length of
    // 0.25 make it start at -0.7, exactly at the torso's rear face.
    if (s.bodyColliders >= 3) {
        GameObject* tail =
            Bone("tail", torso->transform(), {0, 0.1f, -0.95f}, PrimitiveType::Box, {0.15f, 0.15f, 0.5f});
        tail->AddComponent<BoxCollider>()->SetSize({0.15f, 0.15f, 0.5f});
    }
    GameObject* mountPoint = GameObject::CreateTemplate("headPosition");
    mountPoint->transform()->SetParent(mount, false);
    // With a neck the mount point is at 1.0 + 0.5 + 0.5 = 2.0 above the root, without one at 1.5.
    mountPoint->transform()->SetLocalPosition({0, 0.5f, 0.1f});
    body->headPosition = mountPoint->transform();

    const TestClips& clips = TestClips::Get();
    body->anim_idle = clips.idle;
    body->anim_walk = clips.walk;
    body->anim_attack = clips.attack;
    body->anim_jink = clips.jink;
    return body;
}

AnimalHead* BuildHead(const TestSpecies& s) {
    GameObject* root = GameObject::CreateTemplate("head");
    auto* head = root->AddComponent<AnimalHead>();
    head->animal = s.species;
    head->partlife = s.headLife;
    GameObject* skull = Bone("skull", root->transform(), {0, 0.25f, 0.1f}, PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f});
    if (s.headCollider) skull->AddComponent<SphereCollider>()->SetRadius(0.25f);
    // Must run while the mesh is child 0 of the skull; the attack point is added after it.
    auto* renderer = skull->transform()->GetChild(0)->gameObject()->GetComponent<MeshRenderer>();
    // The skin comes second, at index 1, which is the number in the inehritedMaterial entry below.
    renderer->SetMaterials({std::make_shared<Material>("eyes"), std::make_shared<Material>("head skin")});
    head->inehritedMaterial.push_back({renderer, 1, {}});
    GameObject* point = GameObject::CreateTemplate("attackPoint");
    point->transform()->SetParent(skull->transform(), false);
    point->transform()->SetLocalPosition({0, 0, 0.3f});
    head->attackPoint = point->transform();
    const TestClips& clips = TestClips::Get();
    head->anim_idle = clips.headIdle;
    head->anim_attack = clips.headAttack;
    return head;
}

}  // namespace

const TestClips& TestClips::Get() {
    // Built once, on the first call, and then shared by all bodies and heads, so a change to a
    // clip would reach every later test in the same process.
    static const TestClips clips = [] {
        TestClips c;
        const Vector3 torso(0, 1.0f, 0), skull(0, 0.25f, 0.1f);
        c.idle = Bob("idle", "torso", torso, 2.0f);
        c.walk = Bob("walk", "torso", torso, 0.5f);
        c.attack = Bob("attack", "torso", torso, 0.4f);
        c.jink = Bob("jink", "torso", torso, 0.3f);
        // Head clips reuse the names idle and attack, so a test can ask for the same name on the
        // body's and the head's animation.
        c.headIdle = Bob("idle", "skull", skull, 1.5f);
        c.headAttack = Bob("attack", "skull", skull, 0.4f);
        return c;
    }();
    return clips;
}

void SpeciesTest::Use(std::vector<TestSpecies> species) {
    // Only the first call saves the previous builder. A second one would otherwise save the test's
    // own builder, and TearDown would put that back.
    if (!installed_) previous_ = Catalogue::builder();
    installed_ = true;
    // The list is captured by value, because the builder can run after Use has returned and its
    // parameter is gone.
    Catalogue::SetBuilder([species] {
        // There is a row for every animal, indexed by its enum value; species not in the list keep
        // a default row without a body or head from here.
        std::vector<AnimalStruct> rows(animalNameCount);
        for (const TestSpecies& s : species) {
            AnimalStruct& row = rows[static_cast<size_t>(s.species)];
            row.body = BuildBody(s);
            row.head = BuildHead(s);
            row.rarity = s.rarity;
        }
        return rows;
    });
}

void SpeciesTest::TearDown() {
    // A test that never called Use has nothing saved, so the catalogue is left as it is.
    if (installed_) Catalogue::SetBuilder(previous_);
}

AnimalBody* SpeciesTest::SpawnUnit(animalName body, animalName head, float x, float z, factionType side) {
    AnimalBody* unit = CTools::MegerAnimal(static_cast<int>(body), static_cast<int>(head));
    if (!unit) return nullptr;
    unit->transform()->SetPosition({x, 0.0f, z});
    unit->Setfaction(side);
    return unit;
}

AnimalBody* SpeciesTest::SpawnHeadless(animalName body, float x, float z) {
    // Copies the body template directly and skips the merge with a head. No side is set either, so
    // a test that needs one calls Setfaction itself.
    AnimalBody* unit = Instantiate(CTools::GetAnimalBody(static_cast<int>(body)));
    if (unit) unit->transform()->SetPosition({x, 0.0f, z});
    return unit;
}

void SpeciesTest::SpawnGround() {
    GameObject* ground = world.Spawn("ground");
    // The slab is 1 thick, so a centre at -0.5 puts its top at y = 0, the height at which units
    // are spawned.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
}

Camera* SpeciesTest::SpawnCamera(Vector3 position) {
    GameObject* o = world.Spawn("Main Camera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition(position);
    return o->AddComponent<Camera>();
}

}  // namespace bw::test
