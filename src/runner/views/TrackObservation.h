#pragma once
// What a player sees of a running runner level, read from the scene for a driver that
// plays through the input (the autoplay): where the car is and how far it may swerve, and
// the gates ahead with what their labels show.
//
//     TrackObservation seen = ObserveTrack(engine.scene());
//     for (const SeenGate& gate : seen.gatesAhead) ...   // nearest first
//
// A gate is "ahead" while it is active and its z is above the car's rear (car z − 1);
// used gates vanish and so drop out. Amounts are the gates' effects as the car would take
// them (for weapon gates the weapon upgrade level; the label shows the model number; for
// car gates the car level). Gates of one one-of-many group share a groupId (0: none); once
// a group has been driven through, its gates read canTrigger false.
//
// The end zone's blocks ahead are listed too, nearest first, with the health their labels
// show (0 for a destroyed block, whose place is then a free lane), and the blocks
// destroyed so far are counted.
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
    int blocksDestroyed = 0;
};

TrackObservation ObserveTrack(const Platform::Scene& scene);

}  // namespace Brisa::Runner
