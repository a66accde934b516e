/*
 * Runs the battle session: it resets shared state, finds the controller, draws the message feed
 * and passes other work to the catalogue, the species templates and the services. Awake on the
 * first controller and SetsavedGraphicSetting both lead to ResetSession, which clears the
 * class-wide registries, flags and feed. Icons, spawn effects and font belong to the controller
 * object, so lookups for them go through instance(). Update purges and scrolls the feed, then
 * OnGUI draws it with a label style that other overlay code shares. When a service is absent, its
 * forwarder does nothing or returns an empty Routine.
 */
#include "game/battle/CTools.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/math/Mathf.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/AnimationManager.h"
#include "game/battle/BattleEnding.h"
#include "game/battle/SlowMotion.h"
#include "game/battle/SpeciesTemplates.h"
#include "game/catalogue/AnimalNaming.h"
#include "game/catalogue/Catalogue.h"
#include "game/core/GameClock.h"
#include "game/core/GameServices.h"
#include "game/core/HostBridge.h"
#include "game/localization/AnimalNames.h"
#include "game/localization/Language.h"
#include "game/persistence/GameModeManager.h"

#include <algorithm>

namespace bw {

namespace {
GUIStyle FreshLabelStyle(std::shared_ptr<Font> font) {
    GUIStyle style("label");
    style.font = std::move(font);
    style.alignment = TextAnchor::MiddleCenter;
    style.normal.textColor = Color::white;
    return style;
}

// One style object for the whole process, handed out by reference. Changes a caller makes to it
// stay until the style is replaced, so a reset assigns a fresh value instead of making a new
// object.
GUIStyle& TheLabelStyle() {
    static GUIStyle style = FreshLabelStyle(nullptr);
    return style;
}

}  // namespace

// Puts process-wide values back to their starting state. The font becomes null here because no
// controller is consulted; ResetSession or CreateLabelStyle fills it in again.
struct CToolsReset {
    static void Run() {
        CTools::ColorMessList().clear();
        TheLabelStyle() = FreshLabelStyle(nullptr);
        AnimationManager::lodDistance = 15.0f;
        AnimationManager::useLoddedAnimations = true;
    }
};

namespace {
const bool g_reset = StaticReset::Register("CTools", [] { CToolsReset::Run(); });

// The controller once found, for the World's lifetime.
struct ControllerCache {
    Ref<CTools> controller;
};
Ref<CTools>& CachedController() { return WorldField<&ControllerCache::controller>::get(); }
}  // namespace

CTools* CTools::instance() {
    (void)g_reset;
    Ref<CTools>& cached = CachedController();
    // Only a successful search is remembered. With no controller, each call searches and logs
    // again, so one that appears later is still found.
    if (cached) return cached.get();
    cached = FindObjectOfType<CTools>();
    if (!cached) Debug::LogError("Ctools script not added to scene!");
    return cached.get();
}

// Shares its cache with instance(), so a controller found by either is ready for both.
CTools* CTools::Find() {
    Ref<CTools>& cached = CachedController();
    if (!cached) cached = FindObjectOfType<CTools>();
    return cached.get();
}

// ---------------------------------------------------------------- session

bool CTools::timeStopped() { return isPaused && !GameModeManager::isMultiplayer(); }

bool CTools::guiEnabled() { return guiState && !loadingState; }

int CTools::GetTotalAliveAnimalLife(factionType faction) {
    int total = 0;
    for (const auto& unit : aliveAnimals) {
        // Empty references in the registry are skipped. Two units of the faction with 40 and 25
        // life give 65, and a faction with no units gives 0.
        if (unit && unit->faction == faction) total += unit->currentpartlife;
    }
    return total;
}

void CTools::Rumble(FrequencyType frequencyType, float seconds) {
    if (RumbleOutput* output = GameService<RumbleOutput>()) output->Rumble(frequencyType, seconds);
}

void CTools::FireAdvertTrigger(std::string_view trigger) {
    if (HostBridge* host = GameService<HostBridge>()) host->FireAdvertTrigger(trigger);
}

void CTools::CallHostMethod(std::string_view method) {
    if (HostBridge* host = GameService<HostBridge>()) host->CallHostMethod(method);
}

// ---------------------------------------------------------------- lifecycle

namespace {
constexpr float kSettleTime = 0.5f;
}  // namespace

void CTools::Awake() {
    // Once a controller has settled in, a later copy must not reset the running session or
    // overwrite fixedScale; Start then removes it.
    if (alreadyExists) return;
    SceneManager::DontDestroyOnLoad(gameObject());
    // Passes itself because the lookup cannot find a controller that is still being created.
    ResetSession(this);
    fixedScale = Time::fixedDeltaTime();
}

void CTools::Start() {
    // Comes before the duplicate check, so it also runs for a copy that is about to be destroyed.
    SyncControllerToggle();
    if (alreadyExists) {
        // A later scene's copy gives way to the one that came first.
        Object::Destroy(gameObject());
        return;
    }
    StartCoroutine(SettleIn());
    Language::currentlanguage(startLanguage);
}

// The flag is raised late on purpose: Start reads it after Awake, so a controller that set it in
// Awake would take itself for a duplicate and be destroyed.
Routine CTools::SettleIn() {
    co_await WaitForSeconds(kSettleTime);
    alreadyExists = true;
}

// Null makes ResetSession look the controller up for its font.
void CTools::SetsavedGraphicSetting() { ResetSession(nullptr); }

void CTools::ResetSession(const CTools* controller) {
    int quality = savedGraphicSetting;
    // The device's choice is not written back to savedGraphicSetting, so a negative setting is
    // worked out anew at each reset. A name containing "Intel" or "llvmpipe" gives level 0, others
    // level 2; a saved 1 is used as it is.
    if (quality < 0) {
        const std::string device = SystemInfo::graphicsDeviceName();
        const bool intel = device.find("Intel") != std::string::npos || device.find("intel") != std::string::npos;
        // A renderer drawing on the processor is weaker still: at the top level it crawls at a few
        // frames a second.
        bool software = false;
        for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
            software = software || device.find(name) != std::string::npos;
        quality = intel || software ? 0 : 2;
    }
    QualitySettings::SetQualityLevel(quality);
    deployedAnimals.clear();
    // The new scene starts with an empty feed, but for the warnings not yet read out.
    std::vector<ColorMess>& feed = ColorMessList();
    std::vector<ColorMess> carried;
    for (const ColorMess& entry : feed) {
        // The entry is built anew from text and colour so that its display time starts over. The
        // flag is set again on the new entry, or the warning would be lost at a second reset.
        if (entry.carriesOver && !entry.IsOver()) carried.emplace_back(entry.mess, entry.color).carriesOver = true;
    }
    // Assigns through the reference, so the shared list itself is replaced.
    feed = std::move(carried);
    aliveAnimals.clear();
    isPaused = false;
    // The pause menu's hold on the clock is separate from isPaused, so clearing the flag alone
    // would not release it.
    GameClock::Release(kPauseMenuHold);
    fightStarted = false;
    pressedEndGameButton = false;
    // A controller being created is not searchable yet; it hands over its own font.
    if (!controller) controller = instance();
    TheLabelStyle() = FreshLabelStyle(controller ? controller->font : nullptr);
}

// ---------------------------------------------------------------- results and slow motion (the shell's)

Routine CTools::Endbattle(BattleResultType battleResultType, int winpizzle) {
    BattleEnding* ending = GameService<BattleEnding>();
    return ending ? ending->ShowResult(*this, battleResultType, winpizzle) : Routine();
}
void CTools::PressEndGameButton() {
    if (BattleEnding* ending = GameService<BattleEnding>()) ending->PressEndGameButton();
}
Routine CTools::EndGame() {
    BattleEnding* ending = GameService<BattleEnding>();
    return ending ? ending->EndGame() : Routine();
}
Routine CTools::SetTimeScale(float duration, float timeScale) {
    SlowMotion* slowMotion = GameService<SlowMotion>();
    return slowMotion ? slowMotion->Run(*this, duration, timeScale) : Routine();
}
void CTools::SetTime() {
    if (SlowMotion* slowMotion = GameService<SlowMotion>()) slowMotion->Cancel(*this);
}

// ---------------------------------------------------------------- catalogue

const AnimalStruct& CTools::GetAnimalStructByIndex(int index) { return Catalogue::Row(index); }

AnimalBody* CTools::GetAnimalBody(int index) { return SpeciesTemplates::Body(index); }
AnimalHead* CTools::GetAnimalHead(int index) { return SpeciesTemplates::Head(index); }

// Returns null without a controller, as well as for values that have no icon.
std::shared_ptr<const Sprite> CTools::GetMaterialTypeSprite(MaterialType materialType) {
    const CTools* tools = instance();
    if (!tools) return nullptr;
    switch (materialType) {
        case MaterialType::fire:
            return tools->weak_fire;
        case MaterialType::water:
            return tools->weak_water;
        case MaterialType::air:
            return tools->weak_air;
        case MaterialType::rock:
            return tools->weak_rock;
        default:
            return nullptr;
    }
}

GameObject* CTools::GetSpawnEffectByMaterialType(MaterialType materialType) {
    const CTools* tools = instance();
    if (!tools) return nullptr;
    switch (materialType) {
        case MaterialType::water:
            return tools->spawnEffectWater.get();
        case MaterialType::air:
            return tools->spawnEffectAir.get();
        case MaterialType::rock:
            return tools->spawnEffectRock.get();
        // Fire has no case of its own: it shares this branch with `none` and unknown values, so a
        // spawn still gets an effect.
        default:
            return tools->spawnEffectFire.get();
    }
}

// ---------------------------------------------------------------- statistics

int CTools::GetPartLife(const AnimalBody* animalBody, const AnimalHead* animalHead) {
    return SpeciesTemplates::PartLife(animalBody, animalHead);
}

int CTools::GetMass(const AnimalBody* animalBody, const AnimalHead* animalHead) {
    return SpeciesTemplates::Mass(animalBody, animalHead);
}

int CTools::Getrarity(int index1, int index2) { return Catalogue::Rarity(index1, index2); }

std::string CTools::GetNewName(animalName name1, animalName name2) { return CompositeAnimalName(name1, name2); }

// The bw:: prefix is needed: without it the name would resolve to this member, which would call
// itself forever.
bool CTools::CharIsVowel(char32_t c) { return bw::CharIsVowel(c); }

AnimalBody* CTools::MegerAnimal(int index1, int index2) { return SpeciesTemplates::Merge(index1, index2); }

// ---------------------------------------------------------------- message feed

void CTools::Update() { MessageFeed::PurgeAndScroll(); }

void CTools::OnGUI() {
    if (isPaused || ColorMessList().empty()) return;
    DrawMessages();
}

void CTools::DrawMessages() {
    // This is the shared style, so the alignment and size set here remain afterwards. Other users
    // must set their own before drawing.
    GUIStyle& style = labelStyle();
    style.alignment = TextAnchor::MiddleLeft;
    style.fontSize = 30;
    const float bottom = static_cast<float>(Screen::height()) - messBottomReserve;
    for (size_t i = 0; i < ColorMessList().size(); ++i) {
        const ColorMess& entry = ColorMessList()[i];
        Color color = entry.GetMessColor();
        color.a = Mathf::Clamp01(color.a);  // alpha above 1 is simply opaque
        style.normal.textColor = color;
        // Row i starts i line spacings below the first, and the scroll offset lifts the whole
        // feed. With a bottom of 1080, an offset of 90 and a spacing of 30, say, three rows start
        // at 990, 1020 and 1050.
        const Rect rect(20.0f, static_cast<float>(i) * MessageFeed::kLineSpacing - messScrollOffset + bottom, 500.0f, 30.0f);
        // The outline gets the text's alpha so that both fade together.
        DrawOutline(rect, entry.GetMess(), style, color.a);
    }
}

// ---------------------------------------------------------------- overlay text

GUIStyle& CTools::labelStyle() {
    (void)g_reset;
    return TheLabelStyle();
}

void CTools::CreateLabelStyle() {
    const CTools* tools = instance();
    TheLabelStyle() = FreshLabelStyle(tools ? tools->font : nullptr);
}

void CTools::DrawOutline(const Rect& rect, std::string_view text, const GUIStyle& style, float alpha) {
    // Works on a copy, so the caller's style keeps its colour.
    GUIStyle shadow = style;
    shadow.normal.textColor = Color(0.0f, 0.0f, 0.0f, alpha);
    constexpr float offsets[4][2] = {{-1.0f, 1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}};
    // The four shadows go first so that the text lands on top. For a rectangle at (20, 990) they
    // are drawn at (19, 991), (21, 989), (21, 991) and (19, 989).
    for (const auto& o : offsets) GUI::Label(Rect(rect.x + o[0], rect.y + o[1], rect.width, rect.height), text, shadow);
    GUI::Label(rect, text, style);
}

}  // namespace bw
