/*
 * Lays scripted key presses over the input of a real backend. Parse turns text such as s@8-14 into
 * a Hold, and the constructor takes such holds together with the backend it wraps. Poll lets the
 * wrapped backend fill the snapshot first, then adds the holds due at the current game time, with
 * each hold's down flag carrying its state from one poll to the next.
 */
#include "HeldKeysInput.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <charconv>
#include <string>

namespace bw {

namespace {

std::optional<float> Seconds(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0.0f) return std::nullopt;
    return value;
}

}  // namespace

std::optional<HeldKeysInput::Hold> HeldKeysInput::Parse(std::string_view text) {
    // The split is at the last @, so a key name may contain one itself.
    const size_t at = text.rfind('@');
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view span = text.substr(at + 1);
    const size_t dash = span.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::optional<KeyCode> key = KeyCodeFromName(text.substr(0, at));
    const std::optional<float> from = Seconds(span.substr(0, dash));
    const std::optional<float> to = Seconds(span.substr(dash + 1));
    if (!key || !from || !to || *to <= *from) return std::nullopt;
    Hold hold;
    hold.key = *key;
    hold.from = *from;
    hold.to = *to;
    return hold;
}

HeldKeysInput::HeldKeysInput(std::unique_ptr<InputBackend> devices, std::vector<Hold> holds)
    : devices_(std::move(devices)), holds_(std::move(holds)) {}

void HeldKeysInput::Poll(InputSnapshot& out) {
    devices_->Poll(out);
    const float now = Time::time();
    for (Hold& hold : holds_) {
        const size_t key = static_cast<size_t>(ToIndex(hold.key));
        // The end is exclusive: with 8-14, a poll at 14.0 already releases.
        const bool wanted = now >= hold.from && now < hold.to;
        if (wanted && !hold.down) {
            out.keys.Press(key);
        } else if (wanted) {
            out.keys.held.set(key);
        } else if (hold.down) {
            // Marks the key as held before Release, whatever the devices reported this frame.
            out.keys.held.set(key);
            out.keys.Release(key);
        }
        if (wanted != hold.down)
            Debug::Logf("--hold: {} {} at {:.1f} s (frame {})", KeyCodeName(hold.key), wanted ? "down" : "up", now,
                        Time::frameCount());
        hold.down = wanted;
    }
}

}  // namespace bw
