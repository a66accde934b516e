// Base of what the UI draws (images, texts): a colour, whether it catches the pointer, and a tint that
// widgets fade to show their state (highlighted, pressed, a toggle's mark on or off).
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIDrawCommand.h"

#include <vector>

namespace bw {

class Graphic : public UIBehaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color value) { color_ = value; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Fades the tint to `target` over `duration` seconds (real time when ignoreTimeScale, so it runs
    // while paused). Without useAlpha the tint keeps its alpha.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The tint now, part-way through a running fade.
    Color tint() const;
    Color drawColor() const { return color_ * tint(); }

    // Whether the pointer at this screen point hits this graphic (its rectangle by default).
    virtual bool IsRaycastHit(Vector2 screenPoint) const;
    // Appends what this graphic draws this frame.
    virtual void Record(std::vector<UIDrawCommand>& out, const UIDrawContext& context) const = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    UIDrawCommand BaseCommand(UIDrawKind kind, const UIDrawContext& context) const;

private:
    double Now(bool unscaled) const;

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    struct Fade {
        Color from = Color::white;
        Color to = Color::white;
        double start = 0.0;
        float duration = 0.0f;
        bool unscaled = true;
    } fade_;
};

}  // namespace bw
