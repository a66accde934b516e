// Shared set-up for the OpenGL renderer's suites: an offscreen window with the real back end
// installed, a small lit scene to look at, and the picture read back for checks.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlDebug.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bw::test {

// The window's pixels, rows from the top as pictures count them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Color At(int x, int row) const {
        const size_t i = (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return Color::FromRGBA8(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
    }
    // A screen point (pixels, y from the bottom as cameras give them).
    Color AtScreen(Vector3 screen) const {
        return At(static_cast<int>(screen.x), height - 1 - static_cast<int>(screen.y));
    }
    // Mean of the channels' absolute differences, 0..1.
    double MeanDifference(const Picture& other) const {
        double sum = 0.0;
        for (size_t i = 0; i < rgba.size(); ++i)
            sum += std::abs(static_cast<int>(rgba[i]) - static_cast<int>(other.rgba[i]));
        return sum / static_cast<double>(rgba.size()) / 255.0;
    }
    // How many pixels differ by more than `tolerance` (0..255) in some channel.
    int PixelsDiffering(const Picture& other, int tolerance) const {
        int count = 0;
        for (size_t p = 0; p + 3 < rgba.size(); p += 4) {
            for (size_t c = 0; c < 3; ++c) {
                if (std::abs(static_cast<int>(rgba[p + c]) - static_cast<int>(other.rgba[p + c])) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
        return count;
    }
    double MeanLuminance() const {
        double sum = 0.0;
        for (size_t p = 0; p + 3 < rgba.size(); p += 4)
            sum += 0.299 * rgba[p] + 0.587 * rgba[p + 1] + 0.114 * rgba[p + 2];
        return sum / (static_cast<double>(rgba.size()) / 4.0) / 255.0;
    }
    // Energy of the luminance steps between neighbours: sharp edges score high, blurred ones low.
    double Detail() const {
        double sum = 0.0;
        auto lum = [this](int x, int y) { return static_cast<double>(At(x, y).grayscale()); };
        for (int y = 0; y + 1 < height; ++y) {
            for (int x = 0; x + 1 < width; ++x) {
                const double dx = lum(x + 1, y) - lum(x, y), dy = lum(x, y + 1) - lum(x, y);
                sum += dx * dx + dy * dy;
            }
        }
        return sum;
    }
};

inline float Luminance(Color c) { return c.grayscale(); }

// Where test pictures go: $BRAWLWOOD_TEST_ARTIFACTS, else test-artifacts/ in the working directory.
inline std::string ArtifactPath(const std::string& file) {
    const char* dir = std::getenv("BRAWLWOOD_TEST_ARTIFACTS");
    const std::filesystem::path folder =
        dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path() / "test-artifacts";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return (folder / file).string();
}

struct TestScene {
    Camera* camera = nullptr;
    Light* sun = nullptr;
    GameObject* ground = nullptr;
    GameObject* box = nullptr;
    GameObject* sphere = nullptr;
    GameObject* capsule = nullptr;  // outlined, colour index 1
    GameObject* cylinder = nullptr;
    GameObject* cone = nullptr;
    ParticleSystem* particles = nullptr;
};

inline GameObject* SpawnShape(PrimitiveType type, const std::string& name, Vector3 position, Color color) {
    GameObject* object = Primitives::Create(type, name);
    object->transform()->SetPosition(position);
    auto material = std::make_shared<Material>(name, color);
    object->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

// A ground plane, the five lit shapes in their own colours (the capsule outlined), a sun from the
// front right with soft shadows, and a cloud of pink particles in the sky.
inline TestScene BuildTestScene() {
    TestScene s;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    s.camera = cameraObject->AddComponent<Camera>();
    cameraObject->transform()->SetPosition(Vector3(0.0f, 4.0f, -9.0f));
    cameraObject->transform()->LookAt(Vector3(0.0f, 0.8f, 0.0f));

    GameObject* sunObject = GameObject::Create("Sun");
    s.sun = sunObject->AddComponent<Light>();
    s.sun->type = LightType::Directional;
    s.sun->color = Color(1.0f, 0.96f, 0.88f);
    s.sun->shadows = LightShadows::Soft;
    sunObject->transform()->SetRotation(Quaternion::Euler(40.0f, -60.0f, 0.0f));

    s.ground = SpawnShape(PrimitiveType::Plane, "Ground", Vector3::zero, Color(0.62f, 0.60f, 0.52f));
    s.ground->transform()->SetLocalScale(Vector3(2.0f, 1.0f, 2.0f));
    s.box = SpawnShape(PrimitiveType::Box, "Box", Vector3(2.5f, 0.5f, 0.0f), Color(0.85f, 0.25f, 0.20f));
    // Turned so the camera sees a face towards the sun and one away from it.
    s.box->transform()->SetRotation(Quaternion::Euler(0.0f, -30.0f, 0.0f));
    s.sphere = SpawnShape(PrimitiveType::Sphere, "Sphere", Vector3(-2.8f, 0.5f, 0.6f), Color(0.25f, 0.45f, 0.90f));
    s.sphere->GetComponent<MeshRenderer>()->sharedMaterial()->smoothness = 0.7f;
    s.capsule = SpawnShape(PrimitiveType::Capsule, "Capsule", Vector3(0.0f, 1.0f, 0.5f), Color(0.95f, 0.80f, 0.30f));
    s.capsule->AddComponent<Outline>()->colorIndex = 1;
    s.cylinder =
        SpawnShape(PrimitiveType::Cylinder, "Cylinder", Vector3(-1.3f, 1.0f, 2.6f), Color(0.60f, 0.35f, 0.75f));
    s.cylinder->GetComponent<MeshRenderer>()->sharedMaterial()->flatShading = true;
    s.cone = SpawnShape(PrimitiveType::Cone, "Cone", Vector3(1.3f, 0.5f, 2.8f), Color(1.0f, 0.55f, 0.15f));

    GameObject* effect = GameObject::Create("Sparkles");
    effect->SetActive(false);
    s.particles = effect->AddComponent<ParticleSystem>();
    s.particles->main.playOnAwake = false;
    s.particles->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    s.particles->main.startLifetime = 30.0f;
    s.particles->main.startSpeed = 0.15f;
    s.particles->main.startSize = 0.45f;
    s.particles->main.startColor = Color(1.0f, 0.45f, 0.75f, 0.9f);
    s.particles->shape.shapeType = ParticleSystem::ShapeType::Sphere;
    s.particles->shape.radius = 0.35f;
    s.particles->emission.rateOverTime = 0.0f;
    effect->transform()->SetPosition(Vector3(0.0f, 4.3f, 3.0f));
    effect->SetActive(true);
    s.particles->Emit(40);
    return s;
}

// Each test gets the offscreen window and the real renderer, removed again before the window closes.
class GlRenderTest : public WorldTest {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        options.offscreen = true;
        window_ = Window::Open(options);
        ASSERT_NE(window_, nullptr) << "no OpenGL 3.3 context offscreen";
        GlDebug::SetChecksEnabled(true);
        auto backend = std::make_unique<GlRenderBackend>();
        backend_ = backend.get();
        RenderSystem::Instance().SetBackend(std::move(backend));
    }

    void TearDown() override {
        if (auto* system = RenderSystem::Find()) system->SetBackend(nullptr);
        window_.reset();
    }

    // Runs the real frame loop for a few frames and reads what the last one drew.
    Picture Render(int frames = 2, float frameSeconds = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            window_->BeginFrame();
            world.Step(frameSeconds);
        }
        Picture p;
        p.width = window_->drawableWidth();
        p.height = window_->drawableHeight();
        p.rgba = window_->ReadPixels();
        return p;
    }

    void Save(const Picture& picture, const std::string& file) {
        const std::string path = ArtifactPath(file);
        ASSERT_TRUE(WritePng(path, picture.width, picture.height, picture.rgba));
        std::printf("picture written to %s\n", path.c_str());
    }

    std::unique_ptr<Window> window_;
    GlRenderBackend* backend_ = nullptr;
};

}  // namespace bw::test
