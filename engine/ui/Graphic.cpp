/*
 * Works out a graphic's tint on demand and fills in the draw-command fields that every kind of
 * graphic shares. Nothing is advanced per frame: a cross-fade stores two colours, a start time, a
 * duration and a clock, and each read of the tint interpolates from those.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace bw {

double Graphic::Now(bool unscaled) const {
    return unscaled ? static_cast<double>(Time::unscaledTime()) : Time::timeAsDouble();
}

Color Graphic::tint() const {
    // A zero duration means the fade is finished or instant, and returning here also keeps the
    // division below valid.
    if (!(fade_.duration > 0.0f)) return fade_.to;
    const double t = (Now(fade_.unscaled) - fade_.start) / static_cast<double>(fade_.duration);
    return Color::Lerp(fade_.from, fade_.to, static_cast<float>(t));
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Read before fade_ is overwritten, so a fade begun during another starts from the colour
    // showing now.
    const Color current = tint();
    if (!useAlpha) target.a = current.a;
    fade_.from = current;
    fade_.to = target;
    fade_.duration = duration > 0.0f ? duration : 0.0f;
    fade_.unscaled = ignoreTimeScale;
    fade_.start = Now(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = tint();
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

bool Graphic::IsRaycastHit(Vector2 screenPoint) const { return rectTransform()->ContainsScreenPoint(screenPoint); }

UIDrawCommand Graphic::BaseCommand(UIDrawKind kind, const UIDrawContext& context) const {
    const RectTransform* rt = rectTransform();
    const RectTransform::Frame frame = rt->ComputeFrame();
    UIDrawCommand c;
    c.kind = kind;
    c.object = gameObject();
    c.rect = rt->screenRect();
    c.clip = context.clip;
    c.color = drawColor();
    c.sortingOrder = context.sortingOrder;
    c.scale = frame.scale.y;
    return c;
}

}  // namespace bw
