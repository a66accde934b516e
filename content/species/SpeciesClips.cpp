/*
 * Turns a built rig into keyframed clips, adding small offsets and turns to each joint's current
 * local pose. The rig must therefore stand at rest while clips are made, because whatever pose it
 * holds is taken as the rest pose. For a body, the pose of the blow is solved first by moving the
 * real joints and measuring where the head lands, and the attack clip then uses the result.
 * Looping clips sample sine waves at evenly spaced keys, while attacks and jinks place a few keys
 * by hand. Head clips are made separately and need only the head's rig.
 */
#include "content/species/SpeciesClips.h"

#include "content/species/SpeciesTable.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace bw::species {

namespace {

// Loops run from 0 to 8 inclusive, so there are nine keys and the last repeats the first pose to
// close the cycle. Eight steps still catch the peaks of waves that run twice per cycle: Wave(2u)
// gives 0, 1, 0, -1 and so on.
constexpr int kCycleKeys = 8;  // keys per walk or idle cycle

Quaternion Pitch(float degrees) { return Quaternion::Euler(degrees, 0.0f, 0.0f); }
Quaternion Yaw(float degrees) { return Quaternion::Euler(0.0f, degrees, 0.0f); }
Quaternion Roll(float degrees) { return Quaternion::Euler(0.0f, 0.0f, degrees); }
// Takes whole cycles rather than radians: Wave(0.25) is 1 and Wave(0.75) is -1. Subtracting from
// the argument delays a motion, adding to it brings it forward.
float Wave(float cycles) { return std::sin(cycles * 2.0f * Mathf::PI); }

// Keys a joint at its rest pose moved by `offset` (in its parent's space) and turned by `turn` (in its own).
void Key(AnimationClip& clip, const RigJoint& j, float time, Vector3 offset = Vector3::zero,
         Quaternion turn = Quaternion::identity) {
    // Optional joints may be empty, so callers can key a neck or head without asking whether the
    // animal has one.
    if (!j) return;
    clip.AddPositionKey(j.path, time, j.joint->localPosition() + offset);
    clip.AddRotationKey(j.path, time, j.joint->localRotation() * turn);
}

std::shared_ptr<AnimationClip> NewClip(const char* name, WrapMode wrap, Interpolation interpolation) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetWrapMode(wrap);
    clip->SetInterpolation(interpolation);
    return clip;
}

// A wing's pose a share of the way from rest to the top (positive) or bottom (negative) of a beat.
void KeyWing(AnimationClip& clip, const RigWing& w, float time, float share) {
    // Unlike Key, this reads the joint without testing it, so each wing in the rig must have one.
    // `up` and `down` are complete local rotations, not turns added to rest: a share of -0.8 lies
    // 80 % of the way from rest to `down`, and 0 is rest itself.
    const Quaternion rest = w.joint.joint->localRotation();
    const Quaternion to = share >= 0.0f ? w.up : w.down;
    clip.AddPositionKey(w.joint.path, time, w.joint.joint->localPosition());
    clip.AddRotationKey(w.joint.path, time, Quaternion::Slerp(rest, to, std::fabs(share)));
}

// The pose of the blow: how far the trunk lunges and dips and how far the neck swings forward.
struct Strike {
    Vector3 lunge;
    float torsoPitch = 0.0f;
    float neckTurn = 0.0f;
};

// Makes the four body clips for one species; the strike pose is the only state passed between its
// steps.
class BodyMotion {
public:
    BodyMotion(const SpeciesRow& row, const BodyRig& rig) : row_(row), s_(row.bodyShape), rig_(rig) {}

    BodyClips Make() {
        // Must come before Attack(), which reads strike_; until then it holds a pose with no lunge
        // or turn.
        strike_ = SolveStrike();
        // The order must match the fields of BodyClips: all four have the same type, so a swap
        // would still compile.
        return {Idle(), Walk(), Attack(), Jink()};
    }

private:
    bool Has(uint32_t extra) const { return (s_.extras & extra) != 0; }
    // The Pouch flag thus also picks the gait: Walk swings all legs in phase and lifts the trunk
    // instead of dipping it.
    bool Hops() const { return Has(Pouch); }  // kangaroos bound on both feet

    // Where the head joint sits, in the root's space, with the trunk and neck turned as given.
    Vector3 HeadAt(Vector3 lunge, float torsoPitch, float neckTurn) const {
        // Poses the live joints, measures, then puts them back, so the answer includes every
        // offset in the real hierarchy. The neck may be missing, the torso may not.
        Transform* torso = rig_.torso.joint;
        Transform* neck = rig_.neck.joint;
        const Vector3 torsoPos = torso->localPosition();
        const Quaternion torsoRot = torso->localRotation();
        const Quaternion neckRot = neck ? neck->localRotation() : Quaternion::identity;
        torso->SetLocalPosition(torsoPos + lunge);
        torso->SetLocalRotation(torsoRot * Pitch(torsoPitch));
        if (neck) neck->SetLocalRotation(neckRot * Pitch(neckTurn));
        Transform* root = torso->root();
        // Measured against the root, so where the rig stands in the world does not matter.
        const Vector3 at = root->InverseTransformPoint(rig_.headPosition->position());
        // Without this restoration the next trial would add to this one, and Key would take the
        // bent pose for rest.
        torso->SetLocalPosition(torsoPos);
        torso->SetLocalRotation(torsoRot);
        if (neck) neck->SetLocalRotation(neckRot);
        return at;
    }

    // Lunge and trunk pitch are fixed by the body plan; only the neck's turn is searched for.
    Strike SolveStrike() const {
        Strike strike;
        switch (s_.plan) {
            case BodyPlan::Quadruped:
                // Longer trunks lunge further: 0.19 m for a trunk 1.4 m long.
                strike = {{0, 0, 0.12f + 0.05f * s_.trunk.z}, 5.0f, 0.0f};
                break;
            case BodyPlan::Biped:
            case BodyPlan::Bird:
                strike = {{0, 0, 0.1f}, 18.0f, 0.0f};
                break;
            case BodyPlan::Serpent:
                strike = {{0, 0, 0.22f}, 0.0f, 0.0f};
                break;
            case BodyPlan::Fish:
                strike = {{0, 0, 0.25f}, 6.0f, 0.0f};
                break;
            case BodyPlan::Crab:
                strike = {{0, 0, 0.12f}, 0.0f, 0.0f};
                break;
            case BodyPlan::Insect:
                strike = {{0, 0, 0.1f}, 8.0f, 0.0f};
                break;
        }
        // With no neck to swing, the plan's lunge and pitch are the whole strike.
        if (!rig_.neck) return strike;
        // Swing the neck forward until the head is low enough to reach the smallest foe and close
        // enough to bite what stands in front, never further than nearly straight down.
        const float mostTurn = std::max(10.0f, 170.0f - s_.neckPitch);
        // A long trunk keeps its foes further off: they stand against its chest.
        const float reach = std::max(SpeciesClips::kStrikeReach, s_.trunk.z * 0.5f + 0.45f);
        // Stands if the search ends before accepting an angle. The limits above vary by species: a
        // neck pitch of 22 allows turns below 148 degrees, and a trunk 1.8 m long raises the reach
        // to 1.35 m, while trunks up to 1.2 m keep kStrikeReach.
        strike.neckTurn = 10.0f;
        for (float turn = 10.0f; turn < mostTurn; turn += 2.0f) {
            const Vector3 at = HeadAt(strike.lunge, strike.torsoPitch, turn);
            // Tested before the angle is stored, so the last pose above the floor is kept.
            if (at.y < SpeciesClips::kStrikeFloor) break;
            // Stored before the height and reach test, so if no angle meets both, the furthest one
            // tried still serves.
            strike.neckTurn = turn;
            if (at.y <= SpeciesClips::kStrikeHeight && at.z <= reach) break;
        }
        return strike;
    }

    // The lower bound keeps tiny animals' motion visible: a trunk 0.12 m high counts as 0.15.
    float Size() const { return std::max(s_.trunk.y, 0.15f); }

    std::shared_ptr<AnimationClip> Idle() {
        auto clip = NewClip("idle", WrapMode::Loop, Interpolation::Cubic);
        // Heavier animals breathe more slowly: 75 kg gives 1.9 s, and from 200 kg up the cycle
        // stays at 2.4 s.
        const float length = 1.6f + 0.8f * Mathf::Clamp01(static_cast<float>(row_.body.mass) / 200.0f);
        const bool hover = Has(Hover);
        const float bob = hover ? 0.04f : 0.03f * Size();
        for (int k = 0; k <= kCycleKeys; ++k) {
            const float u = static_cast<float>(k) / kCycleKeys;
            const float t = u * length;
            Key(*clip, rig_.torso, t, {0, bob * Wave(u), 0});
            // The quarter cycle puts the neck's nod ahead of the trunk's bob, so the two do not
            // peak together.
            Key(*clip, rig_.neck, t, Vector3::zero, Pitch(3.0f * Wave(u + 0.25f)));
            for (size_t i = 0; i < rig_.tail.size(); ++i) {
                const float sway = rig_.plan == BodyPlan::Serpent ? 5.0f : 12.0f;
                // Each segment lags the one before by a quarter cycle, which sends a wave along
                // the tail.
                Key(*clip, rig_.tail[i], t, Vector3::zero, Yaw(sway * Wave(u - 0.25f * static_cast<float>(i))));
            }
            // Hoverers are left out because Buzz keys the same wings at its own, much denser
            // times.
            if (!hover) {
                for (const RigWing& w : rig_.wings) KeyWing(*clip, w, t, 0.06f * Wave(u));
            }
            for (size_t i = 0; i < rig_.claws.size(); ++i) {
                // Half a cycle between neighbours makes a pair of claws move in opposite
                // directions.
                Key(*clip, rig_.claws[i], t, Vector3::zero, Pitch(-8.0f * Wave(u + 0.5f * static_cast<float>(i))));
            }
        }
        if (hover) Buzz(*clip, length);
        clip->SetLength(length);
        return clip;
    }

    // Hoverers beat their wings twenty times a second, whatever else they do.
    void Buzz(AnimationClip& clip, float length) {
        // Keys alternate between top and bottom about every 0.05 s, so a full stroke up and down
        // takes about 0.1 s. Both callers pass at least 0.32 s, so the count is never zero.
        const int beats = static_cast<int>(std::round(length / 0.05f));
        for (int b = 0; b <= beats; ++b) {
            // Dividing by the rounded count puts the last key exactly on the clip's end: 0.32 s
            // becomes six steps of about 0.053 s.
            const float t = length * static_cast<float>(b) / static_cast<float>(beats);
            for (const RigWing& w : rig_.wings) KeyWing(clip, w, t, b % 2 == 0 ? 1.0f : -1.0f);
        }
    }

    std::shared_ptr<AnimationClip> Walk() {
        auto clip = NewClip("walk", WrapMode::Loop, Interpolation::Cubic);
        // Faster animals step faster: speed 64 gives 0.51 s, while 92 would give 0.23 and is held
        // at 0.32.
        float period = Mathf::Clamp(1.15f - static_cast<float>(row_.body.moveSpeed) / 100.0f, 0.32f, 0.9f);
        // Applied after the clamp, so these plans can exceed 0.9 s.
        if (s_.plan == BodyPlan::Serpent || s_.plan == BodyPlan::Fish) period *= 1.4f;
        float stride = 24.0f;
        if (s_.plan == BodyPlan::Biped || s_.plan == BodyPlan::Bird) stride = 30.0f;
        if (s_.plan == BodyPlan::Crab || s_.plan == BodyPlan::Insect) stride = 14.0f;
        const bool hover = Has(Hover);
        const float bob = hover ? 0.05f : (Hops() ? 0.12f : 0.025f + 0.02f * s_.legLength);
        // Upright walkers rock more: a lean of 5 degrees gives 8 degrees of roll, one of 65 gives
        // 4, and other plans none.
        const float waddle =
            s_.plan == BodyPlan::Biped || s_.plan == BodyPlan::Bird ? (s_.bodyPitch < 20.0f ? 8.0f : 4.0f) : 0.0f;
        for (int k = 0; k <= kCycleKeys; ++k) {
            const float u = static_cast<float>(k) / kCycleKeys;
            const float t = u * period;
            Quaternion torsoTurn = Roll(waddle * Wave(u));
            if (s_.plan == BodyPlan::Serpent) torsoTurn = Yaw(18.0f * Wave(u));
            if (s_.plan == BodyPlan::Fish) torsoTurn = Yaw(-4.0f * Wave(u));
            // Hoppers leave the ground in the first half of the cycle and rest in the second. The
            // others only dip below rest, twice per cycle, once for each step.
            const float lift = Hops() ? bob * std::max(0.0f, Wave(u)) : -bob * std::fabs(Wave(u));
            Key(*clip, rig_.torso, t, {0, lift, 0}, torsoTurn);
            if (s_.plan == BodyPlan::Serpent) {
                // Mirrors the trunk's yaw of 18 degrees above, so the two numbers must change
                // together.
                Key(*clip, rig_.neck, t, Vector3::zero, Yaw(-18.0f * Wave(u)));  // the head keeps looking ahead
            } else {
                Key(*clip, rig_.neck, t, Vector3::zero, Pitch(6.0f * Wave(2.0f * u)));
            }
            for (const RigLeg& leg : rig_.legs) {
                // A leg's phase is a share of the cycle: 0.5 would swing it opposite to a leg at
                // 0.
                const float phase = Hops() ? 0.0f : leg.phase;
                const float swing = stride * Wave(u - phase);
                const bool bank = s_.plan == BodyPlan::Crab || s_.plan == BodyPlan::Insect;
                // Crabs and insects swing their legs about the forward axis; hoverers' legs are
                // keyed at rest and hang still.
                Key(*clip, leg.joint, t, Vector3::zero, bank ? Roll(swing) : Pitch(hover ? 0.0f : swing));
            }
            for (size_t i = 0; i < rig_.tail.size(); ++i) {
                float sway = 15.0f;
                if (s_.plan == BodyPlan::Serpent) sway = 22.0f;
                if (s_.plan == BodyPlan::Fish) sway = 22.0f + 8.0f * static_cast<float>(i);
                // The `i + 1` makes even the first segment trail the trunk by a quarter cycle, so
                // the wave starts at the body.
                Key(*clip, rig_.tail[i], t, Vector3::zero, Yaw(sway * Wave(u - 0.25f * static_cast<float>(i + 1))));
            }
            if (!hover) {
                for (const RigWing& w : rig_.wings) KeyWing(*clip, w, t, 0.12f * Wave(u));
            }
            for (const RigJoint& claw : rig_.claws) Key(*clip, claw, t, Vector3::zero, Pitch(-6.0f * Wave(2.0f * u)));
        }
        if (hover) Buzz(*clip, period);
        clip->SetLength(period);
        return clip;
    }

    std::shared_ptr<AnimationClip> Attack() {
        auto clip = NewClip("attack", WrapMode::Once, Interpolation::Linear);
        // Key times are shares of the attack time: 0.75 s gives windup at 0.075, blow at 0.15 and
        // hold at 0.255. kStrikeShare must stay between 0.1 and 0.34 to keep that order.
        const float T = row_.body.attackTime;
        const float windup = T * 0.1f;
        const float blow = T * SpeciesClips::kStrikeShare;
        const float hold = T * 0.34f;
        const bool hip = rig_.torsoPivotsAtHip;
        // Rest at both ends lets the clip start and finish without a jump from the rest pose.
        for (float t : {0.0f, T}) {
            Key(*clip, rig_.torso, t);
            Key(*clip, rig_.neck, t);
            for (const RigLeg& leg : rig_.legs) Key(*clip, leg.joint, t);
            for (const RigJoint& j : rig_.tail) Key(*clip, j, t);
            for (const RigWing& w : rig_.wings) KeyWing(*clip, w, t, 0.0f);
            for (const RigJoint& j : rig_.claws) Key(*clip, j, t);
        }
        Key(*clip, rig_.torso, windup, {0, 0, -0.05f}, Pitch(-3.0f));
        Key(*clip, rig_.neck, windup, Vector3::zero, Pitch(-12.0f));
        // However far the neck swings, the head looks no more than 35 degrees down: it bites what is
        // in front rather than butting the ground with its crown.
        Key(*clip, rig_.head, 0.0f);
        // Holding rest here confines the head's tilt to the stretch between windup and blow.
        Key(*clip, rig_.head, windup);
        Key(*clip, rig_.head, T);
        // The same pose at both times makes the animal stay in the bite before it recovers.
        for (float t : {blow, hold}) {
            Key(*clip, rig_.torso, t, strike_.lunge, Pitch(strike_.torsoPitch));
            Key(*clip, rig_.neck, t, Vector3::zero, Pitch(strike_.neckTurn));
            // With the neck turned 60 and the trunk 5 degrees, the head tips back 30, leaving 35;
            // below a sum of 35 it is not tipped at all.
            Key(*clip, rig_.head, t, Vector3::zero,
                Pitch(std::min(0.0f, 35.0f - strike_.neckTurn - strike_.torsoPitch)));
        }
        // These turns are the trunk's own pitch with the sign flipped, 3 against -3 at the windup,
        // so a change to one needs the other.
        for (const RigLeg& leg : rig_.legs) {
            // Legs that hang from a leaning hip lean back as much, so the feet stay under the animal.
            Key(*clip, leg.joint, windup, Vector3::zero, Pitch(hip ? 3.0f : 0.0f));
            for (float t : {blow, hold})
                Key(*clip, leg.joint, t, Vector3::zero, Pitch(hip ? -strike_.torsoPitch : 0.0f));
        }
        // The tail swings to one side at the windup, lashes to the other with the blow and is
        // halfway back at the hold.
        for (size_t i = 0; i < rig_.tail.size(); ++i) {
            const float whip = s_.plan == BodyPlan::Fish ? 30.0f : 15.0f;
            Key(*clip, rig_.tail[i], windup, Vector3::zero, Yaw(whip));
            Key(*clip, rig_.tail[i], blow, Vector3::zero, Yaw(-whip));
            Key(*clip, rig_.tail[i], hold, Vector3::zero, Yaw(-whip * 0.5f));
        }
        for (size_t i = 0; i < rig_.claws.size(); ++i) {
            // Claws open wide, then snap shut on the foe.
            const float side = i == 0 ? -1.0f : 1.0f;
            Key(*clip, rig_.claws[i], windup, Vector3::zero, Yaw(side * 20.0f) * Pitch(-15.0f));
            for (float t : {blow, hold}) Key(*clip, rig_.claws[i], t, Vector3::zero, Yaw(-side * 25.0f) * Pitch(10.0f));
        }
        for (const RigWing& w : rig_.wings) {
            // Wings rise fully before the blow and beat down with it, whatever the body plan.
            KeyWing(*clip, w, windup, 1.0f);
            KeyWing(*clip, w, blow, -0.8f);
            KeyWing(*clip, w, hold, -0.4f);
        }
        clip->SetLength(T);
        return clip;
    }

    std::shared_ptr<AnimationClip> Jink() {
        auto clip = NewClip("jink", WrapMode::Once, Interpolation::Linear);
        // The times below are seconds, not shares, so both must stay under kJinkLength.
        const float T = SpeciesClips::kJinkLength;
        const float crouch = 0.08f;
        const float hop = 0.18f;
        // Bigger bodies hop higher, from about 0.07 m to 0.13 m across the table's trunks.
        const float height = 0.06f + 0.06f * Size();
        for (float t : {0.0f, T}) {
            Key(*clip, rig_.torso, t);
            for (const RigLeg& leg : rig_.legs) Key(*clip, leg.joint, t);
            for (const RigWing& w : rig_.wings) KeyWing(*clip, w, t, 0.0f);
        }
        Key(*clip, rig_.torso, crouch, {0, -height * 0.5f, 0});
        Key(*clip, rig_.torso, hop, {0, height, 0}, Pitch(-6.0f));
        for (const RigLeg& leg : rig_.legs) {
            const bool bank = s_.plan == BodyPlan::Crab || s_.plan == BodyPlan::Insect;
            // Front legs are known only by this text in the joint's path; if the rig's names
            // change, they would tuck like hind legs.
            const bool front = leg.joint.path.find("legF") != std::string::npos;
            const float tuck = front ? -20.0f : 20.0f;
            Key(*clip, leg.joint, crouch);
            // Banked legs have no front or back here: the sign of their roll comes from their
            // phase, so the two groups splay in opposite directions.
            Key(*clip, leg.joint, hop, Vector3::zero, bank ? Roll(leg.phase > 0 ? 15.0f : -15.0f) : Pitch(tuck));
        }
        for (const RigWing& w : rig_.wings) KeyWing(*clip, w, hop, s_.plan == BodyPlan::Bird ? 0.8f : 0.3f);
        clip->SetLength(T);
        return clip;
    }

    // Borrowed, not owned: row and rig must outlive this object, which Body() creates and drops
    // within one expression.
    const SpeciesRow& row_;
    const BodyShape& s_;
    const BodyRig& rig_;
    Strike strike_;
};

}  // namespace

BodyClips SpeciesClips::Body(const SpeciesRow& row, const BodyRig& rig) { return BodyMotion(row, rig).Make(); }

HeadClips SpeciesClips::Head(const SpeciesRow& row, const HeadRig& rig) {
    (void)row;
    HeadClips clips;
    // Share 1 is the hinge's full opening, 0 its rest, and a negative share turns past rest.
    auto hinge = [](const RigHinge& h, float share) { return Quaternion::AngleAxis(h.open * share, h.axis); };

    clips.idle = NewClip("idle", WrapMode::Loop, Interpolation::Cubic);
    const float idleLength = 2.4f;
    for (int k = 0; k <= kCycleKeys; ++k) {
        const float u = static_cast<float>(k) / kCycleKeys;
        const float t = u * idleLength;
        Key(*clips.idle, rig.skull, t, Vector3::zero, Pitch(2.5f * Wave(u)));
        for (size_t i = 0; i < rig.ears.size(); ++i) {
            // Mirrors the roll, so paired ears twitch symmetrically. Only the keys at 0.9 and 1.2
            // s of the 2.4 s cycle are turned.
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            // A quick twitch now and then rather than a steady wave.
            const float twitch = (k == 3 || k == 4) ? 10.0f : 0.0f;
            Key(*clips.idle, rig.ears[i], t, Vector3::zero, Roll(side * twitch));
        }
        // The share runs from 0 to 0.12 and never goes negative, so the mouth opens slightly
        // without closing past rest.
        for (const RigHinge& h : rig.bite)
            Key(*clips.idle, h.joint, t, Vector3::zero, hinge(h, 0.06f * (1.0f + Wave(u))));
    }
    clips.idle->SetLength(idleLength);

    clips.attack = NewClip("attack", WrapMode::Once, Interpolation::Linear);
    // Fixed for all species: the mouth is fully open at 0.09 s and snaps at 0.18 s.
    const float T = kHeadAttackLength;
    const float open = T * 0.2f;
    const float snap = T * 0.4f;
    for (float t : {0.0f, T}) {
        Key(*clips.attack, rig.skull, t);
        for (const RigHinge& h : rig.bite) Key(*clips.attack, h.joint, t);
    }
    Key(*clips.attack, rig.skull, open, Vector3::zero, Pitch(-8.0f));
    Key(*clips.attack, rig.skull, snap, {0, 0, 0.03f}, Pitch(6.0f));
    for (const RigHinge& h : rig.bite) {
        Key(*clips.attack, h.joint, open, Vector3::zero, hinge(h, 1.0f));
        // Slightly past rest, so the bite visibly clenches before it relaxes.
        Key(*clips.attack, h.joint, snap, Vector3::zero, hinge(h, -0.05f));
    }
    clips.attack->SetLength(T);
    return clips;
}

}  // namespace bw::species
