#pragma once
// Reads editor fields from JSON through a Reflect function (a component's, a data
// asset's, or any list of Visit calls).
//
// Value forms: bool -> true/false; int and int64 -> a JSON integer in range; an
// enumeration -> its name ("Box") when it has names, or its number as files written before
// names existed have it; float -> any number within float range; string -> a string;
// Vector2/Vector3 -> an array of 2/3 numbers; Quaternion -> an array of 3 Euler angles in degrees;
// Color -> [r, g, b] or [r, g, b, a] (alpha 1 when left out), each of their numbers within
// float range as well; list -> an array; record -> an
// object; reference -> null, {"object": "Body/Gun"}, {"asset": "Gates/SpeedGate"} or
// {"template": "Cars/Car"}.
//
// Members that are absent keep the field's current value, so a read on top of a copy
// changes only what it names (inside records and list elements too; a list takes the
// length the file gives it). A member that no field claims, or a value of the wrong form,
// fails the read with a message naming the field ("coils[1].length" inside lists and
// records). The first failure of a Read is its only one: later visits of that Read do
// nothing. Reads that share a state collect their failures there, one each. References are resolved
// as they are read, through the state's source; a file's objects are all built before any of its
// fields is read, so a reference may point at an object that comes later in the file.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FieldVisitor.h"
#include "platform/resources/ResourceLoading.h"

namespace Platform {

// What one file's reads share.
struct FieldReadState {
    std::vector<std::string> problems;    // every failure, each a whole message
    ReferenceSource* source = nullptr;    // where assets and templates are found
    GameObject* root = nullptr;           // the file's root; object paths start here
    bool objectReferencesAllowed = true;  // false in data asset files, which have no objects

    bool Failed() const { return !problems.empty(); }
    void Fail(std::string message) { problems.push_back(std::move(message)); }
    // The problems, one a line.
    std::string Report() const;
};

// Converters from one JSON value: "" on success (and `out` set), else what was expected.
std::string ReadJson(const nlohmann::json& node, bool& out);
std::string ReadJson(const nlohmann::json& node, int& out);
std::string ReadJson(const nlohmann::json& node, std::int64_t& out);
std::string ReadJson(const nlohmann::json& node, float& out);
std::string ReadJson(const nlohmann::json& node, std::string& out);
std::string ReadJson(const nlohmann::json& node, Vector2& out);
std::string ReadJson(const nlohmann::json& node, Vector3& out);
std::string ReadJson(const nlohmann::json& node, Quaternion& out);
std::string ReadJson(const nlohmann::json& node, Color& out);
// A name of `names`, or any integer in range.
std::string ReadJson(const nlohmann::json& node, int& out, EnumNames names);

class JsonFieldReader final : public FieldVisitor {
public:
    using Reflect = std::function<void(FieldVisitor&)>;

    // Reads the members of `record` (a JSON object) into the fields `reflect` visits.
    // `place` starts every message (`file: object "X": component "Y"`). Members named in
    // `otherKeys` belong to the caller and are neither read nor reported as unknown.
    static void Read(const nlohmann::json& record, const std::string& place, FieldReadState& state,
                     const Reflect& reflect,
                     std::initializer_list<std::string_view> otherKeys = {});

    void Visit(std::string_view name, bool& value) override { ReadValue(name, value); }
    void Visit(std::string_view name, int& value) override { ReadValue(name, value); }
    void Visit(std::string_view name, std::int64_t& value) override { ReadValue(name, value); }
    void Visit(std::string_view name, float& value) override { ReadValue(name, value); }
    void Visit(std::string_view name, std::string& value) override { ReadValue(name, value); }
    void Visit(std::string_view name, Vector2& value) override { ReadValue(name, value); }
    void Visit(std::string_view name, Vector3& value) override { ReadValue(name, value); }
    void Visit(std::string_view name, Quaternion& value) override { ReadValue(name, value); }
    void Visit(std::string_view name, Color& value) override { ReadValue(name, value); }
    void VisitEnum(std::string_view name, int& value, EnumNames names) override;
    void VisitReference(std::string_view name, const ReferenceSlot& slot) override;
    void VisitList(std::string_view name, const ListSlot& slot) override;
    void VisitRecord(std::string_view name, const RecordSlot& slot) override;

private:
    // Either a record reader (`record` set, members looked up by name) or a list element
    // reader (`element` set, visited with an empty name).
    JsonFieldReader(const nlohmann::json* record, const nlohmann::json* element,
                    std::string fieldPath, const std::string& place, FieldReadState& state,
                    std::size_t firstProblem);

    template <typename T>
    void ReadValue(std::string_view name, T& value) {
        if (const nlohmann::json* node = Member(name)) {
            std::string problem = ReadJson(*node, value);
            if (!problem.empty())
                Fail(name, problem);
        }
    }
    // The JSON for field `name`; null when absent or after a failure of this read.
    const nlohmann::json* Member(std::string_view name);
    bool Stopped() const { return _state.problems.size() > _firstProblem; }
    std::string FieldPath(std::string_view name) const;
    void Fail(std::string_view name, std::string_view problem);
    void FailOnUnclaimedMembers(std::initializer_list<std::string_view> otherKeys);

    const nlohmann::json* _record;
    const nlohmann::json* _element;
    std::string _fieldPath;  // of this record or element; "" at the top
    const std::string& _place;
    FieldReadState& _state;
    std::size_t _firstProblem;  // problems before this read began belong to others
    std::vector<std::string> _claimed;
};

}  // namespace Platform
