// The bridge to the phone's host: calls that fail without a host and how each style logs it, the
// callbacks that reach only registered handlers, and which advert a button press asks for.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/battle/CTools.h"
#include "game/control/MobilePhoneUI.h"
#include "game/core/HostBridge.h"
#include "game/publisher/ADList.h"
#include "game/publisher/ADManager.h"
#include "game/publisher/AdvertisingSystem.h"
#include "game/publisher/HostCall.h"
#include "game/publisher/HostCallbacks.h"
#include "game/publisher/PhoneHost.h"
#include "game/publisher/QXADManager.h"
#include "game/publisher/ScriptedHost.h"
#include "game/publisher/ShowADManager.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

using Methods = std::vector<std::string>;

class HostBridgeTest : public test::WorldTest {
protected:
    ScriptedHost* UseScriptedHost() { return world.world().Provide<PhoneHost, ScriptedHost>(); }
};

// The game as started has no host: the bridge answers at once, and only the advert manager's style
// says which method the host lacks.
TEST_F(HostBridgeTest, WithoutAHostEveryCallFailsAtOnceInItsLoggingStyle) {
    ASSERT_NE(dynamic_cast<NoHost*>(world.world().Service<PhoneHost>()), nullptr) << "the desktop's host";
    HostBridge* bridge = world.world().Service<HostBridge>();
    ASSERT_NE(bridge, nullptr);

    bridge->FireAdvertTrigger("ShowADOnFinish");
    EXPECT_TRUE(world.log().Contains("接口：ShowADOnFinish()没有实现"));

    world.log().Clear();
    bridge->CallHostMethod("ADShowTable");
    AdvertisingSystem::ADShowAward("3");
    EXPECT_FALSE(world.log().Contains("ADShowTable")) << "the advertising calls fail silently";
    EXPECT_FALSE(world.log().Contains("ADShowAward"));

    EXPECT_FALSE(HostCall::Logged("SetPolicy", {"QX_PolicyManager", "setPolicy", "1"}));
    EXPECT_TRUE(world.log().Contains("接口：SetPolicy(QX_PolicyManager,setPolicy,1)没有实现"));
    EXPECT_FALSE(HostCall::LoggedBare("ShowOPPO"));
    EXPECT_TRUE(world.log().Contains("接口：ShowOPPO没有实现。"));
}

TEST_F(HostBridgeTest, ANamedAdvertisingCallLogsItsNameFirst) {
    ScriptedHost* host = UseScriptedHost();
    AdvertisingSystem::ADShowNative();
    AdvertisingSystem::ADShowQuit();
    EXPECT_TRUE(world.log().Contains("ADShowNative"));
    EXPECT_FALSE(world.log().Contains("ADShowQuit")) << "the quit advert does not log its name";
    EXPECT_EQ(host->Methods(), (Methods{"ADShowNative", "ADShowQuit"}));
}

TEST_F(HostBridgeTest, AHostThatHasTheMethodIsNotReportedMissing) {
    ScriptedHost* host = UseScriptedHost();
    host->missing.insert("ShowVIVO");
    QXADManager::ShowOV();
    EXPECT_EQ(host->Methods(), (Methods{"ShowOPPO", "ShowVIVO"}));
    EXPECT_FALSE(world.log().Contains("接口：ShowOPPO"));
    EXPECT_TRUE(world.log().Contains("接口：ShowVIVO()没有实现"));
}

// Only what a component registered under its object's name can be called, and only while it lives.
TEST_F(HostBridgeTest, CallbacksReachOnlyRegisteredHandlers) {
    struct Receiver : Component {
        std::vector<std::string> values;
        void Awake() override {
            HostCallbacks::Get().Register(this, "setPolicy", [this](std::string_view v) { values.emplace_back(v); });
        }
        void OnDestroy() override { HostCallbacks::Get().Unregister(this); }
    };
    ScriptedHost* host = UseScriptedHost();
    GameObject* object = world.Spawn("QX_PolicyManager");
    auto* receiver = object->AddComponent<Receiver>();

    EXPECT_TRUE(host->Callback("QX_PolicyManager", "setPolicy", "-1"));
    EXPECT_EQ(receiver->values, (Methods{"-1"}));

    struct Case {
        const char* object;
        const char* method;
    };
    for (const Case& c : {Case{"QX_PolicyManager", "Destroy"}, Case{"QX_PolicyManager", "SetActive"},
                          Case{"Nobody", "setPolicy"}, Case{"qx_policymanager", "setPolicy"}}) {
        world.log().Clear();
        EXPECT_FALSE(host->Callback(c.object, c.method, "x")) << c.object << "." << c.method;
        EXPECT_TRUE(world.log().Contains(std::string(c.object) + "." + c.method + " has no handler; dropped"));
    }
    EXPECT_EQ(receiver->values.size(), 1u) << "nothing else reached it";

    Object::Destroy(object);
    world.Step();
    EXPECT_FALSE(host->Callback("QX_PolicyManager", "setPolicy", "1")) << "gone with its component";
}

// Which host methods a press of the named button asks for, by the lists it is in.
TEST_F(HostBridgeTest, AButtonsListsDecideItsAdvert) {
    struct Case {
        const char* what;
        std::vector<ADType> lists;
        Methods expected;
    };
    const Case cases[] = {
        {"lists 1 and 5", {ADType::OPPO广告的按钮, ADType::游戏操作的按钮}, {"ShowOPPO", "ShowADOnPlay"}},
        {"no list", {}, {"ShowADOnAnyWhere"}},
        {"list 7", {ADType::不接广告的按钮}, {}},
        {"list 6", {ADType::激励广告的按钮}, {}},
        {"list 0", {ADType::OV都弹广告按钮}, {"ShowOPPO", "ShowVIVO", "ShowADOnAnyWhere"}},
        {"lists 2, 3 and 4", {ADType::VIVO广告的按钮, ADType::测试原生的按钮, ADType::测试插屏的按钮},
         {"ShowVIVO", "ShowTestNative", "ShowTestChaPing", "ShowADOnAnyWhere"}},
    };
    ScriptedHost* host = UseScriptedHost();
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "button" + std::to_string(n++);
        for (ADType list : c.lists) ADList::Load()[list].Add(name);
        host->calls.clear();
        ShowADManager::ClickEvent(name);
        EXPECT_EQ(host->Methods(), c.expected) << c.what;
    }
}

// Held key pairs sort the pressed button into a list; T + D takes it out of every list.
TEST_F(HostBridgeTest, DebugKeyPairsSortAButton) {
    ScriptedInput& input = InputSystem::UseScripted();
    ScriptedHost* host = UseScriptedHost();
    input.PressKey(KeyCode::H);
    input.PressKey(KeyCode::D);
    world.Step();
    ShowADManager::ClickEvent("Quiet");
    EXPECT_TRUE(ADList::Load().In(ADType::不接广告的按钮, "Quiet"));
    EXPECT_TRUE(host->calls.empty()) << "sorted before it is asked about";
    input.ReleaseKey(KeyCode::H);
    input.PressKey(KeyCode::T);
    world.Step();
    ShowADManager::ClickEvent("Quiet");
    EXPECT_FALSE(ADList::Load().In(ADType::不接广告的按钮, "Quiet"));
    EXPECT_EQ(host->Methods(), (Methods{"ShowADOnAnyWhere"}));
}

// A manager hooks the buttons of the loaded scene; a press goes through the lists.
TEST_F(HostBridgeTest, TheManagerHooksTheScenesButtons) {
    ScriptedHost* host = UseScriptedHost();
    Button* play = world.Spawn("Play")->AddComponent<Button>();
    Button* attack = world.Spawn("AttackButton")->AddComponent<Button>();
    world.Spawn("ShowADManager")->AddComponent<ShowADManager>();
    play->Press();
    attack->Press();
    EXPECT_EQ(host->Methods(), (Methods{"ShowADOnAnyWhere", "ShowADOnPlay"}));
}

// A new scene is hooked once it has loaded: its buttons ask for adverts, and a button that came
// along from the last scene still asks only once per press.
TEST_F(HostBridgeTest, ANewSceneIsHookedAndAButtonThatStaysAsksOnce) {
    ScriptedHost* host = UseScriptedHost();
    Ref<Button> next;
    SceneManager::RegisterScene("next", [&next](Scene&) { next = GameObject::Create("Next")->AddComponent<Button>(); });
    GameObject* staying = world.Spawn("Staying");
    auto* stays = staying->AddComponent<Button>();
    SceneManager::DontDestroyOnLoad(staying);
    world.Spawn("ShowADManager")->AddComponent<ShowADManager>();
    ASSERT_TRUE(SceneManager::LoadScene("next"));
    world.StepSeconds(1.0f);
    EXPECT_TRUE(world.log().Contains("新场景已加载，场景名字next"));
    ASSERT_TRUE(next);
    next->Press();
    EXPECT_EQ(host->Count("ShowADOnAnyWhere"), 1);
    stays->Press();
    EXPECT_EQ(host->Count("ShowADOnAnyWhere"), 2);
}

// R wipes the preferences for a tester; a player's (release) build keeps them.
TEST_F(HostBridgeTest, TheDebugWipeExistsOnlyInDebugBuilds) {
    ScriptedInput& input = InputSystem::UseScripted();
    world.Spawn(ADManager::kObjectName)->AddComponent<ADManager>();
    PlayerPrefs::SetInt("BGM_TYPE", 0);
    world.Step();
    input.PressKey(KeyCode::R);
    world.Step();
#ifdef NDEBUG
    EXPECT_TRUE(PlayerPrefs::HasKey("BGM_TYPE"));
#else
    EXPECT_FALSE(PlayerPrefs::HasKey("BGM_TYPE"));
#endif
}

// A click-counting element asks once the presses exceed its count, and starts counting again.
TEST_F(HostBridgeTest, ClickADAsksPastItsCount) {
    ScriptedHost* host = UseScriptedHost();
    auto* element = world.Spawn("Banner")->AddComponent<ClickAD>();
    element->弹出广告的点击次数 = 2;
    element->adClass = ADClass::ShowOV;
    for (int i = 0; i < 6; ++i) element->Click();
    EXPECT_EQ(host->Methods(), (Methods{"ShowOPPO", "ShowVIVO", "ShowOPPO", "ShowVIVO"}));
    EXPECT_EQ(element->ClickTime, 0);
}

// The phone's switch-unit button asks for an interstitial on every third press.
TEST_F(HostBridgeTest, EveryThirdSwitchPressAsksForAnInterstitial) {
    ScriptedHost* host = UseScriptedHost();
    auto* overlay = world.Spawn("MobilePhoneUI")->AddComponent<MobilePhoneUI>();
    std::vector<int> adverts;
    for (int i = 0; i < 7; ++i) {
        overlay->OnChangeRolePressed();
        adverts.push_back(host->Count("ADShowTable"));
    }
    EXPECT_EQ(adverts, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
    EXPECT_TRUE(world.log().Contains("切换动物"));
}

}  // namespace
}  // namespace bw
