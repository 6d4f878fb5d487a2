/*
 * Turns a JSON document into game objects in a scene, in two passes. BuildObject walks down the
 * tree through BuildChildren, makes each object afresh or as a clone of a template, applies its
 * keys and components, and queues each "fields" block with its component. ReadAllFields then plays
 * the queue back through Reflect, when every object that a reference may name exists. Problems
 * gather in _state instead of stopping the work, and Build looks at them at the end to return the
 * root or remove it. The queue points into the document, so the document must outlive Build.
 */
#include "platform/resources/HierarchyBuilder.h"

#include <utility>

#include "platform/core/Scene.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Instantiate.h"

namespace Platform {

using nlohmann::json;

namespace {

// Null only when the key is absent (or `node` is not an object). A key that holds a JSON null is
// still found, so callers check the type of what they get.
const json* FindMember(const json& node, const char* key) {
    auto found = node.find(key);
    return found == node.end() ? nullptr : &*found;
}

std::string FieldPlace(const std::string& place, const std::string& field) {
    return place + ": field \"" + field + "\"";
}

std::string ComponentPlace(const std::string& place, std::string_view type) {
    return place + ": component \"" + std::string(type) + "\"";
}

// The root's path is empty and its name is not part of any path: "Body" under the root stays
// "Body", and "Gun" under that becomes "Body/Gun".
std::string ChildPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// The first component of `object` registered as `type`, the transform aside.
Component* FindComponentOfType(GameObject& object, std::string_view type) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (const auto& component : object.Components()) {
        // The transform is passed over so that a "components" entry cannot reach it; its changes
        // belong under the "transform" key.
        if (component.get() != &object.GetTransform() && registry.NameOf(*component) == type)
            return component.get();
    }
    return nullptr;
}

}  // namespace

HierarchyBuilder::HierarchyBuilder(Scene& scene, std::string file, ReferenceSource& source)
    : _scene(scene), _file(std::move(file)), _source(source) {}

// A builder serves one Build call: _root, the queued fields and the collected problems are not
// reset afterwards.
LoadResult<GameObject> HierarchyBuilder::Build(const json& document) {
    BuildObject(document, nullptr, "", _file);
    // Without a root nothing was queued, since BuildObject gives up before it reads any component
    // or child.
    if (_root)
        ReadAllFields();
    if (!Failed())
        return {_root, {}};
    // The root may exist although something below it failed. Destroying it takes the whole partial
    // tree along, and ProcessDestroys carries the request out now instead of leaving the objects
    // in the scene.
    if (_root) {
        _scene.RequestDestroy(*_root);
        _scene.ProcessDestroys();
    }
    return LoadResult<GameObject>::Fail(_state.Report());
}

// Makes the object of one node and everything under it. It returns null after reporting a problem
// that leaves no object to go on with; problems in the keys, components or children of an object
// that was made still return that object.
GameObject* HierarchyBuilder::BuildObject(const json& node, Transform* parent,
                                          const std::string& parentPath, const std::string& where) {
    const json* nameNode = node.is_object() ? FindMember(node, "name") : nullptr;
    if (!nameNode || !nameNode->is_string()) {
        Fail(where + ": expected an object with a \"name\" string");
        return nullptr;
    }
    std::string name = nameNode->get<std::string>();
    const std::string path = parent ? ChildPath(parentPath, name) : "";
    // While the root itself is being read _root is still null, so its own name is used for the
    // messages.
    const std::string rootName = _root ? _root->name() : name;
    const std::string place = _file + ": " + ObjectPlace(path, rootName);
    if (FindMember(node, "instance"))
        return BuildInstance(node, parent, std::move(name), path, place);

    // MakeTransform returns null both for a plain transform and for a failure, so a grown problem
    // count is what tells the two apart.
    const std::size_t problemsBefore = _state.problems.size();
    std::unique_ptr<Transform> transform = MakeTransform(node, place);
    if (_state.problems.size() > problemsBefore)
        return nullptr;
    GameObject& object = _scene.CreateObject(std::move(name), parent, false, std::move(transform));
    // Set before the children are built, because they take the root's name for their messages and
    // Build needs the root to remove a failed tree.
    if (!parent)
        _root = &object;
    ReadObjectKeys(node, object, place, NodeKind::Plain);
    ReadTransform(node, object, place);
    ReadComponents(node, "components", object, place);
    BuildChildren(node, object, path, place);
    return &object;
}

GameObject* HierarchyBuilder::BuildInstance(const json& node, Transform* parent, std::string name,
                                            const std::string& path, const std::string& place) {
    const json& source = node["instance"];
    if (!source.is_string()) {
        Fail(FieldPlace(place, "instance") + ": expected the resource path of a template");
        return nullptr;
    }
    const std::string sourcePath = source.get<std::string>();
    // Anything wrong with the template ends up in this file's report under the place of the
    // instance, and the instance's own changes are then not looked at.
    LoadResult<GameObject> original = _source.TemplateFor(sourcePath);
    if (!original.value) {
        Fail(PrefixLines(place + ": instance \"" + sourcePath + "\"", original.error));
        return nullptr;
    }
    // The clone already carries the template's field values when it returns. The changes below are
    // applied or queued after that, so they override the template.
    GameObject& copy = Detail::CloneHierarchy(*original.value, _scene, parent, std::move(name));
    if (!parent)
        _root = &copy;
    ApplyChanges(node, copy, path, place, NodeKind::Instance);
    return &copy;
}

// Applies the changes to an object that already has the template's values, for the instance itself
// and, through ApplyChangesInside, for objects within it. That recursion goes one level deep,
// because only an Instance node has its "objects" read.
void HierarchyBuilder::ApplyChanges(const json& node, GameObject& object, const std::string& path,
                                    const std::string& place, NodeKind kind) {
    ReadObjectKeys(node, object, place, kind);
    if (const json* pose = FindMember(node, "transform")) {
        if (!pose->is_object())
            Fail(FieldPlace(place, "transform") + ": expected an object");
        else if (FindMember(*pose, "type"))
            Fail(FieldPlace(place + ": component \"Transform\"", "type") +
                 ": the kind of transform is the template's");
        else
            ReadTransform(node, object, place);
    }
    // Existing components are changed before new ones are added, so an entry in "components"
    // cannot match a component that "addComponents" brings in.
    ChangeComponents(node, object, place);
    ReadComponents(node, "addComponents", object, place);
    // Done before the instance's own children are built, so the paths in "objects" do not find
    // them. Such a child is written out in full under "children" instead.
    if (kind == NodeKind::Instance)
        ApplyChangesInside(node, object, path, place);
    BuildChildren(node, object, path, place);
}

void HierarchyBuilder::ApplyChangesInside(const json& node, GameObject& copy,
                                          const std::string& path, const std::string& place) {
    const json* inside = FindMember(node, "objects");
    if (!inside)
        return;
    if (!inside->is_object()) {
        Fail(FieldPlace(place, "objects") +
             ": expected an object of changes by path inside the instance");
        return;
    }
    const std::string rootName = _root ? _root->name() : copy.name();
    for (const auto& [innerPath, changes] : inside->items()) {
        // An empty path counts as not found: the root of the copy is changed by the instance's own
        // keys.
        Transform* found = innerPath.empty() ? nullptr : copy.GetTransform().Find(innerPath);
        if (!found) {
            Fail(FieldPlace(place, "objects") + ": no object \"" + innerPath +
                 "\" in the instance");
            continue;
        }
        // Joins the path of the instance with the path inside it: "Hazards/Enemy_1" and
        // "Model/Body" give "Hazards/Enemy_1/Model/Body", the form that references in the file
        // use.
        const std::string objectPath = ChildPath(path, innerPath);
        const std::string objectPlace = _file + ": " + ObjectPlace(objectPath, rootName);
        if (!changes.is_object()) {
            Fail(objectPlace + ": expected an object of changes");
            continue;
        }
        ApplyChanges(changes, found->GetGameObject(), objectPath, objectPlace,
                     NodeKind::ChangeInside);
    }
}

void HierarchyBuilder::ChangeComponents(const json& node, GameObject& object,
                                        const std::string& place) {
    const json* entries = ComponentList(node, "components", place);
    if (!entries)
        return;
    for (const json& entry : *entries) {
        // ComponentList has checked that every entry is an object with a "type" string, which this
        // unchecked access depends on.
        const std::string& type = entry["type"].get_ref<const std::string&>();
        const std::string componentPlace = ComponentPlace(place, type);
        // Two entries of the same type both reach the same first component. Their fields are
        // queued in order, so the later entry wins where both set a value.
        Component* component = FindComponentOfType(object, type);
        if (!component) {
            Fail(componentPlace +
                 ": the template has no such component here (new ones go in \"addComponents\")");
            continue;
        }
        ReadComponentEntry(entry, *component, componentPlace);
    }
}

// Null asks for a plain transform when no problem was reported. A transform is needed before the
// object exists, because CreateObject takes it as an argument; only the kind is settled here, and
// the pose and fields are read later.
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
    // An unknown type (nothing made) and a component that is no transform both give null here and
    // share one message.
    auto* derived = dynamic_cast<Transform*>(made.get());
    if (!derived) {
        Fail(ComponentPlace(place, type->get<std::string>()) + ": not a registered transform type");
        return nullptr;
    }
    // Ownership moves to the returned pointer only once the cast has succeeded; on the failure
    // path above `made` still deletes the component.
    made.release();
    return std::unique_ptr<Transform>(derived);
}

void HierarchyBuilder::ReadObjectKeys(const json& node, GameObject& object,
                                      const std::string& place, NodeKind kind) {
    // Starting from the object's present values is what makes absent keys harmless: a new object
    // keeps its defaults and a copy keeps what the template gave it, though all three are written
    // back below.
    std::string tag = object.Tag();
    int layer = object.Layer();
    bool active = object.ActiveSelf();
    auto visit = [&](FieldVisitor& visitor) {
        visitor.Visit("tag", tag);
        visitor.Visit("layer", layer);
        visitor.Visit("active", active);
    };
    // The names listed are keys that other methods read; without them the reader would report them
    // as unknown. ChangeInside leaves out "name", "instance" and "objects", so these are errors
    // inside an instance.
    switch (kind) {
        case NodeKind::Plain:
            JsonFieldReader::Read(node, place, _state, visit,
                                  {"name", "transform", "components", "children"});
            break;
        case NodeKind::Instance:
            JsonFieldReader::Read(node, place, _state, visit,
                                  {"name", "instance", "transform", "components", "addComponents",
                                   "objects", "children"});
            break;
        case NodeKind::ChangeInside:
            JsonFieldReader::Read(node, place, _state, visit,
                                  {"transform", "components", "addComponents", "children"});
            break;
    }
    object.SetTag(std::move(tag));
    object.SetLayer(layer);
    object.SetActive(active);
}

void HierarchyBuilder::ReadTransform(const json& node, GameObject& object,
                                     const std::string& place) {
    const json* pose = FindMember(node, "transform");
    if (!pose || !pose->is_object())
        return;  // a transform that is not an object was reported when the object was made
    Transform& transform = object.GetTransform();
    std::string_view typeName = ComponentRegistry::Instance().NameOf(transform);
    const std::string transformPlace =
        ComponentPlace(place, typeName.empty() ? "Transform" : typeName);
    // The pose is read over the current one. If the template stands at [0, 0, 5] and the node
    // gives only "scale", the position is written back as [0, 0, 5].
    Vector3 position = transform.LocalPosition();
    Quaternion rotation = transform.LocalRotation();
    Vector3 scale = transform.LocalScale();
    // "type" is dealt with before this point and "fields" is queued below, so both are only let
    // through here.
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
    // The fields of a derived transform wait like those of any component, since they may hold
    // references to objects not made yet.
    QueueFields(*pose, transform, transformPlace);
}

// Checks the whole list before any entry is used. One malformed entry rejects the list: if the
// second has no type string, "components[1]" is reported and the first is not applied either.
const json* HierarchyBuilder::ComponentList(const json& node, const char* key,
                                            const std::string& place) {
    const json* components = FindMember(node, key);
    if (!components)
        return nullptr;
    if (!components->is_array()) {
        Fail(FieldPlace(place, key) + ": expected an array");
        return nullptr;
    }
    for (std::size_t i = 0; i < components->size(); ++i) {
        const json& entry = (*components)[i];
        const json* type = entry.is_object() ? FindMember(entry, "type") : nullptr;
        if (!type || !type->is_string()) {
            Fail(FieldPlace(place, std::string(key) + "[" + std::to_string(i) + "]") +
                 ": expected an object with a \"type\" string");
            return nullptr;
        }
    }
    return components;
}

void HierarchyBuilder::ReadComponents(const json& node, const char* key, GameObject& object,
                                      const std::string& place) {
    const json* entries = ComponentList(node, key, place);
    if (!entries)
        return;
    for (const json& entry : *entries)
        ReadComponent(entry, object, ComponentPlace(place, entry["type"].get<std::string>()));
}

void HierarchyBuilder::ReadComponent(const json& entry, GameObject& object,
                                     const std::string& place) {
    std::unique_ptr<Component> made =
        ComponentRegistry::Instance().Create(entry["type"].get<std::string>());
    if (!made) {
        Fail(place + ": unknown component type");
        return;
    }
    // Every object gets its transform when it is created, so a second one is refused; `made` is
    // then destroyed on return.
    if (dynamic_cast<Transform*>(made.get())) {
        Fail(place + ": a transform is given by the object's \"transform\" key");
        return;
    }
    // The component joins the object before its entry is read, so the queue holds a pointer to the
    // one the object owns.
    ReadComponentEntry(entry, object.AddComponent(std::move(made)), place);
}

void HierarchyBuilder::ReadComponentEntry(const json& entry, Component& component,
                                          const std::string& place) {
    // Only a Behaviour can be switched off. For other components `enabled` starts as true, so that
    // leaving the key out is no error.
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    bool enabled = behaviour ? behaviour->Enabled() : true;
    const std::size_t problemsBefore = _state.problems.size();
    JsonFieldReader::Read(entry, place, _state,
                          [&](FieldVisitor& visitor) { visitor.Visit("enabled", enabled); },
                          {"type", "fields"});
    if (behaviour) {
        behaviour->SetEnabled(enabled);
    } else if (!enabled && _state.problems.size() == problemsBefore) {
        Fail(FieldPlace(place, "enabled") + ": this component cannot be disabled");
    }
    QueueFields(entry, component, place);
}

void HierarchyBuilder::QueueFields(const json& owner, Component& component,
                                   const std::string& place) {
    const json* fields = FindMember(owner, "fields");
    if (!fields)
        return;
    if (!fields->is_object()) {
        Fail(FieldPlace(place, "fields") + ": expected an object");
        return;
    }
    // Keeps a pointer into the document and one to the component, but its own copy of the place,
    // which the callers build as a temporary or local string.
    _fieldsToRead.push_back({fields, &component, place});
}

void HierarchyBuilder::ReadAllFields() {
    // The root and the template source are needed to resolve references. They are set only here
    // because the first pass reads plain values: tag, layer, active, pose and enabled.
    _state.root = _root;
    _state.source = &_source;
    // The queue is in building order, so when several blocks name the same component, the last one
    // to set a field decides its value.
    for (const FieldsToRead& entry : _fieldsToRead) {
        JsonFieldReader::Read(*entry.fields, entry.place, _state,
                              [&](FieldVisitor& visitor) { entry.component->Reflect(visitor); });
    }
}

void HierarchyBuilder::BuildChildren(const json& node, GameObject& object, const std::string& path,
                                     const std::string& place) {
    const json* children = FindMember(node, "children");
    if (!children)
        return;
    if (!children->is_array()) {
        Fail(FieldPlace(place, "children") + ": expected an array");
        return;
    }
    // The result is not needed: a broken child has reported its problem already, and its siblings
    // are still built so that their problems show up too.
    for (std::size_t i = 0; i < children->size(); ++i) {
        // The indexed place serves only until the child's name is known; from then on messages use
        // its path.
        BuildObject((*children)[i], &object.GetTransform(), path,
                    FieldPlace(place, "children[" + std::to_string(i) + "]"));
    }
}

}  // namespace Platform
