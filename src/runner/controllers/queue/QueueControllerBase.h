#pragma once
// QueueControllerBase: a column of small shooting elements that follows the player car.
//
// The column stands under `_parentTransform` along local −z: element i at local
// (0, 0, −GetOffsetsUntilIndex(i)). `_elementCountToShow` elements are visible; one more,
// the spare, waits hidden at the tail. Each attack takes the head: GetFirstElement()
// moves it to the end of the list (E1 E2 E3 E4 → E2 E3 E4 E1), the variant lets it go,
// PushQueueForward() moves the others up and grows the former spare in at the tail, and
// the old head becomes the new spare. The list always holds `_elementCountToShow` + 1.
//
// Set-up, 0.3 s of real time after the first frame: `_elementCountToShow` + 1 objects
// tagged "AutoTestElement" from the ObjectPool are put under `_parentTransform`, given
// level 5 and the queue's attack range; the first `_elementCountToShow` are shown at
// their column places, the spare is hidden, all at scale 1; then the column moves aside
// for its widest element (HandlePositionWithPlayer). OnQueueBuilt() follows.
//
// Timing. Every queue tween — the column's moves, the shrink and grow, the waits
// between attacks — runs with `_attackSpeed` as its own time scale and follows later
// changes of it (AttackSpeedTweens): at 0 the queue stands still, at 2 it runs twice
// as fast. The set-up delay does not depend on it.
//
// Removal: when the queue becomes inactive and an ObjectPool still exists, its pending
// tweens end, every element is scaled back to 1 and returned to the pool, and the list is
// emptied; enabled again, the queue is built anew 0.3 s later. Without a pool the
// elements stay where they are and die with their parent.
//
// Choices:
//   - Elements are taken by the pool's world-position form and then put under
//     `_parentTransform` (local zero, no rotation): the same placement as a parented
//     spawn, but the copies stay in the pool's circulation, so elements sent back are
//     handed out again instead of piling up idle under the pool.
//   - The list holds weak handles to the elements' QueueElementBase components (every
//     element must be one), so the operations take and give that type.
//   - SetAttackRange also keeps the range for elements that join later (the car hands
//     its range over before the queue is built).
//   - ChangeElementSet gives each fresh element the level of the one it replaces.
//
// Configuration errors, one error line each and the queue stays short or empty: no
// `_parentTransform`, no pool entry for "AutoTestElement", a pooled object without a
// queue element (it goes back to the pool).
//
// Editor fields: "_parentTransform", "_elementCountToShow" (3).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"
#include "runner/controllers/queue/AttackSpeedTweens.h"
#include "runner/controllers/queue/QueueElementBase.h"

namespace Brisa::Runner {

class QueueControllerBase : public Platform::Behaviour {
public:
    static constexpr const char* ElementPoolTag = "AutoTestElement";
    static constexpr float SetUpDelay = 0.3f;
    static constexpr int InitialElementLevel = 5;
    static constexpr float SideMoveDuration = 0.3f;
    static constexpr float PushDuration = 0.25f;
    // The tail's grow-in, and the wait that replaces it when the tail is already shown.
    static constexpr float TailDuration = 0.3f;
    static constexpr float TailStartScale = 0.1f;

    // Moves the head to the end of the list and returns it; null for an empty queue.
    QueueElementBase* GetFirstElement();
    // Σ i = 1 … index of (back offset of element i − 1 + front offset of element i).
    float GetOffsetsUntilIndex(int index) const;
    void PushQueueForward();
    void SetAttackSpeed(float attackSpeed);
    void SetAttackRange(float attackRange);
    // The lowest level, the first one on ties; null for an empty queue.
    QueueElementBase* GetWeakestElement() const;
    void ReplaceElementAtIndex(QueueElementBase& newElement, int indexToReplace);
    void ReplaceElementInsideQueue(QueueElementBase& newElement,
                                   QueueElementBase& elementToReplace);
    void ReplaceElements(QueueElementBase& newElement, QueueElementBase& elementToReplace,
                         int indexToReplace);
    bool TryGetIndexOfElement(const QueueElementBase& element, int& targetIndex) const;
    void ChangeElementSet();
    // Ends the element's tweens, switches it off and puts it under the pool's object.
    void ReturnElementToPool(QueueElementBase& element);
    virtual void OnElementUpgraded(float) {}
    // Moves the column sideways (local x) to the largest side offset of its elements, at
    // least 0, over 0.3 s; nothing when it is there or already on its way there.
    void HandlePositionWithPlayer();

    int GetElementCount() const { return static_cast<int>(_elementQueue.size()); }
    // Null for an index outside the list or an element destroyed meanwhile.
    QueueElementBase* GetElementAt(int index) const;
    int GetElementCountToShow() const { return _elementCountToShow; }
    float GetAttackSpeed() const { return _attackSpeed; }
    float GetAttackRange() const { return _attackRange; }
    // True once the set-up has run (even if the pool gave nothing).
    bool IsBuilt() const { return _isBuilt; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    // After each push, once the tail is in place.
    virtual void OnQueueUpdated() {}
    // Right after the set-up.
    virtual void OnQueueBuilt() {}
    // Starts following the attack speed (see Timing).
    Platform::TweenHandle FollowAttackSpeed(Platform::TweenHandle tween) {
        return _attackSpeedTweens.Follow(tween);
    }

private:
    void ScheduleSetUp();
    void SetUpQueue();
    void SpawnInitialElementSet();
    void InitializeQueue();
    QueueElementBase* SpawnElement();
    void HandleLastElementInQueue(bool isLastShown);
    Platform::Vector3 ColumnPosition(int index) const;
    void RemoveQueue();

    Platform::Ref<Platform::Transform> _parentTransform;
    std::vector<Platform::Ref<QueueElementBase>> _elementQueue;
    int _elementCountToShow = 3;
    float _attackSpeed = 1.0f;
    float _attackRange = 5.0f;

    AttackSpeedTweens _attackSpeedTweens;
    Platform::TweenHandle _setUpCall;
    Platform::TweenHandle _sideMove;
    float _sideTarget = 0;
    bool _hasStarted = false;
    bool _isBuilt = false;
};

}  // namespace Brisa::Runner
