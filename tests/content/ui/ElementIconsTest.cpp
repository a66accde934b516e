// The element icons the session controller hands out, as the game boots it: one picture for each
// element, none for no element, each a shape on a clear ground, and no two alike.
#include "content/scenes/SessionObjects.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/battle/CTools.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bw {
namespace {

TEST(ElementIcons, EachElementHasItsOwnShapeOnAClearGroundAndNoElementHasNone) {
    test::HeadlessWorld world{5, test::HeadlessWorld::Start::game};
    // The icons are handed out by the session controller, so the session objects must exist before
    // CTools is asked for a sprite.
    scenes::CreateSessionObjects();
    EXPECT_EQ(CTools::GetMaterialTypeSprite(MaterialType::none), nullptr);

    std::vector<std::shared_ptr<const Sprite>> icons;
    for (MaterialType element : {MaterialType::fire, MaterialType::water, MaterialType::air, MaterialType::rock}) {
        SCOPED_TRACE(static_cast<int>(element));
        std::shared_ptr<const Sprite> icon = CTools::GetMaterialTypeSprite(element);
        ASSERT_NE(icon, nullptr);
        // These asserts end the test on a null, so the dereference below them is reached only with
        // a real texture.
        ASSERT_NE(icon->texture, nullptr);
        const Texture2D& texture = *icon->texture;
        ASSERT_GT(texture.width(), 16);
        // The width stands in for the height as well: the area bounds and the corner reads below
        // take the texture as square.
        const int n = texture.width();
        int solid = 0;
        int dark = 0;
        for (const Color& pixel : texture.GetPixels()) {
            if (pixel.a > 0.99f) ++solid;
            if (pixel.a > 0.99f && pixel.r + pixel.g + pixel.b < 0.4f) ++dark;
        }
        // For n = 32 the square has 1024 pixels, so the solid count must lie above 128 and below
        // 768.
        EXPECT_GT(solid, n * n / 8) << "a shape that fills a good part of the square";
        EXPECT_LT(solid, n * n * 3 / 4) << "a shape, not a filled square";
        EXPECT_GT(dark, n) << "a dark rim to read on any ground";
        for (int corner : {0, n - 1}) {
            EXPECT_EQ(texture.GetPixel(corner, 0).a, 0.0f);
            EXPECT_EQ(texture.GetPixel(corner, n - 1).a, 0.0f);
        }
        icons.push_back(icon);
    }
    // Starting b at a + 1 compares each pair once, six pairs for four icons.
    for (size_t a = 0; a < icons.size(); ++a)
        for (size_t b = a + 1; b < icons.size(); ++b) {
            const auto& pa = icons[a]->texture->GetPixels();
            const auto& pb = icons[b]->texture->GetPixels();
            size_t differing = 0;
            for (size_t i = 0; i < pa.size() && i < pb.size(); ++i)
                if (pa[i] != pb[i]) ++differing;
            // Pixels are compared exactly, and more than a tenth must differ: for 1024 pixels, at
            // least 103.
            EXPECT_GT(differing, pa.size() / 10) << a << " and " << b << " look alike";
        }
}

}  // namespace
}  // namespace bw
