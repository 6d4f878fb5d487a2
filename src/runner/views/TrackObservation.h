#pragma once
// What a player sees of a running runner level, read from the scene for a driver that
// plays through the input (the autoplay): where the car is and how far it may swerve, and
// the gates ahead with what their labels show.
//
//     TrackObserver observer;                 // one per driver, kept across frames
//     TrackObservation seen;
//     observer.Observe(engine.GetScene(), seen); // every frame
//     for (const SeenGate& gate : seen.gatesAhead) ...   // nearest first
//
// The observer finds the level's player, gates, gate labels, gate groups and end zones
// once and reads only those every frame; it finds them again only when objects or
// components joined or left the scene or the hierarchy was reordered since
// (Scene::StructureVersion), so it sees exactly what a search of the whole scene would.
// Observe reuses the lists of `seen`: once they have grown to the level's size, a frame
// allocates nothing. Forget drops what was found (at the end of a level).
// ObserveTrack(scene) is a one-off observation for tests and tools.
//
// A gate is "ahead" while it is active and its z is above the car's rear (car z − 1);
// used gates vanish and so drop out. Amounts are the gates' effects as the car would take
// them (for weapon gates the weapon upgrade level; the label shows the model number; for
// car gates the car level). Gates of one one-of-many group share a groupId (0: none); once
// a group has been driven through, its gates read canTrigger false.
//
// The end zone's blocks ahead are listed too, nearest first, with the health their labels
// show (0 for a destroyed block, whose place is then a free lane), and the blocks
// destroyed so far are counted. They are also grouped into columns: blocks within 0.5
// units of the x of a column's first block (in the order above) belong to that column,
// whose health is their total.
//
// Reading only: nothing here changes the scene. Without a player car `hasPlayer` is false
// and the lists are empty.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/math/Math.h"
#include "runner/model/StatType.h"

namespace Brisa::Runner {

struct SeenGate {
    Platform::Vector3 position{0, 0, 0};
    // Half the width of the gate's trigger volume along x (0 when it has no box).
    float halfWidth = 0;
    StatType statType = StatType::MovementSpeed;
    float amount = 0;
    std::string shownText;
    bool canTrigger = false;
    bool isWeaponGate = false;
    bool isCarGate = false;
    // Behind a standing lock: it cannot be triggered until the lock is shot down.
    bool isLocked = false;
    std::uint64_t groupId = 0;
};

struct SeenBlock {
    Platform::Vector3 position{0, 0, 0};
    float halfWidth = 0;
    float health = 0;
    bool standing = true;
};

struct SeenColumn {
    float x = 0;
    float health = 0;
};

struct TrackObservation {
    bool hasPlayer = false;
    bool isDriving = false;
    Platform::Vector3 carPosition{0, 0, 0};
    float leftBoundary = 0;
    float rightBoundary = 0;
    // The car's current stat values (0 without a player).
    float movementSpeed = 0;
    float attackRange = 0;
    int weaponLevel = 0;
    int carLevel = 0;
    std::vector<SeenGate> gatesAhead;
    std::vector<SeenBlock> blocksAhead;
    std::vector<SeenColumn> blockColumns;  // in the order their first blocks come
    int blocksDestroyed = 0;
};

class PlayerController;
class BaseGateBehavior;
class CarGate;
class GateView;
class MultiGateController;
class EndGameBlockController;
class EndGameBlockBehaviour;

class TrackObserver {
public:
    void Observe(const Platform::Scene& scene, TrackObservation& seen);
    void Forget();

private:
    struct WatchedGate {
        BaseGateBehavior* gate;
        bool isWeaponGate;
        // Read afresh every frame: the last active label and group naming this gate.
        const GateView* view;
        std::uint64_t groupId;
    };
    struct WatchedZone {
        EndGameBlockController* zone = nullptr;
        std::uint64_t instanceId = 0;
        // Taken the first time the zone is seen active (it builds its blocks on Awake).
        bool blocksRead = false;
        std::vector<EndGameBlockBehaviour*> blocks;
    };

    void Find(const Platform::Scene& scene);
    void ReadLabelsAndGroups();
    void ReadGates(TrackObservation& seen);
    void ReadBlocks(TrackObservation& seen);
    WatchedGate* Watched(const BaseGateBehavior* gate);

    const Platform::Scene* _scene = nullptr;
    std::uint64_t _structureVersion = 0;
    std::vector<PlayerController*> _players;
    std::vector<WatchedGate> _gates;
    std::vector<CarGate*> _carGates;
    std::vector<GateView*> _views;
    std::vector<MultiGateController*> _groups;
    std::vector<WatchedZone> _zones;
    std::vector<WatchedZone> _keptZones;
    // Scratch for the searches, kept for its storage.
    std::vector<BaseGateBehavior*> _foundGates;
    std::vector<EndGameBlockController*> _foundZones;
};

TrackObservation ObserveTrack(const Platform::Scene& scene);

}  // namespace Brisa::Runner
