/*
 * Checks the texts and life bars drawn over units by reading the recorded GUI draw commands of the
 * latest frame. SetUp places a camera ten units in front of one enemy deer; a test then adds texts
 * or sets life, steps the world so the overlay pass runs, and looks the commands up by text or
 * kind. Texts age on the world clock but leave the list only during a pass, so the number of steps
 * matters as much as the time that has passed.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "tests/game/battle/TestSpecies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

constexpr float kStep = 0.02f;

// Draws one unit's life bar in every overlay pass, as the cameras do.
class LifeBarDrawer : public Component {
public:
    Ref<AnimalBody> unit;
    Rect rect;

protected:
    void OnGUI() override {
        // The check lets a pass run before a unit has been assigned.
        if (unit) unit->DrawAnimalLifeBar(rect);
    }
};

class UnitOverlay : public test::SpeciesTest {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        // The species has to be registered before SpawnUnit asks for it.
        Use({{.species = animalName::deer, .bodyLife = 100, .headLife = 100}});
        camera = SpawnCamera({0, 2, -10});
        unit = SpawnUnit(animalName::deer, animalName::deer, 0, 0, factionType::enemy);
        world.Step(kStep);
    }

    static const GuiRecorder& Recorder() { return *GuiSystem::Instance().recorder(); }
    static std::vector<GuiDrawCommand> Labels(const std::string& text) { return Recorder().WithText(text); }

    Camera* camera = nullptr;
    AnimalBody* unit = nullptr;
};

// The outline is four black copies at one-pixel diagonals, then the text itself.
void ExpectOutlined(const std::vector<GuiDrawCommand>& labels, const Rect& rect, Color colour, float alpha) {
    // Ends the helper before it indexes a list that is too short.
    ASSERT_EQ(labels.size(), 5u);
    // Compared in drawing order: the copies come first so that the coloured text, at index 4, lies
    // on top of them.
    const float offsets[4][2] = {{-1, 1}, {1, -1}, {1, 1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(labels[i].rect.x, rect.x + offsets[i][0], 1e-3f) << i;
        EXPECT_NEAR(labels[i].rect.y, rect.y + offsets[i][1], 1e-3f) << i;
        EXPECT_NEAR(labels[i].rect.width, rect.width, 1e-3f);
        EXPECT_NEAR(labels[i].rect.height, rect.height, 1e-3f);
        EXPECT_EQ(labels[i].textColor, Color(0, 0, 0, alpha)) << i;
    }
    EXPECT_NEAR(labels[4].rect.x, rect.x, 1e-3f);
    EXPECT_NEAR(labels[4].rect.y, rect.y, 1e-3f);
    EXPECT_EQ(labels[4].textColor, colour);
}

TEST_F(UnitOverlay, FloatingTextsRiseFadeAndSitCentredOverTheHead) {
    unit->AddDanmageTextList("12", Color::red, 0.5f, 20);
    const float made = Time::time();
    world.Step(kStep);
    // The share of its lifetime the text has used up: one step of 0.02 s out of 0.5 s gives 0.04.
    // Rise, fade and shrink all follow from it, here an opacity of 0.96 and a height of 58.4.
    const float p = (Time::time() - made) / 0.5f;
    ASSERT_GT(p, 0.0f);
    const Vector3 head = unit->headPosition->position();
    const Vector3 anchor = camera->WorldToScreenPoint(head + Vector3::up * (0.1f + p * 1.2f));
    // Screen points count up from the bottom and GUI rects down from the top, hence 720 - y.
    // Taking off 300 centres the 600 wide box. The top offset stays at 30 while the height shrinks
    // from 60 towards 20.
    const Rect expected(anchor.x - 300, 720 - anchor.y - 30, 600, 60 - 40 * p);
    const auto labels = Labels("12");
    ExpectOutlined(labels, expected, Color(1, 0, 0, 1 - p), 1 - p);
    EXPECT_EQ(labels[4].fontSize, 20);
    EXPECT_EQ(labels[4].alignment, TextAnchor::MiddleCenter);

    // About 0.22 s of the 0.5 s have passed by now, so the text is still alive to compare with the
    // earlier copy.
    world.StepSeconds(0.2f, kStep);
    const auto later = Labels("12");
    ASSERT_EQ(later.size(), 5u);
    EXPECT_LT(later[4].rect.y, labels[4].rect.y) << "rises";
    EXPECT_LT(later[4].textColor.a, labels[4].textColor.a) << "fades";
    EXPECT_LT(later[4].rect.height, labels[4].rect.height);
}

TEST_F(UnitOverlay, TextsThatRunOutTogetherLeaveOnePerPass) {
    unit->AddDanmageTextList("12", Color::red, 0.5f, 20);
    unit->AddDanmageTextList("7", Color::yellow, 0.5f, 20);
    unit->AddNoticeText("a notice", 17);
    ASSERT_EQ(unit->damageTextList.size(), 3u);
    EXPECT_EQ(unit->damageTextList[2]._color, Color::green) << "an enemy's notice reads green";
    EXPECT_FLOAT_EQ(unit->damageTextList[2]._duration, 4.0f);

    const float made = Time::time();
    world.Step(kStep);
    EXPECT_EQ(Labels("12").size(), 5u);
    EXPECT_EQ(Labels("7").size(), 5u);
    EXPECT_EQ(Labels("a notice").size(), 5u);
    // Stops on the very pass that removes a text; the limit of 100 frames keeps a text that never
    // expires from hanging the run.
    for (int frames = 0; unit->damageTextList.size() == 3 && frames < 100; ++frames) world.Step(kStep);
    EXPECT_GE(Time::time(), made + 0.5f - 1e-3f);
    EXPECT_LE(Time::time(), made + 0.5f + kStep + 1e-3f);
    ASSERT_EQ(unit->damageTextList.size(), 2u) << "the first expired text goes, and the pass ends there";
    // The notice has most of its 4 s left, but it comes after the removed entry and so misses this
    // pass.
    EXPECT_EQ(Labels("a notice").size(), 0u);
    EXPECT_EQ(unit->damageTextList[0].text, "7");
    // The second expired text costs another pass in the same way, and only the third pass gets
    // through to the notice.
    world.Step(kStep);
    ASSERT_EQ(unit->damageTextList.size(), 1u);
    EXPECT_EQ(Labels("a notice").size(), 0u);
    world.Step(kStep);
    EXPECT_EQ(unit->damageTextList.size(), 1u);
    EXPECT_EQ(Labels("a notice").size(), 5u);
}

TEST_F(UnitOverlay, NoTextIsDrawnBehindTheCameraWhilePausedOrWithTheOverlayOff) {
    unit->AddDanmageTextList("12", Color::red, 0.3f, 20);
    // The camera stands at z = -10 looking towards the deer at the origin, so half a turn puts the
    // deer behind it.
    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    world.Step(kStep);
    EXPECT_TRUE(Labels("12").empty());
    camera->transform()->SetRotation(Quaternion::identity);
    world.Step(kStep);
    EXPECT_EQ(Labels("12").size(), 5u);

    CTools::guiState = false;  // the pause menu's overlay switch
    world.Step(kStep);
    EXPECT_TRUE(Labels("12").empty());
    CTools::guiState = true;
    CTools::isPaused = true;
    // Longer than the text's 0.3 s, yet it stays listed, because removal happens in the overlay
    // pass and not on the clock alone.
    world.StepSeconds(0.5f, kStep);
    EXPECT_TRUE(Labels("12").empty());
    EXPECT_EQ(unit->damageTextList.size(), 1u) << "nothing expires while the overlay does not run";
    CTools::isPaused = false;

    // A text behind the camera still runs out.
    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    // One pass is enough: the text ran out during the pause, and its removal does not depend on
    // being visible.
    world.Step(kStep);
    EXPECT_TRUE(unit->damageTextList.empty());
}

TEST_F(UnitOverlay, TextsAreProjectedWithTheMainCameraWhicheverItIs) {
    GameObject* other = world.Spawn("battle camera");
    other->transform()->SetPosition({30, 2, 0});
    // From x = 30 a yaw of -90 degrees faces back along x to the deer at the origin.
    other->transform()->SetRotation(Quaternion::Euler(0, -90, 0));
    other->AddComponent<Camera>();
    // The battle camera takes over the tag, as it does when a battle opens.
    camera->gameObject()->SetTag("Untagged");
    other->SetTag("MainCamera");
    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0));  // the main one looks away
    unit->AddDanmageTextList("12", Color::red, 1.0f, 20);
    world.Step(kStep);
    // The old camera is still there but looks away, so labels appear only if the tagged one
    // projects them. Five and not ten means that two cameras do not draw the text twice.
    EXPECT_EQ(Labels("12").size(), 5u);
}

TEST_F(UnitOverlay, TheLifeBarShowsLifeInTheSideColour) {
    struct Case {
        factionType side;
        int life;
        Color bar;
    };
    const Case cases[] = {
        {factionType::enemy, 50, Color(0.45f, 0, 0, 1)},
        {factionType::ally, 25, Color(0, 0.45f, 0.2f, 1)},
        {factionType::none, 100, Color(0, 0.45f, 0.2f, 1)},
    };
    auto* drawer = world.Spawn("bars")->AddComponent<LifeBarDrawer>();
    drawer->unit = unit;
    drawer->rect = Rect(100, 50, 84, 14);
    for (const Case& c : cases) {
        unit->Setfaction(c.side);
        unit->currentpartlife = c.life;
        world.Step(kStep);
        const auto boxes = Recorder().OfKind(GuiDrawKind::Texture);
        // First the dark background over the whole rect, then the coloured part on top of it.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].rect, drawer->rect);
        ASSERT_TRUE(boxes[0].fill.has_value());
        EXPECT_EQ(*boxes[0].fill, Color(0, 0, 0, 0.4f));
        // The fill is inset by 2 on each side, leaving 84 - 4 = 80 by 14 - 4 = 10. Its width
        // follows life out of 100, so 50 gives 40 and 25 gives 20.
        EXPECT_EQ(boxes[1].rect, Rect(102, 52, 80.0f * static_cast<float>(c.life) / 100.0f, 10));
        ASSERT_TRUE(boxes[1].fill.has_value());
        EXPECT_EQ(*boxes[1].fill, c.bar);
        const auto number = Labels(std::to_string(c.life));
        // The number is laid out over the full rect and not the filled part, so it stays centred
        // as the bar shrinks.
        ExpectOutlined(number, drawer->rect, Color::white, 1.0f);
        EXPECT_EQ(number[4].fontSize, 12);
        EXPECT_EQ(number[4].alignment, TextAnchor::MiddleCenter);
    }
}

TEST_F(UnitOverlay, ADeadUnitsBarIsEmptyAndItsPixelIsNotRewritten) {
    auto* drawer = world.Spawn("bars")->AddComponent<LifeBarDrawer>();
    drawer->unit = unit;
    drawer->rect = Rect(10, 10, 60, 10);
    unit->currentpartlife = 0;
    world.Step(kStep);
    const auto first = Recorder().OfKind(GuiDrawKind::Texture);
    // With no life left the coloured part is not drawn at all, so the single box is the
    // background; the number 0 is still written.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(Labels("0").size(), 5u);
    // Kept to compare after three more frames: drawing the same colour again must reuse the
    // texture without applying its pixel anew.
    const uint64_t applied = first[0].texture->applyCount();
    world.StepFrames(3, kStep);
    const auto later = Recorder().OfKind(GuiDrawKind::Texture);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].texture, first[0].texture);
    EXPECT_EQ(later[0].texture->applyCount(), applied) << "the same colour asks for no new pixel";
}

}  // namespace
}  // namespace bw
