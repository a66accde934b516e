// The healthy-gaming reminder with its reminder and pause panels, as the phone layout authors them,
// spawned into a test's world.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/publisher/QX_PausePanelManager.h"
#include "support/HeadlessWorld.h"

namespace bw::test {

// Builds the reminder object with the tip panel and the pause panel as its children, and returns
// the manager with its references filled in. The `periodic` argument goes straight into the
// manager's switch. The references are set by hand because the objects are made here, not loaded
// from a scene.
inline QX_PausePanelManager* SpawnReminder(HeadlessWorld& world, bool periodic = true) {
    GameObject* root = world.Spawn(QX_PausePanelManager::kObjectName);
    auto* manager = root->AddComponent<QX_PausePanelManager>();
    manager->定时提示 = periodic;
    GameObject* tip = world.Spawn("TipPanel", root);
    manager->TipPanel = tip;
    manager->TipPanelText = world.Spawn("text", tip)->AddComponent<Text>();
    GameObject* tipButton = world.Spawn("TipPanelButton", tip);
    manager->TipButton = tipButton->AddComponent<Button>();
    manager->TipButtonText = world.Spawn("Text", tipButton)->AddComponent<Text>();
    manager->TipButtonText->SetText("好的");
    GameObject* pause = world.Spawn(QX_PausePanelController::PanelName, root);
    manager->PausePanel = pause;
    manager->PauseButton = world.Spawn("QX_PausePanelButton", pause)->AddComponent<Button>();
    // The panel's controller and the manager share this one button, so a press reaches whatever
    // either of them has attached to it.
    pause->AddComponent<QX_PausePanelController>()->button = manager->PauseButton;
    // The frame runs after all the wiring, so its updates find no reference still unset.
    world.Step();
    return manager;
}

}  // namespace bw::test
