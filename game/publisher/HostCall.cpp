/*
 * Passes named calls to the World's PhoneHost and reduces every kind of failure to false. The
 * logged variants also write which method was missing, so a caller may ignore the result.
 */
#include "game/publisher/HostCall.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "game/publisher/PhoneHost.h"

namespace bw::HostCall {

namespace {
bool Reach(std::string_view method, const std::vector<std::string>& args) {
    World* world = World::TryCurrent();
    PhoneHost* host = world ? world->Service<PhoneHost>() : nullptr;
    // No World, no host service and a refused call all give the same false; the null check must
    // come first.
    return host && host->Call(method, args);
}
}  // namespace

std::string MissingMessage(std::string_view method, const std::vector<std::string>& args) {
    std::string text = "接口：";
    text += method;
    text += "(";
    // "SetX" with "A" and "1" gives "接口：SetX(A,1)没有实现"; without arguments the brackets stay empty.
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ",";
        text += args[i];
    }
    text += ")没有实现";
    return text;
}

std::string MissingMessageBare(std::string_view method) {
    std::string text = "接口：";
    text += method;
    text += "没有实现。";
    return text;
}

bool Silent(std::string_view method, const std::vector<std::string>& args) { return Reach(method, args); }

bool Logged(std::string_view method, const std::vector<std::string>& args) {
    if (Reach(method, args)) return true;
    Debug::Log(MissingMessage(method, args));
    return false;
}

bool LoggedBare(std::string_view method) {
    if (Reach(method, {})) return true;
    Debug::Log(MissingMessageBare(method));
    return false;
}

}  // namespace bw::HostCall
