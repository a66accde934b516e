// Holds keys down for stretches of game time on top of the real devices, so a picture of a scene
// that needs a player (walking up to a wall, locking an enemy) can be taken with nobody at the keys.
#pragma once

#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace bw {

class HeldKeysInput final : public InputBackend {
public:
    struct Hold {
        KeyCode key = KeyCode::None;
        float from = 0.0f;  // game seconds
        float to = 0.0f;
        bool down = false;
    };
    // "KEY@FROM-TO": the key (as KeyCodeFromName reads it) held from FROM to TO game seconds.
    static std::optional<Hold> Parse(std::string_view text);

    HeldKeysInput(std::unique_ptr<InputBackend> devices, std::vector<Hold> holds);

    void Poll(InputSnapshot& out) override;
    void Rumble(int gamepad, float lowFrequency, float highFrequency, float seconds) override {
        devices_->Rumble(gamepad, lowFrequency, highFrequency, seconds);
    }
    void SetCursorVisible(bool visible) override { devices_->SetCursorVisible(visible); }
    void SetCursorLockState(CursorLockMode mode) override { devices_->SetCursorLockState(mode); }
    void SetTextInputActive(bool active) override { devices_->SetTextInputActive(active); }
    std::string_view name() const override { return devices_->name(); }

private:
    std::unique_ptr<InputBackend> devices_;
    std::vector<Hold> holds_;
};

}  // namespace bw
