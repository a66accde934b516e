/*
 * Attaches advert requests to the buttons and toggles of the loaded scenes. HookLoadedButtons does
 * the attaching for the manager and for the simple hooks alike, and the list it is given remembers
 * which controls already have a listener. The manager survives scene changes, watches for a new
 * active scene and hooks again once that has loaded. Each press then arrives at ClickEvent as an
 * object name, which is looked up in the shared ADList to choose the adverts.
 */
#include "game/publisher/ShowADManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/publisher/HostCall.h"
#include "game/publisher/QXADManager.h"
#include "game/publisher/SoleInstance.h"

#include <algorithm>
#include <utility>

namespace bw {

namespace {
constexpr float kRecheck = 0.5f;
constexpr float kRefreshDelay = 1.0f;

template <class T>
bool Hooked(const std::vector<Ref<T>>& list, T* item) {
    // Compares the control itself, not its name, so two buttons with the same name are both
    // hooked.
    return std::any_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; });
}

// The debug bindings: a held key pair sorts the pressed button into a list.
struct Binding {
    KeyCode first, second;
    ADType list;
};
constexpr Binding kBindings[] = {
    {KeyCode::A, KeyCode::N, ADType::OV都弹广告按钮}, {KeyCode::A, KeyCode::O, ADType::OPPO广告的按钮},
    {KeyCode::A, KeyCode::V, ADType::VIVO广告的按钮}, {KeyCode::T, KeyCode::N, ADType::测试原生的按钮},
    {KeyCode::T, KeyCode::I, ADType::测试插屏的按钮}, {KeyCode::T, KeyCode::P, ADType::游戏操作的按钮},
    {KeyCode::T, KeyCode::V, ADType::激励广告的按钮}, {KeyCode::H, KeyCode::D, ADType::不接广告的按钮},
    {KeyCode::T, KeyCode::C, ADType::更新列表的按钮},
};
}  // namespace

void HookLoadedButtons(std::vector<Ref<Button>>& buttons, std::vector<Ref<Toggle>>& toggles,
                       const std::function<void(const std::string&)>& onPress) {
    // Controls destroyed with their scene leave empty references; dropping them keeps the lists
    // from growing with each scene.
    std::erase_if(buttons, [](const Ref<Button>& b) { return !b; });
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    World& world = World::Current();
    for (Scene* scene : SceneManager::loadedScenes()) {
        world.ForEachObjectOf(scene, [&](GameObject* object) {
            for (Button* button : object->GetComponents<Button>()) {
                if (Hooked(buttons, button)) continue;
                buttons.emplace_back(button);
                Ref<GameObject> owner = object;
                // The name is read at the press, so an object renamed since the hooking reports
                // its present name.
                button->onClick.AddListener([owner, onPress] {
                    if (owner) onPress(owner->name());
                });
            }
            for (Toggle* toggle : object->GetComponents<Toggle>()) {
                if (Hooked(toggles, toggle)) continue;
                toggles.emplace_back(toggle);
                Ref<GameObject> owner = object;
                // The new state is ignored: switching on and switching off both count as a press.
                toggle->onValueChanged.AddListener([owner, onPress](bool) {
                    if (owner) onPress(owner->name());
                });
            }
        });
    }
}

// ---------------------------------------------------------------- ShowADManager

ShowADManager* ShowADManager::instance() { return SoleInstance<ShowADManager>(); }

void ShowADManager::Awake() {
    if (!ClaimSole(this)) return;
    SceneManager::DontDestroyOnLoad(gameObject());
    ADList::Load();
    // Recorded so that Update does not take the scene hooked here for a new one.
    if (Scene* active = SceneManager::GetActiveScene()) scene_ = active->handle();
    Hook();
}

void ShowADManager::OnDestroy() { ReleaseSole(this); }

// The buttons that came along from the last scene keep the listener they have: hooking them again
// would ask for two adverts per press.
void ShowADManager::Hook() {
    HookLoadedButtons(buttons, toggles, [](const std::string& name) { ClickEvent(name); });
}

void ShowADManager::RefreshBtnList() {
    Debug::Log("更新列表");
    HookLoadedButtons(buttons, toggles, [](const std::string& name) { ClickEvent(name); });
}

// A scene change shows itself as a new active scene; it is hooked once it has loaded.
void ShowADManager::Update() {
    Scene* active = SceneManager::GetActiveScene();
    // While a wait is running the handle still differs from scene_, and without the flag each
    // frame would start another coroutine.
    if (waiting_ || !active || active->handle() == scene_) return;
    Debug::Log("检测场景加载是否完成");
    waiting_ = true;
    StartCoroutine(HookWhenLoaded());
}

Routine ShowADManager::HookWhenLoaded() {
    Scene* active = SceneManager::GetActiveScene();
    while (active && !active->isLoaded()) {
        co_await WaitForSeconds(kRecheck);
        // Read again after each pause, since the active scene may have changed or gone in the
        // meantime.
        active = SceneManager::GetActiveScene();
    }
    // Cleared before the early exit; otherwise a vanished scene would stop Update from ever
    // looking again.
    waiting_ = false;
    if (!active) co_return;
    scene_ = active->handle();
    Debug::Log("新场景已加载，场景名字" + active->name());
    Hook();
}

Routine ShowADManager::RefreshLater() {
    // Buttons that appear within this second after the press are hooked as well.
    co_await WaitForSeconds(kRefreshDelay);
    RefreshBtnList();
}

void ShowADManager::ClickEvent(std::string_view objectName) {
    ADList& lists = ADList::Load();
    // Sorting comes before the lookups, so a press with A and N held joins the list and already
    // shows both makers' adverts. Several pairs held together add the name to several lists.
    for (const Binding& binding : kBindings)
        if (Input::GetKey(binding.first) && Input::GetKey(binding.second)) lists[binding.list].Add(objectName);
    // Removal runs after the additions, so it wins when both key pairs are held.
    if (Input::GetKey(KeyCode::T) && Input::GetKey(KeyCode::D))
        for (BtnList& list : lists.lists) list.Remove(objectName);

    if (lists.In(ADType::OV都弹广告按钮, objectName)) QXADManager::ShowOV();
    if (lists.In(ADType::OPPO广告的按钮, objectName)) QXADManager::ShowOPPO();
    if (lists.In(ADType::VIVO广告的按钮, objectName)) QXADManager::ShowVIVO();
    if (lists.In(ADType::测试原生的按钮, objectName)) QXADManager::ShowTestNative();
    if (lists.In(ADType::测试插屏的按钮, objectName)) QXADManager::ShowTestChaPing();
    // The delayed refresh needs a live component to run its coroutine; without a manager it is
    // skipped.
    if (lists.In(ADType::更新列表的按钮, objectName))
        if (ShowADManager* manager = instance()) manager->StartCoroutine(manager->RefreshLater());

    // One general request at most follows the specific ones. A name in no list asks for
    // ShowADOnAnyWhere, and so does one found only in the list for both makers. The play list
    // takes precedence over the reward and no-advert lists, and those two hold back just this last
    // request, not the ones above.
    if (lists.In(ADType::游戏操作的按钮, objectName))
        QXADManager::ShowADOnPlay();
    else if (!lists.In(ADType::激励广告的按钮, objectName) && !lists.In(ADType::不接广告的按钮, objectName))
        QXADManager::ShowADOnAnyWhere();
}

// ---------------------------------------------------------------- the simple hooks

void ShowADOnPlay::Start() {
    // The lists are this component's own, so a button the manager has hooked gets this listener in
    // addition. Controls that appear after Start are not picked up.
    HookLoadedButtons(buttons_, toggles_, [](const std::string&) { QXADManager::ShowADOnPlay(); });
}

void ShowADOnAnyWhere::Start() {
    HookLoadedButtons(buttons_, toggles_, [](const std::string&) { QXADManager::ShowADOnAnyWhere(); });
}

void ClickAD::OnPointerDown(PointerEventData&) { Click(); }

void ClickAD::Click() {
    ++ClickTime;
    // The limit counts the presses that pass without an advert: at 2, the first and second return
    // here, and the third resets the count and shows one. At 0 each press shows one.
    if (ClickTime <= 弹出广告的点击次数) return;
    ClickTime = 0;
    QXADManager::Show(ADClassMethod(adClass));
}

// Goes straight to HostCall, so a ShowOV given here is not split into the two makers by
// QXADManager.
void OV_ClickAD::ShowAD(std::string_view method) { HostCall::LoggedBare(method); }

}  // namespace bw
