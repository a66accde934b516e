/*
 * Plays voices on OpenAL sources, with all AL state kept in one Device. A voice's settings pass
 * through Wanted, which works out the AL properties, then Send, which hands over the changed ones,
 * and Hold, which plays or pauses the source. Sources move between live voices and an idle pool,
 * while buffers are shared by all voices of a clip. Public calls that touch AL make the context
 * current first. SetListener should come before Apply in a frame, because distance gain worked out
 * in software uses the stored listener, and Advance has to keep being called for ended voices to
 * give their sources back.
 */
#include "engine/audio/openal/OpenAlAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bw {

namespace {

// AL has no rate of zero: a voice slower than this is held where it is, as the null device holds it.
constexpr float kStillPitch = 1e-4f;
// Matches the null device's floor, so a zero minDistance attenuates the same on both.
constexpr float kNearestDistance = 0.0001f;

// Compared exactly, component by component, since it only serves to tell whether a value differs
// from the one last sent.
struct AlVector {
    ALfloat v[3] = {0.0f, 0.0f, 0.0f};
    bool operator==(const AlVector&) const = default;
};

// The engine's frame is left-handed (Z forward), AL's right-handed: mirroring Z keeps +X on the right.
AlVector ToAl(const Vector3& p) { return {{p.x, p.y, -p.z}}; }

const char* AlErrorName(ALenum error) {
    switch (error) {
        case AL_INVALID_NAME:
            return "invalid name";
        case AL_INVALID_ENUM:
            return "invalid enum";
        case AL_INVALID_VALUE:
            return "invalid value";
        case AL_INVALID_OPERATION:
            return "invalid operation";
        case AL_OUT_OF_MEMORY:
            return "out of memory";
        default:
            return "unknown error";
    }
}

// AL holds an error until it is read, and reading clears it. Blocks that end in this check
// therefore call alGetError first, or they would be blamed for an earlier failure.
bool CheckAl(std::string_view what) {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    Debug::LogErrorf("Audio: {} failed: {}", what, AlErrorName(error));
    return false;
}

// Clips of more than two channels fold down to stereo: even channels to the left, odd to the right.
int DeviceChannels(const AudioClip& clip) { return clip.channels() == 1 ? 1 : 2; }

// Full scale is symmetric: 1.0 gives 32767 and -1.0 gives -32767. Louder samples are clipped,
// because the cast to 16 bits would otherwise wrap them to the wrong sign.
ALshort ToPcm16(float sample) { return static_cast<ALshort>(std::lrint(Mathf::Clamp(sample, -1.0f, 1.0f) * 32767.0f)); }

// 16-bit frames for the device, back to front when `reversed`. An empty clip gets one silent frame,
// because AL cannot play a buffer with none.
std::vector<ALshort> Pcm16(const AudioClip& clip, bool reversed) {
    const int in = clip.channels();
    const int out = DeviceChannels(clip);
    const int frames = clip.samples();
    // Zero filled, so the single frame given to an empty clip is already silence and the loop
    // below has nothing to do.
    std::vector<ALshort> pcm(static_cast<size_t>(std::max(frames, 1) * out), 0);
    const std::span<const float> data = clip.data();
    for (int f = 0; f < frames; ++f) {
        // Whole frames are reversed, not single samples, so left and right keep their places. With
        // 4 frames, output frame 0 reads input frame 3.
        const int from = reversed ? frames - 1 - f : f;
        const float* frame = data.data() + static_cast<ptrdiff_t>(from) * in;
        ALshort* to = pcm.data() + static_cast<ptrdiff_t>(f) * out;
        if (in <= 2) {
            for (int c = 0; c < out; ++c) to[c] = ToPcm16(frame[c]);
            continue;
        }
        // Each side is the mean of its channels, which keeps the sum in range. Five channels put
        // 0, 2 and 4 on the left, divided by 3, and 1 and 3 on the right, divided by 2.
        float sides[2] = {0.0f, 0.0f};
        for (int c = 0; c < in; ++c) sides[c % 2] += frame[c];
        to[0] = ToPcm16(sides[0] / static_cast<float>((in + 1) / 2));
        to[1] = ToPcm16(sides[1] / static_cast<float>(in / 2));
    }
    return pcm;
}

// The result is null when the library lacks the function, so callers test it before use. A null
// device looks up functions that are needed before any device is open.
template <class Fn>
Fn AlcFunction(ALCdevice* device, const char* name) {
    // AL hands extension entry points out as untyped pointers.
    return reinterpret_cast<Fn>(alcGetProcAddress(device, name));
}

}  // namespace

// Owns the AL device, context, sources and buffers, and frees them in its destructor. It can be
// destroyed half built, which is how the failure paths of Open and OpenLoopback clean up.
struct OpenAlAudioBackend::Device {
    // The AL state of a source as last handed over, so a frame only sends what changed.
    struct Props {
        ALfloat gain = 1.0f;
        ALfloat pitch = 1.0f;
        bool looping = false;
        bool relative = false;
        AlVector position;
        ALfloat reference = 1.0f;
        ALfloat maximum = 1.0f;
        ALenum model = AL_NONE;
        bool spatialize = false;
        // Neither this nor `reversed` is a source property in AL. Send only stores them; Hold acts
        // on the first and Turn on the second.
        bool held = false;
        bool reversed = false;
    };
    struct Buffers {
        // Weak, so cached buffers don't keep a clip in memory. Tidy deletes them once the clip has
        // expired.
        std::weak_ptr<const AudioClip> clip;
        ALuint forward = 0;
        ALuint backward = 0;  // made the first time the clip plays backwards
    };
    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip;
        // Tells which of the clip's two buffers is attached, so times can be converted to and from
        // buffer offsets. It must change together with the buffer, as Turn does.
        bool reversed = false;
        float pendingOffset = 0.0f;  // where a voice that has not started yet will start, clip seconds
        Props sent;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string name;
    bool loopback = false;
    int sampleRate = 0;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    double owedFrames = 0.0;  // part of a frame carried to the next Advance, so the clock never drifts
    // Interleaved stereo that Mix appends to and TakeRendered empties. It keeps growing while a
    // loopback device is advanced and nobody takes the output.
    std::vector<float> rendered;
    bool canTellDisconnect = false;
    bool connected = true;
    bool perSourceModel = false;
    bool canSpatialize = false;
    // The highest gain a source may have: 1 unless the library reports a higher limit.
    float gainLimit = 1.0f;

    // Keyed by clip id, so voices of the same clip share one upload for each direction.
    std::unordered_map<uint64_t, Buffers> buffers;
    std::unordered_map<AudioVoice, Voice> voices;
    // Rewound sources with no buffer attached. Their other properties are still those of the last
    // voice that used them.
    std::vector<ALuint> idleSources;
    // The listener in AL's terms, as last handed over.
    struct Heard {
        ALfloat gain = 1.0f;
        AlVector position;
        std::array<ALfloat, 6> orientation{};

        static Heard Of(const ListenerSettings& l) {
            Heard h;
            // AL rejects a negative gain, so a negative volume becomes silence.
            h.gain = std::max(l.volume, 0.0f);
            h.position = ToAl(l.position);
            const AlVector at = ToAl(l.rotation * Vector3::forward);
            const AlVector up = ToAl(l.rotation * Vector3::up);
            // AL takes the orientation as six floats, the forward vector followed by the up
            // vector.
            h.orientation = {at.v[0], at.v[1], at.v[2], up.v[0], up.v[1], up.v[2]};
            return h;
        }
    };
    ListenerSettings listener;
    Heard heard;
    bool listenerSent = false;
    AudioVoice nextVoice = 1;

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (!context) {
            if (device) alcCloseDevice(device);
            return;
        }
        // Sources go before buffers, because AL refuses to delete a buffer still attached to a
        // source. The context is released before it is destroyed, and the device can close only
        // after its context is gone.
        MakeCurrent();
        for (auto& [id, v] : voices) {
            alSourceStop(v.source);
            alDeleteSources(1, &v.source);
        }
        if (!idleSources.empty()) alDeleteSources(static_cast<ALsizei>(idleSources.size()), idleSources.data());
        for (auto& [id, b] : buffers) {
            // `forward` is 0 for a clip that has only played backwards; AL ignores a request to
            // delete buffer 0.
            alDeleteBuffers(1, &b.forward);
            if (b.backward) alDeleteBuffers(1, &b.backward);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    // AL calls go to the current context; a program may hold more than one device.
    void MakeCurrent() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    // Makes this context ready for the engine's sources; false (logged) when AL refuses.
    bool Configure() {
        MakeCurrent();
        // Drops any stale error, so the check at the end reports only what happened during this
        // setup.
        alGetError();
        perSourceModel = alIsExtensionPresent("AL_EXT_source_distance_model") == AL_TRUE;
        if (perSourceModel) {
            alEnable(AL_SOURCE_DISTANCE_MODEL);
        } else {
            // Every positional voice is then attenuated here in software.
            alDistanceModel(AL_NONE);
        }
        alDopplerFactor(0.0f);  // the game's sources have no velocities; pitch is theirs alone
        canSpatialize = alIsExtensionPresent("AL_SOFT_source_spatialize") == AL_TRUE;
        canTellDisconnect = !loopback && alcIsExtensionPresent(device, "ALC_EXT_disconnect") == ALC_TRUE;
        // Without the extension the limit stays at 1, and Wanted then cuts louder voices to that.
        if (alIsExtensionPresent("AL_SOFT_gain_clamp_ex") == AL_TRUE) gainLimit = alGetFloat(AL_GAIN_LIMIT_SOFT);
        gainLimit = std::max(gainLimit, 1.0f);
        const bool all = alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE;
        const ALCchar* deviceSpecifier = alcGetString(device, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
        name = deviceSpecifier ? deviceSpecifier : "";
        ALCint rate = 0;
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
        // A loopback device keeps the rate its caller asked for, which Advance uses to turn
        // seconds into frames.
        if (!loopback) sampleRate = rate;
        return CheckAl("setting up the sound device");
    }

    // Finds the clip's buffers, uploading the asked-for direction on first use. Returns null when
    // the upload fails; an entry made by this call is then removed, while an older one keeps its
    // other direction. The pointer holds until Tidy erases the entry, since growth of the map does
    // not move its elements.
    const Buffers* BuffersFor(const std::shared_ptr<const AudioClip>& clip, bool reversed) {
        auto [it, fresh] = buffers.try_emplace(clip->id());
        Buffers& b = it->second;
        if (fresh) b.clip = clip;
        ALuint& slot = reversed ? b.backward : b.forward;
        if (!slot && !Upload(*clip, reversed, slot)) {
            if (fresh) buffers.erase(it);
            return nullptr;
        }
        return &b;
    }

    // `buffer` is written only on success, so after a failure the slot stays 0 and the next
    // request tries again. AL copies the samples, so the temporary vector can go when this
    // returns.
    bool Upload(const AudioClip& clip, bool reversed, ALuint& buffer) {
        alGetError();
        ALuint made = 0;
        alGenBuffers(1, &made);
        if (!CheckAl("making a buffer")) return false;
        const std::vector<ALshort> pcm = Pcm16(clip, reversed);
        const ALenum format = DeviceChannels(clip) == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alBufferData(made, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip.frequency());
        if (!CheckAl(fmt::format("loading the clip '{}'", clip.name()))) {
            alDeleteBuffers(1, &made);
            return false;
        }
        buffer = made;
        return true;
    }

    // Prefers an idle source to a new one and returns 0 when AL can make no more. The gain ceiling
    // and rolloff factor are set just once per source, as Send never changes them and recycling
    // leaves them in place.
    ALuint TakeSource() {
        if (!idleSources.empty()) {
            const ALuint source = idleSources.back();
            idleSources.pop_back();
            return source;
        }
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;  // the device has no more voices
        // Volume scales above 1 (loud one-shots) must not be cut at AL's default ceiling of 1.
        alSourcef(source, AL_MAX_GAIN, gainLimit);
        alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
        return source;
    }

    // Rewound rather than stopped: the next voice finds it waiting to start, as a new source would be.
    void Recycle(ALuint source) {
        alSourceRewind(source);
        // Detaching the buffer lets Tidy delete it later. It has to follow the rewind, because AL
        // does not allow the buffer of a playing or paused source to be changed.
        alSourcei(source, AL_BUFFER, 0);
        idleSources.push_back(source);
    }

    static ALint State(const Voice& v) {
        // Starts as stopped, so a query that fails reads as an ended voice.
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        return state;
    }

    // Works out the AL properties for the settings without calling AL. Pitch -2 gives rate 2 with
    // `reversed` set. Pitch 0 gives the smallest rate with `held` set and the current direction
    // kept, so slowing to a halt does not swap buffers.
    Props Wanted(const VoiceSettings& s, bool currentlyReversed) const {
        Props p;
        const float rate = std::fabs(s.pitch);
        p.pitch = std::max(rate, kStillPitch);
        p.held = s.paused || rate < kStillPitch;
        p.reversed = rate < kStillPitch ? currentlyReversed : s.pitch < 0.0f;
        p.looping = s.loop;
        // Also stops a negative volume from reaching AL, which would reject it.
        float gain = std::max(s.volume, 0.0f);
        if (s.spatialBlend <= 0.0f) {
            // Heard the same everywhere: pinned to the listener.
            p.relative = true;
            p.model = AL_NONE;
        } else {
            p.position = ToAl(s.position);
            p.reference = std::max(s.minDistance, kNearestDistance);
            p.maximum = std::max(s.maxDistance, p.reference);
            p.spatialize = true;
            const bool linear = s.rolloff == AudioRolloffMode::Linear;
            // AL's clamped models match the engine's curves only for a fully positional voice with a
            // real range; the rest are attenuated here and only panned by AL.
            const bool byAl = s.spatialBlend >= 1.0f && perSourceModel && (!linear || p.maximum > p.reference);
            // When AL attenuates, the gain is left without any distance factor, or distance would
            // count twice. A linear voice whose minimum equals its maximum is kept from AL, whose
            // formula would divide by zero; DistanceGain gives 1 up to that distance and 0 beyond.
            if (byAl) {
                p.model = linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED;
            } else {
                p.model = AL_NONE;
                const float distance = Vector3::Distance(s.position, listener.position);
                // A blend of 0.5 with a distance gain of 0.25 gives a factor of 0.625. The factor
                // is fixed until the next Apply, so a listener that moves is heard here only once
                // the voice's settings are applied again.
                gain *= Mathf::Lerp(1.0f, NullAudioBackend::DistanceGain(s, distance), s.spatialBlend);
            }
        }
        p.gain = std::min(gain, gainLimit);
        return p;
    }

    // `force` sends everything. Start needs it because a source from the pool still carries
    // another voice's values, which a fresh `sent` knows nothing about.
    void Send(Voice& v, const Props& p, bool force) {
        const ALuint src = v.source;
        const Props& was = v.sent;
        if (force || p.gain != was.gain) alSourcef(src, AL_GAIN, p.gain);
        if (force || p.pitch != was.pitch) alSourcef(src, AL_PITCH, p.pitch);
        if (force || p.looping != was.looping) alSourcei(src, AL_LOOPING, p.looping ? AL_TRUE : AL_FALSE);
        if (force || p.relative != was.relative) alSourcei(src, AL_SOURCE_RELATIVE, p.relative ? AL_TRUE : AL_FALSE);
        if (force || !(p.position == was.position)) alSourcefv(src, AL_POSITION, p.position.v);
        if (force || p.reference != was.reference) alSourcef(src, AL_REFERENCE_DISTANCE, p.reference);
        if (force || p.maximum != was.maximum) alSourcef(src, AL_MAX_DISTANCE, p.maximum);
        // Without the extension AL does not know this property, and setting it would raise an
        // error.
        if (perSourceModel && (force || p.model != was.model)) alSourcei(src, AL_DISTANCE_MODEL, p.model);
        // Left to itself AL positions only mono buffers. Switching this on places stereo clips in
        // the world too, and switching it off plays a mono clip unplaced.
        if (canSpatialize && (force || p.spatialize != was.spatialize)) {
            alSourcei(src, AL_SOURCE_SPATIALIZE_SOFT, p.spatialize ? AL_TRUE : AL_FALSE);
        }
        // Must come last: `was` refers to this same object, so an earlier assignment would hide
        // every change.
        v.sent = p;
    }

    // Places the voice `seconds` into its clip, counted from whichever end it plays from.
    static void SetOffset(const Voice& v, float seconds) {
        // For a clip of 44100 frames at 44100 Hz, 0.25 s is frame 11025 forwards and frame 33075
        // in the reversed buffer. The clamp puts a time equal to the clip's length on the last
        // frame rather than past the buffer. On a source that has not started, AL uses the offset
        // when it is played.
        const AudioClip& clip = *v.clip;
        const int frames = std::max(clip.samples(), 1);
        int frame = static_cast<int>(std::lrint(seconds * static_cast<float>(clip.frequency())));
        if (v.reversed) frame = clip.samples() - frame;
        alSourcei(v.source, AL_SAMPLE_OFFSET, std::clamp(frame, 0, frames - 1));
    }

    static float ClipPosition(const Voice& v) {
        ALfloat seconds = 0.0f;
        alGetSourcef(v.source, AL_SEC_OFFSET, &seconds);
        // The backward buffer counts from the clip's end: 0.5 s into it, in a 2 s clip, is clip
        // time 1.5.
        return v.reversed ? v.clip->length() - seconds : seconds;
    }

    // Always in clip seconds, whichever way the voice plays. A voice still waiting to start
    // answers from `pendingOffset`, and an ended one gives 0.
    static float Position(const Voice& v) {
        switch (State(v)) {
            case AL_PLAYING:
            case AL_PAUSED:
                return ClipPosition(v);
            case AL_INITIAL:
                return v.pendingOffset;
            default:
                return 0.0f;
        }
    }

    // AL cannot play backwards, so a voice whose pitch changes sign swaps to the clip's other buffer at
    // the same place. It is left waiting to be started again.
    bool Turn(Voice& v, bool reversed) {
        // Fetched before the source is touched, so when the upload fails the voice plays on in its
        // old direction.
        const Buffers* b = BuffersFor(v.clip, reversed);
        if (!b) return false;
        // Must be read before the rewind, which loses the place, and before `reversed` changes, as
        // the conversion depends on the buffer now attached. SetOffset below then needs the new
        // value.
        const float at = Position(v);
        alSourceRewind(v.source);
        alSourcei(v.source, AL_BUFFER, static_cast<ALint>(reversed ? b->backward : b->forward));
        v.reversed = reversed;
        v.pendingOffset = at;
        SetOffset(v, at);
        return true;
    }

    // Acts only on a change of state. Calling play on a source that is already playing would
    // restart it from the beginning, and a held voice that has not started simply stays waiting.
    static void Hold(const Voice& v, bool held) {
        const ALint state = State(v);
        if (held && state == AL_PLAYING) {
            alSourcePause(v.source);
        } else if (!held && (state == AL_PAUSED || state == AL_INITIAL)) {
            alSourcePlay(v.source);
        }
    }

    void Mix(int frames) {
        // Two floats per frame are appended after what is already there. The pointer is taken
        // after the resize, which may move the storage.
        const size_t at = rendered.size();
        rendered.resize(at + static_cast<size_t>(frames) * 2);
        renderSamples(device, rendered.data() + at, frames);
    }

    // Voices go first: recycling them detaches their buffers and lets go of their clips, so a clip
    // whose last owner was an ended voice loses its buffers in this same pass. Paused and waiting
    // voices are not stopped and stay.
    void Tidy() {
        for (auto it = voices.begin(); it != voices.end();) {
            if (State(it->second) == AL_STOPPED) {
                Recycle(it->second.source);
                it = voices.erase(it);
            } else {
                ++it;
            }
        }
        // A voice holds its clip, so a clip nobody holds has no voice left on its buffers.
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.forward);
                if (it->second.backward) alDeleteBuffers(1, &it->second.backward);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Logs a lost device once, then stops asking. Voices are left as they are.
    void WatchConnection() {
        if (!canTellDisconnect || !connected) return;
        ALCint plugged = ALC_TRUE;
        alcGetIntegerv(device, ALC_CONNECTED, 1, &plugged);
        if (plugged == ALC_TRUE) return;
        connected = false;
        Debug::LogErrorf("Audio: the sound device '{}' was disconnected; the game plays on without sound", name);
    }
};

OpenAlAudioBackend::OpenAlAudioBackend(Key, std::unique_ptr<Device> device) : d_(std::move(device)) {}

// Defined here because destroying the unique_ptr needs the complete Device type, which the header
// only declares.
OpenAlAudioBackend::~OpenAlAudioBackend() = default;

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(std::string_view device) {
    const std::string wanted(device);
    const std::string shown = wanted.empty() ? std::string("the default sound device") : "'" + wanted + "'";
    auto d = std::make_unique<Device>();
    // A null name asks AL for the system's default device.
    d->device = alcOpenDevice(wanted.empty() ? nullptr : wanted.c_str());
    if (!d->device) {
        Debug::LogErrorf("Audio: could not open {}", shown);
        return nullptr;
    }
    d->context = alcCreateContext(d->device, nullptr);
    if (!d->context) {
        Debug::LogErrorf("Audio: could not make a context on {}", shown);
        return nullptr;
    }
    if (!d->Configure()) return nullptr;
    Debug::Logf("Audio: opened '{}' at {} Hz", d->name, d->sampleRate);
    return std::make_unique<OpenAlAudioBackend>(Key{}, std::move(d));
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenLoopback(int sampleRate) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        Debug::LogError("Audio: this OpenAL has no loopback devices");
        return nullptr;
    }
    const auto open = AlcFunction<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    const auto supported = AlcFunction<LPALCISRENDERFORMATSUPPORTEDSOFT>(nullptr, "alcIsRenderFormatSupportedSOFT");
    const auto render = AlcFunction<LPALCRENDERSAMPLESSOFT>(nullptr, "alcRenderSamplesSOFT");
    if (!open || !supported || !render) {
        Debug::LogError("Audio: this OpenAL names a loopback extension it does not provide");
        return nullptr;
    }
    // From here on an early return destroys `d`, which closes whatever has been opened so far.
    auto d = std::make_unique<Device>();
    d->loopback = true;
    d->sampleRate = sampleRate;
    d->renderSamples = render;
    d->device = open(nullptr);
    if (!d->device) {
        Debug::LogError("Audio: could not open a loopback device");
        return nullptr;
    }
    // Checked before the context is made, since the mix buffer is laid out for exactly this
    // format: two floats per frame.
    if (sampleRate <= 0 || supported(d->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        Debug::LogErrorf("Audio: a loopback device cannot mix stereo floats at {} Hz", sampleRate);
        return nullptr;
    }
    // No head model and no limiter: what comes out is the plain mix, which is what its users measure.
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, sampleRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    d->context = alcCreateContext(d->device, attributes);
    if (!d->context) {
        Debug::LogError("Audio: could not make a context on a loopback device");
        return nullptr;
    }
    if (!d->Configure()) return nullptr;
    return std::make_unique<OpenAlAudioBackend>(Key{}, std::move(d));
}

AudioVoice OpenAlAudioBackend::Start(std::shared_ptr<const AudioClip> clip, float offset,
                                     const VoiceSettings& settings) {
    if (!clip) {
        Debug::LogError("Audio: no clip to start");
        return 0;
    }
    d_->MakeCurrent();
    Device::Voice v;
    v.clip = std::move(clip);
    // There is no earlier direction to keep, so a voice started at pitch 0 gets the forward
    // buffer.
    const Device::Props wanted = d_->Wanted(settings, false);
    v.reversed = wanted.reversed;
    // Comes before taking a source, so a failed upload leaves nothing to hand back.
    const Device::Buffers* b = d_->BuffersFor(v.clip, v.reversed);
    if (!b) return 0;
    v.source = d_->TakeSource();
    if (!v.source) {
        Debug::LogWarningf("Audio: no free voice to play '{}'", v.clip->name());
        return 0;
    }
    alGetError();
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(v.reversed ? b->backward : b->forward));
    d_->Send(v, wanted, true);
    const float length = v.clip->length();
    float at = Mathf::Clamp(offset, 0.0f, length);
    // A loop asked to start at its very end begins again at 0. A one-shot there keeps the offset,
    // which SetOffset turns into the last frame.
    if (settings.loop && at >= length) at = 0.0f;
    v.pendingOffset = at;
    Device::SetOffset(v, at);
    // The voice starts here unless it is held. A held one stays in AL's initial state, with its
    // place in `pendingOffset`, until an Apply lets it go.
    Device::Hold(v, wanted.held);
    // Covers every AL call since the error was cleared. On failure the source goes back to the
    // pool and no id is used up; ids start at 1, so 0 can mean that nothing was started.
    if (!CheckAl(fmt::format("starting '{}'", v.clip->name()))) {
        d_->Recycle(v.source);
        return 0;
    }
    const AudioVoice id = d_->nextVoice++;
    d_->voices.emplace(id, std::move(v));
    return id;
}

void OpenAlAudioBackend::Apply(AudioVoice voice, const VoiceSettings& settings) {
    auto it = d_->voices.find(voice);
    if (it == d_->voices.end()) return;
    d_->MakeCurrent();
    Device::Voice& v = it->second;
    // Without this return, a change of pitch sign would let Turn rewind the ended source and Hold
    // play it again.
    if (Device::State(v) == AL_STOPPED) return;  // it has ended; the next Advance frees it
    const Device::Props wanted = d_->Wanted(settings, v.reversed);
    // Turn comes first because it leaves the source waiting; Hold, as the last step, starts it
    // with the new properties already in place. If Turn fails, none of the new settings are
    // applied.
    if (wanted.reversed != v.reversed && !d_->Turn(v, wanted.reversed)) return;
    d_->Send(v, wanted, false);
    Device::Hold(v, wanted.held);
}

void OpenAlAudioBackend::Seek(AudioVoice voice, float seconds) {
    auto it = d_->voices.find(voice);
    if (it == d_->voices.end()) return;
    d_->MakeCurrent();
    Device::Voice& v = it->second;
    const ALint state = Device::State(v);
    if (state == AL_STOPPED) return;
    const float at = Mathf::Clamp(seconds, 0.0f, v.clip->length());
    // A voice that has not started reports this field as its position, so it has to follow the
    // seek along with the source's own offset.
    if (state == AL_INITIAL) v.pendingOffset = at;
    Device::SetOffset(v, at);
}

void OpenAlAudioBackend::Stop(AudioVoice voice) {
    auto it = d_->voices.find(voice);
    if (it == d_->voices.end()) return;
    d_->MakeCurrent();
    // Recycling comes before the erase, which destroys the record that holds the source's name.
    d_->Recycle(it->second.source);
    d_->voices.erase(it);
}

bool OpenAlAudioBackend::IsPlaying(AudioVoice voice) const {
    auto it = d_->voices.find(voice);
    if (it == d_->voices.end()) return false;
    d_->MakeCurrent();
    // Paused and waiting voices count as playing. An ended one gives false even before Advance has
    // removed it.
    return Device::State(it->second) != AL_STOPPED;
}

float OpenAlAudioBackend::Position(AudioVoice voice) const {
    auto it = d_->voices.find(voice);
    if (it == d_->voices.end()) return 0.0f;
    d_->MakeCurrent();
    return Device::Position(it->second);
}

void OpenAlAudioBackend::SetListener(const ListenerSettings& listener) {
    d_->MakeCurrent();
    // Kept in engine terms as well, for the distances Wanted measures.
    d_->listener = listener;
    const Device::Heard now = Device::Heard::Of(listener);
    // The first call sends everything, since `heard` holds defaults and not what AL has been
    // given.
    const bool force = !d_->listenerSent;
    const Device::Heard& was = d_->heard;
    if (force || now.gain != was.gain) alListenerf(AL_GAIN, now.gain);
    if (force || !(now.position == was.position)) alListenerfv(AL_POSITION, now.position.v);
    if (force || now.orientation != was.orientation) alListenerfv(AL_ORIENTATION, now.orientation.data());
    d_->heard = now;
    d_->listenerSent = true;
}

void OpenAlAudioBackend::Advance(float seconds) {
    d_->MakeCurrent();
    if (d_->loopback) {
        // Negative time counts as none. At 44100 Hz, 1/64 s is 689.0625 frames: 689 are mixed now
        // and 0.0625 is carried, which makes one extra frame after 16 such steps. A real device
        // plays by its own clock and ignores `seconds`.
        d_->owedFrames += static_cast<double>(std::max(seconds, 0.0f)) * d_->sampleRate;
        const double whole = std::floor(d_->owedFrames);
        d_->owedFrames -= whole;
        if (whole > 0.0) d_->Mix(static_cast<int>(whole));
    }
    d_->WatchConnection();
    // Runs after the mix, so voices that ended during it are freed in the same call.
    d_->Tidy();
}

const std::string& OpenAlAudioBackend::deviceName() const { return d_->name; }
bool OpenAlAudioBackend::loopback() const { return d_->loopback; }
int OpenAlAudioBackend::sampleRate() const { return d_->sampleRate; }
size_t OpenAlAudioBackend::voiceCount() const { return d_->voices.size(); }
size_t OpenAlAudioBackend::bufferCount() const { return d_->buffers.size(); }

// Mixes outside the clock: the carried part of a frame is untouched, and voices that end here keep
// their sources until the next Advance.
void OpenAlAudioBackend::Render(int frames) {
    if (!d_->loopback) {
        Debug::LogWarning("Audio: only a loopback device renders on request");
        return;
    }
    if (frames <= 0) return;
    d_->MakeCurrent();
    d_->Mix(frames);
}

// Leaves an empty vector behind, so each sample is handed out once.
std::vector<float> OpenAlAudioBackend::TakeRendered() { return std::exchange(d_->rendered, {}); }

std::unique_ptr<AudioBackend> CreateOpenAlBackend(std::string_view device) { return OpenAlAudioBackend::Open(device); }

}  // namespace bw
