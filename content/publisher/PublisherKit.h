// Building blocks of the publisher's overlays, shared by the phone layout and the test-tools scene.
#pragma once

#include "content/ui/UiKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace bw {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace bw

namespace bw::publisher::kit {

// The publisher's palette, and the reference resolution its canvases scale from.
inline const Color kInk(0.12f, 0.12f, 0.16f, 1.0f);
inline const Color kGold(0.98f, 0.78f, 0.24f, 1.0f);
inline const Color kGreen(0.2f, 0.64f, 0.34f, 1.0f);
inline const Color kBlue(0.22f, 0.44f, 0.78f, 1.0f);
inline const Color kGrey(0.55f, 0.55f, 0.58f, 1.0f);
inline const Color kCard(0.97f, 0.96f, 0.92f, 1.0f);
inline const Vector2 kReference(1280.0f, 720.0f);

// Makes `root` a canvas scaled from the reference resolution, drawn in `sortingOrder`.
GameObject* ScaledCanvas(GameObject* root, int sortingOrder);

// `ui::Element` for a resource, `ui::LiveElement` for a scene.
using Make = GameObject* (*)(const std::string&, Transform*, const ui::Placement&);

// A labelled button with a rounded face.
Button* LabelButton(Make make, const std::string& name, Transform* parent, const ui::Placement& at,
                    const std::string& label, Color face, int fontSize = 24, Text** labelText = nullptr);

// Dark text for the light cards: the shared labels' dark outline would smear it, so it has none.
Text* CardText(GameObject* element, int fontSize);

}  // namespace bw::publisher::kit
