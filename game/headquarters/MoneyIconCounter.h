// The SP balance display: its first child's text shows the balance and refreshes on "MoneyUpdated".
// AddSPMoneyCount is the one way the headquarters changes the balance.
#pragma once

#include "engine/core/Component.h"
#include "game/core/EventManager.h"

#include <cstdint>

namespace bw {

class MoneyIconCounter : public Component {
public:
    MoneyIconCounter() = default;
    // A copy makes its own subscription: the listener calls the object it belongs to.
    MoneyIconCounter(const MoneyIconCounter& other) : Component(other) {}

    // Writes the balance into the first child's text; nothing while the progress is not loaded.
    void ShowSPUI();
    // SP += count, never below 0, then "MoneyUpdated". Does not save: the caller does.
    static void AddSPMoneyCount(int32_t count);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventListener _ShowSPUI;  // the subscription, kept to unsubscribe by identity
};

}  // namespace bw
