/*
 * Walks a hierarchy depth first and turns it into text, then finds where two such texts part. Of
 * starts at the root; each object writes its own line, then its components in order, then its
 * children. A component's Reflect calls back into the visitor, whose overloads format the value
 * and append a line made from two pieces of shared state: the prefix of the current component and
 * the path of the enclosing list element or record. Both must be set before Reflect runs. The walk
 * only reads; FirstDifference then compares two results line by line.
 */
#pragma once
// A hierarchy written out as lines, one per object, component and field, so that two
// hierarchies built from different files can be compared value for value:
//
//   Gates/Row_1 tag=Untagged layer=0 active=1 pos=(0,0,40) rot=(1,0,0,0) scale=(1,1,1)
//   Gates/Row_1 #1 MultiGateController enabled=1
//   Gates/Row_1 #1 MultiGateController _connectedGates[0] = object Gates/Row_1/Gate_1_1
//
// Numbers are written with every digit a float has, so equal lines mean equal values.
// References name their target by path from the root (objects and components inside the
// hierarchy), by path (data assets), or by name and address (anything else, such as a
// template: two hierarchies of one engine share their templates).

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAsset.h"

namespace TestSupport {

class HierarchyDump final : public Platform::FieldVisitor {
public:
    static std::vector<std::string> Of(Platform::GameObject& root) {
        HierarchyDump dump(root);
        dump.Object(root, "");
        // The move is spelled out because a member of a local is not moved implicitly on return;
        // without it the whole vector would be copied.
        return std::move(dump._lines);
    }

    void Visit(std::string_view name, bool& value) override {
        Line(name, value ? "true" : "false");
    }
    void Visit(std::string_view name, int& value) override { Line(name, std::to_string(value)); }
    void Visit(std::string_view name, std::int64_t& value) override {
        Line(name, std::to_string(value));
    }
    void Visit(std::string_view name, float& value) override { Line(name, Number(value)); }
    // The quotes keep an empty string visible and tell the text "12" from the number 12.
    void Visit(std::string_view name, std::string& value) override {
        Line(name, "\"" + value + "\"");
    }
    void Visit(std::string_view name, Platform::Vector2& v) override {
        Line(name, "(" + Number(v.x) + "," + Number(v.y) + ")");
    }
    void Visit(std::string_view name, Platform::Vector3& v) override { Line(name, Vector(v)); }
    void Visit(std::string_view name, Platform::Quaternion& q) override { Line(name, Rotation(q)); }
    void Visit(std::string_view name, Platform::Color& c) override {
        Line(name,
             "(" + Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," + Number(c.a) + ")");
    }
    // A value without a known name is written as its number, so it still takes part in the
    // comparison.
    void VisitEnum(std::string_view name, int& value, Platform::EnumNames names) override {
        std::string_view known = Platform::NameOfEnumValue(names, value);
        Line(name, known.empty() ? std::to_string(value) : std::string(known));
    }
    void VisitReference(std::string_view name, const Platform::ReferenceSlot& slot) override {
        Line(name, Target(slot.get(slot.field)));
    }
    // The size line comes first and is written for an empty list too, so lists of different length
    // already differ there.
    void VisitList(std::string_view name, const Platform::ListSlot& slot) override {
        // Taken before the loop, while the field path is still the enclosing one; each element
        // then replaces that path for its own visit.
        const std::string list = Name(name);
        const std::size_t count = slot.size(slot.field);
        _lines.push_back(_prefix + " " + list + " size " + std::to_string(count));
        for (std::size_t i = 0; i < count; ++i) {
            Nested element(*this, list + "[" + std::to_string(i) + "]");
            slot.visitElement(slot.field, i, *this);
        }
    }
    // The trailing dot joins the record to its members: a member "x" of a record "offset" is
    // written as "offset.x", and records inside records extend the path further.
    void VisitRecord(std::string_view name, const Platform::RecordSlot& slot) override {
        Nested record(*this, Name(name) + ".");
        slot.reflect(slot.field, *this);
    }

private:
    explicit HierarchyDump(Platform::GameObject& root) : _root(root) {}

    // Names the fields visited while it lives after `path` (a list element or a record).
    struct Nested {
        Nested(HierarchyDump& dump, std::string path) : _dump(dump), _previous(dump._field) {
            dump._field = std::move(path);
        }
        ~Nested() { _dump._field = _previous; }
        HierarchyDump& _dump;
        std::string _previous;
    };

    // The root's path is empty and its children start from their bare names, so the root's own
    // name shows only in its name= entry and never in a path.
    void Object(Platform::GameObject& object, const std::string& path) {
        const Platform::Transform& t = object.GetTransform();
        _lines.push_back(
            Label(path) + " name=" + object.name() + " tag=" + object.Tag() +
            " layer=" + std::to_string(object.Layer()) +
            " active=" + std::to_string(object.ActiveSelf()) + " pos=" + Vector(t.LocalPosition()) +
            " rot=" + Rotation(t.LocalRotation()) + " scale=" + Vector(t.LocalScale()));
        int index = 0;
        for (const auto& component : object.Components()) {
            // The index counts all components of the object, which tells two of the same type
            // apart.
            _prefix = Label(path) + " #" + std::to_string(index++) + " " + TypeOf(*component);
            auto* behaviour = dynamic_cast<Platform::Behaviour*>(component.get());
            // Only a behaviour can be disabled; other components read as enabled=1.
            _lines.push_back(_prefix +
                             " enabled=" + (behaviour && !behaviour->Enabled() ? "0" : "1"));
            _field.clear();
            component->Reflect(*this);
        }
        // Children come after the component loop because the recursion overwrites the prefix.
        for (Platform::Transform* child : object.GetTransform().Children())
            Object(child->GetGameObject(),
                   path.empty() ? child->name() : path + "/" + child->name());
    }

    std::string Name(std::string_view name) const { return _field + std::string(name); }
    void Line(std::string_view name, const std::string& value) {
        _lines.push_back(_prefix + " " + Name(name) + " = " + value);
    }
    static std::string Label(const std::string& path) { return path.empty() ? "<root>" : path; }
    static std::string TypeOf(const Platform::Component& component) {
        std::string_view name = Platform::ComponentRegistry::Instance().NameOf(component);
        return name.empty() ? Platform::ReadableTypeName(typeid(component).name())
                            : std::string(name);
    }
    // Nine significant digits are enough to tell any two floats apart: 0.1f reads 0.100000001, and
    // its neighbours read differently.
    static std::string Number(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
        return text;
    }
    static std::string Vector(const Platform::Vector3& v) {
        return "(" + Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + ")";
    }
    // The w part comes first, so no rotation reads (1,0,0,0).
    static std::string Rotation(const Platform::Quaternion& q) {
        return "(" + Number(q.w) + "," + Number(q.x) + "," + Number(q.y) + "," + Number(q.z) + ")";
    }
    // The path of `object` from the root, or false when it is not inside the hierarchy.
    bool PathInside(Platform::GameObject& object, std::string& path) const {
        path.clear();
        for (Platform::GameObject* at = &object; at;
             at = at->GetTransform().Parent() ? &at->GetTransform().Parent()->GetGameObject()
                                              : nullptr) {
            if (at == &_root)
                return true;
            path = path.empty() ? at->name() : at->name() + "/" + path;
        }
        return false;
    }
    std::string Target(Platform::Object* target) const {
        if (!target)
            return "null";
        if (auto* asset = dynamic_cast<Platform::DataAsset*>(target))
            return "asset " + asset->path();
        Platform::GameObject* object = dynamic_cast<Platform::GameObject*>(target);
        auto* component = dynamic_cast<Platform::Component*>(target);
        // A component is located through the object that carries it; its type is added to the
        // text, so a reference to the object and one to its component differ.
        if (component)
            object = &component->GetGameObject();
        std::string path;
        if (object && PathInside(*object, path))
            return "object " + Label(path) + (component ? " " + TypeOf(*component) : "");
        char address[32];
        std::snprintf(address, sizeof address, "%p", static_cast<void*>(target));
        return "outside " + (object ? object->name() : std::string("?")) + "@" + address;
    }

    Platform::GameObject& _root;
    std::vector<std::string> _lines;
    // Path, index and type of the component being reflected, the start of each of its lines.
    std::string _prefix;
    // What goes before a field's name: empty at the top of a component, otherwise a list element
    // or a record with its dot.
    std::string _field;
};

// The first line where two dumps differ, for a readable failure; empty when equal.
inline std::string FirstDifference(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& actual) {
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "<nothing>";
        const std::string got = i < actual.size() ? actual[i] : "<nothing>";
        if (want != got)
            return "line " + std::to_string(i + 1) + ":\n  expected " + want + "\n  actual   " +
                   got;
    }
    return {};
}

}  // namespace TestSupport
