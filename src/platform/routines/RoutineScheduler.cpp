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
    // Frames are destroyed with the tasks; owners are not told (the scene is gone too).
    _tasks.clear();
}

std::uint32_t RoutineScheduler::AllocateTask() {
    if (!_freeTasks.empty()) {
        std::uint32_t index = _freeTasks.back();
        _freeTasks.pop_back();
        return index;
    }
    _tasks.emplace_back();
    return static_cast<std::uint32_t>(_tasks.size() - 1);
}

void RoutineScheduler::DetachOwner(std::uint32_t index) {
    Task& task = _tasks[index];
    if (!task.owner)
        return;
    auto& owned = task.owner->_routines;
    RoutineId id{index, task.generation};
    owned.erase(std::remove(owned.begin(), owned.end(), id), owned.end());
    task.owner = nullptr;
}

void RoutineScheduler::ReleaseTask(std::uint32_t index) {
    DetachOwner(index);
    Task& task = _tasks[index];
    // Destroy nested frames before their parents.
    while (!task.stack.empty())
        task.stack.pop_back();
    task.owner = nullptr;
    task.waitingOn = WaitKind::None;
    task.running = false;
    task.stopped = false;
    if (++task.generation == 0)
        task.generation = 1;
    _freeTasks.push_back(index);
    --_runningCount;
}

RoutineId RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    if (!routine.IsValid())
        return {};
    std::uint32_t index = AllocateTask();
    Task& task = _tasks[index];
    task.stack.push_back(std::move(routine));
    task.owner = owner;
    ++_runningCount;
    RoutineId id{index, task.generation};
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
    Task& task = _tasks[id.index];
    if (task.running) {
        task.stopped = true;
        return;
    }
    ReleaseTask(id.index);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    if (!id.IsValid() || id.index >= _tasks.size())
        return false;
    const Task& task = _tasks[id.index];
    return task.generation == id.generation && !task.stack.empty() && !task.stopped;
}

std::string_view RoutineScheduler::NameOf(RoutineId id) const {
    if (!IsRunning(id))
        return {};
    return _tasks[id.index].stack.front().Name();
}

void RoutineScheduler::Advance(std::uint32_t index) {
    _tasks[index].running = true;
    Settle(index, _tasks[index].stack.back().MoveNext());
}

void RoutineScheduler::Settle(std::uint32_t index, bool suspended) {
    while (true) {
        // The task vector may grow while a routine runs (it may start others), so the
        // task is looked up again after every step.
        Task& task = _tasks[index];
        if (task.stopped)
            break;
        if (!suspended) {
            task.stack.pop_back();
            if (task.stack.empty())
                break;
            suspended = task.stack.back().MoveNext();  // the parent goes on at once
            continue;
        }
        Routine& top = task.stack.back();
        const WaitKind kind = top.CurrentKind();
        if (kind == WaitKind::Nested) {
            Routine nested = top.TakeNested();
            task.stack.push_back(std::move(nested));
            suspended = task.stack.back().MoveNext();  // a nested routine starts at once
            continue;
        }
        task.running = false;
        File(index, task, kind);
        return;
    }
    ReleaseTask(index);
}

void RoutineScheduler::File(std::uint32_t index, Task& task, WaitKind kind) {
    task.waitingOn = kind;
    task.readyFrame = _time.frameCount + 1;
    const Waiting waiting{index, task.generation};
    if (kind == WaitKind::NextFrame) [[likely]] {
        _afterUpdate.push_back(waiting);
        return;
    }
    const Routine& top = task.stack.back();
    switch (kind) {
        // The next fixed step or end of frame, even within this frame: each pass walks
        // only what was filed before it began.
        case WaitKind::FixedUpdate:
            task.readyFrame = _time.frameCount;
            _fixedUpdate.push_back(waiting);
            return;
        case WaitKind::EndOfFrame:
            task.readyFrame = _time.frameCount;
            _endOfFrame.push_back(waiting);
            return;
        case WaitKind::Seconds:
            task.resumeAt = _time.time + top.CurrentSeconds();
            break;
        case WaitKind::RealSeconds:
            task.resumeAt = _time.unscaledTime + top.CurrentSeconds();
            break;
        case WaitKind::Until:
            // A predicate is checked from the very next routine phase, even in this frame.
            task.readyFrame = _time.frameCount;
            break;
        default:
            break;
    }
    _afterUpdate.push_back(waiting);
}

bool RoutineScheduler::IsCurrent(const Waiting& waiting) const {
    const Task& task = _tasks[waiting.index];
    return task.generation == waiting.generation && !task.stack.empty() && !task.stopped;
}

bool RoutineScheduler::IsReady(const Task& task) const {
    if (_time.frameCount < task.readyFrame)
        return false;
    switch (task.waitingOn) {
        case WaitKind::Seconds:
            return _time.time + kTimeTolerance >= task.resumeAt;
        case WaitKind::RealSeconds:
            return _time.unscaledTime + kTimeTolerance >= task.resumeAt;
        case WaitKind::Until:
            return task.stack.back().CurrentPredicateHolds();
        default:
            return true;
    }
}

// The common case inline: a routine without nested ones that waits frame after frame.
inline void RoutineScheduler::AdvanceFlat(const Waiting& waiting) {
    Task* task = &_tasks[waiting.index];
    task->running = true;
    // The routine lives in the stack's own buffer, which stays put if the task vector grows
    // while the routine runs.
    Routine& routine = task->stack.back();
    const bool suspended = routine.MoveNext();
    task = &_tasks[waiting.index];
    if (suspended && !task->stopped && routine.CurrentKind() == WaitKind::NextFrame) [[likely]] {
        task->running = false;
        task->readyFrame = _time.frameCount + 1;
        _afterUpdate.push_back(waiting);
        return;
    }
    Settle(waiting.index, suspended);
}

void RoutineScheduler::ResumeList(std::vector<Waiting>& list) {
    // Resumed routines file their next wait into `list` again; the entries being walked
    // are in the scratch vector, so nothing filed now is resumed twice in one pass.
    _scratch.clear();
    std::swap(_scratch, list);
    for (const Waiting& waiting : _scratch) {
        const Task& task = _tasks[waiting.index];
        if (task.generation != waiting.generation || task.stack.empty() || task.stopped)
            continue;
        if (task.waitingOn == WaitKind::NextFrame && task.stack.size() == 1) {
            if (_time.frameCount >= task.readyFrame)
                AdvanceFlat(waiting);
            else
                list.push_back(waiting);
        } else if (IsReady(task)) {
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
