#include "platform/resources/HierarchyBuilder.h"

#include <utility>

#include "platform/core/Scene.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

using nlohmann::json;

namespace {

const json* FindMember(const json& node, const char* key) {
    auto found = node.find(key);
    return found == node.end() ? nullptr : &*found;
}

std::string FieldPlace(const std::string& place, const std::string& field) {
    return place + ": field \"" + field + "\"";
}

}  // namespace

HierarchyBuilder::HierarchyBuilder(Scene& scene, std::string file, ReferenceSource& source)
    : _scene(scene), _file(std::move(file)), _source(source) {}

LoadResult<GameObject> HierarchyBuilder::Build(const json& document) {
    BuildObject(document, nullptr, "", _file);
    if (!Failed())
        ReadAllFields();
    if (!Failed())
        return {_root, {}};
    if (_root) {
        _scene.RequestDestroy(*_root);
        _scene.ProcessDestroys();
    }
    return LoadResult<GameObject>::Fail(std::move(_state.error));
}

void HierarchyBuilder::Fail(std::string message) {
    if (!Failed())
        _state.error = std::move(message);
}

GameObject* HierarchyBuilder::BuildObject(const json& node, Transform* parent,
                                          const std::string& parentPath, const std::string& where) {
    const json* nameNode = node.is_object() ? FindMember(node, "name") : nullptr;
    if (!nameNode || !nameNode->is_string()) {
        Fail(where + ": expected an object with a \"name\" string");
        return nullptr;
    }
    std::string name = nameNode->get<std::string>();
    std::string path;
    if (parent)
        path = parentPath.empty() ? name : parentPath + "/" + name;
    const std::string rootName = _root ? _root->name() : name;
    const std::string place = _file + ": " + ObjectPlace(path, rootName);

    std::unique_ptr<Transform> transform = MakeTransform(node, place);
    if (Failed())
        return nullptr;
    GameObject& object = _scene.CreateObject(std::move(name), parent, false, std::move(transform));
    if (!parent)
        _root = &object;
    ReadObjectKeys(node, object, place);
    ReadTransform(node, object, place);
    ReadComponents(node, object, place);
    BuildChildren(node, object, path, place);
    return Failed() ? nullptr : &object;
}

std::unique_ptr<Transform> HierarchyBuilder::MakeTransform(const json& node,
                                                           const std::string& place) {
    const json* transform = FindMember(node, "transform");
    if (!transform)
        return nullptr;
    if (!transform->is_object()) {
        Fail(FieldPlace(place, "transform") + ": expected an object");
        return nullptr;
    }
    const json* type = FindMember(*transform, "type");
    if (!type)
        return nullptr;
    if (!type->is_string()) {
        Fail(FieldPlace(place + ": component \"Transform\"", "type") + ": expected a string");
        return nullptr;
    }
    std::unique_ptr<Component> made =
        ComponentRegistry::Instance().Create(type->get<std::string>());
    auto* derived = dynamic_cast<Transform*>(made.get());
    if (!derived) {
        Fail(place + ": component \"" + type->get<std::string>() +
             "\": not a registered transform type");
        return nullptr;
    }
    made.release();
    return std::unique_ptr<Transform>(derived);
}

void HierarchyBuilder::ReadObjectKeys(const json& node, GameObject& object,
                                      const std::string& place) {
    std::string tag = object.tag();
    int layer = object.layer();
    bool active = object.activeSelf();
    JsonFieldReader::Read(node, place, _state,
                          [&](FieldVisitor& visitor) {
                              visitor.Visit("tag", tag);
                              visitor.Visit("layer", layer);
                              visitor.Visit("active", active);
                          },
                          {"name", "transform", "components", "children"});
    object.SetTag(std::move(tag));
    object.SetLayer(layer);
    object.SetActive(active);
}

void HierarchyBuilder::ReadTransform(const json& node, GameObject& object,
                                     const std::string& place) {
    const json* pose = FindMember(node, "transform");
    if (!pose || Failed())
        return;
    Transform& transform = object.transform();
    std::string_view typeName = ComponentRegistry::Instance().NameOf(transform);
    const std::string transformPlace =
        place + ": component \"" + std::string(typeName.empty() ? "Transform" : typeName) + "\"";
    Vector3 position = transform.localPosition();
    Quaternion rotation = transform.localRotation();
    Vector3 scale = transform.localScale();
    JsonFieldReader::Read(*pose, transformPlace, _state,
                          [&](FieldVisitor& visitor) {
                              visitor.Visit("position", position);
                              visitor.Visit("rotation", rotation);
                              visitor.Visit("scale", scale);
                          },
                          {"type", "fields"});
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    QueueFields(*pose, transform, transformPlace);
}

void HierarchyBuilder::ReadComponents(const json& node, GameObject& object,
                                      const std::string& place) {
    const json* components = FindMember(node, "components");
    if (!components || Failed())
        return;
    if (!components->is_array()) {
        Fail(FieldPlace(place, "components") + ": expected an array");
        return;
    }
    for (std::size_t i = 0; i < components->size() && !Failed(); ++i) {
        const json& entry = (*components)[i];
        const json* type = entry.is_object() ? FindMember(entry, "type") : nullptr;
        if (!type || !type->is_string()) {
            Fail(FieldPlace(place, "components[" + std::to_string(i) + "]") +
                 ": expected an object with a \"type\" string");
            return;
        }
        ReadComponent(entry, object, place + ": component \"" + type->get<std::string>() + "\"");
    }
}

void HierarchyBuilder::ReadComponent(const json& entry, GameObject& object,
                                     const std::string& place) {
    std::unique_ptr<Component> made =
        ComponentRegistry::Instance().Create(entry["type"].get<std::string>());
    if (!made) {
        Fail(place + ": unknown component type");
        return;
    }
    if (dynamic_cast<Transform*>(made.get())) {
        Fail(place + ": a transform is given by the object's \"transform\" key");
        return;
    }
    Component& component = object.AddComponent(std::move(made));
    bool enabled = true;
    JsonFieldReader::Read(entry, place, _state,
                          [&](FieldVisitor& visitor) { visitor.Visit("enabled", enabled); },
                          {"type", "fields"});
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviour->SetEnabled(enabled);
    } else if (!enabled) {
        Fail(FieldPlace(place, "enabled") + ": this component cannot be disabled");
    }
    QueueFields(entry, component, place);
}

void HierarchyBuilder::QueueFields(const json& owner, Component& component,
                                   const std::string& place) {
    const json* fields = FindMember(owner, "fields");
    if (!fields || Failed())
        return;
    if (!fields->is_object()) {
        Fail(FieldPlace(place, "fields") + ": expected an object");
        return;
    }
    _fieldsToRead.push_back({fields, &component, place});
}

void HierarchyBuilder::ReadAllFields() {
    _state.root = _root;
    _state.source = &_source;
    for (const FieldsToRead& entry : _fieldsToRead) {
        if (Failed())
            return;
        JsonFieldReader::Read(*entry.fields, entry.place, _state,
                              [&](FieldVisitor& visitor) { entry.component->Reflect(visitor); });
    }
}

void HierarchyBuilder::BuildChildren(const json& node, GameObject& object, const std::string& path,
                                     const std::string& place) {
    const json* children = FindMember(node, "children");
    if (!children || Failed())
        return;
    if (!children->is_array()) {
        Fail(FieldPlace(place, "children") + ": expected an array");
        return;
    }
    for (std::size_t i = 0; i < children->size() && !Failed(); ++i) {
        BuildObject((*children)[i], &object.transform(), path,
                    FieldPlace(place, "children[" + std::to_string(i) + "]"));
    }
}

}  // namespace Platform
