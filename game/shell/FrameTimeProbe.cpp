#include "game/shell/FrameTimeProbe.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "game/battle/CTools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include <fmt/format.h>

namespace bw {

std::string FrameTimeSummary::Line() const {
    return fmt::format("frames={} mean_ms={:.2f} p50_ms={:.2f} p95_ms={:.2f} p99_ms={:.2f} max_ms={:.2f}", frames,
                       meanMs, p50Ms, p95Ms, p99Ms, maxMs);
}

FrameTimeSummary FrameTimeProbe::Summarize(std::span<const double> frameMs) {
    FrameTimeSummary s;
    if (frameMs.empty()) return s;
    std::vector<double> sorted(frameMs.begin(), frameMs.end());
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // Nearest rank: the smallest length that at least p of the frames do not exceed.
    const auto rank = [&](double p) {
        const auto k = static_cast<size_t>(std::ceil(p * static_cast<double>(n)));
        return sorted[std::clamp<size_t>(k, 1, n) - 1];
    };
    s.frames = static_cast<int>(n);
    s.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(n);
    s.p50Ms = rank(0.50);
    s.p95Ms = rank(0.95);
    s.p99Ms = rank(0.99);
    s.maxMs = sorted.back();
    return s;
}

void FrameTimeProbe::Update() {
    if (summary_ || !CTools::fightStarted) return;
    const Clock::time_point now = Clock::now();
    if (settled_ < settleFrames) {
        ++settled_;
        last_ = now;
        return;
    }
    // One frame is the time from this Update to the next: everything the loop did in between.
    if (last_) frameMs_.push_back(std::chrono::duration<double, std::milli>(now - *last_).count());
    last_ = now;
    if (static_cast<int>(frameMs_.size()) < framesToTime) return;
    summary_ = Summarize(frameMs_);
    const std::string line = summary_->Line();
    Debug::Log("Frame times: " + line);
    std::printf("frame-times %s\n", line.c_str());
    // What the battle holds in memory while it is drawn, and the most it held so far.
    std::printf("memory rss_kb=%ld hwm_kb=%ld\n", SystemInfo::processStatusKb("VmRSS"), SystemInfo::processStatusKb("VmHWM"));
    std::fflush(stdout);
    Application::Quit();
}

}  // namespace bw
