/*
 * Turns the registered canvases into one ordered visit of graphics, which drawing and pointer
 * picking share. ForEachDrawnGraphic picks and sorts the root canvases, then Walk goes down each
 * object tree, narrowing a clip rectangle and a pointer flag on the way. BuildDrawList has the
 * graphics record their commands during that visit, while Raycast tests the same sequence and
 * reverses it, so what is drawn last is hit first. Canvases are held as plain pointers, so one
 * must leave through RemoveCanvas before it dies.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace bw {

namespace {

// Rectangles that do not meet give zero size, not a negative one: spans 0..10 and 20..30 start at
// 20, and the outer max lifts the end from 10 to 20.
Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
    const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

using Visitor = std::function<void(Graphic&, const UIDrawContext&, const Canvas&)>;

// The context is passed by value, so a mask or nested canvas affects its own subtree and not its
// siblings. An object's own graphics come before its children, which puts children on top.
void Walk(GameObject* object, const Canvas& root, UIDrawContext context, const Visitor& visit) {
    if (!object->activeInHierarchy() || object->IsDestroying()) return;
    if (object != root.gameObject()) {
        if (const Canvas* nested = object->GetComponent<Canvas>()) {
            // An overriding canvas is walked as a root of its own.
            if (!nested->enabled() || nested->overrideSorting()) return;
            context.receivesPointer = context.receivesPointer && nested->receivesPointer();
        }
    }
    if (const auto* mask = object->GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
        context.clip = Intersect(context.clip, mask->rectTransform()->screenRect());
    }
    for (Graphic* g : object->GetComponents<Graphic>()) {
        if (g->isActiveAndEnabled()) visit(*g, context, root);
    }
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), root, context, visit);
}

}  // namespace

UISystem& UISystem::Get() {
    World& world = World::Current();
    auto* s = world.GetSystem<UISystem>();
    if (!s) s = world.AddSystem<UISystem>();
    return *s;
}

// Returns null both when no world is running and when the service was never created.
UISystem* UISystem::Find() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<UISystem>() : nullptr;
}

void UISystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UISystem::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

void UISystem::ForEachDrawnGraphic(const Visitor& visit) const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        // Walk stops at a nested canvas that overrides sorting, so it has to be listed here to be
        // drawn at all, and is drawn once.
        if ((c->isRootCanvas() || c->overrideSorting()) && c->isDrawn()) roots.push_back(c);
    }
    // A stable sort keeps canvases of equal order in the order they were added.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    const Rect screen(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (Canvas* root : roots) {
        UIDrawContext context;
        context.clip = screen;
        context.sortingOrder = root->sortingOrder();
        context.receivesPointer = root->receivesPointer();
        Walk(root->gameObject(), *root, context, visit);
    }
}

std::vector<UIDrawCommand> UISystem::BuildDrawList() const {
    std::vector<UIDrawCommand> list;
    ForEachDrawnGraphic([&](Graphic& g, const UIDrawContext& context, const Canvas&) { g.Record(list, context); });
    return list;
}

void UISystem::Render() { drawList_ = BuildDrawList(); }

std::vector<UISystem::Hit> UISystem::Raycast(Vector2 screenPoint) const {
    std::vector<Hit> hits;
    int depth = 0;
    ForEachDrawnGraphic([&](Graphic& g, const UIDrawContext& context, const Canvas&) {
        // Counted before the tests below, so depth is the position among all drawn graphics, not
        // among the hits.
        ++depth;
        if (!context.receivesPointer || !g.raycastTarget() || !context.clip.Contains(screenPoint)) return;
        if (g.IsRaycastHit(screenPoint)) hits.push_back({&g, g.gameObject(), context.sortingOrder, depth});
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace bw
