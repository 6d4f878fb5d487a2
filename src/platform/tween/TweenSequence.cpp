// Sequences: building the timeline, and moving the playhead over children and callbacks.

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"

namespace Platform {
using namespace TweenDetail;

namespace {
// Builds the timelines of sequences and moves their playheads. Items are child tweens or
// callbacks, kept sorted by start time. During play, RenderSequence turns the loop position into
// an eased timeline time, MoveSequence walks the items between the old cursor and the new one, and
// MoveItem fires a crossed callback or passes a child's local time to GotoChild. A nested sequence
// is a child like any other and comes back here through Render. Quiet moves fire no callbacks, and
// a false return stops the whole walk.
constexpr double kTimeTolerance = 1e-6;
}

// ---- building ----------------------------------------------------------------------------

bool TweenSystem::CanEdit(std::uint32_t sequence) const {
    // The insert functions and ShiftItems do not check this themselves, so it has to be asked
    // first. A nested sequence is closed too, because its parent has already stored its length.
    const Core& core = _cores[sequence];
    if (core.motion != Motion::Sequence) {
        Debug::LogError("Sequence call on a tween that is not a sequence.");
        return false;
    }
    if ((core.flags & Flag::Started) || core.state == State::Nested) {
        Debug::LogWarning(
            "Sequence change ignored: build a sequence completely before it starts or is nested.");
        return false;
    }
    return true;
}

void TweenSystem::InsertChild(std::uint32_t sequence, double at, const TweenHandle& handle) {
    const std::uint32_t child = Find(handle);
    if (child == kNoSlot || child == sequence) {
        Debug::LogWarning("Sequence insert ignored: the tween is not active (or is the sequence).");
        return;
    }
    Core& core = _cores[child];
    Cold& cold = _colds[child];
    if (core.state == State::Nested || core.state == State::Finishing ||
        (core.flags & Flag::Started)) {
        Debug::LogWarning(
            "Sequence insert ignored: the tween has started already or is in a sequence.");
        return;
    }
    if (core.loops < 0) {
        Debug::LogWarning("An endless tween inside a sequence plays one loop.");
        // The span below multiplies by the loop count, so a count of -1 would put the item's end
        // before its start.
        core.loops = 1;
    }
    // A child's length must be known when it is placed.
    if (core.flags & Flag::SpeedBased) {
        Debug::LogWarning("Speed-based tweens inside a sequence use their speed as a duration.");
        core.flags &= ~Flag::SpeedBased;
    }
    core.state = State::Nested;
    cold.parent = sequence;
    cold.localTime = 0;
    _needsCompaction = true;
    // A delay of 0.5 and 3 loops of 2 seconds span 6.5 seconds; placed at 1, the item ends at 7.5.
    const double span = cold.delay + static_cast<double>(core.loops) * core.duration;
    InsertItem(sequence, SequenceItem{at, at + span, child, kNoSlot});
    // Only children move this mark. InsertCallback leaves it alone, so a callback does not change
    // where the next joined tween starts.
    _colds[sequence].lastInsert = at;
}

void TweenSystem::InsertCallback(std::uint32_t sequence, double at, TweenCallback callback) {
    Cold& cold = _colds[sequence];
    const auto slot = static_cast<std::uint32_t>(cold.itemCallbacks.size());
    cold.itemCallbacks.push_back(std::move(callback));
    InsertItem(sequence, SequenceItem{at, at, kNoSlot, slot});
}

void TweenSystem::InsertItem(std::uint32_t sequence, const SequenceItem& item) {
    // Items stay sorted by start time; equal starts keep the order they were added in.
    std::vector<SequenceItem>& items = _colds[sequence].items;
    // Room for a few at once: the slot keeps it for the sequences it holds later.
    constexpr std::size_t kItemsAtLeast = 8;
    if (items.size() == items.capacity())
        items.reserve(std::max(kItemsAtLeast, items.capacity() * 2));
    const auto at = std::upper_bound(
        items.begin(), items.end(), item.start,
        [](double start, const SequenceItem& other) { return start < other.start; });
    items.insert(at, item);
    Core& core = _cores[sequence];
    SetDuration(core, std::max(core.duration, static_cast<float>(item.end)));
}

void TweenSystem::ShiftItems(std::uint32_t sequence, double seconds) {
    Cold& cold = _colds[sequence];
    for (SequenceItem& item : cold.items) {
        item.start += seconds;
        item.end += seconds;
    }
    // Moves along with the items, so that a later join still lines up with the same child.
    cold.lastInsert += seconds;
    Core& core = _cores[sequence];
    SetDuration(core, core.duration + static_cast<float>(seconds));
}

// ---- playing -----------------------------------------------------------------------------

bool TweenSystem::RenderSequence(std::uint32_t index, const Core& core, bool quiet) {
    const double length = core.duration;
    float t = length > 0 ? static_cast<float>(core.position / length) : 1.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    if (core.loopType == LoopType::Yoyo && (core.completedLoops & 1))
        t = 1.0f - t;
    // Clamped because a curve may overshoot its ends. With length 4, position 1 and an odd yoyo
    // loop, t is 0.75, which a linear ease puts at 3 seconds.
    const double local =
        std::clamp(static_cast<double>(Eased(index, core, t)) * length, 0.0, length);
    return MoveSequence(index, local, quiet);
}

// Forward moves visit items by start time, backward moves in reverse, so that of two
// items on one value the one that is later on the timeline wins going forward and the
// earlier one going back.
bool TweenSystem::MoveSequence(std::uint32_t index, double to, bool quiet) {
    Cold& cold = _colds[index];
    const double from = cold.cursor;
    cold.cursor = to;
    // Items cannot change once the sequence has started, so the list is stable here.
    const std::vector<SequenceItem>& items = cold.items;
    if (to >= from) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (!MoveItem(index, items[k], from, to, quiet))
                return false;
        }
    } else {
        for (std::size_t k = items.size(); k-- > 0;) {
            if (!MoveItem(index, items[k], from, to, quiet))
                return false;
        }
    }
    return true;
}

bool TweenSystem::MoveItem(std::uint32_t sequence, const SequenceItem& item, double from, double to,
                           bool quiet) {
    const bool forward = to >= from;
    if (item.child == kNoSlot) {
        // The time left behind is excluded and the time arrived at is included, so neighbouring
        // steps fire a callback once: at 1.0 it fires on the step 0.9 to 1.0 and not on 1.0 to
        // 1.1.
        const bool crossed =
            forward ? from + kTimeTolerance < item.start && item.start <= to + kTimeTolerance
                    : to - kTimeTolerance <= item.start && item.start + kTimeTolerance < from;
        if (!crossed || quiet)
            return true;
        _colds[sequence].itemCallbacks[item.callback]();
        return Alive(sequence);
    }
    const bool started = (_cores[item.child].flags & Flag::Started) != 0;
    if (!started && (!forward || to + kTimeTolerance < item.start))
        return true;  // not reached yet
    const double local = std::clamp(to - item.start, 0.0, item.end - item.start);
    // Clamping pins children wholly behind or ahead of the playhead to the same bound each time,
    // so exact equality skips them. An unstarted child must go on even at local time 0, or it
    // would never start there.
    if (started && local == _colds[item.child].localTime)
        return true;
    return GotoChild(item.child, local, forward, quiet);
}

bool TweenSystem::GotoChild(std::uint32_t child, double local, bool forward, bool quiet) {
    Core& core = _cores[child];
    Cold& cold = _colds[child];
    if (!TargetAlive(child)) {
        Die(RootOf(child));
        return false;
    }
    const double previous = cold.localTime - cold.delay;
    const double played = local - cold.delay;
    cold.localTime = local;
    const bool wasStarted = (core.flags & Flag::Started) != 0;
    if (!wasStarted) {
        if (!forward || played + kTimeTolerance < 0)
            return true;
        if (!Startup(child, quiet))
            return false;
    }
    const double total = static_cast<double>(core.loops) * core.duration;
    const bool atEnd = played + kTimeTolerance >= total;
    int loop = 0;
    double position = 0;
    if (atEnd) {
        // The end is the last loop at full duration, not one loop more at 0, which would flip a
        // yoyo's direction. Short of the end, 4.5 seconds played in 3 loops of 2 give loop 2 at
        // 0.5.
        loop = core.loops - 1;
        position = core.duration;
    } else if (played > 0 && core.duration > 0) {
        loop = std::min(static_cast<int>(played / core.duration), core.loops - 1);
        position = std::max(0.0, played - loop * static_cast<double>(core.duration));
    }
    // Only an audible forward move steps through the loops and fires OnStepComplete for each.
    // Backward and quiet moves jump straight to the target loop.
    const bool playing = forward && !quiet;
    if (playing) {
        if (!PlayForward(child, loop, position, false))
            return false;
    } else {
        core.completedLoops = loop;
        core.position = position;
        if (!Render(child, quiet))
            return false;
    }
    if (!quiet && !Fire(child, Callback::Update))
        return false;
    // Without wasStarted, a child of zero length would count as already at its end on its first
    // visit, and its OnComplete would never fire.
    const bool wasAtEnd = wasStarted && previous + kTimeTolerance >= total;
    const bool arrived = atEnd && !wasAtEnd;
    if (playing && arrived)
        return Fire(child, Callback::StepComplete) && Fire(child, Callback::Complete);
    return true;
}

bool TweenSystem::RewindSequence(std::uint32_t index) {
    // Goes backward and quietly, so started children return to their start values with the
    // earliest item written last. They stay marked as started, so the next loop neither captures
    // values nor fires OnStart again for them.
    if (!MoveSequence(index, 0, true))
        return false;
    // Below zero again, so that callbacks at time 0 fire in the new loop.
    _colds[index].cursor = -1;
    return true;
}

}  // namespace Platform
