// The species of the catalogue. A species' value is also its row in the catalogue and its index in
// save records, so the values never change.
#pragma once

#include <cstdint>

namespace bw {

enum class animalName : std::int32_t {
    unknown = -1,
    deer = 0,
    crow = 1,
    crocodile = 2,
    ant = 3,
    fox = 4,
    horse = 5,
    goat = 6,
    snake = 7,
    goose = 8,
    panther = 9,
    velociraptor = 10,
    flamingo = 11,
    coyote = 12,
    phoenix = 13,
    penguin = 14,
    crab = 15,
    dragon = 16,
    chicken = 17,
    barnOwl = 18,
    condor = 19,
    giraffe = 20,
    seagull = 21,
    alpaca = 22,
    hummingbird = 23,
    elephant = 24,
    elk = 25,
    boar = 26,
    wolf = 27,
    pteranodon = 28,
    camel = 29,
    possum = 30,
    kangoroo = 31,
    koala = 32,
    tasmanian = 33,
    shark = 34,
};

// Number of species in the catalogue (values 0 to animalNameCount - 1).
inline constexpr int animalNameCount = 35;

}  // namespace bw
