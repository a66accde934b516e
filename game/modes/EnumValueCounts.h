// How many values each enumeration drawn with CTools::ConvertToT declares; their values run from 0
// without gaps.
#pragma once

#include "game/battle/CTools.h"
#include "game/deployment/InvertType.h"
#include "game/persistence/ArmyPlaceType.h"
#include "game/persistence/PlacerStateType.h"

namespace bw {

template <>
struct CTools::EnumValueCount<ArmyPlaceType> {
    static constexpr int value = ArmyPlaceTypeCount;
};

template <>
struct CTools::EnumValueCount<PlacerStateType> {
    static constexpr int value = PlacerStateTypeCount;
};

template <>
struct CTools::EnumValueCount<InvertType> {
    static constexpr int value = 2;  // standard, inverted
};

}  // namespace bw
