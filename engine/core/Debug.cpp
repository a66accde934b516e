/*
 * Sends log messages through one spdlog logger into a fan-out sink, which hands them to the
 * console, an optional file and the captures alive at that moment. The logger itself lets every
 * level through; filtering happens on the console sink, so quietening the console takes nothing
 * from the file or the captures. The shared state is built on first use, and file and capture
 * sinks join and leave the fan-out afterwards.
 */
#include "engine/core/Debug.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace bw {

namespace {

struct LogState {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> fanout = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::sinks::sink> file;
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        fanout->add_sink(console);
        logger = std::make_shared<spdlog::logger>("brawlwood", fanout);
        logger->set_level(spdlog::level::trace);
        // Warnings and worse are flushed at once, so they reach the file even if the process dies
        // soon after; info lines may wait in a buffer.
        logger->flush_on(spdlog::level::warn);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogRecord> records;
    // The mutex base_sink holds while it calls sink_it_; readers take it too, so they never see
    // records in the middle of a push from another thread.
    std::mutex& lock() { return mutex_; }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        LogLevel level = msg.level >= spdlog::level::err    ? LogLevel::Error
                         : msg.level == spdlog::level::warn ? LogLevel::Warning
                                                            : LogLevel::Info;
        // The payload is a view into the logger's own buffer, so the text is copied to outlive the
        // call.
        records.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

void Debug::Log(std::string_view message) { State().logger->info(message); }
void Debug::LogWarning(std::string_view message) { State().logger->warn(message); }
void Debug::LogError(std::string_view message) { State().logger->error(message); }

void Debug::SetConsoleLevel(LogLevel minimum) { State().console->set_level(ToSpd(minimum)); }

void Debug::SetConsoleEnabled(bool enabled) {
    // Enabling sets the level to trace, which replaces a minimum chosen earlier with
    // SetConsoleLevel.
    State().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

void Debug::SetLogFile(const std::string& path) {
    auto& state = State();
    // The old file leaves the fan-out before a new one joins, so messages never go to two files.
    // An empty path stops here, with file logging off.
    if (state.file) state.fanout->remove_sink(state.file);
    state.file.reset();
    if (path.empty()) return;
    try {
        // The true truncates an existing file. If opening throws, state.file stays null and the
        // warning below goes to the sinks that remain.
        state.file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        state.fanout->add_sink(state.file);
    } catch (const spdlog::spdlog_ex& e) {
        LogWarning(fmt::format("Cannot write the log file {}: {}", path, e.what()));
    }
}

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { State().fanout->add_sink(sink_); }

// The fan-out shares ownership of the sink, so without this it would go on collecting after the
// capture is gone.
LogCapture::~LogCapture() { State().fanout->remove_sink(sink_); }

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(sink_->lock());
    return sink_->records;
}

bool LogCapture::Contains(std::string_view fragment) const {
    auto all = Records();
    return std::any_of(all.begin(), all.end(),
                       [&](const LogRecord& r) { return r.message.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    auto all = Records();
    return std::any_of(all.begin(), all.end(), [&](const LogRecord& r) {
        return r.level == level && r.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    auto all = Records();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const LogRecord& r) { return r.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->lock());
    sink_->records.clear();
}

}  // namespace bw
