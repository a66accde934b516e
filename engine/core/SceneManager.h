// Scenes are built by registered builder functions. Loading replaces every loaded scene except the
// one that holds objects kept with DontDestroyOnLoad, and takes effect at the start of the next frame.
#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class GameObject;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    // The build index is the order of registration, unless given.
    static void RegisterScene(std::string name, SceneBuilder builder, int buildIndex = -1);
    static bool HasScene(std::string_view name);
    // Takes the scene out of the build (its build index stays taken).
    static void UnregisterScene(std::string_view name);
    static int sceneCountInBuildSettings();

    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    static AsyncOperation LoadSceneAsync(std::string_view name);
    static AsyncOperation LoadSceneAsync(int buildIndex);

    static Scene* GetActiveScene();
    static std::vector<Scene*> loadedScenes();
    static void DontDestroyOnLoad(GameObject* object);

    // The build settings as they stand, and putting such a list back. The test world restores what it
    // found, so a test's own scenes (and what their builders capture) end with the test.
    struct Registration {
        std::string name;
        SceneBuilder builder;
        int buildIndex = -1;
    };
    static std::vector<Registration> registrations();
    static void SetRegistrations(std::vector<Registration> registrations);

    // Frames an asynchronous load takes before it reaches 0.9.
    static constexpr int kAsyncLoadFrames = 3;
};

}  // namespace bw
