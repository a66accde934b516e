/*
 * Pays out the rewards when the host calls back after a video. Awake registers one callback per
 * reward under the name the host uses, and OnDestroy withdraws them. The coin reward and an animal
 * put straight into the stock are saved here at once, while invulnerability only touches the
 * selected unit. The animal is the one ADAnimal left in its static index, so that button must have
 * drawn an offer first.
 */
#include "game/publisher/ADManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalDeternalBuff.h"
#include "game/battle/CTools.h"
#include "game/catalogue/Catalogue.h"
#include "game/control/Player.h"
#include "game/headquarters/MenuGui.h"
#include "game/headquarters/MoneyIconCounter.h"
#include "game/localization/Language.h"
#include "game/persistence/PersistenData.h"
#include "game/publisher/ADAnimal.h"
#include "game/publisher/DebugWipe.h"
#include "game/publisher/HostCallbacks.h"
#include "game/publisher/SoleInstance.h"

namespace bw {

ADManager* ADManager::instance() { return SoleInstance<ADManager>(); }

void ADManager::Awake() {
    // An instance that fails to claim the sole place stops here and registers nothing, so it adds
    // no second set of callbacks.
    if (!ClaimSole(this)) return;
    HostCallbacks& callbacks = HostCallbacks::Get();
    callbacks.Register(this, "Coin_CallBack", [this](std::string_view) { Coin_CallBack(); });
    callbacks.Register(this, "Animal_CallBack", [this](std::string_view) { Animal_CallBack(); });
    callbacks.Register(this, "Deternal_CallBack", [this](std::string_view) { Deternal_CallBack(); });
}

void ADManager::OnDestroy() {
    // The registered lambdas hold a plain `this`, so they have to be withdrawn before the object
    // is gone.
    HostCallbacks::Get().Unregister(this);
    ReleaseSole(this);
}

void ADManager::Update() { DebugWipeOnR(); }

void ADManager::Coin_CallBack() {
    // The reward goes into the balance before the save, so that it is in the file at once.
    MoneyIconCounter::AddSPMoneyCount(kCoinReward);
    PersistenData::SaveData();
    Debug::Log("得金币");
    // This only concerns the display: when the canvas or its "ADCoin" child is not found, the
    // coins are already paid and saved.
    if (GameObject* canvas = GameObject::Find("Canvas"))
        if (Transform* coin = canvas->transform()->Find("ADCoin")) coin->gameObject()->SetActive(true);
}

void ADManager::Animal_CallBack() {
    const int32_t species = ADAnimal::index;
    const int32_t count = static_cast<int32_t>(Catalogue::animals().size());
    Debug::Log("得动物");
    // The index is -1 until an offer has been drawn. The range test has to come before the
    // delivery, because the number is used as a species and cast to animalName below.
    if (species < 0 || species >= count) {
        Debug::LogWarningf("No reward animal on offer ({}); nothing delivered", species);
        return;
    }
    // The headquarters' delivery saves the animal as soon as the player keeps it. Away from it, or
    // while its menus are busy, the animal goes straight into the stock and the save.
    MenuGui* menu = MenuGui::instance();
    if (menu && !MenuGui::menuBusy()) {
        menu->ShowGetAnimalUI(species);
        return;
    }
    // The same species is passed for both parts, so the player gets a whole animal and not a mix
    // of two. Stock comes before save, so the save includes it.
    PersistenData::AddAnimal(species, species);
    PersistenData::SaveData();
    CTools::AddMessColor(
        Language::GetWarehouseMessage(CTools::GetNewName(static_cast<animalName>(species), static_cast<animalName>(species))),
        Color::white);
}

void ADManager::Deternal_CallBack() {
    AnimalBody* unit = Player::GetAnimalSelected();
    if (!unit) {
        Debug::LogWarning("No unit selected for the invulnerability");
        return;
    }
    // This has to be read before Grant, after which the earlier state can no longer be told. The
    // buff is granted either way; only the log line depends on it.
    const bool had = unit->GetComponent<AnimalDeternalBuff>() != nullptr;
    AnimalDeternalBuff::Grant(unit);
    if (!had) Debug::Log("使当前动物无敌");
}

}  // namespace bw
