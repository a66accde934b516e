// The identity of an owned, deployed or enemy animal: the species of its body and of its head.
#pragma once

#include "game/catalogue/animalName.h"

#include <cstdint>

namespace bw {

struct Animal {
    int32_t bodyID = -1;  // catalogue index of the body species; -1 when not set
    int32_t headID = -1;  // catalogue index of the head species; -1 when not set

    int32_t body() const { return bodyID; }
    void body(int32_t value) { bodyID = value; }
    int32_t head() const { return headID; }
    void head(int32_t value) { headID = value; }

    void SetBodyHeadIDByInt(int32_t _bodyID, int32_t _headID) {
        bodyID = _bodyID;
        headID = _headID;
    }
    void SetBodyHeadIDByInt(animalName _animalBodyName, animalName _animalHeadName) {
        bodyID = static_cast<int32_t>(_animalBodyName);
        headID = static_cast<int32_t>(_animalHeadName);
    }
    bool IsPure() const { return bodyID == headID; }
    friend bool operator==(const Animal&, const Animal&) = default;
};

}  // namespace bw
