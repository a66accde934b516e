// A named piece of motion: keyframe curves of local position, rotation and scale on child paths
// of the animated object. Clips are shared, read-only assets once authored.
#pragma once

#include "engine/animation/KeyframeCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace bw {

// What happens at the end of a clip. Default defers to the Animation component (and then to Once).
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// The curves of one transform; an empty curve leaves that part of the pose alone.
struct ClipTrack {
    std::string path;  // child path from the animated object, "a/b"; "" is the object itself
    KeyframeCurve<Vector3> position;
    KeyframeCurve<Quaternion> rotation;
    KeyframeCurve<Vector3> scale;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Seconds: the time of the last key, unless a length was set (a clip may hold its last pose longer).
    float length() const;
    void SetLength(float seconds);

    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    Interpolation interpolation() const { return interpolation_; }
    void SetInterpolation(Interpolation mode) { interpolation_ = mode; }

    void AddPositionKey(std::string_view path, float time, Vector3 localPosition);
    void AddRotationKey(std::string_view path, float time, Quaternion localRotation);
    void AddEulerKey(std::string_view path, float time, Vector3 localEulerAngles) {
        AddRotationKey(path, time, Quaternion::Euler(localEulerAngles));
    }
    void AddScaleKey(std::string_view path, float time, Vector3 localScale);

    // The track of a path, made empty on first use.
    ClipTrack& Track(std::string_view path);
    const ClipTrack* FindTrack(std::string_view path) const;
    const std::vector<ClipTrack>& tracks() const { return tracks_; }

    // Where a state's running time falls inside the clip under `mode` (Default reads as Once).
    float WrapTime(float time, WrapMode mode) const;

private:
    std::string name_;
    float length_ = -1.0f;  // negative: follow the keys
    WrapMode wrapMode_ = WrapMode::Default;
    Interpolation interpolation_ = Interpolation::Linear;
    std::vector<ClipTrack> tracks_;
};

}  // namespace bw
