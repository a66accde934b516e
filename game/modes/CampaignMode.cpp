/*
 * Runs one battle from its opening to the result panel as a set of coroutines. Start launches
 * DoFightCountDown, which opens the fight through StartFight and then polls the unit counts until
 * one side is finished. A cleared wave with another behind it launches SpawnNextWave, which runs
 * beside the poll and holds spawningWave until the new enemies have their controllers. Units are
 * read from the shared registry CTools::aliveAnimals, where the fallen stay until ClearFallenUnits
 * destroys them. The prize and the level number come from GameModeManager, which the mission
 * button fills before the battle scene loads.
 */
#include "game/modes/CampaignMode.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/battle/AIAnimalController.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalController.h"
#include "game/battle/ArmyLifeUI.h"
#include "game/battle/CTools.h"
#include "game/localization/Language.h"
#include "game/modes/SandboxMode.h"
#include "game/persistence/GameModeManager.h"
#include "game/persistence/Ondata.h"
#include "game/persistence/PersistenData.h"

#include <string>
#include <vector>

namespace bw {

namespace {
constexpr float kOpeningDelay = 0.2f;
constexpr float kPollInterval = 0.2f;
constexpr float kResultDelay = 1.0f;
constexpr float kWaveLead = 1.0f;        // before the fallen are cleared
constexpr float kWaveGap = 1.5f;         // between the clearing and the new wave
constexpr float kWaveSettle = 1.0f;      // the new wave stands still this long
constexpr float kRemoveStagger = 0.03f;  // between two removal puffs
constexpr float kRemoveLinger = 1.0f;    // the puffs before the fallen go, and after
constexpr float kRevealDuration = 1.0f;  // hidden inside the spawn effect
constexpr float kRevealLinger = 1.0f;    // the effect fading out after

// The fallen units in registry order (a unit whose life is gone stays registered until destroyed).
std::vector<Ref<AnimalBody>> FallenUnits() {
    // The result holds its own references, so ClearFallenUnits can wait between entries while the
    // registry changes.
    std::vector<Ref<AnimalBody>> fallen;
    for (const Ref<AnimalBody>& unit : CTools::aliveAnimals) {
        if (unit && !unit->isAlive()) fallen.push_back(unit);
    }
    return fallen;
}

// A unit hidden by switching off its renderers: it stays registered, keeps its physics and AI, and
// comes back exactly as it was.
struct HiddenUnit {
    Ref<AnimalBody> unit;
    std::vector<Ref<Renderer>> renderers;  // the ones this switched off
};

HiddenUnit Hide(AnimalBody* unit) {
    HiddenUnit hidden{Ref<AnimalBody>(unit), {}};
    for (Renderer* renderer : unit->GetComponentsInChildren<Renderer>(true)) {
        // Renderers that are already off are not recorded, so Show cannot switch on something that
        // was off beforehand.
        if (!renderer->enabled()) continue;
        renderer->SetEnabled(false);
        hidden.renderers.emplace_back(renderer);
    }
    return hidden;
}

// A unit destroyed while hidden does no harm here, as each renderer reference is tested before
// use.
void Show(const HiddenUnit& hidden) {
    for (const Ref<Renderer>& renderer : hidden.renderers) {
        if (renderer) renderer->SetEnabled(true);
    }
}
}  // namespace

// ---------------------------------------------------------------- set-up

void CampaignMode::Start() {
    AnimalPlacer::Start();
    StartCoroutine(DoFightCountDown());
}

void CampaignMode::PlaceArmies() {
    // The order matters: clearing after a spawn would take the fresh units away with the old ones.
    ClearPlacedUnits();
    SpawnDeployedArmy();
    SpawnEnemyWave();
}

bool CampaignMode::IsSandbox() const { return GetComponent<SandboxMode>() != nullptr; }

// Integer division drops the remainder: a winPrizeSP of 8 gives 8 for a victory and 1 for a
// defeat, and anything from 0 to 6 gives 0 for a defeat.
int32_t CampaignMode::GetPrize(bool won) { return won ? GameModeManager::winPrizeSP : GameModeManager::winPrizeSP / 7; }

void CampaignMode::OnGUI() {
    if (CTools::fightStarted || CTools::isPaused || !CTools::guiEnabled()) return;
    GUIStyle& style = CTools::labelStyle();
    style.fontSize = 40;
    // Centred horizontally: on a screen 1920 pixels wide the box runs from 810 to 1110, with its
    // top edge at half the height.
    const Rect rect(static_cast<float>(Screen::width() / 2 - 150), static_cast<float>(Screen::height()) * 0.5f, 300.0f,
                    30.0f);
    CTools::DrawOutline(rect, Language::GetFightCountDownText(FightCountDownTime), style, 1.0f);
}

// ---------------------------------------------------------------- the fight

void CampaignMode::StartFight() {
    AnimalPlacer::StartFight();
    fightStartTime = Time::time();
    GiveAIControllers();
    if (!IsSandbox() && PersistenData::gameData)
        PersistenData::gameData->offlGamesPlayed = GameData::CountedOnce(PersistenData::gameData->offlGamesPlayed);
    // Not waited for: the fight goes on while the record is written.
    if (PersistenData* storage = PersistenData::instance()) StartCoroutine(storage->SaveWithLoading(true));
    if (CTools* tools = CTools::instance()) tools->PlayMusic(GameModeManager::musicIndex);
    StartCoroutine(ShowBattleHud());
}

void CampaignMode::GiveAIControllers() {
    // Copied: a new controller's callbacks may touch the registry.
    const std::vector<Ref<AnimalBody>> units = CTools::aliveAnimals;
    for (const Ref<AnimalBody>& unit : units) {
        // Units that already carry a controller are passed over, so the call after a new wave
        // leaves the survivors' drivers alone.
        if (!unit || unit->GetComponent<AnimalController>()) continue;
        unit->gameObject()->AddComponent<AIAnimalController>();
    }
}

Routine CampaignMode::DoFightCountDown() {
    resultDecided = false;
    co_await WaitForSeconds(kOpeningDelay);
    StartFight();
    bool enemyFinished = false;
    co_await WaitForSeconds(kOpeningDelay);

    while (true) {
        const int32_t allies = CountAliveUnits(factionType::ally);
        // spawningWave keeps this branch shut while a wave is on its way. The enemy count stays at
        // zero until SpawnEnemyWave runs, several seconds later, and at five polls a second the
        // loop would otherwise keep calling NextWave and use up the waves.
        if (!spawningWave && CountAliveUnits(factionType::enemy) <= 0) {
            if (Ondata::NextWave()) {
                StartCoroutine(SpawnNextWave());
            } else {
                enemyFinished = true;
            }
        }
        if (allies <= 0 || enemyFinished) {
            // The enemy count alone decides: if the last units of both sides fall within the same
            // poll interval, it is a victory.
            haveWon = CountAliveUnits(factionType::enemy) <= 0;
            // The factor comes after the division in GetPrize: with winPrizeSP at 8 a victory pays
            // 80 and a defeat 10, not 11.
            prize = GetPrize(haveWon) * 10;
            resultDecided = true;
            break;
        }
        co_await WaitForSeconds(kPollInterval);
    }

    co_await WaitForSeconds(kResultDelay);
    Debug::Log(std::string("haveWon : ") + (haveWon ? "True" : "False"));
    // Only a win on the newest mission moves the progress: with progress at 5, still below
    // campaignComplete, winning mission 5 stores 6, while winning mission 3 again leaves it at 5.
    if (haveWon && CountsForProgress() && !IsSandbox() && PersistenData::gameData) {
        GameData& progress = *PersistenData::gameData;
        progress.offlGamesWon = GameData::CountedOnce(progress.offlGamesWon);
        // Winning the last mission stores "campaign complete"; nothing rises past it.
        if (GameModeManager::levelIndex == progress.CampaignProgresses() &&
            progress.CampaignProgresses() < GameData::campaignComplete) {
            Debug::Log("解锁下一关关卡");
            progress.CampaignProgresses(progress.CampaignProgresses() + 1);
        }
    }
    // Defeats are paid too. This comes before the save so that the payment and any unlock are in
    // place when the record is written.
    PersistenData::AddSPMoneyCount(prize);
    if (prize > 0) CTools::AddMessColor(Language::YouGainedLabel() + " " + std::to_string(prize) + " SP", Color::white);
    // Unlike the save in StartFight this one is awaited, so the result panel opens only after the
    // save routine has finished.
    if (PersistenData* storage = PersistenData::instance()) co_await storage->SaveWithLoading(true);
    if (CTools* tools = CTools::instance()) {
        co_await tools->Endbattle(haveWon ? CTools::BattleResultType::won : CTools::BattleResultType::lost, prize);
    }
    gameEnded = true;
}

// ---------------------------------------------------------------- waves

Routine CampaignMode::SpawnNextWave() {
    // With ten fallen units the new wave arrives after about 4.8 seconds: 1.0 of lead, 0.3 of
    // stagger, 2.0 of lingering puffs and 1.5 of gap. Its AI follows 1.0 later.
    if (spawningWave) co_return;
    spawningWave = true;
    co_await WaitForSeconds(kWaveLead);
    co_await ClearFallenUnits();
    co_await WaitForSeconds(kWaveGap);
    SpawnEnemyWave();
    // Not awaited: the units stay hidden for as long as kWaveSettle lasts, so the enemies get
    // their AI at about the moment they become visible, while the effects are still fading.
    StartCoroutine(RevealArmy(factionType::enemy));
    ArmyLifeUI::ShowArmyLifeUI();
    co_await WaitForSeconds(kWaveSettle);
    GiveAIControllers();
    spawningWave = false;
}

Routine CampaignMode::ClearFallenUnits() {
    co_await WaitForEndOfFrame{};
    const CTools* tools = CTools::instance();
    // Without a session controller there is no template; CreateEffect then returns null, and the
    // fallen are still removed after the same waits.
    const Ref<GameObject> puff = tools ? tools->removeEffect : Ref<GameObject>();
    std::vector<Ref<GameObject>> effects;
    for (const Ref<AnimalBody>& unit : FallenUnits()) {
        co_await WaitForSeconds(kRemoveStagger);
        // The unit may have been destroyed during the waits since the list was taken.
        if (!unit) continue;
        const Transform* at = unit->headPosition ? unit->headPosition.get() : unit->transform();
        if (GameObject* effect = CreateEffect(puff.get(), at->position())) effects.emplace_back(effect);
    }
    co_await WaitForSeconds(kRemoveLinger);
    // From last to first, as the registry shrinks while units go.
    const std::vector<Ref<AnimalBody>> units = CTools::aliveAnimals;
    // Life is tested afresh here and for both sides, so a unit that died while the puffs were
    // playing goes as well, only without a puff of its own.
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        if (*it && !(*it)->isAlive()) Object::Destroy((*it)->gameObject());
    }
    // Stopping first lets the particles already in the air fade during the wait; destroying the
    // effects at once would cut them off.
    for (const Ref<GameObject>& effect : effects) StopParticles(effect.get());
    co_await WaitForSeconds(kRemoveLinger);
    for (const Ref<GameObject>& effect : effects) {
        if (effect) Object::Destroy(effect.get());
    }
}

Routine CampaignMode::RevealArmy(factionType faction) {
    std::vector<HiddenUnit> hidden;
    std::vector<Ref<GameObject>> effects;
    const std::vector<Ref<AnimalBody>> units = CTools::aliveAnimals;
    for (const Ref<AnimalBody>& unit : units) {
        if (!unit || unit->faction != faction || !unit->isAlive()) continue;
        // A missing template only costs the effect: the unit is still hidden and shown on the same
        // schedule.
        const GameObject* spawn = CTools::GetSpawnEffectByMaterialType(unit->GetAnimalType());
        if (GameObject* effect = CreateEffect(spawn, unit->transform()->position())) effects.emplace_back(effect);
        hidden.push_back(Hide(unit.get()));
    }
    co_await WaitForSeconds(kRevealDuration);
    for (const Ref<GameObject>& effect : effects) StopParticles(effect.get());
    for (const HiddenUnit& unit : hidden) Show(unit);
    co_await WaitForSeconds(kRevealLinger);
    for (const Ref<GameObject>& effect : effects) {
        if (effect) Object::Destroy(effect.get());
    }
}

GameObject* CampaignMode::CreateEffect(const GameObject* effect, Vector3 position) {
    if (!effect) return nullptr;
    return Instantiate(effect, position, Quaternion::identity);
}

void CampaignMode::StopParticles(GameObject* effect) {
    if (!effect) return;
    for (ParticleSystem* particles : effect->GetComponentsInChildren<ParticleSystem>(true)) particles->Stop(false);
}

}  // namespace bw
