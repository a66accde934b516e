/*
 * Builds interface elements in two steps: an element is created and placed in its parent, then
 * given an image or a text. Images and labels start with raycasts off, so an element meant to be
 * clicked has to switch them on itself. The pictures are white with their shape in the alpha,
 * painted pixel by pixel from a coverage function, which lets the image colour tint them. Each
 * sprite function paints a new texture per call, so a caller that needs one picture many times
 * should hold on to it.
 */
#include "content/ui/UiKit.h"

#include "content/ui/LabelText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/shell/Translator.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace bw::ui {

namespace {

// A white picture whose alpha is `coverage` at each pixel centre (x, y from the bottom-left).
std::shared_ptr<Sprite> Draw(const std::string& name, int width, int height,
                             const std::function<float(float, float)>& coverage) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->name = name;
    // Clamping keeps filtering at one border from picking up pixels of the opposite one.
    texture->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float alpha = Mathf::Clamp01(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->Apply();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = std::move(texture);
    sprite->rect = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    return sprite;
}

// Anti-aliased edge: 1 inside, 0 outside, a pixel-wide ramp at distance `d` from the edge.
float Edge(float d) { return Mathf::Clamp01(0.5f - d); }

}  // namespace

// Both anchors are the same point, so `size` is the element's full size whatever the parent
// measures.
Placement Placement::At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    Placement p;
    p.anchorMin = anchor;
    p.anchorMax = anchor;
    p.pivot = pivot;
    p.position = position;
    p.size = size;
    return p;
}

Placement Placement::Fill(float inset) {
    Placement p;
    p.anchorMin = Vector2::zero;
    p.anchorMax = Vector2::one;
    // With the anchors on the parent's corners the size is a difference from the parent's. An
    // inset of 10 gives -20, and the centred pivot splits that into 10 on each side.
    p.size = Vector2(-2.0f * inset, -2.0f * inset);
    return p;
}

namespace {
// Shared by template and live elements. A null parent leaves the element where it was created.
GameObject* Place(GameObject* element, Transform* parent, const Placement& placement) {
    if (parent) element->transform()->SetParent(parent, false);
    RectTransform* rect = RectTransform::Of(element);
    rect->SetAnchors(placement.anchorMin, placement.anchorMax);
    rect->SetPivot(placement.pivot);
    rect->SetAnchoredPosition(placement.position);
    rect->SetSizeDelta(placement.size);
    return element;
}
}  // namespace

GameObject* Element(const std::string& name, Transform* parent, const Placement& placement) {
    return Place(GameObject::CreateTemplate(name), parent, placement);
}

GameObject* LiveElement(const std::string& name, Transform* parent, const Placement& placement) {
    return Place(GameObject::Create(name), parent, placement);
}

Image* AddImage(GameObject* element, Color color, std::shared_ptr<const Sprite> sprite) {
    auto* image = element->AddComponent<Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

Image* AddPanel(GameObject* element, Color color, int radius) {
    Image* image = AddImage(element, color, RoundedSprite(radius));
    // Slicing relies on the borders RoundedSprite sets: the corners keep their size while the rest
    // stretches.
    image->SetType(ImageType::Sliced);
    return image;
}

Text* AddLabel(GameObject* element, int fontSize, Color color, TextAnchor alignment, bool bold) {
    auto* text = element->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetBold(bold);
    text->SetRaycastTarget(false);
    text->SetOutline(true, Color(0.0f, 0.0f, 0.0f, 0.6f), Vector2(1.5f, -1.5f));
    return text;
}

Text* AddKeyedLabel(GameObject* element, const std::string& key, int fontSize, Color color, TextAnchor alignment,
                    bool bold) {
    Text* text = AddLabel(element, fontSize, color, alignment, bold);
    // On a live element the Translator has already translated once while being added, before it
    // has this key, so the caller must run DoTranslate afterwards.
    element->AddComponent<Translator>()->translationID = key;
    return text;
}

Text* AddLanguageLabel(GameObject* element, std::string (*label)(), int fontSize, Color color, TextAnchor alignment,
                       bool bold) {
    Text* text = AddLabel(element, fontSize, color, alignment, bold);
    // A translation that runs before this assignment finds a null label and leaves the text alone.
    element->AddComponent<LabelText>()->label = label;
    return text;
}

// The picture is the corner radius plus one clear pixel on each side, which leaves room for the
// soft edge. Radius 16 gives 34 pixels with borders of 17, so the corner slices meet in the
// middle. A radius below 1 is raised to 1.
std::shared_ptr<const Sprite> RoundedSprite(int radius) {
    radius = std::max(radius, 1);
    const int size = 2 * radius + 2;
    const float r = static_cast<float>(radius);
    const float half = static_cast<float>(size) * 0.5f;
    auto sprite = Draw("rounded", size, size, [r, half](float x, float y) {
        // Distance outside the rounded square whose straight edges lie 1 px in from the border.
        const float qx = std::max(std::fabs(x - half) - (half - r - 1.0f), 0.0f);
        const float qy = std::max(std::fabs(y - half) - (half - r - 1.0f), 0.0f);
        return Edge(std::sqrt(qx * qx + qy * qy) - r);
    });
    const float border = r + 1.0f;
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = border;
    return sprite;
}

std::shared_ptr<const Sprite> DiscSprite(int radius) {
    radius = std::max(radius, 1);
    // The extra pixel on each side holds the soft edge: radius 24 gives a 50 pixel picture centred
    // on 25.
    const int size = 2 * radius + 2;
    const float centre = static_cast<float>(size) * 0.5f;
    const float r = static_cast<float>(radius);
    return Draw("disc", size, size,
                [centre, r](float x, float y) { return Edge(std::hypot(x - centre, y - centre) - r); });
}

std::shared_ptr<const Sprite> PlaySprite(int size) {
    size = std::max(size, 8);
    const float s = static_cast<float>(size);
    return Draw("play", size, size, [s](float x, float y) {
        // Inside all three edges of the triangle (s/5, s/8), (s/5, 7s/8), (9s/10, s/2).
        const float left = x - s * 0.2f;
        // The slanted edges rise or fall 3/8 of the size over 7/10 of it, a slope of about 0.54.
        const float slope = (s * 0.375f) / (s * 0.7f);
        const float upper = (s * 0.875f - slope * (x - s * 0.2f)) - y;
        const float lower = y - (s * 0.125f + slope * (x - s * 0.2f));
        // `upper` and `lower` are gaps measured straight up and down. Dividing by this length,
        // about 1.13, turns them into distances square to the edge, so the slanted sides get the
        // same one-pixel ramp as the left side.
        const float norm = std::sqrt(1.0f + slope * slope);
        // The smallest distance belongs to the nearest edge and is positive inside, while Edge
        // expects positive outside, hence the minus sign.
        return Edge(-std::min({left, upper / norm, lower / norm}));
    });
}

std::shared_ptr<const Sprite> EdgeGlowSprite() {
    constexpr int kWidth = 96;
    constexpr int kHeight = 54;
    return Draw("edgeGlow", kWidth, kHeight, [](float x, float y) {
        // 0 at the centre, 1 at the corners' inscribed ellipse and beyond.
        const float u = (x / static_cast<float>(kWidth)) * 2.0f - 1.0f;
        const float v = (y / static_cast<float>(kHeight)) * 2.0f - 1.0f;
        // Dividing by the square root of 2 makes d 1 in the corners and about 0.71 at the middle
        // of each side. After the smooth step the corners are opaque and the side middles have an
        // alpha of about 0.45; below d = 0.45 the picture is clear.
        const float d = std::sqrt(u * u + v * v) / std::sqrt(2.0f);
        const float t = Mathf::Clamp01((d - 0.45f) / 0.55f);
        return t * t * (3.0f - 2.0f * t);
    });
}

}  // namespace bw::ui
