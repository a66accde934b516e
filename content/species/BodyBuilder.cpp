/*
 * Assembles a creature's body from primitive shapes, sized by its table row, as a tree of joints
 * under one root. The constructor stores references; Build then makes the root, clears the rig,
 * picks the foot material and hands over to the method for the row's body plan. That method
 * creates the torso joint first and hangs the other parts from it, recording moving joints in the
 * shared rig. The head joint is entered last, because the plan sets it along the way. Sizes are
 * largely fractions of the row's measurements, so changing one measurement moves the parts that
 * depend on it.
 */
#include "content/species/BodyBuilder.h"

#include "content/species/ShapeKit.h"
#include "content/species/SpeciesTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace bw::species {

namespace {

constexpr float kFootGap = 0.03f;  // feet hover this far above the ground so standing units never scrape it
using P = PrimitiveType;

// Positive degrees tip an upright part forward (+z) and raise a part that reaches backwards.
// Leaning necks therefore take positive angles and drooping tails negative ones.
Quaternion Pitch(float degrees) { return Quaternion::Euler(degrees, 0.0f, 0.0f); }

// Degrees a tail hanging from `baseHeight` may droop before its tip (of radius `radius`) meets the ground.
float DroopToGround(float baseHeight, float length, float radius, float most) {
    // The tail is the long side of a right triangle whose height is the free drop, less the tip's
    // radius and a 0.06 margin. With base height 0.3, radius 0.05 and length 0.6 this gives 0.19 /
    // 0.6 = 0.317, or about 18.5 degrees. The floor on the length avoids a division by zero, and
    // the clamp keeps a base that is already too low at 0 degrees, a level tail.
    const float drop = (baseHeight - radius - 0.06f) / std::max(length, 0.01f);
    const float ground = std::asin(Mathf::Clamp(drop, 0.0f, 0.95f)) * Mathf::Rad2Deg;
    return std::min(ground, most);
}

// One object builds one body. It keeps references to the row, the kit and the rig, so all three
// must outlive it.
class Body {
public:
    Body(const SpeciesRow& row, const ShapeKit& kit, BodyRig& rig)
        : row_(row), s_(row.bodyShape), kit_(kit), rig_(rig) {}

    GameObject* Build() {
        GameObject* root = ShapeKit::Root(row_.nameID);
        root_ = root->transform();
        // The parts append to the rig's vectors, so a rig that is passed in again must be emptied
        // before the plan runs, or it would keep joints of the earlier template.
        rig_ = BodyRig{};
        // Birds (and penguins) stand on feet the colour of their beaks; the rest on dark pads and hooves.
        feet_ = row_.headShape.kind == HeadKind::Beak ? kit_.feature : kit_.hoof;
        rig_.plan = s_.plan;
        // Biped and Bird share Upright, which tests the plan again where the two differ.
        switch (s_.plan) {
            case BodyPlan::Quadruped:
                Quadruped();
                break;
            case BodyPlan::Biped:
            case BodyPlan::Bird:
                Upright();
                break;
            case BodyPlan::Serpent:
                Serpent();
                break;
            case BodyPlan::Fish:
                Fish();
                break;
            case BodyPlan::Crab:
                Crab();
                break;
            case BodyPlan::Insect:
                Insect();
                break;
        }
        // This has to follow the plan, which sets headPosition either directly or through Neck;
        // the path is read from the finished chain of parents.
        rig_.head = Rig(rig_.headPosition);
        return root;
    }

private:
    // The extras are bit flags in one integer, so a row can combine several of them.
    bool Has(uint32_t extra) const { return (s_.extras & extra) != 0; }
    // The joint must already hang under root_, since its path is worked out here once and stored
    // as text.
    RigJoint Rig(Transform* t) const { return {BodyBuilder::PathOf(t, root_), t}; }

    // --- shared parts ---

    void TrunkLook(Transform* torso, Vector3 centre, Vector3 size) {
        // Fluff enlarges the visible trunk by 12 percent. The callers make the collider themselves
        // from the plain size, so a fluffy creature is no bigger physically.
        const float fluff = Has(Fluff) ? 1.12f : 1.0f;
        kit_.Shape(torso, P::Sphere, centre, size * fluff, kit_.skin, Quaternion::identity, "trunk");
    }

    // A leg hanging from its hip joint down to just above the ground.
    void Leg(Transform* parent, const std::string& name, Vector3 hip, Quaternion rotation, float length, float width,
             float footLength, float phase) {
        // The joint sits at the hip and the leg extends along its negative y, so turning the joint
        // swings the whole leg, foot included.
        Transform* leg = ShapeKit::Joint(parent, name, hip, rotation);
        ShapeKit::Capsule(leg, {0, -length * 0.5f, 0}, width * 0.5f, length, 1);
        // Thigh and shin overlap to hide the join: for length 1 the thigh runs from 0 down to 0.56
        // and the narrower shin from 0.27 down to 0.97.
        kit_.Shape(leg, P::Capsule, {0, -length * 0.28f, 0}, {width * 1.3f, length * 0.56f, width * 1.3f}, kit_.skin,
                   Quaternion::identity, "thigh");
        kit_.Shape(leg, P::Capsule, {0, -length * 0.62f, 0}, {width, length * 0.7f, width}, kit_.skin,
                   Quaternion::identity, "shin");
        // The offset keeps the heel flush with the back of the leg and sends the extra length
        // forward. With width 0.1 and foot length 0.24 the foot runs from z -0.05 to 0.19. Its
        // sole ends at about -length, which is why callers subtract the ground gap from the length
        // they pass.
        kit_.Shape(leg, P::Box, {0, -length + width * 0.22f, (footLength - width) * 0.5f},
                   {width * 1.15f, width * 0.45f, footLength}, feet_, Quaternion::identity, "foot");
        rig_.legs.push_back({Rig(leg), phase});
    }

    // A neck leaning `worldPitch` forward from upright, with the head joint at its tip held level.
    void Neck(Transform* parent, Vector3 base, float parentPitch) {
        const float n = s_.neckLength;
        const float w = s_.neckWidth;
        // The row gives the neck's pitch relative to the world, so the parent's lean is taken off.
        // For a neck pitch of 30 on a trunk leaning 50, the local angle is -20.
        Transform* neck = ShapeKit::Joint(parent, "neck", base, Pitch(s_.neckPitch - parentPitch));
        // The extra width lets the rounded ends reach half a width beyond both joints, so the neck
        // sinks into the trunk and the head without a gap.
        ShapeKit::Capsule(neck, {0, n * 0.5f, 0}, w * 0.5f, n + w, 1);
        const float fluff = Has(Fluff) ? 1.35f : 1.0f;
        kit_.Shape(neck, P::Capsule, {0, n * 0.5f, 0}, {w * fluff, n + w, w * fluff}, kit_.skin, Quaternion::identity,
                   "neck");
        kit_.Shape(neck, P::Capsule, {0, n * 0.45f, w * 0.22f}, {w * 0.6f, n * 0.9f, w * 0.6f}, kit_.accent,
                   Quaternion::identity, "throat");
        if (Has(Mane)) {
            kit_.Shape(neck, P::Box, {0, n * 0.5f, -w * 0.45f}, {w * 0.3f, n * 0.95f, w * 0.45f}, kit_.hoof,
                       Quaternion::identity, "mane");
        }
        if (Has(Patches)) {
            for (int i = 0; i < 4; ++i) {
                const float side = (i % 2 == 0) ? 1.0f : -1.0f;
                // The four patches climb the neck at 0.2, 0.4, 0.6 and 0.8 of its length,
                // alternating between the right and left sides.
                kit_.Shape(neck, P::Sphere, {side * w * 0.42f, n * (0.2f + 0.2f * static_cast<float>(i)), 0},
                           {w * 0.2f, w * 0.45f, w * 0.45f}, kit_.accent, Quaternion::identity, "patch");
            }
        }
        rig_.neck = Rig(neck);
        // The rotations share one axis, so they add up: trunk lean p, neck n - p and head -n make
        // 0. The head thus starts level however far trunk and neck lean.
        rig_.headPosition = ShapeKit::Joint(neck, "headPosition", {0, n, 0}, Pitch(-s_.neckPitch));
    }

    // A tail growing backwards from `base`; heavy tails are ragdoll parts of their own.
    void Tail(Transform* parent, Vector3 base, Quaternion rotation) {
        const float t = s_.tailLength;
        const float w = s_.tailWidth;
        Transform* tail = ShapeKit::Joint(parent, "tail", base, rotation);
        // The plan alone decides on the flat fan. A bird with the HeavyTail flag still gets the
        // plate, and the flag then adds just the collider below.
        const bool flat = s_.plan == BodyPlan::Bird;
        if (flat) {
            kit_.Shape(tail, P::Box, {0, 0, -t * 0.5f}, {w, 0.03f, t}, kit_.skin, Quaternion::identity, "tail");
            kit_.Shape(tail, P::Box, {0, 0.005f, -t * 0.85f}, {w * 1.15f, 0.03f, t * 0.35f}, kit_.accent,
                       Quaternion::identity, "tailTip");
        } else {
            // Capsules are long in y, so AlongZ lays this one down along the tail; the size still
            // lists the length second.
            kit_.Shape(tail, P::Capsule, {0, 0, -t * 0.5f}, {w, t, w}, kit_.skin, ShapeKit::AlongZ(), "tail");
            // The cone starts half a width before the tail's end and tapers to 1.1 widths beyond
            // it. The collider further down stops at the tail's own length, so the point sticks
            // out of it.
            if (Has(HeavyTail)) {
                kit_.Shape(tail, P::Cone, {0, 0, -t - w * 0.3f}, {w * 0.8f, w * 1.6f, w * 0.8f}, kit_.skin,
                           Pitch(-90.0f), "tailTip");
            } else {
                kit_.Shape(tail, P::Sphere, {0, 0, -t * 0.95f}, Vector3::one * w * 0.9f, kit_.accent,
                           Quaternion::identity, "tailTip");
            }
        }
        // A light tail gets no collider but is still entered in the rig below, so clips can move
        // it.
        if (Has(HeavyTail)) ShapeKit::Capsule(tail, {0, 0, -t * 0.5f}, w * 0.5f, t, 2);
        if (Has(Spikes)) {
            for (int i = 0; i < 4; ++i) {
                // The spikes stand at 15, 35, 55 and 75 percent of the length and shrink towards
                // the tip, to 1, 0.85, 0.7 and 0.55 of full size.
                const float z = -t * (0.15f + 0.2f * static_cast<float>(i));
                kit_.Shape(tail, P::Cone, {0, w * 0.5f, z}, Vector3{w * 0.4f, w * 0.5f, w * 0.4f} * (1.0f - 0.15f * i),
                           kit_.feature, Quaternion::identity, "spike");
            }
        }
        if (Has(Flames)) {
            // Three plumes fan out at -12, 0 and 12 degrees. Each is centred at 0.7 of the tail
            // and is 0.8 of it long, so the middle one ends about a tenth of the tail's length
            // behind the tip.
            for (int i = -1; i <= 1; ++i) {
                kit_.Shape(tail, P::Box, {w * 0.35f * static_cast<float>(i), 0.02f, -t * 0.7f},
                           {w * 0.25f, 0.025f, t * 0.8f}, kit_.glow,
                           Quaternion::Euler(0, 12.0f * static_cast<float>(i), 0), "plume");
            }
        }
        rig_.tail.push_back(Rig(tail));
    }

    // A wing (or flipper, or fin) as a flat plate from its shoulder joint. Poses are given in the
    // shoulder's frame, where the spread wing reaches out along x with its chord along z.
    void Wing(Transform* parent, float side, Vector3 shoulder, Quaternion rest, Quaternion up, Quaternion down,
              float span, float chord, const std::shared_ptr<Material>& plate, const std::shared_ptr<Material>& tip) {
        Transform* wing = ShapeKit::Joint(parent, side < 0 ? "wingL" : "wingR", shoulder, rest);
        // A flattened cone makes a triangle: broad at the shoulder, pointed at the tip.
        const Quaternion outward = Quaternion::LookRotation(Vector3::up, Vector3{side, 0, 0});
        // The outward rotation sends the cone's y to the side, its z up and its x along the body.
        // The size therefore reads as chord, span and thickness.
        kit_.Shape(wing, P::Cone, {side * span * 0.5f, 0, -chord * 0.15f}, {chord, span, 0.03f}, plate, outward,
                   "wing");
        // The tip covers the outer half, from 0.48 to 1.0 of the span, and lies slightly below the
        // plate so that the two surfaces don't coincide.
        kit_.Shape(wing, P::Cone, {side * span * 0.74f, -0.006f, -chord * 0.1f}, {chord * 0.55f, span * 0.52f, 0.03f},
                   tip, outward, "wingTip");
        if (Has(Flames)) {
            kit_.Shape(wing, P::Cone, {side * span * 0.55f, -0.012f, -chord * 0.35f},
                       {chord * 0.5f, span * 0.8f, 0.02f}, kit_.glow, outward, "ember");
        }
        // The rig expects left before right, so callers run their side loop from -1 to 1. The rest
        // pose is not passed on, because it is already the joint's own rotation.
        rig_.wings.push_back({Rig(wing), up, down});
    }
    // Spread wings turned about the forward axis: positive raises the tips.
    static Quaternion Raised(float side, float degrees) { return Quaternion::Euler(0, 0, side * degrees); }
    // Folded back along the flank, the chord hanging down.
    static Quaternion Folded(float side) { return Quaternion::LookRotation(Vector3::down, Vector3{side, 0, 0}); }

    void SpikeRidge(Transform* torso, float top, float length, float width) {
        for (int i = 0; i < 6; ++i) {
            // Six spikes run from 0.38 of the length in front of the centre to 0.42 behind it, in
            // steps of 0.16.
            const float z = length * (0.38f - 0.16f * static_cast<float>(i));
            kit_.Shape(torso, P::Cone, {0, top, z}, {width * 0.16f, width * 0.3f, width * 0.16f}, kit_.feature,
                       Quaternion::identity, "spike");
        }
    }

    // --- body plans ---

    void Quadruped() {
        const Vector3 t = s_.trunk;
        const float lw = s_.legWidth;
        // The joint is the trunk's centre, placed so that the underside rests at leg length: legs
        // of 0.6 and a trunk 0.4 high put it at 0.8.
        const float yc = s_.legLength + t.y * 0.5f;
        Transform* torso = ShapeKit::Joint(root_, "torso", {0, yc, 0});
        rig_.torso = Rig(torso);
        // A capsule can be no thicker than the trunk's smaller side, so it would leave a wide,
        // flat trunk uncovered. At 0.9 wide and 0.5 high the test is 0.9 > 0.7, and a box 0.81
        // wide is used where a capsule would span 0.5.
        if (t.x > 1.4f * t.y) {
            ShapeKit::Box(torso, Vector3::zero, {t.x * 0.9f, t.y, t.z});
        } else {
            ShapeKit::Capsule(torso, Vector3::zero, std::min(t.x, t.y) * 0.5f, t.z, 2);
        }
        TrunkLook(torso, Vector3::zero, t);
        kit_.Shape(torso, P::Sphere, {0, -t.y * 0.2f, 0}, {t.x * 0.82f, t.y * 0.6f, t.z * 0.8f}, kit_.accent,
                   Quaternion::identity, "belly");
        if (Has(Hump)) {
            kit_.Shape(torso, P::Sphere, {0, t.y * 0.5f, -t.z * 0.02f}, {t.x * 0.7f, t.y * 0.75f, t.z * 0.4f},
                       kit_.skin, Quaternion::identity, "hump");
        }
        if (Has(Spikes)) SpikeRidge(torso, t.y * 0.45f, t.z, t.x);
        // Neck draws the mane when there is a neck; without one the same flag becomes bristles
        // along the back.
        if (Has(Mane) && s_.neckLength <= 0.0f) {
            kit_.Shape(torso, P::Box, {0, t.y * 0.45f, t.z * 0.1f}, {t.x * 0.15f, t.y * 0.25f, t.z * 0.7f}, kit_.hoof,
                       Quaternion::identity, "bristles");
        }
        if (Has(Stripe)) {
            kit_.Shape(torso, P::Sphere, {0, t.y * 0.05f, t.z * 0.36f}, {t.x * 1.03f, t.y * 0.5f, t.z * 0.14f},
                       kit_.accent, Quaternion::identity, "chestBand");
        }
        if (Has(Patches)) {
            for (int i = 0; i < 6; ++i) {
                const float side = (i % 2 == 0) ? 1.0f : -1.0f;
                // The integer division gives both patches of a pair the same z: 0.3, 0.1 and -0.1
                // of the trunk's length.
                const float z = t.z * (0.3f - 0.2f * static_cast<float>(i / 2));
                kit_.Shape(torso, P::Sphere, {side * t.x * 0.45f, t.y * 0.1f, z},
                           {t.x * 0.15f, t.y * 0.35f, t.z * 0.2f}, kit_.accent, Quaternion::identity, "patch");
            }
        }

        // The hips lie a fifth of the trunk's height below its centre, so the leg is the hip's
        // height less the ground gap. With the centre at 0.8 and the trunk 0.4 high that is 0.8 -
        // 0.08 - 0.03 = 0.69. Change the hip's y below together with this line.
        const float length = yc - t.y * 0.2f - kFootGap;
        for (int front = 1; front >= 0; --front) {
            for (float side : {-1.0f, 1.0f}) {
                const Vector3 hip{side * (t.x * 0.5f - lw * 0.6f), -t.y * 0.2f,
                                  (front ? 1.0f : -1.0f) * (t.z * 0.5f - lw * 0.9f)};
                const std::string name = std::string("leg") + (front ? "F" : "B") + (side < 0 ? "L" : "R");
                // The comparison holds for front left and back right, which get phase 0; the other
                // diagonal gets 0.5 and so steps half a cycle later. The legs enter the rig front
                // pair first, left before right.
                const bool leadPair = (front == 1) == (side < 0);  // front left with back right
                Leg(torso, name, hip, Quaternion::identity, length, lw, lw * 1.3f, leadPair ? 0.0f : 0.5f);
            }
        }

        if (s_.neckLength > 0.0f) {
            Neck(torso, {0, t.y * 0.28f, t.z * 0.5f - s_.neckWidth * 0.5f}, 0.0f);
        } else {
            rig_.headPosition = ShapeKit::Joint(torso, "headPosition", {0, t.y * 0.12f, t.z * 0.46f});
        }
        if (s_.tailLength > 0.0f) {
            // This must match the height at which the tail is attached below, or the droop limit
            // would be measured from the wrong point.
            const float baseHeight = yc + t.y * 0.15f;
            const float droop =
                DroopToGround(baseHeight, s_.tailLength, s_.tailWidth * 0.5f, Has(HeavyTail) ? 20.0f : 35.0f);
            Tail(torso, {0, t.y * 0.15f, -t.z * 0.46f}, Pitch(-droop));
        }
        if (s_.wingSpan > 0.0f) {
            // The wings rest at 40 degrees, inside the beat that runs from 5 up to 65.
            for (float side : {-1.0f, 1.0f}) {
                Wing(torso, side, {side * t.x * 0.3f, t.y * 0.42f, t.z * 0.15f}, Raised(side, 40.0f),
                     Raised(side, 65.0f), Raised(side, 5.0f), s_.wingSpan, s_.wingSpan * 0.6f, kit_.accent, kit_.skin);
            }
        }
    }

    // Bipeds and birds: the trunk pivots on the hip and leans `bodyPitch` forward.
    void Upright() {
        const Vector3 t = s_.trunk;  // width, depth, length up from the hip
        const float lw = s_.legWidth;
        const float pitch = s_.bodyPitch;
        const bool bird = s_.plan == BodyPlan::Bird;
        const bool hover = Has(Hover);
        // The joint sits at the hip, not at the trunk's centre as in the other plans, so the lean
        // leaves the hips at leg length.
        Transform* torso = ShapeKit::Joint(root_, "torso", {0, s_.legLength, 0}, Pitch(pitch));
        rig_.torso = Rig(torso);
        // Set because the legs are children of this joint and turn with it, which whoever animates
        // the trunk has to allow for.
        rig_.torsoPivotsAtHip = true;
        // With its centre at 0.42 of its length, the trunk reaches a little below the hip joint
        // and covers the tops of the legs.
        const Vector3 centre{0, t.z * 0.42f, 0};
        ShapeKit::Capsule(torso, centre, std::min(t.x, t.y) * 0.5f, t.z, 1);
        // The row lists width, depth and length, while the shape wants width, height and depth, so
        // the last two change places.
        TrunkLook(torso, centre, {t.x, t.z, t.y});
        kit_.Shape(torso, P::Sphere, {0, t.z * 0.4f, t.y * 0.2f}, {t.x * 0.8f, t.z * 0.75f, t.y * 0.7f}, kit_.accent,
                   Quaternion::identity, "belly");
        if (Has(Pouch)) {
            kit_.Shape(torso, P::Sphere, {0, t.z * 0.22f, t.y * 0.42f}, {t.x * 0.6f, t.z * 0.35f, t.y * 0.3f},
                       kit_.accent, Quaternion::identity, "pouch");
        }
        if (Has(Stripe)) {
            for (int i = 0; i < 3; ++i) {
                kit_.Shape(torso, P::Box, {0, t.z * (0.3f + 0.18f * static_cast<float>(i)), -t.y * 0.42f},
                           {t.x * 0.85f, 0.04f, t.y * 0.25f}, kit_.feature, Quaternion::identity, "stripe");
            }
        }

        const Quaternion upright = Pitch(-pitch);  // undoes the trunk's lean: legs hang straight down
        // A hovering creature gets stub legs of 0.07 that dangle; the others reach from hip height
        // down to the ground gap.
        const float length = hover ? 0.07f : s_.legLength - kFootGap;
        const float foot = bird ? lw * 3.5f : lw * 2.4f;
        for (float side : {-1.0f, 1.0f}) {
            Leg(torso, side < 0 ? "legL" : "legR", {side * t.x * 0.28f, 0, 0}, upright, length, lw, foot,
                side < 0 ? 0.0f : 0.5f);
        }

        if (s_.neckLength > 0.0f) {
            Neck(torso, {0, t.z * 0.86f, t.y * 0.05f}, pitch);
        } else {
            // Without a neck to cancel the lean, the head joint takes the upright rotation itself
            // and so stays level.
            rig_.headPosition = ShapeKit::Joint(torso, "headPosition", {0, t.z * 0.9f, 0}, upright);
        }

        if (s_.tailLength > 0.0f) {
            float droop = 10.0f;
            // Birds, and trunks that lean 45 degrees or more, keep a fixed droop of 10 degrees.
            // The rest let the tail sink as far as the ground permits, up to 60.
            if (!bird && pitch < 45.0f) {
                droop = DroopToGround(s_.legLength, s_.tailLength, s_.tailWidth * 0.5f, 60.0f);
            }
            // The trunk's lean is cancelled first and the droop is then added: a lean of 20 and a
            // droop of 30 give -50 locally, which is 30 below level.
            Tail(torso, {0, t.z * 0.02f, -t.y * 0.3f}, Pitch(-pitch - droop));
        }

        if (s_.wingSpan > 0.0f) {
            // Birds rest with their wings folded along their flanks, penguins let their flippers
            // hang, and hoverers hold theirs open and beat them.
            const Vector3 shoulderAt{t.x * 0.45f, t.z * 0.72f, 0};
            const float chord = bird ? s_.wingSpan * 0.45f : s_.wingSpan * 0.5f;
            for (float side : {-1.0f, 1.0f}) {
                // The last match wins. A bird gets folded wings, or open ones with Hover, while
                // any other plan ends with the hanging pose. The upright factor makes these angles
                // count from a level frame instead of the leaning trunk.
                Quaternion rest = upright * Folded(side);
                if (hover) rest = upright;
                if (!bird) rest = upright * Raised(side, -70.0f);
                Wing(torso, side, {side * shoulderAt.x, shoulderAt.y, shoulderAt.z}, rest,
                     upright * Raised(side, 40.0f), upright * Raised(side, -35.0f), s_.wingSpan, chord, kit_.skin,
                     kit_.accent);
            }
        } else if (!bird) {
            // Arms appear where a plan other than Bird has no wings. They are not entered in the
            // rig, so they simply follow the trunk.
            for (float side : {-1.0f, 1.0f}) {
                // After cancelling the lean, the arm hangs 50 degrees forward of straight down.
                Transform* arm = ShapeKit::Joint(torso, side < 0 ? "armL" : "armR",
                                                 {side * t.x * 0.42f, t.z * 0.7f, t.y * 0.38f}, Pitch(-pitch - 50.0f));
                kit_.Shape(arm, P::Capsule, {0, -t.z * 0.16f, 0}, {lw * 0.6f, t.z * 0.34f, lw * 0.6f}, kit_.skin,
                           Quaternion::identity, "arm");
                kit_.Shape(arm, P::Cone, {0, -t.z * 0.34f, 0.02f}, {lw * 0.5f, lw * 0.8f, lw * 0.5f}, kit_.feature,
                           Pitch(150.0f), "claw");
            }
        }
    }

    void Serpent() {
        const float r = s_.trunk.y * 0.5f;
        const float w = s_.trunk.x;
        const float seg = s_.trunk.z;
        // Each segment extends backwards from its joint, so moving the first joint forward by half
        // a segment centres that segment over the root.
        Transform* torso = ShapeKit::Joint(root_, "torso", {0, r + kFootGap, seg * 0.5f});
        rig_.torso = Rig(torso);
        Transform* previous = torso;
        // The first segment belongs to the torso joint itself. The other three are each a child of
        // the one before, so bending one carries along everything behind it, and they go into the
        // rig's tail from front to back.
        for (int i = 0; i < 4; ++i) {
            Transform* part = previous;
            // The segments taper to 1, 0.88, 0.76 and 0.64 of the full thickness, while their
            // spacing stays the same.
            const float shrink = 1.0f - 0.12f * static_cast<float>(i);
            if (i > 0) {
                part = ShapeKit::Joint(previous, "seg" + std::to_string(i), {0, 0, -seg});
                rig_.tail.push_back(Rig(part));
            }
            ShapeKit::Capsule(part, {0, 0, -seg * 0.5f}, r * shrink, seg + r * shrink, 2);
            kit_.Shape(part, P::Capsule, {0, 0, -seg * 0.5f}, {w * shrink, seg + r, r * 2.0f * shrink}, kit_.skin,
                       ShapeKit::AlongZ(), "segment");
            kit_.Shape(part, P::Box, {0, -r * 0.55f * shrink, -seg * 0.5f}, {w * 0.7f * shrink, r * 0.5f, seg},
                       kit_.accent, Quaternion::identity, "belly");
            previous = part;
        }
        kit_.Shape(previous, P::Cone, {0, 0, -seg - r * 0.4f}, {r * 1.2f, r * 2.5f, r * 1.2f}, kit_.skin, Pitch(-90.0f),
                   "tailTip");
        // This plan doesn't test the neck length: Neck is what sets headPosition here, so the call
        // can't be skipped.
        Neck(torso, {0, 0, 0}, 0.0f);
    }

    void Fish() {
        const Vector3 t = s_.trunk;
        // A fish has no legs; its leg length is the height at which its underside floats above the
        // ground.
        const float yc = s_.legLength + t.y * 0.5f;
        Transform* torso = ShapeKit::Joint(root_, "torso", {0, yc, 0});
        rig_.torso = Rig(torso);
        ShapeKit::Capsule(torso, Vector3::zero, std::min(t.x, t.y) * 0.5f, t.z, 2);
        TrunkLook(torso, Vector3::zero, t);
        kit_.Shape(torso, P::Sphere, {0, -t.y * 0.2f, 0.02f}, {t.x * 0.9f, t.y * 0.55f, t.z * 0.85f}, kit_.accent,
                   Quaternion::identity, "belly");
        kit_.Shape(torso, P::Box, {0, t.y * 0.55f, -t.z * 0.05f}, {0.05f, t.y * 0.6f, t.y * 0.5f}, kit_.skin,
                   Pitch(-28.0f), "dorsalFin");
        for (float side : {-1.0f, 1.0f}) {
            Wing(torso, side, {side * t.x * 0.4f, -t.y * 0.2f, t.z * 0.15f}, Raised(side, -35.0f), Raised(side, 0.0f),
                 Raised(side, -60.0f), s_.wingSpan, s_.wingSpan * 0.7f, kit_.skin, kit_.skin);
        }
        rig_.headPosition = ShapeKit::Joint(torso, "headPosition", {0, 0.02f, t.z * 0.43f});

        const float tl = s_.tailLength;
        Transform* tail = ShapeKit::Joint(torso, "tail", {0, 0, -t.z * 0.45f});
        ShapeKit::Capsule(tail, {0, 0, -tl * 0.5f}, t.y * 0.22f, tl, 2);
        kit_.Shape(tail, P::Capsule, {0, 0, -tl * 0.5f}, {t.x * 0.45f, tl, t.y * 0.45f}, kit_.skin, ShapeKit::AlongZ(),
                   "tail");
        rig_.tail.push_back(Rig(tail));
        // The fin is a child of the tail at its far end, so it swings with the tail and can add a
        // motion of its own. It is entered after the tail to keep the front to back order.
        Transform* fin = ShapeKit::Joint(tail, "tailFin", {0, 0, -tl});
        ShapeKit::Box(fin, {0, t.y * 0.1f, -t.y * 0.2f}, {0.06f, t.y * 1.1f, t.y * 0.45f});
        kit_.Shape(fin, P::Box, {0, t.y * 0.32f, -t.y * 0.2f}, {0.04f, t.y * 0.75f, t.y * 0.28f}, kit_.skin,
                   Pitch(-32.0f), "upperLobe");
        kit_.Shape(fin, P::Box, {0, -t.y * 0.2f, -t.y * 0.12f}, {0.04f, t.y * 0.45f, t.y * 0.24f}, kit_.skin,
                   Pitch(32.0f), "lowerLobe");
        rig_.tail.push_back(Rig(fin));
    }

    // A bank of three legs reaching out and down from one side of the trunk.
    void LegBank(Transform* torso, float side, Vector3 at, float reach, float zFrom, float zTo, float phase) {
        Transform* bank = ShapeKit::Joint(torso, side < 0 ? "legsL" : "legsR", at);
        // The height is measured in the root's space, because the bank sits at an offset inside
        // the torso. It is the vertical distance from the joint to the feet.
        const float height = root_->InverseTransformPoint(bank->position()).y - kFootGap;
        const float lw = s_.legWidth;
        ShapeKit::Box(bank, {side * reach * 0.5f, -height * 0.5f, (zFrom + zTo) * 0.5f},
                      {reach, height, zTo - zFrom + lw});
        // Each leg is the diagonal from the joint to its foot. With reach 0.32 and height 0.24 it
        // is 0.4 long and leans about 53 degrees from upright; centred halfway, it ends exactly at
        // both points.
        const float length = std::sqrt(reach * reach + height * height);
        const float lean = std::atan2(reach, height) * Mathf::Rad2Deg;
        for (int i = 0; i < 3; ++i) {
            const float z = zFrom + (zTo - zFrom) * static_cast<float>(i) * 0.5f;
            kit_.Shape(bank, P::Capsule, {side * reach * 0.5f, -height * 0.5f, z}, {lw, length, lw}, kit_.skin,
                       Quaternion::Euler(0, 0, side * lean), "leg");
            kit_.Shape(bank, P::Sphere, {side * reach * 0.25f, -height * 0.15f, z}, Vector3::one * lw * 1.5f,
                       kit_.feature, Quaternion::identity, "knee");
        }
        // The whole bank counts as one leg, so its three legs swing together and share one
        // collider and one phase.
        rig_.legs.push_back({Rig(bank), phase});
    }

    void Crab() {
        const Vector3 t = s_.trunk;
        const float yc = s_.legLength + t.y * 0.5f;
        Transform* torso = ShapeKit::Joint(root_, "torso", {0, yc, 0});
        rig_.torso = Rig(torso);
        ShapeKit::Box(torso, Vector3::zero, {t.x * 0.8f, t.y, t.z * 0.9f});
        TrunkLook(torso, Vector3::zero, t);
        kit_.Shape(torso, P::Sphere, {0, -t.y * 0.2f, 0}, {t.x * 0.85f, t.y * 0.6f, t.z * 0.8f}, kit_.accent,
                   Quaternion::identity, "underside");
        for (float side : {-1.0f, 1.0f}) {
            // The legs run from 0.4 of the trunk's length behind the centre to 0.18 in front of
            // it, which leaves the front corners to the claws.
            LegBank(torso, side, {side * t.x * 0.42f, -t.y * 0.3f, 0}, 0.32f, -t.z * 0.4f, t.z * 0.18f,
                    side < 0 ? 0.0f : 0.5f);
        }
        // A crab has no wings, so its wing span serves as the length of its claw arms.
        const float arm = s_.wingSpan;
        for (float side : {-1.0f, 1.0f}) {
            Transform* claw = ShapeKit::Joint(torso, side < 0 ? "clawL" : "clawR", {side * t.x * 0.32f, 0, t.z * 0.4f},
                                              Quaternion::Euler(0, side * 35.0f, 0));
            ShapeKit::Capsule(claw, {0, 0, arm * 0.5f}, 0.07f, arm, 2);
            kit_.Shape(claw, P::Capsule, {0, 0, arm * 0.3f}, {0.1f, arm * 0.6f, 0.1f}, kit_.skin, ShapeKit::AlongZ(),
                       "arm");
            kit_.Shape(claw, P::Sphere, {0, 0.01f, arm * 0.78f}, {0.17f, 0.13f, arm * 0.45f}, kit_.skin,
                       Quaternion::identity, "pincer");
            kit_.Shape(claw, P::Cone, {-side * 0.03f, 0.0f, arm * 1.02f}, {0.05f, arm * 0.25f, 0.05f}, kit_.feature,
                       ShapeKit::AlongZ(), "finger");
            rig_.claws.push_back(Rig(claw));
        }
        rig_.headPosition = ShapeKit::Joint(torso, "headPosition", {0, t.y * 0.3f, t.z * 0.42f});
    }

    void Insect() {
        const Vector3 t = s_.trunk;
        const float yc = s_.legLength + t.y * 0.5f;
        Transform* torso = ShapeKit::Joint(root_, "torso", {0, yc, 0});
        rig_.torso = Rig(torso);
        ShapeKit::Capsule(torso, Vector3::zero, t.y * 0.5f, t.z, 2);
        TrunkLook(torso, Vector3::zero, t);
        // For an insect the tail length is the length of the abdomen, which is entered in the rig
        // as its tail.
        const float a = s_.tailLength;
        Transform* abdomen = ShapeKit::Joint(torso, "abdomen", {0, t.y * 0.1f, -t.z * 0.5f}, Pitch(-12.0f));
        ShapeKit::Capsule(abdomen, {0, 0, -a * 0.5f}, a * 0.32f, a, 2);
        kit_.Shape(abdomen, P::Sphere, {0, 0, -a * 0.08f}, Vector3::one * t.y * 0.45f, kit_.skin, Quaternion::identity,
                   "waist");
        kit_.Shape(abdomen, P::Sphere, {0, 0, -a * 0.55f}, {a * 0.7f, a * 0.62f, a * 0.95f}, kit_.accent,
                   Quaternion::identity, "gaster");
        rig_.tail.push_back(Rig(abdomen));
        for (float side : {-1.0f, 1.0f}) {
            LegBank(torso, side, {side * t.x * 0.4f, -t.y * 0.2f, 0}, 0.26f, -t.z * 0.35f, t.z * 0.45f,
                    side < 0 ? 0.0f : 0.5f);
        }
        rig_.headPosition = ShapeKit::Joint(torso, "headPosition", {0, t.y * 0.15f, t.z * 0.5f});
    }

    const SpeciesRow& row_;
    const BodyShape& s_;
    const ShapeKit& kit_;
    BodyRig& rig_;
    // Build must set this before a plan runs, since the paths and the height in LegBank are
    // measured from it.
    Transform* root_ = nullptr;
    std::shared_ptr<Material> feet_;
};

}  // namespace

GameObject* BodyBuilder::Build(const SpeciesRow& row, const ShapeKit& kit, BodyRig& rig) {
    return Body(row, kit, rig).Build();
}

std::string BodyBuilder::PathOf(const Transform* t, const Transform* root) {
    std::string path;
    // Walks up from the joint and puts each name in front: "headPosition", then
    // "neck/headPosition", then "torso/neck/headPosition". The root's own name is left out, so the
    // root itself gives an empty path, as null does. Siblings need different names, or their paths
    // would be the same.
    for (const Transform* at = t; at && at != root; at = at->parent()) {
        path = path.empty() ? at->gameObject()->name() : at->gameObject()->name() + "/" + path;
    }
    return path;
}

}  // namespace bw::species
