/*
 * Turns the live scene into a plain snapshot for a driver. Observe renews the cached component
 * lists when the scene or its structure version differs, empties the snapshot, reads the player,
 * links labels and groups to their gates, and then reads gates and blocks. The player comes first
 * because both lists are cut off against the car's position, and the columns come last because
 * they are built from the sorted blocks. The cached raw pointers hold good only as long as the
 * structure version stands.
 */
#include "runner/views/TrackObservation.h"

#include <algorithm>
#include <cmath>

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

// With the car at z 20, things above z 19 still count as ahead, so a gate beside the car is not
// dropped too early.
constexpr float kBehindTheCar = 1.0f;
// The limit is exclusive: a block exactly 0.5 from a column's x does not join it.
constexpr float kSameColumn = 0.5f;

// Uses the world scale, so parents' scaling counts: a box of size 4 at x scale 0.5 gives 0.5 × 4 ×
// 0.5 = 1.
float HalfWidthOf(const Platform::GameObject& gate) {
    auto* box = gate.GetComponent<Platform::BoxCollider>();
    return box ? 0.5f * box->size().x * gate.GetTransform().LossyScale().x : 0.0f;
}

// Movement and stats are each optional; the fields of an absent one keep the zeros that Clear has
// just set.
void ReadPlayer(const PlayerController& player, TrackObservation& seen) {
    seen.hasPlayer = true;
    seen.carPosition = player.GetTransform().Position();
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

// Car gates have no label view or group link here: the text is formatted straight from the car
// level, and groupId and isLocked keep their defaults.
SeenGate SeeCarGate(const CarGate& gate) {
    SeenGate seen;
    seen.position = gate.GetTransform().Position();
    seen.halfWidth = HalfWidthOf(gate.GetGameObject());
    seen.statType = StatType::CarLevel;
    seen.amount = gate.GetEffectAmount();
    seen.shownText = Platform::TextFormat::General(gate.GetCarLevel());
    seen.canTrigger = true;
    seen.isCarGate = true;
    return seen;
}

bool IsActive(const Platform::Component& component) {
    return component.GetGameObject().ActiveInHierarchy();
}

// std::sort is not stable, so gates at the same z, such as a pair side by side, may come out in
// either order.
void NearestFirst(std::vector<SeenGate>& gates) {
    std::sort(gates.begin(), gates.end(),
              [](const SeenGate& a, const SeenGate& b) { return a.position.z < b.position.z; });
}

void NearestFirst(std::vector<SeenBlock>& blocks) {
    std::sort(blocks.begin(), blocks.end(),
              [](const SeenBlock& a, const SeenBlock& b) { return a.position.z < b.position.z; });
}

void GroupIntoColumns(TrackObservation& seen) {
    for (const SeenBlock& block : seen.blocksAhead) {
        auto column = std::find_if(seen.blockColumns.begin(), seen.blockColumns.end(),
                                   [&block](const SeenColumn& c) {
                                       return std::fabs(c.x - block.position.x) < kSameColumn;
                                   });
        // A destroyed block adds 0 but can still open a column, so a cleared lane appears with
        // health 0.
        if (column == seen.blockColumns.end())
            seen.blockColumns.push_back(SeenColumn{block.position.x, block.health});
        else
            column->health += block.health;
    }
}

// Empties the observation but keeps the lists' storage.
void Clear(TrackObservation& seen) {
    seen.hasPlayer = false;
    seen.isDriving = false;
    seen.carPosition = Platform::Vector3(0, 0, 0);
    seen.leftBoundary = seen.rightBoundary = 0;
    seen.movementSpeed = seen.attackRange = 0;
    seen.weaponLevel = seen.carLevel = 0;
    seen.gatesAhead.clear();
    seen.blocksAhead.clear();
    seen.blockColumns.clear();
    seen.blocksDestroyed = 0;
}

}  // namespace

void TrackObserver::Observe(const Platform::Scene& scene, TrackObservation& seen) {
    // The scene is compared as well as the version, because two scenes may have the same version
    // number.
    if (_scene != &scene || _structureVersion != scene.StructureVersion())
        Find(scene);
    Clear(seen);
    auto player = std::find_if(_players.begin(), _players.end(),
                               [](const PlayerController* p) { return IsActive(*p); });
    // With no active player the snapshot stays as Clear left it.
    if (player == _players.end())
        return;
    ReadPlayer(**player, seen);
    ReadLabelsAndGroups();
    ReadGates(seen);
    ReadBlocks(seen);
}

// A null scene matches no real one, so the next Observe searches again and the version needs no
// reset. Without this, a new scene at the old address with the same version would pass for the old
// one.
void TrackObserver::Forget() {
    _scene = nullptr;
    _players.clear();
    _gates.clear();
    _carGates.clear();
    _views.clear();
    _groups.clear();
    _zones.clear();
}

void TrackObserver::Find(const Platform::Scene& scene) {
    _scene = &scene;
    _structureVersion = scene.StructureVersion();
    // Inactive ones too, in scene order: activity is checked every frame.
    scene.FindObjectsOfType(_players, true);
    scene.FindObjectsOfType(_foundGates, true);
    _gates.clear();
    // The weapon-gate cast is made once here instead of every frame; view and group start empty
    // and are filled by ReadLabelsAndGroups.
    for (BaseGateBehavior* gate : _foundGates)
        _gates.push_back({gate, Platform::ComponentCast<WeaponGate>(gate) != nullptr, nullptr, 0});
    scene.FindObjectsOfType(_carGates, true);
    scene.FindObjectsOfType(_views, true);
    scene.FindObjectsOfType(_groups, true);
    // A zone found before keeps its blocks (they are fixed once it has woken up); zones
    // are matched by instance id, which is never reused.
    scene.FindObjectsOfType(_foundZones, true);
    // Clearing before the swap leaves `_zones` empty for the new search, while `_keptZones` holds
    // the previous records to match against.
    _keptZones.clear();
    std::swap(_keptZones, _zones);
    for (EndGameBlockController* zone : _foundZones) {
        WatchedZone& watched = _zones.emplace_back();
        watched.zone = zone;
        watched.instanceId = zone->GetInstanceID();
        auto kept = std::find_if(_keptZones.begin(), _keptZones.end(), [&](const WatchedZone& z) {
            return z.instanceId == watched.instanceId;
        });
        // A zone that is new, or was never seen active, stays unread and gets its blocks in
        // ReadBlocks.
        watched.blocksRead = kept != _keptZones.end() && kept->blocksRead;
        // blocksRead is true only when `kept` points at a record, so it can be dereferenced; the
        // swap hands the list over without copying it.
        if (watched.blocksRead)
            std::swap(watched.blocks, kept->blocks);
    }
}

// Gives null for a gate that is not in the list, which callers skip. The pointer leads into
// `_gates` and is valid until Find rebuilds that list.
TrackObserver::WatchedGate* TrackObserver::Watched(const BaseGateBehavior* gate) {
    for (WatchedGate& watched : _gates) {
        if (watched.gate == gate)
            return &watched;
    }
    return nullptr;
}

void TrackObserver::ReadLabelsAndGroups() {
    // Links are reset first, so a label or group that has been switched off since the last frame
    // leaves nothing behind.
    for (WatchedGate& watched : _gates) {
        watched.view = nullptr;
        watched.groupId = 0;
    }
    // Later ones win, as they would in a map filled in scene order.
    for (const GateView* view : _views) {
        if (!IsActive(*view))
            continue;
        if (WatchedGate* watched = Watched(view->GetGate()))
            watched->view = view;
    }
    for (const MultiGateController* group : _groups) {
        if (!IsActive(*group))
            continue;
        for (const auto& gate : group->GetConnectedGates()) {
            if (WatchedGate* watched = Watched(gate.Get()))
                watched->groupId = group->GetInstanceID();
        }
    }
}

void TrackObserver::ReadGates(TrackObservation& seen) {
    const float rear = seen.carPosition.z - kBehindTheCar;
    for (const WatchedGate& watched : _gates) {
        const BaseGateBehavior& gate = *watched.gate;
        if (!IsActive(gate) || gate.GetTransform().Position().z <= rear)
            continue;
        SeenGate& out = seen.gatesAhead.emplace_back();
        out.position = gate.GetTransform().Position();
        out.halfWidth = HalfWidthOf(gate.GetGameObject());
        out.statType = gate.GetEffectingStatType();
        out.amount = gate.GetEffectAmount();
        // A gate without an active label keeps an empty text.
        if (watched.view)
            out.shownText = watched.view->GetShownText();
        out.canTrigger = gate.GetCanTriggerWithGate();
        out.isWeaponGate = watched.isWeaponGate;
        out.isLocked = gate.IsGateLocked();
        out.groupId = watched.groupId;
    }
    for (const CarGate* gate : _carGates) {
        if (IsActive(*gate) && gate->GetTransform().Position().z > rear)
            seen.gatesAhead.push_back(SeeCarGate(*gate));
    }
    // Sorted only after both kinds of gate are in, so car gates take their place among the others.
    NearestFirst(seen.gatesAhead);
}

void TrackObserver::ReadBlocks(TrackObservation& seen) {
    const float rear = seen.carPosition.z - kBehindTheCar;
    for (WatchedZone& watched : _zones) {
        if (!IsActive(*watched.zone))
            continue;
        if (!watched.blocksRead) {
            watched.blocks = watched.zone->GetBlocks();
            watched.blocksRead = true;
        }
        for (const EndGameBlockBehaviour* block : watched.blocks) {
            Platform::GameObject* object = block->GetBlockObject();
            // A block without an object is neither counted nor listed.
            if (!object)
                continue;
            const bool standing = block->IsStanding();
            // Counted before the distance test, so destroyed blocks already behind the car stay in
            // the total.
            if (!standing)
                ++seen.blocksDestroyed;
            const Platform::Vector3 position = object->GetTransform().Position();
            if (position.z > rear)
                seen.blocksAhead.push_back(SeenBlock{position, HalfWidthOf(*object),
                                                     standing ? block->GetCurrentHealth() : 0.0f,
                                                     standing});
        }
    }
    NearestFirst(seen.blocksAhead);
    GroupIntoColumns(seen);
}

// The temporary observer starts with no scene, so each call makes a full search.
TrackObservation ObserveTrack(const Platform::Scene& scene) {
    TrackObservation seen;
    TrackObserver().Observe(scene, seen);
    return seen;
}

}  // namespace Brisa::Runner
