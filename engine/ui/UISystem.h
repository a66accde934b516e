// The retained UI's engine service: knows the enabled canvases, walks them in drawing order (canvases
// by sorting order, elements in hierarchy order, later on top), records what they draw each frame for
// the drawing back end, and finds the elements under a screen point for the event system.
#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIDrawCommand.h"

#include <functional>
#include <vector>

namespace bw {

class Canvas;
class GameObject;
class Graphic;

class UISystem final : public EngineSystem {
public:
    // The running world's UI service, created on first use; Find does not create it.
    static UISystem& Get();
    static UISystem* Find();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // Records this frame's draw list.
    void Render() override;
    // What was recorded at this frame's render (empty before the first one).
    const std::vector<UIDrawCommand>& drawList() const { return drawList_; }
    // Records the draw list as it stands now, without waiting for the render.
    std::vector<UIDrawCommand> BuildDrawList() const;

    struct Hit {
        Graphic* graphic = nullptr;
        GameObject* object = nullptr;
        int sortingOrder = 0;
        int depth = 0;  // drawing position: higher is on top
    };
    // The graphics that catch the pointer at this point, topmost first.
    std::vector<Hit> Raycast(Vector2 screenPoint) const;

    // Every shown graphic in drawing order, with its context.
    void ForEachDrawnGraphic(const std::function<void(Graphic&, const UIDrawContext&, const Canvas&)>& visit) const;

private:
    std::vector<Canvas*> canvases_;
    std::vector<UIDrawCommand> drawList_;
};

}  // namespace bw
