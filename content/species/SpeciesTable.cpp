#include "content/species/SpeciesTable.h"

#include <array>

namespace bw::species {

namespace {

constexpr Color Hex(uint32_t rgb) {
    return Color::FromRGBA8(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

constexpr MaterialType fire = MaterialType::fire;
constexpr MaterialType water = MaterialType::water;
constexpr MaterialType air = MaterialType::air;
constexpr MaterialType rock = MaterialType::rock;

using enum BodyPlan;
using enum HeadKind;
using W = Waveform;

// How the numbers were chosen.
//
// Weight is the army's budget: a deployment may weigh 500 kg, so a species' mass is its price on
// the battlefield. A unit's fighting worth is roughly its life times the damage it deals per
// second; in a melee only a few attackers reach one victim, so worth should grow about in step with
// mass. Life therefore grows with mass to the power 0.7 and head power only to the power 0.22 (a big
// head bites harder, not ten times harder), and big bodies strike on a slower beat (attackTime 0.45 s
// for a hummingbird up to 1.05 s for an elephant). Small animals come out slightly ahead per kilogram
// and pay for it by dying to two or three blows of a big one, whose hits they cannot soak.
//
// A composite takes 65 % of its mass from the body and 35 % from the head species, but its life is
// the body's partlife plus the head's, and its power the mean of both species' heads. Heads are
// therefore given a little over half their body's life (0.55), so that a heavy head on a light body
// buys life at the same rate per kilogram as the body would.
//
// Elements run in a circle: air beats water (sea birds take fish, wind whips the waves), water beats
// fire, fire beats rock (lava melts stone), rock beats air (a thrown stone brings a flier down). A
// head hits its prey element at about 1.35 times its base, the opposite element at 1.0, its own at
// 0.85 and the element that preys on it at 0.7. Nine species are fire, nine water, nine air and
// eight rock; each element has its showpiece of rarity 5 (fire has two legends, the phoenix and the
// dragon, but the shark, the strongest head of all, is water and hunts them). A pure animal halves
// its head's power while a composite averages two heads, so every army wants a mix of bodies (which
// set the element it is hit as) and heads (which set the element it hits hardest).
//
// Rarity (1 to 5) decides how often the shop draws a species (weight 6 - rarity); each step up is
// worth about 6 % more per kilogram. Prices follow rarity. Speeds follow the animal: the hummingbird
// and the raptor are the quickest, the elephant and the crocodile the slowest; rotateSpeed also sets
// the dodge cooldown, so agile fliers side-step almost at will.
//
// Scale compresses the size of each species' head into 0.6 to 1.38 (about 1 + 0.4 ln(head size /
// 0.38 m)): a foreign head grows by the difference, which stays a sensible size for every pair.

// clang-format off
const std::array<SpeciesRow, animalNameCount> kRows{{
    // species / label / element / rarity / price
    //   {partlife, headLife, mass, scale, moveSpeed, rotateSpeed, attackTime}  {fire, water, air, rock powerAgainst, crit %, attackRadius}
    //   body shape / head shape / palette {skin, accent, feature[, eye]} / voice {wave, pitch, endPitch, length, noise}
    {animalName::deer, "Deer", air, 2, 40,
     {110, 60, 75, 1.00f, 64, 62, 0.75f}, {22, 30, 19, 15, 10, 0.45f},
     {.plan = Quadruped, .trunk = {0.38f, 0.42f, 0.95f}, .legLength = 0.75f, .legWidth = 0.1f, .neckLength = 0.5f, .neckPitch = 30, .neckWidth = 0.16f, .tailLength = 0.14f, .tailWidth = 0.1f},
     {.kind = Muzzle, .skull = {0.2f, 0.2f, 0.24f}, .snout = 0.18f, .snoutWidth = 0.6f, .snoutDroop = 15, .ears = Ears::Long, .gear = Gear::Antlers, .gearSize = 0.35f},
     {Hex(0xA0693C), Hex(0xEADCC4), Hex(0x5A4030)}, {W::Triangle, 700, 480, 0.25f, 0.1f}},
    {animalName::crow, "Crow", air, 1, 15,
     {45, 25, 22, 0.72f, 70, 78, 0.55f}, {16, 22, 14, 11, 20, 0.35f},
     {.plan = Bird, .trunk = {0.2f, 0.2f, 0.36f}, .legLength = 0.22f, .legWidth = 0.04f, .bodyPitch = 65, .tailLength = 0.22f, .tailWidth = 0.12f, .wingSpan = 0.36f},
     {.kind = Beak, .skull = {0.14f, 0.14f, 0.16f}, .snout = 0.13f, .snoutWidth = 0.5f, .snoutDroop = 6},
     {Hex(0x26282E), Hex(0x3E424C), Hex(0x141414)}, {W::Sawtooth, 520, 410, 0.22f, 0.3f}},
    {animalName::crocodile, "Crocodile", water, 4, 110,
     {195, 105, 130, 1.22f, 36, 34, 0.85f}, {39, 25, 20, 29, 30, 0.5f},
     {.plan = Quadruped, .trunk = {0.56f, 0.3f, 1.3f}, .legLength = 0.2f, .legWidth = 0.15f, .tailLength = 1.1f, .tailWidth = 0.3f, .extras = HeavyTail | Spikes},
     {.kind = Jaws, .skull = {0.34f, 0.18f, 0.3f}, .snout = 0.55f, .snoutWidth = 0.7f, .teeth = Teeth::Rows},
     {Hex(0x4E6B34), Hex(0xBDBD7E), Hex(0xECECDC)}, {W::Sawtooth, 90, 68, 0.45f, 0.5f}},
    {animalName::ant, "Ant", rock, 1, 15,
     {36, 20, 18, 0.68f, 56, 72, 0.55f}, {12, 17, 23, 15, 15, 0.3f},
     {.plan = Insect, .trunk = {0.18f, 0.18f, 0.32f}, .legLength = 0.18f, .legWidth = 0.035f, .tailLength = 0.34f},
     {.kind = Mandibles, .skull = {0.17f, 0.15f, 0.16f}, .snout = 0.1f, .gear = Gear::Antennae, .gearSize = 0.22f},
     {Hex(0x6A2A1A), Hex(0x45180E), Hex(0x24120E)}, {W::Square, 1400, 1150, 0.08f, 0.6f}},
    {animalName::fox, "Fox", fire, 1, 20,
     {65, 35, 40, 0.90f, 68, 72, 0.6f}, {16, 13, 19, 25, 20, 0.35f},
     {.plan = Quadruped, .trunk = {0.26f, 0.28f, 0.62f}, .legLength = 0.32f, .legWidth = 0.08f, .neckLength = 0.2f, .neckPitch = 45, .neckWidth = 0.13f, .tailLength = 0.5f, .tailWidth = 0.15f},
     {.kind = Muzzle, .skull = {0.2f, 0.18f, 0.18f}, .snout = 0.16f, .snoutWidth = 0.45f, .ears = Ears::Pointy},
     {Hex(0xD86A24), Hex(0xF4EEE4), Hex(0x2A1C14)}, {W::Square, 900, 600, 0.18f, 0.2f}},
    {animalName::horse, "Horse", air, 2, 45,
     {175, 95, 130, 1.20f, 80, 46, 0.8f}, {25, 33, 21, 17, 10, 0.45f},
     {.plan = Quadruped, .trunk = {0.5f, 0.6f, 1.4f}, .legLength = 1.0f, .legWidth = 0.14f, .neckLength = 0.75f, .neckPitch = 35, .neckWidth = 0.26f, .tailLength = 0.6f, .tailWidth = 0.12f, .extras = Mane},
     {.kind = Muzzle, .skull = {0.22f, 0.26f, 0.3f}, .snout = 0.32f, .snoutWidth = 0.7f, .snoutDroop = 25, .ears = Ears::Pointy},
     {Hex(0x7A4A2A), Hex(0xE8D8C8), Hex(0x2A1E18)}, {W::Sawtooth, 620, 300, 0.5f, 0.2f}},
    {animalName::goat, "Goat", rock, 1, 20,
     {95, 52, 60, 0.96f, 54, 60, 0.7f}, {15, 21, 28, 18, 15, 0.4f},
     {.plan = Quadruped, .trunk = {0.38f, 0.42f, 0.8f}, .legLength = 0.5f, .legWidth = 0.09f, .neckLength = 0.3f, .neckPitch = 30, .neckWidth = 0.15f, .tailLength = 0.1f, .tailWidth = 0.08f},
     {.kind = Muzzle, .skull = {0.2f, 0.2f, 0.2f}, .snout = 0.16f, .snoutWidth = 0.6f, .snoutDroop = 20, .ears = Ears::Side, .gear = Gear::CurvedHorns, .gearSize = 0.3f},
     {Hex(0xD8D2C4), Hex(0xF2EFE8), Hex(0x6A5A48)}, {W::Square, 480, 455, 0.35f, 0.1f}},
    {animalName::snake, "Snake", water, 2, 35,
     {68, 38, 45, 0.85f, 46, 72, 0.5f}, {29, 18, 15, 22, 25, 0.35f},
     {.plan = Serpent, .trunk = {0.2f, 0.18f, 0.45f}, .legLength = 0.0f, .neckLength = 0.45f, .neckPitch = 20, .neckWidth = 0.14f},
     {.kind = Jaws, .skull = {0.17f, 0.1f, 0.16f}, .snout = 0.1f, .snoutWidth = 0.8f, .teeth = Teeth::Fangs},
     {Hex(0x5C8A3A), Hex(0xD8D070), Hex(0xEEEEEE), Hex(0xC8A010)}, {W::Noise, 3000, 3000, 0.4f, 1.0f}},
    {animalName::goose, "Goose", water, 1, 15,
     {62, 34, 35, 0.80f, 52, 56, 0.65f}, {24, 15, 13, 18, 15, 0.35f},
     {.plan = Bird, .trunk = {0.32f, 0.3f, 0.55f}, .legLength = 0.22f, .legWidth = 0.06f, .bodyPitch = 75, .neckLength = 0.4f, .neckPitch = 10, .neckWidth = 0.08f, .tailLength = 0.12f, .tailWidth = 0.12f, .wingSpan = 0.45f},
     {.kind = Beak, .skull = {0.12f, 0.12f, 0.14f}, .snout = 0.12f, .snoutWidth = 0.8f},
     {Hex(0xEDEDED), Hex(0xC8C8C8), Hex(0xF08A28)}, {W::Square, 420, 380, 0.25f, 0.2f}},
    {animalName::panther, "Panther", fire, 3, 70,
     {120, 65, 85, 1.08f, 74, 72, 0.6f}, {22, 18, 26, 34, 30, 0.4f},
     {.plan = Quadruped, .trunk = {0.34f, 0.36f, 1.05f}, .legLength = 0.45f, .legWidth = 0.11f, .neckLength = 0.25f, .neckPitch = 60, .neckWidth = 0.18f, .tailLength = 0.8f, .tailWidth = 0.07f},
     {.kind = Muzzle, .skull = {0.24f, 0.2f, 0.2f}, .snout = 0.1f, .snoutWidth = 0.6f, .ears = Ears::Round, .teeth = Teeth::Fangs},
     {Hex(0x26242A), Hex(0x3A3840), Hex(0xF0EAD8), Hex(0xE8D020)}, {W::Sawtooth, 140, 90, 0.5f, 0.5f}},
    {animalName::velociraptor, "Velociraptor", fire, 4, 115,
     {105, 58, 65, 1.08f, 80, 74, 0.55f}, {22, 18, 26, 35, 35, 0.4f},
     {.plan = Biped, .trunk = {0.3f, 0.35f, 0.75f}, .legLength = 0.65f, .legWidth = 0.1f, .bodyPitch = 75, .neckLength = 0.35f, .neckPitch = 30, .neckWidth = 0.12f, .tailLength = 1.0f, .tailWidth = 0.12f, .extras = HeavyTail | Stripe},
     {.kind = Jaws, .skull = {0.18f, 0.18f, 0.22f}, .snout = 0.25f, .snoutWidth = 0.6f, .teeth = Teeth::Rows},
     {Hex(0x8A6A3A), Hex(0xD8C08A), Hex(0xF0EAD8), Hex(0xD8A010)}, {W::Sawtooth, 380, 200, 0.35f, 0.4f}},
    {animalName::flamingo, "Flamingo", water, 2, 35,
     {72, 40, 42, 0.78f, 56, 56, 0.65f}, {26, 16, 14, 19, 10, 0.35f},
     {.plan = Bird, .trunk = {0.26f, 0.26f, 0.45f}, .legLength = 0.8f, .legWidth = 0.04f, .bodyPitch = 80, .neckLength = 0.5f, .neckPitch = 5, .neckWidth = 0.06f, .tailLength = 0.12f, .tailWidth = 0.1f, .wingSpan = 0.4f},
     {.kind = Beak, .skull = {0.1f, 0.1f, 0.12f}, .snout = 0.16f, .snoutWidth = 0.6f, .snoutDroop = 45},
     {Hex(0xF29AAA), Hex(0xF6C4CC), Hex(0x202020)}, {W::Square, 600, 560, 0.2f, 0.15f}},
    {animalName::coyote, "Coyote", fire, 1, 20,
     {80, 44, 50, 0.95f, 68, 66, 0.6f}, {17, 14, 20, 26, 20, 0.38f},
     {.plan = Quadruped, .trunk = {0.28f, 0.32f, 0.72f}, .legLength = 0.42f, .legWidth = 0.08f, .neckLength = 0.22f, .neckPitch = 45, .neckWidth = 0.14f, .tailLength = 0.45f, .tailWidth = 0.11f},
     {.kind = Muzzle, .skull = {0.2f, 0.18f, 0.2f}, .snout = 0.17f, .snoutWidth = 0.45f, .ears = Ears::Pointy},
     {Hex(0xB08A5A), Hex(0xE6D8C0), Hex(0x3A2A20)}, {W::Triangle, 800, 1100, 0.35f, 0.1f}},
    {animalName::phoenix, "Phoenix", fire, 5, 180,
     {140, 76, 80, 0.95f, 70, 72, 0.65f}, {24, 19, 28, 38, 25, 0.45f},
     {.plan = Bird, .trunk = {0.34f, 0.34f, 0.6f}, .legLength = 0.45f, .legWidth = 0.07f, .bodyPitch = 55, .neckLength = 0.25f, .neckPitch = 15, .neckWidth = 0.12f, .tailLength = 0.9f, .tailWidth = 0.2f, .wingSpan = 0.65f, .extras = Flames},
     {.kind = Beak, .skull = {0.18f, 0.18f, 0.2f}, .snout = 0.12f, .snoutWidth = 0.5f, .snoutDroop = 20, .gear = Gear::FlameCrest, .gearSize = 0.35f},
     {Hex(0xE0401C), Hex(0xF8B020), Hex(0xFFD840)}, {W::Sine, 1200, 1800, 0.4f, 0.2f}},
    {animalName::penguin, "Penguin", water, 2, 30,
     {85, 46, 45, 0.82f, 38, 50, 0.65f}, {26, 17, 14, 20, 10, 0.35f},
     {.plan = Biped, .trunk = {0.42f, 0.42f, 0.7f}, .legLength = 0.1f, .legWidth = 0.1f, .bodyPitch = 5, .tailLength = 0.1f, .tailWidth = 0.1f, .wingSpan = 0.35f},
     {.kind = Beak, .skull = {0.2f, 0.2f, 0.2f}, .snout = 0.12f, .snoutWidth = 0.4f},
     {Hex(0x1E2228), Hex(0xF4F4F4), Hex(0xF0A020)}, {W::Square, 300, 360, 0.3f, 0.2f}},
    {animalName::crab, "Crab", water, 1, 20,
     {66, 36, 30, 0.80f, 42, 66, 0.6f}, {24, 15, 12, 17, 15, 0.45f},
     {.plan = Crab, .trunk = {1.0f, 0.28f, 0.65f}, .legLength = 0.22f, .legWidth = 0.06f, .wingSpan = 0.5f},
     {.kind = Stalks, .skull = {0.3f, 0.12f, 0.14f}, .snout = 0.06f, .gear = Gear::EyeStalks, .gearSize = 0.16f},
     {Hex(0xD0402C), Hex(0xF0A080), Hex(0x2A1A1A)}, {W::Noise, 2000, 2000, 0.12f, 0.9f}},
    {animalName::dragon, "Dragon", fire, 5, 200,
     {255, 140, 190, 1.30f, 46, 40, 0.95f}, {30, 24, 35, 47, 30, 0.55f},
     {.plan = Quadruped, .trunk = {0.8f, 0.75f, 1.6f}, .legLength = 0.55f, .legWidth = 0.22f, .neckLength = 0.8f, .neckPitch = 35, .neckWidth = 0.3f, .tailLength = 1.3f, .tailWidth = 0.3f, .wingSpan = 1.4f, .extras = HeavyTail | Spikes},
     {.kind = Jaws, .skull = {0.34f, 0.28f, 0.34f}, .snout = 0.36f, .snoutWidth = 0.7f, .gear = Gear::DragonHorns, .gearSize = 0.35f, .teeth = Teeth::Rows},
     {Hex(0x9A2218), Hex(0xE0A040), Hex(0x3A2A24), Hex(0xF8C020)}, {W::Sawtooth, 80, 55, 0.7f, 0.6f}},
    {animalName::chicken, "Chicken", air, 1, 15,
     {50, 28, 25, 0.72f, 56, 70, 0.5f}, {16, 21, 14, 11, 10, 0.3f},
     {.plan = Bird, .trunk = {0.26f, 0.28f, 0.35f}, .legLength = 0.2f, .legWidth = 0.05f, .bodyPitch = 50, .neckLength = 0.12f, .neckPitch = 10, .neckWidth = 0.1f, .tailLength = 0.2f, .tailWidth = 0.16f, .wingSpan = 0.25f},
     {.kind = Beak, .skull = {0.14f, 0.16f, 0.14f}, .snout = 0.07f, .snoutWidth = 0.5f, .gear = Gear::Comb, .gearSize = 0.1f},
     {Hex(0xF4F0E6), Hex(0xE8DCC8), Hex(0xF0A020)}, {W::Square, 700, 900, 0.18f, 0.2f}},
    {animalName::barnOwl, "BarnOwl", air, 3, 65,
     {56, 32, 28, 0.82f, 60, 82, 0.55f}, {20, 27, 17, 14, 30, 0.35f},
     {.plan = Bird, .trunk = {0.3f, 0.3f, 0.45f}, .legLength = 0.16f, .legWidth = 0.05f, .bodyPitch = 15, .tailLength = 0.12f, .tailWidth = 0.14f, .wingSpan = 0.4f},
     {.kind = Beak, .skull = {0.3f, 0.28f, 0.22f}, .snout = 0.05f, .snoutWidth = 0.3f, .snoutDroop = 40, .gear = Gear::FaceDisc, .gearSize = 0.3f},
     {Hex(0xC8965A), Hex(0xF6EEE0), Hex(0xE0D0A0)}, {W::Sine, 420, 380, 0.45f, 0.3f}},
    {animalName::condor, "Condor", air, 4, 105,
     {85, 46, 45, 0.85f, 64, 56, 0.7f}, {24, 32, 20, 17, 25, 0.4f},
     {.plan = Bird, .trunk = {0.38f, 0.36f, 0.6f}, .legLength = 0.3f, .legWidth = 0.07f, .bodyPitch = 50, .neckLength = 0.22f, .neckPitch = 40, .neckWidth = 0.1f, .tailLength = 0.3f, .tailWidth = 0.2f, .wingSpan = 0.65f},
     {.kind = Beak, .skull = {0.14f, 0.14f, 0.18f}, .snout = 0.12f, .snoutWidth = 0.5f, .snoutDroop = 30, .gear = Gear::Ruff, .gearSize = 0.2f},
     {Hex(0x1C1C20), Hex(0xF0F0F0), Hex(0xE8E0D0)}, {W::Sawtooth, 300, 250, 0.3f, 0.5f}},
    {animalName::giraffe, "Giraffe", rock, 3, 75,
     {225, 120, 170, 1.07f, 60, 36, 0.9f}, {20, 28, 38, 24, 10, 0.45f},
     {.plan = Quadruped, .trunk = {0.55f, 0.6f, 1.1f}, .legLength = 1.3f, .legWidth = 0.12f, .neckLength = 1.3f, .neckPitch = 22, .neckWidth = 0.2f, .tailLength = 0.5f, .tailWidth = 0.05f, .extras = Patches},
     {.kind = Muzzle, .skull = {0.18f, 0.2f, 0.26f}, .snout = 0.2f, .snoutWidth = 0.6f, .snoutDroop = 15, .ears = Ears::Side, .gear = Gear::Ossicones, .gearSize = 0.15f},
     {Hex(0xE0A84A), Hex(0x7A4620), Hex(0x3A2A1A)}, {W::Triangle, 160, 120, 0.4f, 0.3f}},
    {animalName::seagull, "Seagull", water, 1, 15,
     {50, 27, 26, 0.74f, 66, 74, 0.5f}, {23, 14, 12, 17, 15, 0.3f},
     {.plan = Bird, .trunk = {0.22f, 0.22f, 0.4f}, .legLength = 0.22f, .legWidth = 0.04f, .bodyPitch = 70, .neckLength = 0.08f, .neckPitch = 20, .neckWidth = 0.1f, .tailLength = 0.16f, .tailWidth = 0.12f, .wingSpan = 0.45f},
     {.kind = Beak, .skull = {0.13f, 0.13f, 0.15f}, .snout = 0.12f, .snoutWidth = 0.45f, .snoutDroop = 5},
     {Hex(0xF4F4F4), Hex(0x9AA4AE), Hex(0xF0C020)}, {W::Square, 1100, 800, 0.3f, 0.1f}},
    {animalName::alpaca, "Alpaca", rock, 2, 40,
     {125, 68, 80, 0.98f, 52, 52, 0.75f}, {16, 22, 30, 19, 5, 0.4f},
     {.plan = Quadruped, .trunk = {0.45f, 0.55f, 0.9f}, .legLength = 0.6f, .legWidth = 0.12f, .neckLength = 0.7f, .neckPitch = 8, .neckWidth = 0.22f, .tailLength = 0.15f, .tailWidth = 0.12f, .extras = Fluff},
     {.kind = Muzzle, .skull = {0.18f, 0.2f, 0.2f}, .snout = 0.12f, .snoutWidth = 0.7f, .ears = Ears::Long, .gear = Gear::Topknot, .gearSize = 0.14f},
     {Hex(0xE8D8BC), Hex(0xF6EEDF), Hex(0x5A4A3A)}, {W::Sine, 520, 600, 0.3f, 0.05f}},
    {animalName::hummingbird, "Hummingbird", air, 3, 60,
     {30, 16, 12, 0.60f, 92, 95, 0.45f}, {16, 22, 14, 11, 35, 0.3f},
     {.plan = Bird, .trunk = {0.12f, 0.12f, 0.22f}, .legLength = 0.45f, .legWidth = 0.025f, .bodyPitch = 40, .tailLength = 0.12f, .tailWidth = 0.08f, .wingSpan = 0.22f, .extras = Hover},
     {.kind = Beak, .skull = {0.09f, 0.09f, 0.09f}, .snout = 0.16f, .snoutWidth = 0.2f},
     {Hex(0x2E9A5C), Hex(0xD82850), Hex(0x202020)}, {W::Sine, 2400, 3200, 0.12f, 0.05f}},
    {animalName::elephant, "Elephant", rock, 5, 190,
     {300, 165, 220, 1.38f, 32, 26, 1.05f}, {25, 36, 48, 30, 15, 0.6f},
     {.plan = Quadruped, .trunk = {1.1f, 1.1f, 1.8f}, .legLength = 0.9f, .legWidth = 0.36f, .neckLength = 0.35f, .neckPitch = 75, .neckWidth = 0.6f, .tailLength = 0.4f, .tailWidth = 0.05f},
     {.kind = Trunk, .skull = {0.7f, 0.7f, 0.6f}, .snout = 1.1f, .snoutWidth = 0.3f, .ears = Ears::Fan, .teeth = Teeth::Tusks},
     {Hex(0x8A8C90), Hex(0xA8AAAE), Hex(0xF4F0E4)}, {W::Sawtooth, 330, 520, 0.7f, 0.3f}},
    {animalName::elk, "Elk", water, 3, 75,
     {200, 110, 150, 1.20f, 58, 42, 0.85f}, {38, 24, 20, 28, 15, 0.55f},
     {.plan = Quadruped, .trunk = {0.6f, 0.7f, 1.4f}, .legLength = 0.95f, .legWidth = 0.14f, .neckLength = 0.55f, .neckPitch = 45, .neckWidth = 0.28f, .tailLength = 0.1f, .tailWidth = 0.1f, .extras = Mane},
     {.kind = Muzzle, .skull = {0.26f, 0.28f, 0.32f}, .snout = 0.3f, .snoutWidth = 0.7f, .snoutDroop = 20, .ears = Ears::Side, .gear = Gear::Palmate, .gearSize = 0.6f},
     {Hex(0x6A4426), Hex(0x3A2414), Hex(0xD2C4A6)}, {W::Sawtooth, 900, 1300, 0.6f, 0.2f}},
    {animalName::boar, "Boar", rock, 2, 40,
     {135, 74, 95, 1.08f, 60, 52, 0.65f}, {17, 24, 33, 21, 20, 0.4f},
     {.plan = Quadruped, .trunk = {0.5f, 0.5f, 1.0f}, .legLength = 0.3f, .legWidth = 0.12f, .tailLength = 0.15f, .tailWidth = 0.05f, .extras = Mane},
     {.kind = Muzzle, .skull = {0.34f, 0.32f, 0.3f}, .snout = 0.22f, .snoutWidth = 0.6f, .snoutDroop = 10, .ears = Ears::Pointy, .teeth = Teeth::Tusks},
     {Hex(0x4A3A30), Hex(0x6A5848), Hex(0xF0E8D8)}, {W::Square, 180, 130, 0.3f, 0.6f}},
    {animalName::wolf, "Wolf", rock, 3, 70,
     {108, 58, 70, 1.02f, 70, 66, 0.6f}, {17, 24, 33, 21, 25, 0.4f},
     {.plan = Quadruped, .trunk = {0.34f, 0.38f, 0.9f}, .legLength = 0.52f, .legWidth = 0.1f, .neckLength = 0.25f, .neckPitch = 50, .neckWidth = 0.18f, .tailLength = 0.5f, .tailWidth = 0.12f},
     {.kind = Muzzle, .skull = {0.24f, 0.22f, 0.22f}, .snout = 0.2f, .snoutWidth = 0.5f, .ears = Ears::Pointy, .teeth = Teeth::Fangs},
     {Hex(0x7C8088), Hex(0xD8DAE0), Hex(0x2A2A2E), Hex(0xE0B030)}, {W::Sawtooth, 220, 150, 0.35f, 0.35f}},
    {animalName::pteranodon, "Pteranodon", air, 5, 170,
     {140, 78, 90, 1.15f, 72, 62, 0.75f}, {30, 40, 25, 21, 25, 0.45f},
     {.plan = Bird, .trunk = {0.32f, 0.3f, 0.6f}, .legLength = 0.6f, .legWidth = 0.06f, .bodyPitch = 60, .neckLength = 0.3f, .neckPitch = 45, .neckWidth = 0.1f, .tailLength = 0.05f, .tailWidth = 0.05f, .wingSpan = 0.85f},
     {.kind = Beak, .skull = {0.14f, 0.16f, 0.2f}, .snout = 0.45f, .snoutWidth = 0.4f, .gear = Gear::Crest, .gearSize = 0.45f},
     {Hex(0x7A8A6A), Hex(0xC8B890), Hex(0xD8783A)}, {W::Sawtooth, 640, 380, 0.45f, 0.4f}},
    {animalName::camel, "Camel", fire, 2, 45,
     {210, 115, 150, 1.10f, 48, 36, 0.85f}, {22, 18, 26, 35, 5, 0.4f},
     {.plan = Quadruped, .trunk = {0.55f, 0.65f, 1.3f}, .legLength = 1.1f, .legWidth = 0.13f, .neckLength = 0.85f, .neckPitch = 55, .neckWidth = 0.2f, .tailLength = 0.4f, .tailWidth = 0.06f, .extras = Hump},
     {.kind = Muzzle, .skull = {0.2f, 0.2f, 0.26f}, .snout = 0.2f, .snoutWidth = 0.7f, .snoutDroop = 10, .ears = Ears::Round},
     {Hex(0xC8A060), Hex(0xE0C490), Hex(0x4A3624)}, {W::Sawtooth, 150, 110, 0.5f, 0.4f}},
    {animalName::possum, "Possum", air, 1, 15,
     {52, 28, 24, 0.76f, 54, 70, 0.55f}, {16, 21, 13, 11, 15, 0.3f},
     {.plan = Quadruped, .trunk = {0.26f, 0.26f, 0.55f}, .legLength = 0.2f, .legWidth = 0.07f, .neckLength = 0.1f, .neckPitch = 60, .neckWidth = 0.12f, .tailLength = 0.55f, .tailWidth = 0.04f},
     {.kind = Muzzle, .skull = {0.16f, 0.14f, 0.14f}, .snout = 0.14f, .snoutWidth = 0.4f, .ears = Ears::Round},
     {Hex(0x9A9AA0), Hex(0xF0F0F0), Hex(0xF0A0A8)}, {W::Noise, 2500, 2500, 0.3f, 0.9f}},
    {animalName::kangoroo, "Kangaroo", fire, 2, 40,
     {105, 58, 70, 0.98f, 74, 62, 0.65f}, {18, 15, 22, 30, 20, 0.4f},
     {.plan = Biped, .trunk = {0.38f, 0.4f, 0.75f}, .legLength = 0.5f, .legWidth = 0.14f, .bodyPitch = 25, .neckLength = 0.15f, .neckPitch = 15, .neckWidth = 0.15f, .tailLength = 0.9f, .tailWidth = 0.16f, .extras = HeavyTail | Pouch},
     {.kind = Muzzle, .skull = {0.18f, 0.2f, 0.2f}, .snout = 0.16f, .snoutWidth = 0.55f, .snoutDroop = 10, .ears = Ears::Long},
     {Hex(0xB8703C), Hex(0xE8C8A0), Hex(0x3A2418)}, {W::Triangle, 200, 170, 0.25f, 0.4f}},
    {animalName::koala, "Koala", rock, 2, 35,
     {80, 44, 40, 0.96f, 40, 50, 0.65f}, {13, 19, 26, 16, 10, 0.35f},
     {.plan = Quadruped, .trunk = {0.4f, 0.42f, 0.55f}, .legLength = 0.25f, .legWidth = 0.12f, .extras = Fluff},
     {.kind = Muzzle, .skull = {0.32f, 0.28f, 0.24f}, .snout = 0.06f, .snoutWidth = 0.4f, .ears = Ears::Round},
     {Hex(0x8C9098), Hex(0xE8E8EC), Hex(0x1A1A1C)}, {W::Sawtooth, 110, 90, 0.5f, 0.5f}},
    {animalName::tasmanian, "TasmanianDevil", fire, 2, 40,
     {68, 38, 38, 0.90f, 62, 68, 0.5f}, {18, 15, 21, 28, 30, 0.38f},
     {.plan = Quadruped, .trunk = {0.3f, 0.3f, 0.55f}, .legLength = 0.22f, .legWidth = 0.09f, .tailLength = 0.25f, .tailWidth = 0.08f, .extras = Stripe},
     {.kind = Muzzle, .skull = {0.26f, 0.22f, 0.2f}, .snout = 0.12f, .snoutWidth = 0.7f, .ears = Ears::Round, .teeth = Teeth::Fangs},
     {Hex(0x1C1A1C), Hex(0xF0F0F0), Hex(0xD86A78)}, {W::Sawtooth, 260, 420, 0.4f, 0.6f}},
    {animalName::shark, "Shark", water, 5, 190,
     {190, 105, 140, 1.25f, 54, 46, 0.75f}, {50, 32, 27, 37, 35, 0.55f},
     {.plan = Fish, .trunk = {0.5f, 0.55f, 1.5f}, .legLength = 0.25f, .tailLength = 0.7f, .tailWidth = 0.2f, .wingSpan = 0.4f},
     {.kind = Maw, .skull = {0.5f, 0.5f, 0.45f}, .snout = 0.4f, .teeth = Teeth::Rows},
     {Hex(0x5E7488), Hex(0xF0F2F4), Hex(0xFFFFFF)}, {W::Sine, 60, 40, 0.35f, 0.7f}},
}};
// clang-format on

}  // namespace

std::span<const SpeciesRow> SpeciesTable::Rows() { return kRows; }

}  // namespace bw::species
