/*
 * Passes requests for adverts to the host and runs a reward when the host reports back. Plain
 * requests go through Show, which hands the method name to HostCall. For a reward video the action
 * is stored in the World's QXRewardManager, and the host's answer returns through HostCallbacks to
 * run it.
 */
#include "game/publisher/QXADManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/publisher/HostCall.h"
#include "game/publisher/HostCallbacks.h"

#include <string>

namespace bw {

void QXADManager::Show(std::string_view method) {
    // ShowOV comes back into Show as ShowOPPO and then ShowVIVO, so those two names reach HostCall
    // in its place.
    if (method == "ShowOV") {
        ShowOV();
        return;
    }
    HostCall::Logged(method);
}

void QXADManager::ShowADOnFinish() { Show("ShowADOnFinish"); }
void QXADManager::ShowADOnBack() { Show("ShowADOnBack"); }
void QXADManager::ShowOV() {
    ShowOPPO();
    ShowVIVO();
}
void QXADManager::ShowOPPO() { Show("ShowOPPO"); }
void QXADManager::ShowVIVO() { Show("ShowVIVO"); }
void QXADManager::ShowADOnPlay() { Show("ShowADOnPlay"); }
void QXADManager::ShowADOnAnyWhere() { Show("ShowADOnAnyWhere"); }
void QXADManager::ShowTestNative() { Show("ShowTestNative"); }
void QXADManager::ShowTestChaPing() { Show("ShowTestChaPing"); }
void QXADManager::ShowADOnSetting() { Show("ShowADOnSetting"); }
void QXADManager::ShowADOnPause() { Show("ShowADOnPause"); }
void QXADManager::Show233() { Show("Show233"); }
void QXADManager::ShowSanXing() { Show("ShowSanXing"); }

void QXADManager::ShowVideo(std::function<void()> action) {
    QXRewardManager* manager = QXRewardManager::Ensure();
    // Stored before the call goes out, so an immediate answer finds it; a newer request replaces
    // an action still waiting.
    manager->rewardAction = std::move(action);
    HostCall::Logged("ShowVideo", {manager->gameObject()->name(), "RewardCallBack", ""});
}

namespace {
struct RewardManagerSlot {
    Ref<QXRewardManager> manager;
};
}  // namespace

QXRewardManager* QXRewardManager::Ensure() {
    RewardManagerSlot& slot = World::Current().State<RewardManagerSlot>();
    if (!slot.manager) {
        GameObject* object = GameObject::Create(kObjectName);
        SceneManager::DontDestroyOnLoad(object);
        slot.manager = object->AddComponent<QXRewardManager>();
    }
    return slot.manager.get();
}

void QXRewardManager::Awake() {
    World::Current().State<RewardManagerSlot>().manager = this;
    HostCallbacks::Get().Register(this, "RewardCallBack", [this](std::string_view) { RewardCallBack(); });
}

void QXRewardManager::OnDestroy() { HostCallbacks::Get().Unregister(this); }

void QXRewardManager::RewardCallBack() {
    // Emptied before the call: a repeated callback finds nothing to run, and an action that asks
    // for another video keeps the new one it stores.
    std::function<void()> action = std::move(rewardAction);
    rewardAction = nullptr;
    if (action) action();
}

}  // namespace bw
