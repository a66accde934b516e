// The statistics of an animal by its two catalogue indices, for the records that store animals as
// numbers (saved armies, sandbox waves). The figures live on the species' templates, which only the
// battle layer knows; it provides this to the World.
#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

class SpeciesStatistics {
public:
    static constexpr std::string_view kServiceName = "species statistics";
    virtual ~SpeciesStatistics() = default;
    // The life and mass of the body of species `bodyID` wearing the head of `headID`; 0 for a body
    // outside the catalogue.
    virtual int32_t PartLife(int32_t bodyID, int32_t headID) = 0;
    virtual int32_t Mass(int32_t bodyID, int32_t headID) = 0;
};

}  // namespace bw
