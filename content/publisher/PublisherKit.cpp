/*
 * Turns plain objects into the canvases, buttons and card texts of the overlays. The caller passes
 * the element maker, so one button layout serves resources and live scenes alike.
 */
#include "content/publisher/PublisherKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bw::publisher::kit {

GameObject* ScaledCanvas(GameObject* root, int sortingOrder) {
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution(kReference);
    // A match of 1 scales by height alone. A 2400 by 1080 screen gives 1080 / 720 = 1.5, so the
    // canvas is 1600 wide and still 720 high: layouts may count on the height, not on the width.
    canvas->SetMatchWidthOrHeight(1.0f);
    canvas->SetSortingOrder(sortingOrder);
    RectTransform::Of(root);
    return root;
}

Button* LabelButton(Make make, const std::string& name, Transform* parent, const ui::Placement& at,
                    const std::string& label, Color face, int fontSize, Text** labelText) {
    GameObject* object = make(name, parent, at);
    Image* image = ui::AddPanel(object, face, 14);
    image->SetRaycastTarget(true);
    auto* button = object->AddComponent<Button>();
    button->SetTargetGraphic(image);
    Text* text = ui::AddLabel(make("Text", object->transform(), ui::Placement::Fill(4.0f)), fontSize, Color::white,
                              TextAnchor::MiddleCenter, true);
    text->SetText(label);
    // Optional: callers that never change the caption pass null.
    if (labelText) *labelText = text;
    return button;
}

Text* CardText(GameObject* element, int fontSize) {
    Text* text = ui::AddLabel(element, fontSize, kInk, TextAnchor::MiddleCenter);
    text->SetOutline(false);
    return text;
}

}  // namespace bw::publisher::kit
