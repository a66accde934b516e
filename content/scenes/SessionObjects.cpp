/*
 * Sets up the session's objects in the active scene, passing one controller by reference through
 * the configuration functions of four content modules before it creates the event, storage, shell
 * and pause objects.
 */
#include "content/scenes/SessionObjects.h"

#include "content/audio/GameAudio.h"
#include "content/controls/ControlsContent.h"
#include "content/effects/BattleEffects.h"
#include "content/pause/PauseContent.h"
#include "content/ui/CanvasResource.h"
#include "content/ui/ElementIcons.h"
#include "engine/core/GameObject.h"
#include "game/battle/CTools.h"
#include "game/core/EventManager.h"
#include "game/persistence/PersistenData.h"

namespace bw::scenes {

void CreateSessionObjects() {
    GameObject* controllerObject = GameObject::Create("CTools");
    auto* controller = controllerObject->AddComponent<CTools>();
    // These calls fill in the component itself, so they need the pointer that AddComponent has
    // just returned.
    effects::ConfigureController(*controller);
    controls::ConfigureController(*controller);
    audio::ConfigureController(*controller);
    ui::ConfigureElementIcons(*controller);

    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject::Create("PersistenData")->AddComponent<PersistenData>();

    ui::CreateShellObjects();
    pause::CreateAudioAndPauseObjects();
}

}  // namespace bw::scenes
