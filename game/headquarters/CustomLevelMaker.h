// The level editor over the sandbox menu: up to 20 waves, each a formation and a fixed number of
// slots holding one enemy animal (a head species and a body species), a map, a music track and a
// name. The waves are kept as two grids of species indices and become a level only when saved;
// a saved level is written to the custom_levels folder, a shared one also to exported_levels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Result.h"
#include "game/core/EventManager.h"
#include "game/persistence/ArmyPlaceType.h"
#include "game/persistence/SandboxLevelData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class Button;
class Dropdown;
class GameObject;
class Image;
class InputField;
class RectTransform;
class SandboxScreen;
class Text;

class CustomLevelMaker : public Component {
public:
    CustomLevelMaker() = default;
    CustomLevelMaker(const CustomLevelMaker&) = default;

    static constexpr int32_t kWaveCount = 20;
    static constexpr int32_t kDefaultSlotCount = 15;

    // One slot of the shown wave: its face, the head and body icons and the "empty" text.
    struct Slot {
        Ref<Button> button;
        Ref<Image> face;
        Ref<Image> animal1;
        Ref<Image> animal2;
        Ref<GameObject> text;
        // Where the head's icon stands beside the body's, and how large a pure animal's one icon is.
        Vector2 headAt{-22.0f, 10.0f};
        Vector2 pairSize{56.0f, 56.0f};
        Vector2 pureSize{84.0f, 84.0f};
    };

    // --- authored by the scene's builder
    Ref<SandboxScreen> menu;
    std::vector<Slot> slots;                // "currentarmy"'s children; their number is the slot count
    Ref<RectTransform> editField;           // the slot editor
    Ref<Dropdown> headDropdown;
    Ref<Dropdown> bodyDropdown;
    Ref<Image> hIcon;
    Ref<Image> bIcon;
    Ref<Text> nameText;                     // the slot editor's "name"
    Ref<InputField> inputField;             // the level name
    Ref<Dropdown> mapDropdown;
    Ref<Dropdown> musicDropdown;
    Ref<Dropdown> formationDropdown;
    Ref<Button> next;
    Ref<Button> previous;
    Ref<Text> waveText;
    Vector2 editFieldHidden{500.0f, 0.0f};
    Vector2 editFieldShown{250.0f, 0.0f};

    // Fills the choosers and makes the grids; the builder calls it once the panel is wired.
    void Setup();

    // --- the panel's buttons and choosers
    void EditNextWave();
    void EditPreviousWave();
    void OpenSlotEditor(int32_t slot);
    void OnDropsUpdated();
    void ConfirmAnimalField();
    void SaveLevel() { Save(); }
    void Share();
    void Close();

    // Loads a stored level into the grids. False (nothing loaded) for a level with more waves or
    // more enemies in a wave than the grids hold: saving it from here would cut it short.
    bool EditLevel(const SandboxLevelData& record);
    static bool Fits(const SandboxLevelData& record, int32_t slotCount);
    bool Fits(const SandboxLevelData& record) const { return Fits(record, slotCount_); }

    // The grids as waves: empty slots left out, empty waves skipped.
    std::vector<Ondata> BuildWaves() const;
    // Writes the level of the grids, map, music and name; the record, or none (the player is told why).
    std::optional<SandboxLevelData> Save();

    void ResetEditor();
    void RefreshWaveControls();
    void RefreshWaveView();

    // A share is being written.
    static inline bool uploading = false;

    // --- what the tests and the menu read
    int32_t editedWave() const { return editedWave_; }
    int32_t editedSlot() const { return editedSlot_; }
    int32_t slotCount() const { return slotCount_; }
    int32_t usedSlots() const { return usedSlots_; }
    int32_t head(int32_t wave, int32_t slot) const { return headGrid_[Cell(wave, slot)]; }
    int32_t body(int32_t wave, int32_t slot) const { return bodyGrid_[Cell(wave, slot)]; }
    ArmyPlaceType formation(int32_t wave) const { return waveFormations_[static_cast<size_t>(wave)]; }
    const SandboxLevelData& editedLevel() const { return editedLevel_; }
    bool slotEditorOpen() const;

protected:
    void Awake() override;
    // Each opening starts on an empty first wave, the choosers in the current language.
    void OnEnable() override;
    void OnDisable() override;

private:
    void CloseSlotEditor();
    size_t Cell(int32_t wave, int32_t slot) const { return static_cast<size_t>(wave * slotCount_ + slot); }
    // The choosers' option texts in the current language; the chosen values stay.
    void FillChoosers();
    // Writes the shared level; marks it shared and tells where it went, or why not.
    void WaitForUpload(SandboxLevelData record);

    bool setUp_ = false;
    EventListener retranslate_;
    int32_t editedWave_ = 0;
    int32_t slotCount_ = kDefaultSlotCount;
    std::vector<int32_t> headGrid_;
    std::vector<int32_t> bodyGrid_;
    std::vector<ArmyPlaceType> waveFormations_;
    SandboxLevelData editedLevel_;
    int32_t usedSlots_ = 0;
    int32_t editedSlot_ = 0;
    int32_t openSlot_ = -1;  // the slot whose editor is open, or -1
};

}  // namespace bw
