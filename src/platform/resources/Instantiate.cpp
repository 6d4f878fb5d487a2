/*
 * Copies an object with everything under it into a scene. The hierarchy is first flattened into a
 * list; each node is then copied with its components, while a map from originals to copies grows.
 * Only when that map is complete are the fields copied, so that references inside the hierarchy
 * come to point into the copy. CloneHierarchy stops there, and Instantiate goes on to bring the
 * copy to life.
 */
#include "platform/resources/Instantiate.h"

#include <cassert>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/FieldCopy.h"
#include "platform/resources/ResourceLoading.h"

namespace Platform {
namespace {

struct Node {
    GameObject* original;
    int parent;        // index in the node list, -1 for the root
    std::string path;  // from the root's name, for messages: "Car/Body/Wheel"
};

// The whole original hierarchy, parents before children, taken before any copy exists so
// that copying an object under itself cannot loop.
void CollectNodes(GameObject& object, int parent, std::string path, std::vector<Node>& out) {
    out.push_back({&object, parent, path});
    // The object's own index, which its children store as their parent. A Car holding a Body
    // holding a Wheel gives indexes 0, 1, 2 with parents -1, 0, 1.
    int index = static_cast<int>(out.size()) - 1;
    for (Transform* child : object.GetTransform().Children())
        CollectNodes(child->GetGameObject(), index, path + "/" + child->name(), out);
}

void ReportUncopyable(const Component& component, const std::string& path,
                      std::string_view consequence) {
    Debug::LogError("Instantiate: object \"" + path + "\": component " +
                    ReadableTypeName(typeid(component).name()) +
                    " is not in the ComponentRegistry, so the copy " + std::string(consequence));
}

// A transform of the original's kind: a derived kind (a UI RectTransform) is made through
// the registry, null asks for a plain one.
std::unique_ptr<Transform> TransformLike(const Transform& original, const std::string& path) {
    // Compares the exact type, since a dynamic_cast would take a derived transform for a plain
    // one.
    if (typeid(original) == typeid(Transform))
        return nullptr;
    std::unique_ptr<Component> made = ComponentRegistry::Instance().CreateLike(original);
    // Also null when the registry made nothing, so both cases fall through to the report and the
    // plain transform.
    if (auto* transform = dynamic_cast<Transform*>(made.get())) {
        made.release();
        return std::unique_ptr<Transform>(transform);
    }
    ReportUncopyable(original, path, "gets a plain Transform");
    return nullptr;
}

class HierarchyCloner {
public:
    explicit HierarchyCloner(Scene& scene) : _scene(scene) {}

    GameObject& Clone(GameObject& original, Transform* parent, std::string rootName) {
        std::vector<Node> nodes;
        CollectNodes(original, -1, original.name(), nodes);
        std::vector<GameObject*> copies;
        for (const Node& node : nodes) {
            // Parents come before their children in the list, so the parent's copy is already at
            // this index.
            Transform* under = node.parent < 0 ? parent : &copies[node.parent]->GetTransform();
            // Only the first node has no parent index, so `rootName` is moved from just once.
            std::string name = node.parent < 0 ? std::move(rootName) : node.original->name();
            copies.push_back(&CopyObject(*node.original, under, std::move(name), node.path));
        }
        // Fields wait until every node is copied: a field of the first object may refer to one
        // copied last, and an unmapped target would be kept, leaving the copy pointing at the
        // original.
        for (auto& [from, to] : _pairs)
            CopyFields(*from, *to, _remap);
        return *copies.front();
    }

private:
    GameObject& CopyObject(GameObject& original, Transform* parent, std::string name,
                           const std::string& path) {
        Transform& from = original.GetTransform();
        GameObject& copy =
            _scene.CreateObject(std::move(name), parent, false, TransformLike(from, path));
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.ActiveSelf());
        Transform& to = copy.GetTransform();
        // The pose is copied apart from the fields, so a copy that fell back to a plain transform
        // gets it too.
        to.CopyLocalPose(from);
        _remap[&original] = &copy;
        // CopyFields needs two components of the same type, so a fallback transform is not paired
        // and its derived fields are dropped.
        if (typeid(to) == typeid(from)) {
            _remap[&from] = &to;
            _pairs.emplace_back(&from, &to);
        } else {
            _remap[&from] = nullptr;  // a reference typed for the derived kind cannot take it
        }
        for (const auto& component : original.Components()) {
            // The copy received its transform when it was created, so copying it here would add a
            // second.
            if (component.get() != &from)
                CopyComponent(*component, copy, path);
        }
        return copy;
    }

    void CopyComponent(Component& original, GameObject& copy, const std::string& path) {
        std::unique_ptr<Component> made = ComponentRegistry::Instance().CreateLike(original);
        if (!made) {
            ReportUncopyable(original, path, "goes without it");
            // Mapped to null rather than left out of the map, so references to it within the copy
            // are cleared instead of reaching back to the original's component.
            _remap[&original] = nullptr;
            return;
        }
        Component& added = copy.AddComponent(std::move(made));
        if (auto* behaviour = dynamic_cast<Behaviour*>(&original))
            static_cast<Behaviour&>(added).SetEnabled(behaviour->Enabled());
        _remap[&original] = &added;
        _pairs.emplace_back(&original, &added);
    }

    // The map and the pairs build up over one clone and are not cleared, so CloneHierarchy makes a
    // new cloner for each call.
    Scene& _scene;
    ReferenceRemap _remap;
    std::vector<std::pair<Component*, Component*>> _pairs;
};

}  // namespace

namespace Detail {
GameObject& CloneHierarchy(GameObject& original, Scene& scene, Transform* parent,
                           std::string rootName) {
    assert((!parent || &parent->GetGameObject().GetScene() == &scene) &&
           "The parent of a copy must be in the scene the copy is made in");
    return HierarchyCloner(scene).Clone(original, parent, std::move(rootName));
}
}  // namespace Detail

GameObject& Instantiate(GameObject& original, Transform* parent) {
    Scene& scene = Engine::Instance().GetScene();
    GameObject& copy = Detail::CloneHierarchy(original, scene, parent, original.name() + "(Clone)");
    // Comes last, once all fields and references are in place, so that no hook of the copy sees it
    // half built.
    scene.BringToLife(copy);
    return copy;
}

GameObject& Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    Scene& scene = Engine::Instance().GetScene();
    GameObject& copy = Detail::CloneHierarchy(original, scene, parent, original.name() + "(Clone)");
    // Replaces the copied position and rotation before the copy comes to life, so its hooks
    // already find it in the requested place.
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    scene.BringToLife(copy);
    return copy;
}

}  // namespace Platform
