// The host application of the phone build, as the publisher layer calls it: a named method on the
// host's current activity with up to three text arguments. The desktop has no host; tests script one;
// `--simulate-host` pretends to be one so that the rewards can be tried on a desktop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw {

class PhoneHost {
public:
    static constexpr std::string_view kServiceName = "phone host";
    virtual ~PhoneHost() = default;
    // False when the call did not reach a method of the host (no host, no such method, a host error).
    virtual bool Call(std::string_view method, const std::vector<std::string>& args) = 0;
};

// The desktop: every call fails at once.
class NoHost final : public PhoneHost {
public:
    bool Call(std::string_view, const std::vector<std::string>&) override { return false; }
};

}  // namespace bw
