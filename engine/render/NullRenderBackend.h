// The headless back end: draws nothing and keeps a summary of the last frame, so tests and tools can
// see what each camera saw, with which materials, outlines and image effects.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/PostProcessingStack.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bw {

class Camera;
class Renderer;

struct RecordedItem {
    const Renderer* renderer = nullptr;  // for comparison only; it may be gone by the time it is read
    int64_t rendererId = 0;
    std::string objectName;
    std::string meshName;
    std::vector<Color> materialColors;  // slot order; a missing material reads as magenta, as drawn
    int outlineColorIndex = -1;
};

struct RecordedView {
    const Camera* camera = nullptr;
    int64_t cameraId = 0;
    std::string cameraName;
    float fieldOfView = 0.0f;
    PostProcessingStack postProcessing;
    OutlineEffect outlineEffect;
    std::vector<RecordedItem> items;
    int particleCount = 0;

    const RecordedItem* Find(const Renderer* renderer) const;
};

struct RecordedFrame {
    int frameCount = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int qualityLevel = 0;
    int lightCount = 0;
    std::vector<RecordedView> views;

    const RecordedView* Find(const Camera* camera) const;
};

class NullRenderBackend : public RenderBackend {
public:
    const char* name() const override { return "null"; }
    bool wantsDrawLists() const override { return recordItems_; }
    void Draw(const RenderFrame& frame) override;
    bool SaveScreenshot(const std::string& path) override;

    // Item lists cost time in long headless runs; the simulator turns them off.
    void SetRecordItems(bool on) { recordItems_ = on; }
    int framesDrawn() const { return framesDrawn_; }
    const RecordedFrame& lastFrame() const { return last_; }

private:
    bool recordItems_ = true;
    int framesDrawn_ = 0;
    RecordedFrame last_;
};

}  // namespace bw
