/*
 * Checks the on-screen message feed, from a single entry's colour and lifetime to how the list is
 * stacked, purged, carried over a session reset and hidden. Messages go in through static CTools
 * calls, the world is stepped in small frames, and the results are read either from the list or
 * from the labels the GUI recorder kept of the last frame. A check on drawn text therefore needs a
 * step after the change it looks for. Timings build on an entry's life of 7.5 s.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/Screen.h"
#include "game/battle/CTools.h"
#include "game/catalogue/ColorMess.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace bw {
namespace {

constexpr float kStep = 0.02f;

class MessageFeed : public test::WorldTest {
protected:
    void SetUp() override {
        // The expected y values in the tests are measured up from this height of 720.
        Screen::SetSize(1280, 720);
        world.Spawn("CTools")->AddComponent<CTools>();
        world.Step(kStep);
    }
    static const GuiRecorder& Recorder() { return *GuiSystem::Instance().recorder(); }
    // The rectangle the entry's own text (after its four outline copies) was drawn in last frame.
    static Rect TextRect(const std::string& text) {
        // Any other count, such as none for a hidden entry, gives a rectangle of -1s that fails
        // the position checks.
        const auto labels = Recorder().WithText(text);
        return labels.size() == 5 ? labels[4].rect : Rect(-1, -1, -1, -1);
    }
};

TEST_F(MessageFeed, AnEntryShowsItsColourThenFadesDuringItsLastSecond) {
    const Color colour(1.0f, 0.5f, 0.25f, 1.0f);
    const ColorMess entry("hello", colour);
    const float made = Time::time();
    EXPECT_FLOAT_EQ(entry.ttime, made + 7.5f);
    struct Case {
        float at;
        float alpha;
        bool over;
    };
    // In the later rows the alpha is the time left, not capped at 1: at 1.5 s it is 7.5 - 1.5 = 6,
    // and at 7 s it is 0.5. At exactly 7.5 s the entry is faded out but not yet over.
    const Case cases[] = {{0.5f, 1.0f, false}, {0.98f, 1.0f, false}, {1.5f, 6.0f, false},
                          {7.0f, 0.5f, false}, {7.5f, 0.0f, false},  {7.6f, 0.0f, true}};
    // The cases must stay in rising order, since time only runs forward. The 1e-4 slack absorbs
    // rounding in the summed steps; one step too many would shift a fading alpha by 0.02, well
    // past the tolerance.
    for (const Case& c : cases) {
        while (Time::time() < made + c.at - 1e-4f) world.Step(kStep);
        const Color now = entry.GetMessColor();
        EXPECT_NEAR(now.a, c.alpha, 1e-3f) << c.at;
        EXPECT_EQ(Color(now.r, now.g, now.b, 1), colour) << c.at;
        EXPECT_EQ(entry.IsOver(), c.over) << c.at;
    }
    EXPECT_EQ(entry.GetMess(), "hello");
}

TEST_F(MessageFeed, ASessionResetEmptiesTheFeedButForAWarningNotYetReadOut) {
    CTools::AddMessColor("plain", Color::white);
    CTools::AddLastingMessColor("warning", Color::red);
    world.StepSeconds(2.0f, kStep);
    CTools::SetsavedGraphicSetting();  // the next scene's session reset
    ASSERT_EQ(CTools::ColorMessList().size(), 1u);
    const ColorMess& carried = CTools::ColorMessList().front();
    EXPECT_EQ(carried.GetMess(), "warning");
    EXPECT_EQ(carried.color, Color::red);
    EXPECT_FLOAT_EQ(carried.ttime, Time::time() + 7.5f) << "its full time again in the new scene";
    // This is eight seconds after the warning was added, so on its first 7.5 s it would already be
    // over.
    world.StepSeconds(6.0f, kStep);
    EXPECT_EQ(TextRect("warning").height, 30.0f) << "still on screen six seconds into the new scene";

    // Once it has run its time it is gone like any other.
    world.StepSeconds(2.5f, kStep);
    EXPECT_TRUE(CTools::ColorMessList().empty());
    CTools::AddLastingMessColor("read", Color::red);
    // Just past 7.5 s the entry may still be waiting for the purge, so the reset itself has to
    // tell a finished warning from an unread one.
    world.StepSeconds(7.6f, kStep);
    CTools::SetsavedGraphicSetting();
    EXPECT_TRUE(CTools::ColorMessList().empty()) << "a warning that ran its time is not shown again";
}

TEST_F(MessageFeed, AnAbsentMessageIsIgnoredAndThePlainOneIsWhite) {
    CTools::AddMessColor(std::nullopt);
    CTools::AddMessColor(std::nullopt, Color::red);
    EXPECT_TRUE(CTools::ColorMessList().empty());
    CTools::AddMessColor("saved");
    CTools::AddMessColor(std::string("refused"), Color::red);
    ASSERT_EQ(CTools::ColorMessList().size(), 2u);
    EXPECT_EQ(CTools::ColorMessList()[0].color, Color::white);
    EXPECT_EQ(CTools::ColorMessList()[1].GetMess(), "refused");
    EXPECT_EQ(CTools::ColorMessList()[1].color, Color::red);
}

TEST_F(MessageFeed, EntriesStackUpFromTheBottomAndANewOneSlidesTheOthersUp) {
    for (int i = 0; i < 9; ++i) CTools::AddMessColor("m" + std::to_string(i));
    world.StepSeconds(2.0f, kStep);
    // The newest, m8, sits at 675 and each older one 25 higher, up to m0 at 475.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(TextRect("m" + std::to_string(i)).y, 720 - 45 - 25 * (8 - i), 0.5f) << i;

    CTools::AddMessColor("new", Color::yellow);
    world.Step(kStep);
    EXPECT_GT(TextRect("new").y, 720 - 45) << "it starts low and slides into place";
    world.StepSeconds(0.4f, kStep);
    EXPECT_NEAR(TextRect("new").y, 720 - 45, 0.5f);
    EXPECT_NEAR(TextRect("m8").y, 720 - 70, 0.5f) << "the previous newest moved up 25";
    EXPECT_NEAR(TextRect("m0").y, 720 - 45 - 25 * 9, 0.5f);

    const auto labels = Recorder().WithText("new");
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[4].rect.x, 20.0f);
    EXPECT_EQ(labels[4].rect.width, 500.0f);
    EXPECT_EQ(labels[4].rect.height, 30.0f);
    EXPECT_EQ(labels[4].fontSize, 30);
    EXPECT_EQ(labels[4].alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(labels[4].textColor, Color::yellow);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(labels[i].textColor, Color::black);
}

TEST_F(MessageFeed, AnExpiredEntryIsPurgedWithinHalfASecondAndTheStackSlidesDown) {
    CTools::AddMessColor("old");
    world.StepSeconds(3.0f, kStep);
    CTools::AddMessColor("young");
    // Taken now, because index 0 becomes the young entry once the old one is purged.
    const float expiry = CTools::ColorMessList()[0].ttime;
    world.StepSeconds(1.0f, kStep);
    const float youngBefore = TextRect("young").y;
    EXPECT_NEAR(youngBefore, 720 - 45, 0.5f);

    float removedAt = -1.0f;
    while (Time::time() < expiry + 1.0f) {
        world.Step(kStep);
        if (removedAt < 0.0f && CTools::ColorMessList().size() == 1) removedAt = Time::time();
        // Up to and including the expiry time both entries must still be listed.
        if (Time::time() <= expiry) {
            ASSERT_EQ(CTools::ColorMessList().size(), 2u);
        }
    }
    ASSERT_GT(removedAt, expiry);
    EXPECT_LE(removedAt, expiry + 0.5f + kStep);
    EXPECT_EQ(CTools::ColorMessList()[0].GetMess(), "young");
    EXPECT_NEAR(TextRect("young").y, 720 - 45, 0.5f) << "the stack settles again with one entry";
    EXPECT_TRUE(Recorder().WithText("old").empty());
}

TEST_F(MessageFeed, TheFeedFadesItsOutlineAndHidesWhilePaused) {
    CTools::AddMessColor("fading", Color::red);
    // Half a second of life is left, so the alpha should be near 0.5.
    world.StepSeconds(7.0f, kStep);
    const auto labels = Recorder().WithText("fading");
    ASSERT_EQ(labels.size(), 5u);
    const float alpha = labels[4].textColor.a;
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    EXPECT_NEAR(labels[0].textColor.a, alpha, 1e-5f) << "the outline fades with the text";

    CTools::isPaused = true;
    // The recorder needs a new frame to show the change. At about 7.02 s the entry has not
    // expired, so its absence comes from the pause.
    world.Step(kStep);
    EXPECT_TRUE(Recorder().WithText("fading").empty());
}

}  // namespace
}  // namespace bw
