// A loaded scene: the root objects built by its builder function.
#pragma once

#include <string>
#include <vector>

namespace bw {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // Tells one load from the next (a new scene may take the address of the one it replaced).
    int handle() const { return handle_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class World;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    int handle_ = 0;
};

}  // namespace bw
