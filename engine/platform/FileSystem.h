// The file operations the game needs, failing with a logged message and a false or empty result.
#pragma once

#include "engine/serialization/Result.h"

#include <cstdint>
#include <functional>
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
    // At most `limit` bytes of a regular file. Anything else (a folder, a pipe, a device) is refused
    // without being waited on.
    static Result<std::vector<uint8_t>> ReadRegularFile(const std::string& path, std::size_t limit);
    // Writes over the start of the file without cutting it short, as the game's old save writer did.
    static bool WriteInPlace(const std::string& path, const std::vector<uint8_t>& bytes);
    // Writes a temporary file beside the target, flushes it to disk and renames it over the target:
    // a crash leaves either the old file or the new one, never half of one. The temporary file is
    // made afresh under a name no one can plant a link at beforehand; on failure it is removed and
    // the reason is logged and returned.
    static Status WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    // The temporary names tried for `path`, attempt 0 first; another one is tried while a name is taken.
    using TemporaryNames = std::function<std::string(const std::string& path, int attempt)>;
    static Status WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes, const TemporaryNames& names);
    static std::string TemporaryName(const std::string& path, int attempt);
    static bool Delete(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    // File names (not paths) in `directory` matching a pattern with * and ?, sorted; subfolders are not searched.
    static std::vector<std::string> ListFiles(const std::string& directory, std::string_view pattern);
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace bw
