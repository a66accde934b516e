// The species icons: one per species of the catalogue, made once per run and shown tinted with the
// species' element colour. Headless runs get plain squares; with an OpenGL context the icons are
// drawn from the species' own models, with the background left transparent.
#include "content/species/SpeciesCatalogue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/battle/AnimalBody.h"
#include "game/catalogue/Catalogue.h"
#include "game/headquarters/SpeciesIcons.h"
#include "support/HeadlessWorld.h"
#include "tests/engine/render/gl/GlTestScene.h"

#include <gtest/gtest.h>

#include <set>

namespace bw {
namespace {

// Expected colours come from the table the animal bodies use, so a changed element colour needs no
// edit in these tests.
Color Element(MaterialType type) { return AnimalBody::GetColorByMaterialType(type); }

TEST(SpeciesIconsHeadless, EverySpeciesHasItsOwnPlainSquareMadeOnce) {
    test::HeadlessWorld world{3, test::HeadlessWorld::Start::game};
    const size_t species = Catalogue::animals().size();
    // Valid species run from 0 to 34, which makes the 35 requested at the end of this test the
    // first value past the catalogue.
    ASSERT_EQ(species, 35u);
    // Holds bare addresses and keeps no sprite alive. Two species sharing one sprite would leave
    // fewer than 35 entries.
    std::set<const Sprite*> distinct;
    for (size_t i = 0; i < species; ++i) {
        const auto icon = SpeciesIcons::Get(static_cast<animalName>(i));
        // These two checks stop the test, since the lines after them dereference the icon and its
        // texture.
        ASSERT_NE(icon, nullptr) << "species " << i;
        ASSERT_NE(icon->texture, nullptr);
        EXPECT_EQ(icon->texture->width(), SpeciesIcons::kSize);
        EXPECT_EQ(icon->rect.width, static_cast<float>(SpeciesIcons::kSize));
        // White inside, so the tint alone colours it; a clear rim.
        const Texture2D& t = *icon->texture;
        EXPECT_EQ(t.DevicePixel(SpeciesIcons::kSize / 2, SpeciesIcons::kSize / 2), Color::white);
        EXPECT_EQ(t.DevicePixel(0, 0).a, 0.0f);
        distinct.insert(icon.get());
    }
    EXPECT_EQ(distinct.size(), species);
    EXPECT_FALSE(SpeciesIcons::Rendered()) << "nothing draws headless";
    EXPECT_TRUE(world.log().Contains("Species icons are plain squares"));

    // All icons exist by now, so Prepare must leave them alone: the fox's sprite has to be one of
    // the addresses collected above.
    SpeciesIcons::Prepare();
    EXPECT_EQ(SpeciesIcons::Get(animalName::fox).get(), SpeciesIcons::Get(animalName::fox).get());
    EXPECT_TRUE(distinct.count(SpeciesIcons::Get(animalName::fox).get())) << "a second request draws nothing new";
    // A species outside the catalogue gets null, not a plain square, so callers have to expect a
    // null sprite.
    EXPECT_EQ(SpeciesIcons::Get(animalName::unknown), nullptr);
    EXPECT_EQ(SpeciesIcons::Get(static_cast<animalName>(35)), nullptr);
}

// Takes one species from each of the four elements and checks the tint twice, as Tint returns it
// and as Show applies it to an image.
TEST(SpeciesIconsHeadless, AnIconIsShownInItsSpeciesElementColour) {
    test::HeadlessWorld world{3, test::HeadlessWorld::Start::game};
    struct Case {
        animalName species;
        MaterialType element;
    };
    for (const Case& c : {Case{animalName::fox, MaterialType::fire}, Case{animalName::crocodile, MaterialType::water},
                          Case{animalName::deer, MaterialType::air}, Case{animalName::ant, MaterialType::rock}}) {
        SCOPED_TRACE(static_cast<int>(c.species));
        EXPECT_EQ(SpeciesIcons::Tint(c.species), Element(c.element));
        GameObject* holder = world.Spawn("generic");
        Image* image = holder->AddComponent<Image>();
        // Show has to set both the sprite and the colour; the sprite alone would appear as a white
        // square.
        SpeciesIcons::Show(*image, c.species);
        EXPECT_EQ(image->sprite(), SpeciesIcons::Get(c.species));
        EXPECT_EQ(image->color(), Element(c.element));
    }
    // Without this, a table that gave every element the same colour would satisfy the comparisons
    // above.
    EXPECT_NE(Element(MaterialType::fire), Element(MaterialType::water)) << "the table tells elements apart";
    EXPECT_EQ(SpeciesIcons::Tint(animalName::unknown), Color::white);
}

class SpeciesIconsDrawn : public test::GlRenderTest {};

TEST_F(SpeciesIconsDrawn, IconsAreDrawnFromTheModelsOverAClearBackground) {
    // The species are registered before Prepare, which draws the icons from their models.
    species::SpeciesCatalogue::Register();
    // Counted before and after Prepare: a higher number afterwards would mean that objects set up
    // for drawing the icons stayed in the render system.
    const size_t renderersBefore = RenderSystem::Instance().renderers().size();
    SpeciesIcons::Prepare();
    ASSERT_TRUE(SpeciesIcons::Rendered());
    EXPECT_EQ(RenderSystem::Instance().renderers().size(), renderersBefore) << "the studio is gone again";

    // Starts empty, so the fox passes the comparison at once; after that the crow is compared with
    // the fox and the crocodile with the crow.
    std::vector<Color> previous;
    for (const animalName species : {animalName::fox, animalName::crow, animalName::crocodile}) {
        SCOPED_TRACE(static_cast<int>(species));
        const auto icon = SpeciesIcons::Get(species);
        ASSERT_NE(icon, nullptr);
        const Texture2D& t = *icon->texture;
        const std::vector<Color>& pixels = t.devicePixels();
        size_t covered = 0;
        // A pixel counts as covered when its alpha is above one half. The total must lie between a
        // twentieth and nine tenths of the square, which rules out an empty picture as well as a
        // filled background.
        for (const Color& c : pixels) covered += c.a > 0.5f ? 1 : 0;
        EXPECT_GT(covered, pixels.size() / 20) << "the animal fills a good part of its square";
        EXPECT_LT(covered, pixels.size() * 9 / 10) << "with background around it";
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{SpeciesIcons::kSize - 1, SpeciesIcons::kSize - 1}})
            EXPECT_LT(t.DevicePixel(x, y).a, 0.05f) << "corner " << x << "," << y;
        EXPECT_NE(pixels, previous) << "every species looks like itself";
        previous = pixels;
    }
    // Every icon on one sheet, seven to a row over the menus' dark ink, for a look by eye.
    constexpr int n = SpeciesIcons::kSize, columns = 7;
    // Rounds up so that a partly filled last row gets its space: 35 species give (35 + 6) / 7 = 5
    // rows, and a 36th would open a sixth.
    const int rows = (static_cast<int>(Catalogue::animals().size()) + columns - 1) / columns;
    test::Picture picture;
    picture.width = n * columns;
    picture.height = n * rows;
    picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
    const Color ink(0.06f, 0.08f, 0.15f, 1.0f);
    for (size_t i = 0; i < Catalogue::animals().size(); ++i) {
        const auto icon = SpeciesIcons::Get(static_cast<animalName>(i));
        // Species 9 lands in column 9 % 7 = 2 and row 9 / 7 = 1, so its tile starts at x = 2n, y =
        // n.
        const int left = static_cast<int>(i) % columns * n, top = static_cast<int>(i) / columns * n;
        for (int row = 0; row < n; ++row)
            for (int x = 0; x < n; ++x) {
                // Picture rows and texture rows count in opposite directions, so the top row of a
                // tile reads texture row n - 1. Without the flip the animals would stand on their
                // heads.
                const Color c = icon->texture->DevicePixel(x, n - 1 - row);
                // The icon's own alpha is the blend weight: 0 leaves the ink and 1 gives the full
                // icon colour. That colour is made opaque first, so alpha is not applied twice.
                const Color shown = Color::Lerp(ink, Color(c.r, c.g, c.b, 1.0f), c.a);
                const size_t at = (static_cast<size_t>(top + row) * picture.width + left + x) * 4;
                // Adding a half before the cast rounds to the nearest byte: 0.5 becomes 127.5 +
                // 0.5 = 128. The components must lie between 0 and 1 to fit a byte.
                picture.rgba[at] = static_cast<uint8_t>(shown.r * 255.0f + 0.5f);
                picture.rgba[at + 1] = static_cast<uint8_t>(shown.g * 255.0f + 0.5f);
                picture.rgba[at + 2] = static_cast<uint8_t>(shown.b * 255.0f + 0.5f);
                picture.rgba[at + 3] = 255;
            }
    }
    Save(picture, "species-icons.png");
}

}  // namespace
}  // namespace bw
