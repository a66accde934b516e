/*
 * Draws a small scene with the OpenGL backend and judges it by pixels, picture statistics and
 * frame counters, with no stored reference images. A test builds the scene, changes it, calls
 * Render() and finds its spots in the picture by projecting world points through the camera.
 * Pictures count rows from the top while projected points count y from the bottom, so the two are
 * read through At and AtScreen respectively. The statistics belong to the latest frame and must be
 * read before anything else is drawn. Most tests end by requiring that no error was logged, which
 * catches faults the pixels do not show.
 */
#include "GlTestScene.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>

namespace bw {
namespace {

using test::GlRenderTest;
using test::Luminance;
using test::Picture;

// Compares channel by channel, so a difference in one cannot be made up by another. Alpha is left
// out.
bool IsColor(Color c, Color want, float tolerance = 0.2f) {
    return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance &&
           std::abs(c.b - want.b) < tolerance;
}

// The box a renderer covers on screen, in picture coordinates (rows from the top).
struct ScreenBox {
    // All four edges belong to the box, and top is the smaller row number.
    int left, top, right, bottom;
    ScreenBox Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool Contains(int x, int row) const { return x >= left && x <= right && row >= top && row <= bottom; }
};

// Projects the eight corners of the bounds and takes the extremes, so the box encloses the shape
// but is usually larger than its silhouette. It has a meaning just for bounds wholly in front of
// the camera.
ScreenBox BoxOnScreen(const Camera& camera, const Bounds& bounds, int height) {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the maximum or minimum on x, y and z: i = 5 is binary
        // 101, so max x, min y, max z. Counting to 8 visits every corner once.
        const Vector3 corner(i & 1 ? bounds.max().x : bounds.min().x, i & 2 ? bounds.max().y : bounds.min().y,
                             i & 4 ? bounds.max().z : bounds.min().z);
        const Vector3 s = camera.WorldToScreenPoint(corner);
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    // Turning y upside down swaps the two ends, so maxY gives the top row. With a height of 100, y
    // from 20 to 80 becomes rows 19 to 79.
    return {static_cast<int>(minX), height - 1 - static_cast<int>(maxY), static_cast<int>(maxX),
            height - 1 - static_cast<int>(minY)};
}

// The test receives the column, the row from the top and the color, so it can select by place as
// well as by color.
int CountWhere(const Picture& p, const std::function<bool(int, int, Color)>& test) {
    int count = 0;
    for (int row = 0; row < p.height; ++row) {
        for (int x = 0; x < p.width; ++x) count += test(x, row, p.At(x, row)) ? 1 : 0;
    }
    return count;
}

bool NoErrorsLogged(test::HeadlessWorld& world) {
    // The first logged error is reported as a failure with its text and ends the search. If the
    // log has none, the result still depends on the count of OpenGL debug errors.
    for (const auto& record : world.log().Records()) {
        if (record.level == LogLevel::Error) {
            ADD_FAILURE() << "logged: " << record.message;
            return false;
        }
    }
    return GlDebug::errorCount() == 0;
}

// A 16-slice colour table that turns every colour into its opposite.
std::shared_ptr<Texture2D> InvertingLookup() {
    // The table is a strip of 16 slices side by side, 256 by 16 pixels: blue picks the slice, red
    // the column within it and green the row. Index 15 stands for full strength, hence the step of
    // 1/15. The pixel at (15, 0) is red 15, green 0, blue 0 and holds (0, 1, 1).
    constexpr int n = 16;
    auto table = std::make_shared<Texture2D>(n * n, n);
    table->name = "invert";
    for (int b = 0; b < n; ++b) {
        for (int g = 0; g < n; ++g) {
            for (int r = 0; r < n; ++r) {
                const float k = 1.0f / (n - 1);
                table->SetPixel(b * n + r, g, Color(1.0f - r * k, 1.0f - g * k, 1.0f - b * k));
            }
        }
    }
    // Until this call the device would still have the white picture of a new texture.
    table->Apply();
    return table;
}

TEST_F(GlRenderTest, WhereNothingIsDrawnTheCameraShowsItsClearColourOrTheSky) {
    test::TestScene scene = test::BuildTestScene();
    const Color background(0.2f, 0.3f, 0.5f);
    scene.camera->clearFlags = CameraClearFlags::SolidColor;
    scene.camera->backgroundColor = background;
    Picture solid = Render();
    // The tolerance of 1.5/255 leaves room for rounding to 8 bits and little else, so the clear
    // color must arrive unaltered by light or effects.
    EXPECT_TRUE(IsColor(solid.At(4, 4), background, 1.5f / 255.0f)) << solid.At(4, 4);
    EXPECT_TRUE(IsColor(solid.At(kWidth - 5, 4), background, 1.5f / 255.0f));

    // A second camera over the right half that clears only depth and sees nothing keeps the first one's picture.
    GameObject* overlay = GameObject::Create("Overlay Camera");
    auto* second = overlay->AddComponent<Camera>();
    // The higher depth makes this camera draw after the scene's, on top of its picture.
    second->depth = 1.0f;
    second->clearFlags = CameraClearFlags::Depth;
    second->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    // Layer 8 alone is drawn, so the overlay adds no shapes. Anything that changes in the right
    // half would come from its clearing.
    second->cullingMask = 1u << 8;
    overlay->transform()->SetPosition(Vector3(0.0f, 50.0f, 0.0f));
    Picture layered = Render();
    EXPECT_EQ(backend_->lastFrameStats().views, 2);
    EXPECT_TRUE(IsColor(layered.At(kWidth - 5, 4), background, 1.5f / 255.0f)) << layered.At(kWidth - 5, 4);
    // The first check fell on bare background; this one looks at the middle of the right half, to
    // see that the rest of the picture survives too.
    EXPECT_TRUE(IsColor(layered.At(kWidth * 3 / 4, kHeight / 2), solid.At(kWidth * 3 / 4, kHeight / 2), 3.0f / 255.0f));
    // Switched off so that the sky is drawn and measured with the scene's camera alone.
    overlay->SetActive(false);

    scene.camera->clearFlags = CameraClearFlags::Skybox;
    Picture sky = Render();
    // Row 2 is just below the top edge of the picture.
    const Color zenith = sky.At(kWidth / 2, 2);
    const Vector3 horizon =
        scene.camera->WorldToScreenPoint(scene.camera->transform()->position() + Vector3(0, 0, 900));
    // Off to the side, clear of the particle cloud in the middle of the sky.
    const Color nearHorizon = sky.AtScreen(Vector3(100.0f, horizon.y + 6.0f, 0.0f));
    EXPECT_GT(zenith.b, zenith.r + 0.2f) << "the sky is blue at the top";
    EXPECT_GT(Luminance(nearHorizon), Luminance(zenith) + 0.05f) << "and pales towards the horizon";
    EXPECT_FALSE(IsColor(zenith, background, 0.05f));
    EXPECT_TRUE(NoErrorsLogged(world));
}

TEST_F(GlRenderTest, SunlitFaceOutshinesTheSideAwayAndShadowsFallAtTheLevelsThatHaveThem) {
    test::TestScene scene = test::BuildTestScene();
    const Transform* box = scene.box->transform();
    // These are points in the box's own space, where the faces lie at 0.5 from the centre.
    // TransformPoint takes them into the world, so the test still hits the faces if the box is
    // moved or turned.
    const Vector3 towardsSun = box->TransformPoint(Vector3(0.0f, 0.0f, -0.5f));  // the face turned to the sun
    const Vector3 awayFromSun = box->TransformPoint(Vector3(-0.5f, 0.0f, 0.0f));
    // Where the middle of the box's top lands in the sun's light, and a patch of ground nothing shades.
    const Vector3 sunward = scene.sun->transform()->forward();
    const Vector3 top = box->position() + Vector3(0.0f, 0.5f, 0.0f);
    // Follows the light from the top of the box down to y = 0. If top.y were 1 and sunward.y were
    // -0.5, the factor would be 2 and the height 1 + 2 * -0.5 = 0. The sun must point downward, or
    // the division breaks down.
    const Vector3 shaded = top + sunward * (top.y / -sunward.y);
    // Level with the shadow on x but elsewhere on z, so both samples lie on the same ground.
    const Vector3 open(shaded.x, 0.0f, -2.5f);

    struct Case {
        int level;
        bool shadows;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.level);
        QualitySettings::SetQualityLevel(c.level);
        Picture p = Render();
        const Camera& cam = *scene.camera;
        const Color lit = p.AtScreen(cam.WorldToScreenPoint(towardsSun));
        const Color unlit = p.AtScreen(cam.WorldToScreenPoint(awayFromSun));
        EXPECT_GT(lit.r, 0.55f) << "the box is red where the sun falls: " << lit;
        EXPECT_GT(Luminance(lit), Luminance(unlit) * 1.4f) << lit << " vs " << unlit;
        EXPECT_GT(Luminance(unlit), 0.05f) << "the ambient light still reaches the side away";
        // A ratio of two spots in one picture does not depend on how bright a level renders as a
        // whole, so the same limits serve all three.
        const float ratio =
            Luminance(p.AtScreen(cam.WorldToScreenPoint(shaded))) / Luminance(p.AtScreen(cam.WorldToScreenPoint(open)));
        if (c.shadows) {
            EXPECT_LT(ratio, 0.75f) << "the box's shadow darkens the ground behind it";
            EXPECT_GT(backend_->lastFrameStats().shadowCasters, 0);
        } else {
            // With no shadow drawn the two patches may still differ slightly, so near equality is
            // enough.
            EXPECT_GT(ratio, 0.95f) << "the low level draws no shadows";
            EXPECT_EQ(backend_->lastFrameStats().shadowMapSize, 0);
        }
    }
    EXPECT_TRUE(NoErrorsLogged(world));
}

TEST_F(GlRenderTest, OutlineRingsTheMarkedRendererInItsIndexColourAndNowhereElse) {
    test::TestScene scene = test::BuildTestScene();
    auto* outline = scene.capsule->GetComponent<Outline>();
    const auto* renderer = scene.capsule->GetComponent<MeshRenderer>();
    struct Case {
        int colorIndex;
        bool effectOn;
        Color line;
    };
    // Two indices show that the color follows the index. The last case looks for the green of
    // index 1 with the effect off, where not one pixel of it may remain.
    for (const Case c : {Case{1, true, Color::green}, Case{2, true, Color::red}, Case{1, false, Color::green}}) {
        SCOPED_TRACE(c.colorIndex);
        outline->colorIndex = c.colorIndex;
        scene.camera->outlineEffect.enabled = c.effectOn;
        Picture p = Render();
        const ScreenBox body = BoxOnScreen(*scene.camera, renderer->bounds(), p.height);
        const ScreenBox around = body.Grown(4);
        // The middle half of the box in both directions: for left 100 and right 140 it spans
        // columns 110 to 130, well inside the capsule's outline.
        const ScreenBox inside{body.left + (body.right - body.left) / 4, body.top + (body.bottom - body.top) / 4,
                               body.right - (body.right - body.left) / 4, body.bottom - (body.bottom - body.top) / 4};
        auto isLine = [&](Color px) { return IsColor(px, c.line, 0.12f); };
        const int ring = CountWhere(p, [&](int x, int row, Color px) { return around.Contains(x, row) && isLine(px); });
        // The margin of 10 is wider than the 4 used for the ring, so smoothed pixels just outside
        // the line count neither as ring nor as stray.
        const int elsewhere =
            CountWhere(p, [&](int x, int row, Color px) { return !body.Grown(10).Contains(x, row) && isLine(px); });
        const int within =
            CountWhere(p, [&](int x, int row, Color px) { return inside.Contains(x, row) && isLine(px); });
        // The perimeter of the enclosing box gives a scale for how long the line should be. The
        // capsule's rounded ends and blended edge pixels make the real count smaller, so half of
        // it is asked for.
        const int perimeter = 2 * ((body.right - body.left) + (body.bottom - body.top));
        if (c.effectOn) {
            EXPECT_GT(ring, perimeter / 2) << "a line of the index's colour runs around the capsule";
        } else {
            EXPECT_EQ(ring, 0) << "the camera's outline effect is off";
        }
        EXPECT_EQ(elsewhere, 0);
        EXPECT_EQ(within, 0) << "the line is around the silhouette, not over it";
    }
    EXPECT_TRUE(NoErrorsLogged(world));
}

TEST_F(GlRenderTest, ParticlesShowAsBillboardsSortedFarToNearAcrossSystems) {
    test::TestScene scene = test::BuildTestScene();
    // Projected before rendering; the camera does not move in this test, so the point serves for
    // every picture taken of the cloud.
    const Vector3 cloud = scene.camera->WorldToScreenPoint(scene.particles->transform()->position());
    Picture p = Render();
    const Color pink = p.AtScreen(cloud);
    EXPECT_GT(pink.r, 0.75f) << pink;
    // The red must clearly exceed the green, since a merely bright spot could also be pale sky.
    EXPECT_GT(pink.r - pink.g, 0.25f) << pink;
    EXPECT_GE(backend_->lastFrameStats().particles, 40);
    scene.particles->Clear();
    const Color after = Render().AtScreen(cloud);
    EXPECT_GT(after.b, after.r) << "the sky again once the particles are gone: " << after;

    // Two opaque puffs on one line of sight: the nearer must end up on top whichever system comes first.
    const Transform* eye = scene.camera->transform();
    // Makes a system holding one motionless particle. The object is inactive while it is set up,
    // so playOnAwake is already off when it becomes active. With no emission rate, no speed and no
    // shape, the single particle from Emit stays at the object's position, and 60 seconds of life
    // outlast the test.
    auto puff = [&](const char* name, float distance, Color color, float size) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.startLifetime = 60.0f;
        ps->main.startSpeed = 0.0f;
        ps->main.startSize = size;
        ps->main.startColor = color;
        ps->emission.rateOverTime = 0.0f;
        ps->shape.enabled = false;
        object->transform()->SetPosition(eye->position() + eye->forward() * distance);
        object->SetActive(true);
        ps->Emit(1);
        return object;
    };
    // Both puffs lie on the camera's forward axis, so this one pixel is the centre of each.
    const Vector3 centre = scene.camera->WorldToScreenPoint(eye->position() + eye->forward() * 5.0f);
    // The blue puff is larger as well as farther: 2/8 against 1/5 in apparent size. Drawn last it
    // would cover the red one completely, so a system order that wins over distance cannot pass
    // unnoticed in both rounds.
    for (bool farFirst : {true, false}) {
        SCOPED_TRACE(farFirst);
        GameObject* a = farFirst ? puff("far", 8.0f, Color::blue, 2.0f) : puff("near", 5.0f, Color::red, 1.0f);
        GameObject* b = farFirst ? puff("near", 5.0f, Color::red, 1.0f) : puff("far", 8.0f, Color::blue, 2.0f);
        const Color seen = Render().AtScreen(centre);
        EXPECT_TRUE(IsColor(seen, Color::red, 0.1f)) << seen;
        // Both are hidden so that the next round's middle pixel shows its own two puffs.
        a->SetActive(false);
        b->SetActive(false);
    }
    EXPECT_TRUE(NoErrorsLogged(world));
}

TEST_F(GlRenderTest, QualityLevelsLookDifferentAndRunTheEffectsTheyAllow) {
    test::TestScene scene = test::BuildTestScene();
    PostProcessingStack& stack = scene.camera->postProcessing;
    // Everything is requested, so any effect missing from a frame was held back by the quality
    // level.
    for (int e = 0; e < kPostEffectCount; ++e) stack.SetEnabled(static_cast<PostEffect>(e), true);
    stack.colorLookup.lookupTexture = InvertingLookup();
    // A full inversion would swamp the other effects; at 0.15 the lookup runs and leaves the
    // picture recognizable.
    stack.colorLookup.contribution = 0.15f;
    stack.depthOfField.focusDistance = 9.5f;

    std::array<Picture, 3> pictures;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        QualitySettings::SetQualityLevel(level);
        pictures[static_cast<size_t>(level)] = Render(3);
        // Saved before the checks, so the picture is there to look at when one of them fails.
        Save(pictures[static_cast<size_t>(level)], "gl_scene_quality" + std::to_string(level) + ".png");
        const GlFrameStats& stats = backend_->lastFrameStats();
        for (int e = 0; e < kPostEffectCount; ++e) {
            const auto effect = static_cast<PostEffect>(e);
            // Works in both directions: an allowed effect must have run and a disallowed one must
            // not.
            EXPECT_EQ(stats.Ran(effect), GlRenderBackend::QualityAllows(effect, level))
                << PostProcessingStack::NameOf(effect);
        }
        EXPECT_EQ(stats.msaaSamples > 0, level > 0);
        EXPECT_EQ(stats.shadowMapSize > 0, level > 0);
    }
    // The loop compares the backend with its own table and would accept a wrong table, so three
    // entries are fixed here.
    EXPECT_TRUE(GlRenderBackend::QualityAllows(PostEffect::Vignette, 0));
    EXPECT_FALSE(GlRenderBackend::QualityAllows(PostEffect::AmbientOcclusion, 1));
    EXPECT_TRUE(GlRenderBackend::QualityAllows(PostEffect::MotionBlur, 2));
    const int pixels = kWidth * kHeight;
    // The mean alone could come from a few very different pixels, so the count also asks that the
    // change be spread over a tenth of the picture. Neighbouring levels need to differ in just a
    // fiftieth.
    EXPECT_GT(pictures[0].MeanDifference(pictures[2]), 0.01);
    EXPECT_GT(pictures[0].PixelsDiffering(pictures[2], 6), pixels / 10);
    EXPECT_GT(pictures[1].PixelsDiffering(pictures[2], 6), pixels / 50);
    EXPECT_GT(pictures[0].PixelsDiffering(pictures[1], 6), pixels / 50);
    EXPECT_TRUE(NoErrorsLogged(world));
}

TEST_F(GlRenderTest, EachImageEffectChangesThePictureItsOwnWay) {
    test::TestScene scene = test::BuildTestScene();
    // Something bright enough to bloom.
    scene.cone->GetComponent<MeshRenderer>()->sharedMaterial()->emissionColor = Color(1.5f, 0.9f, 0.3f);
    PostProcessingStack& stack = scene.camera->postProcessing;
    Transform* eye = scene.camera->transform();
    // The starting direction, to which the camera returns before each turn and after each case.
    const Quaternion still = eye->rotation();
    // Turns the camera a little each frame, the same way with and without the blur.
    auto turning = [&](bool blur) {
        stack.motionBlur.enabled = blur;
        // Starting from the same direction makes the last frames of a blurred and an unblurred run
        // show the same view.
        eye->SetRotation(still);
        Picture last;
        for (int i = 0; i < 3; ++i) {
            // Multiplying from the left turns about the world's vertical axis. Three frames of 2.5
            // degrees add up to 7.5, and only the last picture is kept.
            eye->SetRotation(Quaternion::Euler(0.0f, 2.5f, 0.0f) * eye->rotation());
            last = Render(1);
        }
        return last;
    };
    // The yardstick for the cases below, so it has to be taken before any of them touches the
    // stack or the camera.
    const Picture base = Render();
    const Vector2 corner(4.0f, kHeight - 5.0f);
    const Color baseCorner = base.At(4, kHeight - 5);
    const Color baseCentre = base.At(kWidth / 2, kHeight / 2);

    // set prepares an effect's values on a fresh stack, and check receives the picture drawn with
    // that effect on.
    struct Case {
        PostEffect effect;
        std::function<void()> set;
        std::function<void(const Picture&)> check;
    };
    const std::vector<Case> cases = {
        {PostEffect::Antialiasing, [] {},
         [&](const Picture& p) {
             // Bounded on both sides: too few changed pixels means no smoothing, and more than a
             // twentieth means that flat areas are being blurred too.
             EXPECT_GT(p.PixelsDiffering(base, 8), 50) << "edges are smoothed";
             EXPECT_LT(p.PixelsDiffering(base, 8), kWidth * kHeight / 20) << "flat areas are left alone";
             EXPECT_LT(p.Detail(), base.Detail());
         }},
        {PostEffect::AmbientOcclusion, [&] { stack.ambientOcclusion.intensity = 1.5f; },
         [&](const Picture& p) {
             // The limit is small because occlusion darkens just the creases, which are a small
             // part of the picture.
             EXPECT_LT(p.MeanLuminance(), base.MeanLuminance() - 0.002) << "creases and contacts darken";
             EXPECT_TRUE(IsColor(p.At(kWidth / 2, 2), base.At(kWidth / 2, 2), 2.0f / 255.0f))
                 << "the sky is not occluded";
         }},
        {PostEffect::MotionBlur, [] {},
         [&](const Picture& p) {
             // Draws the same turn again without blur. base cannot serve here, because it was
             // taken from the starting direction and shows a different view.
             const Picture sharp = turning(false);
             EXPECT_LT(p.Detail(), sharp.Detail() * 0.97) << "a turning camera smears the picture";
         }},
        {PostEffect::Bloom, [] {},
         [&](const Picture& p) {
             EXPECT_GT(p.MeanLuminance(), base.MeanLuminance() + 0.002) << "bright parts glow into their surroundings";
         }},
        {PostEffect::ColorLookup, [&] { stack.colorLookup.lookupTexture = InvertingLookup(); },
         [&](const Picture& p) {
             const Color was = baseCentre;
             const Color now = p.At(kWidth / 2, kHeight / 2);
             // With the table at work each channel should become one minus its old value: 0.2
             // turns into 0.8. The tolerance covers the table's 16 steps and 8-bit rounding.
             EXPECT_TRUE(IsColor(now, Color(1.0f - was.r, 1.0f - was.g, 1.0f - was.b), 0.03f)) << was << " -> " << now;
         }},
        {PostEffect::Vignette, [&] { stack.vignette.intensity = 0.45f; },
         [&](const Picture& p) {
             // The corner is compared with its own earlier color, so whatever the scene shows
             // there does not matter.
             EXPECT_LT(Luminance(p.At(static_cast<int>(corner.x), static_cast<int>(corner.y))),
                       Luminance(baseCorner) - 0.05f);
             EXPECT_TRUE(IsColor(p.At(kWidth / 2, kHeight / 2), baseCentre, 3.0f / 255.0f))
                 << "the middle keeps its colour";
         }},
        {PostEffect::DepthOfField, [&] { stack.depthOfField.focusDistance = 1.0f; },
         [&](const Picture& p) { EXPECT_LT(p.Detail(), base.Detail() * 0.85) << "everything past the focus blurs"; }},
    };
    ASSERT_EQ(static_cast<int>(cases.size()), kPostEffectCount);
    for (const Case& c : cases) {
        SCOPED_TRACE(PostProcessingStack::NameOf(c.effect));
        // Wipes the switches and values of the previous case, so a picture shows one effect at a
        // time. set must come after it, or its values would be lost.
        stack = PostProcessingStack{};
        c.set();
        stack.SetEnabled(c.effect, true);
        const Picture p = c.effect == PostEffect::MotionBlur ? turning(true) : Render();
        // Must come before check: the motion blur check renders further frames without the effect,
        // which would replace these statistics.
        EXPECT_TRUE(backend_->lastFrameStats().Ran(c.effect));
        c.check(p);
        eye->SetRotation(still);
    }
    EXPECT_TRUE(NoErrorsLogged(world));
}

TEST_F(GlRenderTest, MotionBlurLeavesASlowTurnSharpAtAnyFrameRateAndSmearsAFastOne) {
    test::TestScene scene = test::BuildTestScene();
    PostProcessingStack& stack = scene.camera->postProcessing;
    Transform* eye = scene.camera->transform();
    const Quaternion still = eye->rotation();
    // The last of three frames of a steady turn, `frameSeconds` apart.
    auto turning = [&](bool blur, float degreesPerSecond, float frameSeconds) {
        // A fresh stack leaves motion blur as the one possible difference between the two runs, at
        // its default settings.
        stack = PostProcessingStack{};
        stack.SetEnabled(PostEffect::MotionBlur, blur);
        eye->SetRotation(still);
        Picture last;
        for (int i = 0; i < 3; ++i) {
            // The angle for a frame is speed times frame time: 30 degrees a second is 0.5 degrees
            // at 1/60 s and 3 degrees at 1/10 s.
            eye->SetRotation(Quaternion::Euler(0.0f, degreesPerSecond * frameSeconds, 0.0f) * eye->rotation());
            last = Render(1, frameSeconds);
        }
        return last;
    };
    struct Case {
        const char* what;
        float degreesPerSecond, frameSeconds;
        bool smears;
    };
    // What counts is the angle covered while the shutter is open. With a half-open shutter limited
    // to a 60 Hz frame, the slow turn gives 0.5 * 0.5 = 0.25 degrees at 60 frames a second and 3 *
    // 0.5 / 6 = 0.25 at 10. The fast one gives about 3.3 degrees either way, so speed decides and
    // frame rate does not.
    const Case cases[] = {
        {"a slow turn at 60 frames a second", 30.0f, 1.0f / 60.0f, false},
        {"a slow turn at 10 frames a second", 30.0f, 1.0f / 10.0f, false},
        {"a fast turn at 10 frames a second", 400.0f, 1.0f / 10.0f, true},
        {"a fast turn at 60 frames a second", 400.0f, 1.0f / 60.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The unblurred run goes first, so that the statistics read below are those of the blurred
        // one.
        const double sharp = turning(false, c.degreesPerSecond, c.frameSeconds).Detail();
        const double blurred = turning(true, c.degreesPerSecond, c.frameSeconds).Detail();
        EXPECT_TRUE(backend_->lastFrameStats().Ran(PostEffect::MotionBlur));
        if (c.smears) {
            EXPECT_LT(blurred, sharp * 0.97);
        } else {
            // A slow turn may cost at most half a percent of detail, whereas a smear has to cost
            // at least three.
            EXPECT_GT(blurred, sharp * 0.995);
        }
    }
    eye->SetRotation(still);
    EXPECT_TRUE(NoErrorsLogged(world));
}

TEST_F(GlRenderTest, HundredsOfUnitsDrawInAHandfulOfInstancedBatches) {
    test::TestScene scene = test::BuildTestScene();
    // High up and looking down, so that the whole field of units is in view; the ground is
    // enlarged to lie under it.
    scene.camera->transform()->SetPosition(Vector3(0.0f, 70.0f, -45.0f));
    scene.camera->transform()->LookAt(Vector3(0.0f, 0.0f, 5.0f));
    scene.ground->transform()->SetLocalScale(Vector3(8.0f, 1.0f, 8.0f));
    auto teamA = std::make_shared<Material>("Team A", Color(0.8f, 0.3f, 0.2f));
    auto teamB = std::make_shared<Material>("Team B", Color(0.2f, 0.4f, 0.8f));
    constexpr int kUnits = 400;
    // Box appears twice, so a unit has six parts but uses five different meshes.
    const std::array<PrimitiveType, 6> parts{PrimitiveType::Box,      PrimitiveType::Sphere, PrimitiveType::Capsule,
                                             PrimitiveType::Cylinder, PrimitiveType::Cone,   PrimitiveType::Box};
    for (int u = 0; u < kUnits; ++u) {
        const int column = u % 20, row = u / 20;  // twenty abreast
        // Units stand 2.5 apart. For u = 45 the column is 5 and the row 2, which gives x = 12.5 -
        // 24 = -11.5 and z = 5 - 20 = -15.
        const Vector3 at(static_cast<float>(column) * 2.5f - 24.0f, 0.0f, static_cast<float>(row) * 2.5f - 20.0f);
        for (size_t k = 0; k < parts.size(); ++k) {
            GameObject* part = Primitives::Create(parts[k], "part");
            part->transform()->SetPosition(at + Vector3(0.0f, 0.3f + 0.3f * static_cast<float>(k), 0.0f));
            part->transform()->SetLocalScale(Vector3::one * 0.5f);
            auto* r = part->GetComponent<MeshRenderer>();
            // Must precede the tint below, which copies whatever material is in the slot. The
            // tinted units have even numbers, so their copies come from teamB: 40 units with six
            // parts make 240 separate materials.
            r->SetSharedMaterial(u % 2 ? teamA : teamB);
            // A wounded unit tints its own copy of the material: still the same batch.
            if (u % 10 == 0) r->material()->color = Color(1.0f, 1.0f, 1.0f);
        }
    }
    Render();
    const GlFrameStats& stats = backend_->lastFrameStats();
    // The scene's own six shapes (and its outline) share the meshes with the units.
    EXPECT_EQ(stats.instances, kUnits * 6 + 6);
    // The shapes come to 2406, yet they use six meshes: the five of the units and the ground's
    // plane. That leaves two batches to spare under this limit, and a batch for each material
    // would exceed it by far.
    EXPECT_LE(stats.batches, 8) << "one batch per mesh and shading state, whatever the colours";
    // Draw calls may outnumber batches, since shadows, the outline and other passes draw as well.
    EXPECT_LE(stats.drawCalls, 40);
    EXPECT_GE(stats.shadowCasters, kUnits * 6);
    EXPECT_TRUE(NoErrorsLogged(world));
}

TEST_F(GlRenderTest, MeshesAndTexturesUploadOnceAndAgainOnlyWhenTheyChange) {
    test::TestScene scene = test::BuildTestScene();
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->Apply();
    auto* sphereRenderer = scene.sphere->GetComponent<MeshRenderer>();
    sphereRenderer->sharedMaterial()->mainTexture = texture;
    // White leaves the texture's colors as they are, so the painted red can be recognized on the
    // sphere.
    sphereRenderer->sharedMaterial()->color = Color::white;
    const Vector3 sphereCentre = scene.camera->WorldToScreenPoint(scene.sphere->transform()->position());

    Picture first = Render(1);
    // A copy and not a reference, because the shader count in it is compared after more frames
    // have been drawn.
    const GlFrameStats before = backend_->lastFrameStats();
    EXPECT_EQ(before.meshUploads, 6) << "plane, box, sphere, capsule, cylinder, cone";
    EXPECT_EQ(before.textureUploads, 1);
    Render(5);
    // The upload counters are running totals, so an unchanged 6 after five more frames means that
    // nothing was sent again.
    EXPECT_EQ(backend_->lastFrameStats().meshUploads, 6);
    EXPECT_EQ(backend_->lastFrameStats().textureUploads, 1);
    EXPECT_EQ(backend_->lastFrameStats().programsBuilt, before.programsBuilt) << "shaders are built once";

    // The box's own copy is a new mesh; editing it afterwards changes its contents.
    Mesh* own = scene.box->GetComponent<MeshFilter>()->mesh();
    Render(1);
    // One more than before: asking for mesh() gave the box a mesh of its own, which has not been
    // on the device yet.
    EXPECT_EQ(backend_->lastFrameStats().meshUploads, 7);
    for (Vector3& v : own->vertices) v = v * 1.6f;
    // The bounds are worked out from the vertices and would otherwise keep the old size, which
    // culling by bounds would then go by.
    own->RecalculateBounds();
    Picture grown = Render(2);
    // The edited mesh is sent once for two frames drawn, taking the total from 7 to 8.
    EXPECT_EQ(backend_->lastFrameStats().meshUploads, 8);
    EXPECT_GT(grown.PixelsDiffering(first, 10), 300) << "the bigger box is drawn";

    // Writes all 16 pixels, so the sphere's centre turns red whichever part of the texture falls
    // there.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color::red);
    EXPECT_FALSE(IsColor(Render(1).AtScreen(sphereCentre), Color::red, 0.3f)) << "nothing changes before Apply";
    texture->Apply();
    const Color painted = Render(1).AtScreen(sphereCentre);
    EXPECT_EQ(backend_->lastFrameStats().textureUploads, 2);
    EXPECT_GT(painted.r, 0.5f);
    // Red must be high and green low, since a white sphere would pass the first check on its own.
    EXPECT_LT(painted.g, 0.25f) << painted;
    EXPECT_TRUE(NoErrorsLogged(world));
}

TEST_F(GlRenderTest, MissingMaterialDrawsTheDefaultAndAResizedScreenGetsAPictureOfItsSize) {
    test::TestScene scene = test::BuildTestScene();
    // Two ways of having no material: a slot that holds null, and no slot at all.
    scene.capsule->GetComponent<MeshRenderer>()->SetMaterials({nullptr});
    scene.cone->GetComponent<MeshRenderer>()->SetMaterials({});
    const Color capsule = Render().AtScreen(scene.camera->WorldToScreenPoint(scene.capsule->transform()->position()));
    const Color cone = Render().AtScreen(scene.camera->WorldToScreenPoint(scene.cone->transform()->position()));
    for (Color c : {capsule, cone}) {
        EXPECT_GT(Luminance(c), 0.45f) << c;
        // A small gap between the strongest and weakest channel means a color near grey, and
        // together with the brightness above that means white under light.
        EXPECT_LT(c.maxColorComponent() - std::min({c.r, c.g, c.b}), 0.12f) << "white, lit: " << c;
    }

    // Reads the size straight from the PNG header: 8 bytes of signature, 4 of length and 4 of
    // chunk type come first, so the width starts at byte 16 and the height at 20. Both are
    // big-endian: 0, 0, 1, 64 is 1 * 256 + 64 = 320. A file that cannot be read leaves the zeros
    // in place and gives 0 by 0, which matches neither size.
    auto pngSize = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        unsigned char header[24] = {};
        file.read(reinterpret_cast<char*>(header), sizeof(header));
        auto word = [&](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
        };
        return std::make_pair(word(16), word(20));
    };
    const std::string path = world.dataDir() + "/shot.png";
    // Frames are copied aside only while asked for: a drawn frame alone gives no screenshot.
    Render();
    EXPECT_FALSE(RenderSystem::Instance().SaveScreenshot(path));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "not being kept"));
    RenderSystem::Instance().SetKeepLastFrame(true);
    // The second size differs from the first, so a picture left over from the earlier round would
    // be found out. It also returns the screen to the suite's usual size.
    for (auto [w, h] : {std::pair{320, 180}, std::pair{kWidth, kHeight}}) {
        Screen::SetSize(w, h);
        // A frame has to be drawn after the size changes, because the screenshot is made from the
        // last frame kept.
        Render();
        ASSERT_TRUE(RenderSystem::Instance().SaveScreenshot(path));
        EXPECT_EQ(pngSize(path), std::make_pair(w, h));
    }
    RenderSystem::Instance().SetKeepLastFrame(false);
    EXPECT_FALSE(RenderSystem::Instance().SaveScreenshot(path)) << "the kept picture went with the keeping";
    EXPECT_TRUE(NoErrorsLogged(world));
}

TEST_F(GlRenderTest, ShaderThatDoesNotCompileIsLoggedWithTheCompilersMessage) {
    GlProgram broken;
    // Each stage is passed as a list of pieces, the version line and the body. The undeclared name
    // stops the vertex stage, while the fragment stage is valid, so the log must name the right
    // one.
    EXPECT_FALSE(broken.Build("Broken", {"#version 330 core\n", "void main() { gl_Position = vec4(nonsense); }\n"},
                              {"#version 330 core\n", "out vec4 c; void main() { c = vec4(1.0); }\n"}));
    EXPECT_FALSE(broken.valid());
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Shader Broken (vertex stage) did not compile"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "nonsense")) << "the compiler's own words are in the log";

    GlProgram good;
    // The tint feeds the output, because a compiler may drop a uniform that has no effect, and its
    // location would then be -1 as well.
    EXPECT_TRUE(good.Build("Plain", {"#version 330 core\n", "void main() { gl_Position = vec4(0.0); }\n"},
                           {"#version 330 core\n", "out vec4 c; uniform vec4 u_tint; void main() { c = u_tint; }\n"}));
    EXPECT_GE(good.Location("u_tint"), 0);
    // -1 is what OpenGL returns for a name the program does not have, and setting a uniform there
    // is silently ignored.
    EXPECT_EQ(good.Location("u_missing"), -1);
}

// Uses the plain world fixture in place of GlRenderTest, so the backend has to cope without a
// window.
class GlWithoutWindowTest : public test::WorldTest {};

TEST_F(GlWithoutWindowTest, FramesAreSkippedAndTheMissingContextLoggedOnce) {
    // The backend is created and handed over without complaint; the missing context comes up when
    // frames are stepped.
    RenderSystem::Instance().SetBackend(std::make_unique<GlRenderBackend>());
    test::BuildTestScene();
    world.StepFrames(3);
    // Three frames and one error: a message for each frame would flood the log.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "no context"));
    EXPECT_FALSE(RenderSystem::Instance().SaveScreenshot(world.dataDir() + "/none.png"));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "No screenshot written"));
}

TEST_F(GlRenderTest, ACameraDrawnOnDemandShowsOnlyItsLayersInAPictureOfItsOwnSize) {
    constexpr int kLayer = 9;
    GameObject* lit = GameObject::Create("Sun");
    lit->AddComponent<Light>()->type = LightType::Directional;
    lit->transform()->SetRotation(Quaternion::Euler(30.0f, 20.0f, 0.0f));
    GameObject* red = test::SpawnShape(PrimitiveType::Box, "red", Vector3(0.0f, 0.0f, 6.0f), Color(0.9f, 0.1f, 0.1f));
    red->SetLayer(kLayer);
    // In front of the red box, on a layer the camera does not draw.
    test::SpawnShape(PrimitiveType::Box, "blue", Vector3(0.0f, 0.0f, 3.0f), Color(0.1f, 0.1f, 0.9f));

    GameObject* studio = GameObject::Create("studio");
    auto* camera = studio->AddComponent<Camera>();
    // Disabled, so it takes no part in ordinary frames and draws when asked to.
    camera->SetEnabled(false);
    // Matches the square picture requested below; the aspect of the screen would distort the box.
    camera->SetAspect(1.0f);
    // At the red box's near face, 5.5 away, a view of 30 degrees reaches about 5.5 * tan(15) =
    // 1.47 from the centre. A unit box reaches 0.5, so it fills the middle and leaves the corners
    // to the background.
    camera->fieldOfView = 30.0f;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    camera->cullingMask = 1u << kLayer;

    // The frame is begun by hand, because this test draws through RenderCameraNow and does not
    // call Render().
    window_->BeginFrame();
    std::vector<Color> pixels;
    ASSERT_TRUE(RenderSystem::Instance().RenderCameraNow(*camera, 96, 96, pixels));
    ASSERT_EQ(pixels.size(), 96u * 96u);
    // The index is row * width + column, here 48 * 96 + 48 = 4656. The middle is the same spot
    // whether rows run from the top or from the bottom.
    const Color middle = pixels[48 * 96 + 48];
    EXPECT_GT(middle.r, 0.3f);
    EXPECT_LT(middle.b, middle.r * 0.5f) << "the blue box is on a layer this camera leaves out";
    EXPECT_LT(pixels.front().r + pixels.front().g + pixels.front().b, 0.05f) << "the corner shows the background";
    EXPECT_TRUE(NoErrorsLogged(world));
}

}  // namespace
}  // namespace bw
