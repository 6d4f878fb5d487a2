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
// Object references in fields are paths from the file's root: {"object": ""} is the
// root itself, {"object": "Body/Gun"} a grandchild (among siblings of the same name, the
// first one that has such a path). Names containing '/' cannot be referred to.
//
// A file is built in two passes: first every object and component, then the fields in
// file order. References are so resolved while their field is read, to objects that all
// exist already, and never held as pointers into a component's containers.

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
    // `scene` as never-alive objects, so no hook runs while they are built.
    HierarchyBuilder(Scene& scene, std::string file, ReferenceSource& source);

    // The root, once every object is read and every reference resolved. On failure, the
    // message; whatever was built is removed from `scene` at once, which carries out that
    // scene's pending destroys, so `scene` must be one that only resource code uses.
    LoadResult<GameObject> Build(const nlohmann::json& document);

private:
    // Null on failure. `where` names the slot of a nameless object in messages.
    GameObject* BuildObject(const nlohmann::json& node, Transform* parent,
                            const std::string& parentPath, const std::string& where);
    std::unique_ptr<Transform> MakeTransform(const nlohmann::json& node, const std::string& place);
    void ReadObjectKeys(const nlohmann::json& node, GameObject& object, const std::string& place);
    void ReadTransform(const nlohmann::json& node, GameObject& object, const std::string& place);
    void ReadComponents(const nlohmann::json& node, GameObject& object, const std::string& place);
    void ReadComponent(const nlohmann::json& entry, GameObject& object, const std::string& place);
    // Fields are read once every object of the file exists (see ReadAllFields).
    void QueueFields(const nlohmann::json& owner, Component& component, const std::string& place);
    void ReadAllFields();
    void BuildChildren(const nlohmann::json& node, GameObject& object, const std::string& path,
                       const std::string& place);
    void Fail(std::string message);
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
