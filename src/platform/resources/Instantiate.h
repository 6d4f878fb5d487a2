#pragma once
// Copies of object hierarchies: templates (see Resources) or live scene objects.
//
// Instantiate makes a deep copy of `original` and its children in the current engine's
// scene. The copy's root is named original.name() + "(Clone)"; children keep their names.
// Copied: tag, layer, active flag, local pose, each behaviour's enabled flag and every
// component's editor fields (those its Reflect lists; anything else starts at the
// component's defaults). References that point at the original's objects or components
// are pointed at the matching copies; references to anything else (other scene objects,
// templates, data assets) are kept. The original is left unchanged.
//
// The copy is brought to life before Instantiate returns: Awake then OnEnable per
// component, before the next component's Awake, parents before children. The copy of
// an inactive original (or one placed under an inactive parent) stays asleep until it
// is first active in the hierarchy.
//
// Components are re-created through the ComponentRegistry. A component whose type is not
// registered cannot be copied: an error naming its object is logged, the copy goes
// without it, and the copy's references to it read null.

#include <string>

#include "platform/core/GameObject.h"

namespace Platform {

class Scene;

// Under `parent` (or at the scene root) with the original's local pose.
GameObject& Instantiate(GameObject& original, Transform* parent = nullptr);
// Under `parent` (or at the scene root) at the given world position and rotation.
GameObject& Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

namespace Detail {
// The copy, built in `scene` under `parent` but not yet brought to life (Scene::BringToLife
// does that), with `rootName` as its root's name.
GameObject& CloneHierarchy(GameObject& original, Scene& scene, Transform* parent,
                           std::string rootName);
}  // namespace Detail

}  // namespace Platform
