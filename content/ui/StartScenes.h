// The first two scenes of the game: the publisher's start screen (build index 0), whose start
// control loads the start-up scene (build index 1), which hands over to the headquarters.
#pragma once

namespace bw::ui {

inline constexpr const char* kStartScreenScene = "StartScreen";
inline constexpr const char* kStartUpScene = "StartUp";

void RegisterStartScenes();

}  // namespace bw::ui
