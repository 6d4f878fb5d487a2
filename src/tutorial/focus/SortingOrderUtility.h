#pragma once
// SortingOrderUtility: lifts UI elements above the input blocker and puts them back.
//
//   ChangeSortingOrder(rect, order)  an element already lifted is lifted again with the
//                                    order it was first given (the new order is not used);
//                                    otherwise a worker prepares it at once (see
//                                    SortingOrderWorker) and, after the next physics step
//                                    of real time, applies the order and is remembered for
//                                    the element.
//   ResetSortingOrder(rect)          puts a remembered element back and forgets it;
//                                    elements not (yet) remembered are left alone.
//   ReleaseAll()                     puts every remembered element back.
// Elements are remembered by their instance id, so one that is destroyed and a new one
// made later are never confused. Nothing is reported: missing elements, unknown ones and
// a second lift are tolerated as described.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/ui/RectTransform.h"
#include "tutorial/focus/SortingOrderWorker.h"

namespace Brisa::Tutorial {

class SortingOrderUtility {
public:
    using WorkerMap = std::unordered_map<std::uint64_t, std::shared_ptr<SortingOrderWorker>>;

    SortingOrderUtility() = delete;

    static void ChangeSortingOrder(Platform::RectTransform& rect, int sortingOrder);
    static void ResetSortingOrder(Platform::RectTransform& rect);
    static void ReleaseAll();

    static const WorkerMap& WorkerDictionaryByRect() { return _workers; }
    static bool IsLifted(const Platform::RectTransform& rect);

    // Forgets every worker without putting anything back. For tests.
    static void ResetForTesting() { _workers.clear(); }

private:
    static inline WorkerMap _workers;
};

}  // namespace Brisa::Tutorial
