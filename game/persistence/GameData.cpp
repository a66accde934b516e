/*
 * Converts the progress record between play, packed text and saved graph. The owned animals live
 * in the shared list PersistenData::myAnimals; packing writes them as text such as 21.8.2/3.3.1,
 * and unpacking splits it again at slashes and dots. A digest of the build's key and that text is
 * stored in the record to be compared later. Both public constructors replace the shared list, so
 * creating a record has an effect beyond the record itself.
 */
#include "game/persistence/GameData.h"

#include "engine/core/Debug.h"
#include "engine/serialization/Md5.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveFormat.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#ifndef BW_SAVE_DIGEST_KEY
#error "BW_SAVE_DIGEST_KEY (the build setting BRAWLWOOD_SAVE_DIGEST_KEY) is not defined"
#endif
#ifndef BW_SAVE_DIGEST_PLACEHOLDER
#error "BW_SAVE_DIGEST_PLACEHOLDER (the build setting BRAWLWOOD_SAVE_DIGEST_PLACEHOLDER) is not defined"
#endif

namespace bw {

namespace {

constexpr std::string_view kPlaceholder = BW_SAVE_DIGEST_PLACEHOLDER;

// Lower-case letters do not count, because Digest writes upper-case hex.
constexpr bool IsUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
constexpr bool HasNonDigestCharacter(std::string_view text) {
    for (char c : text) {
        if (!IsUpperHexDigit(c)) return true;
    }
    return false;
}
static_assert(kPlaceholder.size() == 6 && HasNonDigestCharacter(kPlaceholder),
              "the digest placeholder must be six characters, one at least never found in a digest");

// int.Parse's rules for one decimal Int32: optional surrounding white space, optional sign, digits.
std::optional<int32_t> ParseInt32(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so the plus is removed by hand; the check after
    // it refuses "+-5" and a lone "+".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number beyond 32 bits sets the error, and text left over, as in 12x, stops the parse
    // before the end; both are refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

GameData::GameData(Stored) : validationSTR(kPlaceholder) {}

GameData::GameData() : GameData(Stored{}) { PersistenData::myAnimals.clear(); }

GameData::GameData(int32_t sp, int32_t campaignProgress, std::string packed, int32_t offlPlayed, int32_t offlWon,
                   int32_t onlPlayed, int32_t onlWon, int32_t saves)
    : GameData(Stored{}) {
    SP = sp;
    _cmpPrgs = campaignProgress;
    packedAnimalList = std::move(packed);
    offlGamesPlayed = offlPlayed;
    offlGamesWon = offlWon;
    onlGamesPlayed = onlPlayed;
    onlGamesWon = onlWon;
    savesPerformeds = saves;
    isNewPlayer = false;
    // A text that cannot be unpacked is logged and leaves the owned list empty, while
    // packedAnimalList keeps the text.
    auto animals = GetMyAnimals();
    if (!animals) Debug::LogErrorf("The owned animals cannot be unpacked: {}", animals.error());
    PersistenData::myAnimals = animals ? std::move(animals).value() : std::vector<AnimalInfoData>{};
}

int32_t GameData::CampaignProgresses() {
    // The getter writes the corrected value back, so the next save stores it: -3 becomes 1 and 40
    // becomes 32.
    if (_cmpPrgs <= 0) _cmpPrgs = 1;
    if (_cmpPrgs > campaignComplete) _cmpPrgs = campaignComplete;
    return _cmpPrgs;
}

std::vector<std::string> GameData::ClampToRanges() {
    std::vector<std::string> changed;
    const auto keep = [&](std::string_view name, int32_t& member, int32_t low, int32_t high) {
        // An in-range value comes back unchanged and is not reported; an SP of -5 becomes 0 and
        // adds "SP: -5 -> 0".
        const int32_t kept = std::clamp(member, low, high);
        if (kept == member) return;
        changed.push_back(fmt::format("{}: {} -> {}", name, member, kept));
        member = kept;
    };
    keep("_cmpPrgs", _cmpPrgs, 1, campaignMissionNumber + 1);
    keep("SP", SP, 0, INT32_MAX);
    keep("offlGamesPlayed", offlGamesPlayed, 0, INT32_MAX);
    keep("offlGamesWon", offlGamesWon, 0, INT32_MAX);
    keep("onlGamesPlayed", onlGamesPlayed, 0, INT32_MAX);
    keep("onlGamesWon", onlGamesWon, 0, INT32_MAX);
    keep("Kills", Kills, 0, INT32_MAX);
    keep("savesPerformeds", savesPerformeds, 0, INT32_MAX);
    return changed;
}

int32_t GameData::CampaignPercent() {
    // A finished campaign stores one past the last mission; it still reads as all of it.
    const int32_t reached = std::min(CampaignProgresses(), campaignMissionNumber);
    // The cast drops the fraction: mission 15 of 31 gives about 48.4 and reads as 48.
    return static_cast<int32_t>(static_cast<float>(reached) / static_cast<float>(campaignMissionNumber) * 100.0f);
}

void GameData::GetherAnimalList() { packedAnimalList = PackAnimalList(PersistenData::myAnimals); }

std::string GameData::GetPackedAnimalList() {
    GetherAnimalList();
    return packedAnimalList;
}

void GameData::SetSteamAchievement() {
    savesPerformeds = CountedOnce(savesPerformeds);
    // The digest covers the list packed by the previous call. With A packed and B owned, the first
    // call stores A's digest and packs B, and the second stores B's digest and packs B again.
    validationSTR = calculatedValidationSTR();
    GetherAnimalList();
}

std::string GameData::PackAnimalList(std::span<const AnimalInfoData> animals) {
    std::string packed;
    // Ten characters per entry is only an estimate to save reallocations; longer entries still fit
    // because the string grows.
    packed.reserve(animals.size() * 10);
    for (std::size_t i = 0; i < animals.size(); ++i) {
        if (i > 0) packed += '/';
        packed += animals[i].ToString();
    }
    return packed;
}

Result<std::vector<AnimalInfoData>> GameData::UnpackAnimalList(std::string_view packed) {
    std::vector<AnimalInfoData> animals;
    // The shortest entry, such as 1.2.3, has five characters, so a text this short means no
    // animals and is not an error.
    if (packed.size() < 4) return animals;
    std::size_t start = 0;
    // When no slash is left, the search result is clamped to the size, start becomes size + 1 and
    // the loop ends; the empty piece after a trailing slash is skipped below.
    while (start <= packed.size()) {
        const std::size_t slash = std::min(packed.find('/', start), packed.size());
        const std::string_view piece = packed.substr(start, slash - start);
        start = slash + 1;
        if (piece.size() <= 2) continue;  // too short to be an entry: skipped
        int32_t parts[3] = {};
        std::size_t from = 0;
        for (int32_t& part : parts) {
            // Once the last part is read, from lies one past the piece. For 21.8 the second part
            // ends at 4, from becomes 5 and the third part fails here.
            if (from > piece.size()) return Fail("the piece \"" + std::string(piece) + "\" has fewer than three parts");
            const std::size_t dot = std::min(piece.find('.', from), piece.size());
            const auto value = ParseInt32(piece.substr(from, dot - from));
            if (!value) return Fail("the piece \"" + std::string(piece) + "\" is not three whole numbers");
            part = *value;
            from = dot + 1;
        }
        animals.emplace_back(parts[0], parts[1], parts[2]);
    }
    return animals;
}

std::string GameData::Digest(std::string_view packed) {
    // The key goes first as decimal digits with no separator, so changing this layout or the key
    // makes stored digests stop matching.
    std::string text = std::to_string(digestKey());
    text += packed;
    return Md5Hex(text, /*upper=*/true);
}

long long GameData::digestKey() { return BW_SAVE_DIGEST_KEY; }

std::string_view GameData::validationPlaceholder() { return kPlaceholder; }

NrbfGraph GameData::ToNrbf() const {
    NrbfGraph graph;
    const NrbfClass* root = SaveFormat::Builder(graph, "GameData")
                                .Int32("SP", SP)
                                .Int32("_cmpPrgs", _cmpPrgs)
                                .Int32("offlGamesPlayed", offlGamesPlayed)
                                .Int32("offlGamesWon", offlGamesWon)
                                .Int32("onlGamesPlayed", onlGamesPlayed)
                                .Int32("onlGamesWon", onlGamesWon)
                                .Int32("Kills", Kills)
                                .Int32("savesPerformeds", savesPerformeds)
                                .Boolean("isNewPlayer", isNewPlayer)
                                .SharedString("packedAnimalList", SaveFormat::Text(graph, packedAnimalList, ""))
                                .SharedString("validationSTR", SaveFormat::Text(graph, validationSTR, kPlaceholder))
                                .Build();
    graph.SetRoot(root);
    return graph;
}

Result<GameData> GameData::FromNrbf(const NrbfGraph& graph) {
    auto root = SaveFormat::RootRecord(graph, "GameData");
    if (!root) return Fail(root.error());
    const NrbfClass& record = **root;
    // Stored{} picks the private constructor, since GameData() would empty the owned list during a
    // mere read. Its defaults serve as the fallbacks below.
    GameData data{Stored{}};
    data.SP = record.GetInt32("SP", data.SP);
    data._cmpPrgs = record.GetInt32("_cmpPrgs", data._cmpPrgs);
    data.offlGamesPlayed = record.GetInt32("offlGamesPlayed", data.offlGamesPlayed);
    data.offlGamesWon = record.GetInt32("offlGamesWon", data.offlGamesWon);
    data.onlGamesPlayed = record.GetInt32("onlGamesPlayed", data.onlGamesPlayed);
    data.onlGamesWon = record.GetInt32("onlGamesWon", data.onlGamesWon);
    data.Kills = record.GetInt32("Kills", data.Kills);
    data.savesPerformeds = record.GetInt32("savesPerformeds", data.savesPerformeds);
    data.isNewPlayer = record.GetBoolean("isNewPlayer", data.isNewPlayer);
    data.packedAnimalList = SaveFormat::ReadText(record, "packedAnimalList", data.packedAnimalList);
    data.validationSTR = SaveFormat::ReadText(record, "validationSTR", data.validationSTR);
    return data;
}

}  // namespace bw
