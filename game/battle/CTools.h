// The session controller: the one global service of the game logic. Its catalogue lookups, animal
// statistics, unit registry, message feed and overlay text drawing are class-wide; the element
// icons, spawn effects, overlay font, music and stings are authored on the controller in the scene.
// The scene flow, pause menu, session sound, results, slow motion and damage flash are the shell's:
// their names here forward to the services it provides (SceneFlow, PauseControl, SessionAudio,
// BattleEnding, SlowMotion, DamageFlash).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "game/battle/RumbleOutput.h"
#include "game/battle/SessionState.h"
#include "game/catalogue/AnimalStruct.h"
#include "game/catalogue/ColorMess.h"
#include "game/catalogue/MaterialType.h"
#include "game/catalogue/MessageFeed.h"
#include "game/catalogue/animalName.h"
#include "game/catalogue/factionType.h"
#include "game/core/SessionRandom.h"
#include "game/core/WorldField.h"
#include "game/localization/LanguageType.h"
#include "game/persistence/DeployedAnimalInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class AnimalBody;
class AnimalHead;
class AudioClip;
class AudioSource;
class Dropdown;
class Camera;
class Font;
class GameObject;
struct Sprite;
class Toggle;
class Texture2D;

class CTools : public Component {
public:
    CTools() = default;
    CTools(const CTools& other) = default;

    // The controller in the loaded scenes, or null with "Ctools script not added to scene!" logged.
    static CTools* instance();
    // The same without a word when there is none, for parts that also run without a controller.
    static CTools* Find();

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

    // --- the session, class-wide (each name stands for a field of the World's records in SessionState.h)
    // Every unit that exists, dead ones too.
    static inline WorldList<&BattleUnitsState::aliveAnimals> aliveAnimals;
    static inline WorldField<&BattleSessionState::fightStarted> fightStarted;
    static inline WorldField<&BattleSessionState::isPaused> isPaused;
    // The settings menu's animation switch.
    static inline WorldField<&BattleSessionState::animationsON> animationsON;
    // --- the red flash when the player's own unit is hit
    using FrequencyType = RumbleOutput::FrequencyType;
    // The gamepad rumble, through the player-control layer.
    static void Rumble(FrequencyType frequencyType, float seconds);
    static inline WorldField<&BattleSessionState::damageEffectEndTime> damageEffectEndTime;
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
    // The player units placed this battle.
    static inline WorldList<&BattleUnitsState::deployedAnimals> deployedAnimals;
    static inline WorldField<&BattleSessionState::pressedEndGameButton> pressedEndGameButton;
    // The first controller has settled in.
    static inline WorldField<&BattleSessionState::alreadyExists> alreadyExists;
    // The physics step when the first controller was made.
    static inline WorldField<&BattleSessionState::fixedScale> fixedScale;
    // The quality chosen this run; below 0 picks by device.
    static inline WorldField<&BattleSessionState::savedGraphicSetting> savedGraphicSetting;
    // The host application's advert moments and methods (e.g. "ShowADOnFinish", "ADShowTable").
    static void FireAdvertTrigger(std::string_view trigger);
    static void CallHostMethod(std::string_view method);
    // One clip on the effects channel.
    static void PlayEffectSound(const std::shared_ptr<AudioClip>& clip);
    // The pause menu's gamepad switch starts off (this is no console build).
    static void SyncControllerToggle();
    // The interface language the first controller sets when it settles in.
    static inline LanguageType startLanguage = LanguageType::chinese;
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

    // --- the message feed, oldest first (kept by MessageFeed)
    static std::vector<ColorMess>& ColorMessList() { return MessageFeed::messages(); }
    static inline WorldField<&MessageFeedState::messScrollOffset> messScrollOffset;
    static inline WorldField<&MessageFeedState::nextPurgeTime> nextPurgeTime;
    // Pixels a line along the bottom of the screen (the battle's key hint) keeps free under the feed.
    static inline WorldField<&MessageFeedState::messBottomReserve> messBottomReserve;
    // An absent message is ignored.
    static void AddMessColor(std::optional<std::string> _mess, Color color) {
        MessageFeed::Add(std::move(_mess), color);
    }
    static void AddMessColor(std::optional<std::string> _mess) { MessageFeed::Add(std::move(_mess), Color::white); }
    // The same for a warning that must be read: a session reset before it has run its time shows it
    // again, with its full time, in the scene that follows.
    static void AddLastingMessColor(std::string _mess, Color color) { MessageFeed::AddLasting(std::move(_mess), color); }

    // --- overlay text
    // The style every overlay label is drawn with; callers set its size, alignment and colour.
    static GUIStyle& labelStyle();
    // A fresh label style in the controller's font, centred.
    static void CreateLabelStyle();
    // The text four times in black at one-pixel diagonal offsets, then in the style's own colour.
    static void DrawOutline(const Rect& rect, std::string_view text, const GUIStyle& style, float alpha);

    // --- battle modes: the map scenes, the removal puff, random enumeration values
    std::vector<std::string> maps;  // battle scene names by PlacerStateType value
    Ref<GameObject> removeEffect;   // the puff where a fallen unit is taken away
    // The headquarters' CloseAllMenus, when its menus are loaded.
    static void CloseAllMenus();
    // The session's generator (SessionRandom, one per World, seeded from the world's random source on
    // first use after a reset, so a run with a given seed replays).
    struct LockedGenerator {
        // A whole number from minInclusive up to but not including maxExclusive.
        int Range(int minInclusive, int maxExclusive) {
            return SessionRandom::Current().Range(minInclusive, maxExclusive);
        }
        void Reset() { SessionRandom::Current().Reset(); }
    };
    static inline LockedGenerator RNG;
    // How many values an enumeration declares (0 to count - 1); given where each enumeration is used
    // with ConvertToT (game/modes/EnumValueCounts.h).
    template <typename T>
    struct EnumValueCount;
    // One of the enumeration's declared values, uniformly, from RNG.
    template <typename T>
    static T ConvertToT() {
        return static_cast<T>(RNG.Range(0, EnumValueCount<T>::value));
    }

    // --- scene flow: loading, fades, the cut-scene bars, the overlay root and camera queries
    // A loading (or a save shown as one) is under way.
    static inline WorldField<&SceneFlowState::loadingState> loadingState;
    // The same, as the menus and input read it.
    static inline WorldField<&SceneFlowState::isLoading> isLoading;
    // A screen fade is running.
    static inline WorldField<&SceneFlowState::isFading> isFading;
    // The last level loaded was the headquarters.
    static inline WorldField<&SceneFlowState::isOnMenu> isOnMenu;
    // The overlay root "Canvas", or null with "Cannot find Canvas!" logged.
    static GameObject* canvas();
    // The scene's main camera, cached until it goes.
    static Camera* mainCamera();
    // Starts the loading routine towards the scene (logged with its banner lines).
    static void StartLoadLevelAsync(std::string_view levelname);
    // Saves the settings and starts the loading routine towards the scene on the controller.
    static void LoadLevelAsync(std::string_view levelName);
    // Pause closed, music and screen faded, loading panel shown, scene loaded and let in.
    Routine LoadLevel(std::string levelName);
    // Show and hide the loading state; a message goes to the feed in grey.
    static void StartLoading(std::string_view message = {});
    static void LoadingFinish();
    // Fades "fadeScreen" from its colour to the target; dropped while another fade runs.
    static void FadeScreenByColor(Color target);
    // The fade itself: six steps 0.02 s apart.
    static Routine FadeScreen(Color target, Color start);
    // The letterbox bars slide in or out; each runs on the controller (await the handle to follow it).
    static Coroutine ShowCutScene();
    static Coroutine HideCutScene();
    // Kept for the callers; depth of field is not driven from here.
    static void SetPostProcessFocusDistance(float focusDistance);
    // The point lies in front of the main camera (false without one).
    static bool IsInFrontOfCamera(Vector3 point);
    // A solid box of the colour over the rectangle, in the immediate-mode overlay.
    static void SetBackgroundColor(const Rect& rect, Color color);

    // --- the pause menu, its settings, the music and effects channels
    struct BattleTrack {
        std::shared_ptr<AudioClip> clip;
        std::string name;
        // Makes the clip when it is first wanted, for a track not held in memory (a battle plays one of
        // the tracks, and each is megabytes of samples).
        std::function<std::shared_ptr<AudioClip>()> render = {};
        std::shared_ptr<AudioClip> Clip() const { return clip || !render ? clip : render(); }
    };
    std::vector<BattleTrack> musics;  // the battle music; a mission's music index points in here
    std::shared_ptr<AudioClip> menuMusic;  // the headquarters' track
    std::shared_ptr<AudioClip> click_forward;
    std::shared_ptr<AudioClip> click_backward;
    std::shared_ptr<AudioClip> skip_cutscene;  // a cut-scene cut short; optional
    // The settings menu's overlay switch.
    static inline WorldField<&SessionAudioState::guiState> guiState;
    // Music slider to music channel.
    static inline WorldField<&SessionAudioState::musicLimiter> musicLimiter;
    // Fade factor of the current track.
    static inline WorldField<&SessionAudioState::musicvolume> musicvolume;
    // A fade-out is running.
    static inline WorldField<&SessionAudioState::musicFading> musicFading;
    // Game seconds of the last save made by closing the menu.
    static inline WorldField<&SessionAudioState::currentTime> currentTime;
    // Bound to the pause and resume controls.
    void setPauseLCL(bool pause);
    // Opens or closes "PausePanel"; an open request during a loading closes it instead.
    static void setPauseLCLState(bool pause);
    // Master volume from its slider; the music channel from the music slider times musicLimiter.
    static void UpdateAudioSettings();
    void setShowGUILCL(const Toggle* toggle);
    void setAnimsEnabledLCL(const Toggle* toggle);
    // Texts showing control hints follow the gamepad switch.
    void enableControllerLCL(const Toggle* toggle);
    void DropdownChangeLanguage(const Dropdown* dropdown);
    // Brings "SETTINGS/Language" to the current language without raising its change.
    static void SetCurrentLanguage();
    // The two channels on the controller's object, made on first use; null without a controller.
    static AudioSource* audioSource();
    static AudioSource* effectsSource();
    static void PlayOneShotforward();
    static void PlayOneShotbackward();
    // Battle music: the track at `index`, a random one when out of range.
    void PlayMusic(int index);
    void PlayMusicRandom();
    // Starts the clip from the top at the saved music volume, ending any fade-out.
    void PlauMusicByClip(std::shared_ptr<AudioClip> clip);
    // Fades the music out over `duration` seconds of game time, then stops it.
    void SetMusicVolum(float duration);
    Routine FadeOutMusic(float duration);
    // The pause panel under the overlay root, active or not; null when the overlay has none.
    static GameObject* PausePanel();

    // --- the battle camera, authored on the controller
    Ref<GameObject> gameCamera;                          // the template each battle instantiates
    std::shared_ptr<AudioClip> smashedCutsceneSound;     // the kill shot's sting; optional
    std::shared_ptr<Texture2D> enemyIcon;                // marks the enemies on screen; optional

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    static void DrawMessages();
    static void ResetSession(const CTools* controller);
    Routine SettleIn();

    friend struct CToolsReset;
};

}  // namespace bw
