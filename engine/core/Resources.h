// Application resources by path ("aaa/DeternalEffect", "Canvas"): templates built on first use by the
// builders that content registers, kept for the life of the World.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bw {

class GameObject;

using ResourceBuilder = std::function<GameObject*()>;  // returns a template root

class Resources {
public:
    static void Register(std::string path, ResourceBuilder builder);
    static bool Has(std::string_view path);
    // The template at this path, or null (logged) when nothing is registered under it.
    static GameObject* Load(std::string_view path);

    // The registered builders, and putting such a set back (the test world restores what it found).
    using Builders = std::map<std::string, ResourceBuilder, std::less<>>;
    static Builders builders();
    static void SetBuilders(Builders builders);
};

}  // namespace bw
