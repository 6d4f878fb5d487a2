#pragma once
// The tween pool's records. Internal to the tween module.
//
// A tween lives in a slot made of three records at the same index:
//   Core    what the frame update reads and writes for every tween (one cache line)
//   Setter  how the value reaches its target
//   Cold    everything else: target, getter, shape parameters, sequence items
// Callbacks live in a separate pool and are only looked up when a tween has some.
// Records are kept in pages that never move, so a callback that creates tweens (and so
// grows the pool) cannot invalidate the record of the tween that is calling it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/TweenValue.h"

namespace Platform {
namespace TweenDetail {

inline constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

enum class State : std::uint8_t {
    Playing,    // top-level, advancing (or waiting out its delay)
    Paused,     // top-level, frozen
    Nested,     // owned and driven by a sequence
    Finishing,  // running its completion callbacks
    Dead,       // ended; the slot is reclaimed at the end of the next update
    Free,       // reclaimed, waiting to be reused
};

enum class Motion : std::uint8_t {
    None,       // delayed calls and intervals: time only
    Lerp,       // from → to (quaternions along the shorter arc)
    EulerFast,  // quaternion to the rotation of Euler angles in `to`; becomes Lerp at start
    Euler,      // Euler angles from → to, so a turn may go beyond 360°
    Alpha,      // colour whose alpha alone is tweened
    Punch,      // from + damped oscillation of the punch in `to`
    Jump,       // from → to with parabolic hops in y
    Path,       // polyline from `from` through the points, at constant speed
    Sequence,   // drives its items
};

namespace Flag {
inline constexpr std::uint16_t Started = 1 << 0;   // start value captured, OnStart fired
inline constexpr std::uint16_t Captured = 1 << 1;  // start value captured (From does it early)
inline constexpr std::uint16_t Unscaled = 1 << 2;
inline constexpr std::uint16_t SpeedBased = 1 << 3;  // duration holds a speed until start
inline constexpr std::uint16_t Relative = 1 << 4;
inline constexpr std::uint16_t Snapping = 1 << 5;
inline constexpr std::uint16_t CustomEase = 1 << 6;
inline constexpr std::uint16_t HasTarget = 1 << 7;
inline constexpr std::uint16_t HasOnUpdate = 1 << 8;
inline constexpr std::uint16_t OwnTimeScale = 1 << 9;  // Cold::timeScale is not 1
}  // namespace Flag

struct Core {
    Value from;                 // start value, once captured
    Value to;                   // end value (before capture: as given)
    double position = 0;        // seconds into the current loop; negative while the delay runs
    float duration = 0;         // one loop; set through SetDuration
    float inverseDuration = 0;  // 1 / duration (0 for no length), saves a division per frame
    std::int32_t loops = 1;     // −1: endless
    std::int32_t completedLoops = 0;  // also the index of the loop being played
    State state = State::Playing;
    Ease ease = Ease::OutQuad;
    ValueType valueType = ValueType::None;
    Motion motion = Motion::None;
    LoopType loopType = LoopType::Restart;
    std::uint16_t flags = 0;
};
static_assert(sizeof(Core) <= 64, "Core should stay within one cache line.");

inline void SetDuration(Core& core, float duration) {
    core.duration = duration > 0 ? duration : 0.0f;
    core.inverseDuration = duration > 0 ? 1.0f / duration : 0.0f;
}

// One entry of a sequence: a child tween or a callback, placed on the sequence's timeline.
struct SequenceItem {
    double start;
    double end;              // start + the child's delay and loops; start for callbacks
    std::uint32_t child;     // slot of the child, or kNoSlot for a callback
    std::uint32_t callback;  // index into Cold::itemCallbacks for a callback
};

struct Cold {
    std::uint32_t generation = 0;
    std::uint32_t parent = kNoSlot;     // the sequence that owns this tween
    std::uint32_t callbacks = kNoSlot;  // block in the callback pool
    float delay = 0;
    float timeScale = 1;
    float params[2] = {0, 0};  // punch: oscillations per second, elasticity; jump: power, hops
    Ref<Object> target;
    Ref<Object> owner;  // the game object of a component target
    Getter getter;
    EaseFunction customEase;
    // Path: the points after the start, and the running length at each.
    std::vector<Vector3> path;
    std::vector<float> pathLengths;
    // Sequence: items by start time, its callbacks, the playhead and the last insert time.
    std::vector<SequenceItem> items;
    std::vector<TweenCallback> itemCallbacks;
    double cursor = -1;  // local time reached; below zero before the first update of a loop
    double lastInsert = 0;
    // Child of a sequence: its time within its item, delay included.
    double localTime = 0;
};

struct Callbacks {
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onComplete;
    TweenCallback onKill;
};

// Grows by whole pages; an element never moves once created.
template <typename T>
class PagedArray {
public:
    static constexpr std::uint32_t kPageBits = 10;
    static constexpr std::uint32_t kPageSize = 1u << kPageBits;

    T& operator[](std::uint32_t index) {
        return _pages[index >> kPageBits][index & (kPageSize - 1)];
    }
    const T& operator[](std::uint32_t index) const {
        return _pages[index >> kPageBits][index & (kPageSize - 1)];
    }
    std::uint32_t Size() const { return _size; }

    // Makes room for one more element and returns its index.
    std::uint32_t Grow() {
        if (_size == _pages.size() * kPageSize)
            _pages.push_back(std::make_unique<T[]>(kPageSize));
        return _size++;
    }

private:
    std::vector<std::unique_ptr<T[]>> _pages;
    std::uint32_t _size = 0;
};

}  // namespace TweenDetail
}  // namespace Platform
