#pragma once
// CarPieceAnimator: the moving parts of one stage of a scrap car piece.
//
// Made from the stage's transform: its sub-parts are every object with a Rigidbody in the
// stage (the stage itself included), in hierarchy order; its intact look is every mesh
// renderer in the stage that is not on or under a sub-part. Each sub-part remembers its
// local position and the direction in which it drifts: the unit vector from the stage's
// origin to the sub-part in the stage's space (zero when it is within 1e-5 of the origin).
// Stages must not be nested yet when their animators are made, or a stage would take the
// sub-parts of the stages inside it.
//
// While the stage is damaged each sub-part drifts along its direction by
// breakingPointFactor × the share of health lost, moving at most one unit per second; the
// intact look shows only at full health. Explode hides the intact look, lets the
// sub-parts fall (dynamic bodies) with an explosion force from the stage's position
// (radius 2), and after `lifetime` seconds shrinks each to 0.05 in 0.5 s, deactivates it
// and calls `onPartGone`.

#include <functional>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace Brisa::Game {

class CarPieceAnimator {
public:
    static constexpr float ExplosionRadius = 2.0f;
    static constexpr float ShrunkScale = 0.05f;
    static constexpr float ShrinkDuration = 0.5f;

    explicit CarPieceAnimator(Platform::Transform& stage);

    // One frame of drift toward the offsets for `damageShare` (0 intact … 1 no health).
    void Drift(float damageShare, float breakingPointFactor, float deltaTime);
    void SetIntactMeshVisible(bool visible);
    void Explode(float explosionForce, float lifetime, std::function<void()> onPartGone);

    Platform::Transform* Center() const { return _center.Get(); }
    const std::vector<Platform::Ref<Platform::Transform>>& BrokenPieces() const {
        return _brokenPieces;
    }
    const std::vector<Platform::Vector3>& Directions() const { return _directions; }

private:
    static bool IsOnSubPart(const Platform::Transform& object, const Platform::Transform& stage);

    std::vector<Platform::Ref<Platform::Transform>> _brokenPieces;
    std::vector<Platform::Ref<Platform::Rigidbody>> _brokenPiecesRigidbodies;
    Platform::Ref<Platform::Transform> _center;
    std::vector<Platform::Vector3> _directions;
    std::vector<Platform::Vector3> _initialPositions;
    std::vector<Platform::Ref<Platform::MeshRenderer>> _pieceParentMeshRenderers;
};

}  // namespace Brisa::Game
