// The host's advertising calls of the menus and the battle: a failure is ignored.
#pragma once

#include <string_view>

namespace bw {

class AdvertisingSystem {
public:
    static void ADShowTable();
    static void ADShowNative();
    static void ADShowNativeCall();
    static void ADShowQuit();
    static void ADShowMoreExciting();
    static void ADShowMobileType();
    // A reward video: "3" coins, "2" an animal, "1" invulnerability.
    static void ADShowAward(std::string_view code);
    // One of the parameterless calls above by its name.
    static void Call(std::string_view method);
};

}  // namespace bw
