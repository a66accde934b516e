// A particle effect: emits camera-facing billboards from a shape, moves them by speed and gravity,
// fades and shrinks them over their life. Hits, deaths, spawns and the mix machine's smoke use it.
// Particles advance in the render step with the frame's game time, so they freeze at time scale 0.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace bw {

// A value drawn uniformly between two bounds for each particle (equal bounds: a constant).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a range
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ColorRange {
    Color min = Color::white;
    Color max = Color::white;
    constexpr ColorRange() = default;
    constexpr ColorRange(Color value) : min(value), max(value) {}  // NOLINT: a constant reads as a range
    constexpr ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
};

class ParticleSystem : public Component {
public:
    enum class SimulationSpace { Local, World };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    // What happens to the object once the system has stopped and its last particle is gone.
    enum class StopAction { None, Disable, Destroy };
    // Shapes emit along their local +Z (the sphere in every direction).
    enum class ShapeType { Sphere, Hemisphere, Cone, Box };

    struct Particle {
        Vector3 position;  // in the system's simulation space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
        float size = 1.0f;
        Color startColor = Color::white;
        Color color = Color::white;
    };

    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 10;
    };

    struct MainModule {
        float duration = 5.0f;  // one cycle, seconds
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0.0f;
        FloatRange startLifetime{5.0f};
        FloatRange startSpeed{5.0f};
        FloatRange startSize{1.0f};
        ColorRange startColor;
        float gravityModifier = 0.0f;  // times 9.81 downwards
        int maxParticles = 1000;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        StopAction stopAction = StopAction::None;
    };

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };

    struct ShapeModule {
        bool enabled = true;
        ShapeType shapeType = ShapeType::Cone;
        float angle = 25.0f;  // cone: how far the edge directions lean out, degrees
        float radius = 1.0f;
        Vector3 boxSize = Vector3::one;
    };

    // Tints each particle from `start` to `end` over its life (times its start colour).
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::white;
        Color end = Color(1.0f, 1.0f, 1.0f, 0.0f);
    };

    // Scales each particle's size from `start` to `end` times its start size over its life.
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1.0f;
        float end = 0.0f;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    std::shared_ptr<Material> material;  // the billboards' material; null draws plain white
    uint32_t randomSeed = 0;             // 0: a seed of its own, different per system but the same every run

    // Starts a new cycle (or resumes a paused one); systems on child objects too unless told otherwise.
    void Play(bool withChildren = true);
    // Stops emitting; living particles finish their life unless asked to clear.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances the effect by `deltaTime` seconds (the render step calls this once a frame).
    void Simulate(float deltaTime);

    // Playing from Play until stopped, or, without a loop, until the cycle ended and the last particle died.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    // Still emitting or still showing particles.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& particle) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Restart();
    void FireBursts(float from, float to);
    void EmitOne();
    void Age(float dt);
    void Finish();
    float Uniform(float lo, float hi);

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool stopActionDue_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    uint32_t playCount_ = 0;
    std::mt19937 rng_;
    std::vector<Particle> particles_;
};

}  // namespace bw
