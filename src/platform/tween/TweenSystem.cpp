/*
 * Manages the life of tweens from creation to reuse. Creation takes a slot from a free list or
 * grows the pool, fills its records and appends it to _active, which keeps creation order. Ending
 * has two steps: Kill, Complete or Die marks the slot Dead, and Compact later releases it, so
 * records stay valid while callbacks run. Handles pair an index with a generation, and Find turns
 * away those whose tween has ended. Nested tweens are released through their sequence, never by
 * themselves.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenEvaluate.h"

namespace Platform {
using namespace TweenDetail;

namespace {
TweenSystem* g_current = nullptr;

// One counter for every system, so that a handle kept from an earlier engine never names a
// tween of a later one.
std::uint32_t g_lastGeneration = 0;
std::uint32_t NextGeneration() {
    // Zero is skipped because Find treats generation 0 as an empty handle: after 0xFFFFFFFF the
    // counter wraps to 0 and steps on to 1.
    if (++g_lastGeneration == 0)
        ++g_lastGeneration;
    return g_lastGeneration;
}
}  // namespace

// ---- lifetime ----------------------------------------------------------------------------

TweenSystem::TweenSystem(const TimeState& time) : _time(time) {
    assert(!g_current && "Only one TweenSystem may exist at a time: one per engine.");
    g_current = this;
}

TweenSystem::~TweenSystem() {
    // Where asserts are compiled out, a newer system may have replaced this one in g_current, and
    // its pointer must survive this destructor.
    if (g_current == this)
        g_current = nullptr;
}

TweenSystem& TweenSystem::Instance() {
    if (g_current)
        return *g_current;
    Engine& engine = Engine::Instance();
    // The constructor sets g_current, so later calls return above without adding a second system.
    return engine.AddSystem<TweenSystem>(engine.time());
}

TweenSystem* TweenSystem::TryCurrent() {
    return g_current;
}

void TweenSystem::AfterRoutines() {
    Update(_time.deltaTime, _time.unscaledDeltaTime);
}

void TweenSystem::OnShutdown() {
    // Callbacks would see a scene being torn down: everything goes without them.
    for (std::uint32_t index : _active) {
        // Nested tweens are left alone because Release reaches them through their sequence. Marked
        // Dead, one still listed in _active would be released twice.
        if (_cores[index].state != State::Nested && _cores[index].state != State::Free)
            _cores[index].state = State::Dead;
    }
    // The states were written directly, and Compact does nothing unless this flag is set.
    _needsCompaction = true;
    Compact();
}

void TweenSystem::SetTimeScale(float scale) {
    // A negative scale becomes 0, which freezes tweens instead of playing them backward.
    _timeScale = std::max(0.0f, scale);
}

int TweenSystem::ActiveCount() const {
    // The size of _active would count too many: ended and newly nested tweens stay listed until
    // the next Compact.
    return static_cast<int>(std::count_if(_active.begin(), _active.end(), [this](auto index) {
        const State state = _cores[index].state;
        return state == State::Playing || state == State::Paused || state == State::Finishing;
    }));
}

// ---- slots -------------------------------------------------------------------------------

std::uint32_t TweenSystem::Allocate(bool forSequence) {
    // A sequence takes a slot that already holds item storage when there is one; a plain
    // tween leaves those for sequences while it has others.
    std::vector<std::uint32_t>& first = forSequence ? _freeSequenceSlots : _freeSlots;
    std::vector<std::uint32_t>& second = forSequence ? _freeSlots : _freeSequenceSlots;
    std::uint32_t index;
    if (!first.empty()) {
        index = first.back();
        first.pop_back();
    } else if (!second.empty()) {
        index = second.back();
        second.pop_back();
    } else {
        // The three arrays grow together, so one index names the same slot in each. A new slot
        // needs a generation at once, as its default of 0 would make every handle to it look
        // empty.
        index = _cores.Grow();
        _setters.Grow();
        _colds.Grow();
        _colds[index].generation = NextGeneration();
    }
    // A reused slot got its new generation when it was released.
    _cores[index] = Core{};
    // Only Core is reset here; a reused slot's Cold fields and setter rely on Release having
    // restored them.
    return index;
}

// Frees a slot and, by recursion, everything nested in it. It must run once per use of a slot: a
// second call would list the index as free twice, and two tweens would then share it.
void TweenSystem::Release(std::uint32_t index) {
    Cold& cold = _colds[index];
    for (const SequenceItem& item : cold.items) {
        if (item.child != kNoSlot)
            Release(item.child);
    }
    // Clearing keeps the capacity, so a reused slot does not allocate again.
    cold.items.clear();
    cold.itemCallbacks.clear();
    cold.path.clear();
    cold.pathLengths.clear();
    if (cold.callbacks != kNoSlot) {
        _callbacks[cold.callbacks] = Callbacks{};
        _freeCallbacks.push_back(cold.callbacks);
        cold.callbacks = kNoSlot;
    }
    _setters[index].Reset();
    cold.getter.Reset();
    cold.customEase.Reset();
    cold.target.Reset();
    cold.owner.Reset();
    cold.parent = kNoSlot;
    cold.delay = 0;
    cold.timeScale = 1;
    cold.params[0] = cold.params[1] = 0;
    cold.cursor = -1;
    cold.lastInsert = 0;
    cold.localTime = 0;
    // Changing the generation now, not at reuse, makes old handles fail in Find from this moment
    // on.
    cold.generation = NextGeneration();
    // The list is chosen by capacity, since items was emptied above: a slot that has ever held
    // items keeps its storage and goes to _freeSequenceSlots.
    _cores[index].state = State::Free;
    (cold.items.capacity() > 0 ? _freeSequenceSlots : _freeSlots).push_back(index);
}

void TweenSystem::Compact() {
    if (!_needsCompaction)
        return;
    _needsCompaction = false;
    // Filters in place and keeps the order: with _active as 3, 5, 7 and 5 Dead, 7 moves to
    // position 1 and the size becomes 2.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < _active.size(); ++k) {
        const std::uint32_t index = _active[k];
        const State state = _cores[index].state;
        if (state == State::Dead)
            Release(index);
        // A nested tween leaves the list because its sequence drives it. A child listed after its
        // Dead sequence is already Free here, released along with it earlier in this pass.
        if (state == State::Dead || state == State::Nested || state == State::Free)
            continue;
        _active[kept++] = index;
    }
    _active.resize(kept);
}

std::uint32_t TweenSystem::Find(const TweenHandle& handle) const {
    const std::uint32_t index = handle._index;
    // The range check must come before the generation is read. Alive is tested too, because a Dead
    // slot keeps its generation until Compact releases it.
    if (handle._generation == 0 || index >= _colds.Size() ||
        _colds[index].generation != handle._generation || !Alive(index)) {
        return kNoSlot;
    }
    return index;
}

TweenHandle TweenSystem::HandleOf(std::uint32_t index) const {
    return TweenHandle(index, _colds[index].generation);
}

std::uint32_t TweenSystem::RootOf(std::uint32_t index) const {
    while (_colds[index].parent != kNoSlot)
        index = _colds[index].parent;
    return index;
}

bool TweenSystem::Alive(std::uint32_t index) const {
    // The root decides, because a child stays Nested when its sequence is killed and its own state
    // would still look alive.
    const State state = _cores[RootOf(index)].state;
    return state != State::Dead && state != State::Free;
}

bool TweenSystem::TargetAlive(std::uint32_t index) const {
    // A tween without a target has nothing to outlive, so it counts as alive.
    return !(_cores[index].flags & Flag::HasTarget) || _colds[index].target.IsAlive();
}

Callbacks& TweenSystem::CallbacksOf(std::uint32_t index) {
    Cold& cold = _colds[index];
    // Takes a block on first use, so calling this merely to look would use one up; test
    // cold.callbacks first. The returned reference survives pool growth because pages never move.
    if (cold.callbacks == kNoSlot) {
        if (!_freeCallbacks.empty()) {
            cold.callbacks = _freeCallbacks.back();
            _freeCallbacks.pop_back();
        } else {
            cold.callbacks = _callbacks.Grow();
        }
    }
    return _callbacks[cold.callbacks];
}

// ---- creation ----------------------------------------------------------------------------

TweenHandle TweenSystem::CreateValue(ValueType type, Motion motion, const Value& end,
                                     float duration, Getter getter, Setter setter) {
    // Allocate leaves Core at its defaults, so the tween is already Playing, at position 0 with
    // one loop.
    const std::uint32_t index = Allocate();
    Core& core = _cores[index];
    core.valueType = type;
    core.motion = motion;
    core.to = end;
    SetDuration(core, duration);
    // Punches shape their own motion and paths promise constant speed.
    if (motion == Motion::Punch || motion == Motion::Path)
        core.ease = Ease::Linear;
    _setters[index] = std::move(setter);
    _colds[index].getter = std::move(getter);
    _active.push_back(index);
    return HandleOf(index);
}

SequenceHandle TweenSystem::CreateSequence() {
    const std::uint32_t index = Allocate(true);
    Core& core = _cores[index];
    core.motion = Motion::Sequence;
    // Linear, so that items play and callbacks fire at the times they were placed at.
    core.ease = Ease::Linear;
    _active.push_back(index);
    return SequenceHandle(index, _colds[index].generation);
}

TweenHandle TweenSystem::CreateDelay(float seconds) {
    const std::uint32_t index = Allocate();
    Core& core = _cores[index];
    core.motion = Motion::None;
    core.ease = Ease::Linear;
    // All the waiting is in the delay and the duration stays 0: a call with 2 seconds starts at
    // position -2 and is over on reaching 0.
    _colds[index].delay = std::max(0.0f, seconds);
    core.position = -_colds[index].delay;
    _active.push_back(index);
    return HandleOf(index);
}

void TweenSystem::SetTarget(std::uint32_t index, Object& target) {
    Cold& cold = _colds[index];
    cold.target = Ref<Object>(&target);
    // The game object is kept as well, so that KillTarget on it also finds tweens on its
    // components. Otherwise the owner is cleared, in case an earlier target was a component.
    if (auto* component = dynamic_cast<Component*>(&target))
        cold.owner = Ref<Object>(&component->GetGameObject());
    else
        cold.owner.Reset();
    _cores[index].flags |= Flag::HasTarget;
}

void TweenSystem::SetPath(std::uint32_t index, std::span<const Vector3> points) {
    // The points are copied, so the span only has to last for this call.
    _colds[index].path.assign(points.begin(), points.end());
}

void TweenSystem::ApplyFrom(std::uint32_t index, bool relative) {
    Core& core = _cores[index];
    const bool supported = core.motion == Motion::Lerp || core.motion == Motion::EulerFast ||
                           core.motion == Motion::Euler || core.motion == Motion::Alpha;
    if (!supported) {
        Debug::LogWarning(
            "Tween From ignored: only value and rotation tweens can play from a value.");
        return;
    }
    // The target's value is read and then written below, so the target must still exist.
    if (!TargetAlive(index))
        return;
    if (relative)
        core.flags |= Flag::Relative;
    // Capturing fills from with the current value, and the swap reverses the direction: at 2 with
    // a given value of 5, the tween runs from 5 back to 2. Relative has to be set before the
    // capture. Render then shows the new start without waiting for the next update.
    CaptureValues(core, _colds[index]);
    std::swap(core.from, core.to);
    Render(index, true);
}

// ---- control -----------------------------------------------------------------------------

void TweenSystem::Kill(std::uint32_t index, bool complete) {
    Core& core = _cores[index];
    switch (core.state) {
        case State::Nested:
            Debug::LogWarning("Kill ignored: a tween inside a sequence ends with its sequence.");
            return;
        case State::Dead:
        case State::Free:
            return;
        case State::Finishing:
            // Already completing: only a plain kill has something left to do.
            if (complete)
                return;
            break;
        case State::Playing:
        case State::Paused:
            if (complete) {
                Complete(index);
                return;
            }
            break;
    }
    // Dead is set before the callback fires, so an OnKill that kills this tween again returns in
    // the switch above.
    core.state = State::Dead;
    _needsCompaction = true;
    Fire(index, Callback::Kill);
}

void TweenSystem::Complete(std::uint32_t index) {
    Core& core = _cores[index];
    if (core.state == State::Nested) {
        Debug::LogWarning(
            "Complete ignored: a tween inside a sequence completes with its sequence.");
        return;
    }
    if (core.state != State::Playing && core.state != State::Paused)
        return;
    // With the target gone there is nothing to render, so the tween ends without callbacks.
    if (!TargetAlive(index)) {
        Die(index);
        return;
    }
    // Finishing makes a second Complete, called from a callback below, return at the state check
    // above.
    core.state = State::Finishing;
    if (!(core.flags & Flag::Started)) {
        // A tween still in its delay has a negative position; raising it to 0 skips the rest of
        // the wait.
        core.position = std::max(core.position, 0.0);
        if (!Startup(index, false))
            return;
    }
    // Jumps to the end of the last loop: with 3 loops the index becomes 2. An endless tween has no
    // last loop, so it ends at the end of the current one.
    core.completedLoops = core.loops >= 0 ? core.loops - 1 : core.completedLoops;
    core.position = core.duration;
    // A false result leaves at once, before the state is written again and OnKill fires.
    if (!Render(index, false) || !Fire(index, Callback::Complete))
        return;
    core.state = State::Dead;
    _needsCompaction = true;
    Fire(index, Callback::Kill);
}

void TweenSystem::Die(std::uint32_t index) {
    // Unlike Kill, this fires no OnKill.
    _cores[index].state = State::Dead;
    _needsCompaction = true;
}

// ---- by target ---------------------------------------------------------------------------

bool TweenSystem::TargetMatches(std::uint32_t index, const Object& target) const {
    // Nested tweens do not match, so a search by target skips a child even when its target is the
    // one asked for.
    const State state = _cores[index].state;
    if (state != State::Playing && state != State::Paused && state != State::Finishing)
        return false;
    if (!(_cores[index].flags & Flag::HasTarget))
        return false;
    const Cold& cold = _colds[index];
    return cold.target.Get() == &target || cold.owner.Get() == &target;
}

int TweenSystem::KillTarget(const Object& target, bool complete) {
    int killed = 0;
    // Tweens made by OnKill callbacks meanwhile are not looked at.
    const std::size_t count = _active.size();
    // Walks by index because a callback may append to _active and move its storage. Kill only
    // marks tweens, so the first count entries stay in place.
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t index = _active[k];
        if (TargetMatches(index, target)) {
            Kill(index, complete);
            ++killed;
        }
    }
    return killed;
}

void TweenSystem::KillAll(bool complete) {
    const std::size_t count = _active.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Filtering here keeps Kill from logging its warning for nested tweens still listed.
        const State state = _cores[_active[k]].state;
        if (state == State::Playing || state == State::Paused || state == State::Finishing)
            Kill(_active[k], complete);
    }
}

std::vector<TweenHandle> TweenSystem::TweensOf(const Object& target) const {
    std::vector<TweenHandle> found;
    for (std::uint32_t index : _active) {
        if (TargetMatches(index, target))
            found.push_back(HandleOf(index));
    }
    return found;
}

bool TweenSystem::IsTweening(const Object& target) const {
    // Paused tweens count as well.
    return std::any_of(_active.begin(), _active.end(),
                       [&](std::uint32_t index) { return TargetMatches(index, target); });
}

}  // namespace Platform
