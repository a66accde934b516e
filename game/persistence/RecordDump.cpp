/*
 * Turns a decoded object graph into a readable listing or a JSON document. One pass first gives a
 * number to the root and to the reference objects and arrays reachable from it. A writer then
 * prints those objects in number order, replaces links to them by their numbers and spells strings
 * and value types out in place. After the objects comes the root read again as a game record, if
 * its class name is one of three known ones and it loads. The text and JSON forms share the
 * numbering and the depth limit, so an object has the same number in both.
 */
#include "game/persistence/RecordDump.h"

#include "game/catalogue/AnimalNaming.h"
#include "game/catalogue/animalName.h"
#include "game/localization/Language.h"
#include "game/localization/TextTablesExport.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SandboxLevelData.h"
#include "game/persistence/SavedSettings.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace bw {

namespace {

// Value types nest inline; a hostile stream cannot make the dump recurse deeper than this.
constexpr int kMaxInlineDepth = 32;

// Text from a file is whatever bytes it holds; the dump is always valid UTF-8.
std::string ValidUtf8(std::string_view text) {
    // Works on whole code points, since a bad value has to be replaced as a unit. Surrogates
    // (0xD800 to 0xDFFF) and values above 0x10FFFF have no valid UTF-8 form, so each becomes
    // U+FFFD before the text is encoded again.
    std::u32string chars = DecodeUtf8(text);
    for (char32_t& c : chars) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
    }
    return EncodeUtf8(chars);
}

// Cleans first and escapes second. The result already includes the surrounding quotes, so callers
// must not add their own.
std::string Quoted(std::string_view text) { return TextTablesExport::JsonString(ValidUtf8(text)); }

// Class names come out of the stream, so they pass through ValidUtf8; the other names are fixed
// here or come from ToString. The result is not quoted, so the JSON writer wraps it in Quoted
// itself.
std::string TypeName(const NrbfTypeInfo& type) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
            return std::string(ToString(type.primitiveType));
        case NrbfBinaryType::String:
            return "String";
        case NrbfBinaryType::Object:
            return "Object";
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
            return ValidUtf8(type.className);
        case NrbfBinaryType::ObjectArray:
            return "Object[]";
        case NrbfBinaryType::StringArray:
            return "String[]";
        case NrbfBinaryType::PrimitiveArray:
            return std::string(ToString(type.primitiveType)) + "[]";
    }
    // Reached only when the field holds a number that none of the cases name. The dump then still
    // shows the member instead of failing.
    return "?";
}

std::string_view ArrayKindName(NrbfArrayKind kind) {
    switch (kind) {
        case NrbfArrayKind::Single:
            return "Single";
        case NrbfArrayKind::Jagged:
            return "Jagged";
        case NrbfArrayKind::Rectangular:
            return "Rectangular";
        case NrbfArrayKind::SingleOffset:
            return "SingleOffset";
        case NrbfArrayKind::JaggedOffset:
            return "JaggedOffset";
        case NrbfArrayKind::RectangularOffset:
            return "RectangularOffset";
    }
    return "?";
}

// Decides which objects get no number: strings and classes flagged as value types. Arrays and
// reference classes return false. The pointer is dereferenced at once, so callers rule out null
// first.
bool IsInline(const NrbfObject* object) {
    if (object->kind() == NrbfObjectKind::String) return true;
    const auto* c = object->kind() == NrbfObjectKind::Class ? static_cast<const NrbfClass*>(object) : nullptr;
    return c != nullptr && c->isValueType();
}

// Numbers the objects shown on their own (the root, reference classes, arrays) in breadth-first order.
class Numbering {
public:
    // Breadth-first walk in which order_ is both the work queue and the result. The loop uses an
    // index and copies the pointer out because Discover may append to order_, which can move its
    // storage and would break a range-based loop. The root is added without asking IsInline, so it
    // is number 1 even when it is a string or a value type.
    explicit Numbering(const NrbfGraph& graph) {
        if (graph.root() == nullptr) return;
        Add(graph.root());
        for (std::size_t next = 0; next < order_.size(); ++next) {
            const NrbfObject* object = order_[next];
            if (object->kind() == NrbfObjectKind::Class) {
                for (const NrbfValue& v : static_cast<const NrbfClass*>(object)->values()) Discover(v, 0);
            } else if (object->kind() == NrbfObjectKind::Array) {
                for (const NrbfValue& v : static_cast<const NrbfArray*>(object)->items()) Discover(v, 0);
            }
        }
    }

    const std::vector<const NrbfObject*>& order() const { return order_; }
    // Numbers start at 1, which leaves 0 free to mean "not numbered"; both writers rely on that to
    // tell a link from an inline value.
    int IdOf(const NrbfObject* object) const {
        const auto it = ids_.find(object);
        return it == ids_.end() ? 0 : it->second;
    }

private:
    // The number is the position in order_ plus one: with two objects stored, the next gets 3 and
    // lands at index 2. An object seen before keeps its first number and is not queued again,
    // which is what ends the walk when objects refer to each other in a cycle.
    void Add(const NrbfObject* object) {
        if (ids_.try_emplace(object, static_cast<int>(order_.size()) + 1).second) order_.push_back(object);
    }
    // Looks through inline values for numbered objects inside them, so a reference held by a
    // struct member is still found. Such a nested object joins the queue at the point where the
    // struct is met.
    void Discover(const NrbfValue& value, int depth) {
        const NrbfObject* object = value.AsObject();
        if (object == nullptr || object->kind() == NrbfObjectKind::String) return;
        if (!IsInline(object)) {
            Add(object);
            return;
        }
        // Must stay the same test as in both writers' Value. Depths 0 to 31 are opened and depth
        // 32 is not; if the writers went deeper than this walk, they would meet reference objects
        // that have no number.
        if (depth >= kMaxInlineDepth) return;
        for (const NrbfValue& v : static_cast<const NrbfClass*>(object)->values()) Discover(v, depth + 1);
    }

    std::unordered_map<const NrbfObject*, int> ids_;
    std::vector<const NrbfObject*> order_;
};

// Being a template, it formats a float as a float: 0.1f gives 0.1, whereas widening it to double
// first would give 0.10000000149011612. JSON has no literal for NaN or the infinities, so there
// they become strings, while the text form shows the bare word.
template <class T>
std::string FloatText(T value, bool json) {
    if (std::isfinite(value)) return fmt::format("{}", value);
    const std::string text = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    return json ? "\"" + text + "\"" : text;
}

// Picks the format by the type the variant holds. The bool and char16_t branches have to come
// before the final one, because std::to_string would print true as 1 and the character A as 65.
std::string PrimitiveText(const NrbfPrimitive& primitive, bool json) {
    return std::visit(
        [json](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, char16_t>) {
                // One UTF-16 unit is widened to one code point and quoted in both forms, so a
                // control character cannot break the layout of the text dump. Half of a surrogate
                // pair is not a character by itself, and Quoted never lets one through as such.
                return Quoted(EncodeUtf8(std::u32string(1, static_cast<char32_t>(v))));
            } else if constexpr (std::is_same_v<T, NrbfDecimal>) {
                // A JSON string keeps all the digits, where many parsers would round a bare number
                // to a double.
                return json ? Quoted(v.text) : v.text;
            } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
                // Doubled braces are how fmt writes a literal one: 50 ticks become {"ticks": 50}
                // in JSON and "50 ticks" in text.
                return json ? fmt::format("{{\"ticks\": {}}}", v.ticks) : fmt::format("{} ticks", v.ticks);
            } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
                return json ? fmt::format("{{\"ticks\": {}, \"kind\": {}}}", v.ticks(), v.kind())
                            : fmt::format("{} ticks, kind {}", v.ticks(), v.kind());
            } else if constexpr (std::is_floating_point_v<T>) {
                return FloatText(v, json);
            } else {
                return std::to_string(v);
            }
        },
        primitive.storage());
}

std::string SpeciesName(int32_t id) { return Language::GetAnimalName(static_cast<animalName>(id)); }

// ---- text

class TextWriter {
public:
    // Only a reference is kept, so the Numbering must outlive the writer and must come from the
    // same graph as the objects passed in.
    explicit TextWriter(const Numbering& numbering) : numbering_(numbering) {}

    // The order of the tests matters. Null, primitives and strings are settled first, then
    // anything with a number becomes a link such as #5, and only what remains is opened in place.
    // Looking up the number before opening a class is what stops the recursion at reference
    // objects, so cycles through them are harmless.
    std::string Value(const NrbfValue& value, int depth) const {
        if (value.IsNull()) return "null";
        if (const NrbfPrimitive* p = value.AsPrimitive()) return PrimitiveText(*p, false);
        const NrbfObject* object = value.AsObject();
        if (const NrbfString* s = value.AsString()) return Quoted(s->value());
        if (const int id = numbering_.IdOf(object); id != 0) return "#" + std::to_string(id);
        const NrbfClass* c = value.AsClass();
        // Stops where Numbering::Discover stops. An object cut off here shows as three dots and
        // its members are not listed.
        if (c == nullptr || depth >= kMaxInlineDepth) return "...";
        std::string out = ValidUtf8(c->name()) + " {";
        for (std::size_t i = 0; i < c->memberCount(); ++i) {
            // Each nested level adds one to the depth through Member, which hands it back to
            // Value. A class without members prints as its name followed by { }.
            out += (i == 0 ? " " : ", ") + Member(c->info().members[i], c->valueAt(i), depth + 1);
        }
        return out + " }";
    }

    // Shows the declared type, which can differ from the value's own: a member declared Object may
    // hold a number or a link.
    std::string Member(const NrbfMemberInfo& member, const NrbfValue& value, int depth) const {
        return ValidUtf8(member.name) + ": " + TypeName(member.type) + " = " + Value(value, depth);
    }

    // Prints a heading line and then one indented line for each member or item. Members start
    // again at depth 0, as they do in Numbering, so the limit counts inline nesting inside one
    // numbered object and not the distance from the root.
    void Object(std::string& out, const NrbfObject* object) const {
        out += "#" + std::to_string(numbering_.IdOf(object)) + " ";
        if (object->kind() == NrbfObjectKind::Class) {
            const auto* c = static_cast<const NrbfClass*>(object);
            out += ValidUtf8(c->name()) + " [" + (c->library().empty() ? "system" : ValidUtf8(c->library())) + "]\n";
            for (std::size_t i = 0; i < c->memberCount(); ++i) {
                out += "  " + Member(c->info().members[i], c->valueAt(i), 0) + "\n";
            }
        } else if (object->kind() == NrbfObjectKind::Array) {
            const auto* a = static_cast<const NrbfArray*>(object);
            out += "array of " + TypeName(a->itemType()) + ", " + std::string(ArrayKindName(a->arrayKind())) + " [";
            // Lists one length per dimension, so a 2 by 3 array shows [2, 3]. The items below are
            // listed by a single running index whatever the rank.
            for (std::size_t i = 0; i < a->rank(); ++i) out += (i == 0 ? "" : ", ") + std::to_string(a->lengths()[i]);
            out += "]\n";
            for (std::size_t i = 0; i < a->size(); ++i) {
                out += "  [" + std::to_string(i) + "] = " + Value(a->at(i), 0) + "\n";
            }
        } else {
            // Discover skips strings, so a string gets here only as the root.
            out += "String " + Quoted(static_cast<const NrbfString*>(object)->value()) + "\n";
        }
    }

private:
    const Numbering& numbering_;
};

std::string OwnedText(const GameData& data) {
    auto animals = data.GetMyAnimals();
    // A list that cannot be unpacked costs one line with the reason; the rest of the record is
    // still shown.
    if (!animals) return "  owned animals: cannot be unpacked (" + animals.error() + ")\n";
    std::string out = "  owned animals: " + std::to_string(animals->size()) + "\n";
    for (const AnimalInfoData& a : *animals) {
        out += fmt::format("    {}  {} body, {} head, {} owned\n", a.ToString(), SpeciesName(a.bodyID()),
                           SpeciesName(a.headID()), a._count);
    }
    return out;
}

// Chooses the reader by the root's class name. It returns nothing for a root that is not a class,
// for another class name or for a record that does not load, so the object listing then stands
// alone.
std::string RecordText(const NrbfGraph& graph) {
    const NrbfClass* root = graph.rootClass();
    if (root == nullptr) return {};
    if (root->name() == "GameData") {
        auto data = GameData::FromNrbf(graph);
        if (!data) return {};
        std::string out = "\nGameData record\n";
        out += fmt::format("  SP {}, campaign progress {}, kills {}, saves {}\n", data->SP, data->_cmpPrgs, data->Kills,
                           data->savesPerformeds);
        out += fmt::format("  offline games played {}, won {}; online played {}, won {}; new player {}\n",
                           data->offlGamesPlayed, data->offlGamesWon, data->onlGamesPlayed, data->onlGamesWon,
                           data->isNewPlayer);
        out += OwnedText(*data);
        // Mind the sense of isValidationSTR: true means the stored digest differs from the
        // calculated one. Only the mismatch branch quotes the stored text.
        out += data->isValidationSTR() ? "  digest: DOES NOT MATCH (stored " + Quoted(data->validationSTR) +
                                             ", calculated " + data->calculatedValidationSTR() + ")\n"
                                       : "  digest: matches (" + data->validationSTR + ")\n";
        return out;
    }
    if (root->name() == "SavedSettings") {
        auto settings = SavedSettings::FromNrbf(graph);
        if (!settings) return {};
        std::string out = "\nSavedSettings record\n";
        out +=
            fmt::format("  music volume {}, audio volume {}, graphic quality {}, army slot {}\n", settings->musicVolume,
                        settings->audioVolume, settings->graphicQuality, settings->currentArmySlot);
        out += fmt::format("  menu tutorial done {}, rated {}\n", settings->menuTutorialDone, settings->ratedOnSteam);
        out += "  deployed army: " + std::to_string(settings->deployedArmy.size()) + "\n";
        for (const DeployedUnit& unit : settings->deployedArmy) {
            out += fmt::format("    {}.{}  {} body, {} head at ({}, {}, {})\n", unit.body(), unit.head(),
                               SpeciesName(unit.body()), SpeciesName(unit.head()), unit.posX, unit.posY, unit.posZ);
        }
        return out;
    }
    if (root->name() == "SandboxLevelData") {
        auto level = SandboxLevelData::FromNrbf(graph);
        if (!level) return {};
        // Empty for a number outside 0 to 15, so a file with map 16 shows "16 (not a map)" and the
        // raw number is not lost.
        const std::string_view mapName = PlacerStateTypeName(level->map);
        std::string out = "\nSandboxLevelData record (" + Quoted(level->fileName()) + ")\n";
        out += "  " + Quoted(level->levelName) + " by " + Quoted(level->author) + ", owner " +
               std::to_string(level->ownerID) + ", " + Quoted(level->date) + "\n";
        out += fmt::format("  map {} ({}), music {}, uploaded {}, needs version {} ({})\n",
                           static_cast<int32_t>(level->map), mapName.empty() ? "not a map" : mapName,
                           level->music_index, level->uploaded, level->gameVersionNeeded,
                           level->IsPlayable() ? "playable" : "not playable here");
        out += "  waves: " + std::to_string(level->ondate.size()) + "\n";
        for (std::size_t w = 0; w < level->ondate.size(); ++w) {
            const Ondata& wave = level->ondate[w];
            // Waves are counted from 1 for the reader, as in the messages of
            // SandboxLevelData::SizeProblem.
            out += fmt::format("    wave {}: {} in formation {} ({})\n", w + 1, wave.enemyAnimals.size(),
                               static_cast<int32_t>(wave.enemyDeployment),
                               Language::GetFormationName(static_cast<int>(wave.enemyDeployment)));
            for (const Animal& a : wave.enemyAnimals) {
                out += fmt::format("      {}.{}  {} body, {} head\n", a.bodyID, a.headID, SpeciesName(a.bodyID),
                                   SpeciesName(a.headID));
            }
        }
        return out;
    }
    return {};
}

// ---- JSON

class JsonWriter {
public:
    explicit JsonWriter(const Numbering& numbering) : numbering_(numbering) {}

    // Tests in the same order as TextWriter::Value, for the same reasons. A link is written as
    // {"ref": 5}, an object of its own, so it cannot be mistaken for the number 5.
    std::string Value(const NrbfValue& value, int depth) const {
        if (value.IsNull()) return "null";
        if (const NrbfPrimitive* p = value.AsPrimitive()) return PrimitiveText(*p, true);
        if (const NrbfString* s = value.AsString()) return Quoted(s->value());
        if (const int id = numbering_.IdOf(value.AsObject()); id != 0) return fmt::format("{{\"ref\": {}}}", id);
        const NrbfClass* c = value.AsClass();
        // The depth limit gives null here, which keeps the output valid JSON where the text form
        // prints dots.
        if (c == nullptr || depth >= kMaxInlineDepth) return "null";
        return "{\"class\": " + Quoted(c->name()) + ", \"members\": " + Members(*c, depth + 1) + "}";
    }

    // Members form an array of name, type and value instead of an object keyed by name. That keeps
    // their order and would keep two members that share a name.
    std::string Members(const NrbfClass& c, int depth) const {
        std::string out = "[";
        for (std::size_t i = 0; i < c.memberCount(); ++i) {
            const NrbfMemberInfo& m = c.info().members[i];
            out += (i == 0 ? "" : ", ");
            out += "{\"name\": " + Quoted(m.name) + ", \"type\": " + Quoted(TypeName(m.type)) +
                   ", \"value\": " + Value(c.valueAt(i), depth) + "}";
        }
        return out + "]";
    }

    // The id written here is the number that "ref" values point to. A class without a library gets
    // null, where the text form says "system".
    std::string Object(const NrbfObject* object) const {
        std::string out = "{\"id\": " + std::to_string(numbering_.IdOf(object));
        if (object->kind() == NrbfObjectKind::Class) {
            const auto* c = static_cast<const NrbfClass*>(object);
            out += ", \"kind\": \"class\", \"class\": " + Quoted(c->name()) +
                   ", \"library\": " + (c->library().empty() ? "null" : Quoted(c->library())) +
                   ", \"members\": " + Members(*c, 0);
        } else if (object->kind() == NrbfObjectKind::Array) {
            const auto* a = static_cast<const NrbfArray*>(object);
            out += ", \"kind\": \"array\", \"arrayKind\": \"" + std::string(ArrayKindName(a->arrayKind())) +
                   "\", \"itemType\": " + Quoted(TypeName(a->itemType())) + ", \"lengths\": [";
            for (std::size_t i = 0; i < a->rank(); ++i) out += (i == 0 ? "" : ", ") + std::to_string(a->lengths()[i]);
            out += "], \"items\": [";
            for (std::size_t i = 0; i < a->size(); ++i) out += (i == 0 ? "" : ", ") + Value(a->at(i), 0);
            out += "]";
        } else {
            out += ", \"kind\": \"string\", \"value\": " + Quoted(static_cast<const NrbfString*>(object)->value());
        }
        return out + "}";
    }

private:
    const Numbering& numbering_;
};

// Returns two fields without braces, so that each caller can open the object, add fields of its
// own such as a count or a position, and close it.
std::string AnimalJson(int32_t body, int32_t head) { return fmt::format("\"bodyID\": {}, \"headID\": {}", body, head); }

// Has to return a complete JSON value on every path, because Json places it straight after
// "record". Where RecordText returns nothing, this returns null.
std::string RecordJson(const NrbfGraph& graph) {
    const NrbfClass* root = graph.rootClass();
    if (root == nullptr) return "null";
    if (root->name() == "GameData") {
        auto data = GameData::FromNrbf(graph);
        if (!data) return "null";
        // The text ends in a comma with the object still open; the fields appended below complete
        // it. fmt prints the bool as true or false, which is valid JSON as it stands.
        std::string out = fmt::format(
            "{{\"class\": \"GameData\", \"SP\": {}, \"_cmpPrgs\": {}, \"offlGamesPlayed\": {}, \"offlGamesWon\": {}, "
            "\"onlGamesPlayed\": {}, \"onlGamesWon\": {}, \"Kills\": {}, \"savesPerformeds\": {}, \"isNewPlayer\": "
            "{}, ",
            data->SP, data->_cmpPrgs, data->offlGamesPlayed, data->offlGamesWon, data->onlGamesPlayed,
            data->onlGamesWon, data->Kills, data->savesPerformeds, data->isNewPlayer);
        // Both digests are given beside the verdict. The verdict is turned round because
        // isValidationSTR is true on a mismatch.
        out += "\"packedAnimalList\": " + Quoted(data->packedAnimalList) +
               ", \"validationSTR\": " + Quoted(data->validationSTR) +
               ", \"calculatedValidationSTR\": " + Quoted(data->calculatedValidationSTR()) +
               ", \"digestMatches\": " + (data->isValidationSTR() ? "false" : "true") + ", \"myAnimals\": ";
        auto animals = data->GetMyAnimals();
        // The key "myAnimals" is already written, so a failure has to supply its value: null, then
        // the reason under "unpackError", then the brace that closes the record.
        if (!animals) return out + "null, \"unpackError\": " + Quoted(animals.error()) + "}";
        out += "[";
        for (std::size_t i = 0; i < animals->size(); ++i) {
            const AnimalInfoData& a = (*animals)[i];
            // The first entry comes out like {"bodyID": 3, "headID": 7, "count": 2}, and later
            // ones have a comma in front. In the format string, {} takes the count and the }}
            // after it closes the object.
            out += (i == 0 ? "{" : ", {") + AnimalJson(a.bodyID(), a.headID()) +
                   fmt::format(", \"count\": {}}}", a._count);
        }
        return out + "]}";
    }
    if (root->name() == "SavedSettings") {
        auto s = SavedSettings::FromNrbf(graph);
        if (!s) return "null";
        // Volumes and positions go through FloatText, since a NaN or infinity formatted directly
        // would make the document invalid JSON.
        std::string out = fmt::format("{{\"class\": \"SavedSettings\", \"graphicQuality\": {}, \"audioVolume\": {}, ",
                                      s->graphicQuality, FloatText(s->audioVolume, true));
        out += "\"onlinePassworld\": " + Quoted(s->onlinePassworld) +
               fmt::format(
                   ", \"currentArmySlot\": {}, \"musicVolume\": {}, \"menuTutorialDone\": {}, "
                   "\"ratedOnSteam\": {}, \"deployedArmy\": [",
                   s->currentArmySlot, FloatText(s->musicVolume, true), s->menuTutorialDone, s->ratedOnSteam);
        for (std::size_t i = 0; i < s->deployedArmy.size(); ++i) {
            const DeployedUnit& u = s->deployedArmy[i];
            out += (i == 0 ? "{" : ", {") + AnimalJson(u.body(), u.head()) +
                   fmt::format(", \"posX\": {}, \"posY\": {}, \"posZ\": {}}}", FloatText(u.posX, true),
                               FloatText(u.posY, true), FloatText(u.posZ, true));
        }
        return out + "]}";
    }
    if (root->name() == "SandboxLevelData") {
        auto level = SandboxLevelData::FromNrbf(graph);
        if (!level) return "null";
        const std::string_view mapName = PlacerStateTypeName(level->map);
        std::string out = "{\"class\": \"SandboxLevelData\", \"author\": " + Quoted(level->author) +
                          fmt::format(", \"ownerID\": {}, \"levelName\": ", level->ownerID) + Quoted(level->levelName) +
                          ", \"date\": " + Quoted(level->date) +
                          fmt::format(", \"map\": {}, \"mapName\": ", static_cast<int32_t>(level->map)) +
                          (mapName.empty() ? "null" : Quoted(mapName)) +
                          fmt::format(
                              ", \"music_index\": {}, \"uploaded\": {}, \"gameVersionNeeded\": {}, "
                              "\"playable\": {}, \"fileName\": ",
                              level->music_index, level->uploaded, level->gameVersionNeeded, level->IsPlayable()) +
                          Quoted(level->fileName()) + ", \"ondate\": [";
        // Formations are given by number only, and a wave's place in the array stands for its
        // number.
        for (std::size_t w = 0; w < level->ondate.size(); ++w) {
            const Ondata& wave = level->ondate[w];
            out += (w == 0 ? "" : ", ") + fmt::format("{{\"enemyDeployment\": {}, \"enemyAnimals\": [",
                                                      static_cast<int32_t>(wave.enemyDeployment));
            for (std::size_t i = 0; i < wave.enemyAnimals.size(); ++i) {
                out +=
                    (i == 0 ? "{" : ", {") + AnimalJson(wave.enemyAnimals[i].bodyID, wave.enemyAnimals[i].headID) + "}";
            }
            out += "]}";
        }
        return out + "]}";
    }
    return "null";
}

}  // namespace

std::string RecordDump::JsonText(std::string_view text) { return Quoted(text); }

// The numbering has to be built before the writer that refers to it. Every object ends with a line
// break and RecordText starts with one, so a blank line separates the two parts.
std::string RecordDump::Text(const NrbfGraph& graph) {
    const Numbering numbering(graph);
    const TextWriter writer(numbering);
    if (numbering.order().empty()) return "no root object\n";
    std::string out = fmt::format("{} objects; root #1\n", numbering.order().size());
    for (const NrbfObject* object : numbering.order()) writer.Object(out, object);
    return out + RecordText(graph);
}

// The root's id is 1 whenever there is a root, so it is written as a constant. Without one, "root"
// is null and "objects" is an empty array.
std::string RecordDump::Json(const NrbfGraph& graph) {
    const Numbering numbering(graph);
    const JsonWriter writer(numbering);
    std::string out = "{\"root\": " + std::string(numbering.order().empty() ? "null" : "1") + ", \"objects\": [";
    for (std::size_t i = 0; i < numbering.order().size(); ++i) {
        out += (i == 0 ? "\n  " : ",\n  ") + writer.Object(numbering.order()[i]);
    }
    return out + "\n], \"record\": " + RecordJson(graph) + "}\n";
}

}  // namespace bw
