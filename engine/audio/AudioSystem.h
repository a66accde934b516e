// Owns the audio back end. At the start of each frame the device's clock moves on by the frame's real
// time, so game code sees how far its sounds have got; at the end of the frame the back end gets the
// listener and every source's settings as the frame left them.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace bw {

class AudioListener;
class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    // The running world's audio system, created on first use with the null back end.
    static AudioSystem& Get();

    AudioSystem();
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    // Switches device (the window build installs the real one at start-up); what was playing stops.
    // No back end means the null one.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    // Input sampling is the first per-frame hook: the clock moves before any Update reads it.
    void SampleInput() override;
    void EndFrame() override;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Register(AudioListener* listener);
    void Unregister(AudioListener* listener);
    // The listener heard from: the first one enabled, or none.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }
    size_t sourceCount() const { return sources_.size(); }

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    bool listenerPaused_ = false;  // as last handed to the back end
};

}  // namespace bw
