#pragma once
// The engine system that owns and plays every tween of an engine.
//
// Game code rarely touches it: the static entry points of Tween and the TweenHandle
// methods reach the current engine's system, which is added to the engine when the first
// tween is created. One system per engine. Adding a system while the engine walks its
// systems is not safe, so when the first tween may be created from inside another system's
// phase (a trigger callback during the physics step, a UI event), add it up front:
//   engine.AddSystem<TweenSystem>(engine.time());
//
// Frame contract (engine phase AfterRoutines):
//   - A tween created before this phase of a frame is first updated in it; one created
//     later in the frame, or from a tween callback, in the next frame. Its first update
//     advances it by that frame's whole step.
//   - The start value is captured at the tween's first update after its delay (From
//     tweens capture it when From is called). Inside a sequence, a child captures it when
//     the sequence's playhead first reaches it, so it starts where the previous item ended.
//   - Tweens are updated in creation order, so of two tweens on one value the later wins.
//   - A tween that ended (completed, killed, target destroyed) reads inactive at once and
//     is reclaimed at the end of the next update; its slot is then reused by later tweens
//     without touching the heap.
//   - Step per tween: (scaled or unscaled frame step) × system time scale × tween time scale.
//   - Loop ends are detected with a tolerance of 1e-6 s, so that a 1 s tween stepped at
//     1/60 s ends after exactly 60 frames.
//
// At engine shutdown every tween is dropped without callbacks.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenStorage.h"

namespace Platform {

class TweenSystem : public EngineSystem {
public:
    explicit TweenSystem(const TimeState& time);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The current engine's system, added to that engine if it has none yet.
    static TweenSystem& Instance();
    // The current system, or null when none was made (no tween was ever created).
    static TweenSystem* TryCurrent();

    void AfterRoutines() override;
    void OnShutdown() override;

    // Advances every playing tween by one frame of the given steps. The engine calls it
    // through AfterRoutines; calling it from inside a tween callback is a programmer error.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Multiplies the steps of every tween (default 1).
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // Top-level tweens and sequences that have not ended (children are not counted).
    int ActiveCount() const;
    // Slots ever made, in use or free.
    int PoolSize() const { return static_cast<int>(_cores.Size()); }

private:
    friend class Tween;
    friend class TweenHandle;
    friend class SequenceHandle;
    using Core = TweenDetail::Core;
    using Cold = TweenDetail::Cold;
    enum class Callback { Start, Update, StepComplete, Complete, Kill };

    // ---- slots (TweenSystem.cpp)
    std::uint32_t Allocate(bool forSequence = false);
    void Release(std::uint32_t index);
    std::uint32_t Find(const TweenHandle& handle) const;
    TweenHandle HandleOf(std::uint32_t index) const;
    std::uint32_t RootOf(std::uint32_t index) const;
    bool Alive(std::uint32_t index) const;
    bool TargetAlive(std::uint32_t index) const;
    TweenDetail::Callbacks& CallbacksOf(std::uint32_t index);
    void Compact();

    // ---- creation (TweenSystem.cpp)
    TweenHandle CreateValue(TweenDetail::ValueType type, TweenDetail::Motion motion,
                            const TweenDetail::Value& end, float duration,
                            TweenDetail::Getter getter, TweenDetail::Setter setter);
    SequenceHandle CreateSequence();
    TweenHandle CreateDelay(float seconds);
    void SetTarget(std::uint32_t index, Object& target);
    void SetPath(std::uint32_t index, std::span<const Vector3> points);
    void ApplyFrom(std::uint32_t index, bool relative);

    // ---- control and queries (TweenSystem.cpp)
    void Kill(std::uint32_t index, bool complete);
    void Complete(std::uint32_t index);
    void Die(std::uint32_t index);
    int KillTarget(const Object& target, bool complete);
    void KillAll(bool complete);
    std::vector<TweenHandle> TweensOf(const Object& target) const;
    bool IsTweening(const Object& target) const;
    bool TargetMatches(std::uint32_t index, const Object& target) const;

    // ---- playback (TweenPlayback.cpp)
    void Advance(std::uint32_t index, Core& core, float step);
    void AdvanceSlow(std::uint32_t index, Core& core);
    bool Startup(std::uint32_t index, bool quiet);
    void ResolveSpeed(std::uint32_t index);
    bool PlayForward(std::uint32_t index, int loop, double position, bool quiet);
    void Finish(std::uint32_t index);
    bool Render(std::uint32_t index, bool quiet);
    void RenderValue(std::uint32_t index, Core& core);
    float Eased(std::uint32_t index, const Core& core, float t);
    bool Fire(std::uint32_t index, Callback which);

    // ---- sequences (TweenSequence.cpp)
    bool CanEdit(std::uint32_t sequence) const;
    void InsertChild(std::uint32_t sequence, double at, const TweenHandle& child);
    void InsertCallback(std::uint32_t sequence, double at, TweenCallback callback);
    void InsertItem(std::uint32_t sequence, const TweenDetail::SequenceItem& item);
    void ShiftItems(std::uint32_t sequence, double seconds);
    bool RenderSequence(std::uint32_t index, const Core& core, bool quiet);
    bool MoveSequence(std::uint32_t index, double to, bool quiet);
    bool MoveItem(std::uint32_t sequence, const TweenDetail::SequenceItem& item, double from,
                  double to, bool quiet);
    bool GotoChild(std::uint32_t child, double local, bool forward, bool quiet);
    bool RewindSequence(std::uint32_t index);

    const TimeState& _time;
    TweenDetail::PagedArray<Core> _cores;
    TweenDetail::PagedArray<TweenDetail::Setter> _setters;
    TweenDetail::PagedArray<Cold> _colds;
    TweenDetail::PagedArray<TweenDetail::Callbacks> _callbacks;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _freeSequenceSlots;  // free slots that kept item storage
    std::vector<std::uint32_t> _freeCallbacks;
    std::vector<std::uint32_t> _active;  // top-level tweens by creation order
    float _timeScale = 1;
    bool _updating = false;
    bool _needsCompaction = false;
};

}  // namespace Platform
