// The file operations the game needs, failing with a logged message and a false or empty result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class FileSystem {
public:
    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    static bool CreateDirectory(const std::string& path);  // with missing parents; true if it exists after
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    // Writes over the start of the file without cutting it short, as the game's old save writer did.
    static bool WriteInPlace(const std::string& path, const std::vector<uint8_t>& bytes);
    // Writes a temporary file beside the target, flushes it to disk and renames it over the target:
    // a crash leaves either the old file or the new one, never half of one.
    static bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool Delete(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    // File names (not paths) in `directory` matching a pattern with * and ?, sorted; subfolders are not searched.
    static std::vector<std::string> ListFiles(const std::string& directory, std::string_view pattern);
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace bw
