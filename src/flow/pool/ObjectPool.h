#pragma once
// ObjectPool: the scene singleton that hands out short-lived objects (projectiles,
// shooting elements, coins, effects, car junk) from tagged stocks of ready-made copies
// instead of creating and destroying them during play.
//
//     GameObject* bullet = ObjectPool::Instance()->SpawnFromPool("PlayerBullet", muzzle, aim);
//     ...
//     bullet->SetActive(false);   // back to the pool
//
// Set-up. Each entry of `pools` (editor data) names a tag, a template and a size. The
// pool makes `size` inactive copies of each template under its own object, in list
// order, and queues them per tag; the tags' usage order starts in list order. Set-up
// runs on the pool's first frame, or at the first spawn request if that comes earlier
// (a component asking in its own Start must not find the pool empty). An entry whose tag
// is already listed, or that has no template, is left out with an error line; the
// others are set up as usual.
//
// Spawning takes the copy at the front of the tag's queue (the one handed out longest
// ago) when it is idle, i.e. not active itself. When the queue is empty or its front copy
// is still in use, a new copy is made at the world origin under the pool, and every other
// tag with more than one queued copy whose front copy is idle loses that copy (destroyed),
// from the least recently requested tag up; the tag being requested is never trimmed, and
// no tag loses its last copy. So on-demand creation is paid for by stock the game has
// stopped using. A request moves its tag to the head of the usage order.
//   - The world-position forms place the copy and queue it again at the back, so it
//     comes round again only after every older copy.
//   - The parented form puts the copy under `parentTransform` at local position zero
//     and identity local rotation and does not queue it: it leaves the pool's
//     circulation for good (it lives and dies with its new parent).
// A copy goes back by being deactivated by whoever uses it; it is reused once it reaches
// the front of its queue. Copies destroyed by others (with a parent they were put under)
// are dropped from the queues when they reach the front.
//
// An unknown tag logs the warning "Pool with tag<tag>does not exist" (the words touch
// the tag) and spawns nothing: the result is null.
//
// Effects with a lifetime use SwitchOffAfter (the VFXSpawner does): after the given
// seconds of scaled game time, the copy is deactivated and put back under the pool,
// unless it has been handed out again meanwhile (returned early and respawned), in which
// case its new user keeps it. The wait runs as a routine on the pool's component, so it
// stops if the pool's object is deactivated or destroyed.
//
// Editor fields: "pools", a list of {"tag", "template", "size"}. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "flow/pool/ObjectQueue.h"
#include "framework/utils/Singleton.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/routines/Routine.h"

namespace Brisa::Game {

// Marks a copy made by the pool and counts how often it was handed out, so that a late
// switch-off can tell whether the copy still serves the spawn it was meant for.
class PooledObject : public Platform::Component {
public:
    std::uint32_t UseCount() const { return _useCount; }

private:
    friend class ObjectPool;
    std::uint32_t _useCount = 0;
};

inline const Platform::ComponentType<PooledObject> kPooledObjectComponentType{"PooledObject"};

class ObjectPool : public TillerUtils::Singleton<ObjectPool> {
public:
    // One stock of copies (editor data).
    struct Pool {
        std::string tag;
        // "template" in data: the object the copies are made from.
        Platform::Ref<Platform::GameObject> objectTemplate;
        int size = 0;

        void Reflect(Platform::FieldVisitor& visitor);
    };

    // Rotation as a quaternion.
    Platform::GameObject* SpawnFromPool(std::string_view tag, const Platform::Vector3& position,
                                        const Platform::Quaternion& rotation,
                                        bool shouldActivate = true);
    // Rotation as Euler angles in degrees.
    Platform::GameObject* SpawnFromPool(std::string_view tag, const Platform::Vector3& position,
                                        const Platform::Vector3& eulerDegrees,
                                        bool shouldActivate = true);
    // Under parentTransform at local zero; out of circulation from then on.
    Platform::GameObject* SpawnFromPool(std::string_view tag, Platform::Transform& parentTransform,
                                        bool shouldActivate = true);

    // Deactivates `object` and puts it back under the pool after `seconds` of scaled game
    // time, if it has not been handed out again by then. Does nothing for an object the
    // pool did not make.
    void SwitchOffAfter(Platform::GameObject& object, float seconds);

    // The editor list; changes count only before set-up.
    std::vector<Pool>& Pools() { return pools; }
    bool IsSetUp() const { return _isSetUp; }
    // Copies queued under the tag, idle or in use; -1 for an unknown tag.
    int QueuedCount(std::string_view tag) const;
    // The tags from the most recently requested to the least.
    std::vector<std::string> TagUsageOrder() const;

    void Start() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    struct TagPool {
        Pool entry;
        ObjectQueue<Platform::Ref<PooledObject>> queue;
    };
    struct Spawned {
        PooledObject* object;
        std::size_t slot;
    };
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view tag) const {
            return std::hash<std::string_view>{}(tag);
        }
    };

    void SetUp();
    void SetUpPool(const Pool& entry);
    Spawned GetObjectToSpawn(std::string_view tagToSpawn, bool shouldActivate);
    void MoveTagToHead(std::size_t slot);
    std::size_t GetIndexOfTag(std::size_t slot) const;
    PooledObject& InstantiateNewObjectWithTag(std::size_t slot);
    void RemoveObjectFromLeastUsed();
    static void DropDestroyedFront(ObjectQueue<Platform::Ref<PooledObject>>& queue);
    Platform::Routine SwitchOffRoutine(Platform::Ref<PooledObject> object, std::uint32_t use,
                                       float seconds);

    std::vector<Pool> pools;
    // Tag → slot of its stock in poolDictionary.
    std::unordered_map<std::string, std::size_t, TagHash, std::equal_to<>> _poolByTag;
    // Slots, from the most recently requested tag (index 0) to the least.
    std::vector<std::size_t> _tagUsageQueue;
    // The stocks, one slot per tag, each with its queue of copies.
    std::vector<TagPool> poolDictionary;
    bool _isSetUp = false;
};

inline const Platform::ComponentType<ObjectPool> kObjectPoolComponentType{"ObjectPool"};

}  // namespace Brisa::Game
