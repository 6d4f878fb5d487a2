#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {
namespace {

void TellObject(GameObject& object, Collider& other, bool enter) {
    // By index: a message may add components to the object it is delivered to. An object
    // switched off (even by an earlier message) hears nothing more.
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size() && object.ActiveInHierarchy(); ++i) {
        auto* behaviour = ComponentCast<Behaviour>(components[i].get());
        if (!behaviour)
            continue;
        if (enter) {
            behaviour->OnTriggerEnter(other);
        } else {
            behaviour->OnTriggerExit(other);
        }
    }
}

void Tell(Collider& receiver, Collider& other, bool enter) {
    GameObject& own = receiver.GetGameObject();
    TellObject(own, other, enter);
    Rigidbody* body = receiver.GetComponentInParent<Rigidbody>();
    if (body && &body->GetGameObject() != &own)
        TellObject(body->GetGameObject(), other, enter);
}

}  // namespace

ContactTracker::ContactTracker() {
    _contacts.reserve(kReservedContacts);
    _next.reserve(kReservedContacts);
    _ended.reserve(kReservedContacts);
    _started.reserve(kReservedContacts);
    _removing.reserve(kReservedContacts);
}

int ContactTracker::Find(std::uint64_t key) const {
    auto at =
        std::lower_bound(_contacts.begin(), _contacts.end(), key,
                         [](const Contact& contact, std::uint64_t k) { return contact.key < k; });
    return at != _contacts.end() && at->key == key ? static_cast<int>(at - _contacts.begin()) : -1;
}

void ContactTracker::Update(const std::vector<Overlap>& overlaps) {
    _next.clear();
    _ended.clear();
    _started.clear();
    std::size_t old = 0;
    for (const Overlap& overlap : overlaps) {
        while (old < _contacts.size() && _contacts[old].key < overlap.key)
            _ended.push_back(_contacts[old++]);
        if (old < _contacts.size() && _contacts[old].key == overlap.key) {
            _next.push_back(_contacts[old++]);
        } else {
            _next.push_back(Contact{overlap.key, overlap.first, overlap.second, false, false});
            _started.push_back(overlap.key);
        }
    }
    _ended.insert(_ended.end(), _contacts.begin() + old, _contacts.end());
    _contacts.swap(_next);

    // The lists are complete before the first message: whatever the messages switch off
    // from here on goes through Remove against the new contacts.
    for (const Contact& contact : _ended)
        ReportExit(contact);
    for (std::uint64_t key : _started)
        ReportEnter(key);
}

void ContactTracker::ReportEnter(std::uint64_t key) {
    int index = Find(key);
    if (index < 0 || _contacts[index].firstTold)
        return;
    _contacts[index].firstTold = true;
    Collider& first = *_contacts[index].first;
    Collider& second = *_contacts[index].second;
    Tell(first, second, true);
    // The message may have ended this very contact (and told the first side its exit).
    index = Find(key);
    if (index < 0)
        return;
    _contacts[index].secondTold = true;
    Tell(second, first, true);
}

void ContactTracker::ReportExit(const Contact& contact) {
    if (contact.firstTold)
        Tell(*contact.first, *contact.second, false);
    if (contact.secondTold)
        Tell(*contact.second, *contact.first, false);
}

void ContactTracker::Remove(const Collider& collider) {
    auto involves = [&collider](const Contact& contact) {
        return contact.first == &collider || contact.second == &collider;
    };
    // The exit messages may switch off more colliders and come back here: each call owns
    // the stretch of _removing from `first` on, and gives it back before it returns.
    const std::size_t first = _removing.size();
    for (const Contact& contact : _contacts) {
        if (involves(contact))
            _removing.push_back(contact);
    }
    if (_removing.size() == first)
        return;
    std::erase_if(_contacts, involves);
    const std::size_t end = _removing.size();
    for (std::size_t i = first; i < end; ++i) {
        const Contact contact = _removing[i];
        ReportExit(contact);
    }
    _removing.resize(first);
}

}  // namespace Platform
