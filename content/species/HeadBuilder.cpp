/*
 * Assembles a head as a template of its own, separate from the body. Build clears the rig, then
 * the method for the row's head kind creates the skull joint, the mouth with its hinges, the
 * attack point and, for most kinds, the eyes. Ears, gear and the collider follow, because they are
 * placed relative to that skull. Moving joints are recorded with their paths, and the renderers
 * made through Skin are collected along the way, so the rig is filled by the time Build returns.
 */
#include "content/species/HeadBuilder.h"

#include "content/species/BodyBuilder.h"
#include "content/species/ShapeKit.h"
#include "content/species/SpeciesTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bw::species {

namespace {

using P = PrimitiveType;

// Positive degrees tip an upright part forward and lower a part that reaches forward, such as a
// jaw.
Quaternion Pitch(float degrees) { return Quaternion::Euler(degrees, 0.0f, 0.0f); }
// Positive degrees tip an upright part towards -x. Paired parts pass -side times an angle, so that
// both lean outwards.
Quaternion Roll(float degrees) { return Quaternion::Euler(0.0f, 0.0f, degrees); }
const char* Sided(float side, const char* left, const char* right) { return side < 0 ? left : right; }

// Like the body's builder, this works for a single head and keeps references to its inputs, which
// must outlive it.
class Head {
public:
    Head(const SpeciesRow& row, const ShapeKit& kit, HeadRig& rig)
        : row_(row), h_(row.headShape), kit_(kit), rig_(rig) {}

    GameObject* Build() {
        GameObject* root = ShapeKit::Root(std::string(row_.nameID) + "Head");
        root_ = root->transform();
        // Joints, hinges and renderers are appended to the rig, so anything left from an earlier
        // head has to be cleared first.
        rig_ = HeadRig{};
        // Each kind's method must call Skull before anything else, because all the later steps use
        // the joint it creates.
        switch (h_.kind) {
            case HeadKind::Muzzle:
                Muzzle();
                break;
            case HeadKind::Beak:
                Beak();
                break;
            case HeadKind::Jaws:
                Jaws();
                break;
            case HeadKind::Trunk:
                Trunk();
                break;
            case HeadKind::Maw:
                Maw();
                break;
            case HeadKind::Stalks:
                Stalks();
                break;
            case HeadKind::Mandibles:
                Mandibles();
                break;
        }
        // The ears and the gear share one list of joints in the rig, so this order puts ears ahead
        // of feelers and eye stalks.
        AddEars();
        AddGear();
        AddCollider();
        return root;
    }

private:
    // Short names for the skull's width, height and length, the units in which much of the head is
    // measured.
    float sw() const { return h_.skull.x; }
    float sh() const { return h_.skull.y; }
    float sl() const { return h_.skull.z; }
    RigJoint Rig(Transform* t) const { return {BodyBuilder::PathOf(t, root_), t}; }

    // Draws a part in the skin material and remembers its renderer. Parts made through the kit
    // directly, such as eyes, teeth and accents, don't enter that list, so use this for a part
    // that must be found with the skin later.
    MeshRenderer* Skin(Transform* parent, P type, Vector3 centre, Vector3 size,
                       Quaternion rotation = Quaternion::identity, const std::string& name = {}) {
        MeshRenderer* r = kit_.Shape(parent, type, centre, size, kit_.skin, rotation, name);
        rig_.skinned.push_back(r);
        return r;
    }
    // Stores the joint both for the steps that follow and in the rig. Its place is relative to the
    // head's root, which lets AddCollider use it as an offset.
    Transform* Skull(Vector3 at) {
        skull_ = ShapeKit::Joint(root_, "skull", at);
        rig_.skull = Rig(skull_);
        return skull_;
    }
    // The x of the position is half the distance between the eyes and is mirrored, so pass it as a
    // positive number.
    void Eyes(Vector3 at, float size) {
        for (float side : {-1.0f, 1.0f}) {
            kit_.Shape(skull_, P::Sphere, {side * at.x, at.y, at.z}, Vector3::one * size, kit_.eye,
                       Quaternion::identity, "eye");
        }
    }
    // Records how a joint opens in a bite: its axis and the degrees of the full opening. The sign
    // matters. A positive turn about right lowers a jaw, and one about up swings a part that
    // reaches forward to the right.
    void Hinge(Transform* joint, Vector3 axis, float open) { rig_.bite.push_back({Rig(joint), axis, open}); }

    // Teeth along both edges of a jaw, pointing up or down.
    void ToothRow(Transform* jaw, float halfWidth, float y, float zFrom, float zTo, bool up, float size) {
        for (int i = 0; i < 5; ++i) {
            // Dividing by 4 puts the first of the five teeth at zFrom and the last exactly at zTo:
            // from 0.1 to 0.5 they stand at 0.1, 0.2, 0.3, 0.4 and 0.5.
            const float z = zFrom + (zTo - zFrom) * static_cast<float>(i) / 4.0f;
            for (float side : {-1.0f, 1.0f}) {
                kit_.Shape(jaw, P::Cone, {side * halfWidth, y, z}, {size * 0.6f, size, size * 0.6f}, kit_.tooth,
                           up ? Quaternion::identity : Pitch(180.0f), "tooth");
            }
        }
    }

    // --- head kinds ---

    void Muzzle() {
        Skull({0, sh() * 0.3f, sl() * 0.3f});
        Skin(skull_, P::Sphere, Vector3::zero, h_.skull, Quaternion::identity, "cranium");
        // Snout, nose, jaw and attack point all hang from this joint, so the row's droop tilts
        // them together while the cranium stays level.
        Transform* muzzle = ShapeKit::Joint(skull_, "muzzle", {0, -sh() * 0.12f, sl() * 0.3f}, Pitch(h_.snoutDroop));
        const float mw = sw() * h_.snoutWidth;
        // The distance from the muzzle joint to the nose. The jaw's length and the attack point
        // use it too, so they keep up with a longer snout.
        const float reach = h_.snout + sl() * 0.1f;
        kit_.Shape(muzzle, P::Sphere, {0, 0, h_.snout * 0.5f}, {mw, sh() * 0.5f, h_.snout + sl() * 0.35f}, kit_.accent,
                   Quaternion::identity, "snout");
        kit_.Shape(muzzle, P::Sphere, {0, sh() * 0.08f, reach}, {mw * 0.55f, sh() * 0.2f, sh() * 0.14f}, kit_.eye,
                   Quaternion::identity, "nose");
        // The jaw pivots at the back of the muzzle and its box extends forward from there, so the
        // hinge swings the front end down.
        Transform* jaw = ShapeKit::Joint(muzzle, "jaw", {0, -sh() * 0.18f, 0});
        kit_.Shape(jaw, P::Box, {0, -sh() * 0.04f, reach * 0.45f}, {mw * 0.75f, sh() * 0.12f, reach * 0.9f},
                   kit_.accent, Quaternion::identity, "lowerJaw");
        Hinge(jaw, Vector3::right, 32.0f);
        rig_.attackPoint = ShapeKit::Joint(muzzle, "attackPoint", {0, -sh() * 0.12f, reach});
        Eyes({sw() * 0.3f, sh() * 0.12f, sl() * 0.32f}, sw() * 0.17f);
        for (float side : {-1.0f, 1.0f}) {
            // Fangs are turned over to point down, while tusks point up and lean back and
            // outwards. Any other teeth setting adds nothing to a muzzle.
            if (h_.teeth == Teeth::Fangs) {
                kit_.Shape(muzzle, P::Cone, {side * mw * 0.2f, -sh() * 0.16f, reach * 0.9f}, {0.025f, 0.065f, 0.025f},
                           kit_.tooth, Pitch(180.0f), "fang");
            } else if (h_.teeth == Teeth::Tusks) {
                kit_.Shape(muzzle, P::Cone, {side * mw * 0.45f, -sh() * 0.08f, reach * 0.75f}, {0.045f, 0.14f, 0.045f},
                           kit_.tooth, Quaternion::Euler(-25.0f, 0, -side * 25.0f), "tusk");
            }
        }
    }

    void Beak() {
        Skull({0, sh() * 0.3f, sl() * 0.2f});
        Skin(skull_, P::Sphere, Vector3::zero, h_.skull, Quaternion::identity, "cranium");
        Transform* beak = ShapeKit::Joint(skull_, "beak", {0, -sh() * 0.05f, sl() * 0.42f}, Pitch(h_.snoutDroop));
        const float bw = sw() * h_.snoutWidth;
        // The minimum keeps a slender beak from becoming a sliver: a skull 0.2 high with a snout
        // width of 0.15 gives 0.0165, which is raised to 0.02.
        const float depth = std::max(sh() * h_.snoutWidth * 0.55f, 0.02f);
        kit_.Shape(beak, P::Cone, {0, 0, h_.snout * 0.5f}, {bw, h_.snout, depth}, kit_.feature, ShapeKit::AlongZ(),
                   "upperBeak");
        Transform* jaw = ShapeKit::Joint(beak, "jaw", {0, -depth * 0.4f, 0});
        // The lower half is 85 percent as long and as wide as the upper one, so the upper beak
        // overhangs it when closed.
        kit_.Shape(jaw, P::Cone, {0, 0, h_.snout * 0.42f}, {bw * 0.85f, h_.snout * 0.85f, depth * 0.55f}, kit_.feature,
                   ShapeKit::AlongZ(), "lowerBeak");
        Hinge(jaw, Vector3::right, 28.0f);
        rig_.attackPoint = ShapeKit::Joint(beak, "attackPoint", {0, 0, h_.snout * 0.9f});
        // The face disc is drawn here and not in AddGear because it decides where the eyes go:
        // they move forward and inwards so that the disc doesn't cover them.
        if (h_.gear == Gear::FaceDisc) {
            kit_.Shape(skull_, P::Sphere, {0, 0, sl() * 0.36f}, {sw() * 0.95f, sh() * 0.9f, 0.05f}, kit_.accent,
                       Quaternion::identity, "face");
            Eyes({sw() * 0.2f, sh() * 0.08f, sl() * 0.42f}, sw() * 0.2f);
        } else {
            Eyes({sw() * 0.36f, sh() * 0.1f, sl() * 0.22f}, sw() * 0.2f);
        }
    }

    void Jaws() {
        Skull({0, sh() * 0.4f, sl() * 0.25f});
        Skin(skull_, P::Sphere, Vector3::zero, h_.skull, Quaternion::identity, "cranium");
        // The upper jaw is a fixed joint that carries the snout, the upper teeth and the hinged
        // lower jaw.
        Transform* upper = ShapeKit::Joint(skull_, "upperJaw", {0, -sh() * 0.05f, sl() * 0.3f});
        const float jw = sw() * h_.snoutWidth;
        Skin(upper, P::Box, {0, 0, h_.snout * 0.5f}, {jw, sh() * 0.42f, h_.snout}, Quaternion::identity, "snout");
        for (float side : {-1.0f, 1.0f}) {
            kit_.Shape(upper, P::Sphere, {side * jw * 0.25f, sh() * 0.22f, h_.snout * 0.92f}, Vector3::one * jw * 0.14f,
                       kit_.eye, Quaternion::identity, "nostril");
        }
        // The hinge lies slightly behind the start of the snout. The jaw's box is longer by a
        // tenth of the skull's length, which makes up for this and brings its front a little past
        // the snout.
        Transform* jaw = ShapeKit::Joint(upper, "jaw", {0, -sh() * 0.22f, -sl() * 0.05f});
        kit_.Shape(jaw, P::Box, {0, -sh() * 0.06f, (h_.snout + sl() * 0.1f) * 0.5f},
                   {jw * 0.95f, sh() * 0.18f, h_.snout + sl() * 0.1f}, kit_.accent, Quaternion::identity, "lowerJaw");
        Hinge(jaw, Vector3::right, 35.0f);
        if (h_.teeth == Teeth::Rows) {
            ToothRow(upper, jw * 0.5f - 0.012f, -sh() * 0.24f, h_.snout * 0.15f, h_.snout * 0.95f, false, 0.05f);
            // The lower row is narrower and smaller than the upper one and belongs to the jaw, so
            // it moves with the bite and closes inside the upper teeth.
            ToothRow(jaw, jw * 0.47f - 0.012f, sh() * 0.04f, h_.snout * 0.2f, h_.snout * 0.95f, true, 0.04f);
        } else if (h_.teeth == Teeth::Fangs) {
            for (float side : {-1.0f, 1.0f}) {
                kit_.Shape(upper, P::Cone, {side * jw * 0.3f, -sh() * 0.3f, h_.snout * 0.8f},
                           {0.02f, sh() * 0.5f, 0.02f}, kit_.tooth, Pitch(180.0f), "fang");
            }
            // The tongue comes with the fangs and starts just short of the snout's end, so it
            // shows with the mouth shut.
            kit_.Shape(upper, P::Box, {0, -sh() * 0.25f, h_.snout + 0.05f}, {0.015f, 0.008f, 0.12f}, kit_.comb,
                       Quaternion::identity, "tongue");
        }
        rig_.attackPoint = ShapeKit::Joint(upper, "attackPoint", {0, -sh() * 0.2f, h_.snout * 0.85f});
        Eyes({sw() * 0.3f, sh() * 0.38f, sl() * 0.15f}, sw() * 0.2f);
    }

    void Trunk() {
        Skull({0, sh() * 0.25f, sl() * 0.2f});
        Skin(skull_, P::Sphere, Vector3::zero, h_.skull, Quaternion::identity, "cranium");
        Skin(skull_, P::Sphere, {0, sh() * 0.28f, sl() * 0.1f}, {sw() * 0.7f, sh() * 0.5f, sl() * 0.6f},
             Quaternion::identity, "brow");
        // For this kind the snout length is the length of the whole trunk, shared by the two
        // sections below.
        const float t = h_.snout;
        const float tw = sw() * h_.snoutWidth;
        // The trunk is built hanging along negative y, so the negative pitch swings it 45 degrees
        // forward from straight down.
        Transform* trunk = ShapeKit::Joint(skull_, "trunk", {0, -sh() * 0.1f, sl() * 0.4f}, Pitch(-45.0f));
        Skin(trunk, P::Capsule, {0, -t * 0.25f, 0}, {tw, t * 0.55f, tw}, Quaternion::identity, "trunkBase");
        // The second section starts at half the length, while the first reaches to 0.525 of it, so
        // the two overlap and the bend shows no gap.
        Transform* tip = ShapeKit::Joint(trunk, "tip", {0, -t * 0.5f, 0}, Pitch(-20.0f));
        Skin(tip, P::Capsule, {0, -t * 0.25f, 0}, {tw * 0.7f, t * 0.55f, tw * 0.7f}, Quaternion::identity, "trunkTip");
        // Negative angles curl the hanging trunk forward and up. The tip is a child of the trunk,
        // so its 30 degrees come on top of the 50 it is carried through.
        Hinge(trunk, Vector3::right, -50.0f);
        Hinge(tip, Vector3::right, -30.0f);
        // It strikes with the middle of the trunk: a trunk's tip would drag on the ground when a
        // small body carries this head.
        rig_.attackPoint = ShapeKit::Joint(tip, "attackPoint", {0, -t * 0.1f, 0});
        if (h_.teeth == Teeth::Tusks) {
            for (float side : {-1.0f, 1.0f}) {
                // The pitch of 70 turns the upright cones nearly level, so the tusks point forward
                // and slightly up.
                kit_.Shape(skull_, P::Cone, {side * sw() * 0.2f, -sh() * 0.3f, sl() * 0.55f}, {0.08f, 0.55f, 0.08f},
                           kit_.tooth, Pitch(70.0f), "tusk");
            }
        }
        Eyes({sw() * 0.36f, sh() * 0.05f, sl() * 0.36f}, sw() * 0.08f);
    }

    void Maw() {
        Skull({0, 0, sl() * 0.2f});
        Skin(skull_, P::Sphere, {0, sh() * 0.05f, 0}, {sw(), sh() * 0.9f, sl() * 1.2f}, Quaternion::identity, "head");
        // The cone's length comes second in the size, since AlongZ turns its y axis forward.
        Skin(skull_, P::Cone, {0, sh() * 0.12f, sl() * 0.5f + h_.snout * 0.4f},
             {sw() * 0.75f, h_.snout * 1.1f, sh() * 0.55f}, ShapeKit::AlongZ(), "snout");
        kit_.Shape(skull_, P::Sphere, {0, -sh() * 0.2f, sl() * 0.25f}, {sw() * 0.85f, sh() * 0.4f, sl() * 1.1f},
                   kit_.accent, Quaternion::identity, "throat");
        Transform* jaw = ShapeKit::Joint(skull_, "jaw", {0, -sh() * 0.25f, -sl() * 0.1f});
        kit_.Shape(jaw, P::Box, {0, -sh() * 0.04f, sl() * 0.45f}, {sw() * 0.7f, sh() * 0.12f, sl() * 0.8f}, kit_.accent,
                   Quaternion::identity, "lowerJaw");
        Hinge(jaw, Vector3::right, 38.0f);
        // A mouth that is all teeth: two rows above and below, round the whole front of the jaw.
        for (int row = 0; row < 2; ++row) {
            // The second row lies inside the first: its arc is 0.78 as wide and its teeth are
            // 0.065 long instead of 0.09.
            const float inset = 1.0f - 0.22f * static_cast<float>(row);
            const float size = 0.09f - 0.025f * static_cast<float>(row);
            for (int i = 0; i < 9; ++i) {
                // Nine teeth span -70 to 70 degrees in steps of 17.5. The fifth, at angle 0,
                // stands at the very front; sine gives the sideways offset and cosine the forward
                // one.
                const float a = (-70.0f + 17.5f * static_cast<float>(i)) * Mathf::Deg2Rad;
                const float x = std::sin(a) * sw() * 0.32f * inset;
                const float z = std::cos(a) * sl() * 0.35f * inset;
                kit_.Shape(skull_, P::Cone, {x, -sh() * 0.2f, sl() * 0.42f + z}, {size * 0.55f, size, size * 0.55f},
                           kit_.tooth, Pitch(180.0f), "tooth");
                // These teeth hang from the jaw, so they drop with it. The jaw joint lies 0.1 of
                // the skull's length further back, which the larger base offset partly makes up
                // for. For a skull length of 1 the front lower tooth ends up at -0.1 + 0.5 +
                // 0.3325 = 0.7325, just behind the upper one at 0.77.
                kit_.Shape(jaw, P::Cone, {x * 0.95f, sh() * 0.02f, sl() * 0.5f + z * 0.95f},
                           {size * 0.5f, size * 0.85f, size * 0.5f}, kit_.tooth, Quaternion::identity, "tooth");
            }
        }
        for (float side : {-1.0f, 1.0f}) {
            for (int i = 0; i < 3; ++i) {
                // Three slits on each side, at 0.2, 0.32 and 0.44 of the skull's length behind its
                // centre.
                kit_.Shape(skull_, P::Box, {side * sw() * 0.44f, 0, -sl() * (0.2f + 0.12f * static_cast<float>(i))},
                           {0.012f, sh() * 0.35f, 0.02f}, kit_.eye, Quaternion::identity, "gill");
            }
        }
        rig_.attackPoint = ShapeKit::Joint(skull_, "attackPoint", {0, -sh() * 0.2f, sl() * 0.75f});
        Eyes({sw() * 0.38f, sh() * 0.15f, sl() * 0.35f}, 0.05f);
    }

    void Stalks() {
        Skull({0, sh() * 0.2f, sl() * 0.35f});
        Skin(skull_, P::Sphere, Vector3::zero, h_.skull, Quaternion::identity, "face");
        // This kind makes no eyes of its own; they come with the EyeStalks gear, so a row should
        // pair the two.
        for (float side : {-1.0f, 1.0f}) {
            Transform* jaw =
                ShapeKit::Joint(skull_, Sided(side, "jawL", "jawR"), {side * sw() * 0.12f, -sh() * 0.3f, sl() * 0.4f});
            kit_.Shape(jaw, P::Box, {0, 0, h_.snout * 0.5f}, {0.05f, 0.05f, h_.snout}, kit_.accent,
                       Quaternion::identity, "mouthpart");
            // The axis is up, so the mouthparts open sideways, and the sign of the side makes them
            // move apart.
            Hinge(jaw, Vector3::up, side * 25.0f);
        }
        rig_.attackPoint = ShapeKit::Joint(skull_, "attackPoint", {0, -sh() * 0.3f, sl() * 0.5f + h_.snout});
    }

    void Mandibles() {
        Skull({0, sh() * 0.2f, sl() * 0.35f});
        Skin(skull_, P::Sphere, Vector3::zero, h_.skull, Quaternion::identity, "head");
        for (float side : {-1.0f, 1.0f}) {
            // The mandibles rest turned 20 degrees inwards, so their tips point towards each
            // other. The bite's 25 degrees turn the opposite way.
            Transform* jaw =
                ShapeKit::Joint(skull_, Sided(side, "jawL", "jawR"), {side * sw() * 0.2f, -sh() * 0.25f, sl() * 0.38f},
                                Quaternion::Euler(0, -side * 20.0f, 0));
            kit_.Shape(jaw, P::Cone, {0, 0, h_.snout * 0.5f}, {0.04f, h_.snout, 0.03f}, kit_.feature,
                       ShapeKit::AlongZ(), "mandible");
            Hinge(jaw, Vector3::up, side * 25.0f);
        }
        // The point lies near the tips of the mandibles, between the two sides, so it moves
        // forward with a longer snout setting.
        rig_.attackPoint = ShapeKit::Joint(skull_, "attackPoint", {0, -sh() * 0.25f, sl() * 0.5f + h_.snout * 0.8f});
        Eyes({sw() * 0.42f, sh() * 0.1f, sl() * 0.1f}, 0.06f);
    }

    // --- features ---

    void AddEars() {
        // Leaves before the loop, so that a head without ears adds no joints to the rig.
        if (h_.ears == Ears::None) return;
        for (float side : {-1.0f, 1.0f}) {
            const char* name = Sided(side, "earL", "earR");
            Transform* ear = nullptr;
            switch (h_.ears) {
                case Ears::Pointy: {
                    const float e = sh() * 0.6f;
                    // The joint lies at the ear's root and the shapes are centred further out, so
                    // turning the joint flaps the ear about its base. The styles below follow the
                    // same pattern.
                    ear = ShapeKit::Joint(skull_, name, {side * sw() * 0.3f, sh() * 0.38f, -sl() * 0.05f},
                                          Roll(-side * 12.0f));
                    Skin(ear, P::Cone, {0, e * 0.5f, 0}, {sw() * 0.32f, e, sw() * 0.16f});
                    // The accent cone is smaller and moved slightly forward, so it shows as the
                    // inside of the ear.
                    kit_.Shape(ear, P::Cone, {0, e * 0.42f, sw() * 0.05f}, {sw() * 0.18f, e * 0.7f, 0.01f},
                               kit_.accent);
                    break;
                }
                case Ears::Round: {
                    const float e = sw() * 0.42f;
                    ear = ShapeKit::Joint(skull_, name, {side * sw() * 0.38f, sh() * 0.36f, -sl() * 0.1f},
                                          Roll(-side * 20.0f));
                    Skin(ear, P::Sphere, {0, e * 0.4f, 0}, {e, e, e * 0.3f});
                    kit_.Shape(ear, P::Sphere, {0, e * 0.4f, e * 0.1f}, {e * 0.6f, e * 0.6f, e * 0.15f}, kit_.accent);
                    break;
                }
                case Ears::Long: {
                    const float e = sh() * 1.0f;
                    ear = ShapeKit::Joint(skull_, name, {side * sw() * 0.28f, sh() * 0.38f, -sl() * 0.2f},
                                          Roll(-side * 18.0f));
                    Skin(ear, P::Capsule, {0, e * 0.5f, 0}, {sw() * 0.2f, e, sw() * 0.1f});
                    break;
                }
                case Ears::Side: {
                    const float e = sw() * 0.55f;
                    // A roll of 70 degrees lays the ear almost flat to the side.
                    ear = ShapeKit::Joint(skull_, name, {side * sw() * 0.42f, sh() * 0.22f, -sl() * 0.1f},
                                          Roll(-side * 70.0f));
                    Skin(ear, P::Capsule, {0, e * 0.5f, 0}, {sw() * 0.2f, e, sw() * 0.08f});
                    break;
                }
                case Ears::Fan: {
                    ear = ShapeKit::Joint(skull_, name, {side * sw() * 0.42f, sh() * 0.05f, -sl() * 0.1f},
                                          Quaternion::Euler(0, side * 20.0f, 0));
                    // A fan ear is a thin upright disc taller and longer than the skull itself,
                    // with its centre outside and below the joint.
                    Skin(ear, P::Sphere, {side * sw() * 0.12f, -sh() * 0.1f, 0}, {0.07f, sh() * 1.1f, sl() * 1.25f});
                    break;
                }
                case Ears::None:
                    break;
            }
            // Ears are entered left, then right.
            if (ear) rig_.ears.push_back(Rig(ear));
        }
    }

    void AddGear() {
        const float g = h_.gearSize;
        switch (h_.gear) {
            case Gear::None:
            // The disc was already drawn by Beak, so nothing is left to do here; on other head
            // kinds this setting has no effect.
            case Gear::FaceDisc:
                break;
            case Gear::Antlers:
                for (float side : {-1.0f, 1.0f}) {
                    Transform* a = ShapeKit::Joint(skull_, Sided(side, "antlerL", "antlerR"),
                                                   {side * sw() * 0.22f, sh() * 0.42f, -sl() * 0.05f},
                                                   Quaternion::Euler(-20.0f, 0, -side * 25.0f));
                    kit_.Shape(a, P::Cylinder, {0, g * 0.5f, 0}, {0.035f, g, 0.035f}, kit_.feature);
                    // Two tines branch forward from the beam, at 0.4 and 0.75 of its length.
                    for (float at : {0.4f, 0.75f}) {
                        kit_.Shape(a, P::Cone, {0, g * at + 0.04f, g * 0.1f}, {0.03f, g * 0.35f, 0.03f}, kit_.feature,
                                   Pitch(45.0f));
                    }
                }
                break;
            case Gear::Palmate:
                for (float side : {-1.0f, 1.0f}) {
                    Transform* a =
                        ShapeKit::Joint(skull_, Sided(side, "antlerL", "antlerR"),
                                        {side * sw() * 0.3f, sh() * 0.35f, -sl() * 0.1f}, Roll(-side * 70.0f));
                    kit_.Shape(a, P::Cylinder, {0, g * 0.25f, 0}, {0.05f, g * 0.5f, 0.05f}, kit_.feature);
                    // The blade runs from about 0.45 to 1.0 of the gear size and so overlaps the
                    // beam, which ends at 0.5.
                    kit_.Shape(a, P::Box, {0, g * 0.72f, 0}, {0.035f, g * 0.55f, g * 0.5f}, kit_.feature);
                    for (int i = 0; i < 3; ++i) {
                        kit_.Shape(a, P::Cone, {side * 0.05f, g * (0.55f + 0.17f * static_cast<float>(i)), g * 0.22f},
                                   {0.03f, g * 0.2f, 0.03f}, kit_.feature, Roll(-side * 90.0f));
                    }
                }
                break;
            case Gear::CurvedHorns:
                for (float side : {-1.0f, 1.0f}) {
                    Transform* j = ShapeKit::Joint(skull_, Sided(side, "hornL", "hornR"),
                                                   {side * sw() * 0.2f, sh() * 0.42f, sl() * 0.05f},
                                                   Quaternion::Euler(-30.0f, 0, -side * 10.0f));
                    float len = g * 0.4f;
                    float width = 0.06f;
                    // Each pass adds a section and moves j to a new joint at its end, bent back by
                    // 45 degrees, so the bends add up to a curl of 135. With a gear size of 0.5
                    // the sections are 0.2, 0.16 and 0.128 long, and the cone closes the horn with
                    // 0.1024.
                    for (int i = 0; i < 3; ++i) {
                        kit_.Shape(j, P::Capsule, {0, len * 0.5f, 0}, {width, len + width, width}, kit_.feature);
                        j = ShapeKit::Joint(j, "curl", {0, len, 0}, Pitch(-45.0f));
                        len *= 0.8f;
                        width *= 0.75f;
                    }
                    kit_.Shape(j, P::Cone, {0, len * 0.5f, 0}, {width, len, width}, kit_.feature);
                }
                break;
            case Gear::Ossicones:
                for (float side : {-1.0f, 1.0f}) {
                    Transform* o = ShapeKit::Joint(skull_, Sided(side, "ossiconeL", "ossiconeR"),
                                                   {side * sw() * 0.2f, sh() * 0.42f, -sl() * 0.1f},
                                                   Quaternion::Euler(-15.0f, 0, -side * 10.0f));
                    // The stem is covered in skin and so goes through Skin; the knob on top has
                    // the feature colour and doesn't.
                    Skin(o, P::Cylinder, {0, g * 0.5f, 0}, {0.045f, g, 0.045f});
                    kit_.Shape(o, P::Sphere, {0, g, 0}, Vector3::one * 0.065f, kit_.feature);
                }
                break;
            case Gear::DragonHorns:
                for (float side : {-1.0f, 1.0f}) {
                    // A pitch of -60 lays the horns well back over the neck, and the roll spreads
                    // them.
                    Transform* o = ShapeKit::Joint(skull_, Sided(side, "hornL", "hornR"),
                                                   {side * sw() * 0.3f, sh() * 0.35f, -sl() * 0.25f},
                                                   Quaternion::Euler(-60.0f, 0, -side * 20.0f));
                    kit_.Shape(o, P::Cone, {0, g * 0.5f, 0}, {0.08f, g, 0.08f}, kit_.feature);
                }
                for (int i = 0; i < 3; ++i) {
                    kit_.Shape(skull_, P::Cone, {0, sh() * 0.45f, -sl() * (0.05f + 0.15f * static_cast<float>(i))},
                               {0.04f, 0.08f, 0.04f}, kit_.feature, Pitch(-20.0f), "spike");
                }
                break;
            case Gear::Crest:
                // The crest's front edge lies just inside the back of the skull. From there it
                // runs backwards for the gear size, tilted so that its rear end is higher.
                kit_.Shape(skull_, P::Box, {0, sh() * 0.32f, -sl() * 0.4f - g * 0.45f}, {0.025f, sh() * 0.4f, g},
                           kit_.feature, Pitch(12.0f), "crest");
                break;
            case Gear::Comb:
                for (int i = 0; i < 3; ++i) {
                    kit_.Shape(skull_, P::Sphere, {0, sh() * 0.5f, sl() * (0.2f - 0.2f * static_cast<float>(i))},
                               {0.03f, g * 0.6f, g * 0.45f}, kit_.comb, Quaternion::identity, "comb");
                }
                for (float side : {-1.0f, 1.0f}) {
                    kit_.Shape(skull_, P::Sphere, {side * 0.015f, -sh() * 0.45f, sl() * 0.35f}, {0.03f, 0.05f, 0.03f},
                               kit_.comb, Quaternion::identity, "wattle");
                }
                break;
            case Gear::FlameCrest:
                for (int i = 0; i < 4; ++i) {
                    const float f = static_cast<float>(i);
                    // From front to back the flames shrink to 1, 0.85, 0.7 and 0.55 of the gear
                    // size and lean back by 25, 35, 45 and 55 degrees, as if swept by the wind.
                    kit_.Shape(skull_, P::Cone, {0, sh() * 0.45f, sl() * (0.2f - 0.18f * f)},
                               {0.05f, g * (1.0f - 0.15f * f), 0.05f}, kit_.glow, Pitch(-25.0f - 10.0f * f), "flame");
                }
                break;
            case Gear::Ruff:
                // The ruff is sized from the skull alone, so the gear size doesn't change it; the
                // same holds for the beard.
                kit_.Shape(skull_, P::Sphere, {0, -sh() * 0.55f, -sl() * 0.35f},
                           {sw() * 1.9f, sh() * 0.55f, sw() * 1.7f}, kit_.accent, Quaternion::identity, "ruff");
                break;
            case Gear::Beard:
                kit_.Shape(skull_, P::Cone, {0, -sh() * 0.6f, sl() * 0.3f}, {sw() * 0.2f, sh() * 0.5f, sw() * 0.2f},
                           kit_.accent, Pitch(180.0f), "beard");
                break;
            case Gear::Topknot:
                kit_.Shape(skull_, P::Sphere, {0, sh() * 0.5f, -sl() * 0.05f}, {g * 1.2f, g, g * 1.1f}, kit_.accent,
                           Quaternion::identity, "topknot");
                break;
            case Gear::Antennae:
                for (float side : {-1.0f, 1.0f}) {
                    Transform* a = ShapeKit::Joint(skull_, Sided(side, "feelerL", "feelerR"),
                                                   {side * sw() * 0.18f, sh() * 0.38f, sl() * 0.3f},
                                                   Quaternion::Euler(-10.0f, 0, -side * 25.0f));
                    kit_.Shape(a, P::Cylinder, {0, g * 0.25f, 0}, {0.018f, g * 0.5f, 0.018f}, kit_.skin);
                    // The elbow is a child of the lower piece and bends the longer outer piece 70
                    // degrees forward. Just the base joint is entered in the rig, so a feeler
                    // moves as one.
                    Transform* tip = ShapeKit::Joint(a, "elbow", {0, g * 0.5f, 0}, Pitch(70.0f));
                    kit_.Shape(tip, P::Cylinder, {0, g * 0.3f, 0}, {0.016f, g * 0.6f, 0.016f}, kit_.skin);
                    rig_.ears.push_back(Rig(a));
                }
                break;
            case Gear::EyeStalks:
                for (float side : {-1.0f, 1.0f}) {
                    // The eye is a child of the stalk and moves with it. The stalks join the ears
                    // in the rig.
                    Transform* s =
                        ShapeKit::Joint(skull_, Sided(side, "stalkL", "stalkR"),
                                        {side * sw() * 0.25f, sh() * 0.3f, sl() * 0.1f}, Roll(-side * 15.0f));
                    Skin(s, P::Cylinder, {0, g * 0.5f, 0}, {0.035f, g, 0.035f});
                    kit_.Shape(s, P::Sphere, {0, g, 0}, Vector3::one * 0.065f, kit_.eye, Quaternion::identity, "eye");
                    rig_.ears.push_back(Rig(s));
                }
                break;
        }
    }

    // One collider for the whole head, round the cranium and reaching along the snout.
    void AddCollider() {
        // The colliders are added to the root, not to the skull, so the skull's offset has to be
        // passed on. It can be used directly because the skull is a direct child of the root.
        const Vector3 at = skull_->localPosition();
        switch (h_.kind) {
            case HeadKind::Trunk:
                // The sphere covers the cranium and leaves the trunk out, so a long trunk doesn't
                // enlarge the collider.
                ShapeKit::Sphere(root_, at, std::max({sw(), sh(), sl()}) * 0.45f);
                return;
            case HeadKind::Stalks:
                ShapeKit::Box(root_, at, {sw() * 0.8f, sh() * 1.2f, sl() * 1.2f});
                return;
            case HeadKind::Maw:
                // Here the radius follows the height alone, which keeps the capsule from growing
                // deeper than a wide, flat head.
                ShapeKit::Capsule(root_, at + Vector3{0, 0, h_.snout * 0.3f}, sh() * 0.45f, sl() + h_.snout * 0.6f, 2);
                return;
            default: {
                const float radius = std::max(sw(), sh()) * 0.45f;
                // The capsule grows forward only: it gets longer by the reach and moves by half of
                // it, so its back stays at the back of the skull. With a skull length of 0.4 and a
                // snout of 0.2 the reach is 0.14, and the capsule runs from -0.2 to 0.34.
                const float reach = h_.snout * 0.7f;
                ShapeKit::Capsule(root_, at + Vector3{0, 0, reach * 0.5f}, radius, sl() + reach, 2);
                return;
            }
        }
    }

    const SpeciesRow& row_;
    const HeadShape& h_;
    const ShapeKit& kit_;
    HeadRig& rig_;
    Transform* root_ = nullptr;
    // Null until the head kind's method has called Skull.
    Transform* skull_ = nullptr;
};

}  // namespace

GameObject* HeadBuilder::Build(const SpeciesRow& row, const ShapeKit& kit, HeadRig& rig) {
    return Head(row, kit, rig).Build();
}

}  // namespace bw::species
