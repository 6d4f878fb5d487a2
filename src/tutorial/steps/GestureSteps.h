#pragma once
// The two steps that teach a drag gesture and end at the first drag of any kind (the
// input's DragBegin, wherever it starts):
//
//   MoveWithJoystickStep  the hand drags along `_handPathTransforms` (UI points, their
//                         positions taken when the step starts) with "Drag to Move" above it.
//   SwerveStep            `_arrow` is shown and the hand swerves between the positions of
//                         `_leftPointTransform` and `_rightPointTransform` with "Swerve"
//                         above it; the arrow is hidden again when the step is disposed.
// Completing stops the hand; disposing drops the DragBegin observer and stops a hand still
// shown (a step cancelled before its gesture).
//
// Editor fields: MoveWithJoystickStep "_handPathTransforms"; SwerveStep
// "_leftPointTransform", "_rightPointTransform", "_arrow".

#include <vector>

#include "framework/utils/Subscription.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "tutorial/steps/PresenterStep.h"

namespace Brisa::Tutorial {

// A step that shows a presenter until the first drag begins.
class DragGestureStep : public PresenterStep {
public:
    void Dispose() override;

protected:
    // Listens for the first drag; the presenter is shown by the concrete step.
    void ListenForDrag();
    void OnComplete() override;

private:
    TillerUtils::Subscription _dragBegin;
};

class MoveWithJoystickStep : public DragGestureStep {
public:
    static constexpr const char* HandText = "Drag to Move";

    const std::vector<Platform::Vector3>& HandPath() const { return _handPath; }
    void SetHandPath(std::vector<Platform::Ref<Platform::Transform>> points) {
        _handPathTransforms = std::move(points);
    }
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnStart() override;

private:
    std::vector<Platform::Ref<Platform::Transform>> _handPathTransforms;
    std::vector<Platform::Vector3> _handPath;
};

inline const Platform::ComponentType<MoveWithJoystickStep> kMoveWithJoystickStepComponentType{
    "MoveWithJoystickStep"};

class SwerveStep : public DragGestureStep {
public:
    static constexpr const char* HandText = "Swerve";

    void Dispose() override;
    void SetPoints(Platform::Transform* left, Platform::Transform* right,
                   Platform::GameObject* arrow);
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnStart() override;

private:
    Platform::Ref<Platform::Transform> _leftPointTransform;
    Platform::Ref<Platform::Transform> _rightPointTransform;
    Platform::Ref<Platform::GameObject> _arrow;
    Platform::Vector3 _leftPointPosition{0.0f};
    Platform::Vector3 _rightPointPosition{0.0f};
};

inline const Platform::ComponentType<SwerveStep> kSwerveStepComponentType{"SwerveStep"};

}  // namespace Brisa::Tutorial
