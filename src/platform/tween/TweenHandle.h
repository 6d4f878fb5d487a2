#pragma once
// A handle to one tween (or sequence) of the current engine's TweenSystem.
//
// A handle is a small value (slot index + generation). Once its tween has ended (completed,
// killed, or its target destroyed) the handle reads "not active" for good, and every call
// on it is a harmless no-op, also after the slot was reused by another tween.
//
// Settings return the handle, so they chain:
//   Tween::Move(transform, target, 1.0f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo)
//       .OnComplete([this] { Arrive(); });
// Settings that shape the timeline (SetDelay, SetLoops, SetSpeedBased, SetRelative, From)
// apply only before the tween starts and before it is put in a sequence; later calls are
// ignored with a warning. The others may be changed at any time.
//
// Callbacks (each replaces the previous one of its kind):
//   OnStart         once, at the first update after the delay, right after the start value
//                   is captured
//   OnUpdate        after every update that moved the value
//   OnStepComplete  at the end of every loop (the value is then at that loop's end)
//   OnComplete      after the last loop, or when completed by hand; never for endless
//                   tweens playing on their own
//   OnKill          whenever the tween ends (after OnComplete when it completes)
// A tween whose target was destroyed ends quietly: no callback at all. IsActive still reads
// true inside OnComplete and false inside OnKill.
//
// Tweens inside a sequence are driven by it: control them through the sequence (calls to
// Kill, Complete, Pause or Play on a child are ignored with a warning).

#include <cstdint>

#include "platform/tween/TweenTypes.h"

namespace Platform {

class Object;
class TweenSystem;

class TweenHandle {
public:
    TweenHandle() = default;

    // Settings.
    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetEase(EaseFunction curve) const;
    // loops: how many times to play (−1 endless, 0 counts as 1).
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Seconds to wait before starting; waited once, not per loop.
    TweenHandle SetDelay(float seconds) const;
    // The duration argument was a speed in units (degrees for rotations) per second: the
    // real duration is distance / speed, fixed when the tween starts. Sequences ignore it
    // in their children. Punches have no distance and ignore it.
    TweenHandle SetSpeedBased(bool speedBased = true) const;
    // The end value is an offset from the start value. Rotations given as Euler angles add
    // them to the start angles; a rotation given as a quaternion is composed as start × given
    // (about the start rotation's own axes).
    TweenHandle SetRelative(bool relative = true) const;
    // Plays from the given value to the current one: the current value is read and the
    // target jumps to the given value at once (relative: current + given). Value and
    // rotation tweens only.
    TweenHandle From(bool relative = false) const;
    // Multiplies this tween's steps; 0 freezes it.
    TweenHandle SetTimeScale(float scale) const;
    // true: advance on unscaled time, ignoring the game's time scale (this tween's own
    // time scale still applies).
    TweenHandle SetUpdate(bool ignoreTimeScale) const;
    // Rounds floats and vector components to whole numbers.
    TweenHandle SetSnapping(bool snapping = true) const;
    // The object this tween animates, for Tween::Kill(target) and friends; when it is
    // destroyed the tween ends quietly. Transform shortcuts set it themselves.
    TweenHandle SetTarget(Object& target) const;

    TweenHandle OnStart(TweenCallback callback) const;
    TweenHandle OnUpdate(TweenCallback callback) const;
    TweenHandle OnStepComplete(TweenCallback callback) const;
    TweenHandle OnComplete(TweenCallback callback) const;
    TweenHandle OnKill(TweenCallback callback) const;

    // Control.
    // Ends the tween. Without completing, the target keeps its current value; completing
    // first jumps to the end value (see Complete).
    void Kill(bool complete = false) const;
    // Jumps to the end of the last loop (endless tweens: of the loop being played), runs
    // OnStart if it never ran, then OnComplete and OnKill. A sequence's items passed on
    // the way fire their callbacks.
    void Complete() const;
    void Pause() const;
    void Play() const;

    // Queries.
    bool IsActive() const;
    // Active and not paused; a tween waiting out its delay is playing.
    bool IsPlaying() const;
    // Seconds played since the delay ended (includeLoops: over all loops, else in this one).
    float Elapsed(bool includeLoops = true) const;
    // One loop's duration, or all loops' (infinity for endless tweens). A speed-based tween
    // reads 0 until it has started.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

protected:
    TweenHandle(std::uint32_t index, std::uint32_t generation)
        : _index(index), _generation(generation) {}

    // The slot of this handle's tween in the current system, or kNoSlot.
    std::uint32_t Resolve(TweenSystem*& system) const;

private:
    friend class TweenSystem;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;  // 0 never names a tween
};

// A handle to a sequence. Items are placed on the sequence's timeline while it is being
// built; once it has started (or been nested in another sequence) it can no longer be
// changed. A tween can be put in one sequence only, and only before it has started. A
// child's delay shifts it on the timeline; an endless child plays one loop.
//   Append          after the current end
//   Join            at the start time of the previous Append, Join or Insert
//   Insert          at an absolute time
//   AppendInterval  adds a gap at the end; PrependInterval shifts everything later
//   AppendCallback / InsertCallback  fire when the playhead passes their time, in either
//                   direction (a yoyo's backward legs pass them again)
// The sequence's own loops and easing apply to its whole timeline (incremental loops
// restart). If a child's target is destroyed, the whole sequence ends quietly.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    SequenceHandle Append(TweenHandle tween) const;
    SequenceHandle Join(TweenHandle tween) const;
    SequenceHandle Insert(float atSeconds, TweenHandle tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(TweenCallback callback) const;
    SequenceHandle InsertCallback(float atSeconds, TweenCallback callback) const;

private:
    friend class TweenSystem;
    SequenceHandle(std::uint32_t index, std::uint32_t generation)
        : TweenHandle(index, generation) {}
};

}  // namespace Platform
