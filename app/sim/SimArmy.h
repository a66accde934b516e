// The player's army as the simulator's --army option writes it: body.head species pairs separated
// by commas ("21.21,21.8,1.1"), or the word "starter" for the five animals a new player is given.
#pragma once

#include "game/catalogue/Animal.h"

#include <string>
#include <string_view>
#include <vector>

namespace bw::sim {

class SimArmy {
public:
    // The first-army chooser's gift: seagull, seagull/goose, crow, chicken/flamingo, barn owl.
    static const std::vector<Animal>& Starter();

    // The animals in order; empty with `error` set when the text is not a valid army.
    static std::vector<Animal> Parse(std::string_view text, std::string& error);
    // Back to the option's own form.
    static std::string Format(const std::vector<Animal>& army);
};

}  // namespace bw::sim
