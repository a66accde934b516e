/*
 * Turns a reward request into a full-screen card and the end of that card into a callback. `Call`
 * works out the receiving object and method and hands both to a new card. The card holds the game
 * clock from `Awake`, and its `Update` runs `left` down; at zero it releases the clock, destroys
 * itself and sends the callback. `OnGUI` draws from the same `left` and `method`, so the picture
 * and the callback stay in step.
 */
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

#include <algorithm>
#include <cmath>

namespace bw {

// An unknown code gives an empty name, which `Call` takes as nothing to show.
std::string SimulatedHost::RewardMethod(std::string_view code) {
    if (code == "3") return "Coin_CallBack";
    if (code == "2") return "Animal_CallBack";
    if (code == "1") return "Deternal_CallBack";
    return {};
}

bool SimulatedHost::Call(std::string_view method, const std::vector<std::string>& args) {
    Debug::Logf("Simulated host: {}", method);
    std::string object, callback;
    // An `ADShowAward` request brings just a code, so its receiver is fixed: "3" leads to
    // `Coin_CallBack` on `ADManager::kObjectName`. `ShowVideo` names receiver and method itself.
    if (method == "ADShowAward" && !args.empty()) {
        object = ADManager::kObjectName;
        callback = RewardMethod(args[0]);
    } else if (method == "ShowVideo" && args.size() >= 2) {
        object = args[0];
        callback = args[1];
    }
    if (callback.empty()) return true;
    // The card is found by its name; a request made while one is up is answered true but gets no
    // callback of its own.
    if (GameObject::Find(SimulatedAdvertCard::kObjectName)) return true;  // one video at a time
    GameObject* card = GameObject::Create(SimulatedAdvertCard::kObjectName);
    // A scene change during the countdown would otherwise take the card, and the callback with it.
    SceneManager::DontDestroyOnLoad(card);
    auto* component = card->AddComponent<SimulatedAdvertCard>();
    component->object = object;
    component->method = callback;
    return true;
}

void SimulatedAdvertCard::Awake() { GameClock::Hold(kObjectName); }

// Covers a card destroyed before its countdown ends, which would otherwise leave the game held.
void SimulatedAdvertCard::OnDestroy() { GameClock::Release(kObjectName); }

std::string SimulatedAdvertCard::Countdown() const {
    // Rounded up, so 2.1 s left reads as 3 and 0 appears just at the end; the lower bound hides an
    // overshoot below zero.
    const int seconds = static_cast<int>(std::ceil(std::max(left, 0.0f)));
    return "The reward arrives in " + std::to_string(seconds) + " s";
}

std::string SimulatedAdvertCard::Caption() const {
    return std::string(kTitle) + "\n" + RewardText() + "\n" + Countdown();
}

void SimulatedAdvertCard::Update() {
    // Unscaled time, because the card itself holds the game clock while it waits.
    left -= Time::unscaledDeltaTime();
    if (left > 0.0f) return;
    // Released before the callback goes out, so the receiver no longer runs under this card's
    // hold.
    GameClock::Release(kObjectName);
    // Copied first, so that sending does not read the fields of a card already given up for
    // destruction.
    const std::string target = object, callback = method;
    Object::Destroy(gameObject());
    HostCallbacks::Send(target, callback, "");
}

std::string SimulatedAdvertCard::RewardText() const {
    // Wording only: the callback carries an empty argument, so a change here does not change what
    // is granted.
    if (method == "Coin_CallBack") return "Reward: +30 SP";
    if (method == "Animal_CallBack") return "Reward: a new animal";
    if (method == "Deternal_CallBack") return "Reward: 20 s of invulnerability";
    return "Reward: " + object + "." + method;
}

namespace {
GUIStyle Line(float size, Color color, FontStyle style = FontStyle::Normal) {
    GUIStyle line;
    // Never below 10, so that text stays legible: a size of 28 at scale 0.25 would come to 7.
    line.fontSize = std::max(10, static_cast<int>(std::lround(size)));
    line.fontStyle = style;
    line.alignment = TextAnchor::MiddleCenter;
    line.normal.textColor = color;
    line.wordWrap = true;
    return line;
}

GUIStyle Fill(std::shared_ptr<Texture2D>& texture, Color color) {
    // The texture is made on the first draw and kept in the card's field; from then on `color` has
    // no effect.
    if (!texture) texture = Texture2D::Solid(color);
    GUIStyle fill;
    fill.normal.background = texture;
    return fill;
}
}  // namespace

// A card in the middle of a screen it covers whole, sized to the screen so that a small phone screen
// reads as well as a desktop window: who is speaking, that it is no advert, the reward and the wait.
void SimulatedAdvertCard::OnGUI() {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // The tighter side decides: 1920 × 1080 gives 1.5, while 640 × 720 gives 0.5.
    const float scale = std::min(width / 1280.0f, height / 720.0f);
    const Color ink(0.12f, 0.12f, 0.16f, 1.0f);
    GUI::Box(Rect(0.0f, 0.0f, width, height), Fill(back_, Color(0.1f, 0.11f, 0.14f, 1.0f)));
    const float cardWidth = std::min(width * 0.9f, 860.0f * scale);
    const float cardHeight = std::min(height * 0.85f, 390.0f * scale);
    const Rect card((width - cardWidth) / 2.0f, (height - cardHeight) / 2.0f, cardWidth, cardHeight);
    GUI::Box(card, Fill(card_, Color(0.97f, 0.96f, 0.92f, 1.0f)));
    const float pad = 30.0f * scale;
    // `top` and `rowHeight` are in units of the 1280 × 720 layout and scaled here, whereas `pad`
    // is scaled already.
    auto row = [&](float top, float rowHeight) {
        return Rect(card.x + pad, card.y + top * scale, card.width - 2.0f * pad, rowHeight * scale);
    };
    GUI::Label(row(28.0f, 64.0f), "Simulated host", Line(48.0f * scale, ink, FontStyle::Bold));
    GUI::Label(row(96.0f, 44.0f), "A pretend reward video, not an advert",
               Line(28.0f * scale, Color(0.45f, 0.45f, 0.5f, 1.0f)));
    GUI::Label(row(166.0f, 60.0f), RewardText(), Line(38.0f * scale, Color(0.2f, 0.5f, 0.28f, 1.0f), FontStyle::Bold));
    GUI::Label(row(250.0f, 44.0f), Countdown(), Line(28.0f * scale, ink));
    // The wait as a bar that fills.
    const Rect track = row(330.0f, 22.0f);
    GUI::Box(track, Fill(track_, Color(0.82f, 0.81f, 0.78f, 1.0f)));
    // With 3 s in all, 1.5 s left fills half the bar; the clamp keeps it inside the track when
    // `left` drops below zero.
    const float done = std::clamp(1.0f - left / SimulatedHost::kCountdown, 0.0f, 1.0f);
    GUI::Box(Rect(track.x, track.y, track.width * done, track.height), Fill(bar_, Color(0.98f, 0.78f, 0.24f, 1.0f)));
}

}  // namespace bw
