#pragma once
// SortingOrderWorker: lifts one UI element above the input blocker by giving it a canvas
// that overrides sorting, and puts it back afterwards.
//
// Construction prepares the element at once: an element with a canvas of its own keeps
// it (its override flag and order are remembered); one without gets a new canvas.
// Change() applies the worker's order (override on, the order set); Reset() destroys a
// canvas the worker added, or gives the element's own canvas its old flag and order back.
//
// Raycasting: the engine's event system raycasts every enabled canvas, nested ones with
// overridden sorting included, in draw order. A lifted element therefore keeps taking
// touches above the blocker without a raycaster component of its own, and the worker
// has none to add or remove.
//
// An element destroyed in the meantime is left alone.

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Brisa::Tutorial {

class SortingOrderWorker {
public:
    SortingOrderWorker(Platform::RectTransform& rect, int sortingOrder);

    void Change();
    void Reset();

    int SortingOrder() const { return _sortingOrder; }
    Platform::RectTransform* Rect() const { return _rect.Get(); }
    bool AddedCanvas() const { return !_hasCanvas; }

private:
    Platform::Ref<Platform::RectTransform> _rect;
    int _sortingOrder;
    Platform::Ref<Platform::Canvas> _canvas;
    bool _hasCanvas = false;
    bool _oldOverrideSorting = false;
    int _oldSortingOrder = 0;
};

}  // namespace Brisa::Tutorial
