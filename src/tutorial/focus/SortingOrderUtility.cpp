/*
 * Keeps a map from an element's instance id to the worker that lifts it. A first change builds the
 * worker at once but enters it in the map only when the delayed callback runs. The callback shares
 * ownership of the worker, which therefore survives the return of ChangeSortingOrder.
 */
#include "tutorial/focus/SortingOrderUtility.h"

#include "framework/routines/CoroutineController.h"

namespace Brisa::Tutorial {

void SortingOrderUtility::ChangeSortingOrder(Platform::RectTransform& rect, int sortingOrder) {
    const std::uint64_t id = rect.GetInstanceID();
    if (auto known = _workers.find(id); known != _workers.end()) {
        known->second->Change();
        return;
    }
    auto worker = std::make_shared<SortingOrderWorker>(rect, sortingOrder);
    // The new canvas takes part in the layout and raycast from the next physics step on.
    TillerCoroutine::CoroutineController::DoAfterPhysicsStep(
        [worker, id] {
            worker->Change();
            _workers[id] = worker;
        },
        {}, true);
}

void SortingOrderUtility::ResetSortingOrder(Platform::RectTransform& rect) {
    auto known = _workers.find(rect.GetInstanceID());
    if (known == _workers.end())
        return;
    known->second->Reset();
    // Forgotten here so that a later lift builds a new worker from the element's canvas state at
    // that time.
    _workers.erase(known);
}

void SortingOrderUtility::ReleaseAll() {
    for (auto& [id, worker] : _workers)
        worker->Reset();
    _workers.clear();
}

bool SortingOrderUtility::IsLifted(const Platform::RectTransform& rect) {
    return _workers.contains(rect.GetInstanceID());
}

}  // namespace Brisa::Tutorial
