// A button that hides one object of the layout (an info box, a confirmation) when clicked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {

class GameObject;

class ButtonClose : public Component {
public:
    ButtonClose() = default;
    ButtonClose(const ButtonClose&) = default;

    Ref<GameObject> obj;  // authored: what the click deactivates

    void OnClick();

protected:
    void Awake() override;
};

}  // namespace bw
