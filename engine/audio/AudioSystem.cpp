/*
 * Owns the back end and drives it for the sources and listeners that register while enabled.
 * SampleInput passes on a changed listener pause and then advances the back end; EndFrame sends
 * the listener's pose and the master volume, then refreshes the sources. The lists hold plain
 * pointers, so a component must unregister before it goes away.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace bw {

AudioSystem& AudioSystem::Get() {
    World& world = World::Current();
    auto* system = world.GetSystem<AudioSystem>();
    // Added on first use, so merely enabling a source is enough to get a system.
    if (!system) system = world.AddSystem<AudioSystem>();
    return *system;
}

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

// Delegates first so that backend_ is already set when SetBackend dereferences it.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : AudioSystem() { SetBackend(std::move(backend)); }

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Must run while the old back end still exists. Clips that were playing are not started again
    // on the new one.
    for (AudioSource* s : sources_) s->DropVoices(*backend_);
    // Null falls back to the null back end, so backend_ is never empty.
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    Debug::Logf("Audio: playing through the {} back end", backend_->name());
}

void AudioSystem::SampleInput() {
    // A listener pause set between frames holds the sources from this frame's time on.
    if (AudioListener::pause() != listenerPaused_) {
        for (AudioSource* s : sources_) s->ApplyAll(*backend_);
        listenerPaused_ = AudioListener::pause();
    }
    // Comes after the pause is applied, so a source just paused does not play through this step.
    // Unscaled time keeps sound running at time scale 0.
    backend_->Advance(Time::unscaledDeltaTime());
}

void AudioSystem::EndFrame() {
    // With no listener the pose keeps its defaults; the volume is static and is sent either way.
    ListenerSettings heard;
    if (AudioListener* l = listener()) {
        heard.position = l->transform()->position();
        heard.rotation = l->transform()->rotation();
    }
    heard.volume = AudioListener::volume();
    backend_->SetListener(heard);
    for (AudioSource* s : sources_) s->Refresh(*backend_);
    // Refresh has just sent this pause state, so the next SampleInput need not send it again.
    listenerPaused_ = AudioListener::pause();
}

void AudioSystem::Register(AudioSource* source) {
    // Registering twice must not give a source two entries, or it would be refreshed twice a
    // frame.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioSystem::Register(AudioListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return;
    listeners_.push_back(listener);
    if (listeners_.size() > 1) {
        Debug::LogWarningf("There are {} audio listeners in the scene; the game is heard from '{}'", listeners_.size(),
                           listeners_.front()->gameObject()->name());
    }
}

void AudioSystem::Unregister(AudioListener* listener) {
    // Keeps the order of the rest, so the next oldest listener moves to the front.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

}  // namespace bw
