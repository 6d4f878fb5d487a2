/*
 * Simulates particles on the CPU in steps of deltaTime. LateUpdate feeds Simulate, which ages and
 * moves the live particles, lets the rate and the bursts add new ones through Spawn, and then
 * stops a system that neither emits nor holds particles. _state and _emitting together tell the
 * phases apart: Playing without _emitting means the remaining particles are playing out. The
 * public controls can reach child systems through one subtree walk, while OnEnable and OnDisable
 * act on this system alone.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Platform {
namespace {

// Cycle times are summed in double from float steps; a burst "exactly" on a frame
// boundary must land in one frame only.
constexpr double kTimeTolerance = 1e-6;
// Ages are floats summed frame by frame, which drifts by a few microseconds a second.
constexpr float kLifeTolerance = 1e-4f;
constexpr float kGravity = 9.81f;
// The tangent grows without bound towards 90 degrees; at 89 it is about 57.3, so the spread in
// Spawn stays finite.
constexpr float kMaxConeAngle = 89.0f;
// Keeps the cycle length above zero, because Simulate takes a remainder by it and ReserveForPeak
// divides by it.
constexpr float kMinDuration = 1e-3f;
constexpr std::uint32_t kSeedMixer = 2654435761u;  // Knuth's multiplicative hash

}  // namespace

void ParticleBurst::Reflect(FieldVisitor& visitor) {
    Field(visitor, "time", time);
    Field(visitor, "count", count);
}

void ParticleMainModule::Reflect(FieldVisitor& visitor) {
    Field(visitor, "duration", duration);
    Field(visitor, "loop", loop);
    Field(visitor, "playOnAwake", playOnAwake);
    Field(visitor, "startLifetime", startLifetime);
    Field(visitor, "startSpeed", startSpeed);
    Field(visitor, "startSize", startSize);
    Field(visitor, "startColor", startColor);
    Field(visitor, "gravityModifier", gravityModifier);
    Field(visitor, "maxParticles", maxParticles);
    Field(visitor, "simulationSpace", simulationSpace);
    Field(visitor, "randomSeed", randomSeed);
}

void ParticleEmissionModule::Reflect(FieldVisitor& visitor) {
    Field(visitor, "enabled", enabled);
    Field(visitor, "rateOverTime", rateOverTime);
    Field(visitor, "bursts", bursts);
}

void ParticleShapeModule::Reflect(FieldVisitor& visitor) {
    Field(visitor, "shape", shape);
    Field(visitor, "angle", angle);
    Field(visitor, "radius", radius);
}

template <typename Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // Depth-first over the whole subtree, inactive objects included, without gathering
    // first: the actions change no object or component.
    ForEachInSubtree(GetTransform(), action);
}

// An object with several particle systems has each of them acted on. The action is passed by
// reference, so one instance serves the whole walk.
template <typename Action>
void ParticleSystem::ForEachInSubtree(Transform& at, Action& action) {
    for (const auto& component : at.GetGameObject().Components()) {
        if (auto* system = ComponentCast<ParticleSystem>(component.get()))
            action(*system);
    }
    for (Transform* child : at.Children())
        ForEachInSubtree(*child, action);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren,
                       [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // A stopped system is left alone; marking it Paused would make the next Play resume it
        // instead of starting a cycle.
        if (system._state == State::Playing)
            system._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // The state is left as it is; if the system was playing without emitting, the next Simulate
    // step finds it empty and stops it.
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::PlaySelf() {
    // Resuming keeps _time, _rateCarry and _emitting, so a system paused while playing out its
    // last particles does not start emitting again.
    if (_state == State::Paused) {
        _state = State::Playing;
        return;
    }
    if (_state == State::Playing && _emitting)
        return;
    // A system still playing out after Stop begins a new cycle but carries on its random sequence;
    // only a full stop reseeds.
    if (_state == State::Stopped)
        Reseed();
    _state = State::Playing;
    _emitting = true;
    _time = 0;
    _rateCarry = 0;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    _emitting = false;
    _time = 0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
        _particles.clear();
    // A paused system that still holds particles goes to Playing here, as Simulate would otherwise
    // leave them frozen.
    _state = _particles.empty() ? State::Stopped : State::Playing;
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
    // Simulate skips stopped systems, so the state must change for these particles to age. With
    // _emitting off no cycle starts, and the system stops again after the last one dies.
    if (_state == State::Stopped && !_particles.empty()) {
        _state = State::Playing;
        _emitting = false;
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (_state != State::Playing || deltaTime <= 0)
        return;
    AgeAndMove(deltaTime);
    if (_emitting) {
        double duration = std::max(_main.duration, kMinDuration);
        double from = _time;
        double to = _time + deltaTime;
        EmitOverTime(deltaTime);
        if (to + kTimeTolerance < duration) {
            EmitBursts(from, to);
            _time = to;
        } else if (_main.loop) {
            // The step crosses the end of the cycle, so the burst window is split. With duration
            // 5, _time 4.99 and a step of 0.02, bursts in [4.99, 5) fire first, then those in [0,
            // 0.01), and _time becomes 0.01.
            EmitBursts(from, duration);
            // The tolerance lets a step end just short of duration and still wrap; the difference
            // is then slightly negative and is clamped to 0.
            double next = std::max(0.0, std::fmod(to - duration, duration));
            EmitBursts(0, next);
            _time = next;
        } else {
            EmitBursts(from, duration);
            _emitting = false;
            _time = duration;
        }
    }
    if (!_emitting && _particles.empty())
        _state = State::Stopped;
}

void ParticleSystem::AgeAndMove(float deltaTime) {
    Vector3 gravity(0, -kGravity * _main.gravityModifier, 0);
    // Local particles live in the emitter's frame, so gravity is turned into it to keep pulling
    // down in the world when the emitter is rotated.
    if (_main.simulationSpace == ParticleSimulationSpace::Local)
        gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        // The move uses the velocity already changed in this step: at rest, with gravityModifier 1
        // and a step of 0.1, velocity becomes -0.981 and the particle drops 0.0981.
        particle.velocity += gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) {
        return particle.age + kLifeTolerance >= particle.lifetime;
    });
}

void ParticleSystem::EmitOverTime(float deltaTime) {
    if (!_emission.enabled || _emission.rateOverTime <= 0)
        return;
    // The fraction is carried over so that low rates still emit. At 10 per second and steps of
    // 0.016 each frame adds 0.16; the seventh reaches 1.12, births one particle and keeps 0.12.
    _rateCarry += static_cast<double>(_emission.rateOverTime) * deltaTime;
    int due = static_cast<int>(std::floor(_rateCarry + kTimeTolerance));
    // The tolerance can round a carry just under a whole number up, which would leave a tiny
    // negative remainder.
    _rateCarry = std::max(0.0, _rateCarry - due);
    Spawn(due);
}

// Bursts whose time lies in [from, to).
void ParticleSystem::EmitBursts(double from, double to) {
    if (!_emission.enabled)
        return;
    for (const ParticleBurst& burst : _emission.bursts) {
        // Both ends shift by the same tolerance, so neighbouring windows neither overlap nor leave
        // a gap. A burst timed exactly at `to` waits for the window that starts there.
        if (burst.time >= from - kTimeTolerance && burst.time < to - kTimeTolerance)
            Spawn(burst.count);
    }
}

void ParticleSystem::Spawn(int count) {
    const Transform& emitter = GetTransform();
    bool world = _main.simulationSpace == ParticleSimulationSpace::World;
    // Directions are built with z = 1, so a sideways offset of tan(angle) lies exactly on the
    // cone's edge: 45 degrees gives a spread of 1.
    float spread = std::tan(Mathf::Clamp(_shape.angle, 0.0f, kMaxConeAngle) * Mathf::Deg2Rad);
    // The limit is checked before each birth, so a burst of 10 with 995 of 1000 alive adds 5. A
    // zero or negative count adds none.
    for (int i = 0; i < count && ParticleCount() < _main.maxParticles; ++i) {
        Vector3 direction;
        Vector3 place;
        if (_shape.shape == ParticleShapeKind::Sphere) {
            direction = _random.OnUnitSphere();
            place = _random.InsideUnitSphere() * _shape.radius;
        } else {
            Vector2 tilt = _random.InsideUnitCircle() * spread;
            direction = Mathf::Normalized(Vector3(tilt.x, tilt.y, 1));
            Vector2 disc = _random.InsideUnitCircle() * _shape.radius;
            place = Vector3(disc.x, disc.y, 0);
        }
        // Converting at birth detaches the particle from later emitter movement; in Local space it
        // stays in the emitter's frame and follows it.
        if (world) {
            place = emitter.TransformPoint(place);
            direction = emitter.TransformDirection(direction);
        }
        Particle particle;
        particle.position = place;
        particle.velocity = direction * _main.startSpeed;
        particle.color = _main.startColor;
        particle.size = _main.startSize;
        // Copied at birth, so later changes to the main module affect new particles only.
        particle.lifetime = _main.startLifetime;
        _particles.push_back(particle);
    }
}

void ParticleSystem::Reseed() {
    auto seed = static_cast<std::uint32_t>(_main.randomSeed);
    if (seed == 0)
        seed = static_cast<std::uint32_t>(GetInstanceID()) * kSeedMixer;
    _random.SetSeed(seed);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (_main.simulationSpace == ParticleSimulationSpace::World)
        return particle.position;
    return GetTransform().TransformPoint(particle.position);
}

Bounds ParticleSystem::GetBounds() const {
    if (_particles.empty())
        return Renderer::GetBounds();
    // Starts at a real particle, so the world origin is not drawn into the box.
    Bounds box{WorldPosition(_particles.front()), Vector3(0)};
    float largest = 0;
    for (const Particle& particle : _particles) {
        box.Encapsulate(WorldPosition(particle));
        largest = std::max(largest, particle.size);
    }
    // The box so far covers centres only; the largest size makes room for the quads around them.
    box.Expand(largest);
    return box;
}

void ParticleSystem::OnEnable() {
    ReserveForPeak();
    // Child systems are left out, since each has its own playOnAwake.
    if (_main.playOnAwake)
        Play(false);
}

// Room for as many particles as can live at once: what the rate lays over one lifetime,
// plus every burst of the cycles a particle can outlive, at most maxParticles. A pooled
// effect played again then allocates nothing.
void ParticleSystem::ReserveForPeak() {
    const double lifetime = std::max(0.0f, _main.startLifetime);
    const double duration = std::max(_main.duration, kMinDuration);
    double peak = _emission.rateOverTime * lifetime + 1;
    double perCycle = 0;
    for (const ParticleBurst& burst : _emission.bursts)
        perCycle += std::max(0, burst.count);
    // With the default rate 10, lifetime 5 and a looping duration of 5, the rate part is 51 and
    // cycles is 2; a single burst of 30 adds 60, so 111 places are reserved.
    const double cycles = _main.loop ? std::ceil(lifetime / duration) + 1 : 1;
    peak += perCycle * cycles;
    _particles.reserve(static_cast<std::size_t>(
        std::min(peak, static_cast<double>(std::max(0, _main.maxParticles)))));
}

void ParticleSystem::OnDisable() {
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    Field(visitor, "main", _main);
    Field(visitor, "emission", _emission);
    Field(visitor, "shape", _shape);
}

}  // namespace Platform
