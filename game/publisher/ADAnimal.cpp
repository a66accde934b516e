/*
 * Connects the reward buttons to the host's reward video and picks the animal on offer. Each press
 * sends the subclass's award code to AdvertisingSystem. ADAnimal draws a new offer whenever it is
 * enabled and leaves it in the static index, from which ADManager later delivers.
 */
#include "game/publisher/ADAnimal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/LocalDate.h"
#include "engine/ui/Button.h"
#include "game/catalogue/Catalogue.h"
#include "game/publisher/AdvertisingSystem.h"

namespace bw {

namespace {
const bool g_reset = StaticReset::Register("ADAnimal", [] { ADAnimal::index = -1; });
}  // namespace

void RewardButton::Start() {
    if (auto* button = gameObject()->GetComponent<Button>()) {
        Ref<RewardButton> self = this;
        button->onClick.AddListener([self] {
            if (self) self->Press();
        });
    }
}

void RewardButton::Press() { AdvertisingSystem::ADShowAward(AwardCode()); }

int32_t ADAnimal::DayOfYear(const LocalDate& date) {
    static constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    // The clamp keeps the table index within 0 to 11. For 1 March 2024 the sum is 59 + 1 + 1 = 61,
    // the last 1 being the leap day.
    const int month = date.month < 1 ? 1 : (date.month > 12 ? 12 : date.month);
    return kBefore[month - 1] + date.day + (leap && month > 2 ? 1 : 0);
}

// The draw shifts the day's animal by fifths of the catalogue. Day 61 with r = 3 and 52 animals
// gives (61 + 3 * 10) % 52 = 39. An empty catalogue gives -1, which ADManager treats as no offer.
int32_t ADAnimal::OfferFor(const LocalDate& date, int32_t r, int32_t catalogueSize) {
    if (catalogueSize <= 0) return -1;
    return (DayOfYear(date) + r * (catalogueSize / 5)) % catalogueSize;
}

void ADAnimal::OnEnable() {
    index = OfferFor(LocalDate::Now(), Random::Range(0, 5), static_cast<int32_t>(Catalogue::animals().size()));
}

}  // namespace bw
