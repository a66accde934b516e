// The publisher layer in the game as started: in phone mode the front screen with its loading bar,
// the overlays that stay and the reward buttons of the canvas; on the desktop none of them; and the
// simulated host's pretend video that ends in the real reward.
#include "content/headquarters/HeadquartersScene.h"
#include "content/ui/StartScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalDeternalBuff.h"
#include "game/control/MobilePhoneUI.h"
#include "game/control/Player.h"
#include "game/publisher/ADManager.h"
#include "game/publisher/PhoneHost.h"
#include "game/publisher/QX_BgmManager.h"
#include "game/publisher/QX_CanvasController.h"
#include "game/publisher/QX_PausePanelManager.h"
#include "game/publisher/SimulatedHost.h"
#include "support/HeadlessWorld.h"
#include "tests/game/battle/FightFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

class PhoneMode : public ::testing::Test {
protected:
    test::HeadlessWorld world{5, test::HeadlessWorld::Start::game};
};

TEST_F(PhoneMode, TheFrontScreenLoadsWithItsBarAndHoldsTwoSeconds) {
    MobilePhoneUI::phoneMode = true;
    ASSERT_TRUE(SceneManager::LoadScene(ui::kStartScreenScene));
    world.StepFrames(2);
    QX_CanvasController* front = QX_CanvasController::instance();
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->HomePanel->activeSelf());
    EXPECT_FALSE(front->LoadingPanel->activeSelf());
    ASSERT_NE(QX_PausePanelManager::instance(), nullptr) << "the reminder comes with the front screen";
    EXPECT_NE(GameObject::Find(ADManager::kObjectName), nullptr);

    const float pressed = Time::unscaledTime();
    front->StartButton->Press();
    EXPECT_TRUE(front->LoadingPanel->activeSelf());
    float lastBar = 0.0f;
    bool stillAt = false;
    while (!front->PausePanel->activeSelf() && Time::unscaledTime() - pressed < 5.0f) {
        world.Step(1.0f / 60.0f);
        EXPECT_GE(front->LoadingSlider->value(), lastBar) << "the bar only grows";
        lastBar = front->LoadingSlider->value();
        if (lastBar >= 1.0f && Time::unscaledTime() - pressed < 1.9f) stillAt = stillAt || Time::timeScale() == 0.0f;
    }
    EXPECT_TRUE(stillAt) << "a quick load holds the game still until 2 s have passed";
    EXPECT_GE(Time::unscaledTime() - pressed, 2.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(lastBar, 1.0f);
    EXPECT_EQ(front->_infoText->text(), "进入游戏");
    EXPECT_NE(SceneManager::GetActiveScene()->name(), ui::kStartScreenScene) << "on to the start-up scene and beyond";
    EXPECT_FALSE(front->HomePanel->activeSelf());
}

// Phone mode's front screen, with scripted input and a pad connected before it opens.
struct PhoneFront {
    ScriptedInput* input = nullptr;
    int gamepad = 0;
    QX_CanvasController* front = nullptr;
    QX_PausePanelManager* reminder = nullptr;
};
PhoneFront OpenPhoneFront(test::HeadlessWorld& world) {
    MobilePhoneUI::phoneMode = true;
    PhoneFront opened;
    opened.input = &InputSystem::Get().UseScripted();
    opened.gamepad = opened.input->ConnectGamepad();
    if (!SceneManager::LoadScene(ui::kStartScreenScene)) return opened;
    world.StepFrames(2);
    opened.front = QX_CanvasController::instance();
    opened.reminder = QX_PausePanelManager::instance();
    return opened;
}

// The start button pressed, then the steps until the panel after the loading shows.
bool ShowTheEntryPanel(test::HeadlessWorld& world, QX_CanvasController& front) {
    front.StartButton->Press();
    const float pressed = Time::unscaledTime();
    while (!front.PausePanel->activeSelf() && Time::unscaledTime() - pressed < 5.0f) world.Step(1.0f / 60.0f);
    return front.PausePanel->activeSelf();
}

// The steps until the reminder's pause panel lets its button be pressed.
bool WaitForThePauseButton(test::HeadlessWorld& world, const QX_PausePanelManager& reminder) {
    const float shown = Time::unscaledTime();
    while (!reminder.PauseButton->interactable() && Time::unscaledTime() - shown < 3.0f) world.Step(1.0f / 60.0f);
    return reminder.PauseButton->interactable();
}

// Return or the pad's A alone, held for a frame and let go.
void PressAlone(test::HeadlessWorld& world, const PhoneFront& phone, bool pad) {
    if (pad) {
        phone.input->PressGamepadButton(phone.gamepad, GamepadButton::South);
        world.StepFrames(2);
        phone.input->ReleaseGamepadButton(phone.gamepad, GamepadButton::South);
        world.StepFrames(1);
    } else {
        phone.input->TapKey(KeyCode::Return);
        world.StepFrames(2);
    }
}

GameObject* Focused() {
    EventSystem* events = EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

// The front screen in phone mode, pressed with a key or a pad button alone: the start button has
// the focus from the first frame, so the loading begins.
void PressTheFrontScreenWith(test::HeadlessWorld& world, bool pad) {
    const PhoneFront phone = OpenPhoneFront(world);
    QX_CanvasController* front = phone.front;
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(front->HomePanel->activeSelf());
    PressAlone(world, phone, pad);
    EXPECT_TRUE(front->LoadingPanel->activeSelf()) << "the start button was pressed";
    EXPECT_FALSE(front->HomePanel->activeSelf());
}

TEST_F(PhoneMode, ReturnPressesTheFrontScreensStartButton) { PressTheFrontScreenWith(world, false); }
TEST_F(PhoneMode, ThePadsAPressesTheFrontScreensStartButton) { PressTheFrontScreenWith(world, true); }

// The reminder and its pause panel over the front screen, answered with a key or a pad button alone:
// each panel's button takes the focus as the panel shows, the pause panel's answers only once its
// 2 s wait is over, and the start button has the focus back when both are gone.
void AnswerTheReminderWith(test::HeadlessWorld& world, bool pad) {
    const PhoneFront phone = OpenPhoneFront(world);
    ASSERT_TRUE(phone.front && phone.reminder) << "the front screen with its reminder";
    QX_CanvasController* front = phone.front;
    QX_PausePanelManager* reminder = phone.reminder;
    ASSERT_EQ(Focused(), front->StartButton->gameObject());

    reminder->ShowTip();
    world.StepFrames(1);
    ASSERT_TRUE(reminder->TipPanel->activeInHierarchy());
    EXPECT_EQ(Focused(), reminder->TipButton->gameObject());
    PressAlone(world, phone, pad);
    EXPECT_FALSE(reminder->TipPanel->activeSelf()) << "the reminder's button was pressed";
    ASSERT_TRUE(reminder->PausePanel->activeInHierarchy());
    EXPECT_EQ(Focused(), reminder->PauseButton->gameObject());

    PressAlone(world, phone, pad);
    EXPECT_TRUE(reminder->PausePanel->activeSelf()) << "its button still waits";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(WaitForThePauseButton(world, *reminder));
    EXPECT_EQ(Focused(), reminder->PauseButton->gameObject()) << "the early press left the focus where it was";

    PressAlone(world, phone, pad);
    EXPECT_FALSE(reminder->PausePanel->activeSelf()) << "the pause panel's button was pressed";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Focused(), front->StartButton->gameObject()) << "the focus is back where it was";
    EXPECT_TRUE(front->HomePanel->activeSelf()) << "and no press reached the start button";
    EXPECT_FALSE(front->LoadingPanel->activeSelf());
}

TEST_F(PhoneMode, ReturnAnswersTheReminderAndItsPausePanel) { AnswerTheReminderWith(world, false); }
TEST_F(PhoneMode, ThePadsAAnswersTheReminderAndItsPausePanel) { AnswerTheReminderWith(world, true); }

// The front screen's panel after the loading ("进入游戏"), answered with a key or a pad button alone,
// however long it stays up while the headquarters opens behind it and chooses its own focus; once the
// panel is gone, that choice has the focus.
void CloseTheEntryPanelWith(test::HeadlessWorld& world, bool pad) {
    const PhoneFront phone = OpenPhoneFront(world);
    QX_CanvasController* front = phone.front;
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(ShowTheEntryPanel(world, *front));
    ASSERT_EQ(front->_infoText->text(), "进入游戏");
    world.StepFrames(2);
    EXPECT_EQ(Focused(), front->PauseButton->gameObject());
    world.StepSeconds(8.0f);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), headquarters::kMenuScene);
    ASSERT_TRUE(front->PausePanel->activeSelf());
    EXPECT_EQ(Focused(), front->PauseButton->gameObject()) << "the menu opening behind took it";
    PressAlone(world, phone, pad);
    EXPECT_FALSE(front->PausePanel->activeSelf()) << "the panel's button was pressed";
    GameObject* after = Focused();
    ASSERT_NE(after, nullptr) << "the menu's own choice has the focus back";
    EXPECT_TRUE(after->activeInHierarchy()) << after->name();
    EXPECT_NE(after, front->StartButton->gameObject()) << "not the hidden start button";
}

TEST_F(PhoneMode, ReturnClosesTheFrontScreensEntryPanel) { CloseTheEntryPanelWith(world, false); }
TEST_F(PhoneMode, ThePadsAClosesTheFrontScreensEntryPanel) { CloseTheEntryPanelWith(world, true); }

// The reminder coming up over the front screen's entry panel: the reminder's panels have the focus
// while they show, however many frames pass, and the entry panel has it back after them.
void AnswerTheReminderOverTheEntryPanelWith(test::HeadlessWorld& world, bool pad) {
    const PhoneFront phone = OpenPhoneFront(world);
    ASSERT_TRUE(phone.front && phone.reminder) << "the front screen with its reminder";
    QX_CanvasController* front = phone.front;
    QX_PausePanelManager* reminder = phone.reminder;
    ASSERT_TRUE(ShowTheEntryPanel(world, *front));

    reminder->ShowTip();
    world.StepFrames(30);
    EXPECT_EQ(Focused(), reminder->TipButton->gameObject());
    PressAlone(world, phone, pad);
    ASSERT_TRUE(reminder->PausePanel->activeSelf());
    ASSERT_TRUE(WaitForThePauseButton(world, *reminder));
    EXPECT_EQ(Focused(), reminder->PauseButton->gameObject());
    EXPECT_TRUE(front->PausePanel->activeSelf()) << "the entry panel waits under it";
    PressAlone(world, phone, pad);
    EXPECT_FALSE(reminder->PausePanel->activeSelf());
    world.StepFrames(2);
    EXPECT_EQ(Focused(), front->PauseButton->gameObject()) << "the entry panel's button has the focus back";
    PressAlone(world, phone, pad);
    EXPECT_FALSE(front->PausePanel->activeSelf());
}

TEST_F(PhoneMode, ReturnAnswersTheReminderOverTheEntryPanelAndThenThePanel) {
    AnswerTheReminderOverTheEntryPanelWith(world, false);
}
TEST_F(PhoneMode, ThePadsAAnswersTheReminderOverTheEntryPanelAndThenThePanel) {
    AnswerTheReminderOverTheEntryPanelWith(world, true);
}

// The other way round: the front screen's panel raised over the reminder has the focus while it
// shows, and the reminder's button has it back when it closes.
void CloseAPanelOverTheReminderWith(test::HeadlessWorld& world, bool pad) {
    const PhoneFront phone = OpenPhoneFront(world);
    ASSERT_TRUE(phone.front && phone.reminder) << "the front screen with its reminder";
    QX_CanvasController* front = phone.front;
    QX_PausePanelManager* reminder = phone.reminder;
    reminder->ShowTip();
    world.StepFrames(2);
    QX_CanvasController::ShowPausePanel("继续游戏");
    world.StepFrames(30);
    EXPECT_EQ(Focused(), front->PauseButton->gameObject());
    PressAlone(world, phone, pad);
    EXPECT_FALSE(front->PausePanel->activeSelf());
    EXPECT_TRUE(reminder->TipPanel->activeSelf()) << "the press reached the upper panel only";
    world.StepFrames(2);
    EXPECT_EQ(Focused(), reminder->TipButton->gameObject());
    PressAlone(world, phone, pad);
    EXPECT_FALSE(reminder->TipPanel->activeSelf());
    EXPECT_TRUE(reminder->PausePanel->activeSelf());
}

TEST_F(PhoneMode, ReturnClosesAPanelOverTheReminderAndThenAnswersTheReminder) {
    CloseAPanelOverTheReminderWith(world, false);
}
TEST_F(PhoneMode, ThePadsAClosesAPanelOverTheReminderAndThenAnswersTheReminder) {
    CloseAPanelOverTheReminderWith(world, true);
}

// The reward buttons are part of the canvas only in phone mode.
TEST(PhoneCanvas, CarriesTheRewardButtonsOnlyOnThePhone) {
    struct Case {
        bool phone;
        bool buttons;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        test::HeadlessWorld fresh{6, test::HeadlessWorld::Start::game};
        MobilePhoneUI::phoneMode = c.phone;
        GameObject* canvas = Resources::Load("Canvas");
        ASSERT_NE(canvas, nullptr);
        for (const char* name : {"ADCoin", "ADAnimal", "DeternalButton", "QX_EmailManager", "QX_Buttons"})
            EXPECT_EQ(canvas->transform()->Find(name) != nullptr, c.buttons) << name << " phone=" << c.phone;
        if (c.buttons) {
            EXPECT_NE(canvas->transform()->Find("DeternalButton/DeternalShade"), nullptr);
        }
    }
}

TEST_F(PhoneMode, TheDesktopFrontScreenHasNoPublisherOverlay) {
    MobilePhoneUI::phoneMode = false;
    ASSERT_TRUE(SceneManager::LoadScene(ui::kStartScreenScene));
    world.StepFrames(2);
    EXPECT_EQ(QX_CanvasController::instance(), nullptr);
    EXPECT_EQ(QX_PausePanelManager::instance(), nullptr);
    EXPECT_EQ(QX_BgmManager::instance(), nullptr) << "the desktop plays its own music only";
    EXPECT_EQ(GameObject::Find(ADManager::kObjectName), nullptr);
    EXPECT_NE(GameObject::Find("StartButton"), nullptr) << "the desktop's own start control";
}

class SimulatedHostTest : public test::FightTest {};

// A reward request shows the card for 3 s of real time with the game held still, then the reward
// arrives as the real host's callback would bring it.
TEST_F(SimulatedHostTest, TheCardCountsDownThenTheRewardArrives) {
    world.world().Provide<PhoneHost, SimulatedHost>();
    world.Spawn(ADManager::kObjectName)->AddComponent<ADManager>();
    AnimalBody* unit = Spawn(animalName::deer, animalName::deer, factionType::ally, 0, 0);
    ASSERT_NE(unit, nullptr);
    world.Spawn("Camera")->AddComponent<Player>()->animalSelected = unit;

    ASSERT_TRUE(world.world().Service<PhoneHost>()->Call("ADShowAward", {"1"}));
    GameObject* card = GameObject::Find(SimulatedAdvertCard::kObjectName);
    ASSERT_NE(card, nullptr);
    auto* shown = card->GetComponent<SimulatedAdvertCard>();
    EXPECT_NE(shown->Caption().find("not an advert"), std::string::npos);
    EXPECT_NE(shown->Caption().find("3 s"), std::string::npos);
    EXPECT_NE(shown->Caption().find("20 s of invulnerability"), std::string::npos) << "names what it grants";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    world.StepSeconds(2.8f);
    EXPECT_EQ(unit->GetComponent<AnimalDeternalBuff>(), nullptr) << "not before the countdown ends";
    world.StepSeconds(0.3f);
    EXPECT_NE(unit->GetComponent<AnimalDeternalBuff>(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    world.Step();
    EXPECT_EQ(GameObject::Find(SimulatedAdvertCard::kObjectName), nullptr);
}

// The card covers the whole screen and keeps its lines inside its middle panel, one under the other,
// at text sizes that follow the screen, from a small phone screen to a wide one.
TEST(SimulatedHostCard, FitsAndReadsOnEveryScreenShape) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1280, 720}, Case{640, 360}, Case{2400, 1080}, Case{720, 1280}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        test::HeadlessWorld world;
        Screen::SetSize(c.width, c.height);
        world.world().Provide<PhoneHost, SimulatedHost>();
        ASSERT_TRUE(world.world().Service<PhoneHost>()->Call("ADShowAward", {"3"}));
        world.Step();
        GuiRecorder* recorder = GuiSystem::Instance().recorder();
        ASSERT_NE(recorder, nullptr);
        const auto boxes = recorder->OfKind(GuiDrawKind::Box);
        const auto labels = recorder->OfKind(GuiDrawKind::Label);
        ASSERT_GE(boxes.size(), 2u);
        ASSERT_EQ(labels.size(), 4u);
        const Rect screen(0.0f, 0.0f, static_cast<float>(c.width), static_cast<float>(c.height));
        EXPECT_EQ(boxes[0].rect, screen) << "covers the game";
        ASSERT_TRUE(boxes[0].fill.has_value());
        EXPECT_FLOAT_EQ(boxes[0].fill->a, 1.0f);
        const Rect card = boxes[1].rect;
        EXPECT_GE(card.x, 0.0f);
        EXPECT_GE(card.y, 0.0f);
        EXPECT_LE(card.xMax(), screen.width);
        EXPECT_LE(card.yMax(), screen.height);
        float below = card.y;
        for (const GuiDrawCommand& label : labels) {
            SCOPED_TRACE(label.text);
            EXPECT_GE(label.rect.x, card.x);
            EXPECT_LE(label.rect.xMax(), card.xMax());
            EXPECT_GE(label.rect.y, below) << "overlaps the line above";
            EXPECT_LE(label.rect.yMax(), card.yMax());
            EXPECT_LE(static_cast<float>(label.fontSize), label.rect.height) << "taller than its line";
            EXPECT_GE(label.fontSize, 14) << "too small to read";
            below = label.rect.yMax();
        }
        EXPECT_EQ(labels[2].text, "Reward: +30 SP");
        for (size_t i = 2; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].rect.y, below) << "the bar sits under the text";
            EXPECT_LE(boxes[i].rect.yMax(), card.yMax());
        }
    }
}

}  // namespace
}  // namespace bw
