/*
 * Runs a particle effect as a small state machine: stopped, playing or paused. Play starts or
 * resumes it; each Simulate then ages the living particles, spends the step on the start delay and
 * the emission cycle, and checks whether the effect has ended. The end of emission and the end of
 * the effect are separate: particles can outlive the emitter, and the stop action waits until the
 * last one is gone. Random values come from one generator, reseeded at each restart.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {
constexpr float kGravity = 9.81f;
}

// A copy has the same settings and starts with no particles, as a fresh effect does.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime),
      material(other.material),
      randomSeed(other.randomSeed) {}

void ParticleSystem::OnEnable() {
    RenderSystem::Instance().Add(this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (auto* system = RenderSystem::Find()) system->Remove(this);
    particles_.clear();
    state_ = State::Stopped;
    emitting_ = false;
    stopActionDue_ = false;
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // Resuming keeps the clock, the remaining delay and the random sequence; only a stopped
        // system restarts.
        if (ps->state_ == State::Paused) {
            ps->state_ = State::Playing;
        } else if (ps->state_ == State::Stopped) {
            ps->Restart();
        }
    }
}

void ParticleSystem::Restart() {
    ++playCount_;
    // A fixed seed repeats the same sequence at each restart. Otherwise the play count shifts the
    // seed, so that two plays of one system differ; the unsigned arithmetic wraps on overflow.
    const uint32_t seed =
        randomSeed != 0 ? randomSeed : static_cast<uint32_t>(GetInstanceID()) * 2654435761u + playCount_;
    rng_.seed(seed);
    state_ = State::Playing;
    emitting_ = true;
    stopActionDue_ = false;
    time_ = 0.0f;
    delayLeft_ = main.startDelay;
    emitCarry_ = 0.0f;
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (behavior == StopBehavior::StopEmittingAndClear) ps->particles_.clear();
        if (ps->state_ == State::Stopped) continue;
        ps->state_ = State::Stopped;
        ps->emitting_ = false;
        ps->stopActionDue_ = true;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->particles_.clear();
}

float ParticleSystem::Uniform(float lo, float hi) {
    // Equal bounds draw nothing from the generator, so turning a constant into a range shifts the
    // later values of a seeded effect.
    if (lo == hi) return lo;
    return std::uniform_real_distribution<float>(std::min(lo, hi), std::max(lo, hi))(rng_);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Vector3 position = Vector3::zero;
    Vector3 direction = Vector3::forward;
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ShapeType::Sphere:
            case ShapeType::Hemisphere: {
                // A uniform direction, then a radius that fills the ball evenly.
                const float z = Uniform(-1.0f, 1.0f);
                const float phi = Uniform(0.0f, 2.0f * Mathf::PI);
                const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
                direction = Vector3(ring * std::cos(phi), ring * std::sin(phi),
                                    shape.shapeType == ShapeType::Hemisphere ? std::fabs(z) : z);
                // The cube root allows for the small volume near the centre: a draw of 0.125 gives
                // half the radius, within which an eighth of the ball lies.
                position = direction * (shape.radius * std::cbrt(Uniform(0.0f, 1.0f)));
                break;
            }
            case ShapeType::Cone: {
                const float r = std::sqrt(Uniform(0.0f, 1.0f));
                const float phi = Uniform(0.0f, 2.0f * Mathf::PI);
                const Vector3 out(r * std::cos(phi), r * std::sin(phi), 0.0f);
                position = out * shape.radius;
                const float lean = shape.angle * Mathf::Deg2Rad;
                // The lean grows from the centre outwards: with an angle of 25 degrees, r = 0 goes
                // straight ahead, r = 0.5 leans about 13 degrees and r = 1 the full 25.
                direction = (out * std::sin(lean) + Vector3::forward * std::cos(lean)).normalized();
                break;
            }
            case ShapeType::Box:
                position = Vector3(Uniform(-0.5f, 0.5f) * shape.boxSize.x, Uniform(-0.5f, 0.5f) * shape.boxSize.y,
                                   Uniform(-0.5f, 0.5f) * shape.boxSize.z);
                break;
        }
    }
    Particle p;
    p.velocity = direction * Uniform(main.startSpeed.min, main.startSpeed.max);
    p.position = position;
    // World particles are placed once, at birth, so moving the object later leaves them behind;
    // local ones stay relative to it until WorldPosition converts them.
    if (main.simulationSpace == SimulationSpace::World && transform()) {
        p.position = transform()->TransformPoint(position);
        p.velocity = transform()->rotation() * p.velocity;
    }
    // The lower bound keeps Age from dividing by a lifetime of zero.
    p.lifetime = std::max(Uniform(main.startLifetime.min, main.startLifetime.max), 1e-4f);
    p.startSize = p.size = Uniform(main.startSize.min, main.startSize.max);
    p.startColor = p.color = Color::Lerp(main.startColor.min, main.startColor.max, Uniform(0.0f, 1.0f));
    // Age does not touch a new particle until the next Simulate, so its first look is set here.
    if (colorOverLifetime.enabled) p.color = p.startColor * colorOverLifetime.start;
    if (sizeOverLifetime.enabled) p.size = p.startSize * sizeOverLifetime.start;
    particles_.push_back(p);
}

void ParticleSystem::FireBursts(float from, float to) {
    // Half-open [from, to) so a burst at 0 fires in the first step and none fires twice.
    for (const Burst& burst : emission.bursts) {
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

void ParticleSystem::Age(float dt) {
    Vector3 gravity = Vector3::down * (kGravity * main.gravityModifier);
    if (main.simulationSpace == SimulationSpace::Local && transform()) {
        // Local velocities need gravity in local axes, so that particles still fall down in the
        // world when the object is turned.
        gravity = transform()->InverseTransformDirection(gravity);
    }
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        if (colorOverLifetime.enabled)
            p.color = p.startColor * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, t);
        if (sizeOverLifetime.enabled)
            p.size = p.startSize * Mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (state_ == State::Paused) return;
    const float dt = std::max(deltaTime, 0.0f) * main.simulationSpeed;
    // Aging comes before emission, so particles born in this step are not aged by it.
    Age(dt);

    if (state_ == State::Playing && emitting_) {
        float step = dt;
        if (delayLeft_ > 0.0f) {
            // A delay of 0.05 with steps of 0.02 takes two whole steps and half of the third,
            // whose remaining 0.01 goes to emission.
            const float waited = std::min(delayLeft_, step);
            delayLeft_ -= waited;
            step -= waited;
        }
        const float duration = std::max(main.duration, 1e-3f);
        // One step may cross the end of a cycle: from 4.9 in a 5 second loop, a step of 0.3 emits
        // for 0.1, wraps to 0 and goes on for 0.2.
        while (step > 0.0f && emitting_) {
            const float from = time_;
            const float to = std::min(from + step, duration);
            if (to <= from) break;  // a step too small to move the clock
            if (emission.enabled) {
                emitCarry_ += emission.rateOverTime * (to - from);
                const int n = static_cast<int>(emitCarry_);
                // The fraction is carried over: at 10 per second and steps of 0.04, each step adds
                // 0.4, so the third reaches 1.2, emits one and keeps 0.2.
                emitCarry_ -= static_cast<float>(n);
                Emit(n);
                FireBursts(from, to);
            }
            step -= to - from;
            time_ = to;
            if (time_ >= duration) {
                if (main.loop) {
                    time_ = 0.0f;
                } else {
                    emitting_ = false;
                }
            }
        }
    }

    if (state_ == State::Playing && !emitting_ && particles_.empty()) {
        state_ = State::Stopped;
        stopActionDue_ = true;
    }
    // Comes last, as the action may switch off or destroy the object. A Stop call ends here too,
    // in the first unpaused Simulate that finds no particles left.
    if (state_ == State::Stopped && stopActionDue_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
    stopActionDue_ = false;
    if (!gameObject()) return;
    switch (main.stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case StopAction::Destroy:
            Object::Destroy(gameObject());
            break;
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (main.simulationSpace == SimulationSpace::World || !transform()) return particle.position;
    return transform()->TransformPoint(particle.position);
}

}  // namespace bw
