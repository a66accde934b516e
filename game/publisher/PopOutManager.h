// The publisher's test pop-up: a text in its first child; continuing hands over to the picture stage
// (`PopComponent`). A debug build wipes the preferences with R here too.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace bw {

class Button;
class PopComponent;
class Text;

class PopOutManager : public Component {
public:
    PopOutManager() = default;
    PopOutManager(const PopOutManager&) = default;

    std::string message = "健康游戏提醒：请合理安排游戏时间。";
    Ref<Text> messageText;  // in the first child
    Ref<Button> continueButton;
    Ref<PopComponent> popComponent;

    void Continue();

protected:
    void Start() override;
    void Update() override;

private:
    GameObject* Panel() const;
};

}  // namespace bw
