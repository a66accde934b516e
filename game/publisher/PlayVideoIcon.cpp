/*
 * Spreads one show-or-hide request to the enabled icon components. They enter a list held by the
 * World in OnEnable and leave it in OnDisable, so a disabled one misses the request and is not
 * caught up later.
 */
#include "game/publisher/PlayVideoIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <vector>

namespace bw {

namespace {
struct VideoIconListeners {
    std::vector<Ref<PlayVideoIcon>> icons;
};
}  // namespace

void PlayVideoIcon::OnEnable() { World::Current().State<VideoIconListeners>().icons.emplace_back(this); }

void PlayVideoIcon::OnDisable() {
    // Also clears out references to icons that no longer exist.
    std::erase_if(World::Current().State<VideoIconListeners>().icons,
                  [this](const Ref<PlayVideoIcon>& icon) { return !icon || icon.get() == this; });
}

void PlayVideoIcon::ShowPlayerVideoIcon(bool show) {
    World* world = World::TryCurrent();
    if (!world) return;
    // A copy: an icon's child going away may disable another listener meanwhile.
    const std::vector<Ref<PlayVideoIcon>> icons = world->State<VideoIconListeners>().icons;
    // The Ref is tested per step because an earlier SetIcon may have ended a later icon.
    for (const Ref<PlayVideoIcon>& icon : icons)
        if (icon) icon->SetIcon(show);
}

void PlayVideoIcon::SetIcon(bool show) {
    Transform* self = transform();
    if (self->childCount() > 0) self->GetChild(0)->gameObject()->SetActive(show);
}

}  // namespace bw
