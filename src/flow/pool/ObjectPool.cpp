/*
 * Hands out reusable copies of template objects by tag and builds a new one when the tag's front
 * copy is still busy. A spawn request makes sure set-up has run, turns the tag into a slot number,
 * takes or creates a copy for that slot and then places it. Slots index `poolDictionary`, and both
 * `_poolByTag` and `_tagUsageQueue` store them, so stocks must keep their places once added. A
 * copy's use count ties each timed switch-off to one hand-out.
 */
#include "flow/pool/ObjectPool.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/resources/Instantiate.h"

namespace Brisa::Game {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Ref;
using Platform::Transform;
using Platform::Vector3;

namespace {

const Quaternion kIdentity{1, 0, 0, 0};

PooledObject& MarkAsPooled(GameObject& copy) {
    PooledObject* marker = copy.GetComponent<PooledObject>();
    return marker ? *marker : copy.AddComponent<PooledObject>();
}

}  // namespace

void ObjectPool::Pool::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "tag", tag);
    Platform::Field(visitor, "template", objectTemplate);
    Platform::Field(visitor, "size", size);
}

void ObjectPool::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "pools", pools);
}

// An earlier spawn request may have done the set-up already; a second pass would report every
// usable entry as listed twice.
void ObjectPool::Start() {
    if (!_isSetUp)
        SetUp();
}

// ---- set-up ----------------------------------------------------------------------

void ObjectPool::SetUp() {
    // Set before the copies are made, so a spawn request arriving while they are being
    // instantiated does not start set-up again.
    _isSetUp = true;
    poolDictionary.reserve(pools.size());
    _tagUsageQueue.reserve(pools.size());
    for (const Pool& entry : pools) {
        // An entry without a template is never registered, so a later entry with the same tag and
        // a template still counts.
        if (_poolByTag.contains(entry.tag)) {
            Platform::Debug::LogError("Pool with tag " + entry.tag +
                                      " is listed twice; the later entry is left out");
        } else if (!entry.objectTemplate) {
            Platform::Debug::LogError("Pool with tag " + entry.tag +
                                      " has no template; it is left out");
        } else {
            SetUpPool(entry);
        }
    }
}

void ObjectPool::SetUpPool(const Pool& entry) {
    // Read before the stock is added, so it is the index the new stock will get: with two stocks
    // present, the third gets slot 2.
    std::size_t slot = poolDictionary.size();
    _poolByTag.emplace(entry.tag, slot);
    _tagUsageQueue.push_back(slot);
    TagPool& stock = poolDictionary.emplace_back();
    stock.entry = entry;
    // A size of zero or less queues nothing, yet the tag stays known and its first request creates
    // a copy.
    for (int i = 0; i < entry.size; ++i) {
        GameObject& copy = Platform::Instantiate(*entry.objectTemplate);
        copy.SetActive(false);
        copy.GetTransform().SetParent(&GetTransform());
        stock.queue.PushBack(Ref<PooledObject>(MarkAsPooled(copy)));
    }
}

// ---- handing out -----------------------------------------------------------------

ObjectPool::Spawned ObjectPool::GetObjectToSpawn(std::string_view tagToSpawn, bool shouldActivate) {
    if (!_isSetUp)
        SetUp();
    auto found = _poolByTag.find(tagToSpawn);
    if (found == _poolByTag.end()) {
        Platform::Debug::LogWarning("Pool with tag" + std::string(tagToSpawn) + "does not exist");
        return {nullptr, 0};
    }
    std::size_t slot = found->second;
    // Must precede the trimming below, which spares whatever tag stands at index 0.
    MoveTagToHead(slot);
    auto& queue = poolDictionary[slot].queue;
    DropDestroyedFront(queue);
    PooledObject* object;
    // Only the front is examined, so an idle copy behind a busy one is not picked. With A busy and
    // B idle, a world-position request creates C and leaves the queue as A, B, C.
    if (queue.Empty() || queue.Front()->GetGameObject().ActiveSelf()) {
        object = &InstantiateNewObjectWithTag(slot);
        RemoveObjectFromLeastUsed();
    } else {
        object = queue.PopFront().Get();
    }
    // Changes the count that a pending switch-off remembered, so that one leaves the new user's
    // copy alone.
    ++object->_useCount;
    object->GetGameObject().SetActive(shouldActivate);
    return {object, slot};
}

// Rotates instead of swapping, so the other tags keep their relative order: requesting slot 2 in
// 0, 1, 2 gives 2, 0, 1.
void ObjectPool::MoveTagToHead(std::size_t slot) {
    std::size_t index = GetIndexOfTag(slot);
    if (index > 0) {
        auto head = _tagUsageQueue.begin();
        std::rotate(head, head + static_cast<std::ptrdiff_t>(index),
                    head + static_cast<std::ptrdiff_t>(index) + 1);
    }
}

std::size_t ObjectPool::GetIndexOfTag(std::size_t slot) const {
    auto at = std::find(_tagUsageQueue.begin(), _tagUsageQueue.end(), slot);
    return static_cast<std::size_t>(at - _tagUsageQueue.begin());
}

PooledObject& ObjectPool::InstantiateNewObjectWithTag(std::size_t slot) {
    GameObject& original = *poolDictionary[slot].entry.objectTemplate;
    GameObject& copy = Platform::Instantiate(original, Vector3(0.0f), kIdentity, &GetTransform());
    return MarkAsPooled(copy);
}

void ObjectPool::RemoveObjectFromLeastUsed() {
    // Walks from the last index down to 1: with three tags it visits 2 and then 1, and with one
    // tag or none the body does not run.
    for (std::size_t index = _tagUsageQueue.size(); index-- > 1;) {
        auto& queue = poolDictionary[_tagUsageQueue[index]].queue;
        DropDestroyedFront(queue);
        if (queue.Size() > 1 && !queue.Front()->GetGameObject().ActiveSelf())
            Platform::Destroy(queue.PopFront()->GetGameObject());
    }
}

void ObjectPool::DropDestroyedFront(ObjectQueue<Ref<PooledObject>>& queue) {
    while (!queue.Empty() && !queue.Front())
        queue.PopFront();
}

// ---- the three forms -------------------------------------------------------------

GameObject* ObjectPool::SpawnFromPool(std::string_view tag, const Vector3& position,
                                      const Quaternion& rotation, bool shouldActivate) {
    Spawned spawned = GetObjectToSpawn(tag, shouldActivate);
    if (!spawned.object)
        return nullptr;
    GameObject& object = spawned.object->GetGameObject();
    object.GetTransform().SetPositionAndRotation(position, rotation);
    // Queued while still in use; the busy test in GetObjectToSpawn keeps it from being handed out
    // again until it is deactivated.
    poolDictionary[spawned.slot].queue.PushBack(Ref<PooledObject>(spawned.object));
    return &object;
}

GameObject* ObjectPool::SpawnFromPool(std::string_view tag, const Vector3& position,
                                      const Vector3& eulerDegrees, bool shouldActivate) {
    return SpawnFromPool(tag, position, Platform::Mathf::Euler(eulerDegrees), shouldActivate);
}

GameObject* ObjectPool::SpawnFromPool(std::string_view tag, Transform& parentTransform,
                                      bool shouldActivate) {
    Spawned spawned = GetObjectToSpawn(tag, shouldActivate);
    if (!spawned.object)
        return nullptr;
    Transform& placed = spawned.object->GetTransform();
    placed.SetParent(&parentTransform, false);
    placed.SetLocalPosition(Vector3(0.0f));
    placed.SetLocalRotation(kIdentity);
    return &spawned.object->GetGameObject();
}

// ---- timed switch-off ------------------------------------------------------------

void ObjectPool::SwitchOffAfter(GameObject& object, float seconds) {
    PooledObject* marker = object.GetComponent<PooledObject>();
    if (!marker)
        return;
    StartCoroutine(SwitchOffRoutine(Ref<PooledObject>(marker), marker->_useCount, seconds));
}

Platform::Routine ObjectPool::SwitchOffRoutine(Ref<PooledObject> object, std::uint32_t use,
                                               float seconds) {
    co_yield Platform::WaitForSeconds{seconds};
    // A copy that went back early and was handed out again belongs to its new user.
    if (!object || object->_useCount != use)
        co_return;
    // The queue is left alone: a world-position spawn has already put the copy there, so switching
    // it off is enough to make it reusable.
    object->GetGameObject().SetActive(false);
    object->GetTransform().SetParent(&GetTransform());
}

// ---- read-only state -------------------------------------------------------------

int ObjectPool::QueuedCount(std::string_view tag) const {
    // Does not trigger set-up, so before it every tag counts as unknown.
    auto found = _poolByTag.find(tag);
    if (found == _poolByTag.end())
        return -1;
    return static_cast<int>(poolDictionary[found->second].queue.Size());
}

std::vector<std::string> ObjectPool::TagUsageOrder() const {
    std::vector<std::string> tags;
    for (std::size_t slot : _tagUsageQueue)
        tags.push_back(poolDictionary[slot].entry.tag);
    return tags;
}

}  // namespace Brisa::Game
