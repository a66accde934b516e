/*
 * Gathers the draw commands of one frame and passes them to the back end. BeginOverlay empties the
 * list and opens it, Submit appends while it is open, and EndOverlay closes it and presents. The
 * commands stay in frame_ until the next BeginOverlay.
 */
#include "engine/gui/GuiSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/render/Screen.h"

namespace bw {

// A system made in the middle of a pass may have missed that frame's BeginOverlay, so the frame's
// number and size are filled in here too.
GuiSystem::GuiSystem() : backend_(std::make_unique<GuiRecorder>()) {
    frame_.frameCount = Time::frameCount();
    frame_.screenWidth = Screen::width();
    frame_.screenHeight = Screen::height();
}

GuiSystem::~GuiSystem() = default;

GuiSystem& GuiSystem::Instance() {
    World& world = World::Current();
    auto* system = world.GetSystem<GuiSystem>();
    if (!system) system = world.AddSystem<GuiSystem>();
    return *system;
}

GuiSystem* GuiSystem::Find() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<GuiSystem>() : nullptr;
}

void GuiSystem::SetBackend(std::unique_ptr<GuiBackend> backend) {
    // Null puts a recorder back, so backend_ always points at something for EndOverlay.
    backend_ = backend ? std::move(backend) : std::make_unique<GuiRecorder>();
}

GuiRecorder* GuiSystem::recorder() { return dynamic_cast<GuiRecorder*>(backend_.get()); }

void GuiSystem::Submit(GuiDrawCommand command) {
    if (!inPass_) {
        if (!warnedOutsidePass_) {
            Debug::LogWarning("GUI drawing outside OnGUI is ignored");
            warnedOutsidePass_ = true;
        }
        return;
    }
    frame_.commands.push_back(std::move(command));
}

void GuiSystem::BeginOverlay() {
    inPass_ = true;
    frame_.commands.clear();
    frame_.frameCount = Time::frameCount();
    frame_.screenWidth = Screen::width();
    frame_.screenHeight = Screen::height();
    GUI::ResetTints();
}

void GuiSystem::EndOverlay() {
    inPass_ = false;
    backend_->Present(frame_);
}

}  // namespace bw
