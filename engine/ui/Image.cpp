/*
 * Turns a sprite or plain rectangle and its fill settings into one draw command, cutting the
 * rectangle for horizontal and vertical fills.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace bw {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform* rt = rectTransform();
    // With both anchors equal the span is zero, so sizeDelta alone is the element's size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->rect.size());
}

Rect Image::FilledRect(Rect full) const {
    if (type_ != ImageType::Filled) return full;
    Rect r = full;
    if (fillMethod_ == FillMethod::Horizontal) {
        r.width = full.width * fillAmount_;
        // Origin 1 keeps the far edge fixed: x 0, width 200 and amount 0.25 give width 50 starting
        // at x 150.
        if (fillOrigin_ == 1) r.x = full.xMax() - r.width;
    } else if (fillMethod_ == FillMethod::Vertical) {
        r.height = full.height * fillAmount_;
        if (fillOrigin_ == 1) r.y = full.yMax() - r.height;
    }
    return r;
}

void Image::Record(std::vector<UIDrawCommand>& out, const UIDrawContext& context) const {
    if (type_ == ImageType::Filled && fillAmount_ <= 0.0f) return;  // an empty bar draws nothing
    UIDrawCommand c = BaseCommand(UIDrawKind::Image, context);
    c.sprite = sprite_;
    c.imageType = type_;
    c.fillMethod = fillMethod_;
    c.fillOrigin = fillOrigin_;
    // Types other than Filled ignore the stored amount and send 1.
    c.fillAmount = type_ == ImageType::Filled ? fillAmount_ : 1.0f;
    c.fillClockwise = fillClockwise_;
    c.preserveAspect = preserveAspect_;
    c.fillRect = FilledRect(c.rect);
    out.push_back(std::move(c));
}

}  // namespace bw
