#include "platform/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace Platform {
namespace {
constexpr double kTimeTolerance = 1e-6;
}

RoutineScheduler::RoutineScheduler(const TimeState& time) : _time(time) {}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed with the tasks, nested ones first; owners are not told (the
    // scene is gone too).
    _rests.clear();
    _cores.clear();
}

std::uint32_t RoutineScheduler::AllocateTask() {
    if (!_freeTasks.empty()) {
        std::uint32_t index = _freeTasks.back();
        _freeTasks.pop_back();
        return index;
    }
    _cores.emplace_back();
    // Room for a few nested routines with the new task, so a slot reused later by a
    // routine that nests deeper than its last one does not allocate.
    constexpr std::size_t kNestedAtFirst = 4;
    _rests.emplace_back().nested.reserve(kNestedAtFirst);
    return static_cast<std::uint32_t>(_cores.size() - 1);
}

Routine& RoutineScheduler::Top(std::uint32_t index) {
    return _cores[index].hasNested ? _rests[index].nested.back() : _cores[index].root;
}

void RoutineScheduler::PopTop(std::uint32_t index) {
    TaskCore& core = _cores[index];
    if (!core.hasNested) {
        core.root = Routine();
        return;
    }
    std::vector<Routine>& nested = _rests[index].nested;
    nested.pop_back();
    core.hasNested = !nested.empty();
}

void RoutineScheduler::DetachOwner(std::uint32_t index) {
    TaskRest& rest = _rests[index];
    if (!rest.owner)
        return;
    auto& owned = rest.owner->_routines;
    RoutineId id{index, _cores[index].generation};
    owned.erase(std::remove(owned.begin(), owned.end(), id), owned.end());
    rest.owner = nullptr;
}

void RoutineScheduler::ReleaseTask(std::uint32_t index) {
    DetachOwner(index);
    // Destroy nested frames before their parents.
    while (_cores[index].root.IsValid())
        PopTop(index);
    TaskCore& core = _cores[index];
    core.waitingOn = WaitKind::None;
    core.running = false;
    core.stopped = false;
    if (++core.generation == 0)
        core.generation = 1;
    _freeTasks.push_back(index);
    --_runningCount;
}

RoutineId RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    if (!routine.IsValid())
        return {};
    std::uint32_t index = AllocateTask();
    TaskCore& core = _cores[index];
    core.root = std::move(routine);
    _rests[index].owner = owner;
    ++_runningCount;
    RoutineId id{index, core.generation};
    if (owner)
        owner->_routines.push_back(id);
    Advance(index);
    return IsRunning(id) ? id : RoutineId{};
}

void RoutineScheduler::Stop(RoutineId id) {
    if (!IsRunning(id))
        return;
    // The owner forgets the routine at once, even when its frames must outlive this call.
    DetachOwner(id.index);
    if (_cores[id.index].running) {
        _cores[id.index].stopped = true;
        return;
    }
    ReleaseTask(id.index);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    if (!id.IsValid() || id.index >= _cores.size())
        return false;
    return IsLive({id.index, id.generation});
}

bool RoutineScheduler::IsLive(const Waiting& waiting) const {
    const TaskCore& core = _cores[waiting.index];
    return core.generation == waiting.generation && core.root.IsValid() && !core.stopped;
}

std::string_view RoutineScheduler::NameOf(RoutineId id) const {
    if (!IsRunning(id))
        return {};
    return _cores[id.index].root.Name();
}

void RoutineScheduler::Advance(std::uint32_t index) {
    _cores[index].running = true;
    Settle(index, Top(index).MoveNext());
}

void RoutineScheduler::Settle(std::uint32_t index, bool suspended) {
    // The task lists may grow while a routine runs (it may start others), so nothing of
    // the task is held across a step.
    while (true) {
        if (_cores[index].stopped)
            break;
        if (!suspended) {
            PopTop(index);
            if (!_cores[index].root.IsValid())
                break;
            suspended = Top(index).MoveNext();  // the parent goes on at once
            continue;
        }
        const WaitKind kind = Top(index).CurrentKind();
        if (kind == WaitKind::Nested) {
            Routine nested = Top(index).TakeNested();
            _rests[index].nested.push_back(std::move(nested));
            _cores[index].hasNested = true;
            suspended = Top(index).MoveNext();  // a nested routine starts at once
            continue;
        }
        _cores[index].running = false;
        File(index, kind);
        return;
    }
    ReleaseTask(index);
}

void RoutineScheduler::File(std::uint32_t index, WaitKind kind) {
    TaskCore& core = _cores[index];
    core.waitingOn = kind;
    core.readyFrame = _time.frameCount + 1;
    const Waiting waiting{index, core.generation};
    if (kind == WaitKind::NextFrame) [[likely]] {
        _afterUpdate.push_back(waiting);
        return;
    }
    const Routine& top = Top(index);
    switch (kind) {
        // The next fixed step or end of frame, even within this frame: each pass walks
        // only what was filed before it began.
        case WaitKind::FixedUpdate:
            core.readyFrame = _time.frameCount;
            _fixedUpdate.push_back(waiting);
            return;
        case WaitKind::EndOfFrame:
            core.readyFrame = _time.frameCount;
            _endOfFrame.push_back(waiting);
            return;
        case WaitKind::Seconds:
            _rests[index].resumeAt = _time.time + top.CurrentSeconds();
            break;
        case WaitKind::RealSeconds:
            _rests[index].resumeAt = _time.unscaledTime + top.CurrentSeconds();
            break;
        case WaitKind::Until:
            // A predicate is checked from the very next routine phase, even in this frame.
            core.readyFrame = _time.frameCount;
            break;
        default:
            break;
    }
    _afterUpdate.push_back(waiting);
}

bool RoutineScheduler::IsReady(std::uint32_t index) const {
    const TaskCore& core = _cores[index];
    if (_time.frameCount < core.readyFrame)
        return false;
    switch (core.waitingOn) {
        case WaitKind::Seconds:
            return _time.time + kTimeTolerance >= _rests[index].resumeAt;
        case WaitKind::RealSeconds:
            return _time.unscaledTime + kTimeTolerance >= _rests[index].resumeAt;
        case WaitKind::Until:
            return (core.hasNested ? _rests[index].nested.back() : core.root)
                .CurrentPredicateHolds();
        default:
            return true;
    }
}

// The common case inline: a routine without nested ones that waits frame after frame.
inline void RoutineScheduler::AdvanceFlat(const Waiting& waiting) {
    _cores[waiting.index].running = true;
    const WaitKind kind = _cores[waiting.index].root.Resume();
    // The task lists may have grown (and moved) while the routine ran.
    TaskCore& core = _cores[waiting.index];
    if (kind == WaitKind::NextFrame && !core.stopped) [[likely]] {
        core.running = false;
        core.readyFrame = _time.frameCount + 1;
        _afterUpdate.push_back(waiting);
        return;
    }
    Settle(waiting.index, kind != WaitKind::None);
}

void RoutineScheduler::ResumeList(std::vector<Waiting>& list) {
    // Resumed routines file their next wait into `list` again; the entries being walked
    // are in the scratch vector, so nothing filed now is resumed twice in one pass.
    _scratch.clear();
    std::swap(_scratch, list);
    for (const Waiting& waiting : _scratch) {
        if (!IsLive(waiting))
            continue;
        const TaskCore& core = _cores[waiting.index];
        if (core.waitingOn == WaitKind::NextFrame && !core.hasNested) {
            if (_time.frameCount >= core.readyFrame)
                AdvanceFlat(waiting);
            else
                list.push_back(waiting);
        } else if (IsReady(waiting.index)) {
            Advance(waiting.index);
        } else {
            list.push_back(waiting);
        }
    }
    _scratch.clear();
}

void RoutineScheduler::ResumeAfterFixedStep() {
    ResumeList(_fixedUpdate);
}

void RoutineScheduler::ResumeAfterUpdate() {
    ResumeList(_afterUpdate);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeList(_endOfFrame);
}

}  // namespace Platform
