// A scene with the session controller, an event bus and system, and the overlay root holding the
// pause panel as the game builds it, plus handles to the panel's controls.
#pragma once

#include "content/pause/PauseContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/battle/CTools.h"
#include "game/core/EventManager.h"
#include "game/persistence/PersistenData.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string_view>

namespace bw::test {

// The whole scene is built in the constructor, so a derived fixture's tests start with a panel
// that has already been through one frame. The controls are looked up by path on each call instead
// of being stored.
class PauseMenuScene : public WorldTest {
protected:
    PauseMenuScene() {
        // The bus comes before the panel because a subscription made without one is dropped, so
        // anything that subscribes during building has a bus to reach.
        world.Spawn("EventManager")->AddComponent<EventManager>();
        world.Spawn("EventSystem")->AddComponent<EventSystem>();
        tools = world.Spawn("CTools")->AddComponent<CTools>();
        GameObject* root = world.Spawn("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        canvas->SetReferenceResolution(Vector2(1280.0f, 720.0f));
        canvas->SetMatchWidthOrHeight(0.5f);
        // The result is not used; the call is made for its effect on the root before the panel is
        // attached below it.
        RectTransform::Of(root);
        panel = pause::BuildPausePanel(root->transform());
        pause::CreateAudioAndPauseObjects();
        world.Step();
    }

    template <class T>
    T* Part(std::string_view path) const {
        // The path is relative to the panel, with slashes between levels. A missing panel, a
        // missing child or a child without a T all give null.
        Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    GameObject* Child(std::string_view path) const {
        Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // These paths must match the object names used by BuildPausePanel, since tests use the
    // returned pointers without checking them.
    Slider* musicSlider() const { return Part<Slider>("SETTINGS/music_volume"); }
    Slider* masterSlider() const { return Part<Slider>("SETTINGS/global_volume"); }
    Slider* qualitySlider() const { return Part<Slider>("SETTINGS/graphic_quality"); }
    Dropdown* languageList() const { return Part<Dropdown>("SETTINGS/Language"); }

    CTools* tools = nullptr;
    GameObject* panel = nullptr;
};

}  // namespace bw::test
