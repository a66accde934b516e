/*
 * Checks the frame timer in two parts: the arithmetic that turns a list of frame lengths into a
 * summary, and the component that gathers those lengths in a running scene. The component holds
 * back until the fight starts, lets some frames settle, times a set number, then logs the summary
 * and asks the application to quit.
 */
#include "game/shell/FrameTimeProbe.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "game/battle/CTools.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

using test::WorldTest;

TEST(FrameTimeSummary, ReadsMeanAndNearestRankPercentiles) {
    struct Case {
        const char* what;
        std::vector<double> ms;
        double mean, p50, p95, p99, max;
    };
    std::vector<double> hundred;
    // Percentiles read off by position would come out reversed unless Summarize orders the lengths
    // itself.
    for (int i = 100; i >= 1; --i) hundred.push_back(static_cast<double>(i));  // unsorted on purpose
    std::vector<double> hitch(99, 10.0);
    hitch.push_back(500.0);
    // Nearest rank picks an actual sample: for 2 and 4 ms the median is rank 1, so 2, and p95
    // rounds 1.9 up to rank 2, so 4. With 99 frames of 10 ms and one of 500 the mean is 1490 / 100
    // = 14.9, while p99 is rank 99 and still 10; the hitch shows in the maximum alone.
    const Case cases[] = {
        {"one frame", {7.0}, 7.0, 7.0, 7.0, 7.0, 7.0},
        {"two frames", {4.0, 2.0}, 3.0, 2.0, 4.0, 4.0, 4.0},
        {"1 to 100 ms", hundred, 50.5, 50.0, 95.0, 99.0, 100.0},
        {"one hitch in a hundred", hitch, 14.9, 10.0, 10.0, 10.0, 500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FrameTimeSummary s = FrameTimeProbe::Summarize(c.ms);
        EXPECT_EQ(s.frames, static_cast<int>(c.ms.size()));
        EXPECT_DOUBLE_EQ(s.meanMs, c.mean);
        EXPECT_DOUBLE_EQ(s.p50Ms, c.p50);
        EXPECT_DOUBLE_EQ(s.p95Ms, c.p95);
        EXPECT_DOUBLE_EQ(s.p99Ms, c.p99);
        EXPECT_DOUBLE_EQ(s.maxMs, c.max);
    }
    // No frames must give zeros rather than a division by zero or a read past the end.
    const FrameTimeSummary none = FrameTimeProbe::Summarize({});
    EXPECT_EQ(none.frames, 0);
    EXPECT_EQ(none.p99Ms, 0.0);
    EXPECT_EQ(FrameTimeProbe::Summarize(std::vector<double>{2.0, 4.0}).Line(),
              "frames=2 mean_ms=3.00 p50_ms=2.00 p95_ms=4.00 p99_ms=4.00 max_ms=4.00");
}

TEST_F(WorldTest, TheFrameTimerWaitsForTheFightThenTimesItsFramesAndQuits) {
    auto* probe = world.Spawn("FrameTimeProbe")->AddComponent<FrameTimeProbe>();
    probe->settleFrames = 3;
    probe->framesToTime = 5;
    // Twenty frames exceed the 3 + 5 the probe needs, so an empty summary here means it is waiting
    // for the fight.
    world.StepFrames(20);
    EXPECT_FALSE(probe->summary().has_value()) << "nothing is timed before the fight";
    EXPECT_FALSE(Application::isQuitting());

    CTools::fightStarted = true;
    // Three frames to settle (the last one starts the clock), then one length per frame.
    world.StepFrames(3 + 4);
    EXPECT_FALSE(probe->summary().has_value());
    EXPECT_FALSE(Application::isQuitting());
    world.Step();
    ASSERT_TRUE(probe->summary().has_value());
    EXPECT_EQ(probe->summary()->frames, 5);
    EXPECT_GE(probe->summary()->p50Ms, 0.0);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "Frame times: frames=5 "));
}

}  // namespace
}  // namespace bw
