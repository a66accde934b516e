// The components that ask for an advert on button presses: every button and toggle of the loaded
// scenes is hooked when the component starts. `ShowADManager` decides by the lists which advert a
// press asks for, and hooks each new scene once it has loaded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "game/publisher/ADList.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Button;
class Scene;
class Toggle;

// Hooks a listener to every button and toggle of the loaded scenes not yet in `buttons`/`toggles`;
// the listener gets the pressed object's name.
void HookLoadedButtons(std::vector<Ref<Button>>& buttons, std::vector<Ref<Toggle>>& toggles,
                       const std::function<void(const std::string&)>& onPress);

class ShowADManager : public Component {
public:
    // The one that lives on across scenes.
    static ShowADManager* instance();

    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Toggle>> toggles;

    // What a press of the named object asks for (and the debug bindings that sort it into a list).
    static void ClickEvent(std::string_view objectName);
    // Hooks what was not hooked yet.
    void RefreshBtnList();
    void Hook();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine RefreshLater();
    Routine HookWhenLoaded();
    int scene_ = 0;  // the handle of the scene hooked last
    bool waiting_ = false;
};

class ShowADOnPlay : public Component {
protected:
    void Start() override;

private:
    std::vector<Ref<Button>> buttons_;
    std::vector<Ref<Toggle>> toggles_;
};

class ShowADOnAnyWhere : public Component {
protected:
    void Start() override;

private:
    std::vector<Ref<Button>> buttons_;
    std::vector<Ref<Toggle>> toggles_;
};

// Counts presses of its element; past the configured count it asks for its class's advert.
class ClickAD : public Component, public IPointerDownHandler {
public:
    ClickAD() = default;
    ClickAD(const ClickAD&) = default;
    ADClass adClass = ADClass::ShowADOnAnyWhere;
    int32_t 弹出广告的点击次数 = 3;  // presses before the advert
    int32_t ClickTime = 0;
    void OnPointerDown(PointerEventData& eventData) override;
    void Click();
};

// An element that asks for a named advert when told to; pressing it does nothing.
class OV_ClickAD : public Component, public IPointerDownHandler {
public:
    OV_ClickAD() = default;
    OV_ClickAD(const OV_ClickAD&) = default;
    void ShowAD(std::string_view method);
    void OnPointerDown(PointerEventData&) override {}
};

}  // namespace bw
