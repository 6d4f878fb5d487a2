/*
 * Moves, hides and finally throws apart the sub-parts of one stage. The constructor records each
 * part's body, rest position and outward direction, and Drift and Explode later work from those
 * records. Drift can be called every frame because it computes its target from the rest position,
 * so offsets do not add up. Explode hands the parts over to physics and then to a delayed shrink
 * tween.
 */
#include "assembly/pieces/CarPieceAnimator.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace Brisa::Game {

CarPieceAnimator::CarPieceAnimator(Platform::Transform& stage) : _center(&stage) {
    for (Platform::Rigidbody* body :
         stage.GetGameObject().GetComponentsInChildren<Platform::Rigidbody>(true)) {
        Platform::Transform& part = body->GetTransform();
        // These four lists are parallel: index i means the same part in each, so entries must be
        // added together.
        _brokenPieces.emplace_back(&part);
        _brokenPiecesRigidbodies.emplace_back(body);
        _initialPositions.push_back(part.LocalPosition());
        _directions.push_back(
            Platform::Mathf::Normalized(stage.InverseTransformPoint(part.Position())));
    }
    for (Platform::MeshRenderer* renderer :
         stage.GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>(true)) {
        if (!IsOnSubPart(renderer->GetTransform(), stage))
            _pieceParentMeshRenderers.emplace_back(renderer);
    }
}

bool CarPieceAnimator::IsOnSubPart(const Platform::Transform& object,
                                   const Platform::Transform& stage) {
    for (const Platform::Transform* at = &object; at; at = at->Parent()) {
        // The stage is tested before the walk stops, so a Rigidbody on the stage itself makes
        // every renderer below it count as part of a sub-part.
        if (at->GetGameObject().GetComponent<Platform::Rigidbody>())
            return true;
        if (at == &stage)
            break;
    }
    return false;
}

void CarPieceAnimator::Drift(float damageShare, float breakingPointFactor, float deltaTime) {
    for (std::size_t i = 0; i < _brokenPieces.size(); ++i) {
        Platform::Transform* part = _brokenPieces[i].Get();
        if (!part)
            continue;
        // With a factor of 0.4 and half the health lost, the target lies 0.2 units from the rest
        // position.
        const Platform::Vector3 target =
            _initialPositions[i] + _directions[i] * (breakingPointFactor * damageShare);
        part->SetLocalPosition(
            Platform::Mathf::MoveTowards(part->LocalPosition(), target, deltaTime));
    }
}

void CarPieceAnimator::SetIntactMeshVisible(bool visible) {
    for (const auto& renderer : _pieceParentMeshRenderers) {
        if (renderer && renderer->Enabled() != visible)
            renderer->SetEnabled(visible);
    }
}

void CarPieceAnimator::Explode(float explosionForce, float lifetime,
                               std::function<void()> onPartGone) {
    SetIntactMeshVisible(false);
    const Platform::Vector3 centre = _center ? _center->Position() : Platform::Vector3(0);
    for (std::size_t i = 0; i < _brokenPieces.size(); ++i) {
        Platform::Transform* part = _brokenPieces[i].Get();
        Platform::Rigidbody* body = _brokenPiecesRigidbodies[i].Get();
        if (!part || !body)
            continue;
        // A kinematic body does not react to forces, so this must come before the explosion force.
        body->SetIsKinematic(false);
        body->AddExplosionForce(explosionForce, centre, ExplosionRadius);
        Platform::Tween::Kill(*part);
        // With a lifetime of 2 the part is switched off after 2.5 s. onPartGone runs once per
        // part, not once per stage, and parts skipped above never report.
        Platform::Tween::Scale(*part, ShrunkScale, ShrinkDuration)
            .SetDelay(lifetime)
            .OnComplete([part, onPartGone] {
                part->GetGameObject().SetActive(false);
                if (onPartGone)
                    onPartGone();
            });
    }
}

}  // namespace Brisa::Game
