/*
 * Shows the deployed army's weight along two paths. The "WeightUpdated" event recounts the weight
 * and rewrites the labels, while the per-frame update reads the stored weight and eases the needle
 * towards it. The listener is registered while the component is enabled, so a change made while it
 * is disabled shows at the next event.
 */
#include "game/deployment/WeightMeter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/CTools.h"
#include "game/deployment/WeightLimit.h"
#include "game/localization/Language.h"
#include "game/persistence/SavedSettings.h"

#include <algorithm>
#include <string>

namespace bw {

// The rows of the army list test against kArmyWeightLimit while this gauge divides by maxWeight;
// the build stops if one is changed without the other.
static_assert(WeightMeter::maxWeight == kArmyWeightLimit);

namespace {
constexpr const char* kWeightUpdated = "WeightUpdated";
constexpr float kFollowRate = 5.0f;
}  // namespace

void WeightMeter::Awake() {
    weight = 0;
    targetAngle = shownAngle = 0.0f;
    Transform* t = transform();
    if (t->childCount() > 0) needle = t->GetChild(0);
    if (t->childCount() > 1) text = t->GetChild(1)->gameObject()->GetComponent<Text>();
    if (t->childCount() > 2) lifeText = t->GetChild(2)->gameObject()->GetComponent<Text>();
    if (lifeText) lifeText->gameObject()->SetActive(false);
    if (text) text->SetText("");
}

void WeightMeter::OnEnable() {
    // Made once and kept, because OnDisable has to hand over the same listener that was added
    // here.
    if (!onWeightUpdated) onWeightUpdated = MakeEventListener([this] { RefreshWeight(); });
    EventManager::addEvent(kWeightUpdated, onWeightUpdated);
}

void WeightMeter::OnDisable() {
    if (onWeightUpdated) EventManager::removeEventByName(kWeightUpdated, onWeightUpdated);
}

void WeightMeter::Update() {
    // A weight of 250 gives 90 degrees; 600 would give 216 and is clamped to 180. The casts keep
    // the division from dropping its fraction.
    targetAngle = Mathf::Clamp(static_cast<float>(weight) / static_cast<float>(maxWeight) * 180.0f, 0.0f, 180.0f);
    // Covers a share of the remaining gap: a frame of 0.02 s closes a tenth of it. The cap at 1
    // keeps a frame longer than 0.2 s from swinging past the target.
    shownAngle += (targetAngle - shownAngle) * std::min(1.0f, Time::deltaTime() * kFollowRate);
    if (!needle) return;
    needle->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, -shownAngle));
    // The UI draws no turned rectangles: the needle's image shows the swept half-circle instead.
    if (auto* sweep = needle->gameObject()->GetComponent<Image>()) sweep->SetFillAmount(shownAngle / 180.0f);
}

void WeightMeter::RefreshWeight() {
    weight = SavedSettings::GetAllWeight(CTools::deployedAnimals);
    if (text) {
        text->SetText(std::to_string(weight) + "/" + std::to_string(maxWeight) + "kg");
        // Exactly at the limit still counts as allowed and stays white.
        text->SetColor(weight > maxWeight ? Color::red : Color::white);
    }
    const int total = CTools::GetTotalAliveAnimalLife(factionType::ally);
    if (!lifeText) return;
    lifeText->gameObject()->SetActive(total > 0);
    if (total > 0) lifeText->SetText(Language::ArmyHealthLabel() + ": " + std::to_string(total));
}

}  // namespace bw
