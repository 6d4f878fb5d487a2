#pragma once
// A CPU particle emitter and simulation, drawn by the backend as camera-facing quads.
//
// Life cycle: Play starts a cycle of `duration` seconds (again and again when looping)
// during which particles are emitted at rateOverTime per second plus each burst once per
// cycle at its time. Stop ends the emission; the particles already out live on until
// their lifetime is over, and the system stays "playing" until the last one dies (or
// until Stop clears them at once). A non-looping system stops emitting at the end of its
// cycle and then ends the same way. Pause freezes everything; Play resumes.
// Play/Stop/Pause/Clear act on the particle systems of the child objects too unless told
// otherwise. playOnAwake plays each time the system is enabled; disabling it stops and
// clears it.
//
// Simulation runs in LateUpdate on scaled time (so a paused game freezes particles),
// after the frame's movement: new particles are born at the emitter's current place.
// Each frame the live particles age and move first (gravity is 9.81 m/s² down, times
// gravityModifier), then the new ones are born at age 0. A particle dies in the frame its
// age reaches its lifetime. At most maxParticles live at once; emission beyond that is
// dropped.
//
// Randomness (directions and birth places) comes from the system's own Platform::Random,
// reseeded at every Play from a stop with main.randomSeed, or when that is 0 with a seed
// taken from the system's instance id (repeatable for a given order of creation).
// Particles are stored in the simulation space: world positions in World, the emitter's
// local frame in Local (WorldPosition converts).

#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

enum class ParticleSimulationSpace { Local = 0, World = 1 };
inline constexpr EnumName kParticleSimulationSpaceNames[] = {
    {"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}};
constexpr EnumNames EnumFieldNames(ParticleSimulationSpace) {
    return kParticleSimulationSpaceNames;
}

enum class ParticleSystemStopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };
// Cone: directions within `angle` degrees of the emitter's forward (+z), born on a disc
// of `radius` across it. Sphere: every direction, born inside a ball of `radius`.
enum class ParticleShapeKind { Cone = 0, Sphere = 1 };
inline constexpr EnumName kParticleShapeKindNames[] = {{"Cone", ParticleShapeKind::Cone},
                                                       {"Sphere", ParticleShapeKind::Sphere}};
constexpr EnumNames EnumFieldNames(ParticleShapeKind) {
    return kParticleShapeKindNames;
}

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;

    void Reflect(FieldVisitor& visitor);
};

struct ParticleMainModule {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor;
    float gravityModifier = 0;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int randomSeed = 0;

    void Reflect(FieldVisitor& visitor);
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    void Reflect(FieldVisitor& visitor);
};

struct ParticleShapeModule {
    ParticleShapeKind shape = ParticleShapeKind::Cone;
    float angle = 25;  // degrees, cone only; kept below 90
    float radius = 0;

    void Reflect(FieldVisitor& visitor);
};

struct Particle {
    Vector3 position{0, 0, 0};  // in the simulation space
    Vector3 velocity{0, 0, 0};
    Color color;
    float size = 1;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Renderer {
public:
    ParticleMainModule& main() { return _main; }
    const ParticleMainModule& main() const { return _main; }
    ParticleEmissionModule& Emission() { return _emission; }
    ParticleShapeModule& Shape() { return _shape; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every live particle; emission goes on as before.
    void Clear(bool withChildren = true);
    // Births `count` particles now, whatever the state; a stopped system plays them out.
    void Emit(int count);
    // Advances the system by `deltaTime` seconds; what LateUpdate does with the frame's time.
    void Simulate(float deltaTime);

    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }
    bool IsEmitting() const { return _state == State::Playing && _emitting; }
    // Playing, paused, or with particles still alive.
    bool IsAlive() const { return _state != State::Stopped || !_particles.empty(); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(_time); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    Vector3 WorldPosition(const Particle& particle) const;

    Bounds GetBounds() const override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(FieldVisitor& visitor) override;

private:
    enum class State { Stopped, Playing, Paused };

    template <typename Action>
    static void ForEachInSubtree(Transform& at, Action& action);
    template <typename Action>
    void ForSelfAndChildren(bool withChildren, Action action);
    void ReserveForPeak();
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void AgeAndMove(float deltaTime);
    void EmitOverTime(float deltaTime);
    void EmitBursts(double from, double to);
    void Spawn(int count);
    void Reseed();

    ParticleMainModule _main;
    ParticleEmissionModule _emission;
    ParticleShapeModule _shape;

    State _state = State::Stopped;
    bool _emitting = false;
    double _time = 0;
    double _rateCarry = 0;  // fractional particles owed by rateOverTime
    std::vector<Particle> _particles;
    Random _random{1};
};

inline const Platform::ComponentType<ParticleSystem> kParticleSystemComponentType{"ParticleSystem"};

}  // namespace Platform
