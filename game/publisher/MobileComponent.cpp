/*
 * Registers the phone-type handler in Awake and removes it in OnDestroy, so its captured pointer
 * does not outlive the component.
 */
#include "game/publisher/MobileComponent.h"

#include "game/publisher/HostCallbacks.h"

namespace bw {

void MobileComponent::Awake() {
    HostCallbacks::Get().Register(this, "MobileType_CallBack",
                                  [this](std::string_view type) { MobileType_CallBack(type); });
}

void MobileComponent::OnDestroy() { HostCallbacks::Get().Unregister(this); }

}  // namespace bw
