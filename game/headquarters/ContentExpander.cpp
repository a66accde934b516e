/*
 * Counts the entries that stay in the list, then rewinds the scroll bar and sets the content's
 * length along one axis, leaving the other as it was.
 */
#include "game/headquarters/ContentExpander.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace bw {

float ContentExpander::LengthFor(int entries) const {
    // For 3 entries of size 100 this gives 10 + 300 = 310.
    const auto size = static_cast<float>(elementSize);
    return size * 0.1f + static_cast<float>(entries) * size;
}

void ContentExpander::Expand() {
    Transform* content = transform();
    int entries = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        const GameObject* entry = content->GetChild(i)->gameObject();
        // An entry being destroyed can still be a child here, so a refill right after a clearing
        // must not count it.
        if (entry->activeSelf() && !entry->IsDestroying()) ++entries;
    }
    const bool alongX = contentExpandDirection == ExpandAxis::axisX;
    const Transform* view = content->parent();
    Transform* list = view ? view->parent() : nullptr;
    const int barIndex = alongX ? 1 : 2;
    if (list && list->childCount() > barIndex)
        if (auto* bar = list->GetChild(barIndex)->gameObject()->GetComponent<Scrollbar>()) bar->SetValue(0.0f);
    RectTransform* rect = RectTransform::Of(gameObject());
    Vector2 size = rect->sizeDelta();
    (alongX ? size.x : size.y) = LengthFor(entries);
    rect->SetSizeDelta(size);
}

}  // namespace bw
