// A host for tests: records every call and answers it, except the methods it is told it lacks; the
// test sends callbacks as the host would.
#pragma once

#include "game/publisher/HostCallbacks.h"
#include "game/publisher/PhoneHost.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace bw {

class ScriptedHost final : public PhoneHost {
public:
    struct CallRecord {
        std::string method;
        std::vector<std::string> args;
    };
    std::vector<CallRecord> calls;
    std::set<std::string, std::less<>> missing;  // methods the host does not have

    bool Call(std::string_view method, const std::vector<std::string>& args) override {
        calls.push_back({std::string(method), args});
        return !missing.contains(method);
    }

    // The names of the methods called, in order.
    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const CallRecord& call : calls) names.push_back(call.method);
        return names;
    }
    int Count(std::string_view method) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const CallRecord& c) { return c.method == method; }));
    }
    bool Callback(std::string_view object, std::string_view method, std::string_view value = {}) {
        return HostCallbacks::Send(object, method, value);
    }
};

}  // namespace bw
