/*
 * Builds the phone overlay on a canvas that scales as the game's does, then checks where its
 * controls land in screen pixels and that its two buttons have different pictures. The fixture
 * creates the overlay once, and the layout test resizes the same instance through several windows,
 * stepping a frame after each change before it reads any rectangle.
 */
#include "content/controls/ControlsContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/control/MobilePhoneUI.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

class PhoneLayout : public test::WorldTest {
protected:
    PhoneLayout() {
        GameObject* root = world.Spawn("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        // As the game's overlay root scales: with the window's height.
        canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        canvas->SetReferenceResolution(Vector2(1280.0f, 720.0f));
        // Only the height sets the scale: 1080 gives 1.5 and 360 gives 0.5. At 800 x 600 it is
        // 0.833, which leaves a canvas 960 units wide instead of 1280, so the controls have the
        // least room sideways there.
        canvas->SetMatchWidthOrHeight(1.0f);
        RectTransform::Of(root);
        MobilePhoneUI::phoneMode = true;
        overlay = controls::BuildMobilePhoneUI(root->transform());
    }
    Rect ScreenRectOf(const std::string& path) const {
        Transform* t = overlay->transform()->Find(path);
        // A wrong path gives an empty rectangle, which the width assertion in the layout test
        // catches.
        return t ? RectTransform::Of(t->gameObject())->screenRect() : Rect();
    }

    GameObject* overlay = nullptr;
};

TEST_F(PhoneLayout, TheStickAndTheButtonsStayApartOnScreenAndClearOfThePossessedUnit) {
    const struct { int width, height; } sizes[] = {{1920, 1080}, {1280, 720}, {800, 600}, {640, 360}};
    const char* const controls[] = {"Joystick", "AttackButton", "ChangeRoleButton"};
    for (const auto& size : sizes) {
        Screen::SetSize(size.width, size.height);
        world.Step();
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        const Rect screen(0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height));
        // The followed unit stands about the middle of the picture; its name and life bar (150 pixels
        // wide, whatever the window) are drawn just to its right, in the lower half.
        const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        // Measured from the bottom left. At 1280 x 720 it spans x 620 to 840 and y 0 to 396. The
        // 220 pixels do not shrink with the window, so at 640 x 360 they take up a third of the
        // width.
        const Rect nameAndLife(w * 0.5f - 20.0f, 0.0f, 220.0f, h * 0.55f);
        std::vector<Rect> rects;
        for (const char* name : controls) {
            const Rect r = ScreenRectOf(name);
            ASSERT_GT(r.width, 0.0f) << name;
            EXPECT_TRUE(screen.Contains(Vector2(r.xMin(), r.yMin())) && screen.Contains(Vector2(r.xMax(), r.yMax())))
                << name << " at " << at;
            EXPECT_FALSE(r.Overlaps(nameAndLife)) << name << " at " << at;
            // Compares with the controls already placed, so each pair is tested once. Rectangles
            // are added in the order of the names, which lets the same index name the other
            // control.
            for (size_t i = 0; i < rects.size(); ++i)
                EXPECT_FALSE(r.Overlaps(rects[i])) << name << " and " << controls[i] << " at " << at;
            rects.push_back(r);
        }
    }
}

TEST_F(PhoneLayout, EachButtonCarriesAnIconOfItsOwn) {
    Transform* attackIcon = overlay->transform()->Find("AttackButton/Icon");
    Transform* changeIcon = overlay->transform()->Find("ChangeRoleButton/Icon");
    ASSERT_NE(attackIcon, nullptr);
    ASSERT_NE(changeIcon, nullptr);
    const Image* attack = attackIcon->gameObject()->GetComponent<Image>();
    const Image* change = changeIcon->gameObject()->GetComponent<Image>();
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(change, nullptr);
    ASSERT_NE(attack->sprite(), nullptr);
    ASSERT_NE(change->sprite(), nullptr);
    // Compares textures, not sprites, so two different sprites cut from one shared texture would
    // fail here.
    EXPECT_NE(attack->sprite()->texture, change->sprite()->texture);
}

}  // namespace
}  // namespace bw
