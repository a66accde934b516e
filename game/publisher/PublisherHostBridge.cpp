/*
 * Forwards both calls unchanged and returns nothing, so the game code does not learn whether a
 * host answered.
 */
#include "game/publisher/PublisherHostBridge.h"

#include "game/publisher/AdvertisingSystem.h"
#include "game/publisher/QXADManager.h"

namespace bw {

void PublisherHostBridge::FireAdvertTrigger(std::string_view trigger) { QXADManager::Show(trigger); }

void PublisherHostBridge::CallHostMethod(std::string_view method) { AdvertisingSystem::Call(method); }

}  // namespace bw
