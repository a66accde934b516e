/*
 * Edits a sandbox level in memory as flat grids of species indices, and turns them into a record
 * on saving. The choosers and the grids are kept in step both ways: opening a slot loads its cell
 * into the choosers, and a change in them goes through OnDropsUpdated to ConfirmAnimalField, which
 * writes the cell and redraws the wave. Chooser values are offset from stored ones, since option 0
 * means no species or random music. Setup has to run before the grids are read, and EditLevel has
 * to follow the panel's enabling, because OnEnable empties the grids.
 */
#include "game/headquarters/CustomLevelMaker.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/platform/LocalDate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/headquarters/PanelSlide.h"
#include "game/headquarters/SandboxScreen.h"
#include "game/headquarters/SpeciesIcons.h"
#include "game/localization/Language.h"
#include "game/modes/SandboxLevel.h"
#include "game/persistence/LevelExchange.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/PlacerStateType.h"

#include <algorithm>
#include <utility>

namespace bw {

namespace {

constexpr float kSlideTime = 0.25f;
const Color kEmptySlot(1.0f, 1.0f, 1.0f, 1.0f);
const Color kFilledSlot(22.0f / 255.0f, 34.0f / 255.0f, 34.0f / 255.0f, 1.0f);

std::string Keyed(std::string_view key, std::string_view fallback) {
    const std::optional<std::string> text = Language::GetText(key);
    return text ? *text : std::string(fallback);
}

// Sets the value without a change notification, so that loading stored data into a chooser is not
// taken for a choice by the player.
void SetValueQuietly(const Ref<Dropdown>& dropdown, int value) {
    if (!dropdown) return;
    dropdown->SetValueWithoutNotify(value);
    dropdown->RefreshShownValue();
}

int ValueOf(const Ref<Dropdown>& dropdown) { return dropdown ? dropdown->value() : 0; }

// An index outside the catalogue, such as the -1 of an empty cell, hides the icon.
void ShowSpecies(const Ref<Image>& image, int32_t species) {
    if (!image) return;
    const bool shown = species >= 0 && species < static_cast<int32_t>(Catalogue::animals().size());
    image->gameObject()->SetActive(shown);
    if (shown) SpeciesIcons::Show(*image, static_cast<animalName>(species));
}

}  // namespace

// ---------------------------------------------------------------- creation and opening

void CustomLevelMaker::Setup() {
    // The count is fixed here because the grids are laid out by it: with 15 slots they hold 20 *
    // 15 = 300 cells, and wave 2, slot 3 is cell 33. Changing it later without remaking the grids
    // would move every wave after the first.
    slotCount_ = slots.empty() ? kDefaultSlotCount : static_cast<int32_t>(slots.size());
    FillChoosers();
    SetValueQuietly(headDropdown, 0);
    SetValueQuietly(bodyDropdown, 0);
    headGrid_.assign(static_cast<size_t>(kWaveCount * slotCount_), -1);
    bodyGrid_.assign(headGrid_.size(), -1);
    waveFormations_.assign(static_cast<size_t>(kWaveCount), ArmyPlaceType::standard);
    setUp_ = true;
    ResetEditor();
    SetValueQuietly(mapDropdown, 0);
    SetValueQuietly(musicDropdown, 0);
    // With no slot open this writes no cell; it brings the icons, the name and the first wave's
    // formation in line with the choosers just set.
    OnDropsUpdated();
    editedLevel_ = SandboxLevelData();
}

void CustomLevelMaker::FillChoosers() {
    const auto refill = [](const Ref<Dropdown>& chooser, const std::vector<std::string>& texts) {
        if (!chooser) return;
        // The value is read before the options are cleared and put back afterwards, so a change of
        // language keeps what was chosen.
        const int value = chooser->value();
        chooser->ClearOptions();
        chooser->AddOptions(texts);
        SetValueQuietly(chooser, value);
    };
    // The extra first entry shifts the species by one: option 0 is none and option 5 is species 4.
    // Readers of these two choosers subtract 1, and writers add 1.
    std::vector<std::string> species{Language::NoneLabel()};
    for (size_t i = 0; i < Catalogue::animals().size(); ++i) species.push_back(Language::GetAnimalName(static_cast<animalName>(i)));
    refill(headDropdown, species);
    refill(bodyDropdown, species);
    std::vector<std::string> maps;
    const CTools* tools = CTools::instance();
    // Without a loaded map list the enum's own count is used; a map with no name is listed by its
    // number.
    const size_t mapCount = tools && !tools->maps.empty() ? tools->maps.size() : static_cast<size_t>(PlacerStateTypeCount);
    for (size_t i = 0; i < mapCount; ++i) {
        const std::string_view name = PlacerStateTypeName(static_cast<PlacerStateType>(i));
        maps.emplace_back(name.empty() ? std::to_string(i) : std::string(name));
    }
    refill(mapDropdown, maps);
    std::vector<std::string> tracks{Language::RandomMusicLabel()};
    if (tools)
        for (const CTools::BattleTrack& track : tools->musics) tracks.push_back(track.name);
    refill(musicDropdown, tracks);
    std::vector<std::string> formations;
    // The list starts at standard, so an option is the enum value less one. RefreshWaveControls
    // and OnDropsUpdated convert by the same step.
    for (int f = static_cast<int>(ArmyPlaceType::standard); f < ArmyPlaceTypeCount; ++f) formations.push_back(Language::GetFormationName(f));
    refill(formationDropdown, formations);
}

void CustomLevelMaker::Awake() {
    // The listener is made once and kept, because OnDisable has to remove the very one that
    // OnEnable added.
    retranslate_ = MakeEventListener([this] { FillChoosers(); });
}

void CustomLevelMaker::OnDisable() { EventManager::removeEventByName("LanguageUpdated", retranslate_); }

void CustomLevelMaker::OnEnable() {
    if (!setUp_) Setup();
    EventManager::addEvent("LanguageUpdated", retranslate_);
    // The panel does not listen while disabled, so a language changed in the meantime is caught up
    // with here.
    FillChoosers();
    editedWave_ = 0;
    ResetEditor();
    SandboxLevel::selectedLevel(nullptr);
    SetValueQuietly(formationDropdown, 0);
    RefreshWaveControls();
    // Keys and gamepad start on the first slot, not on the menu behind the panel.
    if (!slots.empty() && slots[0].button)
        if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(slots[0].button->gameObject());
}

// Empties the grids, the formations and the name, but leaves the edited wave, the map, the music
// and editedLevel_ alone. It does not redraw the slots; callers that keep the panel showing
// refresh the view themselves.
void CustomLevelMaker::ResetEditor() {
    if (editField) editField->gameObject()->SetActive(false);
    if (inputField) inputField->SetText("");
    std::fill(waveFormations_.begin(), waveFormations_.end(), ArmyPlaceType::standard);
    std::fill(headGrid_.begin(), headGrid_.end(), -1);
    std::fill(bodyGrid_.begin(), bodyGrid_.end(), -1);
    openSlot_ = -1;
}

// ---------------------------------------------------------------- the waves

void CustomLevelMaker::RefreshWaveControls() {
    // The species choosers may still hold the former wave's slot. With no slot open,
    // ConfirmAnimalField refuses to write them into the same slot of the wave now shown.
    openSlot_ = -1;
    if (next) next->SetInteractable(editedWave_ < kWaveCount - 1);
    if (previous) previous->SetInteractable(editedWave_ > 0);
    SetValueQuietly(formationDropdown, static_cast<int>(formation(editedWave_)) - 1);
    RefreshWaveView();
}

void CustomLevelMaker::EditNextWave() {
    // Waves run from 0 to 19, so 18 is the last one that can still step forward.
    if (editedWave_ <= kWaveCount - 2) {
        ++editedWave_;
        CloseSlotEditor();
    }
    RefreshWaveControls();
}

void CustomLevelMaker::EditPreviousWave() {
    if (editedWave_ > 0) {
        --editedWave_;
        CloseSlotEditor();
    }
    RefreshWaveControls();
}

// The slot editor showed a slot of the wave left behind: it closes, and keys that were in it go back
// to the first slot.
void CustomLevelMaker::CloseSlotEditor() {
    if (!slotEditorOpen()) return;
    editField->gameObject()->SetActive(false);
    EventSystem* events = EventSystem::current();
    GameObject* focus = events ? events->currentSelectedGameObject() : nullptr;
    if (focus && focus->transform()->IsChildOf(editField->transform()) && !slots.empty() && slots[0].button)
        events->SetSelectedGameObject(slots[0].button->gameObject());
}

void CustomLevelMaker::RefreshWaveView() {
    if (waveText) waveText->SetText(Language::wave() + " " + std::to_string(editedWave_ + 1));
    usedSlots_ = 0;
    // Both bounds are needed: with no authored slots slotCount_ is the default 15 while the slots
    // vector is empty.
    for (int32_t i = 0; i < slotCount_ && i < static_cast<int32_t>(slots.size()); ++i) {
        const Slot& slot = slots[static_cast<size_t>(i)];
        const int32_t h = head(editedWave_, i);
        const int32_t b = body(editedWave_, i);
        // The head alone decides whether a slot is empty, as ConfirmAnimalField never leaves a
        // cell with just one half set.
        if (h == -1) {
            if (slot.animal1) slot.animal1->gameObject()->SetActive(false);
            if (slot.animal2) slot.animal2->gameObject()->SetActive(false);
            if (slot.text) slot.text->SetActive(true);
            if (slot.face) slot.face->SetColor(kEmptySlot);
            continue;
        }
        ++usedSlots_;
        if (slot.face) slot.face->SetColor(kFilledSlot);
        ShowSpecies(slot.animal1, h);
        // The same species in both halves is drawn as one large centred icon; a mixed animal gets
        // two smaller ones, with the head's moved aside.
        const bool pure = h == b;
        if (slot.animal1)
            if (RectTransform* icon = RectTransform::Of(slot.animal1->gameObject())) {
                icon->SetAnchoredPosition(pure ? Vector2::zero : slot.headAt);
                icon->SetSizeDelta(pure ? slot.pureSize : slot.pairSize);
            }
        if (pure && slot.animal2) slot.animal2->gameObject()->SetActive(false);
        if (!pure) ShowSpecies(slot.animal2, b);
        if (slot.text) slot.text->SetActive(!pure);
    }
}

// ---------------------------------------------------------------- the slot editor

bool CustomLevelMaker::slotEditorOpen() const { return editField && editField->gameObject()->activeSelf(); }

void CustomLevelMaker::OpenSlotEditor(int32_t slot) {
    if (slot < 0 || slot >= slotCount_) return;
    editedSlot_ = slot;
    if (editField) {
        // The slide plays just when the editor was closed; picking another slot while it is open
        // swaps the content in place.
        if (!editField->gameObject()->activeSelf())
            StartCoroutine(DoPanelSlide(editField, editFieldHidden, editFieldShown, kSlideTime));
        editField->gameObject()->SetActive(true);
    }
    // An option list still unfolded from the former slot would otherwise stay open over the new
    // one.
    for (const Ref<Dropdown>& chooser : {headDropdown, bodyDropdown})
        if (chooser) chooser->Hide();
    if (headDropdown)
        if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(headDropdown->gameObject());
    // The choosers must hold this slot's cell before openSlot_ is set and OnDropsUpdated runs,
    // because that call writes them back into the grids. A stored species 4 becomes option 5 and
    // returns as 4, while an empty cell goes from -1 to 0 and back.
    SetValueQuietly(headDropdown, head(editedWave_, slot) + 1);
    SetValueQuietly(bodyDropdown, body(editedWave_, slot) + 1);
    openSlot_ = slot;
    OnDropsUpdated();
}

// Handles the species choosers and the formation chooser alike, reading all three again whichever
// one changed.
void CustomLevelMaker::OnDropsUpdated() {
    const int h = ValueOf(headDropdown);
    const int b = ValueOf(bodyDropdown);
    ShowSpecies(hIcon, h - 1);
    ShowSpecies(bIcon, b - 1);
    if (nameText) {
        std::string name;
        if (h > 0 || b > 0) {
            // A half not chosen borrows the other, so the name matches what ConfirmAnimalField
            // will store: head option 0 with body option 3 names a pure animal of species 2.
            const int bodySpecies = b > 0 ? b - 1 : h - 1;
            const int headSpecies = h > 0 ? h - 1 : b - 1;
            name = CTools::GetNewName(static_cast<animalName>(bodySpecies), static_cast<animalName>(headSpecies));
        }
        nameText->SetText(name);
    }
    // The formation is stored even when no slot is open. The chooser therefore has to show the
    // edited wave's formation before this runs, or that wave would take over another one's.
    if (!waveFormations_.empty())
        waveFormations_[static_cast<size_t>(editedWave_)] = static_cast<ArmyPlaceType>(ValueOf(formationDropdown) + 1);
    ConfirmAnimalField();
}

void CustomLevelMaker::ConfirmAnimalField() {
    // Nothing is written unless the slot last picked is still open, which keeps a mere change of
    // formation from touching any cell.
    if (openSlot_ != editedSlot_ || openSlot_ < 0 || headGrid_.empty()) return;
    int32_t& h = headGrid_[Cell(editedWave_, editedSlot_)];
    int32_t& b = bodyGrid_[Cell(editedWave_, editedSlot_)];
    h = ValueOf(headDropdown) - 1;
    b = ValueOf(bodyDropdown) - 1;
    // One chosen species makes a pure animal of it; none leaves the slot empty.
    if (b == -1) b = h;
    // With head option 0 and body option 5, h is -1 and b is 4, so both become 4. If neither was
    // chosen, both stay -1.
    if (h == -1) h = b;
    RefreshWaveView();
}

// ---------------------------------------------------------------- loading and saving

bool CustomLevelMaker::Fits(const SandboxLevelData& record, int32_t slotCount) {
    if (record.ondate.size() > static_cast<size_t>(kWaveCount)) return false;
    return std::all_of(record.ondate.begin(), record.ondate.end(), [slotCount](const Ondata& wave) {
        return wave.enemyAnimals.size() <= static_cast<size_t>(slotCount);
    });
}

bool CustomLevelMaker::EditLevel(const SandboxLevelData& record) {
    if (!setUp_) Setup();
    // Checked before anything is changed, since the grids are flat: with 15 slots, a 16th enemy in
    // wave 0 would land in cell 15, which is wave 1's first slot.
    if (!Fits(record)) {
        Debug::LogWarningf("The level \"{}\" is bigger than the editor's grids; it is not opened", record.levelName);
        return false;
    }
    // The loops below fill just the cells the record has, so leftovers of an earlier level must go
    // first.
    ResetEditor();
    // The whole record is kept, so that Save can carry over the fields this editor does not show.
    editedLevel_ = record;
    SetValueQuietly(mapDropdown, static_cast<int>(record.map));
    // A music index of -1 stands for a random track and selects option 0.
    SetValueQuietly(musicDropdown, record.music_index + 1);
    if (inputField) inputField->SetText(record.levelName);
    for (size_t i = 0; i < record.ondate.size(); ++i) {
        const Ondata& wave = record.ondate[i];
        waveFormations_[i] = wave.enemyDeployment;
        for (size_t j = 0; j < wave.enemyAnimals.size(); ++j) {
            headGrid_[Cell(static_cast<int32_t>(i), static_cast<int32_t>(j))] = wave.enemyAnimals[j].headID;
            bodyGrid_[Cell(static_cast<int32_t>(i), static_cast<int32_t>(j))] = wave.enemyAnimals[j].bodyID;
        }
    }
    // Wave 0's formation is shown, so editedWave_ is expected to be 0, as OnEnable leaves it.
    SetValueQuietly(formationDropdown, static_cast<int>(formation(0)) - 1);
    RefreshWaveView();
    return true;
}

std::vector<Ondata> CustomLevelMaker::BuildWaves() const {
    std::vector<Ondata> waves;
    for (int32_t i = 0; i < kWaveCount && !headGrid_.empty(); ++i) {
        Ondata wave;
        for (int32_t j = 0; j < slotCount_; ++j)
            if (head(i, j) >= 0) wave.enemyAnimals.push_back(Animal{body(i, j), head(i, j)});
        // Skipping closes the gaps: if waves 0 and 3 are filled, they are saved as waves 0 and 1
        // and open in those places next time. Empty slots within a wave close up likewise.
        if (wave.enemyAnimals.empty()) continue;
        wave.enemyDeployment = formation(i);
        waves.push_back(std::move(wave));
    }
    return waves;
}

std::optional<SandboxLevelData> CustomLevelMaker::Save() {
    const std::string name = inputField ? inputField->text() : std::string();
    const std::string fileName = SandboxLevelData::MakeFileName(PersistenData::onlineUsername, name);
    // The typed name and the file name built from it with the user name are both checked, as
    // either may break the rules by itself.
    if (!PersistenData::IsValidLevelName(name) || !PersistenData::IsValidLevelName(fileName) ||
        !PersistenData::IsOneFileName(fileName)) {
        CTools::AddMessColor(Language::InvalidLevelNameMessage(), Color::red);
        return std::nullopt;
    }
    std::vector<Ondata> waves = BuildWaves();
    if (waves.empty()) {
        CTools::AddMessColor(Language::NoWaveMessage(), Color::red);
        return std::nullopt;
    }
    const std::string date = SandboxLevelData::DateText(LocalDate::Now());
    const auto map = static_cast<PlacerStateType>(ValueOf(mapDropdown));
    const int32_t music = ValueOf(musicDropdown) - 1;
    SandboxLevelData record;
    // The name decides: a level opened and then renamed goes to the other branch and becomes a new
    // record that takes nothing from the old one.
    if (editedLevel_.levelName == name) {
        // The same level saved again: its shared mark and the version it needs stay.
        record = editedLevel_;
        record.author = PersistenData::onlineUsername;
        record.ownerID = PersistenData::ID;
        record.levelName = name;
        record.date = date;
        record.map = map;
        record.music_index = music;
        record.ondate = std::move(waves);
    } else {
        record = SandboxLevelData(PersistenData::onlineUsername, PersistenData::ID, name, date, map, music, std::move(waves));
    }
    // Nothing changes on a failed write: the panel stays open with its content.
    if (!PersistenData::SaveLevelFile(record)) {
        CTools::AddMessColor(Keyed("level_save_failed", "The level could not be saved!"), Color::red);
        return std::nullopt;
    }
    // Kept so that another save under this name finds the record again; the ResetEditor call below
    // does not clear it.
    editedLevel_ = record;
    if (menu) {
        menu->RefreshSandboxList();
        menu->CloseLevelEditorPanel();
    }
    ResetEditor();
    return record;
}

void CustomLevelMaker::Share() {
    // Save has already told the player about a failure, and on success it has closed the panel, so
    // the upload works on the returned record and not on the grids.
    std::optional<SandboxLevelData> record = Save();
    if (!record) return;
    // A level shared before is written out again, so the file always holds its latest version.
    WaitForUpload(std::move(*record));
}

void CustomLevelMaker::WaitForUpload(SandboxLevelData record) {
    // Nothing is uploaded: the file is the share, and it is there as soon as it is written.
    uploading = true;
    // The export runs to its end within this call, so uploading is true just for its duration.
    const Result<std::string> path = LevelExchange::ExportLevel(record);
    uploading = false;
    if (!path) {
        Debug::LogWarningf("The level \"{}\" could not be shared: {}", record.levelName, path.error());
        CTools::AddMessColor(Keyed("level_share_failed", "The level could not be shared:") + " " + path.error(), Color::red);
        return;
    }
    Debug::Logf("The level \"{}\" was shared as {}", record.levelName, *path);
    // The mark is set after a successful export, and this needs a second write because Save stored
    // the level before it. A failed export thus leaves the level saved but with its mark
    // unchanged.
    if (!record.uploaded) {
        record.uploaded = true;
        if (PersistenData::SaveLevelFile(record)) {
            // The next save under this name starts from editedLevel_ and would drop the mark if it
            // were missing there.
            if (editedLevel_.levelName == record.levelName) editedLevel_.uploaded = true;
        } else {
            CTools::AddMessColor(Keyed("level_save_failed", "The level could not be saved!"), Color::red);
        }
        if (menu) menu->RefreshSandboxList();
    }
    CTools::AddMessColor(Keyed("level_shared", "Level shared! Its file is in:") + " " + *path, Color::white);
}

void CustomLevelMaker::Close() {
    if (menu) menu->CloseLevelEditorPanel();
}

}  // namespace bw
