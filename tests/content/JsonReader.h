// Just enough of a JSON reader to check what the tools print: objects, arrays, strings (with
// escapes), numbers, true, false and null. A malformed text reads as an error, not a crash.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::test {

// One struct serves all kinds: kind tells which of the fields below it holds the value, and the
// others keep their defaults.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    bool Has(const std::string& key) const { return kind == Kind::Object && members.count(key) > 0; }
    // Throws std::out_of_range for a missing key, and also when the value is no object, since
    // members is then empty.
    const JsonValue& operator[](const std::string& key) const { return members.at(key); }
    const JsonValue& operator[](size_t i) const { return items.at(i); }
    // Strings, numbers and the other simple values have no members and so give 0.
    size_t size() const { return kind == Kind::Array ? items.size() : members.size(); }
    // Cuts off any fraction, so 2.9 gives 2. A value that is no number gives 0.
    int Int() const { return static_cast<int>(number); }
};

// A recursive descent reader: Value looks at the next character and hands over to Object, Array,
// String or Number, which call Value again for what is nested. They share the cursor at_, and a
// false from any of them travels up to Parse, which drops the half-read value and returns nullopt.
class JsonReader {
public:
    static std::optional<JsonValue> Parse(std::string_view text) {
        JsonReader reader(text);
        JsonValue value;
        if (!reader.Value(value)) return std::nullopt;
        // White space may follow the value, but anything else is an error: "{} x" is refused.
        reader.Space();
        if (reader.at_ != text.size()) return std::nullopt;
        return value;
    }

private:
    explicit JsonReader(std::string_view text) : s_(text) {}

    void Space() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
    }
    // White space is skipped even when the character is not found, so a false may still have moved
    // the cursor, though never past anything that matters.
    bool Eat(char c) {
        Space();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Word(std::string_view w) {
        // Near the end substr returns a shorter piece, which simply does not match. The cursor
        // stays put on a mismatch, so the next word can be tried from the same place.
        if (s_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    // Expects a fresh value: "false" and "null" rely on the defaults already in v. Whatever
    // matches no other form goes to Number, which refuses it if it does not start like one.
    bool Value(JsonValue& v) {
        Space();
        if (at_ >= s_.size()) return false;
        const char c = s_[at_];
        if (c == '{') return Object(v);
        if (c == '[') return Array(v);
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            return String(v.text);
        }
        if (Word("true")) {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = true;
            return true;
        }
        if (Word("false")) {
            v.kind = JsonValue::Kind::Bool;
            return true;
        }
        if (Word("null")) return true;
        return Number(v);
    }

    bool Object(JsonValue& v) {
        v.kind = JsonValue::Kind::Object;
        ++at_;
        // The empty object is handled apart because the loop demands a member each time round. For
        // the same reason a comma before the closing brace is an error.
        if (Eat('}')) return true;
        do {
            Space();
            std::string key;
            // The order matters: String steps over the opening quote without looking, so the quote
            // has to be checked first.
            if (at_ >= s_.size() || s_[at_] != '"' || !String(key) || !Eat(':')) return false;
            if (!Value(v.members[key])) return false;
        } while (Eat(','));
        return Eat('}');
    }

    bool Array(JsonValue& v) {
        v.kind = JsonValue::Kind::Array;
        ++at_;
        if (Eat(']')) return true;
        do {
            // The element is added first and then read in place. Nested values grow their own
            // vectors, not this one, so the reference from back() stays valid.
            v.items.emplace_back();
            if (!Value(v.items.back())) return false;
        } while (Eat(','));
        return Eat(']');
    }

    // Appends to out. Text that ends before the closing quote returns false.
    bool String(std::string& out) {
        ++at_;  // the opening quote
        while (at_ < s_.size()) {
            const char c = s_[at_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size()) return false;
            const char e = s_[at_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    if (at_ + 4 > s_.size()) return false;
                    const unsigned code =
                        static_cast<unsigned>(std::strtoul(std::string(s_.substr(at_, 4)).c_str(), nullptr, 16));
                    at_ += 4;
                    Utf8(code, out);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }

    // Writes one, two or three bytes, enough for the four hex digits of an escape, which reach
    // 0xFFFF at most. For example, 0xE9 becomes C3 A9 and 0x4E2D becomes E4 B8 AD.
    static void Utf8(unsigned code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Takes the longest run of characters that can occur in a number and then demands that strtod
    // uses all of it. "1-2" is taken whole, but strtod stops at the minus, so it is refused.
    bool Number(JsonValue& v) {
        const size_t from = at_;
        while (at_ < s_.size() && std::string_view("+-0123456789.eE").find(s_[at_]) != std::string_view::npos) ++at_;
        if (at_ == from) return false;
        // strtod needs a terminated string, which a string_view does not promise.
        const std::string digits(s_.substr(from, at_ - from));
        char* end = nullptr;
        v.kind = JsonValue::Kind::Number;
        v.number = std::strtod(digits.c_str(), &end);
        return end && *end == '\0';
    }

    // Not owned: the text must live until Parse returns. The values copy what they keep.
    std::string_view s_;
    size_t at_ = 0;
};

}  // namespace bw::test
