/*
 * Adds effects to a tutorial from outside by appending to its callback lists: a punch on each tap,
 * and a raised sorting order for focused targets. Each effect also registers its own undo in
 * onStop, so the tutorial has to run those callbacks for scales and orders to return. Focus also
 * keeps a map from tutorial to targets, which lets a later tutorial take over a target from an
 * earlier one.
 */
#include "tutorial/presenters/TutorialUtils.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "tutorial/focus/InputBlocker.h"
#include "tutorial/focus/SortingOrderUtility.h"

namespace Brisa::Tutorial {
namespace {

constexpr float TapPunchShare = 0.05f;
constexpr float TapPunchSeconds = 0.4f;
constexpr float TapPunchVibrato = 5.0f;

// State shared by the onTap and onStop callbacks; their shared pointers keep it alive after
// AnimateTappingOf returns.
struct TappedTarget {
    Platform::Ref<Platform::Transform> target;
    Platform::Vector3 scale{1.0f};
    Platform::TweenHandle punch;
};

// Labels redraw when they are switched off and on again.
void RedrawLabelsUnder(Platform::Transform& target) {
    for (Platform::Text* label : target.GetGameObject().GetComponentsInChildren<Platform::Text>()) {
        // Labels that are already off are skipped, otherwise the toggle would turn them on.
        if (!label->Enabled())
            continue;
        label->SetEnabled(false);
        label->SetEnabled(true);
    }
}

bool Contains(const TutorialUtils::FocusList& list, const Platform::RectTransform* rect) {
    return std::any_of(list.begin(), list.end(),
                       [rect](const auto& entry) { return entry.Get() == rect; });
}

}  // namespace

void TutorialUtils::SetFreeText(TutorialBase& tutorial, const std::string& text) {
    TutorialTextBehaviour* freeText = tutorial.text();
    if (!freeText)
        return;
    freeText->SetText(text);
    // Empty text needs no further step, because SetText has already hidden the label.
    if (!text.empty())
        freeText->Show();
}

void TutorialUtils::AnimateTappingOf(TapTutorial& tutorial, Platform::Transform& target) {
    auto tapped = std::make_shared<TappedTarget>();
    tapped->target = &target;
    tapped->scale = target.LocalScale();
    tutorial.onTap.push_back([tapped] {
        Platform::Transform* punched = tapped->target.Get();
        if (!punched)
            return;
        // Returning to the recorded scale before each punch keeps quick taps from adding up. A
        // target at scale 2 is punched by 0.1 every time, starting from 2.
        tapped->punch.Kill();
        punched->SetLocalScale(tapped->scale);
        tapped->punch = Platform::Tween::PunchScale(*punched, tapped->scale * TapPunchShare,
                                                    TapPunchSeconds, TapPunchVibrato, 1.0f)
                            .SetUpdate(true);
    });
    tutorial.onStop.push_back([tapped] {
        tapped->punch.Kill();
        if (Platform::Transform* punched = tapped->target.Get())
            punched->SetLocalScale(tapped->scale);
    });
    RedrawLabelsUnder(target);
}

void TutorialUtils::Focus(const std::shared_ptr<TutorialBase>& tutorial, FocusList targets,
                          float backgroundAlpha) {
    InputBlocker::Enable(backgroundAlpha, false);
    // A target already held in the map is reset and dropped from that list. The onStop of a
    // tutorial's first Focus shares the list, so it will not reset a target that now belongs to
    // another tutorial.
    for (auto& [owner, list] : _sortingOrderWorkersByTutorial) {
        for (const auto& target : targets) {
            if (!target || !Contains(*list, target.Get()))
                continue;
            SortingOrderUtility::ResetSortingOrder(*target);
            std::erase_if(*list, [&](const auto& entry) { return entry.Get() == target.Get(); });
        }
    }
    // The first Focus shares its list with the stop callback; later ones extend that list and give
    // their own callback a separate copy. After focusing A and then B, the first callback covers
    // both and the second covers B.
    std::shared_ptr<FocusList>& held = _sortingOrderWorkersByTutorial[tutorial];
    std::shared_ptr<FocusList> passed;
    if (held) {
        held->insert(held->end(), targets.begin(), targets.end());
        passed = std::make_shared<FocusList>(targets);
    } else {
        held = std::make_shared<FocusList>(targets);
        passed = held;
    }
    for (const auto& target : targets) {
        if (target)
            SortingOrderUtility::ChangeSortingOrder(*target, InputBlocker::InputEnabledOrder());
    }
    tutorial->onStop.push_back([passed] {
        for (const auto& target : *passed) {
            if (target)
                SortingOrderUtility::ResetSortingOrder(*target);
        }
        InputBlocker::Dispose();
    });
}

const TutorialUtils::FocusList* TutorialUtils::FocusedBy(
    const std::shared_ptr<ITutorial>& tutorial) {
    // Uses find because indexing would insert an empty entry. The list stays owned by the map and
    // changes with later Focus calls.
    auto found = _sortingOrderWorkersByTutorial.find(tutorial);
    return found == _sortingOrderWorkersByTutorial.end() ? nullptr : found->second.get();
}

}  // namespace Brisa::Tutorial
