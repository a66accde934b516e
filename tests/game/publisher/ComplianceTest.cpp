// The publisher's compliance overlays: the healthy-gaming reminder and its pause panel, the pending
// callback of the pause panel, the counting reminder, the music switch and volume, the word list,
// the rating panel and the host-decided buttons.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/persistence/PersistenData.h"
#include "game/publisher/BadWordTest.h"
#include "game/publisher/HostButtons.h"
#include "game/publisher/HostCallbacks.h"
#include "game/publisher/PhoneHost.h"
#include "game/publisher/QX_BgmManager.h"
#include "game/publisher/QX_CanvasController.h"
#include "game/publisher/QX_PausePanelManager.h"
#include "game/publisher/RateGame.h"
#include "game/publisher/ScriptedHost.h"
#include "support/HeadlessWorld.h"
#include "tests/game/publisher/ReminderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

using Methods = std::vector<std::string>;

class ComplianceTest : public test::WorldTest {
protected:
    void SetUp() override { host = world.world().Provide<PhoneHost, ScriptedHost>(); }

    QX_PausePanelManager* Reminder(bool periodic = true) { return test::SpawnReminder(world, periodic); }

    ScriptedHost* host = nullptr;
};

// The reminder comes 45 s after the start and every 30 s after, by real time, the pause panel open
// or not.
TEST_F(ComplianceTest, TheReminderComesAt45SecondsAndThenEvery30) {
    QX_PausePanelManager* manager = Reminder();
    EXPECT_FALSE(manager->TipPanel->activeSelf());
    std::vector<int> shownAt;
    bool wasShown = false;
    const float start = Time::unscaledTime();
    while (Time::unscaledTime() - start < 110.0f) {
        world.Step(0.05f);
        const bool shown = manager->TipPanel->activeSelf();
        if (shown && !wasShown) {
            shownAt.push_back(static_cast<int>(Time::unscaledTime() - start + 0.5f));
            EXPECT_EQ(manager->TipPanelText->text(), "健康游戏提醒：请合理安排游戏时间。");
            manager->TipButton->Press();  // to the pause panel, which stops the game
            EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
        }
        wasShown = shown;
    }
    EXPECT_EQ(shownAt, (std::vector<int>{45, 75, 105}));
    EXPECT_EQ(host->Count("ShowOPPO"), 3);
    EXPECT_EQ(host->Count("ShowVIVO"), 3);
}

// The pause panel stops the game; its button cannot be pressed during its first 2 s of real time;
// continuing gives the game its time back.
TEST_F(ComplianceTest, ThePausePanelStopsTimeAndItsButtonWaitsTwoSeconds) {
    QX_PausePanelManager* manager = Reminder(false);
    manager->ShowTip();
    manager->OpenPause();
    EXPECT_TRUE(manager->PausePanel->activeSelf());
    EXPECT_FALSE(manager->TipPanel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    const float gameTime = Time::time();
    world.StepSeconds(1.9f);
    EXPECT_FALSE(manager->PauseButton->interactable());
    manager->PauseButton->Press();
    EXPECT_TRUE(manager->PausePanel->activeSelf()) << "not pressable yet";
    EXPECT_FLOAT_EQ(Time::time(), gameTime) << "the game stands still";
    world.StepSeconds(0.2f);
    EXPECT_TRUE(manager->PauseButton->interactable());
    manager->PauseButton->Press();
    EXPECT_FALSE(manager->PausePanel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The host's callback through the pause panel goes to the named object once the player continues,
// and only to a method registered for it.
TEST_F(ComplianceTest, APendingCallbackRunsOnContinueOnlyThroughTheRegistry) {
    QX_PausePanelManager* manager = Reminder(false);
    GameObject* target = world.Spawn(PolicyManager::kObjectName);
    target->AddComponent<Button>();
    target->AddComponent<PolicyManager>();

    manager->ShowTip(target, "setPolicy", "-1", "隐私政策已更新");
    EXPECT_EQ(target->name(), "QX_PolicyManager_HBQX");
    EXPECT_TRUE(manager->TipPanel->activeSelf());
    EXPECT_EQ(manager->TipPanelText->text(), "隐私政策已更新");
    manager->ShowTip();
    EXPECT_EQ(manager->TipPanelText->text(), "隐私政策已更新") << "the reminder waits for the callback";

    manager->TipButton->Press();
    world.StepSeconds(2.1f);
    manager->PauseButton->Press();
    EXPECT_TRUE(target->activeSelf()) << "not before 0.1 s";
    world.StepSeconds(0.2f);
    EXPECT_FALSE(target->activeSelf()) << "setPolicy(-1) hid the button";
    EXPECT_EQ(target->name(), "QX_PolicyManager");
    EXPECT_TRUE(world.log().Contains("CallBack"));
    EXPECT_FALSE(QX_PausePanelManager::CallbackPending());

    // A method nobody registered is dropped, and the object gets its name back all the same.
    GameObject* other = world.Spawn("Victim");
    manager->ShowTip(other, "Destroy", "", "text");
    manager->OpenPause();
    world.StepSeconds(2.1f);
    manager->PauseButton->Press();
    world.StepSeconds(0.2f);
    EXPECT_TRUE(world.log().Contains("Victim_HBQX.Destroy has no handler; dropped"));
    EXPECT_EQ(other->name(), "Victim");
}

// A reminder that comes while the pause panel is open does not make the pause the time to go back to.
TEST_F(ComplianceTest, ContinuingAfterAReminderDuringThePauseGivesTheGameItsTimeBack) {
    QX_PausePanelManager* manager = Reminder(false);
    manager->ShowTip();
    manager->OpenPause();
    world.StepSeconds(2.1f);
    manager->ShowTip();
    EXPECT_TRUE(manager->TipPanel->activeSelf());
    manager->PauseButton->Press();
    EXPECT_FALSE(manager->PausePanel->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ComplianceTest, AHostTipWithADelayCountsDownOnTheButton) {
    QX_PausePanelManager* manager = Reminder(false);
    manager->ShowTip("请稍候", 3);
    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i) {
        labels.push_back(manager->TipButtonText->text() + (manager->TipButton->interactable() ? "+" : "-"));
        world.StepSeconds(1.0f);
    }
    EXPECT_EQ(labels, (Methods{"好的(3)-", "好的(2)-", "好的(1)-", "好的+"}));
}

// The counting reminder: first after 60 s, "3", "2", "1" a second apart, then "确认"; again 48 s
// after the start of the last showing.
TEST_F(ComplianceTest, TheCountingReminderCountsDownAndComesBack) {
    GameObject* root = world.Spawn("TipTimer");
    auto* timer = root->AddComponent<TipTimer>();
    timer->TipPanel = world.Spawn("panel", root);
    GameObject* confirm = world.Spawn("confirm", timer->TipPanel.get());
    timer->Confirm_btn = confirm->AddComponent<Button>();
    timer->Confirm_Text = world.Spawn("Text", confirm)->AddComponent<Text>();
    world.Step(0.01f);
    world.StepSeconds(59.9f, 0.05f);
    EXPECT_FALSE(timer->TipPanel->activeSelf());
    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i) {
        world.StepSeconds(1.0f, 0.05f);
        labels.push_back(timer->Confirm_Text->text());
    }
    EXPECT_EQ(labels, (Methods{"3", "2", "1", "确认"}));
    EXPECT_TRUE(timer->Confirm_btn->interactable());
    timer->Confirm_btn->Press();
    EXPECT_FALSE(timer->TipPanel->activeSelf());
    world.StepSeconds(43.0f, 0.05f);
    EXPECT_FALSE(timer->TipPanel->activeSelf());
    world.StepSeconds(1.5f, 0.05f);
    EXPECT_TRUE(timer->TipPanel->activeSelf()) << "48 s after the last showing began";
}

// The switch and the volume are kept in the preferences: a new start takes them up.
TEST_F(ComplianceTest, TheMusicSwitchAndVolumeSurviveARestart) {
    const auto clip = AudioClip::Create("publisher music", 441000, 1, 44100);
    auto* music = world.Spawn(QX_BgmManager::kObjectName)->AddComponent<QX_BgmManager>();
    music->_backGroundMusic = clip;
    GameObject* settings = world.Spawn("QX_MusicSetting");
    auto* setting = settings->AddComponent<QX_MusicSetting>();
    setting->_BGMController = world.Spawn("BGMToggle", settings)->AddComponent<Toggle>();
    setting->_volumeSlider = world.Spawn("BGMVolume", settings)->AddComponent<Slider>();
    setting->_volumeValue = world.Spawn("value", settings)->AddComponent<Text>();
    world.Step();
    EXPECT_TRUE(setting->_BGMController->isOn()) << "on by default";
    EXPECT_FLOAT_EQ(setting->_volumeSlider->value(), 6.0f);
    EXPECT_FLOAT_EQ(music->source->volume(), 0.6f);
    EXPECT_TRUE(music->source->isPlaying());

    setting->_BGMController->SetIsOn(false);
    setting->_volumeSlider->SetValue(3.0f);
    EXPECT_TRUE(world.log().Contains("BGM 关闭"));
    EXPECT_EQ(setting->_volumeValue->text(), "音量：3");
    EXPECT_FLOAT_EQ(music->source->volume(), 0.3f);

    // Started again: the preferences read back from their file.
    Object::Destroy(music->gameObject());
    Object::Destroy(settings);
    world.Step();
    PlayerPrefs::Unload();
    auto* again = world.Spawn(QX_BgmManager::kObjectName)->AddComponent<QX_BgmManager>();
    again->_backGroundMusic = clip;
    world.Step();
    EXPECT_EQ(PlayerPrefs::GetInt(QX_BgmManager::BGM_TYPE, 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(QX_BgmManager::BGM_VOLUME_TYPE, 6), 3);
    EXPECT_FALSE(again->source->isPlaying()) << "the switch is off";
    EXPECT_FLOAT_EQ(again->source->volume(), 0.3f);
}

// Empty pieces are no words: a list with doubled or trailing separators matches nothing extra.
TEST_F(ComplianceTest, TheWordListKeepsNoEmptyEntries) {
    struct Case {
        const char* text;
        Methods words;
    };
    const Case cases[] = {
        {"赌博、色情,毒品\n诈骗", {"赌博", "色情", "毒品", "诈骗"}},
        {"a、、b,,c\n\n", {"a", "b", "c"}},
        {"、,\n", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(BadWordTest::Split(c.text), c.words) << c.text;

    EXPECT_FALSE(BadWordTest::HaveBadWord("一支友好的队伍"));
    EXPECT_FALSE(BadWordTest::IsBadWord(""));
    EXPECT_TRUE(BadWordTest::HaveBadWord("这里有外挂吗"));
    EXPECT_TRUE(BadWordTest::IsBadWord("外挂"));
    EXPECT_TRUE(BadWordTest::IsNotBadWord("外挂吗"));
    EXPECT_TRUE(world.log().Contains("敏感词检测器不存在，创建敏感词检测器"));
    EXPECT_TRUE(world.log().Contains("已加载屏蔽词列表")) << "built once";
}

// "Rate" sets the flag and saves the settings once, however often it is pressed; the panel goes.
TEST_F(ComplianceTest, RatingTwiceSavesOnce) {
    PersistenData::settings = SavedSettings{};
    GameObject* holder = world.Spawn("RatePanelHolder");
    GameObject* panel = world.Spawn("RatePanel", holder);
    RectTransform::Of(panel);
    auto* rate = panel->AddComponent<RateGame>();
    world.StepSeconds(0.4f);
    EXPECT_NEAR(RectTransform::Of(panel)->anchoredPosition().y, 0.0f, 1e-3f) << "slid in";
    rate->Rate();
    EXPECT_TRUE(PersistenData::ReadSavedSettings().ratedOnSteam);
    PersistenData::settings->musicVolume = 0.9f;  // changed after the first save
    rate->Rate();
    EXPECT_FLOAT_EQ(PersistenData::ReadSavedSettings().musicVolume, 0.4f) << "not saved a second time";
    Ref<GameObject> gone = holder;
    world.StepSeconds(0.5f);
    EXPECT_FALSE(gone) << "the panel's parent is removed";
}

// The host decides: each button asks it on enabling; "-1" hides it, an e-mail answer becomes the mailbox.
TEST_F(ComplianceTest, TheHostDecidesTheHostButtons) {
    GameObject* policy = world.Spawn(PolicyManager::kObjectName);
    policy->AddComponent<Button>();
    policy->AddComponent<PolicyManager>();
    GameObject* mail = world.Spawn(EmailManager::kObjectName);
    auto* email = mail->AddComponent<EmailManager>();
    email->EmailNum = "service@brawlwood.club";
    GameObject* more = world.Spawn(MoreGameManager::kObjectName);
    more->AddComponent<Button>();
    more->AddComponent<MoreGameManager>();
    GameObject* logout = world.Spawn(CleanPackageData::kObjectName);
    logout->AddComponent<Button>();
    logout->AddComponent<CleanPackageData>();
    world.Step();
    ASSERT_GE(host->calls.size(), 3u);
    EXPECT_EQ(host->calls[0].method, "SetPolicy");
    EXPECT_EQ(host->calls[0].args, (Methods{"QX_PolicyManager", "setPolicy", "1"}));
    EXPECT_EQ(host->calls[1].method, "SetEmail");
    EXPECT_EQ(host->calls[2].args, (Methods{"QX_MoreGameManager", "setMoreGame", "1"}));

    policy->GetComponent<Button>()->Press();
    more->GetComponent<Button>()->Press();
    EXPECT_EQ(host->Count("Policy"), 1);
    EXPECT_EQ(host->Count("MoreGame"), 1);

    host->Callback(EmailManager::kObjectName, "setEmail", "help");
    EXPECT_EQ(email->Shown(), "客服邮箱：help@brawlwood.club");
    host->Callback(PolicyManager::kObjectName, "setPolicy", "-1");
    host->Callback(MoreGameManager::kObjectName, "setMoreGame", "-1");
    EXPECT_FALSE(policy->activeSelf());
    EXPECT_FALSE(more->activeSelf());
    EXPECT_TRUE(world.log().Contains("隐藏QX_PolicyManager"));

    host->missing.insert("CleanPackageData");
    logout->GetComponent<Button>()->Press();
    EXPECT_TRUE(world.log().Contains("请回调(\"QX_LogOutButton\",\"CleanPackageCallBack\",\"\")"));
}

}  // namespace
}  // namespace bw
