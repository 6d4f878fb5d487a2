#pragma once
// CarPieceActivationController: finishes the car pieces the player's car has driven past.
//
// On its first frame it queues `_carPieces` in list order (track order) and listens to
// each piece's PieceDisabled; the head of the queue is the piece it watches. Every frame,
// once the watched piece's world z is below the car's, the piece is finished
// (DestroyPiece). Whenever any queued piece reports PieceDisabled, the head leaves the
// queue and the next piece, if any, is watched (with none left the last one stays watched,
// and finishing it again does nothing). It stops listening when switched off.
//
// Defaults for content placed piece by piece: with `_carPieces` left empty it takes the
// CarPieces below its own object, ordered by their world z; with no `_playerTransform` it
// takes the object tagged "Player" on its first frame.
//
// Editor fields: "_carPieces", "_playerTransform".

#include <deque>
#include <vector>

#include "assembly/pieces/CarPiece.h"
#include "framework/utils/Event.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class CarPieceActivationController : public Platform::Behaviour {
public:
    CarPiece* FirstPieceInQueue() const { return _firstPieceInQueue.Get(); }
    int QueuedCount() const { return static_cast<int>(_pieceQueue.size()); }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void TakePiecesBelow();
    void OnPieceDisabled();

    std::vector<Platform::Ref<CarPiece>> _carPieces;
    Platform::Ref<Platform::Transform> _playerTransform;
    std::deque<Platform::Ref<CarPiece>> _pieceQueue;
    Platform::Ref<CarPiece> _firstPieceInQueue;
    struct Subscription {
        Platform::Ref<CarPiece> piece;
        TillerUtils::EventToken token = 0;
    };
    std::vector<Subscription> _subscriptions;
};

inline const Platform::ComponentType<CarPieceActivationController>
    kCarPieceActivationControllerComponentType{"CarPieceActivationController"};

}  // namespace Brisa::Game
