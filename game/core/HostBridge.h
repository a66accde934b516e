// The phone build's host application as the game sees it: named advert triggers and host methods.
// The desktop build provides one that has no host behind it.
#pragma once

#include <string_view>

namespace bw {

class HostBridge {
public:
    static constexpr std::string_view kServiceName = "host bridge";
    virtual ~HostBridge() = default;
    // An advert moment by its trigger name, e.g. "ShowADOnFinish".
    virtual void FireAdvertTrigger(std::string_view trigger) = 0;
    // A parameterless method of the host, e.g. "ADShowTable".
    virtual void CallHostMethod(std::string_view method) = 0;
};

}  // namespace bw
