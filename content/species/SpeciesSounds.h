// The calls of a species, made by the synthesiser from its voice: two attack cries (the second a
// little higher, so repeated blows do not sound stamped out) and a longer, falling death cry.
#pragma once

#include <memory>
#include <vector>

namespace bw {
class AudioClip;
}

namespace bw::species {

struct SpeciesRow;

class SpeciesSounds {
public:
    static std::vector<std::shared_ptr<AudioClip>> Attack(const SpeciesRow& row);
    static std::vector<std::shared_ptr<AudioClip>> Death(const SpeciesRow& row);
};

}  // namespace bw::species
