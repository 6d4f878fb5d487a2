#pragma once
// The trigger contacts of a physics world: which pairs of colliders overlap, and the
// OnTriggerEnter / OnTriggerExit messages when that changes.
//
// A message for a contact goes to every behaviour of each collider's object (disabled
// behaviours too, so that one can switch itself back on in response), and also to the
// object of the collider's rigid body when the body sits on a parent object. Only objects
// active in the hierarchy hear messages: when a collider's object is deactivated or
// destroyed inside a trigger, the exit goes to the other side alone (a collider merely
// disabled leaves its object active, so both sides hear it). Each side is told "enter"
// once and "exit" at most once; a side that never heard the enter (because the other
// collider was switched off by an earlier message of the same step) never hears the exit
// either.
//
// Messages may switch colliders on and off, activate, deactivate or destroy objects, and
// run queries: the tracker reads its lists afresh after every message.

#include <cstdint>
#include <vector>

namespace Platform {

class Collider;

// A pair of overlapping colliders; `first` was registered with the world before `second`
// and `key` packs both registration numbers, first in the high half.
struct Overlap {
    std::uint64_t key;
    Collider* first;
    Collider* second;
};

class ContactTracker {
public:
    // Room for a busy scene's contacts from the start, so that a frame with more of them
    // than any before still allocates nothing.
    static constexpr std::size_t kReservedContacts = 256;
    ContactTracker();

    // Makes `overlaps` (sorted by key, no repeats) the current contacts and reports the
    // change: the exits of contacts that ended, then the enters of new ones, each in key
    // order, the first collider's side before the second's.
    void Update(const std::vector<Overlap>& overlaps);
    // Ends every contact of `collider` (switched off or destroyed) and reports those
    // exits at once, in key order.
    void Remove(const Collider& collider);
    // Forgets every contact without a word (the engine is shutting down).
    void Clear() { _contacts.clear(); }

    int count() const { return static_cast<int>(_contacts.size()); }

private:
    struct Contact {
        std::uint64_t key;
        Collider* first;
        Collider* second;
        bool firstTold;  // this side heard the enter
        bool secondTold;
    };

    // Index of the contact with `key`, or -1.
    int Find(std::uint64_t key) const;
    void ReportEnter(std::uint64_t key);
    static void ReportExit(const Contact& contact);

    std::vector<Contact> _contacts;  // sorted by key
    std::vector<Contact> _next;
    std::vector<Contact> _ended;
    std::vector<std::uint64_t> _started;
    std::vector<Contact> _removing;  // contacts whose exits Remove is reporting
};

}  // namespace Platform
