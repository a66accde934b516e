// A screen-space canvas of 800 x 600 at scale 1 (UI units are pixels, the centre is (400, 300)),
// an event system, the scripted input, and helpers that place elements and drive the pointer.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

#include <string>

namespace bw::test {

class UiTest : public WorldTest {
protected:
    static constexpr Vector2 kCentre{400.0f, 300.0f};

    UiTest() {
        Screen::SetSize(800, 600);
        canvas = world.Spawn("Canvas")->AddComponent<Canvas>();
        events = world.Spawn("EventSystem")->AddComponent<EventSystem>();
    }

    // A child anchored at its parent's centre (the canvas by default), placed by its centre.
    RectTransform* Element(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
        GameObject* o = world.Spawn(name, parent ? parent : canvas->gameObject());
        RectTransform* r = RectTransform::Of(o);
        r->SetAnchoredPosition(position);
        r->SetSizeDelta(size);
        return r;
    }

    Button* MakeButton(const std::string& name, Vector2 position, Vector2 size = {100.0f, 40.0f},
                       GameObject* parent = nullptr) {
        GameObject* o = Element(name, position, size, parent)->gameObject();
        o->AddComponent<Image>();
        return o->AddComponent<Button>();
    }

    static Vector2 CentreOf(const Component* c) { return RectTransform::Of(c->gameObject())->screenRect().center(); }

    void PointAt(Vector2 screen) {
        input.MoveMouse(screen);
        world.Step();
    }
    void Press() {
        input.PressMouseButton(0);
        world.Step();
    }
    void Release() {
        input.ReleaseMouseButton(0);
        world.Step();
    }
    void Click(Vector2 screen) {
        PointAt(screen);
        Press();
        Release();
    }
    void TapKey(KeyCode key) {
        input.PressKey(key);
        world.Step();
        input.ReleaseKey(key);
        world.Step();
    }
    GameObject* selected() const { return events->currentSelectedGameObject(); }

    ScriptedInput& input = InputSystem::UseScripted();
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace bw::test
