/*
 * Copies field values between two components by running Reflect twice: a taking visitor appends
 * each visited value to a snapshot tree, then a writing visitor looks the values up and assigns
 * them. Lists and records become nested snapshots, so the tree has the shape that Reflect
 * describes. The snapshot keeps the source's own pointers; references are remapped only while they
 * are written.
 */
#include "platform/resources/FieldCopy.h"

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace Platform {
namespace {

// Declared ahead because lists and records hold vectors of snapshots while a snapshot holds lists
// and records. std::vector accepts an incomplete element type as long as it is complete before the
// vector's members are used.
struct Snapshot;

// Lists and records both hold nested values; records are looked up by name, list
// elements by position.
struct SnapshotList {
    std::vector<Snapshot> elements;
};
struct SnapshotRecord {
    std::vector<Snapshot> fields;
};

struct Snapshot {
    std::string name;  // empty for a list element
    std::variant<bool, int, std::int64_t, float, std::string, Vector2, Vector3, Quaternion, Color,
                 Object*, SnapshotList, SnapshotRecord>
        value;
};

// Appends every visited field to `out`.
class SnapshotTaker final : public FieldVisitor {
public:
    explicit SnapshotTaker(std::vector<Snapshot>& out) : _out(out) {}

    void Visit(std::string_view name, bool& value) override { Add(name, value); }
    void Visit(std::string_view name, int& value) override { Add(name, value); }
    void Visit(std::string_view name, std::int64_t& value) override { Add(name, value); }
    void Visit(std::string_view name, float& value) override { Add(name, value); }
    void Visit(std::string_view name, std::string& value) override { Add(name, value); }
    void Visit(std::string_view name, Vector2& value) override { Add(name, value); }
    void Visit(std::string_view name, Vector3& value) override { Add(name, value); }
    void Visit(std::string_view name, Quaternion& value) override { Add(name, value); }
    void Visit(std::string_view name, Color& value) override { Add(name, value); }
    void VisitReference(std::string_view name, const ReferenceSlot& slot) override {
        Add(name, slot.get(slot.field));
    }
    void VisitList(std::string_view name, const ListSlot& slot) override {
        SnapshotList list;
        // A nested taker fills the list's own vector. The writer finds elements by position, so
        // each visitElement call has to add exactly one snapshot.
        SnapshotTaker elements(list.elements);
        for (std::size_t i = 0; i < slot.size(slot.field); ++i)
            slot.visitElement(slot.field, i, elements);
        Add(name, std::move(list));
    }
    void VisitRecord(std::string_view name, const RecordSlot& slot) override {
        SnapshotRecord record;
        SnapshotTaker fields(record.fields);
        slot.reflect(slot.field, fields);
        Add(name, std::move(record));
    }

private:
    template <typename T>
    void Add(std::string_view name, T value) {
        _out.push_back(Snapshot{std::string(name), std::move(value)});
    }
    std::vector<Snapshot>& _out;
};

// Writes a snapshot back: a record writer looks fields up by name, an element writer
// holds the one value of its list element.
class SnapshotWriter final : public FieldVisitor {
public:
    // One of `fields` and `element` is given and the other is null. Stored looks at `element`
    // first and searches `fields` only without one.
    SnapshotWriter(const std::vector<Snapshot>* fields, const Snapshot* element,
                   const ReferenceRemap& remap)
        : _fields(fields), _element(element), _remap(remap) {}

    void Visit(std::string_view name, bool& value) override { Write(name, value); }
    void Visit(std::string_view name, int& value) override { Write(name, value); }
    void Visit(std::string_view name, std::int64_t& value) override { Write(name, value); }
    void Visit(std::string_view name, float& value) override { Write(name, value); }
    void Visit(std::string_view name, std::string& value) override { Write(name, value); }
    void Visit(std::string_view name, Vector2& value) override { Write(name, value); }
    void Visit(std::string_view name, Vector3& value) override { Write(name, value); }
    void Visit(std::string_view name, Quaternion& value) override { Write(name, value); }
    void Visit(std::string_view name, Color& value) override { Write(name, value); }
    void VisitReference(std::string_view name, const ReferenceSlot& slot) override {
        // Two levels of null: `target` is null when no reference was stored under this name, and
        // the field is then left alone, while a stored null reference is looked up and written
        // like any other.
        const auto* target = Stored<Object*>(name);
        if (!target)
            return;
        // With a map of A to B and C to null, a field holding A gets B, one holding C is cleared,
        // and one holding D, which is not in the map, still refers to D.
        auto mapped = _remap.find(*target);
        slot.set(slot.field, mapped == _remap.end() ? *target : mapped->second);
    }
    void VisitList(std::string_view name, const ListSlot& slot) override {
        const auto* list = Stored<SnapshotList>(name);
        if (!list)
            return;
        // Resizing comes first so that every index visited below exists. A source of three
        // elements makes a destination of one grow to three; an empty source empties it.
        slot.resize(slot.field, list->elements.size());
        for (std::size_t i = 0; i < list->elements.size(); ++i) {
            SnapshotWriter element(nullptr, &list->elements[i], _remap);
            slot.visitElement(slot.field, i, element);
        }
    }
    void VisitRecord(std::string_view name, const RecordSlot& slot) override {
        if (const auto* record = Stored<SnapshotRecord>(name)) {
            SnapshotWriter fields(&record->fields, nullptr, _remap);
            slot.reflect(slot.field, fields);
        }
    }

private:
    // The stored value for `name` when it has type T; null otherwise.
    template <typename T>
    const T* Stored(std::string_view name) const {
        // An element writer holds a single value, so the name is ignored and only the type has to
        // match.
        if (_element)
            return std::get_if<T>(&_element->value);
        // A linear search in which the first field of that name decides: if its type differs, the
        // result is null and later fields are not tried.
        for (const Snapshot& field : *_fields) {
            if (field.name == name)
                return std::get_if<T>(&field.value);
        }
        return nullptr;
    }
    // Leaves the destination's value as it was when nothing of this name and type was stored.
    template <typename T>
    void Write(std::string_view name, T& value) {
        if (const T* stored = Stored<T>(name))
            value = *stored;
    }

    // Borrowed pointers into the snapshot tree, which CopyFields keeps alive until the writing
    // pass ends.
    const std::vector<Snapshot>* _fields;
    const Snapshot* _element;
    const ReferenceRemap& _remap;
};

}  // namespace

void CopyFields(Component& from, Component& to, const ReferenceRemap& remap) {
    std::vector<Snapshot> fields;
    SnapshotTaker taker(fields);
    from.Reflect(taker);
    SnapshotWriter writer(&fields, nullptr, remap);
    to.Reflect(writer);
}

}  // namespace Platform
