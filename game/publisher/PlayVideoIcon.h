// "QX_PlayVideoIconManager": shows or hides its first child (the play-video icon) whenever the
// class-wide event `ShowPlayerVideoIcon` is raised. The event's listeners live with the World.
#pragma once

#include "engine/core/Component.h"

namespace bw {

class PlayVideoIcon : public Component {
public:
    PlayVideoIcon() = default;
    PlayVideoIcon(const PlayVideoIcon&) = default;
    static constexpr const char* kObjectName = "QX_PlayVideoIconManager";

    // Every enabled icon manager shows (or hides) its icon.
    static void ShowPlayerVideoIcon(bool show);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetIcon(bool show);
};

}  // namespace bw
