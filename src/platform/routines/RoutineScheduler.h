#pragma once
// Runs routines frame by frame. Each started routine is a task with a stack of routines
// (the started one and the nested routines it is waiting on). A task waits on exactly
// one instruction; the engine resumes it in the matching phase of the frame:
//   fixed update  after the next fixed step (also a later one in the same frame)
//   next frame    in the routine phase (after Update) of any later frame
//   seconds       in the routine phase once scaled time reached the target, not before
//                 the next frame; real seconds likewise on unscaled time
//   until         in every routine phase, when the predicate holds
//   end of frame  after rendering, in the same frame when yielded before that
// Time targets are compared with a tolerance of 1e-6 s so that a wait of 0.3 s at
// 1/60 s steps ends after 18 frames, as a reader of the code expects.
//
// Once its lists have grown to their working size the scheduler allocates nothing per
// frame. Stopping a task that is executing right now (a routine that stops itself or
// deactivates its own object) is safe: its frames are released when it next suspends.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/routines/RoutineId.h"

namespace Platform {

class Behaviour;
struct TimeState;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts `routine` for `owner` (may be null) and runs it up to its first wait.
    // Returns an invalid id when it finished within that first step.
    RoutineId Start(Routine routine, Behaviour* owner);
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;
    std::string_view NameOf(RoutineId id) const;
    int RunningCount() const { return _runningCount; }

    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();  // next frame, seconds, real seconds, until
    void ResumeAtEndOfFrame();

private:
    // A task in two parts. The core is what resuming reads every frame: the routine the
    // task started (the coroutine handle itself), its generation and its wait; resuming a
    // task that waits on nothing nested reads the core and then the routine's frame, and
    // nothing else. The rest sits in a parallel list: routines it waits on (innermost
    // last), the owner, the time a timed wait ends.
    struct TaskCore {
        Routine root;
        std::uint32_t generation = 1;
        int readyFrame = 0;  // earliest frame in which it may resume
        WaitKind waitingOn = WaitKind::None;
        bool running = false;    // being stepped right now
        bool stopped = false;    // stop asked while running
        bool hasNested = false;  // rest.nested is not empty
    };
    struct TaskRest {
        std::vector<Routine> nested;
        Behaviour* owner = nullptr;
        double resumeAt = 0;  // for timed waits
    };
    struct Waiting {
        std::uint32_t index;
        std::uint32_t generation;
    };

    std::uint32_t AllocateTask();
    void ReleaseTask(std::uint32_t index);
    void DetachOwner(std::uint32_t index);
    // Steps the task until it waits or ends; files it in the matching wait list.
    void Advance(std::uint32_t index);
    void Settle(std::uint32_t index, bool suspended);
    void AdvanceFlat(const Waiting& waiting);
    void File(std::uint32_t index, WaitKind kind);
    void ResumeList(std::vector<Waiting>& list);
    bool IsReady(std::uint32_t index) const;
    bool IsLive(const Waiting& waiting) const;
    Routine& Top(std::uint32_t index);
    void PopTop(std::uint32_t index);

    const TimeState& _time;
    std::vector<TaskCore> _cores;
    std::vector<TaskRest> _rests;
    std::vector<std::uint32_t> _freeTasks;
    std::vector<Waiting> _fixedUpdate;
    std::vector<Waiting> _afterUpdate;
    std::vector<Waiting> _endOfFrame;
    std::vector<Waiting> _scratch;
    int _runningCount = 0;
};

}  // namespace Platform
