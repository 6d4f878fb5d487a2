#pragma once
// Builds the objects of a template or scene file from its JSON document.
//
// Each object (every key but "name" may be left out):
//   {"name": "Car", "tag": "Player", "layer": 0, "active": true,
//    "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "BoxCollider", "enabled": true, "fields": {...}}],
//    "children": [ ...objects... ]}
// Defaults: tag "Untagged", layer 0, active, the identity pose (rotation in Euler
// degrees), no components, no children; a component is enabled and keeps the defaults
// of the fields its file leaves out. A derived transform kind is named in the transform,
// with its own fields: "transform": {"type": "RectTransform", "fields": {...}}.
// Unknown keys anywhere are errors, so that a misspelt key cannot pass unnoticed.
//
// Instances. An object may instead be a copy of another template, named by its resource
// path, with a short list of changes:
//   {"name": "Enemy_1", "instance": "Enemies/EnemyObstacle",
//    "transform": {"position": [0, 0, 62]},
//    "components": [{"type": "EnemyPatrolController", "enabled": true,
//                    "fields": {"_patrolLimitOnSides": [-4, 4]}}],
//    "addComponents": [{"type": "AudioSource"}],
//    "objects": {"Model/Body": {"active": false, "transform": {"scale": [2, 1, 1]}}},
//    "children": [ ...objects, instances too... ]}
// The copy is the template's root and everything under it, made as Instantiate makes it
// (references inside the template point into the copy), named by the instance. Every
// other key changes the template's values and leaves the rest as the template has them:
//   "tag", "layer", "active"  replace the template's.
//   "transform"               "position", "rotation" and "scale" each replace the
//                             template's; "fields" changes a derived transform's fields.
//                             The kind of transform is the template's.
//   "components"              change the first component of each type named: "enabled"
//                             and the fields given (a field left out keeps its value, in
//                             records and list elements too; a list takes the length
//                             given). Naming a type the object lacks is an error.
//   "addComponents"           components added after the template's, written as the
//                             "components" of a plain object.
//   "children"                objects added after the template's children.
//   "objects"                 the same changes ("tag" to "children", not "name") for
//                             objects inside the copy, by their path from it.
// An instance is resolved when its file loads, through the resource cache, so a template
// may hold instances itself: instances nest, and a template that instances itself,
// directly or through others, fails to load with the chain of paths in the message.
// The instanced template stays the one source of what it holds: changing its file changes
// every instance that does not change the same value.
//
// Object references in fields are paths from the file's root: {"object": ""} is the
// root itself, {"object": "Body/Gun"} a grandchild (among siblings of the same name, the
// first one that has such a path). Paths reach into instances like into any child
// ({"object": "Hazards/Enemy_1/Model"}), in the fields of the changes too. Names
// containing '/' cannot be referred to.
//
// A file is built in two passes: first every object and component, then the fields in
// file order. References are so resolved while their field is read, to objects that all
// exist already, and never held as pointers into a component's containers.
//
// A broken file reports every problem it has, one a line: the builder goes on past a
// broken field, component or object (skipping what hangs on a broken object), so that a
// checker sees all of them at once. A problem can cause others that follow from it (a
// reference to a component that could not be made).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/resources/JsonFieldReader.h"
#include "platform/resources/ResourceLoading.h"

namespace Platform {

class Scene;

class HierarchyBuilder {
public:
    // `file` names the file in messages ("Levels/Level_1.json"). The objects are made in
    // `scene` as never-alive objects, so no hook runs while they are built. Instances are
    // copied from the templates `source` gives.
    HierarchyBuilder(Scene& scene, std::string file, ReferenceSource& source);

    // The root, once every object is read and every reference resolved. On failure, the
    // message; whatever was built is removed from `scene` at once, which carries out that
    // scene's pending destroys, so `scene` must be one that only resource code uses.
    LoadResult<GameObject> Build(const nlohmann::json& document);

private:
    // Which keys an object node may have beside those read as object keys.
    enum class NodeKind { Plain, Instance, ChangeInside };

    // Null on failure. `where` names the slot of a nameless object in messages.
    GameObject* BuildObject(const nlohmann::json& node, Transform* parent,
                            const std::string& parentPath, const std::string& where);
    GameObject* BuildInstance(const nlohmann::json& node, Transform* parent, std::string name,
                              const std::string& path, const std::string& place);
    // The changes of an instance node (or of an "objects" entry) on a copied object.
    void ApplyChanges(const nlohmann::json& node, GameObject& object, const std::string& path,
                      const std::string& place, NodeKind kind);
    void ApplyChangesInside(const nlohmann::json& node, GameObject& copy, const std::string& path,
                            const std::string& place);
    void ChangeComponents(const nlohmann::json& node, GameObject& object, const std::string& place);
    std::unique_ptr<Transform> MakeTransform(const nlohmann::json& node, const std::string& place);
    void ReadObjectKeys(const nlohmann::json& node, GameObject& object, const std::string& place,
                        NodeKind kind);
    void ReadTransform(const nlohmann::json& node, GameObject& object, const std::string& place);
    void ReadComponents(const nlohmann::json& node, const char* key, GameObject& object,
                        const std::string& place);
    void ReadComponent(const nlohmann::json& entry, GameObject& object, const std::string& place);
    // "enabled" (kept when absent) and, later, "fields" of one component entry.
    void ReadComponentEntry(const nlohmann::json& entry, Component& component,
                            const std::string& place);
    // The entries of a "components" list, each with the place that names its type; null
    // when the list is malformed (reported).
    const nlohmann::json* ComponentList(const nlohmann::json& node, const char* key,
                                        const std::string& place);
    // Fields are read once every object of the file exists (see ReadAllFields).
    void QueueFields(const nlohmann::json& owner, Component& component, const std::string& place);
    void ReadAllFields();
    void BuildChildren(const nlohmann::json& node, GameObject& object, const std::string& path,
                       const std::string& place);
    void Fail(std::string message) { _state.Fail(std::move(message)); }
    bool Failed() const { return _state.Failed(); }

    Scene& _scene;
    std::string _file;
    ReferenceSource& _source;
    FieldReadState _state;
    GameObject* _root = nullptr;
    struct FieldsToRead {
        const nlohmann::json* fields;
        Component* component;
        std::string place;
    };
    std::vector<FieldsToRead> _fieldsToRead;
};

}  // namespace Platform
