// A headless headquarters-and-battle world for the mode suites: the game's own species, a session
// controller with the battle effects and map names, the event bus, the storage service on the
// test's own data folder with fresh records, the game's services, and a battlefield built on demand.
// The maps' scene names are ones no content registers, so a requested load gives the current scene
// back.
#pragma once

#include "content/effects/BattleEffects.h"
#include "content/species/SpeciesCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/BattlefieldManager.h"
#include "game/battle/CTools.h"
#include "game/catalogue/animalName.h"
#include "game/core/EventManager.h"
#include "game/deployment/AnimalPlacer.h"
#include "game/localization/Language.h"
#include "game/modes/CampaignMode.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/Ondata.h"
#include "game/persistence/PersistenData.h"
#include "game/persistence/SaveTestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::test {

class ModeScene : public SaveTestWorld {
protected:
    // A power of two, so that waits of whole and half seconds end exactly on a frame.
    static constexpr float kDt = 1.0f / 128.0f;

    void SetUp() override {
        SaveTestWorld::SetUp();
        species::SpeciesCatalogue::Register();
        world.Spawn("EventManager")->AddComponent<EventManager>();
        tools = world.Spawn("CTools")->AddComponent<CTools>();
        effects::ConfigureController(*tools);
        // Another suite in this process may have registered the content's battle scenes; the modes
        // ask for scenes nothing registers, so a requested load never replaces the test's scene.
        for (std::string& scene : tools->maps) scene = MapScene(scene);
        world.Spawn("PersistenData")->AddComponent<PersistenData>();
        StartFresh();
        // Headless: no overlay and no battle camera template. The modes must not need them.
        world.Step(kDt);
        // The controller starts in Chinese; the expected texts below are the English ones.
        Language::currentlanguage(LanguageType::english);
    }

    static constexpr int32_t Id(animalName species) { return static_cast<int32_t>(species); }
    // The scene name the controller gives a map here.
    static std::string MapScene(std::string_view map) { return "unbuilt-" + std::string(map); }

    // Owned and deployed along a line in front of the player's anchor.
    static void DeployArmy(animalName species, int count) {
        PersistenData::myAnimals.emplace_back(Id(species), Id(species), count);
        for (int i = 0; i < count; ++i) {
            PersistenData::settings->deployedArmy.emplace_back(Id(species), Id(species),
                                                               static_cast<float>(i * 3 - count), 0.0f, 0.0f);
        }
    }
    static Ondata Wave(animalName species, int count, ArmyPlaceType formation = ArmyPlaceType::row) {
        Ondata wave;
        wave.enemyDeployment = formation;
        for (int i = 0; i < count; ++i) wave.enemyAnimals.push_back({Id(species), Id(species)});
        return wave;
    }

    // An object that is shown (enabled) only once the component's fields are set.
    template <class T>
    T* MakeHidden(const std::string& name, std::initializer_list<const char*> textChildren = {}) {
        GameObject* object = world.Spawn(name);
        object->SetActive(false);
        for (const char* child : textChildren) world.Spawn(child, object)->AddComponent<Text>();
        return object->AddComponent<T>();
    }
    static std::string ChildText(Component* owner, std::string_view path) {
        Transform* child = owner->transform()->Find(path);
        const Text* text = child ? child->gameObject()->GetComponent<Text>() : nullptr;
        return text ? text->text() : std::string("<no text>");
    }

    // The battle scene: the manager, which attaches the mode's controller, and its two anchors 30 apart.
    CampaignMode* OpenBattle() {
        GameObject* field = world.Spawn("battlefield");
        auto* manager = field->AddComponent<BattlefieldManager>();
        Transform* first = world.Spawn("armyPos1", field)->transform();
        first->SetPositionAndRotation({0.0f, 0.0f, -15.0f}, Quaternion::identity);
        Transform* second = world.Spawn("armyPos2", field)->transform();
        second->SetPositionAndRotation({0.0f, 0.0f, 15.0f}, Quaternion::Euler(0.0f, 180.0f, 0.0f));
        manager->armyPos1 = first;
        manager->armyPos2 = second;
        return field->GetComponent<CampaignMode>();
    }

    static std::vector<AnimalBody*> Living(factionType side) {
        std::vector<AnimalBody*> out;
        for (const auto& unit : CTools::aliveAnimals) {
            if (unit && unit->faction == side && unit->isAlive()) out.push_back(unit.get());
        }
        return out;
    }
    // Through the unit's own death: life to 0, ragdoll, registry untouched until it is destroyed.
    static int KillSide(factionType side) {
        const std::vector<AnimalBody*> units = Living(side);
        for (AnimalBody* unit : units) unit->GetKilled(nullptr);
        return static_cast<int>(units.size());
    }
    static int Fallen() {
        int n = 0;
        for (const auto& unit : CTools::aliveAnimals) n += unit && !unit->isAlive() ? 1 : 0;
        return n;
    }

    // Steps until the condition holds; false if `seconds` pass first.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const float end = Time::time() + seconds;
        while (!done()) {
            if (Time::time() > end) return false;
            world.Step(kDt);
        }
        return true;
    }

    static bool FeedContains(std::string_view text) {
        for (const ColorMess& m : CTools::ColorMessList()) {
            if (m.GetMess() == text) return true;
        }
        return false;
    }

    // The scenes the loading routine was asked for, in order, read from its banner line (none of
    // them exists here, so the routine gives the current scene back).
    std::vector<std::string> Loads() {
        const std::string left(35, '-');
        const std::string right(33, '-');
        std::vector<std::string> out;
        for (const LogRecord& record : world.log().Records()) {
            const std::string& m = record.message;
            if (m.size() <= left.size() + right.size() || m.compare(0, left.size(), left) != 0 ||
                m.compare(m.size() - right.size(), right.size(), right) != 0) {
                continue;
            }
            const std::string name = m.substr(left.size(), m.size() - left.size() - right.size());
            if (name.find_first_not_of('-') != std::string::npos) out.push_back(name);
        }
        return out;
    }

    CTools* tools = nullptr;
};

}  // namespace bw::test
