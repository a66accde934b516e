// The words a species row is written in: a body plan with its proportions, a head with its
// features, a palette and a voice. The builders turn these into primitives, colliders, clips and
// sounds, so the table says what an animal looks like without saying how it is built.
// Lengths are metres in the animal's own frame: Y up, Z forward, the feet on y = 0.
#pragma once

#include "engine/audio/AudioSynth.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace bw::species {

// How the body stands and moves; each plan has one builder and one set of motions.
enum class BodyPlan {
    Quadruped,  // trunk on four legs, neck and tail optional
    Biped,      // trunk pivoting on two legs (dinosaurs, kangaroos, penguins)
    Bird,       // a biped with wings
    Serpent,    // a chain of segments with a raised neck
    Fish,       // a hovering trunk with a swinging tail
    Crab,       // a wide carapace with claws and two banks of legs
    Insect,     // thorax and abdomen on six thin legs
};

// Optional body parts, combined as flags.
enum Extra : uint32_t {
    NoExtra = 0,
    HeavyTail = 1u << 0,  // the tail is a ragdoll part of its own
    Hump = 1u << 1,
    Spikes = 1u << 2,  // a ridge of cones along the back
    Mane = 1u << 3,
    Fluff = 1u << 4,    // a woolly coat: bigger, rounder trunk and neck
    Patches = 1u << 5,  // darker spots on the trunk (accent colour)
    Hover = 1u << 6,    // keeps itself in the air; its legs do not reach the ground
    Flames = 1u << 7,   // glowing plumes on the tail and wings
    Pouch = 1u << 8,
    Stripe = 1u << 9,  // a pale band across the chest
};

struct BodyShape {
    BodyPlan plan = BodyPlan::Quadruped;
    Vector3 trunk{0.4f, 0.4f, 0.9f};  // width, height, length (bipeds and birds: length runs from the hip up)
    float legLength = 0.6f;           // ground to the underside of the trunk (hover height for Hover)
    float legWidth = 0.1f;
    float bodyPitch = 0.0f;   // bipeds and birds: degrees the trunk leans forward from upright
    float neckLength = 0.0f;  // 0: the head sits on the front of the trunk
    float neckPitch = 30.0f;  // degrees the neck leans forward from upright
    float neckWidth = 0.15f;
    float tailLength = 0.0f;
    float tailWidth = 0.08f;
    float wingSpan = 0.0f;  // length of one wing, flipper or claw arm
    uint32_t extras = NoExtra;
};

enum class HeadKind {
    Muzzle,     // mammal: cranium, muzzle, lower jaw
    Beak,       // bird: round cranium, upper and lower beak
    Jaws,       // reptile: long flat skull, hinged jaw
    Trunk,      // elephant: big cranium with a trunk
    Maw,        // a wedge of snout over a jaw full of teeth (shark)
    Stalks,     // eyes on stalks over small mouthparts (crab)
    Mandibles,  // round head, pincer mandibles, feelers (ant)
};

enum class Ears { None, Pointy, Round, Long, Side, Fan };

enum class Gear {
    None,
    Antlers,      // branched (deer)
    Palmate,      // broad, flat antlers (elk)
    CurvedHorns,  // swept back (goat)
    Ossicones,    // two knobbed stubs (giraffe)
    DragonHorns,
    Crest,       // a long bony crest pointing back (pteranodon)
    Comb,        // comb and wattle (chicken)
    FlameCrest,  // glowing plumes (phoenix)
    FaceDisc,    // the pale heart-shaped face of an owl
    Ruff,        // a collar of white down (condor)
    Beard,
    Topknot,  // a woolly tuft (alpaca)
    Antennae,
    EyeStalks,
};

enum class Teeth { None, Fangs, Tusks, Rows };

struct HeadShape {
    HeadKind kind = HeadKind::Muzzle;
    Vector3 skull{0.2f, 0.2f, 0.22f};  // width, height, length of the cranium
    float snout = 0.15f;               // how far muzzle, beak, jaws or trunk reach past the cranium
    float snoutWidth = 0.6f;           // as a share of the cranium's width
    float snoutDroop = 0.0f;           // degrees the muzzle or beak bends down
    Ears ears = Ears::None;
    Gear gear = Gear::None;
    float gearSize = 0.0f;
    Teeth teeth = Teeth::None;
};

struct Palette {
    Color skin;     // the species' coat; passed on to foreign heads as the body's main material
    Color accent;   // belly, muzzle, markings
    Color feature;  // beak, horns, hooves, claws, teeth
    Color eye = Color{0.06f, 0.05f, 0.05f};
};

// A call in the synthesiser's terms: one tone gliding from `pitch` to `endPitch`, with a share of
// noise laid over it. Attacks use it as written (and a little higher); death cries lower and longer.
struct Voice {
    Waveform wave = Waveform::Sawtooth;
    float pitch = 300.0f;
    float endPitch = 200.0f;
    float length = 0.3f;
    float noise = 0.2f;  // 0 a pure tone, 1 mostly breath and hiss
};

}  // namespace bw::species
