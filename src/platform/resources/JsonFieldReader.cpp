/*
 * Turns JSON values into editor fields in two layers. The ReadJson overloads convert one value
 * each and return a message instead of throwing; the reader acts as the visitor, finds the node
 * for a visited field and hands it to a converter. Nested records and list elements get readers of
 * their own that share the state, the place and the starting problem count, so a failure deep
 * inside also stops the readers around it. Visits must come before the check for unclaimed
 * members, because they fill the list that check compares against.
 */
#include "platform/resources/JsonFieldReader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

namespace Platform {

using nlohmann::json;

namespace {

// Fills `out` with `count` numbers when `node` is an array of exactly that many, each
// within float range as a plain float field must be.
bool ReadNumbers(const json& node, std::size_t count, float* out) {
    if (!node.is_array() || node.size() != count)
        return false;
    // Room for the largest count asked for, 4. Gathering the numbers here first means a bad
    // element leaves `out` untouched.
    float values[4];
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadJson(node[i], values[i]).empty())
            return false;
    }
    std::copy(values, values + count, out);
    return true;
}

// What a vector or colour field expected; says so when a number was there but beyond float
// range, as a plain float field would.
std::string ArrayProblem(const json& node, std::string expected) {
    float ignored = 0;
    if (node.is_array()) {
        // Reads the elements again to find why the array was refused. For a Vector3, [0, 1e39, 0]
        // adds "a number is out of range", while [0, "x", 0] gets the plain expectation.
        for (const json& element : node) {
            if (element.is_number() && !ReadJson(element, ignored).empty())
                return expected + ": a number is out of range";
        }
    }
    return expected;
}

std::string ArrayOfNumbers(const json& node, std::size_t count) {
    return ArrayProblem(node, "expected an array of " + std::to_string(count) + " numbers");
}

}  // namespace

std::string ReadJson(const json& node, bool& out) {
    if (!node.is_boolean())
        return "expected true or false";
    out = node.get<bool>();
    return {};
}

std::string ReadJson(const json& node, std::int64_t& out) {
    if (!node.is_number_integer())
        return "expected an integer";
    // The library keeps non-negative integers as unsigned, so 9223372036854775808 arrives here
    // intact and would turn negative if read as int64. A value written as 3.0 is a float to the
    // library and has already been refused above.
    if (node.is_number_unsigned() && node.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        return "the integer is out of range";
    out = node.get<std::int64_t>();
    return {};
}

std::string ReadJson(const json& node, int& out) {
    std::int64_t wide = 0;
    std::string problem = ReadJson(node, wide);
    if (!problem.empty())
        return problem;
    // Checked on the wide value, since 3000000000 fits int64 but would be changed by the cast to
    // int.
    if (wide < INT_MIN || wide > INT_MAX)
        return "the integer is out of range";
    out = static_cast<int>(wide);
    return {};
}

std::string ReadJson(const json& node, float& out) {
    if (!node.is_number())
        return "expected a number";
    double wide = node.get<double>();
    // Compared as a double, before narrowing: 1e39 is a valid double but has no float value to
    // convert to.
    if (std::abs(wide) > FLT_MAX)
        return "the number is out of range";
    out = static_cast<float>(wide);
    return {};
}

std::string ReadJson(const json& node, std::string& out) {
    if (!node.is_string())
        return "expected a string";
    out = node.get<std::string>();
    return {};
}

std::string ReadJson(const json& node, Vector2& out) {
    float values[2];
    if (!ReadNumbers(node, 2, values))
        return ArrayOfNumbers(node, 2);
    out = Vector2(values[0], values[1]);
    return {};
}

std::string ReadJson(const json& node, Vector3& out) {
    float values[3];
    if (!ReadNumbers(node, 3, values))
        return ArrayOfNumbers(node, 3);
    out = Vector3(values[0], values[1], values[2]);
    return {};
}

std::string ReadJson(const json& node, Quaternion& out) {
    Vector3 degrees;
    // Borrows the Vector3 conversion but replaces its message, so that the reader is told about
    // angles and not plain numbers.
    if (!ReadJson(node, degrees).empty())
        return ArrayProblem(node, "expected an array of 3 angles in degrees");
    out = Mathf::Euler(degrees);
    return {};
}

std::string ReadJson(const json& node, Color& out) {
    // Alpha starts at 1 and stays so when the array has 3 numbers. An array of 4 fails the first
    // attempt on its size alone, then fills all four values in the second.
    float values[4] = {1, 1, 1, 1};
    if (!ReadNumbers(node, 3, values) && !ReadNumbers(node, 4, values))
        return ArrayProblem(node, "expected an array of 3 or 4 numbers");
    out = Color{values[0], values[1], values[2], values[3]};
    return {};
}

std::string ReadJson(const json& node, int& out, EnumNames names) {
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        for (const EnumName& entry : names) {
            // The match is exact, including case. On a miss, the message lists the accepted names,
            // separated by commas.
            if (entry.name == text) {
                out = entry.value;
                return {};
            }
        }
        std::string allowed;
        for (const EnumName& entry : names)
            allowed += (allowed.empty() ? "" : ", ") + std::string(entry.name);
        return "unknown name \"" + text + "\"; expected one of " + allowed;
    }
    if (!node.is_number_integer())
        return "expected a name or an integer";
    // An integer goes through the plain int conversion and is not compared with the values in
    // `names`.
    return ReadJson(node, out);
}

std::string FieldReadState::Report() const {
    std::string report;
    for (const std::string& problem : problems)
        report += (report.empty() ? "" : "\n") + problem;
    return report;
}

// ---- reader ----------------------------------------------------------------------

JsonFieldReader::JsonFieldReader(const json* record, const json* element, std::string fieldPath,
                                 const std::string& place, FieldReadState& state,
                                 std::size_t firstProblem)
    : _record(record),
      _element(element),
      _fieldPath(std::move(fieldPath)),
      _place(place),
      _state(state),
      _firstProblem(firstProblem) {}

void JsonFieldReader::Read(const json& record, const std::string& place, FieldReadState& state,
                           const Reflect& reflect,
                           std::initializer_list<std::string_view> otherKeys) {
    if (!record.is_object()) {
        state.Fail(place + ": expected a JSON object");
        return;
    }
    // The current problem count is the baseline: with 2 problems left by earlier reads, this one
    // still runs and stops when the count reaches 3. Fields read before a failure keep their new
    // values; nothing is rolled back.
    JsonFieldReader reader(&record, nullptr, "", place, state, state.problems.size());
    reflect(reader);
    reader.FailOnUnclaimedMembers(otherKeys);
}

void JsonFieldReader::VisitEnum(std::string_view name, int& value, EnumNames names) {
    if (const json* node = Member(name)) {
        std::string problem = ReadJson(*node, value, names);
        if (!problem.empty())
            Fail(name, problem);
    }
}

const json* JsonFieldReader::Member(std::string_view name) {
    if (Stopped())
        return nullptr;
    // An element reader has a single value and no members, so only a visit with an empty name gets
    // it.
    if (!_record)
        return name.empty() ? _element : nullptr;
    // Claimed before the lookup and whatever the value's form, so a member with a bad value is
    // never reported as unknown as well.
    _claimed.emplace_back(name);
    auto found = _record->find(std::string(name));
    return found == _record->end() ? nullptr : &*found;
}

// Builds the path shown in messages. Element 1 of "coils" has the path "coils[1]"; a record
// visited in it with an empty name keeps that path, and its member "length" becomes
// "coils[1].length".
std::string JsonFieldReader::FieldPath(std::string_view name) const {
    if (!_record)
        return _fieldPath;  // a list element is named by its index alone
    if (_fieldPath.empty())
        return std::string(name);
    return _fieldPath + "." + std::string(name);
}

void JsonFieldReader::Fail(std::string_view name, std::string_view problem) {
    if (Stopped())
        return;
    _state.Fail(_place + ": field \"" + FieldPath(name) + "\": " + std::string(problem));
}

// Needs a record reader, as it goes through `_record` without a check. It stops at the first
// unknown member, and Fail drops even that one if the read has already failed.
void JsonFieldReader::FailOnUnclaimedMembers(std::initializer_list<std::string_view> otherKeys) {
    for (const auto& [key, value] : _record->items()) {
        bool known = std::find(_claimed.begin(), _claimed.end(), key) != _claimed.end() ||
                     std::find(otherKeys.begin(), otherKeys.end(), key) != otherKeys.end();
        if (!known) {
            Fail(key, "unknown field");
            return;
        }
    }
}

void JsonFieldReader::VisitReference(std::string_view name, const ReferenceSlot& slot) {
    const json* node = Member(name);
    if (!node)
        return;
    // An explicit null clears the reference, whereas an absent member leaves it as it was.
    if (node->is_null()) {
        slot.set(slot.field, nullptr);
        return;
    }
    using Kind = PendingReference::Kind;
    static constexpr std::pair<const char*, Kind> kForms[] = {
        {"object", Kind::Object}, {"asset", Kind::Asset}, {"template", Kind::Template}};
    // Exactly one member with a string value is accepted, so {"asset": "A", "template": "B"} falls
    // through to the message at the end, as does an unknown key.
    if (node->is_object() && node->size() == 1 && node->begin().value().is_string()) {
        const std::string& key = node->begin().key();
        for (const auto& [form, kind] : kForms) {
            if (key != form)
                continue;
            if (kind == Kind::Object && !_state.objectReferencesAllowed) {
                Fail(name, "an object reference needs a scene or template file");
                return;
            }
            // The reference carries the place and field path itself. The problem that comes back
            // is therefore stored as it is, without the prefix Fail would add. The state's source
            // must be set by the time a reference is read.
            PendingReference reference{slot, kind, node->begin().value().get<std::string>(),
                                       _place + ": field \"" + FieldPath(name) + "\""};
            std::string problem = ResolveReference(reference, _state.root, *_state.source);
            if (!problem.empty())
                _state.Fail(std::move(problem));
            return;
        }
    }
    Fail(name, R"(expected null, {"object": path}, {"asset": path} or {"template": path})");
}

void JsonFieldReader::VisitList(std::string_view name, const ListSlot& slot) {
    const json* node = Member(name);
    if (!node)
        return;
    if (!node->is_array()) {
        Fail(name, "expected an array");
        return;
    }
    const std::string path = FieldPath(name);
    // The list gets its final length before its elements are visited, so a failure part way leaves
    // it at the new length.
    slot.resize(slot.field, node->size());
    for (std::size_t i = 0; i < node->size() && !Stopped(); ++i) {
        // Passes on this reader's baseline, not the present count, so that a failed element makes
        // Stopped true here too and ends the loop.
        JsonFieldReader element(nullptr, &(*node)[i], path + "[" + std::to_string(i) + "]", _place,
                                _state, _firstProblem);
        slot.visitElement(slot.field, i, element);
    }
}

void JsonFieldReader::VisitRecord(std::string_view name, const RecordSlot& slot) {
    const json* node = Member(name);
    if (!node)
        return;
    if (!node->is_object()) {
        Fail(name, "expected an object");
        return;
    }
    JsonFieldReader record(node, nullptr, FieldPath(name), _place, _state, _firstProblem);
    slot.reflect(slot.field, record);
    // The nested reader has its own claimed names, so each record is checked against its own
    // fields alone.
    record.FailOnUnclaimedMembers({});
}

}  // namespace Platform
