#pragma once
// Copies editor fields from one component to another of the same type, through Reflect:
// the source's fields are taken into a snapshot, which is then written into the
// destination (lists are resized to match). Each reference is passed through `remap`:
// a target found there is replaced by its mapped value (which may be null), any other
// target is kept.

#include <unordered_map>

namespace Platform {

class Component;
class Object;

using ReferenceRemap = std::unordered_map<const Object*, Object*>;

void CopyFields(Component& from, Component& to, const ReferenceRemap& remap);

}  // namespace Platform
