#include "runner/views/TrackObservation.h"

#include <algorithm>
#include <unordered_map>

#include "platform/math/TextFormat.h"
#include "platform/physics/Collider.h"
#include "runner/controllers/PlayerController.h"
#include "runner/controllers/endgame/EndGameBlockController.h"
#include "runner/controllers/gates/CarGate.h"
#include "runner/controllers/gates/MultiGateController.h"
#include "runner/controllers/gates/WeaponGate.h"
#include "runner/views/GateView.h"

namespace Brisa::Runner {
namespace {

constexpr float kBehindTheCar = 1.0f;

float HalfWidthOf(const Platform::GameObject& gate) {
    auto* box = gate.GetComponent<Platform::BoxCollider>();
    return box ? 0.5f * box->size().x * gate.transform().lossyScale().x : 0.0f;
}

void ReadPlayer(const PlayerController& player, TrackObservation& seen) {
    seen.hasPlayer = true;
    seen.carPosition = player.transform().position();
    if (PlayerMovementController* movement = player.GetMovementController()) {
        seen.isDriving = movement->IsMovementActive();
        seen.leftBoundary = movement->GetLeftBoundary();
        seen.rightBoundary = movement->GetRightBoundary();
    }
    if (UnitStats* stats = player.GetUnitStats()) {
        seen.movementSpeed = stats->GetStatByType(StatType::MovementSpeed);
        seen.attackRange = stats->GetStatByType(StatType::AttackRange);
        seen.weaponLevel = static_cast<int>(stats->GetStatByType(StatType::WeaponLevel));
        seen.carLevel = static_cast<int>(stats->GetStatByType(StatType::CarLevel));
    }
}

SeenGate SeeStatGate(const BaseGateBehavior& gate, const std::string& shownText,
                     std::uint64_t groupId) {
    SeenGate seen;
    seen.position = gate.transform().position();
    seen.halfWidth = HalfWidthOf(gate.gameObject());
    seen.statType = gate.GetEffectingStatType();
    seen.amount = gate.GetEffectAmount();
    seen.shownText = shownText;
    seen.canTrigger = gate.GetCanTriggerWithGate();
    seen.isWeaponGate = dynamic_cast<const WeaponGate*>(&gate) != nullptr;
    seen.isLocked = gate.IsGateLocked();
    seen.groupId = groupId;
    return seen;
}

SeenGate SeeCarGate(const CarGate& gate) {
    SeenGate seen;
    seen.position = gate.transform().position();
    seen.halfWidth = HalfWidthOf(gate.gameObject());
    seen.statType = StatType::CarLevel;
    seen.amount = gate.GetEffectAmount();
    seen.shownText = Platform::TextFormat::General(gate.GetCarLevel());
    seen.canTrigger = true;
    seen.isCarGate = true;
    return seen;
}

void ReadBlocks(const Platform::Scene& scene, TrackObservation& seen) {
    const float rear = seen.carPosition.z - kBehindTheCar;
    for (EndGameBlockController* zone : scene.FindObjectsOfType<EndGameBlockController>()) {
        for (EndGameBlockBehaviour* block : zone->GetBlocks()) {
            Platform::GameObject* object = block->GetBlockObject();
            if (!object)
                continue;
            const bool standing = block->IsStanding();
            if (!standing)
                ++seen.blocksDestroyed;
            const Platform::Vector3 position = object->transform().position();
            if (position.z > rear)
                seen.blocksAhead.push_back(SeenBlock{position, HalfWidthOf(*object),
                                                     standing ? block->GetCurrentHealth() : 0.0f,
                                                     standing});
        }
    }
    std::sort(seen.blocksAhead.begin(), seen.blocksAhead.end(),
              [](const SeenBlock& a, const SeenBlock& b) { return a.position.z < b.position.z; });
}

}  // namespace

TrackObservation ObserveTrack(const Platform::Scene& scene) {
    TrackObservation seen;
    auto* player = scene.FindObjectOfType<PlayerController>();
    if (!player)
        return seen;
    ReadPlayer(*player, seen);

    std::unordered_map<const BaseGateBehavior*, std::string> shown;
    for (GateView* view : scene.FindObjectsOfType<GateView>())
        shown[view->GetGate()] = view->GetShownText();
    std::unordered_map<const BaseGateBehavior*, std::uint64_t> groupOf;
    for (MultiGateController* group : scene.FindObjectsOfType<MultiGateController>()) {
        for (const auto& gate : group->GetConnectedGates())
            groupOf[gate.Get()] = group->GetInstanceID();
    }
    const float rear = seen.carPosition.z - kBehindTheCar;
    for (BaseGateBehavior* gate : scene.FindObjectsOfType<BaseGateBehavior>()) {
        if (gate->transform().position().z > rear)
            seen.gatesAhead.push_back(SeeStatGate(*gate, shown[gate], groupOf[gate]));
    }
    for (CarGate* gate : scene.FindObjectsOfType<CarGate>()) {
        if (gate->transform().position().z > rear)
            seen.gatesAhead.push_back(SeeCarGate(*gate));
    }
    std::sort(seen.gatesAhead.begin(), seen.gatesAhead.end(),
              [](const SeenGate& a, const SeenGate& b) { return a.position.z < b.position.z; });
    ReadBlocks(scene, seen);
    return seen;
}

}  // namespace Brisa::Runner
