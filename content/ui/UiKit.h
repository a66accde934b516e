// Small helpers for building the game's overlays from code: elements placed by anchors, images,
// labels, and pictures drawn into textures (rounded panels, discs, the screen-edge glow).
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>

namespace bw {
class GameObject;
class Image;
class Text;
class Transform;
struct Sprite;
}  // namespace bw

namespace bw::ui {

// Where an element sits in its parent: anchors, pivot, offset of the pivot and size beyond the anchors.
struct Placement {
    Vector2 anchorMin = Vector2(0.5f, 0.5f);
    Vector2 anchorMax = Vector2(0.5f, 0.5f);
    Vector2 pivot = Vector2(0.5f, 0.5f);
    Vector2 position;
    Vector2 size = Vector2(100.0f, 100.0f);

    // Centred on the parent's point `anchor`, `size` large, moved by `position`.
    static Placement At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = Vector2(0.5f, 0.5f));
    // Filling the parent, `inset` in from every edge.
    static Placement Fill(float inset = 0.0f);
};

// A template element (part of a resource) under `parent`.
GameObject* Element(const std::string& name, Transform* parent, const Placement& placement);
// The same as a live object of the active scene.
GameObject* LiveElement(const std::string& name, Transform* parent, const Placement& placement);

Image* AddImage(GameObject* element, Color color, std::shared_ptr<const Sprite> sprite = nullptr);
// A panel with rounded corners that keeps its corners at any size.
Image* AddPanel(GameObject* element, Color color, int radius = 16);
Text* AddLabel(GameObject* element, int fontSize, Color color, TextAnchor alignment, bool bold = false);
// A label whose text follows the language: a key of the text tables.
Text* AddKeyedLabel(GameObject* element, const std::string& key, int fontSize, Color color, TextAnchor alignment,
                    bool bold = false);
// A label whose text follows the language: one of the labels Language gives by accessor.
Text* AddLanguageLabel(GameObject* element, std::string (*label)(), int fontSize, Color color, TextAnchor alignment,
                       bool bold = false);

// White pictures, tinted by the image colour.
std::shared_ptr<const Sprite> RoundedSprite(int radius);
std::shared_ptr<const Sprite> DiscSprite(int radius);
// A triangle pointing right, as on a play button.
std::shared_ptr<const Sprite> PlaySprite(int size);
// Clear in the middle, opaque towards the edges of the screen.
std::shared_ptr<const Sprite> EdgeGlowSprite();

}  // namespace bw::ui
