#include "game/publisher/SimulatedHost.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "game/core/GameClock.h"
#include "game/publisher/ADManager.h"
#include "game/publisher/HostCallbacks.h"

#include <cmath>

namespace bw {

std::string SimulatedHost::RewardMethod(std::string_view code) {
    if (code == "3") return "Coin_CallBack";
    if (code == "2") return "Animal_CallBack";
    if (code == "1") return "Deternal_CallBack";
    return {};
}

bool SimulatedHost::Call(std::string_view method, const std::vector<std::string>& args) {
    Debug::Logf("Simulated host: {}", method);
    std::string object, callback;
    if (method == "ADShowAward" && !args.empty()) {
        object = ADManager::kObjectName;
        callback = RewardMethod(args[0]);
    } else if (method == "ShowVideo" && args.size() >= 2) {
        object = args[0];
        callback = args[1];
    }
    if (callback.empty()) return true;
    if (GameObject::Find(SimulatedAdvertCard::kObjectName)) return true;  // one video at a time
    GameObject* card = GameObject::Create(SimulatedAdvertCard::kObjectName);
    SceneManager::DontDestroyOnLoad(card);
    auto* component = card->AddComponent<SimulatedAdvertCard>();
    component->object = object;
    component->method = callback;
    return true;
}

void SimulatedAdvertCard::Awake() { GameClock::Hold(kObjectName); }

void SimulatedAdvertCard::OnDestroy() { GameClock::Release(kObjectName); }

std::string SimulatedAdvertCard::Caption() const {
    const int seconds = static_cast<int>(std::ceil(std::max(left, 0.0f)));
    return std::string(kTitle) + "\nThe reward arrives in " + std::to_string(seconds) + " s";
}

void SimulatedAdvertCard::Update() {
    left -= Time::unscaledDeltaTime();
    if (left > 0.0f) return;
    GameClock::Release(kObjectName);
    const std::string target = object, callback = method;
    Object::Destroy(gameObject());
    HostCallbacks::Send(target, callback, "");
}

void SimulatedAdvertCard::OnGUI() {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    if (!back_) back_ = Texture2D::Solid(Color(0.12f, 0.12f, 0.14f, 0.96f));
    GUIStyle box;
    box.normal.background = back_;
    GUI::Box(Rect(0.0f, 0.0f, width, height), box);
    GUIStyle label;
    label.fontSize = 34;
    label.alignment = TextAnchor::MiddleCenter;
    label.normal.textColor = Color::white;
    label.wordWrap = true;
    GUI::Label(Rect(width * 0.1f, height * 0.3f, width * 0.8f, height * 0.4f), Caption(), label);
}

}  // namespace bw
