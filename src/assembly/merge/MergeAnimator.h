#pragma once
// MergeAnimator: the scene singleton that plays the merge of two items.
//
// AnimateMerge(mergeInto, merger, onCompleteAction):
//   1. input is blocked (InputController::Toggle(false)), so no drag can begin meanwhile;
//   2. `mergeInto` is put 0.7 units to the left of where it stands (along its own right
//      direction) and `merger` 0.7 units to the right, and both move to that middle in
//      0.2 s;
//   3. when `merger` arrives, onCompleteAction runs (the merge itself), `_mergeSound`
//      plays, and `mergeInto` grows from scale 0 back to the scale it had in 0.4 s; then
//      input is unblocked.
// Input comes back even if `mergeInto` vanished on the way.
//
// Editor fields: "_mergeSound" (a clip path; empty for silence).

#include <functional>
#include <string>

#include "assembly/merge/MergeTableItemBase.h"
#include "framework/utils/Singleton.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Merge {

class MergeAnimator : public TillerUtils::Singleton<MergeAnimator> {
public:
    static constexpr float SideOffset = 0.7f;
    static constexpr float MoveDuration = 0.2f;
    static constexpr float GrowDuration = 0.4f;

    void AnimateMerge(MergeTableItemBase& mergeInto, MergeTableItemBase& merger,
                      std::function<void()> onCompleteAction);
    bool IsAnimating() const { return _isAnimating; }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Finish(Platform::Ref<Platform::Transform> grown, Platform::Vector3 scale,
                const std::function<void()>& onCompleteAction);
    static void SetInputActive(bool isActive);

    std::string _mergeSound;
    bool _isAnimating = false;
};

inline const Platform::ComponentType<MergeAnimator> kMergeAnimatorComponentType{"MergeAnimator"};

}  // namespace Brisa::Merge
