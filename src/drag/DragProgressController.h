#pragma once
// DragProgressController: how far along the strip both cars are. Its first frame measures
// the road, _totalRoad = |z of _startingPoint − z of _endingPoint|, and raises
// Initialized(this); every frame it updates both shares with
//     GetRoadPercentage(t) = (_totalRoad − world z of t) / _totalRoad,
// the share of the road still ahead of t when the strip starts at z = 0 (every drag level
// keeps its start marker there). A road of length 0 (markers missing or at one z) gives
// no progress to read: the shares stay 1 and an error names the level's markers.
//
// Editor fields: "_startingPoint", "_endingPoint", "_playerTransform", "_enemyTransform".

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class DragProgressController : public Platform::Behaviour {
public:
    static inline TillerUtils::Event<DragProgressController*> Initialized;

    float GetPlayerProgress() const { return _playerProgressPercentage; }
    float GetEnemyProgress() const { return _enemyProgressPercentage; }
    void UpdatePlayerProgress();
    void UpdateEnemyProgress();
    float GetRoadPercentage(const Platform::Transform& targetTransform) const;
    float GetTotalRoad() const { return _totalRoad; }
    const Platform::Transform* GetStartingPoint() const { return _startingPoint.Get(); }
    const Platform::Transform* GetEndingPoint() const { return _endingPoint.Get(); }

    void Start() override;
    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Transform> _startingPoint;
    Platform::Ref<Platform::Transform> _endingPoint;
    Platform::Ref<Platform::Transform> _playerTransform;
    Platform::Ref<Platform::Transform> _enemyTransform;
    float _totalRoad = 0.0f;
    float _playerProgressPercentage = 1.0f;
    float _enemyProgressPercentage = 1.0f;
};

inline const Platform::ComponentType<DragProgressController> kDragProgressControllerComponentType{
    "DragProgressController"};

}  // namespace Brisa::Game
