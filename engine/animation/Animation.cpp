/*
 * Plays named clips on an object's hierarchy and blends those that run together. The playback
 * calls only change a state's flags, weight and fade; transforms move when Sample or Advance
 * collects the enabled states and passes them to Evaluate. Evaluate adds up the weighted tracks
 * per path and fills missing weight from the rest pose. Paths are shared by all states through one
 * list of bindings, which states refer to by index. The working lists in scratch_ are reused from
 * call to call, so their contents last only until the next one.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace bw {

namespace {

// A static inside a function is built on first use, so it is ready even when another static
// initialiser asks for it first.
Animation::VisibilityQuery& Query() {
    static Animation::VisibilityQuery query;
    return query;
}

// After a reset no query is set, and IsVisible answers true for every object.
const bool kResetRegistered = StaticReset::Register("Animation", [] { Query() = nullptr; });

// Weights that add up to this count as a full pose; below it the rest pose fills the remainder.
constexpr float kFullWeight = 0.9999f;

// Scaled and Sum work on plain components, so their results are not unit quaternions; Evaluate
// normalises once at the end.
Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

}  // namespace

// ---------------------------------------------------------------- clips

bool Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) {
        Debug::LogWarningf("Animation on '{}': no clip given for '{}'", gameObject() ? gameObject()->name() : "", name);
        return false;
    }
    if (AnimationState* existing = Find(name)) {
        // Replacing a clip keeps the state, so its time, weight and fade carry on and pointers to
        // it stay good. Its track indices belong to the old clip and are dropped, for Bind to
        // rebuild.
        existing->clip_ = std::move(clip);
        existing->bound_ = false;
        existing->bindings_.clear();
        return true;
    }
    states_.emplace_back(std::move(name), std::move(clip));
    return true;
}

// This destroys the state, so a pointer from GetState must not be used afterwards. The bindings it
// used remain, which keeps the indices of the other states correct.
void Animation::RemoveClip(std::string_view name) {
    states_.remove_if([&](const AnimationState& s) { return s.name() == name; });
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s ? s->clip() : nullptr;
}

AnimationState* Animation::GetState(std::string_view name) { return Find(name); }
const AnimationState* Animation::GetState(std::string_view name) const { return Find(name); }

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    // A state that already has this name is left as it is. A null clip just clears the default.
    if (clip_ && !Find(clip_->name())) AddClip(clip_, clip_->name());
}

AnimationState* Animation::Find(std::string_view name) {
    for (auto& s : states_) {
        if (s.name() == name) return &s;
    }
    return nullptr;
}

const AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : states_) {
        if (s.name() == name) return &s;
    }
    return nullptr;
}

void Animation::ReportMissing(std::string_view name) const {
    Debug::LogWarningf("Animation on '{}': no clip named '{}'", gameObject() ? gameObject()->name() : "", name);
}

// ---------------------------------------------------------------- playback

bool Animation::Play() {
    if (!clip_) {
        Debug::LogWarningf("Animation on '{}': no default clip to play", gameObject() ? gameObject()->name() : "");
        return false;
    }
    // The default clip is found by its name among the states, so it fails like any other name once
    // that state has been removed.
    return Play(clip_->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = Find(name);
    if (!state) {
        ReportMissing(name);
        return false;
    }
    // The other states are cut at once. The chosen one keeps its time, so playing a clip that is
    // already running does not restart it but ends its fade and puts it at full weight.
    for (auto& other : states_) {
        if (&other != state) other.Halt();
    }
    state->enabled_ = true;
    state->weight_ = 1.0f;
    state->fading_ = false;
    state->stopAtZero_ = false;
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    // Without a fade length this is a plain cut.
    if (fadeLength <= 0.0f) return Play(name);
    AnimationState* state = Find(name);
    if (!state) {
        ReportMissing(name);
        return false;
    }
    for (auto& other : states_) {
        if (&other != state && other.enabled_) other.FadeTo(0.0f, fadeLength, true);
    }
    // A state already running fades from the weight it has. Turning back halfway through a
    // cross-fade therefore continues from, say, 0.4 instead of dropping to 0 first.
    if (!state->enabled_) {
        state->enabled_ = true;
        state->weight_ = 0.0f;
    }
    state->FadeTo(1.0f, fadeLength, false);
    return true;
}

// Unlike CrossFade this leaves the other states alone, so the weights may add up to more or less
// than 1; Evaluate handles both.
bool Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* state = Find(name);
    if (!state) {
        ReportMissing(name);
        return false;
    }
    if (!state->enabled_) {
        state->enabled_ = true;
        state->weight_ = 0.0f;
    }
    state->FadeTo(targetWeight, fadeLength, false);
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) s.Halt();
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name)) s->Halt();
}

// Only the clock is set back; the pose follows at the next Sample or posing Advance.
void Animation::Rewind() {
    for (auto& s : states_) s.time_ = 0.0f;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = Find(name)) s->time_ = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled_;
}

bool Animation::isPlaying() const {
    for (const auto& s : states_) {
        if (s.enabled_) return true;
    }
    return false;
}

// The most specific setting wins: state, then clip, then this component, then Once. The result is
// never Default, so callers need not handle it.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode_ != WrapMode::Default) return state.wrapMode_;
    if (state.clip_ && state.clip_->wrapMode() != WrapMode::Default) return state.clip_->wrapMode();
    if (wrapMode_ != WrapMode::Default) return wrapMode_;
    return WrapMode::Once;
}

// Poses the hierarchy at the current times and weights without moving clocks or ending clips.
void Animation::Sample() {
    auto& sampled = scratch_.sampled;
    sampled.clear();
    for (auto& s : states_) {
        if (s.enabled_ && s.clip_) sampled.push_back({&s, s.clip_->WrapTime(s.time_, EffectiveWrap(s))});
    }
    Evaluate(sampled);
}

// With `pose` false the clocks, fades and endings still run but no transform is written, so
// playback stays in step while nothing is shown.
void Animation::Advance(float dt, bool pose) {
    auto& sampled = scratch_.sampled;
    auto& ended = scratch_.ended;
    sampled.clear();
    ended.clear();
    for (auto& s : states_) {
        if (!s.enabled_) continue;
        // The state's time is left unwrapped; WrapTime maps it into the clip only for sampling.
        s.time_ += dt * s.speed_;
        // A clip faded out is posed once more at weight 0, which hands its parts back to the rest pose.
        const bool fadedOut = s.AdvanceFade(dt);
        // Played backwards, a Once clip ends at time 0. One started from 0 with a negative speed
        // thus ends on its first step, so its time has to be set towards the end beforehand.
        const WrapMode mode = EffectiveWrap(s);
        // A clip played once stops (and rewinds) after showing its last frame.
        const bool pastEnd =
            mode == WrapMode::Once && (s.speed_ >= 0.0f ? s.time_ >= s.clip_->length() : s.time_ <= 0.0f);
        if (fadedOut || pastEnd) ended.push_back(&s);
        sampled.push_back({&s, s.clip_->WrapTime(s.time_, mode)});
    }
    if (pose) Evaluate(sampled);
    // Halting waits until the pose is written, because Evaluate still reads these states' weights.
    for (AnimationState* s : ended) s->Halt();
}

// ---------------------------------------------------------------- pose

int Animation::BindingFor(const std::string& path) {
    // Returns an index rather than a pointer, since adding a binding may move the others. Clips
    // that animate the same path share one entry, which is how their values come to be blended.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].path == path) return static_cast<int>(i);
    }
    Binding b;
    b.path = path;
    bindings_.push_back(std::move(b));
    return static_cast<int>(bindings_.size() - 1);
}

void Animation::Bind(AnimationState& state) {
    if (state.bound_) return;
    state.bindings_.clear();
    // Entry i belongs to track i of the clip; Evaluate walks both side by side.
    for (const ClipTrack& track : state.clip_->tracks()) state.bindings_.push_back(BindingFor(track.path));
    state.bound_ = true;
}

Transform* Animation::Resolve(Binding& binding, const AnimationState& by) {
    // The found transform is remembered; if it is no longer there, the path is looked up again.
    if (Transform* t = binding.target.get()) return t;
    // An empty path means the animated object itself.
    Transform* t = binding.path.empty() ? transform() : transform()->Find(binding.path);
    if (!t) {
        // The lookup is tried again on later poses, as the part may still turn up, but the warning
        // is given once per binding.
        if (!binding.reported) {
            Debug::LogWarningf("Animation on '{}': clip '{}' animates '{}', which is not in its hierarchy",
                               gameObject()->name(), by.name(), binding.path);
            binding.reported = true;
        }
        return nullptr;
    }
    binding.target = t;
    // The rest pose is taken once and kept even if the path later leads to another transform.
    if (!binding.hasRest) {
        // The pose before any clip touched it: what partial weights blend towards.
        binding.restPosition = t->localPosition();
        binding.restRotation = t->localRotation();
        binding.restScale = t->localScale();
        binding.hasRest = true;
    }
    return t;
}

void Animation::Evaluate(const std::vector<Sampled>& sampled) {
    if (sampled.empty()) return;
    // All states are bound first, because binding can add entries and the lists below are sized to
    // match.
    for (const Sampled& entry : sampled) Bind(*entry.state);
    auto& blend = scratch_.blend;
    blend.assign(bindings_.size(), Accumulated{});
    auto& firstUser = scratch_.firstUser;  // named in the warning when a path cannot be found
    firstUser.assign(bindings_.size(), nullptr);

    for (const Sampled& entry : sampled) {
        const AnimationState& state = *entry.state;
        const auto& tracks = state.clip_->tracks();
        const Interpolation mode = state.clip_->interpolation();
        const float w = state.weight_;
        for (size_t i = 0; i < tracks.size(); ++i) {
            const ClipTrack& track = tracks[i];
            const auto b = static_cast<size_t>(state.bindings_[i]);
            Accumulated& acc = blend[b];
            if (!firstUser[b]) firstUser[b] = &state;
            if (!track.position.empty()) {
                acc.position += track.position.Evaluate(entry.clipTime, mode) * w;
                acc.positionWeight += w;
                // Marked even at weight 0, so a clip that has just faded out still gets its part
                // written, entirely from the rest pose.
                acc.positionTouched = true;
            }
            if (!track.rotation.empty()) {
                Quaternion q = track.rotation.Evaluate(entry.clipTime, mode);
                // q and -q are the same rotation, but added with opposite signs they would cancel
                // out. Each one is flipped to the side of the sum so far.
                if (acc.rotationWeight > 0.0f && Quaternion::Dot(acc.rotation, q) < 0.0f) q = Scaled(q, -1.0f);
                acc.rotation = Sum(acc.rotation, Scaled(q, w));
                acc.rotationWeight += w;
                acc.rotationTouched = true;
            }
            if (!track.scale.empty()) {
                acc.scale += track.scale.Evaluate(entry.clipTime, mode) * w;
                acc.scaleWeight += w;
                acc.scaleTouched = true;
            }
        }
    }

    for (size_t b = 0; b < bindings_.size(); ++b) {
        const Accumulated& acc = blend[b];
        // Parts that no sampled clip animates keep whatever transform they have.
        if (!acc.positionTouched && !acc.rotationTouched && !acc.scaleTouched) continue;
        Binding& binding = bindings_[b];
        Transform* t = Resolve(binding, *firstUser[b]);
        if (!t) continue;
        if (acc.positionTouched) {
            // Weights of 1 and 0.5 are divided by 1.5 to make an average, while a single clip at
            // 0.25 gives a quarter of its value plus three quarters of the rest position.
            t->SetLocalPosition(acc.positionWeight >= kFullWeight
                                    ? acc.position / acc.positionWeight
                                    : acc.position + binding.restPosition * (1.0f - acc.positionWeight));
        }
        if (acc.rotationTouched) {
            // No division by the weight is needed here, as normalising removes the length. The
            // rest rotation is flipped to the sum's side for the same reason as the clips were.
            Quaternion q = acc.rotation;
            if (acc.rotationWeight < kFullWeight) {
                Quaternion rest = binding.restRotation;
                if (Quaternion::Dot(q, rest) < 0.0f) rest = Scaled(rest, -1.0f);
                q = Sum(q, Scaled(rest, 1.0f - acc.rotationWeight));
            }
            t->SetLocalRotation(Quaternion::Normalize(q));
        }
        if (acc.scaleTouched) {
            t->SetLocalScale(acc.scaleWeight >= kFullWeight ? acc.scale / acc.scaleWeight
                                                            : acc.scale + binding.restScale * (1.0f - acc.scaleWeight));
        }
    }
}

// ---------------------------------------------------------------- lifecycle and culling

void Animation::OnEnable() {
    AnimationSystem::Get().Register(this);
    // A clip still enabled from before is left to run on rather than being replaced by the
    // default.
    if (playAutomatically_ && clip_ && !isPlaying()) Play();
}

void Animation::OnDisable() {
    // The system may be absent from the current world by now, in which case there is nothing to
    // leave.
    if (auto* system = World::Current().GetSystem<AnimationSystem>()) system->Unregister(this);
}

void Animation::SetVisibilityQuery(VisibilityQuery query) { Query() = std::move(query); }

bool Animation::IsVisible(const GameObject& object) {
    const auto& query = Query();
    return !query || query(object);
}

}  // namespace bw
