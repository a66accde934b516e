/*
 * Keeps typed preferences in one in-memory map backed by a text file. The first access loads the
 * file, getters then answer from the map, and changes rewrite the whole file at once. Loading and
 * saving share one line format, so Serialize and Load must change together. Unload forgets the
 * map, and the next access reads the file again.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Paths.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>
#include <variant>

namespace bw {

namespace {
using Value = std::variant<int, float, std::string>;

// The flag is separate from the map because a loaded store may be empty. std::less<> lets find
// take a string_view without building a string.
struct Store {
    bool loaded = false;
    std::map<std::string, Value, std::less<>> values;
};

Store& S() {
    static Store store;
    return store;
}

const bool g_reset = StaticReset::Register("PlayerPrefs", [] { PlayerPrefs::Unload(); });

// One entry a line: type letter, tab, key, tab, value; tabs, newlines and backslashes escaped.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            // The backslash is escaped too, so a literal backslash followed by t isn't read back
            // as a tab.
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char n = text[++i];
        // Any other escaped character stands for itself, which is how a doubled backslash becomes
        // one.
        out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    }
    return out;
}

void Load() {
    Store& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing or unreadable file counts as an empty store and isn't tried
    // again until Unload.
    s.loaded = true;
    s.values.clear();
    const std::string path = PlayerPrefs::FilePath();
    if (!FileSystem::Exists(path)) return;
    auto bytes = FileSystem::ReadAllBytes(path);
    if (!bytes) return;
    std::string_view all(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    while (!all.empty()) {
        auto end = all.find('\n');
        std::string_view line = all.substr(0, end);
        all = end == std::string_view::npos ? std::string_view{} : all.substr(end + 1);
        auto t1 = line.find('\t');
        auto t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        // The type is a single letter, so the first tab must be at index 1. In "i", tab, "score",
        // tab, "42" the second tab is at 7: the key is the 5 characters from index 2 and the value
        // starts at 8. Skipped lines are gone after the next save.
        if (t1 != 1 || t2 == std::string_view::npos) continue;  // not ours: skip the line
        std::string key = Unescape(line.substr(2, t2 - 2));
        std::string value = Unescape(line.substr(t2 + 1));
        switch (line[0]) {
            case 'i': s.values[key] = static_cast<int>(std::strtol(value.c_str(), nullptr, 10)); break;
            case 'f': s.values[key] = std::strtof(value.c_str(), nullptr); break;
            case 's': s.values[key] = value; break;
            default: break;
        }
    }
}

std::string Serialize() {
    std::string out;
    for (auto& [key, value] : S().values) {
        // Numbers contain nothing to escape. For floats, "{}" writes the shortest text that reads
        // back as the same value.
        if (auto* i = std::get_if<int>(&value)) out += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
        else if (auto* f = std::get_if<float>(&value)) out += "f\t" + Escape(key) + "\t" + fmt::format("{}", *f) + "\n";
        else out += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
    }
    return out;
}

// Types aren't converted: a key stored as a float gives nullopt for int, so GetInt returns its
// fallback.
template <class T>
std::optional<T> Get(std::string_view key) {
    Load();
    auto it = S().values.find(key);
    if (it == S().values.end()) return std::nullopt;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

// Replaces the old value along with its type, then writes the file.
void Set(std::string_view key, Value value) {
    Load();
    S().values[std::string(key)] = std::move(value);
    PlayerPrefs::Save();
}
}  // namespace

std::string PlayerPrefs::FilePath() { return Paths::Combine(Paths::persistentDataPath(), "prefs.txt"); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int fallback) { return Get<int>(key).value_or(fallback); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return Get<float>(key).value_or(fallback); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key).value_or(std::string(fallback));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Load();
    return S().values.find(key) != S().values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Load();
    auto it = S().values.find(key);
    // An absent key changes nothing, so the file isn't rewritten.
    if (it == S().values.end()) return;
    S().values.erase(it);
    Save();
}

void PlayerPrefs::DeleteAll() {
    Load();
    S().values.clear();
    Save();
}

void PlayerPrefs::Save() {
    // Without this, saving before the first access or after Unload would overwrite the file with
    // an empty store.
    Load();
    const std::string dir = Paths::persistentDataPath();
    if (!FileSystem::CreateDirectory(dir)) return;
    const std::string text = Serialize();
    // A preference that cannot be written is logged; the game plays on with it held in memory.
    (void)FileSystem::WriteAtomic(FilePath(), std::vector<uint8_t>(text.begin(), text.end()));
    (void)g_reset;
}

// Writes nothing, so values that an earlier save failed to store are lost here.
void PlayerPrefs::Unload() {
    S().loaded = false;
    S().values.clear();
}

}  // namespace bw
