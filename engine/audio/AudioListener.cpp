/*
 * Holds the master volume and pause in one static state that belongs to no component, and enters
 * listeners in the audio system while they are enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace bw {

namespace {
struct ListenerState {
    float volume = 1.0f;
    bool pause = false;
};
// A function-local static is built on first use, whatever the order of static initialisation.
ListenerState& State() {
    static ListenerState state;
    return state;
}
const bool kResetRegistered = StaticReset::Register("AudioListener", [] { State() = ListenerState{}; });
}  // namespace

float AudioListener::volume() { return State().volume; }
void AudioListener::SetVolume(float value) { State().volume = Mathf::Clamp01(value); }
bool AudioListener::pause() { return State().pause; }
void AudioListener::SetPause(bool value) { State().pause = value; }

void AudioListener::OnEnable() { AudioSystem::Get().Register(this); }

void AudioListener::OnDisable() {
    // Get would add an audio system to a world without one, so look it up instead.
    if (auto* system = World::Current().GetSystem<AudioSystem>()) system->Unregister(this);
}

}  // namespace bw
