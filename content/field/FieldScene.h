// A flat battle scene: a large meadow, a sun and the battle manager with its two army anchors. Any
// battle can be fought on it, so the simulator and the tests use it wherever a map has no scene yet.
#pragma once

#include <string_view>

namespace bw {
class Scene;
}

namespace bw::field {

inline constexpr std::string_view kFieldSceneName = "field";
// The anchors stand this far apart; both placement boxes (12 x 10 either side) fit between and
// around them with room to spare.
inline constexpr float kAnchorDistance = 24.0f;

// Registers the scene "field".
void Register();
// Builds the scene's objects in the active scene.
void BuildField(Scene& scene);

}  // namespace bw::field
