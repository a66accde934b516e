/*
 * Checks the loading animation: which set of sprites a showing uses, and when its frames change.
 * Switching the panel's object on moves it to the next set, and stepping the world then advances
 * the frame within that set. The tests name each sprite after its set and frame, so the shown name
 * reveals both counters at once.
 */
#include "game/shell/LoadingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

constexpr float kFrame = 0.025f;

class Loading : public test::WorldTest {
protected:
    // A hidden panel with `sets` sets of `frames` named frames ("set/frame").
    LoadingPanel* Spawn(int sets, int frames) {
        GameObject* object = world.Spawn("LoadingPanel");
        // Hidden before the component is added, so the test's first SetActive(true) counts as the
        // first showing.
        object->SetActive(false);
        auto* panel = object->AddComponent<LoadingPanel>();
        panel->loadingSprite = world.Spawn("sprite", object)->AddComponent<Image>();
        for (int s = 0; s < sets; ++s) {
            LoadingSpriteArray set;
            // A new set already has ten empty slots; resizing leaves exactly the frames asked for,
            // so the wrap never lands on an empty one.
            set.sprites.resize(static_cast<size_t>(frames));
            for (int f = 0; f < frames; ++f) {
                auto sprite = std::make_shared<Sprite>();
                sprite->name = std::to_string(s) + "/" + std::to_string(f);
                set.sprites[static_cast<size_t>(f)] = sprite;
            }
            panel->spritesArray.push_back(set);
        }
        return panel;
    }
    static std::string Shown(const LoadingPanel* panel) {
        // An image without a sprite reads as an empty name, which lets a test compare before
        // anything has been shown.
        const auto& sprite = panel->loadingSprite->sprite();
        return sprite ? sprite->name : "";
    }
};
using LoadingPanelTest = Loading;

TEST_F(LoadingPanelTest, ASetStartsWithTenEmptySlots) {
    EXPECT_EQ(LoadingSpriteArray().sprites.size(), 10u);
    EXPECT_EQ(LoadingSpriteArray().sprites[0], nullptr);
}

TEST_F(LoadingPanelTest, EachShowingMovesOnToTheNextSetSoTheFirstLoadingShowsSetOne) {
    LoadingPanel* panel = Spawn(3, 4);
    std::vector<std::string> firstFrames;
    for (int showing = 0; showing < 4; ++showing) {
        panel->gameObject()->SetActive(true);
        world.Step(kFrame);
        firstFrames.push_back(Shown(panel));
        panel->gameObject()->SetActive(false);
        // 100 ms is more than the 75 ms between changes, so the next showing changes frame on its
        // very first step.
        world.Step(0.1f);  // long enough for the next frame change to be due
    }
    // The frame counter carries on across showings; the set wraps round after the last.
    EXPECT_EQ(firstFrames, (std::vector<std::string>{"1/0", "2/1", "0/2", "1/3"}));
}

TEST_F(LoadingPanelTest, FramesChangeEvery75MillisecondsAndWrapAtTheEndOfTheSet) {
    LoadingPanel* panel = Spawn(2, 3);
    panel->gameObject()->SetActive(true);
    std::vector<std::string> seen;
    std::vector<float> changedAt;
    for (int frame = 1; frame <= 45; ++frame) {  // 0.45 s at 10 ms a frame
        world.Step(0.01f);
        // Notes a frame only when the name differs from the last one, so both lists hold changes
        // rather than samples.
        if (seen.empty() || seen.back() != Shown(panel)) {
            seen.push_back(Shown(panel));
            changedAt.push_back(0.01f * static_cast<float>(frame));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1/0", "1/1", "1/2", "1/0", "1/1", "1/2"}));
    // With 10 ms steps, 75 ms have first passed on the eighth step, so changes come 80 ms apart:
    // steps 1, 9, 17, 25, 33 and 41. The tolerance is about half a step, which rules out gaps of
    // 70 or 90 ms.
    for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 0.08f, 0.0051f);
}

TEST_F(LoadingPanelTest, APanelWithoutSetsShowsNothingAndDoesNotFail) {
    LoadingPanel* panel = Spawn(0, 0);
    panel->gameObject()->SetActive(true);
    world.StepFrames(5, kFrame);
    EXPECT_EQ(Shown(panel), "");
    // With no sets there is nothing to wrap round, so the set index must stay where it was.
    EXPECT_EQ(panel->_index, 0);
}

}  // namespace
}  // namespace bw
