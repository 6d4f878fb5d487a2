#pragma once
// PlayerMovementController: drives the player car forward on its own and swerves it
// sideways under the finger, with the drift look of the mounted car model.
//
// Input. From its first frame it listens to the InputController's Dragging and DragEnd
// (dropped while it is disabled, taken up again when it is enabled). A drag event sets
// the swerve amount `_targetX` (−0.5 … +0.5, see SwerveBehaviour, made on the first frame
// with `_swerveSpeed` and the limit 0.5) and switches the tire tracks on; while movement
// is active it also steps the car sideways by `_targetX` × 0.5 in world x, clamped to
// `_leftBoundary` … `_rightBoundary` (so at most 0.25 units per event). Drag end sets
// `_targetX` to 0 and switches the tracks off. A finger held still sends no events: the
// last `_targetX` stays, and so does the yaw it leads to.
//
// Every frame while movement is active (scaled frame time dt):
//   1. Drift. r = GetRotationTarget(_targetX, _previousX, model yaw in −180 … 180):
//      the swerve × 180 when it is 0 or not growing (|previous| ≥ |target|), otherwise
//      ±max(|swerve × 180|, |yaw|) with the swerve's sign (0 counts as positive), so
//      while the finger speeds up the car keeps at least the yaw it has.
//      - model: world rotation slerps toward yaw −clamp(r, ±60) by 6·dt (3·dt when that
//        is 0), factor capped at 1; tire tracks emit while |that| > 10;
//      - body: local rotation slerps toward roll −clamp(r, ±10) by 3·dt;
//      - steering wheels: world rotation slerps toward yaw +clamp(r, ±45) by 3·dt
//        (the opposite way from the model: the drift look);
//      then `_previousX` := `_targetX`.
//   2. Forward: the player object moves along its own forward axis by speed × dt.
//   3. Wheel spin: each tire turns about its own x axis by 180 × speed × dt degrees (the
//      plain spin; no extra terms from the tire's world rotation).
// While movement is inactive (before the run, knocked back, stopped) nothing of this runs:
// the car keeps its last yaw until ResetRotation tweens it back.
//
// The car parts (model, body, wheels, tracks) come from the mounted car through
// SetCarComponents after every car change; any of them may be missing.
//
// Editor fields: "_movementSpeed" (4), "_swerveSpeed" (1), "_leftBoundary" (−5.5),
// "_rightBoundary" (5.5).

#include <memory>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "runner/controllers/SwerveBehaviour.h"

namespace Brisa::Runner {

class PlayerMovementController : public Platform::Behaviour {
public:
    using TransformList = std::vector<Platform::Ref<Platform::Transform>>;
    using TrailList = std::vector<Platform::Ref<Platform::TrailRenderer>>;

    static constexpr float MaxSwerveAmount = 0.5f;

    // The drift rotation target r of one frame (see the header comment).
    static float GetRotationTarget(float targetX, float previousX, float modelYaw);

    void SetCarComponents(Platform::Transform* model, Platform::Transform* carBody,
                          const TransformList& tires, const TransformList& tiresToRotate,
                          const TrailList& tireTrackSpawners);
    void SetMovementSpeed(float movementSpeed) { _movementSpeed = movementSpeed; }
    void SetMovementActive(bool isActive) { _isMovementActive = isActive; }
    void SetModel(Platform::Transform* model) { _model = model; }
    void SetCarBodyTransform(Platform::Transform* carBody) { _carBody = carBody; }
    void SetTires(const TransformList& tires) { _tires = tires; }
    void SetTiresToRotate(const TransformList& tires) { _tiresToRotate = tires; }
    void SetTireTrackSpawners(const TrailList& trails) { _tireTrackSpawners = trails; }

    // Tweens the model and the body back to local rotation zero over 1 s each and sets
    // the steering wheels straight at once.
    void ResetRotation();

    void OnDragging(const Platform::Vector3& pointerPosition);
    void OnDragEnd(const Platform::Vector3& pointerPosition);

    float GetMovementSpeed() const { return _movementSpeed; }
    bool IsMovementActive() const { return _isMovementActive; }
    float GetTargetX() const { return _targetX; }
    float GetLeftBoundary() const { return _leftBoundary; }
    float GetRightBoundary() const { return _rightBoundary; }
    Platform::Transform* GetModel() const { return _model.Get(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Subscribe();
    void Unsubscribe();
    void HandleDriftRotation(float deltaTime);
    float ModelYaw() const;
    void RotateModel(float yaw, float deltaTime);
    void RollBody(float rotationTarget, float deltaTime);
    void SteerTires(float rotationTarget, float deltaTime);
    void SpinTires(float deltaTime);
    void SetTrailsEmitting(bool emitting);

    Platform::Ref<Platform::Transform> _carBody;
    TransformList _tires;
    TransformList _tiresToRotate;
    TrailList _tireTrackSpawners;
    std::unique_ptr<SwerveBehaviour> _swerveBehavior;
    Platform::Ref<Platform::Transform> _model;
    float _movementSpeed = 4.0f;
    bool _isMovementActive = false;
    float _targetX = 0;
    float _swerveSpeed = 1.0f;
    float _leftBoundary = -5.5f;
    float _rightBoundary = 5.5f;
    float _previousX = 0;

    bool _started = false;
    TillerUtils::EventToken _draggingToken = 0;
    TillerUtils::EventToken _dragEndToken = 0;
    Platform::TweenHandle _modelReset;
    Platform::TweenHandle _bodyReset;
};

inline const Platform::ComponentType<PlayerMovementController>
    kPlayerMovementControllerComponentType{"PlayerMovementController"};

}  // namespace Brisa::Runner
