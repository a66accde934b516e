// The reward buttons of phone mode: each asks the host for a reward video with its award code; the
// host's callback to "ADManager" grants the reward.
#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string_view>

namespace bw {

struct LocalDate;

class RewardButton : public Component {
public:
    RewardButton() = default;
    RewardButton(const RewardButton&) = default;
    void Press();

protected:
    virtual std::string_view AwardCode() const = 0;
    void Start() override;
};

// 30 SP.
class ADCoin : public RewardButton {
protected:
    std::string_view AwardCode() const override { return "3"; }
};

// An animal of the day's offer.
class ADAnimal : public RewardButton {
public:
    static inline int32_t index = -1;  // the catalogue index on offer
    // The offer for the date and a draw r of 0 to 4.
    static int32_t OfferFor(const LocalDate& date, int32_t r, int32_t catalogueSize);
    static int32_t DayOfYear(const LocalDate& date);

protected:
    std::string_view AwardCode() const override { return "2"; }
    void OnEnable() override;
};

// Twenty seconds of invulnerability for the possessed unit ("DeternalButton").
class ADAnimalDeternal : public RewardButton {
protected:
    std::string_view AwardCode() const override { return "1"; }
};

}  // namespace bw
