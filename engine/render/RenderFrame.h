// What one frame shows, as the render step hands it to the back end: for each camera in draw order,
// its matrices and the renderers and effects it sees; and the lights. Pointers are valid for the call only.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace bw {

class Camera;
class Light;
class Mesh;
class ParticleSystem;
class RenderSettings;

struct RenderItem {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    Matrix4x4 localToWorld;
    const Renderer::MaterialList* materials = nullptr;  // slot i draws sub-mesh i
    int outlineColorIndex = -1;                         // -1: no outline marker
};

struct RenderView {
    const Camera* camera = nullptr;
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    Rect pixelRect;
    std::vector<RenderItem> items;                 // empty when the back end asked for no draw lists
    std::vector<const ParticleSystem*> particles;  // systems with particles to show
};

struct RenderFrame {
    int frameCount = 0;
    float deltaTime = 0.0f;  // real seconds since the frame before
    int screenWidth = 0;
    int screenHeight = 0;
    int qualityLevel = 0;
    std::vector<RenderView> views;  // in increasing camera depth
    std::vector<const Light*> lights;
    const RenderSettings* settings = nullptr;  // the scene's sky, ambient and fog; null: the back end's own
};

}  // namespace bw
