#include "engine/platform/FileSystem.h"

#include "engine/core/Debug.h"

#include <spdlog/fmt/fmt.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>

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
    std::error_code made;
    fs::create_directories(path, made);
    std::error_code checked;
    if (fs::is_directory(path, checked)) return true;
    // The check clears its own code for a missing path, so the reason is the one creating gave.
    const std::string why = made ? made.message() : checked ? checked.message() : "something else is there";
    Debug::LogErrorf("Cannot create folder {}: {}", path, why);
    return false;
}

std::optional<std::vector<uint8_t>> FileSystem::ReadAllBytes(const std::string& path) {
    auto bytes = ReadRegularFile(path, std::numeric_limits<std::size_t>::max());
    if (!bytes) {
        Debug::LogWarningf("Cannot read {}: {}", path, bytes.error());
        return std::nullopt;
    }
    return std::move(bytes).value();
}

Result<std::vector<uint8_t>> FileSystem::ReadRegularFile(const std::string& path, std::size_t limit) {
    // Looked at before opening, since opening some devices does something by itself; then opened
    // without waiting and looked at again, so a pipe put in the file's place meanwhile is refused
    // too instead of blocking the reader until someone writes to it.
    std::error_code ec;
    if (fs::exists(path, ec) && !Exists(path)) return Fail(path + " is not a regular file");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fail("cannot open " + path + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fail(path + " is not a regular file");
    }
    std::vector<uint8_t> bytes;
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), limit));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Fail("cannot read " + path + ": " + std::strerror(error));
        }
        if (n == 0) break;  // the file shrank since it was measured
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

namespace {
// False with errno set on failure.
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

std::string FolderOf(const std::string& path) {
    const std::string dir = fs::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

// Temporary files of this target that a process which no longer runs left behind (killed mid-save).
// Only names of the form WriteAtomic makes are touched, and only the names themselves are removed.
void RemoveLeftovers(const std::string& path) {
    const std::string prefix = fs::path(path).filename().string() + ".tmp.";
    const std::string dir = FolderOf(path);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        char* end = nullptr;
        const long pid = std::strtol(rest.c_str(), &end, 10);
        if (pid <= 0 || end == rest.c_str() || *end != '.' || pid == static_cast<long>(::getpid())) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink(entry.path().c_str());
    }
}
}  // namespace

bool FileSystem::WriteInPlace(const std::string& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogErrorf("Cannot open {} for writing: {}", path, std::strerror(errno));
        return false;
    }
    const bool ok = WriteAll(fd, bytes);
    const int error = errno;
    ::close(fd);
    if (!ok) Debug::LogErrorf("Writing {} failed: {}", path, std::strerror(error));
    return ok;
}

std::string FileSystem::TemporaryName(const std::string& path, int attempt) {
    // The process, a running count and random bits: no name repeats, and none can be guessed.
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937_64 random{std::random_device{}()};
    return fmt::format("{}.tmp.{}.{}.{}.{:016x}", path, ::getpid(), counter++, attempt, random());
}

Status FileSystem::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteAtomic(path, bytes, &FileSystem::TemporaryName);
}

Status FileSystem::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                               const TemporaryNames& names) {
    const auto failed = [&](std::string why) -> Status {
        Debug::LogErrorf("Saving {} failed: {}", path, why);
        return Fail(std::move(why));
    };
    // A fresh file of our own: never one that is already there, never through a link.
    constexpr int kAttempts = 16;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
        temp = names(path, attempt);
        do {
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return failed("cannot create a temporary file beside it: " + std::string(std::strerror(errno)));

    std::string why;
    if (!WriteAll(fd, bytes)) {
        why = std::string("cannot write it: ") + std::strerror(errno);
    } else if (::fsync(fd) != 0) {
        why = std::string("cannot flush it to disk: ") + std::strerror(errno);
    }
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && why.empty()) why = std::string("cannot finish writing it: ") + std::strerror(errno);
    if (why.empty() && ::rename(temp.c_str(), path.c_str()) != 0)
        why = std::string("cannot put it in place: ") + std::strerror(errno);
    if (!why.empty()) {
        ::unlink(temp.c_str());
        return failed(why);
    }

    // Make the rename itself durable. The new file is in place either way, so a folder that
    // cannot be flushed is only worth a warning.
    const std::string dir = FolderOf(path);
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0 || ::fsync(dfd) != 0)
        Debug::LogWarningf("The folder of {} cannot be flushed to disk: {}", path, std::strerror(errno));
    if (dfd >= 0) ::close(dfd);
    RemoveLeftovers(path);
    return Ok();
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
