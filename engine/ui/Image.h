// A rectangle of colour or a sprite. A filled image shows only part of itself: a bar filled from one
// side (the army bars), or a pie filled around its centre.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace bw {

class Image : public Graphic {
public:
    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

    // Sizes the element to its sprite's pixels.
    void SetNativeSize();
    // The part of `full` that shows: a horizontal or vertical fill cuts it; anything else keeps it whole.
    Rect FilledRect(Rect full) const;

    void Record(std::vector<UIDrawCommand>& out, const UIDrawContext& context) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace bw
