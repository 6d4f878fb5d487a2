/*
 * Plays a merge as two timed steps, with input blocked throughout. AnimateMerge slides the items
 * together and schedules Finish, which runs the caller's merge action, grows the remaining item
 * and schedules the unblocking. The whole takes 0.2 + 0.4 = 0.6 seconds.
 */
#include "assembly/merge/MergeAnimator.h"

#include <memory>

#include "assembly/AssemblySound.h"
#include "flow/input/InputController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace Brisa::Merge {

void MergeAnimator::SetInputActive(bool isActive) {
    if (Game::InputController* input = Game::InputController::Instance())
        input->Toggle(isActive);
}

void MergeAnimator::AnimateMerge(MergeTableItemBase& mergeInto, MergeTableItemBase& merger,
                                 std::function<void()> onCompleteAction) {
    SetInputActive(false);
    _isAnimating = true;
    Platform::Transform& into = mergeInto.GetTransform();
    Platform::Transform& other = merger.GetTransform();
    const Platform::Vector3 centre = into.Position();
    const Platform::Vector3 side = into.Right() * SideOffset;
    // Tweens still running on the items would go on moving them against the positions set next.
    Platform::Tween::Kill(into);
    Platform::Tween::Kill(other);
    // With the middle at x = 2 and right along x, the items start at 1.3 and 2.7.
    into.SetPosition(centre - side);
    other.SetPosition(centre + side);
    Platform::Tween::Move(into, centre, MoveDuration);
    Platform::Tween::Move(other, centre, MoveDuration);
    // The steps are timed on the animator itself rather than on the items' tweens: a tween
    // whose item vanished ends without callbacks, and input must come back in every case.
    auto completion = std::make_shared<std::function<void()>>(std::move(onCompleteAction));
    Platform::Ref<MergeAnimator> self(this);
    Platform::Ref<Platform::Transform> grown(&into);
    // Taken now, since Finish sets the scale to 0 and needs the old one as its target.
    const Platform::Vector3 scale = into.LocalScale();
    Platform::Tween::DelayedCall(MoveDuration, [self, grown, scale, completion] {
        self->Finish(grown, scale, *completion);
    }).SetTarget(*this);
}

void MergeAnimator::Finish(Platform::Ref<Platform::Transform> grown, Platform::Vector3 scale,
                           const std::function<void()>& onCompleteAction) {
    // The action runs before `grown` is tested because it may remove that item.
    if (onCompleteAction)
        onCompleteAction();
    Game::PlayAssemblySound(_mergeSound);
    if (grown) {
        grown->SetLocalScale(Platform::Vector3(0));
        Platform::Tween::Scale(*grown, scale, GrowDuration);
    }
    // Scheduled outside the check above, so input returns even when there is nothing left to grow.
    Platform::Tween::DelayedCall(GrowDuration, [this] {
        _isAnimating = false;
        SetInputActive(true);
    }).SetTarget(*this);
}

void MergeAnimator::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_mergeSound", _mergeSound);
}

}  // namespace Brisa::Merge
