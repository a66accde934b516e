/*
 * Converts between the text form of an army and a list of animals. Parsing trims blanks, accepts
 * one keyword, and otherwise walks the text comma by comma; a single bad pair rejects the whole
 * text. Formatting writes the same pairs back without blanks.
 */
#include "app/sim/SimArmy.h"

#include "content/launch/ArmyGrant.h"
#include "game/catalogue/animalName.h"

#include <fmt/format.h>
#include <charconv>

namespace bw::sim {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A whole species index, nothing else around it.
bool ParseSpecies(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and stops at the first character that is not part of the number,
    // so "21x" leaves stop short of end and is refused. The value may already be written when the
    // range test fails, so callers must not use it after false.
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && stop == end && value >= 0 && value < animalNameCount;
}

}  // namespace

const std::vector<Animal>& SimArmy::Starter() { return launch::StarterArmy(); }

std::vector<Animal> SimArmy::Parse(std::string_view text, std::string& error) {
    error.clear();
    text = Trim(text);
    if (text == "starter") return Starter();
    std::vector<Animal> army;
    if (text.empty()) {
        error = "the army is empty; give body.head pairs such as 21.21,21.8";
        return {};
    }
    size_t start = 0;
    // The test is <= so that a trailing comma is caught: for "21.8," start becomes 5, the size of
    // the text, and the empty last item is refused instead of being ignored.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string_view item =
            Trim(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        const size_t dot = item.find('.');
        Animal animal;
        if (dot == std::string_view::npos || !ParseSpecies(Trim(item.substr(0, dot)), animal.bodyID) ||
            !ParseSpecies(Trim(item.substr(dot + 1)), animal.headID)) {
            error = fmt::format("\"{}\" is not a body.head pair of species 0 to {}", item, animalNameCount - 1);
            return {};
        }
        army.push_back(animal);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return army;
}

std::string SimArmy::Format(const std::vector<Animal>& army) {
    std::string text;
    for (const Animal& animal : army) {
        if (!text.empty()) text += ',';
        text += fmt::format("{}.{}", animal.bodyID, animal.headID);
    }
    return text;
}

}  // namespace bw::sim
