/*
 * Lets a test fill a component's editor fields by name, without setters made for tests. A binder
 * is passed to the component's Reflect, which shows it every field; the binder writes where the
 * name matches its path and skips the rest. A dotted path goes down into a record through a nested
 * binder, and a list is resized and then filled element by element. Whether the field was met
 * travels back through found to the result of the bind functions, while SetValue reports nothing.
 */
#pragma once
// Sets editor fields of a component by name through its Reflect, the way a scene file
// would: Bind(component, "_label", &text), Bind(panel, "_group.ClaimButton", &button),
// BindList(animator, "_coins", images), SetValue(element, "_upgradeType", 2).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace TestSupport {

// Works in one of three modes chosen by the constructor arguments: a non-null value writes numbers
// and flags, isList fills a list of references, and otherwise the first target goes into a single
// reference.
class FieldBinder : public Platform::FieldVisitor {
public:
    // Path and targets are copied, but value is only pointed to and has to live until Reflect
    // returns.
    FieldBinder(std::string_view path, std::vector<Platform::Object*> targets, const int* value,
                bool isList)
        : _path(path), _targets(std::move(targets)), _value(value), _isList(isList) {}

    // The value comes as an int, so anything but 0 sets the flag.
    void Visit(std::string_view name, bool& v) override {
        if (_value && name == _path)
            v = *_value != 0;
    }
    void Visit(std::string_view name, int& v) override {
        if (_value && name == _path)
            v = *_value;
    }
    // Fields of this type, and of the other types with empty visitors below, stay unchanged even
    // when their name matches.
    void Visit(std::string_view, std::int64_t&) override {}
    void Visit(std::string_view name, float& v) override {
        if (_value && name == _path)
            v = static_cast<float>(*_value);
    }
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, Platform::Vector2&) override {}
    void Visit(std::string_view, Platform::Vector3&) override {}
    void Visit(std::string_view, Platform::Quaternion&) override {}
    void Visit(std::string_view, Platform::Color&) override {}
    void VisitReference(std::string_view name, const Platform::ReferenceSlot& slot) override {
        if (_isList || name != _path || _targets.empty())
            return;
        // The target goes through the slot's accept before it is stored. found records that the
        // field was met, not what accept made of the target.
        slot.set(slot.field, slot.accept(_targets.front()));
        found = true;
    }
    void VisitList(std::string_view name, const Platform::ListSlot& slot) override {
        if (!_isList || name != _path)
            return;
        // The field ends up with exactly as many elements as there are targets, so an empty list
        // empties it.
        slot.resize(slot.field, _targets.size());
        for (std::size_t i = 0; i < _targets.size(); ++i) {
            // List elements have no name of their own, so the binder for one element uses an empty
            // path to match it.
            FieldBinder element("", {_targets[i]}, nullptr, false);
            slot.visitElement(slot.field, i, element);
        }
        found = true;
    }
    void VisitRecord(std::string_view name, const Platform::RecordSlot& slot) override {
        // Splits at the first dot: "_group.ClaimButton" enters the record "_group" with
        // "ClaimButton" as the remaining path, and deeper paths repeat the step. A path without a
        // dot does not enter records.
        const std::size_t dot = _path.find('.');
        if (dot == std::string::npos || name != std::string_view(_path).substr(0, dot))
            return;
        FieldBinder nested(std::string_view(_path).substr(dot + 1), _targets, _value, _isList);
        slot.reflect(slot.field, nested);
        found = found || nested.found;
    }

    bool found = false;

private:
    std::string _path;
    std::vector<Platform::Object*> _targets;
    const int* _value;
    bool _isList;
};

// Returns false when no reference field of that name was met, which is how a misspelled path shows
// itself to a caller that checks.
inline bool Bind(Platform::Component& component, std::string_view path, Platform::Object* target) {
    FieldBinder binder(path, {target}, nullptr, false);
    component.Reflect(binder);
    return binder.found;
}

template <typename T>
bool BindList(Platform::Component& component, std::string_view path,
              const std::vector<T*>& targets) {
    // Builds a new vector of Object pointers from the range, so T has to be a type derived from
    // Platform::Object.
    FieldBinder binder(path, {targets.begin(), targets.end()}, nullptr, true);
    component.Reflect(binder);
    return binder.found;
}

inline void SetValue(Platform::Component& component, std::string_view path, int value) {
    // The address of the parameter is good for the whole call. The path has to name a bool, int or
    // float field; other types are passed over.
    FieldBinder binder(path, {}, &value, false);
    component.Reflect(binder);
}

}  // namespace TestSupport

namespace TestSupport {

// One record of a list: its reference fields and its int fields by name.
struct RecordValues {
    // Each pair is the name of a field inside the record and what to store there.
    std::vector<std::pair<std::string, Platform::Object*>> references;
    std::vector<std::pair<std::string, int>> ints;
};

// Fills the list field `listName` with one record per entry of `records`.
class RecordListBinder : public FieldBinder {
public:
    // The base is left without path or targets so that only the list override acts. The records
    // are held by reference and have to outlive the binder.
    RecordListBinder(std::string_view listName, const std::vector<RecordValues>& records)
        : FieldBinder("", {}, nullptr, false), _listName(listName), _records(records) {}
    void VisitList(std::string_view name, const Platform::ListSlot& slot) override {
        if (name != _listName)
            return;
        slot.resize(slot.field, _records.size());
        for (std::size_t i = 0; i < _records.size(); ++i) {
            Element element(_records[i]);
            slot.visitElement(slot.field, i, element);
        }
        found = true;
    }

private:
    struct Element : FieldBinder {
        explicit Element(const RecordValues& values)
            : FieldBinder("", {}, nullptr, false), values(values) {}
        // Takes the record under whatever name the list gives it and reflects it once per field:
        // two references and one int make three passes. A field name that matches nothing is not
        // reported.
        void VisitRecord(std::string_view, const Platform::RecordSlot& slot) override {
            for (const auto& [field, target] : values.references) {
                FieldBinder binder(field, {target}, nullptr, false);
                slot.reflect(slot.field, binder);
            }
            for (const auto& [field, value] : values.ints) {
                FieldBinder binder(field, {}, &value, false);
                slot.reflect(slot.field, binder);
            }
        }
        const RecordValues& values;
    };
    std::string _listName;
    const std::vector<RecordValues>& _records;
};

// An empty set of records still counts as found and empties the list.
inline bool BindRecords(Platform::Component& component, std::string_view listName,
                        const std::vector<RecordValues>& records) {
    RecordListBinder binder(listName, records);
    component.Reflect(binder);
    return binder.found;
}

}  // namespace TestSupport
