// Measures how long the game's frames take once a battle's fight has begun: skips a few frames for the
// first draws to settle, times the next ones with the wall clock (whole frames, drawing included),
// prints their mean and percentiles and quits. The game's --frame-times option adds it.
#pragma once

#include "engine/core/Component.h"

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bw {

struct FrameTimeSummary {
    int frames = 0;
    double meanMs = 0.0;
    double p50Ms = 0.0;
    double p95Ms = 0.0;
    double p99Ms = 0.0;
    double maxMs = 0.0;

    // One line, `frames=N mean_ms=… p50_ms=… p95_ms=… p99_ms=… max_ms=…`, for scripts to read.
    std::string Line() const;
};

class FrameTimeProbe : public Component {
public:
    FrameTimeProbe() = default;
    FrameTimeProbe(const FrameTimeProbe&) = default;

    int framesToTime = 300;
    int settleFrames = 10;  // after the fight starts: the first meshes and texts go up to the device

    // Nearest-rank percentiles of frame lengths in milliseconds; all zero for none.
    static FrameTimeSummary Summarize(std::span<const double> frameMs);

    const std::optional<FrameTimeSummary>& summary() const { return summary_; }

protected:
    void Update() override;

private:
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> last_;
    int settled_ = 0;
    std::vector<double> frameMs_;
    std::optional<FrameTimeSummary> summary_;
};

}  // namespace bw
