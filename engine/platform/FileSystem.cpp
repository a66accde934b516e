#include "engine/platform/FileSystem.h"

#include "engine/core/Debug.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace bw {

bool FileSystem::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileSystem::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileSystem::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (fs::is_directory(path, ec)) return true;
    Debug::LogErrorf("Cannot create folder {}: {}", path, ec.message());
    return false;
}

std::optional<std::vector<uint8_t>> FileSystem::ReadAllBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogWarningf("Cannot open {} for reading", path);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogWarningf("Reading {} failed", path);
        return std::nullopt;
    }
    return bytes;
}

namespace {
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

bool FileSystem::WriteInPlace(const std::string& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogErrorf("Cannot open {} for writing: {}", path, std::strerror(errno));
        return false;
    }
    const bool ok = WriteAll(fd, bytes);
    ::close(fd);
    if (!ok) Debug::LogErrorf("Writing {} failed", path);
    return ok;
}

bool FileSystem::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogErrorf("Cannot open {} for writing: {}", temp, std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        Debug::LogErrorf("Saving {} failed: {}", path, std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string dir = fs::path(path).parent_path().string();
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool FileSystem::Delete(const std::string& path) {
    std::error_code ec;
    if (fs::remove(path, ec)) return true;
    if (ec) Debug::LogWarningf("Cannot delete {}: {}", path, ec.message());
    return false;
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    Debug::LogWarningf("Cannot rename {} to {}: {}", from, to, ec.message());
    return false;
}

bool FileSystem::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative glob with backtracking on the last '*'.
    size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> FileSystem::ListFiles(const std::string& directory, std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(directory, ec);
    if (ec) {
        Debug::LogWarningf("Cannot list {}: {}", directory, ec.message());
        return names;
    }
    for (const auto& entry : it) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace bw
