/*
 * Turns handle calls into edits and reads of the tween's slot in the current TweenSystem. Each
 * call resolves the handle again, so a handle whose tween is gone is harmless: settings and
 * controls do nothing and queries return zero or false. Settings that shape the timeline are
 * refused with a warning once the tween has started or sits in a sequence, while easing, time
 * scale, snapping and callbacks stay open to change. Sequence calls first ask the system whether
 * the sequence can be edited, then place children at times in its timeline. Settings return the
 * same handle so that calls chain.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"

namespace Platform {
using namespace TweenDetail;

namespace {

// Timeline settings only make sense before the start and outside sequences (whose layout
// was fixed when the child was placed).
bool CanShape(const Core& core, const char* setting) {
    // Nested is tested apart from Started because a child is locked as soon as it is placed, even
    // if its sequence has not begun to play.
    if (core.state == State::Nested || (core.flags & Flag::Started)) {
        Debug::LogWarning(std::string(setting) +
                          " ignored: the tween has started or is inside a sequence.");
        return false;
    }
    return true;
}

}  // namespace

// Sets `system` on every path, to null when there is no current system, and returns kNoSlot then.
// Callers must test the index before they touch `system`; the conditions below rely on && stopping
// there. The index is for use within the call and is not kept, as slots are reclaimed.
std::uint32_t TweenHandle::Resolve(TweenSystem*& system) const {
    system = TweenSystem::TryCurrent();
    return system ? system->Find(*this) : kNoSlot;
}

// ---- settings ----------------------------------------------------------------------------

TweenHandle TweenHandle::SetEase(Ease ease) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        Core& core = system->_cores[index];
        core.ease = ease;
        // The flag and the stored curve change together: clearing the flag goes back to the named
        // ease, and the reset drops the curve with whatever it captured.
        core.flags &= ~Flag::CustomEase;
        system->_colds[index].customEase.Reset();
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(EaseFunction curve) const {
    TweenSystem* system;
    // An empty curve is ignored and the present easing stays, so the CustomEase flag is not set
    // here without a curve to call.
    if (const std::uint32_t index = Resolve(system); index != kNoSlot && curve) {
        system->_colds[index].customEase = std::move(curve);
        system->_cores[index].flags |= Flag::CustomEase;
    }
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        Core& core = system->_cores[index];
        if (CanShape(core, "SetLoops")) {
            // Any negative count becomes -1, the endless marker that Duration reports as infinity,
            // and 0 is raised to 1. So -5 loops forever and 0 plays once.
            core.loops = loops < 0 ? -1 : std::max(loops, 1);
            core.loopType = type;
        }
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        Core& core = system->_cores[index];
        if (CanShape(core, "SetDelay")) {
            system->_colds[index].delay = std::max(0.0f, seconds);
            // A delay is a negative start position: SetDelay(2) puts the tween at -2 and time has
            // to climb to 0 first. Elapsed clamps this part away. Negative delays count as 0.
            core.position = -system->_colds[index].delay;
        }
    }
    return *this;
}

// While the flag is set, Duration answers 0, since the playing time then depends on the distance
// to cover and not on the stored number alone.
TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        Core& core = system->_cores[index];
        if (CanShape(core, "SetSpeedBased")) {
            if (speedBased)
                core.flags |= Flag::SpeedBased;
            else
                core.flags &= ~Flag::SpeedBased;
        }
    }
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        Core& core = system->_cores[index];
        // Captured but not Started is the state From leaves behind. The end values were settled
        // with the old Relative flag, so changing it now would come too late. This is tested
        // before CanShape to give the more precise warning.
        if ((core.flags & Flag::Captured) && !(core.flags & Flag::Started)) {
            Debug::LogWarning("SetRelative ignored: call it before From.");
        } else if (CanShape(core, "SetRelative")) {
            if (relative)
                core.flags |= Flag::Relative;
            else
                core.flags &= ~Flag::Relative;
        }
    }
    return *this;
}

TweenHandle TweenHandle::From(bool relative) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        const Core& core = system->_cores[index];
        // A second From would work on values that the first has already captured. Once the tween
        // has started, this test fails and CanShape gives its own warning instead.
        if ((core.flags & Flag::Captured) && !(core.flags & Flag::Started))
            Debug::LogWarning("From ignored: it was called already.");
        else if (CanShape(core, "From"))
            system->ApplyFrom(index, relative);
    }
    return *this;
}

// Allowed at any time, also while playing or inside a sequence. Negative scales are stored as 0,
// which stands still and does not run backwards.
TweenHandle TweenHandle::SetTimeScale(float scale) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        system->_colds[index].timeScale = std::max(0.0f, scale);
        // The flag marks a scale other than 1, so it must be kept in step with timeScale: a scale
        // written without it would not be marked as the tween's own.
        if (scale == 1.0f)
            system->_cores[index].flags &= ~Flag::OwnTimeScale;
        else
            system->_cores[index].flags |= Flag::OwnTimeScale;
    }
    return *this;
}

// Not guarded by CanShape, so the clock can be switched on a running tween; the position reached
// so far is not touched.
TweenHandle TweenHandle::SetUpdate(bool ignoreTimeScale) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        Core& core = system->_cores[index];
        if (ignoreTimeScale)
            core.flags |= Flag::Unscaled;
        else
            core.flags &= ~Flag::Unscaled;
    }
    return *this;
}

// Takes effect at the next evaluation, because the flag is read each time a value is computed.
// Setting it also sends plain lerps through the general evaluation, where the rounding is done.
TweenHandle TweenHandle::SetSnapping(bool snapping) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        Core& core = system->_cores[index];
        if (snapping)
            core.flags |= Flag::Snapping;
        else
            core.flags &= ~Flag::Snapping;
    }
    return *this;
}

TweenHandle TweenHandle::SetTarget(Object& target) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot)
        system->SetTarget(index, target);
    return *this;
}

// ---- callbacks ---------------------------------------------------------------------------

TweenHandle TweenHandle::OnStart(TweenCallback callback) const {
    // There is one callback per event: a later call replaces the earlier one, and an empty
    // callback removes it. The same holds for the other events below.
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot)
        system->CallbacksOf(index).onStart = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(TweenCallback callback) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        // The flag in Core mirrors whether a callback is stored, so both must change together. The
        // test has to come before the move below, which leaves `callback` in an unspecified state.
        if (callback)
            system->_cores[index].flags |= Flag::HasOnUpdate;
        else
            system->_cores[index].flags &= ~Flag::HasOnUpdate;
        system->CallbacksOf(index).onUpdate = std::move(callback);
    }
    return *this;
}

TweenHandle TweenHandle::OnStepComplete(TweenCallback callback) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot)
        system->CallbacksOf(index).onStepComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnComplete(TweenCallback callback) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot)
        system->CallbacksOf(index).onComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnKill(TweenCallback callback) const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot)
        system->CallbacksOf(index).onKill = std::move(callback);
    return *this;
}

// ---- control -----------------------------------------------------------------------------

void TweenHandle::Kill(bool complete) const {
    // Safe to repeat with an old handle: once the tween is gone the handle no longer resolves and
    // the call does nothing.
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot)
        system->Kill(index, complete);
}

void TweenHandle::Complete() const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot)
        system->Complete(index);
}

void TweenHandle::Pause() const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        State& state = system->_cores[index].state;
        // A child has no playing state of its own to stop, as its state is Nested and must remain
        // so. A tween in a state other than Playing is left as it is.
        if (state == State::Nested)
            Debug::LogWarning("Pause ignored: pause the sequence instead.");
        else if (state == State::Playing)
            state = State::Paused;
    }
}

void TweenHandle::Play() const {
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot) {
        State& state = system->_cores[index].state;
        if (state == State::Nested)
            Debug::LogWarning("Play ignored: play the sequence instead.");
        else if (state == State::Paused)
            state = State::Playing;
    }
}

// ---- queries -----------------------------------------------------------------------------

bool TweenHandle::IsActive() const {
    TweenSystem* system;
    return Resolve(system) != kNoSlot;
}

bool TweenHandle::IsPlaying() const {
    TweenSystem* system;
    const std::uint32_t index = Resolve(system);
    // Asks the root because a child in a sequence is Nested itself: it counts as playing while the
    // outermost sequence plays.
    return index != kNoSlot && system->_cores[system->RootOf(index)].state == State::Playing;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    TweenSystem* system;
    const std::uint32_t index = Resolve(system);
    if (index == kNoSlot)
        return 0.0f;
    const Core& core = system->_cores[index];
    // The position is negative during a delay, so a waiting tween reports 0.
    double elapsed = std::max(0.0, core.position);
    // The position counts within the current loop. With a duration of 1.5, two loops done and
    // position 0.5, the total is 3.5 seconds. The sum is kept in double and narrowed at the end.
    if (includeLoops)
        elapsed += static_cast<double>(core.completedLoops) * core.duration;
    return static_cast<float>(elapsed);
}

float TweenHandle::Duration(bool includeLoops) const {
    TweenSystem* system;
    const std::uint32_t index = Resolve(system);
    if (index == kNoSlot)
        return 0.0f;
    const Core& core = system->_cores[index];
    // Comes before the loop handling, so a speed-based tween reports 0 even when it loops forever.
    if (core.flags & Flag::SpeedBased)
        return 0.0f;
    if (!includeLoops)
        return core.duration;
    // Must be tested before the product, which would be negative for the endless marker -1. Three
    // loops of 2 seconds give 6. The delay is not included.
    if (core.loops < 0)
        return std::numeric_limits<float>::infinity();
    return core.duration * static_cast<float>(core.loops);
}

int TweenHandle::CompletedLoops() const {
    TweenSystem* system;
    const std::uint32_t index = Resolve(system);
    return index == kNoSlot ? 0 : system->_cores[index].completedLoops;
}

// ---- sequences ---------------------------------------------------------------------------

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
    // Starts the tween at the sequence's present end, which is its duration so far. The edit check
    // guards this and all the other sequence calls.
    TweenSystem* system;
    if (const std::uint32_t index = Resolve(system); index != kNoSlot && system->CanEdit(index))
        system->InsertChild(index, system->_cores[index].duration, tween);
    return *this;
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
    TweenSystem* system;
    // Uses the recorded lastInsert time in place of the end, so the tween runs alongside the
    // latest one and not after it.
    if (const std::uint32_t index = Resolve(system); index != kNoSlot && system->CanEdit(index))
        system->InsertChild(index, system->_colds[index].lastInsert, tween);
    return *this;
}

SequenceHandle SequenceHandle::Insert(float atSeconds, TweenHandle tween) const {
    TweenSystem* system;
    // Times before the start are raised to 0. A time past the present end is passed on as it is.
    if (const std::uint32_t index = Resolve(system); index != kNoSlot && system->CanEdit(index))
        system->InsertChild(index, std::max(0.0f, atSeconds), tween);
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    TweenSystem* system;
    // Adds no item: the longer duration alone makes the gap. After a 2 second sequence and an
    // interval of 0.5, the next Append starts at 2.5. Negative intervals add nothing, so the
    // sequence cannot be cut short here.
    if (const std::uint32_t index = Resolve(system); index != kNoSlot && system->CanEdit(index))
        SetDuration(system->_cores[index],
                    system->_cores[index].duration + std::max(0.0f, seconds));
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    TweenSystem* system;
    // Room at the front is made by moving the items already placed, so times used with Insert
    // before this call no longer match the timeline. Items added afterwards are not shifted by it.
    if (const std::uint32_t index = Resolve(system); index != kNoSlot && system->CanEdit(index))
        system->ShiftItems(index, std::max(0.0f, seconds));
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(TweenCallback callback) const {
    TweenSystem* system;
    // The duration is read at the time of the call, so the callback keeps this place even if more
    // tweens are appended later.
    if (const std::uint32_t index = Resolve(system); index != kNoSlot && system->CanEdit(index))
        system->InsertCallback(index, system->_cores[index].duration, std::move(callback));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atSeconds, TweenCallback callback) const {
    TweenSystem* system;
    // Clamped to 0 like Insert, so a negative time fires at the beginning of the sequence.
    if (const std::uint32_t index = Resolve(system); index != kNoSlot && system->CanEdit(index))
        system->InsertCallback(index, std::max(0.0f, atSeconds), std::move(callback));
    return *this;
}

}  // namespace Platform
