/*
 * Shows the SP balance in a text and keeps it current. While enabled, the component listens for
 * "MoneyUpdated" and rewrites the text through ShowSPUI; changes to the balance are passed on to
 * PersistenData.
 */
#include "game/headquarters/MoneyIconCounter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/persistence/PersistenData.h"

#include <string>

namespace bw {

namespace {
constexpr const char* kMoneyUpdated = "MoneyUpdated";
}  // namespace

void MoneyIconCounter::OnEnable() {
    // Made once and reused, since OnDisable must hand back the same listener that was added.
    if (!_ShowSPUI) _ShowSPUI = MakeEventListener([this] { ShowSPUI(); });
    EventManager::addEvent(kMoneyUpdated, _ShowSPUI);
    // The balance may have changed while this was disabled and not listening.
    ShowSPUI();
}

void MoneyIconCounter::OnDisable() {
    if (_ShowSPUI) EventManager::removeEventByName(kMoneyUpdated, _ShowSPUI);
}

void MoneyIconCounter::ShowSPUI() {
    if (!PersistenData::gameData) return;
    Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    Text* label = first ? first->gameObject()->GetComponent<Text>() : nullptr;
    if (!label) {
        Debug::LogWarningf("\"{}\" has no text in its first child to show the SP", name());
        return;
    }
    label->SetText(std::to_string(PersistenData::gameData->SP));
}

void MoneyIconCounter::AddSPMoneyCount(int32_t count) { PersistenData::AddSPMoneyCount(count); }

}  // namespace bw
