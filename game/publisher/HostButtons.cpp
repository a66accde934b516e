/*
 * Lets the host hide or fill in the publisher's buttons. In Awake each component registers a
 * callback for its own object. The policy, e-mail and more-games buttons then put a question to
 * the host whenever they are enabled, sending their object's name, the callback's name and
 * TestValue, and the answer comes back through HostCallbacks. The registration has to precede the
 * question, because a host may answer from inside the call and an answer without a handler is
 * dropped.
 */
#include "game/publisher/HostButtons.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/publisher/HostCall.h"
#include "game/publisher/HostCallbacks.h"

namespace bw {

namespace {
// Compared as a whole text: "-1" hides the object, "-10" does not.
constexpr std::string_view kHide = "-1";

template <class T>
void OnPress(T* owner, void (*action)()) {
    // A plain function pointer carries no reference to the owner, so a late press cannot reach a
    // component that is gone.
    if (auto* button = owner->gameObject()->template GetComponent<Button>()) button->onClick.AddListener(action);
}
}  // namespace

// ---------------------------------------------------------------- privacy policy

void PolicyManager::Awake() {
    HostCallbacks::Get().Register(this, "setPolicy", [this](std::string_view v) { setPolicy(v); });
    OnPress(this, [] { HostCall::Logged("Policy"); });
}
void PolicyManager::OnEnable() { HostCall::Logged("SetPolicy", {gameObject()->name(), "setPolicy", TestValue}); }
void PolicyManager::OnDestroy() { HostCallbacks::Get().Unregister(this); }
void PolicyManager::setPolicy(std::string_view value) {
    if (value != kHide) return;
    Debug::Log("隐藏" + gameObject()->name());
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- customer-service e-mail

void EmailManager::Awake() {
    HostCallbacks::Get().Register(this, "setEmail", [this](std::string_view v) { setEmail(v); });
    if (label) label->SetText(Shown());
}
void EmailManager::OnEnable() {
    HostCall::Logged("SetEmail", {gameObject()->name(), "setEmail", TestValue});
    // The button only displays the address, so it is made unpressable again on each enable.
    if (auto* button = gameObject()->GetComponent<Button>()) button->SetInteractable(false);
}
void EmailManager::OnDestroy() { HostCallbacks::Get().Unregister(this); }
void EmailManager::setEmail(std::string_view value) {
    if (value == kHide) {
        gameObject()->SetActive(false);
        return;
    }
    // The host names the mailbox; the domain stays ours.
    const size_t at = EmailNum.find('@');
    // Keeps everything from the first '@' on: "old@domain" answered with "10000" becomes
    // "10000@domain". With no '@' in EmailNum the answer becomes the whole text.
    EmailNum = std::string(value) + (at == std::string::npos ? std::string() : EmailNum.substr(at));
    if (label) label->SetText(Shown());
}

// ---------------------------------------------------------------- more games

void MoreGameManager::Awake() {
    HostCallbacks::Get().Register(this, "setMoreGame", [this](std::string_view v) { setMoreGame(v); });
    OnPress(this, [] { HostCall::Logged("MoreGame"); });
}
void MoreGameManager::OnEnable() { HostCall::Logged("SetMoreGame", {gameObject()->name(), "setMoreGame", TestValue}); }
void MoreGameManager::OnDestroy() { HostCallbacks::Get().Unregister(this); }
void MoreGameManager::setMoreGame(std::string_view value) {
    if (value == kHide) gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- account deletion

void CleanPackageData::Awake() {
    // The game keeps nothing the host would have to clean up.
    HostCallbacks::Get().Register(this, "CleanPackageCallBack", [](std::string_view) {});
    // The listener belongs to the button, not to this component, so it holds a Ref and checks it
    // before each click.
    Ref<CleanPackageData> self = this;
    if (auto* button = gameObject()->GetComponent<Button>()) button->onClick.AddListener([self] {
        if (self) self->Click();
    });
}
void CleanPackageData::OnDestroy() { HostCallbacks::Get().Unregister(this); }
void CleanPackageData::Click() {
    // The log line is written only when the call did not reach the host.
    if (HostCall::Silent("CleanPackageData")) return;
    Debug::Log(
        "CleanPackageData\n如果游戏内有需要因此清理的游戏数据，请回调(\"QX_LogOutButton\",\"CleanPackageCallBack\",\"\")");
}

}  // namespace bw
