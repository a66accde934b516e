/*
 * Turns the figures of one battle into output, either as a JSON object or as a line of text. Both
 * forms share one helper for the verdict on a battle that was played, so they cannot disagree
 * about it. The JSON is assembled by hand: the fixed fields come first, the error and save fields
 * are appended, and the closing brace goes on last.
 */
#include "app/sim/BattleResult.h"

#include <fmt/format.h>

namespace bw::sim {

namespace {

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
                else
                    out += c;
        }
    }
    return out + "\"";
}

// The first match wins, so the order is the rule: a battle flagged both interrupted and timed out
// reads "interrupted", and the won flag counts only when nothing above it applies.
const char* Outcome(const BattleResult& r) {
    if (!r.error.empty()) return "error";
    if (r.interrupted) return "interrupted";
    if (r.timeout) return "timeout";
    return r.won ? "won" : "lost";
}

}  // namespace

std::string BattleResult::ToJson() const {
    std::string json = fmt::format(
        "{{\"mode\":\"{}\",\"mission\":{},\"seed\":{},\"won\":{},\"result\":\"{}\",\"timeout\":{},\"map\":{},"
        "\"scene\":{},\"duration_s\":{:.2f},\"waves\":{},\"waves_reached\":{},\"allies\":{},\"enemies\":{},"
        "\"allies_left\":{},\"enemies_left\":{},\"kills\":{},\"sp_paid\":{},\"sp_before\":{},\"sp_after\":{},"
        "\"progress_before\":{},\"progress_after\":{},\"wall_s\":{:.3f}",
        ModeName(mode), mission, seed, won ? "true" : "false", Outcome(*this), timeout ? "true" : "false", Quote(map),
        Quote(scene), durationSeconds, waves, wavesReached, allies, enemies, alliesLeft, enemiesLeft, kills, spPaid,
        spBefore, spAfter, progressBefore, progressAfter, wallSeconds);
    if (!error.empty()) json += ",\"error\":" + Quote(error);
    // This says only that no save error was recorded, so it is also true for a battle that failed
    // with an error before changing a save.
    json += fmt::format(",\"saved\":{}", saveError.empty() ? "true" : "false");
    if (!saveError.empty()) json += ",\"save_error\":" + Quote(saveError);
    return json + "}";
}

std::string BattleResult::ToText() const {
    const std::string what = mode == SimMode::campaign ? fmt::format("campaign day {}", mission)
                             : mode == SimMode::random ? std::string("random mission")
                                                       : std::string("custom level");
    if (!error.empty()) return fmt::format("{} seed {}: not played: {}", what, seed, error);
    const std::string unsaved = saveError.empty() ? std::string() : "; NOT SAVED: " + saveError;
    return fmt::format(
        "{} seed {} on {}: {} after {:.1f} s, wave {}/{}, allies {}/{} left, enemies {}/{} left, {} kills, {} SP paid, "
        "progress {} -> {}{}",
        what, seed, map, Outcome(*this), durationSeconds, wavesReached, waves, alliesLeft, allies, enemiesLeft, enemies,
        kills, spPaid, progressBefore, progressAfter, unsaved);
}

}  // namespace bw::sim
