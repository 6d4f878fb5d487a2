/*
 * Steps up to three independent motions of one transform per frame. Float and Scale each keep a
 * timer and a direction flag across frames, and a motion that is switched off keeps its state and
 * resumes from there.
 */
#include "progression/CollectableAnimator.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Brisa::Game {

void CollectableAnimator::Update() {
    if (!isAnimated)
        return;
    const float dt = Platform::Time::DeltaTime();
    if (isRotating)
        Rotate(dt);
    if (isFloating)
        Float(dt);
    if (isScaling)
        Scale(dt);
}

void CollectableAnimator::Rotate(float dt) {
    // For example, an angle of (0, 90, 0) at speed 2 over a 0.5 s frame turns 90 degrees about y.
    GetTransform().Rotate(rotationAngle * rotationSpeed * dt);
}

void CollectableAnimator::Float(float dt) {
    floatTimer += dt;
    GetTransform().Translate(Platform::Vector3(0, 0, floatSpeed));
    if (floatTimer < floatRate)
        return;
    // The overshoot is dropped, not carried over: with a rate of 0.5 and frames of 0.2 s, each
    // period lasts 0.6 s.
    floatTimer = 0;
    // Tested before the flip. Starting at 0.01, the first period's end makes the speed -0.01, the
    // second leaves it, and the third makes it 0.01 again.
    if (goingUp)
        floatSpeed = -floatSpeed;
    goingUp = !goingUp;
}

void CollectableAnimator::Scale(float dt) {
    scaleTimer += dt;
    const Platform::Vector3 target = scalingUp ? endScale : startScale;
    // The blend starts from the current scale, so steps shrink near the target. At speed 2 and 0.1
    // s frames, going from 1 toward 2 gives 1.2, then 1.36. The direction flips on time, whether
    // or not the target was reached.
    GetTransform().SetLocalScale(
        Platform::Mathf::Lerp(GetTransform().LocalScale(), target, scaleSpeed * dt));
    if (scaleTimer < scaleRate)
        return;
    scaleTimer = 0;
    scalingUp = !scalingUp;
}

void CollectableAnimator::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "isAnimated", isAnimated);
    Platform::Field(visitor, "isRotating", isRotating);
    Platform::Field(visitor, "isFloating", isFloating);
    Platform::Field(visitor, "isScaling", isScaling);
    Platform::Field(visitor, "rotationAngle", rotationAngle);
    Platform::Field(visitor, "rotationSpeed", rotationSpeed);
    Platform::Field(visitor, "floatSpeed", floatSpeed);
    Platform::Field(visitor, "floatRate", floatRate);
    Platform::Field(visitor, "scaleSpeed", scaleSpeed);
    Platform::Field(visitor, "scaleRate", scaleRate);
    Platform::Field(visitor, "startScale", startScale);
    Platform::Field(visitor, "endScale", endScale);
}

}  // namespace Brisa::Game
