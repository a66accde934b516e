/*
 * Forwards the game's advertising requests to the host by method name, through HostCall::Silent.
 * The requests without a parameter share Call, which logs some of them first. ADShowAward goes to
 * the host directly, because it has an award code to pass along.
 */
#include "game/publisher/AdvertisingSystem.h"

#include "engine/core/Debug.h"
#include "game/publisher/HostCall.h"

#include <array>

namespace bw {

namespace {
// Calls that log their own name first.
constexpr std::array<std::string_view, 4> kNamed = {"ADShowNative", "ADShowNativeCall", "ADShowMoreExciting",
                                                    "ADShowMobileType"};
}  // namespace

// The list decides only about logging: a name that is not in it is still sent to the host.
void AdvertisingSystem::Call(std::string_view method) {
    for (std::string_view named : kNamed)
        if (named == method) Debug::Log(method);
    HostCall::Silent(method);
}

void AdvertisingSystem::ADShowTable() { Call("ADShowTable"); }
void AdvertisingSystem::ADShowNative() { Call("ADShowNative"); }
void AdvertisingSystem::ADShowNativeCall() { Call("ADShowNativeCall"); }
void AdvertisingSystem::ADShowQuit() { Call("ADShowQuit"); }
void AdvertisingSystem::ADShowMoreExciting() { Call("ADShowMoreExciting"); }
void AdvertisingSystem::ADShowMobileType() { Call("ADShowMobileType"); }
void AdvertisingSystem::ADShowAward(std::string_view code) { HostCall::Silent("ADShowAward", {std::string(code)}); }

}  // namespace bw
