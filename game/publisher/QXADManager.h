// The advert manager's calls on the host: the advert moments of the game and of the button lists.
// A call the host lacks is logged.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string_view>

namespace bw {

class QXADManager {
public:
    static void ShowADOnFinish();
    static void ShowADOnBack();
    // Both phone makers' adverts, the first maker's first.
    static void ShowOV();
    static void ShowOPPO();
    static void ShowVIVO();
    static void ShowADOnPlay();
    static void ShowADOnAnyWhere();
    static void ShowTestNative();
    static void ShowTestChaPing();
    static void ShowADOnSetting();
    static void ShowADOnPause();
    static void Show233();
    static void ShowSanXing();
    // Any of them by name (ShowOV for both makers).
    static void Show(std::string_view method);
    // A reward video whose reward is `action`, run when the host reports it watched.
    static void ShowVideo(std::function<void()> action);
};

// "QX_RewardManager": holds the action of the reward video being watched.
class QXRewardManager : public Component {
public:
    static constexpr const char* kObjectName = "QX_RewardManager";
    // The World's manager, made when missing.
    static QXRewardManager* Ensure();
    std::function<void()> rewardAction;
    void RewardCallBack();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Asks for the finishing advert whenever it is enabled.
class ShowADOnFinish : public Component {
protected:
    void OnEnable() override { QXADManager::ShowADOnFinish(); }
};

}  // namespace bw
