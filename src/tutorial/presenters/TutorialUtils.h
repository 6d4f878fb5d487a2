#pragma once
// TutorialUtils: builder operations on presenters. Each takes the presenter first and
// returns it, so they chain:
//     TutorialUtils::SetHandText(TutorialController::PlayUiDragTutorial(path), "Drag to Move",
//                                TextPosition::Top);
//
//   SetText                 the free-standing text shows the text (empty hides it)
//   SetHandText             the hand's SetText(text, position)
//   SetTextAnchoredYPosition, SetHand, SetHandSortingOrder, SetHandFollow
//   OnStop                  a callback run when the presenter stops
//   OnTap / OnPointerDown / OnPointerUp   callbacks of a tap presenter
//   AnimateTapping          the target punches its scale (by 5 %, 0.4 s, unscaled) at every
//                           tap of the presenter and gets its scale back when it stops; its
//                           labels are switched off and on once so they redraw
//   SetFocus                the input blocker is shown at once (at `backgroundAlpha`) and
//                           the targets are lifted above it (InputEnabledOrder); an element
//                           focused by another presenter is put back and passes to this one.
//                           When the presenter stops, the elements still listed for this call
//                           are put back and the blocker is disposed.
// A null presenter is passed through untouched.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/presenters/TapTutorials.h"
#include "tutorial/presenters/TextPosition.h"
#include "tutorial/presenters/TutorialBase.h"

namespace Brisa::Tutorial {

class TutorialUtils {
public:
    using FocusList = std::vector<Platform::Ref<Platform::RectTransform>>;

    TutorialUtils() = delete;

    template <typename T>
    static std::shared_ptr<T> SetText(std::shared_ptr<T> tutorial, const std::string& text) {
        if (tutorial)
            SetFreeText(*tutorial, text);
        return tutorial;
    }
    template <typename T>
    static std::shared_ptr<T> SetHandText(std::shared_ptr<T> tutorial, const std::string& text,
                                          TextPosition position) {
        if (tutorial && tutorial->hand())
            tutorial->hand()->SetText(text, position);
        return tutorial;
    }
    template <typename T>
    static std::shared_ptr<T> SetTextAnchoredYPosition(std::shared_ptr<T> tutorial, float y) {
        if (tutorial && tutorial->text())
            tutorial->text()->SetAnchoredYPosition(y);
        return tutorial;
    }
    template <typename T>
    static std::shared_ptr<T> OnStop(std::shared_ptr<T> tutorial, std::function<void()> onStop) {
        if (tutorial)
            tutorial->onStop.push_back(std::move(onStop));
        return tutorial;
    }
    template <typename T>
    static std::shared_ptr<T> SetHand(std::shared_ptr<T> tutorial, TutorialHandBehaviour* hand) {
        if (tutorial)
            tutorial->SetHand(hand);
        return tutorial;
    }
    template <typename T>
    static std::shared_ptr<T> SetHandSortingOrder(std::shared_ptr<T> tutorial, int sortingOrder) {
        if (tutorial && tutorial->hand())
            tutorial->hand()->ChangeSortOrder(sortingOrder);
        return tutorial;
    }
    template <typename T>
    static std::shared_ptr<T> SetHandFollow(std::shared_ptr<T> tapTutorial, bool follow) {
        if (tapTutorial && tapTutorial->hand())
            tapTutorial->hand()->ToggleFollowing(follow);
        return tapTutorial;
    }
    template <typename T>
    static std::shared_ptr<T> OnTap(std::shared_ptr<T> tapTutorial, std::function<void()> onTap) {
        if (tapTutorial)
            tapTutorial->onTap.push_back(std::move(onTap));
        return tapTutorial;
    }
    template <typename T>
    static std::shared_ptr<T> OnPointerDown(std::shared_ptr<T> tapTutorial,
                                            std::function<void()> onPointerDown) {
        if (tapTutorial)
            tapTutorial->onPointerDown.push_back(std::move(onPointerDown));
        return tapTutorial;
    }
    template <typename T>
    static std::shared_ptr<T> OnPointerUp(std::shared_ptr<T> tapTutorial,
                                          std::function<void()> onPointerUp) {
        if (tapTutorial)
            tapTutorial->onPointerUp.push_back(std::move(onPointerUp));
        return tapTutorial;
    }
    template <typename T>
    static std::shared_ptr<T> AnimateTapping(std::shared_ptr<T> tapTutorial,
                                             Platform::Transform& target) {
        if (tapTutorial)
            AnimateTappingOf(*tapTutorial, target);
        return tapTutorial;
    }
    template <typename T>
    static std::shared_ptr<T> SetFocus(std::shared_ptr<T> tutorial, Platform::RectTransform& target,
                                       float backgroundAlpha) {
        return SetFocus(std::move(tutorial),
                        FocusList{Platform::Ref<Platform::RectTransform>(target)}, backgroundAlpha);
    }
    template <typename T>
    static std::shared_ptr<T> SetFocus(std::shared_ptr<T> tutorial, FocusList targets,
                                       float backgroundAlpha) {
        if (tutorial)
            Focus(tutorial, std::move(targets), backgroundAlpha);
        return tutorial;
    }

    // The elements focused for a presenter; null when it never had any.
    static const FocusList* FocusedBy(const std::shared_ptr<ITutorial>& tutorial);
    // Forgets every presenter's focus list. For tests.
    static void ResetForTesting() { _sortingOrderWorkersByTutorial.clear(); }

private:
    using FocusMap = std::map<std::weak_ptr<ITutorial>, std::shared_ptr<FocusList>,
                              std::owner_less<std::weak_ptr<ITutorial>>>;

    static void SetFreeText(TutorialBase& tutorial, const std::string& text);
    static void AnimateTappingOf(TapTutorial& tutorial, Platform::Transform& target);
    static void Focus(const std::shared_ptr<TutorialBase>& tutorial, FocusList targets,
                      float backgroundAlpha);

    // Entries stay after their presenter stops; weak keys never match a later presenter.
    static inline FocusMap _sortingOrderWorkersByTutorial;
};

}  // namespace Brisa::Tutorial
