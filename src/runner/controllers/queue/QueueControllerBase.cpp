/*
 * Builds a column of pooled elements and moves it up as attacks take its head. Start or a later
 * OnEnable schedules the set-up, which spawns the elements, then shows and places them.
 * GetFirstElement() rotates the list, and a PushQueueForward() after it moves the elements to the
 * places of the new order. Places are computed from the offsets of what the list holds, so the
 * list must change before a place is asked for. OnDisable ends the tweens and gives the elements
 * back.
 */
#include "runner/controllers/queue/QueueControllerBase.h"

#include <algorithm>

#include "flow/pool/ObjectPool.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "runner/controllers/queue/QueuePool.h"

namespace Brisa::Runner {

using Platform::Ref;
using Platform::Tween;
using Platform::Vector3;

// ---- lifecycle -------------------------------------------------------------------

void QueueControllerBase::Start() {
    // An OnEnable() that comes before Start finds this false and leaves the first build to Start.
    _hasStarted = true;
    if (!_parentTransform) {
        Platform::Debug::LogError(name() + ": queue without _parentTransform; it stays empty");
        return;
    }
    ScheduleSetUp();
}

void QueueControllerBase::OnEnable() {
    // A list that still holds elements, as after a removal that found no pool, is not built a
    // second time.
    if (_hasStarted && _parentTransform && _elementQueue.empty())
        ScheduleSetUp();
}

void QueueControllerBase::OnDisable() {
    RemoveQueue();
}

void QueueControllerBase::ScheduleSetUp() {
    // A second pending call would append another full set to the same list.
    if (_setUpCall.IsActive())
        return;
    // The lambda holds a bare this, so RemoveQueue() has to end the call before the queue goes.
    _setUpCall = Tween::DelayedCall(
                     SetUpDelay, [this] { SetUpQueue(); }, true)
                     .SetTarget(*this);
}

void QueueControllerBase::SetUpQueue() {
    SpawnInitialElementSet();
    InitializeQueue();
    _isBuilt = true;
    OnQueueBuilt();
}

void QueueControllerBase::SpawnInitialElementSet() {
    // The <= adds the spare: with 3 to show, i runs from 0 to 3 and four elements are spawned. The
    // first failed spawn ends the loop, so a missing pool entry logs one error, not four.
    for (int i = 0; i <= _elementCountToShow; ++i) {
        QueueElementBase* element = SpawnElement();
        if (!element)
            break;
        element->SetLevel(InitialElementLevel);
        element->SetModelActive(false);
        _elementQueue.emplace_back(element);
    }
    HandlePositionWithPlayer();
}

void QueueControllerBase::InitializeQueue() {
    for (int i = 0; i < GetElementCount(); ++i) {
        QueueElementBase* element = GetElementAt(i);
        if (!element)
            continue;
        // With 3 to show, indices 0 to 2 are shown and placed; index 3, the spare, stays at local
        // zero.
        const bool isShown = i < _elementCountToShow;
        element->SetModelActive(isShown);
        if (isShown)
            element->GetTransform().SetLocalPosition(ColumnPosition(i));
        element->GetTransform().SetLocalScale(Vector3(1.0f));
    }
}

QueueElementBase* QueueControllerBase::SpawnElement() {
    Platform::GameObject* object = Game::ObjectPool::Instance()->SpawnFromPool(
        ElementPoolTag, Vector3(0.0f), Platform::Quaternion(1, 0, 0, 0), true);
    if (!object) {
        Platform::Debug::LogError(name() + ": the pool has no \"" + ElementPoolTag +
                                  "\" object for the queue");
        return nullptr;
    }
    auto* element = object->GetComponent<QueueElementBase>();
    if (!element) {
        Platform::Debug::LogError(name() + ": pooled \"" + ElementPoolTag + "\" object " +
                                  object->name() + " has no queue element");
        object->SetActive(false);
        return nullptr;
    }
    Platform::Transform& placed = element->GetTransform();
    placed.SetParent(_parentTransform.Get(), false);
    placed.SetLocalPosition(Vector3(0.0f));
    placed.SetLocalRotation(Platform::Quaternion(1, 0, 0, 0));
    // A copy another queue sent back may still be shrunk.
    placed.SetLocalScale(Vector3(1.0f));
    element->SetRange(_attackRange);
    return element;
}

void QueueControllerBase::RemoveQueue() {
    _setUpCall.Kill();
    _sideMove.Kill();
    _attackSpeedTweens.KillAll();
    Tween::Kill(*this);
    _isBuilt = false;
    if (!FindExistingPool(GetGameObject().GetScene()))
        return;
    // Copy first: returning an element runs its hooks, which must not see a list in flux.
    std::vector<Ref<QueueElementBase>> elements;
    elements.swap(_elementQueue);
    for (const Ref<QueueElementBase>& element : elements) {
        if (!element)
            continue;
        // The kills above may have stopped a grow-in partway, leaving a scale between 0.1 and 1.
        element->GetTransform().SetLocalScale(Vector3(1.0f));
        ReturnElementToPool(*element);
    }
}

// ---- the column ------------------------------------------------------------------

QueueElementBase* QueueControllerBase::GetElementAt(int index) const {
    if (index < 0 || index >= GetElementCount())
        return nullptr;
    return _elementQueue[static_cast<std::size_t>(index)].Get();
}

QueueElementBase* QueueControllerBase::GetFirstElement() {
    if (_elementQueue.empty())
        return nullptr;
    // Rotating keeps the taken element in the list, so the count stays the same and range changes
    // still reach it. A single element is returned unmoved; a destroyed head comes back as null.
    std::rotate(_elementQueue.begin(), _elementQueue.begin() + 1, _elementQueue.end());
    return _elementQueue.back().Get();
}

float QueueControllerBase::GetOffsetsUntilIndex(int index) const {
    float sum = 0;
    // Sums the gaps between neighbours, from 1 because the head stands at 0. With front offset 0.5
    // and back offset 1 throughout, index 2 gives (1 + 0.5) + (1 + 0.5) = 3, so ColumnPosition(2)
    // is (0, 0, −3). An index past the end stops at the last element; a destroyed one counts as 0.
    for (int i = 1; i <= index && i < GetElementCount(); ++i) {
        const QueueElementBase* front = GetElementAt(i - 1);
        const QueueElementBase* back = GetElementAt(i);
        sum += (front ? front->GetOffsets().backOffset : 0.0f) +
               (back ? back->GetOffsets().frontOffset : 0.0f);
    }
    return sum;
}

Vector3 QueueControllerBase::ColumnPosition(int index) const {
    return Vector3(0, 0, -GetOffsetsUntilIndex(index));
}

void QueueControllerBase::PushQueueForward() {
    const int lastIndex = _elementCountToShow - 1;
    if (lastIndex < 0 || lastIndex >= GetElementCount())
        return;
    const QueueElementBase* last = GetElementAt(lastIndex);
    const bool isLastShown = last && last->GetIsModelActive();
    // With 3 to show and E1 taken, the list is E2 E3 E4 E1. If E4 at index 2 is still the hidden
    // spare, only E2 and E3 glide and E4 is put straight at the tail; if it is visible, all three
    // glide.
    const int moving = isLastShown ? _elementCountToShow : _elementCountToShow - 1;
    for (int i = 0; i < moving; ++i) {
        if (QueueElementBase* element = GetElementAt(i))
            FollowAttackSpeed(
                Tween::LocalMove(element->GetTransform(), ColumnPosition(i), PushDuration));
    }
    HandleLastElementInQueue(isLastShown);
}

void QueueControllerBase::HandleLastElementInQueue(bool isLastShown) {
    // The grow-in below animates the tail's transform and does not have this queue as its target,
    // so the callback tests a weak handle in case the queue is gone by then.
    Ref<QueueControllerBase> self(this);
    auto updated = [self] {
        if (self)
            self->OnQueueUpdated();
    };
    if (isLastShown) {
        FollowAttackSpeed(Tween::DelayedCall(TailDuration, updated, true).SetTarget(*this));
        return;
    }
    const int lastIndex = _elementCountToShow - 1;
    QueueElementBase* last = GetElementAt(lastIndex);
    if (!last)
        return;
    Platform::Transform& tail = last->GetTransform();
    // The tail takes x and y from the element ahead to line up with it, but z from the offsets,
    // since that element may still be gliding. With one element to show, none is ahead and the
    // tail keeps its own x and y.
    const QueueElementBase* before = GetElementAt(lastIndex - 1);
    const Vector3 beside = before ? before->GetTransform().LocalPosition() : tail.LocalPosition();
    tail.SetLocalPosition(Vector3(beside.x, beside.y, -GetOffsetsUntilIndex(lastIndex)));
    tail.SetLocalScale(Vector3(TailStartScale));
    last->SetModelActive(true);
    FollowAttackSpeed(Tween::Scale(tail, 1.0f, TailDuration).OnComplete(updated));
}

void QueueControllerBase::HandlePositionWithPlayer() {
    // Side offsets 0.5, 1.2 and 0.8 give 1.2. The hidden spare counts too, so the column need not
    // shift when it comes in.
    float side = 0;
    for (const Ref<QueueElementBase>& element : _elementQueue) {
        if (element)
            side = std::max(side, element->GetOffsets().sideOffset);
    }
    // During a move the current x is only a point on the way, so the new side is compared with the
    // move's target; restarting for the same target would begin the 0.3 s again.
    if (_sideMove.IsActive()) {
        if (_sideTarget == side)
            return;
        _sideMove.Kill();
    } else if (GetTransform().LocalPosition().x == side) {
        return;
    }
    _sideTarget = side;
    _sideMove = FollowAttackSpeed(Tween::LocalMoveX(GetTransform(), side, SideMoveDuration)
                                      .SetEase(Platform::Ease::OutQuad)
                                      .SetTarget(*this));
}

// ---- speed, range, levels --------------------------------------------------------

void QueueControllerBase::SetAttackSpeed(float attackSpeed) {
    _attackSpeed = attackSpeed;
    _attackSpeedTweens.SetTimeScale(attackSpeed);
}

void QueueControllerBase::SetAttackRange(float attackRange) {
    _attackRange = attackRange;
    for (const Ref<QueueElementBase>& element : _elementQueue) {
        if (element)
            element->SetRange(attackRange);
    }
}

QueueElementBase* QueueControllerBase::GetWeakestElement() const {
    QueueElementBase* weakest = nullptr;
    for (const Ref<QueueElementBase>& element : _elementQueue) {
        // The strict comparison keeps the earlier element on ties: levels 5, 3, 3 give index 1.
        if (element && (!weakest || element->GetLevel() < weakest->GetLevel()))
            weakest = element.Get();
    }
    return weakest;
}

// ---- replacing elements ----------------------------------------------------------

bool QueueControllerBase::TryGetIndexOfElement(const QueueElementBase& element,
                                               int& targetIndex) const {
    for (int i = 0; i < GetElementCount(); ++i) {
        if (GetElementAt(i) == &element) {
            targetIndex = i;
            return true;
        }
    }
    targetIndex = -1;
    return false;
}

void QueueControllerBase::ReplaceElementAtIndex(QueueElementBase& newElement, int indexToReplace) {
    QueueElementBase* elementToReplace = GetElementAt(indexToReplace);
    if (!elementToReplace) {
        Platform::Debug::LogError(name() + ": no element at index " +
                                  std::to_string(indexToReplace) + " to replace");
        return;
    }
    // The list changes first because ReplaceElements() works out the place from it, and the new
    // element's front offset must count there, not the old one's.
    ReplaceElementInsideQueue(newElement, *elementToReplace);
    ReplaceElements(newElement, *elementToReplace, indexToReplace);
}

void QueueControllerBase::ReplaceElementInsideQueue(QueueElementBase& newElement,
                                                    QueueElementBase& elementToReplace) {
    int index = -1;
    if (TryGetIndexOfElement(elementToReplace, index))
        _elementQueue[static_cast<std::size_t>(index)] = Ref<QueueElementBase>(newElement);
}

void QueueControllerBase::ReplaceElements(QueueElementBase& newElement,
                                          QueueElementBase& elementToReplace, int indexToReplace) {
    ReturnElementToPool(elementToReplace);
    Platform::Transform& placed = newElement.GetTransform();
    placed.SetParent(_parentTransform.Get(), false);
    placed.SetLocalPosition(ColumnPosition(indexToReplace));
    placed.SetLocalRotation(Platform::Quaternion(1, 0, 0, 0));
    newElement.SetModelActive(true);
    HandlePositionWithPlayer();
}

void QueueControllerBase::ChangeElementSet() {
    for (int i = 0; i < GetElementCount(); ++i) {
        QueueElementBase* old = GetElementAt(i);
        if (!old)
            continue;
        QueueElementBase* fresh = SpawnElement();
        if (!fresh)
            break;
        fresh->SetLevel(old->GetLevel());
        ReplaceElementAtIndex(*fresh, i);
    }
    // ReplaceElements() switches on the model of whatever it places, the spare included, so the
    // spare is hidden again here.
    if (QueueElementBase* spare = GetElementAt(_elementCountToShow))
        spare->SetModelActive(false);
    HandlePositionWithPlayer();
}

void QueueControllerBase::ReturnElementToPool(QueueElementBase& element) {
    // The list is not touched here, so the caller must replace or drop the entry itself. Tweens
    // end first, so none goes on moving the element under the pool.
    Tween::Kill(element.GetGameObject());
    element.GetGameObject().SetActive(false);
    if (Game::ObjectPool* pool = FindExistingPool(GetGameObject().GetScene()))
        element.GetTransform().SetParent(&pool->GetTransform());
}

void QueueControllerBase::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_parentTransform", _parentTransform);
    Platform::Field(visitor, "_elementCountToShow", _elementCountToShow);
}

}  // namespace Brisa::Runner
