// The session controller: the one global service of the game logic. Its catalogue lookups, animal
// statistics, unit registry, message feed and overlay text drawing are class-wide; the element
// icons, spawn effects and overlay font are authored on the controller in the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "game/catalogue/AnimalStruct.h"
#include "game/catalogue/ColorMess.h"
#include "game/catalogue/MaterialType.h"
#include "game/catalogue/animalName.h"
#include "game/catalogue/factionType.h"
#include "game/persistence/DeployedAnimalInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class AnimalBody;
class AnimalHead;
class AudioClip;
class Font;
class GameObject;
struct Sprite;

class CTools : public Component {
public:
    CTools() = default;
    CTools(const CTools& other) = default;

    // The controller in the loaded scenes, or null with "Ctools script not added to scene!" logged.
    static CTools* instance();

    enum class BattleResultType : int32_t { won = 0, lost = 1, parity = 2 };

    // --- authored on the controller
    std::shared_ptr<Font> font;  // the overlay label font
    std::shared_ptr<const Sprite> weak_fire;
    std::shared_ptr<const Sprite> weak_water;
    std::shared_ptr<const Sprite> weak_air;
    std::shared_ptr<const Sprite> weak_rock;
    Ref<GameObject> spawnEffectFire;
    Ref<GameObject> spawnEffectWater;
    Ref<GameObject> spawnEffectAir;
    Ref<GameObject> spawnEffectRock;
    Ref<GameObject> hitEffect;  // the spark shown where a bite lands
    std::shared_ptr<AudioClip> win_battle_sound;   // optional
    std::shared_ptr<AudioClip> lose_battle_sound;  // optional

    // Unscaled end of the current slow motion.
    float ttime = 0.0f;

    // --- the session, class-wide
    static inline std::vector<Ref<AnimalBody>> aliveAnimals;  // every unit that exists, dead ones too
    static inline bool fightStarted = false;
    static inline bool isPaused = false;
    static inline bool animationsON = true;  // the settings menu's animation switch
    // Wiring to features built elsewhere; optional, and the answer is false / true while unset.
    static inline std::function<bool()> isMultiplayerMode;
    static inline std::function<bool()> overlaySwitchAndNotLoading;
    // --- the red flash when the player's own unit is hit
    enum class FrequencyType : int32_t { highFrequency = 0, lowFrequency = 1 };
    // The gamepad rumble; optional, nothing happens while unset.
    static inline std::function<void(FrequencyType, float)> rumble;
    static inline float damageEffectEndTime = 0.0f;
    // Flashes the canvas picture "damage" for a second (a further hit restarts the fade) and rumbles.
    static void Damage();
    static bool inDamageEffect();
    // Units freeze their own updates while paused, except in multiplayer.
    static bool timeStopped();
    // The overlays draw only while the overlay switch is on and nothing is loading.
    static bool guiEnabled();
    // Sum of the current life of every registered unit of the faction.
    static int GetTotalAliveAnimalLife(factionType faction);

    // --- the session's lifecycle and results
    static inline std::vector<DeployedAnimalInfo> deployedAnimals;  // the player units placed this battle
    static inline bool pressedEndGameButton = false;
    static inline bool alreadyExists = false;  // the first controller has settled in
    static inline float fixedScale = 0.02f;    // the physics step when the first controller was made
    static inline int savedGraphicSetting = -1;  // the quality chosen this run; below 0 picks by device
    // Wiring to features built elsewhere; each is optional and skipped while unset.
    static inline std::function<void(std::string_view)> fireAdvertTrigger;  // e.g. "ShowADOnFinish"
    static inline std::function<void(std::string_view)> callHostMethod;     // e.g. "ADShowTable"
    static inline std::function<void(std::string_view)> startLoadLevel;     // the loading routine
    static inline std::function<void(const std::shared_ptr<AudioClip>&)> playEffectSound;
    static inline std::function<void()> syncControllerToggle;  // the pause menu's controller switch
    // Every scene start begins a clean session: quality, empty registries and feed, flags, label style.
    static void SetsavedGraphicSetting();
    // Shows the result panels growing open; `winpizzle` is the SP the panels show.
    Routine Endbattle(BattleResultType battleResultType, int winpizzle);
    // Back to the headquarters at once; further presses wait for the next session reset.
    void PressEndGameButton();
    // The animated way back: the panels shrink shut, then "menu" is loaded.
    Routine EndGame();
    // Slow motion for `duration` unscaled seconds at `timeScale`, easing back over the last 0.3 s.
    Routine SetTimeScale(float duration, float timeScale);
    // Cancels any slow motion.
    void SetTime();

    // --- catalogue lookups by species index (0 to 34). An index outside the catalogue is logged and
    // answered with an empty row rather than read out of bounds.
    static const AnimalStruct& GetAnimalStructByIndex(int index);
    static const AnimalStruct& GetAnimalStruct(int index) { return GetAnimalStructByIndex(index); }
    static AnimalBody* GetAnimalBody(int index);
    static AnimalHead* GetAnimalHead(int index);
    static int ConvertToIntByanimalName(animalName name) { return static_cast<int>(name); }
    // The element icon of the controller; none for `none` and other values.
    static std::shared_ptr<const Sprite> GetMaterialTypeSprite(MaterialType materialType);
    // The element's spawn effect template; fire's for `none` and other values.
    static GameObject* GetSpawnEffectByMaterialType(MaterialType materialType);

    // --- statistics of an animal, derived from its two parts every time
    static int GetPartLife(const AnimalBody* animalBody, const AnimalHead* animalHead);
    static int GetMass(const AnimalBody* animalBody, const AnimalHead* animalHead);
    static int Getrarity(int index1, int index2);
    static std::string GetNewName(animalName name1, animalName name2);
    static bool CharIsVowel(char32_t c);
    // A new unit in the active scene: the body of species index1 wearing the head of index2.
    // Null (logged) when the catalogue has no such templates.
    static AnimalBody* MegerAnimal(int index1, int index2);

    // --- the message feed, oldest first
    static inline std::vector<ColorMess> ColorMessList;
    static inline float messScrollOffset = 20.0f;
    static inline float nextPurgeTime = 0.0f;
    // An absent message is ignored.
    static void AddMessColor(std::optional<std::string> _mess, Color color);
    static void AddMessColor(std::optional<std::string> _mess) { AddMessColor(std::move(_mess), Color::white); }

    // --- overlay text
    // The style every overlay label is drawn with; callers set its size, alignment and colour.
    static GUIStyle& labelStyle();
    // A fresh label style in the controller's font, centred.
    static void CreateLabelStyle();
    // The text four times in black at one-pixel diagonal offsets, then in the style's own colour.
    static void DrawOutline(const Rect& rect, std::string_view text, const GUIStyle& style, float alpha);

    // --- scene changes and music; the operations other features call before their own parts land
    // Starts the loading routine towards the scene (logged with its banner lines).
    static void StartLoadLevelAsync(std::string_view levelname);
    // Battle music: the track at `index`, a random one when out of range.
    void PlayMusic(int index);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    static void PurgeAndScrollMessages();
    static void DrawMessages();
    static void ResetSession(const CTools* controller);
    Routine SettleIn();

    static inline Ref<CTools> cached_;
    friend struct CToolsReset;
};

}  // namespace bw
