// A small persisted store of named settings (ints, floats, texts), kept in the data directory.
// Every change is written at once, so nothing is lost when the game is closed abruptly.
#pragma once

#include <string>
#include <string_view>

namespace bw {

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static std::string FilePath();
    // Forget what was read, so the next call reads the file again (a new data directory, a test).
    static void Unload();
};

}  // namespace bw
