/*
 * Checks the text-table exporter against the tables and getters of the game. The exporter's JSON
 * goes through a small reader that turns it into a tree of Json values, which the tests compare
 * with Language and LanguageTable; the plain-text form is searched for its headings and rows
 * instead. The Language getters answer for the global Language::languageType, so it has to be set
 * before anything is compared with them.
 */
#include "game/localization/TextTablesExport.h"

#include "game/localization/Language.h"
#include "game/localization/LanguageTable.h"
#include "game/persistence/ArmyPlaceType.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace bw {
namespace {

// A strict little JSON reader, enough to check what the tool prints: objects keep their order.
struct Json {
    enum class Kind { null, boolean, number, string, array, object };
    Kind kind = Kind::null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;        // array elements, or object values
    std::vector<std::string> keys;  // object keys, beside their values in `items`

    // Linear search that gives null for a missing key and for a value that is not an object. The
    // pointer leads into this object's items, so it lives only as long as the Json does. With a
    // repeated key the first one is found.
    const Json* Get(std::string_view key) const {
        for (size_t i = 0; kind == Kind::object && i < keys.size(); ++i) {
            if (keys[i] == key) return &items[i];
        }
        return nullptr;
    }
    // The kind is not checked here: a value that is not a string gives an empty text, so callers
    // that care compare the kind first.
    const std::string& string() const { return text; }
};

// Recursive descent over one text. The methods share the cursor pos_, and each returns nothing on
// malformed input, which its caller passes straight up. The cursor is not rewound, so one reader
// serves for one Read.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // Nothing when the text is not exactly one JSON value.
    std::optional<Json> Read() {
        // Value stops right after the first value it reads. Comparing the cursor with the end
        // afterwards is what refuses trailing text such as a second value.
        auto v = Value();
        Space();
        if (!v || pos_ != text_.size()) return std::nullopt;
        return v;
    }

private:
    void Space() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\t' || text_[pos_] == '\r'))
            ++pos_;
    }
    // Moves past white space even when the character does not match; the character itself is
    // consumed only on a match.
    bool Eat(char c) {
        Space();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::optional<Json> Value() {
        Space();
        if (pos_ >= text_.size()) return std::nullopt;
        const char c = text_[pos_];
        if (c == '{') return ObjectValue();
        if (c == '[') return ArrayValue();
        Json j;
        if (c == '"') {
            auto s = StringValue();
            if (!s) return std::nullopt;
            j.kind = Json::Kind::string;
            j.text = *s;
            return j;
        }
        // Only the start of the word is compared. In a text like "trueish" the rest stays unread
        // and fails later, at the next Eat or at the end check in Read.
        for (const auto& [word, kind, truth] :
             {std::tuple{"true", Json::Kind::boolean, true}, std::tuple{"false", Json::Kind::boolean, false},
              std::tuple{"null", Json::Kind::null, false}}) {
            const std::string_view w = word;
            if (text_.substr(pos_, w.size()) == w) {
                pos_ += w.size();
                j.kind = kind;
                j.boolean = truth;
                return j;
            }
        }
        // Takes the longest run of characters a number can contain and leaves the conversion to
        // std::stod. An empty run means that no kind of value starts here, which is also how a
        // stray ']' or '}' is refused.
        size_t end = pos_;
        while (end < text_.size() && std::string_view("+-0123456789.eE").find(text_[end]) != std::string_view::npos)
            ++end;
        if (end == pos_) return std::nullopt;
        j.kind = Json::Kind::number;
        j.number = std::stod(std::string(text_.substr(pos_, end - pos_)));
        pos_ = end;
        return j;
    }
    std::optional<Json> ObjectValue() {
        Eat('{');
        Json object;
        object.kind = Json::Kind::object;
        // The empty object is settled before the loop, because the loop demands a key. That also
        // refuses a trailing comma: after the comma in {"a":1,} StringValue meets '}' and gives
        // nothing.
        if (Eat('}')) return object;
        do {
            // StringValue does not skip white space itself and wants the quote at the cursor.
            Space();
            auto key = StringValue();
            if (!key || !Eat(':')) return std::nullopt;
            auto v = Value();
            if (!v) return std::nullopt;
            // Key and value are pushed together so that the same index fits both lists. A repeated
            // key is kept twice, and so shows up when a test compares the list of keys.
            object.keys.push_back(*key);
            object.items.push_back(std::move(*v));
        } while (Eat(','));
        if (!Eat('}')) return std::nullopt;
        return object;
    }
    std::optional<Json> ArrayValue() {
        Eat('[');
        Json array;
        array.kind = Json::Kind::array;
        if (Eat(']')) return array;
        // As with objects, a comma must be followed by another value: in [1,] Value meets ']' and
        // returns nothing.
        do {
            auto v = Value();
            if (!v) return std::nullopt;
            array.items.push_back(std::move(*v));
        } while (Eat(','));
        if (!Eat(']')) return std::nullopt;
        return array;
    }
    // Decodes one quoted string, starting at its opening quote and leaving the cursor after the
    // closing one. Unknown escapes and a text that ends before the closing quote give nothing.
    std::optional<std::string> StringValue() {
        if (pos_ >= text_.size() || text_[pos_] != '"') return std::nullopt;
        ++pos_;
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return out;
            // The cast matters where char is signed: the bytes of UTF-8 letters would be negative
            // there and would be refused as control characters. With it they fall through and are
            // copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;  // must be escaped
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) return std::nullopt;
            const char e = text_[pos_++];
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
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    if (pos_ + 4 > text_.size()) return std::nullopt;
                    const unsigned long cp = std::stoul(std::string(text_.substr(pos_, 4)), nullptr, 16);
                    pos_ += 4;
                    if (cp >= 0x80) return std::nullopt;  // the exporter escapes only control characters
                    out += static_cast<char>(cp);
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // A view, not a copy: the text has to outlive the reader. A temporary passed to
    // JsonReader(...).Read() lasts to the end of that statement, and the result owns its strings.
    std::string_view text_;
    size_t pos_ = 0;
};

// EXPECT is used because ASSERT cannot return from a function that yields a value. A value of the
// wrong kind has no keys, so the caller's comparison fails as well.
std::vector<std::string> KeysOf(const Json& j) {
    EXPECT_EQ(j.kind, Json::Kind::object);
    return j.keys;
}

std::vector<std::string> Strings(const Json& j) {
    EXPECT_EQ(j.kind, Json::Kind::array);
    std::vector<std::string> out;
    for (const auto& v : j.items) {
        EXPECT_EQ(v.kind, Json::Kind::string);
        out.push_back(v.string());
    }
    return out;
}

// Copies any range of string-like elements so that it can be compared with a parsed array. For a
// Json argument the overload above is chosen, since a plain function wins over an equally good
// template.
template <class Span>
std::vector<std::string> Strings(const Span& span) {
    return std::vector<std::string>(span.begin(), span.end());
}

// The order counts: the JSON test expects the top-level keys in exactly this sequence.
constexpr LanguageType kAll[] = {LanguageType::english, LanguageType::italian,  LanguageType::spanish,
                                 LanguageType::chinese, LanguageType::japanese, LanguageType::russian};

// Expected notices, where {0} is the verb, {1} the fallen animal and {2} the killer. They are
// written out here rather than taken from the table, so a change of word order shows up.
const std::map<LanguageType, std::string> kKillFormats = {
    {LanguageType::english, "{2} has {0} {1}"}, {LanguageType::italian, "{2} ha {0} {1}"},
    {LanguageType::spanish, "{2} ha {0} {1}"},  {LanguageType::chinese, "{2} 有 {0} {1}"},
    {LanguageType::japanese, "{2} は{0} {1}"},  {LanguageType::russian, "{2} {0} {1}"},
};

class TextTablesExportTest : public test::WorldTest {};

TEST_F(TextTablesExportTest, JsonStringsRoundTrip) {
    // Covers the empty string, each character JSON must escape, raw control characters, multi-byte
    // UTF-8, and brackets that have a meaning in JSON only outside a string.
    const std::string samples[] = {"",
                                   "plain",
                                   "say \"hi\"",
                                   "back\\slash",
                                   "two\nlines",
                                   "tab\there",
                                   "\x01\x1f",
                                   "Día",
                                   "ブロウルウッド・クラブ",
                                   "{2} は{0} {1}",
                                   "[-50 SP]"};
    for (const auto& s : samples) {
        const std::string literal = TextTablesExport::JsonString(s);
        const auto parsed = JsonReader(literal).Read();
        ASSERT_TRUE(parsed.has_value()) << literal;
        EXPECT_EQ(parsed->string(), s) << literal;
    }
    EXPECT_EQ(TextTablesExport::JsonString("a\"b\\c\n\x02"), "\"a\\\"b\\\\c\\n\\u0002\"");
}

TEST_F(TextTablesExportTest, JsonHoldsEveryTableOfEveryLanguage) {
    const auto parsed = JsonReader(TextTablesExport::Json(kAll)).Read();
    ASSERT_TRUE(parsed.has_value()) << "not valid JSON";
    EXPECT_EQ(KeysOf(*parsed),
              (std::vector<std::string>{"english", "italian", "spanish", "chinese", "japanese", "russian"}));

    for (const LanguageType language : kAll) {
        // GetText and the other getters take no language, so without this line they would answer
        // in the language of the previous round.
        Language::languageType = language;
        const LanguageTable& table = LanguageTable::Of(language);
        const Json* l = parsed->Get(table.name);
        ASSERT_NE(l, nullptr) << table.name;
        // Comparing the lists checks the order of the sections as well as their presence.
        EXPECT_EQ(KeysOf(*l), (std::vector<std::string>{"keys", "labels", "species", "elements", "formations",
                                                        "formats", "kill_verbs", "kill_format"}));

        // Keys: all 113, each with the text GetText gives.
        const Json* keys = l->Get("keys");
        ASSERT_EQ(keys->keys.size(), 113u) << table.name;
        for (size_t i = 0; i < keys->keys.size(); ++i) {
            EXPECT_EQ(keys->items[i].kind, Json::Kind::string);
            EXPECT_EQ(Language::GetText(keys->keys[i]), keys->items[i].string()) << table.name << ": " << keys->keys[i];
        }

        // Labels: one per operation, the hint that reuses a key included.
        const Json* labels = l->Get("labels");
        EXPECT_EQ(labels->keys.size(), 45u) << table.name;
        ASSERT_NE(labels->Get("BattleVictory"), nullptr);
        ASSERT_NE(labels->Get("SaveFailedMessage"), nullptr);
        EXPECT_EQ(labels->Get("SaveFailedMessage")->string(), Language::SaveFailedMessage());
        EXPECT_EQ(labels->Get("BattleVictory")->string(), Language::BattleVictory());
        EXPECT_EQ(labels->Get("CampaignProgressLabel")->string(), Language::CampaignProgressLabel());
        ASSERT_NE(labels->Get("SwitchUnitHint"), nullptr);
        EXPECT_EQ(labels->Get("SwitchUnitHint")->string(), Language::SwitchUnitHint());

        // The position in the array is the enum value. Asking the game for every value in turn
        // therefore checks the order and the length at once.
        std::vector<std::string> species(animalNameCount);
        for (int i = 0; i < animalNameCount; ++i) species[i] = Language::GetAnimalName(static_cast<animalName>(i));
        EXPECT_EQ(Strings(*l->Get("species")), species) << table.name;

        std::vector<std::string> elements(MaterialTypeCount);
        for (int i = 0; i < MaterialTypeCount; ++i) {
            elements[i] = Language::GetNameBymaterialType(static_cast<MaterialType>(i));
        }
        EXPECT_EQ(Strings(*l->Get("elements")), elements) << table.name;

        std::vector<std::string> formations(ArmyPlaceTypeCount);
        for (int i = 0; i < ArmyPlaceTypeCount; ++i) formations[i] = Language::GetFormationName(i);
        EXPECT_EQ(Strings(*l->Get("formations")), formations) << table.name;

        EXPECT_EQ(Strings(*l->Get("kill_verbs")), Strings(table.killVerbs)) << table.name;

        // The kill format is the language's notice: filled with each verb, one of them is what the
        // game shows.
        EXPECT_EQ(l->Get("kill_format")->string(), kKillFormats.at(language)) << table.name;
        // Collects the notice for each verb of the language, so the final check holds whichever
        // verb GetKillMessage picks. In English "{2} has {0} {1}" becomes "Wolf has", then the
        // verb, then "Fox".
        std::set<std::string> notices;
        for (const auto verb : table.killVerbs) {
            std::string notice = l->Get("kill_format")->string();
            for (const auto& [marker, value] :
                 {std::pair{"{0}", std::string(verb)}, std::pair{"{1}", std::string("Fox")},
                  std::pair{"{2}", std::string("Wolf")}}) {
                const size_t at = notice.find(marker);
                ASSERT_NE(at, std::string::npos) << table.name << ": " << marker;
                // Three is the length of a marker such as "{0}".
                notice.replace(at, 3, value);
            }
            notices.insert(notice);
        }
        EXPECT_TRUE(notices.count(Language::GetKillMessage("Fox", "Wolf"))) << table.name;
    }
}

TEST_F(TextTablesExportTest, JsonOfOneLanguageHasOnlyThatLanguage) {
    const LanguageType one[] = {LanguageType::chinese};
    const auto parsed = JsonReader(TextTablesExport::Json(one)).Read();
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(KeysOf(*parsed), std::vector<std::string>{"chinese"});
    EXPECT_EQ(parsed->Get("chinese")->Get("formats")->Get("day")->string(), "{0}");
    // No languages at all must still give a valid document, an object without keys, and not an
    // empty text.
    const auto empty = JsonReader(TextTablesExport::Json({})).Read();
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->kind, Json::Kind::object);
    EXPECT_TRUE(empty->keys.empty());
}

TEST_F(TextTablesExportTest, TextListsEveryRowUnderItsLanguage) {
    const LanguageType two[] = {LanguageType::english, LanguageType::russian};
    const std::string text = TextTablesExport::Text(two);
    const size_t english = text.find("== english ==");
    const size_t russian = text.find("== russian ==");
    ASSERT_NE(english, std::string::npos);
    ASSERT_NE(russian, std::string::npos);
    EXPECT_LT(english, russian);
    EXPECT_EQ(text.find("== italian =="), std::string::npos);
    // Cut off before the Russian heading, so that a key missing from the English section cannot be
    // found among the Russian rows.
    const std::string englishPart = text.substr(english, russian - english);
    for (const auto key : LanguageTable::KeyNames()) {
        // The space after the key keeps a longer key with the same beginning from counting as this
        // one.
        EXPECT_NE(englishPart.find("    " + std::string(key) + " "), std::string::npos) << key;
    }
    EXPECT_NE(englishPart.find("l-r-select_animal"), std::string::npos);
    EXPECT_NE(englishPart.find("(empty)"), std::string::npos);
    EXPECT_NE(englishPart.find("kill verbs (18)"), std::string::npos);
    EXPECT_NE(englishPart.find("kangoroo"), std::string::npos);
    // Russian comes last of the two, so everything from its heading on belongs to it. Its verb
    // count is 17 against 18 in English, which shows that each section counts its own table.
    EXPECT_NE(text.substr(russian).find("Назад"), std::string::npos);
    EXPECT_NE(text.substr(russian).find("kill verbs (17)"), std::string::npos);
}

TEST_F(TextTablesExportTest, LanguagesAreFoundByTableName) {
    for (const LanguageType language : kAll) {
        EXPECT_EQ(LanguageTable::FromName(LanguageTable::Of(language).name), language);
    }
    // Names match by exact case, so "English" finds nothing although "english" does.
    EXPECT_EQ(LanguageTable::FromName("English"), std::nullopt);
    EXPECT_EQ(LanguageTable::FromName("klingon"), std::nullopt);
    // A value outside the enum falls back to the English table.
    EXPECT_EQ(LanguageTable::Of(static_cast<LanguageType>(77)).language, LanguageType::english);
}

}  // namespace
}  // namespace bw
