#include "content/controls/ControlsContent.h"

#include "content/audio/GameAudio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CTools.h"
#include "game/control/ControlsHint.h"
#include "game/control/GameplayCamera.h"
#include "game/control/MobilePhoneUI.h"
#include "game/control/TouchJoystick.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace bw::controls {

namespace {

constexpr int kDiscPixels = 64;

// A soft-edged disc, `ring` > 0 leaves a hole of that fraction of the radius.
std::shared_ptr<Texture2D> Disc(Color color, float ring = 0.0f) {
    auto texture = std::make_shared<Texture2D>(kDiscPixels, kDiscPixels);
    const float r = 0.5f * static_cast<float>(kDiscPixels);
    for (int y = 0; y < kDiscPixels; ++y) {
        for (int x = 0; x < kDiscPixels; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r;
            const float dy = static_cast<float>(y) + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            float a = Mathf::Clamp01((1.0f - d) * r);  // one pixel of edge softening
            if (ring > 0.0f) a *= Mathf::Clamp01((d - ring) * r);
            texture->SetPixel(x, y, Color(color.r, color.g, color.b, color.a * a));
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<const Sprite> SpriteOf(const std::string& name, std::shared_ptr<Texture2D> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->rect = Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    sprite->texture = std::move(texture);
    return sprite;
}

// The enemy marker: a small red diamond with a dark rim, readable over grass and sky.
std::shared_ptr<Texture2D> EnemyIcon() {
    constexpr int n = 16;
    auto texture = std::make_shared<Texture2D>(n, n);
    const float c = 0.5f * static_cast<float>(n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float d =
                (std::abs(static_cast<float>(x) + 0.5f - c) + std::abs(static_cast<float>(y) + 0.5f - c)) / c;
            Color pixel(0.0f, 0.0f, 0.0f, 0.0f);
            if (d <= 0.72f) {
                pixel = Color(0.95f, 0.12f, 0.1f, 1.0f);
            } else if (d <= 1.0f) {
                pixel = Color(0.15f, 0.0f, 0.0f, 0.9f);
            }
            texture->SetPixel(x, y, pixel);
        }
    }
    texture->Apply();
    return texture;
}

// A child under `parent`, a template part when the parent is one.
GameObject* Child(Transform* parent, const std::string& name) {
    const bool inTemplate = parent && parent->gameObject()->isTemplate();
    GameObject* object = inTemplate ? GameObject::CreateTemplate(name) : GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

// An element anchored at a corner of its parent (anchor 0..1), its centre `offset` pixels from it.
RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 offset, Vector2 size) {
    RectTransform* rect = RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta(size);
    return rect;
}

Image* DiscImage(GameObject* object, const std::string& name, Color color, float ring = 0.0f) {
    auto* image = object->AddComponent<Image>();
    image->SetSprite(SpriteOf(name, Disc(color, ring)));
    return image;
}

// ---------------------------------------------------------------- button icons

constexpr int kIconPixels = 96;

// Coverage of a round-ended stroke from a to b, `width` thick, at p (all in pixels), with one pixel of
// edge softening.
float Stroke(Vector2 p, Vector2 a, Vector2 b, float width) {
    const Vector2 ab = b - a;
    const float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab));
    const float d = (p - (a + ab * t)).magnitude();
    return Mathf::Clamp01(width * 0.5f - d + 0.5f);
}

// Coverage of the triangle abc at p.
float Triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto side = [&](Vector2 u, Vector2 v) {
        const Vector2 e = v - u;
        const float length = e.magnitude();
        return ((p.x - u.x) * e.y - (p.y - u.y) * e.x) / length;  // distance, positive on the right
    };
    const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    const float inside = std::min({s1, s2, s3});
    const float outside = std::min({-s1, -s2, -s3});
    return Mathf::Clamp01(std::max(inside, outside) + 0.5f);
}

std::shared_ptr<Texture2D> Icon(Color color, const std::function<float(Vector2)>& coverage) {
    auto texture = std::make_shared<Texture2D>(kIconPixels, kIconPixels);
    for (int y = 0; y < kIconPixels; ++y) {
        for (int x = 0; x < kIconPixels; ++x) {
            // Rows count up from the bottom of the picture.
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(kIconPixels - 1 - y) + 0.5f);
            texture->SetPixel(x, y, Color(color.r, color.g, color.b, color.a * Mathf::Clamp01(coverage(p))));
        }
    }
    texture->Apply();
    return texture;
}

// Attack: three claw slashes from top right to bottom left.
std::shared_ptr<Texture2D> ClawIcon(Color color) {
    return Icon(color, [](Vector2 p) {
        float a = 0.0f;
        for (int i = -1; i <= 1; ++i) {
            const float shift = static_cast<float>(i) * 20.0f;
            a = std::max(a, Stroke(p, Vector2(62.0f + shift, 14.0f), Vector2(30.0f + shift, 82.0f),
                                   9.0f - std::abs(static_cast<float>(i)) * 2.0f));
        }
        return a;
    });
}

// Change animal: two arrows chasing each other round a circle.
std::shared_ptr<Texture2D> SwapIcon(Color color) {
    return Icon(color, [](Vector2 p) {
        const Vector2 c(48.0f, 48.0f);
        const float r = 27.0f, width = 9.0f;
        const Vector2 d = p - c;
        // Two arcs of the ring, each from just past one pole to the arrowhead before the other.
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        if (angle < 0.0f) angle += 360.0f;
        const bool onArc = (angle > 20.0f && angle < 150.0f) || (angle > 200.0f && angle < 330.0f);
        float a = onArc ? Mathf::Clamp01(width * 0.5f - std::abs(d.magnitude() - r) + 0.5f) : 0.0f;
        // The arrowheads, pointing along the turn (anticlockwise), at 150 and 330 degrees.
        for (float at : {150.0f, 330.0f}) {
            const float rad = at * Mathf::Deg2Rad;
            const Vector2 tip = c + Vector2(std::cos(rad), std::sin(rad)) * r;
            const Vector2 along(-std::sin(rad), std::cos(rad));
            const Vector2 out(std::cos(rad), std::sin(rad));
            a = std::max(a, Triangle(p, tip + along * 14.0f, tip + out * 13.0f, tip - out * 13.0f));
        }
        return a;
    });
}

Button* RoundButton(Transform* parent, const std::string& name, Vector2 offset, float size, Color color,
                    std::shared_ptr<Texture2D> icon) {
    GameObject* object = Child(parent, name);
    Place(object, Vector2(1.0f, 0.0f), offset, Vector2(size, size));
    DiscImage(object, name, color);
    auto* button = object->AddComponent<Button>();
    // The icon says what the button does; the two also read apart by size and colour.
    GameObject* mark = Child(object->transform(), "Icon");
    Place(mark, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(size * 0.62f, size * 0.62f));
    auto* image = mark->AddComponent<Image>();
    image->SetSprite(SpriteOf(name + "Icon", std::move(icon)));
    image->SetRaycastTarget(false);
    return button;
}

}  // namespace

void ConfigureController(CTools& controller) {
    GameObject* camera = GameObject::CreateTemplate("GameCamera");
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<Camera>();
    lens->fieldOfView = 55.0f;
    lens->nearClipPlane = 0.1f;
    lens->farClipPlane = 1000.0f;
    PostProcessingStack& post = lens->postProcessing;
    post.antialiasing.enabled = true;
    post.antialiasing.mode = AntialiasingMode::Fxaa;
    post.bloom.enabled = true;
    post.bloom.intensity = 0.35f;
    post.vignette.enabled = true;
    post.vignette.intensity = 0.25f;
    camera->AddComponent<AudioListener>();
    camera->AddComponent<GameplayCamera>();
    camera->AddComponent<ControlsHint>();

    controller.gameCamera = camera;
    controller.smashedCutsceneSound = audio::KillShotSound();
    controller.enemyIcon = EnemyIcon();
}

GameObject* BuildMobilePhoneUI(Transform* canvasRoot) {
    GameObject* root = Child(canvasRoot, "MobilePhoneUI");
    RectTransform::Of(root)->Stretch();

    GameObject* stick = Child(root->transform(), "Joystick");
    Place(stick, Vector2(0.0f, 0.0f), Vector2(170.0f, 170.0f), Vector2(220.0f, 220.0f));
    DiscImage(stick, "JoystickRing", Color(1.0f, 1.0f, 1.0f, 0.35f), 0.78f);
    auto* joystick = stick->AddComponent<TouchJoystick>();
    GameObject* knob = Child(stick->transform(), "Knob");
    joystick->knob = Place(knob, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(90.0f, 90.0f));
    DiscImage(knob, "JoystickKnob", Color(1.0f, 1.0f, 1.0f, 0.7f))->SetRaycastTarget(false);

    // Both buttons keep to the right edge, the change button above the attack button, so the middle of
    // the screen (the possessed unit, its name and life bar) stays clear down to 640x360.
    Button* attack = RoundButton(root->transform(), "AttackButton", Vector2(-125.0f, 130.0f), 150.0f,
                                 Color(0.85f, 0.2f, 0.15f, 0.75f), ClawIcon(Color(1.0f, 0.95f, 0.9f, 0.95f)));
    Button* change = RoundButton(root->transform(), "ChangeRoleButton", Vector2(-115.0f, 325.0f), 110.0f,
                                 Color(0.2f, 0.45f, 0.85f, 0.75f), SwapIcon(Color(0.92f, 0.96f, 1.0f, 0.95f)));

    auto* overlay = root->AddComponent<MobilePhoneUI>();
    overlay->EtcJoystick = joystick;
    overlay->AttackButton = attack;
    overlay->ChangeRoleButton = change;
    root->SetActive(MobilePhoneUI::phoneMode);
    return root;
}

}  // namespace bw::controls
