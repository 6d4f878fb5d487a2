#include "tutorial/focus/SortingOrderWorker.h"

#include "platform/core/GameObject.h"

namespace Brisa::Tutorial {

SortingOrderWorker::SortingOrderWorker(Platform::RectTransform& rect, int sortingOrder)
    : _rect(&rect), _sortingOrder(sortingOrder) {
    Platform::Canvas* canvas = rect.GetComponent<Platform::Canvas>();
    _hasCanvas = canvas != nullptr;
    if (canvas) {
        _oldOverrideSorting = canvas->OverrideSorting();
        _oldSortingOrder = canvas->SortingOrder();
    } else {
        canvas = &rect.GetGameObject().AddComponent<Platform::Canvas>();
    }
    _canvas = canvas;
}

void SortingOrderWorker::Change() {
    if (Platform::Canvas* canvas = _canvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(_sortingOrder);
    }
}

void SortingOrderWorker::Reset() {
    Platform::Canvas* canvas = _canvas.Get();
    if (!canvas || !_rect)
        return;
    if (!_hasCanvas) {
        // An element that is itself going (the scene torn down) takes the canvas with it;
        // asking for the canvas alone as well would outlive the object.
        if (!canvas->GetGameObject().IsDestroyRequested())
            Platform::Destroy(*canvas);
        _canvas.Reset();
        return;
    }
    canvas->SetOverrideSorting(_oldOverrideSorting);
    canvas->SetSortingOrder(_oldSortingOrder);
}

}  // namespace Brisa::Tutorial
