#include "game/headquarters/StatisticsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimalBody.h"
#include "game/battle/AnimalHead.h"
#include "game/battle/CTools.h"
#include "game/catalogue/powerData.h"
#include "game/localization/Language.h"

#include <cmath>
#include <memory>
#include <string>

namespace bw {

namespace {
constexpr int kFillSteps = 10;
constexpr float kStepPause = 0.01f;
constexpr float kAfterFill = 0.1f;

void Write(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The element colours are mid-tones (air a plain grey, rock a dark brown): written on the panel's dark
// face they would hardly show. Halfway to white each keeps its hue and reads.
Color OnDarkPanel(Color element) { return Color::Lerp(element, Color::white, 0.5f); }
}  // namespace

Routine StatisticsPanel::AnimateFill(Ref<Image> image, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        if (!image) co_return;
        image->SetFillAmount(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        co_await WaitForSeconds(kStepPause);
    }
    co_await WaitForSeconds(kAfterFill);
}

void StatisticsPanel::Fill(Component& runner, AnimalBody* body, AnimalHead* head, OprationAnimalState state) {
    if (!body || !head) return;
    const animalName bodySpecies = body->animal;
    const animalName headSpecies = head->animal;
    Write(name, CTools::GetNewName(bodySpecies, headSpecies));
    Write(life, Language::life() + ": " + std::to_string(CTools::GetPartLife(body, head)));
    const MaterialType element = body->GetAnimalType();
    Write(power, Language::TypeLabel() + ": " + Language::GetNameBymaterialType(element));
    if (power) power->SetColor(OnDarkPanel(AnimalBody::GetColorByMaterialType(element)));
    if (weak_image) {
        // Without an icon the image would show as a plain white square: show nothing instead.
        std::shared_ptr<const Sprite> icon = CTools::GetMaterialTypeSprite(element);
        weak_image->SetEnabled(icon != nullptr);
        weak_image->SetSprite(std::move(icon));
    }
    // This one line stays in English in every language, as the game has always written it.
    Write(chance, "Critical hit chance: " + std::to_string(head->criticalHitProbability) + "%");
    Write(weight, Language::weight() + ": " + std::to_string(CTools::GetMass(body, head)) + " kg");

    const powerData against = body->GetpowerData(head);
    const std::array<std::pair<std::string, int32_t>, 4> rows = {{
        {Language::AttackAgainstFireLabel(), against.fire},
        {Language::AttackAgainstAirLabel(), against.air},
        {Language::AttackAgainstWaterLabel(), against.water},
        {Language::AttackAgainstRockLabel(), against.rock},
    }};
    for (size_t i = 0; i < rows.size(); ++i) {
        Write(attacks[i].text, rows[i].first);
        if (attacks[i].fill)
            runner.StartCoroutine(AnimateFill(attacks[i].fill, attacks[i].fill->fillAmount(),
                                              static_cast<float>(rows[i].second) / kFullAttack, kFillSteps));
    }
    const int price = CTools::Getrarity(static_cast<int>(bodySpecies), static_cast<int>(headSpecies)) * 10;
    Write(sellText, Language::SellLabel() + "\n[+" + std::to_string(price) + " SP]");
    const bool gain = state == OprationAnimalState::gainAnimal;
    if (add1) add1->gameObject()->SetActive(!gain);
    if (add2) add2->gameObject()->SetActive(gain);
    Menus().animalToSellBody = static_cast<int32_t>(bodySpecies);
    Menus().animalToSellHead = static_cast<int32_t>(headSpecies);
}

}  // namespace bw
