/*
 * Uses the player's progress along world z to finish car pieces one after another. Start fills the
 * queue and subscribes to the pieces; Update only asks the watched piece to destroy itself. The
 * queue advances in OnPieceDisabled, so the next piece is watched once an event has come back, not
 * as soon as DestroyPiece is called.
 */
#include "assembly/pieces/CarPieceActivationController.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"

namespace Brisa::Game {

void CarPieceActivationController::Start() {
    if (_carPieces.empty())
        TakePiecesBelow();
    if (!_playerTransform) {
        if (Platform::GameObject* player = GetGameObject().GetScene().FindWithTag("Player"))
            _playerTransform = &player->GetTransform();
    }
    for (const auto& piece : _carPieces) {
        if (!piece)
            continue;
        _pieceQueue.push_back(piece);
        // The token is stored beside its piece because OnDisable needs both to remove this
        // handler, which captures `this`.
        _subscriptions.push_back({piece, piece->PieceDisabled.Add([this] { OnPieceDisabled(); })});
    }
    if (!_pieceQueue.empty())
        _firstPieceInQueue = _pieceQueue.front();
}

void CarPieceActivationController::TakePiecesBelow() {
    std::vector<CarPiece*> pieces = GetGameObject().GetComponentsInChildren<CarPiece>(true);
    // Pieces at z 30, 10 and 20 are queued as 10, 20, 30; the stable sort keeps pieces with equal
    // z in the order in which they were found.
    std::stable_sort(pieces.begin(), pieces.end(), [](CarPiece* a, CarPiece* b) {
        return a->GetTransform().Position().z < b->GetTransform().Position().z;
    });
    for (CarPiece* piece : pieces)
        _carPieces.emplace_back(piece);
}

void CarPieceActivationController::Update() {
    CarPiece* first = _firstPieceInQueue.Get();
    if (!first || !_playerTransform)
        return;
    if (first->GetTransform().Position().z < _playerTransform->Position().z)
        first->DestroyPiece();
}

void CarPieceActivationController::OnPieceDisabled() {
    if (_pieceQueue.empty())
        return;
    _pieceQueue.pop_front();
    if (!_pieceQueue.empty())
        _firstPieceInQueue = _pieceQueue.front();
}

void CarPieceActivationController::OnDisable() {
    for (const Subscription& subscription : _subscriptions) {
        if (subscription.piece)
            subscription.piece->PieceDisabled.Remove(subscription.token);
    }
    _subscriptions.clear();
}

void CarPieceActivationController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_carPieces", _carPieces);
    Platform::Field(visitor, "_playerTransform", _playerTransform);
}

}  // namespace Brisa::Game
