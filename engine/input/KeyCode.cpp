/*
 * Translates between key codes and their text names. Both directions share one table of strings
 * indexed by code, built on first use from a fixed list plus families of numbered or lettered keys
 * whose names are generated. Code to name is a direct index, while name to code scans the table
 * and ignores ASCII case. A code without a name keeps an empty string, which the name lookup
 * skips.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <utility>

namespace bw {

namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

// Holds the names that follow no numbering pattern. Names should be unique even when case is
// ignored, because the lookup returns the lowest matching code: "return" and "enter" keep the main
// and keypad keys apart.
constexpr NamedKey kFixedNames[] = {
    {KeyCode::Backspace, "backspace"},
    {KeyCode::Tab, "tab"},
    {KeyCode::Clear, "clear"},
    {KeyCode::Return, "return"},
    {KeyCode::Pause, "pause"},
    {KeyCode::Escape, "escape"},
    {KeyCode::Space, "space"},
    {KeyCode::Exclaim, "!"},
    {KeyCode::DoubleQuote, "\""},
    {KeyCode::Hash, "#"},
    {KeyCode::Dollar, "$"},
    {KeyCode::Percent, "%"},
    {KeyCode::Ampersand, "&"},
    {KeyCode::Quote, "'"},
    {KeyCode::LeftParen, "("},
    {KeyCode::RightParen, ")"},
    {KeyCode::Asterisk, "*"},
    {KeyCode::Plus, "+"},
    {KeyCode::Comma, ","},
    {KeyCode::Minus, "-"},
    {KeyCode::Period, "."},
    {KeyCode::Slash, "/"},
    {KeyCode::Colon, ":"},
    {KeyCode::Semicolon, ";"},
    {KeyCode::Less, "<"},
    {KeyCode::Equals, "="},
    {KeyCode::Greater, ">"},
    {KeyCode::Question, "?"},
    {KeyCode::At, "@"},
    {KeyCode::LeftBracket, "["},
    {KeyCode::Backslash, "\\"},
    {KeyCode::RightBracket, "]"},
    {KeyCode::Caret, "^"},
    {KeyCode::Underscore, "_"},
    {KeyCode::BackQuote, "`"},
    {KeyCode::LeftCurlyBracket, "{"},
    {KeyCode::Pipe, "|"},
    {KeyCode::RightCurlyBracket, "}"},
    {KeyCode::Tilde, "~"},
    {KeyCode::Delete, "delete"},
    {KeyCode::KeypadPeriod, "[.]"},
    {KeyCode::KeypadDivide, "[/]"},
    {KeyCode::KeypadMultiply, "[*]"},
    {KeyCode::KeypadMinus, "[-]"},
    {KeyCode::KeypadPlus, "[+]"},
    {KeyCode::KeypadEnter, "enter"},
    {KeyCode::KeypadEquals, "equals"},
    {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},
    {KeyCode::RightArrow, "right"},
    {KeyCode::LeftArrow, "left"},
    {KeyCode::Insert, "insert"},
    {KeyCode::Home, "home"},
    {KeyCode::End, "end"},
    {KeyCode::PageUp, "page up"},
    {KeyCode::PageDown, "page down"},
    {KeyCode::Numlock, "numlock"},
    {KeyCode::CapsLock, "caps lock"},
    {KeyCode::ScrollLock, "scroll lock"},
    {KeyCode::RightShift, "right shift"},
    {KeyCode::LeftShift, "left shift"},
    {KeyCode::RightControl, "right ctrl"},
    {KeyCode::LeftControl, "left ctrl"},
    {KeyCode::RightAlt, "right alt"},
    {KeyCode::LeftAlt, "left alt"},
    {KeyCode::RightCommand, "right cmd"},
    {KeyCode::LeftCommand, "left cmd"},
    {KeyCode::LeftWindows, "left windows"},
    {KeyCode::RightWindows, "right windows"},
    {KeyCode::AltGr, "alt gr"},
    {KeyCode::Help, "help"},
    {KeyCode::Print, "print screen"},
    {KeyCode::SysReq, "sys req"},
    {KeyCode::Break, "break"},
    {KeyCode::Menu, "menu"},
};

// Every code's name, built once: the fixed table above plus the numbered families.
const std::array<std::string, kKeyCodeCount>& NameTable() {
    // A function-local static is initialised once, even with several threads calling. The lambda
    // fills an ordinary array that then becomes the const table.
    static const std::array<std::string, kKeyCodeCount> table = [] {
        std::array<std::string, kKeyCodeCount> t{};
        // Offsets are added to the first code of a family, so each family's codes must be
        // consecutive: at(KeyCode::A, 2) is the slot that receives "c".
        auto at = [&t](KeyCode first, int offset) -> std::string& {
            return t[static_cast<size_t>(ToIndex(first)) + static_cast<size_t>(offset)];
        };
        for (const NamedKey& k : kFixedNames) at(k.key, 0) = std::string(k.name);
        for (int i = 0; i < 10; ++i) {
            // Brackets keep the keypad digits distinct, so "7" finds the top-row key and "[7]" the
            // keypad one.
            at(KeyCode::Alpha0, i) = std::to_string(i);
            at(KeyCode::Keypad0, i) = "[" + std::to_string(i) + "]";
        }
        for (int i = 0; i < 26; ++i) at(KeyCode::A, i) = std::string(1, static_cast<char>('a' + i));
        // Function keys count from 1, so offset 0 becomes "f1" and offset 14 "f15". Mouse and
        // joystick buttons below count from 0.
        for (int i = 0; i < 15; ++i) at(KeyCode::F1, i) = "f" + std::to_string(i + 1);
        for (int i = 0; i < kMouseButtonCount; ++i) at(KeyCode::Mouse0, i) = "mouse " + std::to_string(i);
        for (int i = 0; i < 20; ++i) at(KeyCode::JoystickButton0, i) = "joystick button " + std::to_string(i);
        return t;
    }();
    return table;
}

// Handles ASCII alone and ignores the locale, so bytes of multi-byte UTF-8 characters pass through
// unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The length test comes first because the loop indexes both strings by the size of a.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// "F5" and "f5" both match, but spaces are not trimmed. The scan starts at 1, so code 0 is not
// returned for any name, and an unmatched name gives nullopt.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    const auto& table = NameTable();
    for (int code = 1; code < kKeyCodeCount; ++code) {
        const std::string& entry = table[static_cast<size_t>(code)];
        if (!entry.empty() && EqualsIgnoringCase(entry, name)) return static_cast<KeyCode>(code);
    }
    return std::nullopt;
}

// The view points into the static table, so callers may keep it without copying. An empty view
// means either an invalid code or a code that has no name.
std::string_view KeyCodeName(KeyCode key) {
    const int code = ToIndex(key);
    if (!IsValidKeyCode(code)) return {};
    return NameTable()[static_cast<size_t>(code)];
}

}  // namespace bw
