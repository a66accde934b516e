/*
 * Copies the parts of a frame that can be checked without pixels into one record, which the next
 * Draw overwrites. Names and ids are copied by value, so they stay readable after the scene
 * objects go. The Find methods compare the stored pointers without following them, and return null
 * when nothing matches. What they return points into the record, so a later Draw can change or
 * invalidate it.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"

namespace bw {

const RecordedItem* RecordedView::Find(const Renderer* renderer) const {
    for (const auto& item : items) {
        if (item.renderer == renderer) return &item;
    }
    return nullptr;
}

const RecordedView* RecordedFrame::Find(const Camera* camera) const {
    for (const auto& view : views) {
        if (view.camera == camera) return &view;
    }
    return nullptr;
}

void NullRenderBackend::Draw(const RenderFrame& frame) {
    ++framesDrawn_;
    last_.frameCount = frame.frameCount;
    last_.screenWidth = frame.screenWidth;
    last_.screenHeight = frame.screenHeight;
    last_.qualityLevel = frame.qualityLevel;
    last_.lightCount = static_cast<int>(frame.lights.size());
    // Resizing keeps the views already there, so each field must be written below or the last
    // frame's value would remain.
    last_.views.resize(frame.views.size());
    for (size_t v = 0; v < frame.views.size(); ++v) {
        const RenderView& in = frame.views[v];
        RecordedView& out = last_.views[v];
        out.camera = in.camera;
        out.cameraId = in.camera->GetInstanceID();
        out.cameraName = in.camera->name();
        out.fieldOfView = in.camera->fieldOfView;
        out.postProcessing = in.camera->postProcessing;
        out.outlineEffect = in.camera->outlineEffect;
        out.particleCount = 0;
        for (const ParticleSystem* ps : in.particles) out.particleCount += ps->particleCount();
        out.items.resize(in.items.size());
        for (size_t i = 0; i < in.items.size(); ++i) {
            const RenderItem& item = in.items[i];
            RecordedItem& rec = out.items[i];
            rec.renderer = item.renderer;
            rec.rendererId = item.renderer->GetInstanceID();
            rec.objectName = item.renderer->name();
            // An item may come without a mesh; its name is then recorded as empty.
            rec.meshName = item.mesh ? item.mesh->name : std::string{};
            rec.outlineColorIndex = item.outlineColorIndex;
            // The reused item may hold the last frame's colours, and a renderer with no material
            // list must end with none.
            rec.materialColors.clear();
            if (item.materials) {
                for (const auto& m : *item.materials) rec.materialColors.push_back(m ? m->color : Color::magenta);
            }
        }
    }
}

bool NullRenderBackend::SaveScreenshot(const std::string& path) {
    Debug::LogWarningf("No screenshot written to {}: the headless renderer keeps no pixels", path);
    return false;
}

}  // namespace bw
