#pragma once
// CollectableAnimator: makes a pick-up look alive: it spins, bobs and breathes. Every
// frame while isAnimated, each part that is switched on:
//   rotating  turns by rotationAngle × rotationSpeed × frame time degrees about its own
//             axes;
//   floating  moves floatSpeed along its own z axis every frame (a fixed distance per
//             frame, not per second); whenever floatTimer reaches floatRate the timer
//             restarts and goingUp flips, and floatSpeed changes sign on every second flip
//             (when goingUp turns false), so the object swings evenly about where it
//             started: +, −, −, +, +, − … periods;
//   scaling   moves the local scale toward endScale (while scalingUp) or startScale by
//             the fraction scaleSpeed × frame time (clamped to 0..1); whenever scaleTimer
//             reaches scaleRate the timer restarts and scalingUp flips.
// Timers follow game time.
//
// Editor fields: "isAnimated", "isRotating", "isFloating", "isScaling" (bool),
// "rotationAngle" (3-vector), "rotationSpeed", "floatSpeed", "floatRate", "scaleSpeed",
// "scaleRate" (float), "startScale", "endScale" (3-vector).

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class CollectableAnimator : public Platform::Behaviour {
public:
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

    bool isAnimated = false;
    bool isRotating = false;
    bool isFloating = false;
    bool isScaling = false;
    Platform::Vector3 rotationAngle{0, 0, 0};
    float rotationSpeed = 0;
    float floatSpeed = 0;
    float floatRate = 0;
    float scaleSpeed = 0;
    float scaleRate = 0;
    Platform::Vector3 startScale{1, 1, 1};
    Platform::Vector3 endScale{1, 1, 1};

private:
    void Rotate(float dt);
    void Float(float dt);
    void Scale(float dt);

    bool goingUp = true;
    float floatTimer = 0;
    bool scalingUp = true;
    float scaleTimer = 0;
};

inline const Platform::ComponentType<CollectableAnimator> kCollectableAnimatorComponentType{
    "CollectableAnimator"};

}  // namespace Brisa::Game
