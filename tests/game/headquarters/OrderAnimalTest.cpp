// Ordering an animal in the real headquarters scene, booted as the game boots: the confirmation box,
// the draw by rarity, the charge and its threshold, the delivery box with its skip, and the question
// whether to keep or sell the new animal, with what each answer leaves in the real save files.
#include "content/headquarters/HeadquartersScene.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/CTools.h"
#include "game/headquarters/AnimalBox.h"
#include "game/headquarters/MainMenuCamera.h"
#include "game/headquarters/MenuGui.h"
#include "game/localization/Language.h"
#include "game/persistence/PersistenData.h"
#include "support/HeadlessWorld.h"
#include "support/StandIns.h"
#include "game/headquarters/MenuSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bw {
namespace {

using test::InMainMenu;
using test::Told;
constexpr float kDt = test::kMenuDt;

class OrderAnimal : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }

    void Boot() {
        ASSERT_TRUE(test::LoadHeadquarters(world));
        gui = MenuGui::instance();
        ASSERT_NE(gui, nullptr);
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) { return test::StepUntil(world, done, seconds); }
    static bool Asked() { return Menus()._sellKeepState == SellKeepState::waiting && MenuGui::instance()->statisticsOpen; }
    static void SetBalance(int32_t sp) { PersistenData::gameData->SP = sp; }
    static int32_t Balance() { return PersistenData::gameData->SP; }
    static int32_t OwnedCopies() {
        int32_t total = 0;
        for (const AnimalInfoData& record : PersistenData::myAnimals) total += record._count;
        return total;
    }
    static bool SkipSoundPlaying() {
        const auto* device = dynamic_cast<const NullAudioBackend*>(&AudioSystem::Get().backend());
        const CTools* tools = CTools::Find();
        if (!device || !tools || !tools->skip_cutscene) return false;
        const auto clips = device->clips();
        return std::any_of(clips.begin(), clips.end(), [&](const auto& clip) { return clip == tools->skip_cutscene; });
    }
    // Confirms an order and steps through the box (Space held from `skipAt` seconds after the box
    // shows, if given) until the question is asked. Whether the skip sound was heard on the way;
    // `boxShown` is when the box came up.
    bool OrderUntilAsked(std::optional<float> skipAt = std::nullopt, float* boxShown = nullptr) {
        ScriptedInput& input = InputSystem::Get().UseScripted();
        gui->OpenConfiurmBuyAnimal();
        world.StepFrames(20);
        gui->ConfirmBuyRandomAnimal();
        std::optional<float> start;
        bool heard = false;
        bool held = false;
        const float end = Time::unscaledTime() + 20.0f;
        while (!Asked() && Time::unscaledTime() < end) {
            if (!start && AnimalBox::instance()->model()->activeSelf()) start = Time::time();
            if (skipAt && start && !held && Time::time() - *start >= *skipAt) {
                input.PressKey(KeyCode::Space);
                held = true;
            }
            world.Step(kDt);
            heard = heard || SkipSoundPlaying();
        }
        input.ReleaseKey(KeyCode::Space);
        if (boxShown) *boxShown = start.value_or(-1.0f);
        world.StepFrames(2);
        EXPECT_TRUE(Asked()) << "the question comes after the box";
        return heard;
    }
    void Answer(void (MenuGui::*answer)()) {
        (gui->*answer)();
        ASSERT_TRUE(StepUntil(InMainMenu, 20.0f));
    }

    test::HeadlessWorld world{31, test::HeadlessWorld::Start::game};
    MenuGui* gui = nullptr;
};

// Five species of rarities 1, 1, 2, 3, 5 weigh 5, 5, 4, 3, 1: each r falls to the first species whose
// running sum of weights exceeds it.
TEST_F(OrderAnimal, TheDrawWeighsEachSpeciesBySixLessItsRarity) {
    const std::vector<int32_t> rarities{1, 1, 2, 3, 5};
    EXPECT_EQ(MenuGui::TotalWeight(rarities), 18);
    struct Case {
        int32_t r;
        int32_t species;
    };
    for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{9, 1}, Case{10, 2}, Case{13, 2}, Case{14, 3},
                          Case{16, 3}, Case{17, 4}, Case{18, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(MenuGui::PickByWeight(rarities, c.r), c.species);
    }
    // Over the whole catalogue the commonest species come up far more often than the rarest.
    std::vector<int> drawn(35, 0);
    for (int i = 0; i < 2000; ++i) {
        const int32_t species = MenuGui::DrawRandomSpecies();
        ASSERT_GE(species, 0);
        ASSERT_LT(species, 35);
        ++drawn[static_cast<size_t>(species)];
    }
    int common = 0, rare = 0;
    for (int i = 0; i < 35; ++i) {
        if (CTools::GetAnimalStruct(i).rarity == 1) common = std::max(common, drawn[static_cast<size_t>(i)]);
        if (CTools::GetAnimalStruct(i).rarity == 5) rare = std::max(rare, drawn[static_cast<size_t>(i)]);
    }
    EXPECT_GT(common, rare);
}

// The order needs 5 SP and costs 50: 30 SP is enough and leaves nothing, 4 SP is refused with the
// box kept up and nothing changed.
TEST_F(OrderAnimal, AnOrderNeedsFiveSpAndCostsFiftyDownToNothing) {
    struct Case {
        int32_t balance;
        bool ordered;
        int32_t after;
    };
    for (const Case& c : {Case{4, false, 4}, Case{30, true, 0}, Case{120, true, 70}}) {
        SCOPED_TRACE(c.balance);
        SetBalance(c.balance);
        CTools::ColorMessList().clear();
        const int32_t owned = OwnedCopies();
        gui->OpenConfiurmBuyAnimal();
        world.StepFrames(20);
        EXPECT_TRUE(gui->boxConfirm->gameObject()->activeSelf());
        EXPECT_NEAR(gui->boxConfirm->anchoredPosition().y, 55.0f, 1e-3f);
        gui->ConfirmBuyRandomAnimal();
        if (!c.ordered) {
            world.StepFrames(30);
            EXPECT_TRUE(Told(Language::NeedFiveSpMessage(), Color::red));
            EXPECT_EQ(Balance(), c.after);
            EXPECT_TRUE(gui->boxConfirm->gameObject()->activeSelf()) << "the box stays";
            EXPECT_FALSE(MenuGui::menuBusy());
            gui->DeclineBuyRandomAnimal();
            EXPECT_FALSE(gui->boxConfirm->gameObject()->activeSelf());
            continue;
        }
        ASSERT_TRUE(StepUntil(Asked, 20.0f));
        EXPECT_EQ(Balance(), c.after);
        EXPECT_EQ(PersistenData::ReadGameData().SP, c.after) << "the charge is saved at once";
        EXPECT_TRUE(Told("50 SP " + Language::HasBeenRemovedText(), Color::white));
        Answer(&MenuGui::StatisticMenuKeep);
        EXPECT_EQ(OwnedCopies(), owned + 1);
    }
}

// The box opens round the drawn animal, watched from the box's spot; a skip is heeded only after
// 1.5 s and is answered by the skip sound only when it comes more than 1.5 s before the clip's end;
// the end of the box, skipped or not, is felt as one short high rumble.
TEST_F(OrderAnimal, TheDeliveryBoxOpensRoundTheAnimalAndASkipSoundsOnlyWhenEarly) {
    const auto& rumbles = world.world().Provide<RumbleOutput, test::RecordingRumble>()->rumbles;
    AnimalBox* box = AnimalBox::instance();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->modelAnimation(), nullptr);
    const float length = box->modelAnimation()->clip()->length();
    ASSERT_GT(length, 3.5f);
    struct Case {
        const char* name;
        std::optional<float> skipAt;
        bool skipSound;
    };
    for (const Case& c : {Case{"no skip", std::nullopt, false}, Case{"a skip in the first 1.5 s waits", 0.5f, true},
                          Case{"an early skip", 1.8f, true}, Case{"a late skip", length - 1.2f, false}}) {
        SCOPED_TRACE(c.name);
        SetBalance(500);
        float start = 0.0f;
        const size_t rumblesBefore = rumbles.size();
        const bool heard = OrderUntilAsked(c.skipAt, &start);
        EXPECT_EQ(heard, c.skipSound);
        ASSERT_EQ(rumbles.size(), rumblesBefore + 1) << "one rumble as the box ends";
        EXPECT_EQ(rumbles.back().first, RumbleOutput::FrequencyType::highFrequency);
        EXPECT_FLOAT_EQ(rumbles.back().second, 0.2f);
        const float took = Time::time() - start;
        if (!c.skipAt) {
            EXPECT_GT(took, length);
        } else {
            EXPECT_GT(took, 1.5f) << "not before 1.5 s";
            EXPECT_LT(took, length) << "cut short";
        }
        EXPECT_EQ(MainMenuCamera::instance()->state, AnimalBuyMixStateType::buyAnimalCutscene);
        EXPECT_TRUE(box->model()->activeSelf());
        ASSERT_EQ(box->output_animal_pos->childCount(), 1);
        const auto* unit = box->output_animal_pos->GetChild(0)->GetComponent<AnimalBody>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(static_cast<int32_t>(unit->animal), Menus().animalToSellBody) << "the panel shows the animal in the box";
        EXPECT_EQ(Menus().animalToSellBody, Menus().animalToSellHead) << "a pure animal";
        EXPECT_FALSE(unit->AlreadyEnable);
        EXPECT_EQ(unit->GetMovementBody(), nullptr);
        const AnimationState* state = box->modelAnimation()->GetState(box->modelAnimation()->clip()->name());
        EXPECT_NEAR(state->time(), length - 0.06f, 1e-3f) << "the box rests open";
        Answer(&MenuGui::StatisticMenuKeep);
        EXPECT_FALSE(box->model()->activeSelf());
        EXPECT_EQ(box->output_animal_pos->childCount(), 0);
        EXPECT_EQ(MainMenuCamera::instance()->state, AnimalBuyMixStateType::garage);
    }
}

// Holding the mouse over the new animal to skip the box neither picks it up nor drags it into the
// garage: only units placed in the garage are dragged.
TEST_F(OrderAnimal, HoldingTheMouseOverTheDeliveredAnimalLeavesItInTheBox) {
    ScriptedInput& input = InputSystem::Get().UseScripted();
    SetBalance(100);
    gui->OpenConfiurmBuyAnimal();
    world.StepFrames(20);
    gui->ConfirmBuyRandomAnimal();
    AnimalBox* box = AnimalBox::instance();
    ASSERT_TRUE(StepUntil([&] { return box->model()->activeSelf(); }, 5.0f));
    world.StepFrames(60);  // the camera settles on the box
    ASSERT_EQ(box->output_animal_pos->childCount(), 1);
    Transform* unit = box->output_animal_pos->GetChild(0);
    const Vector3 onScreen = Camera::main()->WorldToScreenPoint(unit->position() + Vector3(0.0f, 0.4f, 0.0f));
    input.MoveMouse(Vector2(onScreen.x, onScreen.y));
    world.StepFrames(2);
    input.PressMouseButton(0);
    for (int i = 0; i < 20; ++i) {
        input.MoveMouse(Vector2(onScreen.x - 40.0f * static_cast<float>(i), onScreen.y - 10.0f * static_cast<float>(i)));
        world.Step(kDt);
    }
    EXPECT_EQ(unit->parent(), box->output_animal_pos.get());
    EXPECT_LT(unit->localPosition().magnitude(), 1e-3f) << "still standing in the box";
    input.ReleaseMouseButton(0);
    ASSERT_TRUE(StepUntil(Asked, 20.0f));
    Answer(&MenuGui::StatisticMenuKeep);
}

// Selling needs at least 4 owned copies besides the new one: below that the question stays open.
// A sale pays the pair's rarity x 10 and is saved.
TEST_F(OrderAnimal, SellingTheNewAnimalNeedsFourOwnedCopiesAndPaysItsRarity) {
    PersistenData::myAnimals.clear();
    PersistenData::AddAnimalData(0, 0);
    PersistenData::AddAnimalData(0, 0);
    PersistenData::AddAnimalData(0, 0);
    SetBalance(50);
    OrderUntilAsked();
    CTools::ColorMessList().clear();
    gui->StatisticMenuSell();
    world.StepFrames(60);
    EXPECT_TRUE(Asked()) << "three owned copies: the question stays open";
    EXPECT_TRUE(Told(Language::TooFewAnimalsMessage(), Color::white));
    EXPECT_EQ(OwnedCopies(), 3);

    PersistenData::AddAnimalData(0, 0);
    const int32_t body = Menus().animalToSellBody;
    const int32_t price = CTools::Getrarity(body, body) * 10;
    Answer(&MenuGui::StatisticMenuSell);
    EXPECT_EQ(Balance(), price);
    EXPECT_EQ(PersistenData::ReadGameData().SP, price);
    EXPECT_TRUE(Told(std::to_string(price) + " SP " + Language::HasBeenAddedText(), Color::white));
    EXPECT_EQ(OwnedCopies(), 4) << "nothing added";
}

// A kept animal is in the save files at once: the game started again owns it, with the SP it cost gone.
TEST_F(OrderAnimal, AKeptAnimalSurvivesARestart) {
    SetBalance(75);
    OrderUntilAsked();
    const int32_t species = Menus().animalToSellBody;
    const int32_t before = PersistenData::CountOwned(species, species);
    CTools::ColorMessList().clear();
    Answer(&MenuGui::StatisticMenuKeep);
    EXPECT_TRUE(Told(Language::GetWarehouseMessage(CTools::GetNewName(static_cast<animalName>(species), static_cast<animalName>(species))),
                     Color::white));
    const int32_t owned = OwnedCopies();

    // Started again: nothing in memory, everything read back from the files.
    PersistenData::ResetStatics();
    PersistenData::myAnimals.clear();
    PersistenData::gameData.reset();
    PersistenData::settings.reset();
    CTools::deployedAnimals.clear();
    Boot();
    EXPECT_EQ(PersistenData::CountOwned(species, species), before + 1);
    EXPECT_EQ(OwnedCopies(), owned);
    EXPECT_EQ(Balance(), 25);
}

}  // namespace
}  // namespace bw
