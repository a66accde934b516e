// The diagnostic log. Game code logs failures here and carries on; nothing reads it but people and tests.
#pragma once

#include <spdlog/fmt/fmt.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    template <class... Args>
    static void Logf(fmt::format_string<Args...> f, Args&&... args) {
        Log(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarningf(fmt::format_string<Args...> f, Args&&... args) {
        LogWarning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorf(fmt::format_string<Args...> f, Args&&... args) {
        LogError(fmt::format(f, std::forward<Args>(args)...));
    }

    // Console output below this level is dropped (captures still see everything).
    static void SetConsoleLevel(LogLevel minimum);
    static void SetConsoleEnabled(bool enabled);
    // Also write the log to a file (the game keeps one next to its saves).
    static void SetLogFile(const std::string& path);
};

struct LogRecord {
    LogLevel level;
    std::string message;
};

// Collects every message logged while it lives; tests use it to see what the game reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogRecord> Records() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear();

    struct Sink;

private:
    std::shared_ptr<Sink> sink_;
};

}  // namespace bw
