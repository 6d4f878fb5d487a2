/*
 * Converts tutorial progress to and from JSON text. Parsing checks the root object, then reads the
 * records one by one through field helpers that either fill a value, leave its default or throw.
 * One bad record therefore rejects the whole text, and the caller never gets a partly filled
 * result.
 */
#include "stats/TutorialSaveData.h"

#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Brisa::Tutorial {
namespace {

using Json = nlohmann::ordered_json;

// A missing field keeps `field` as it is.
void ReadBool(const Json& object, const char* name, bool& field) {
    auto found = object.find(name);
    if (found == object.end())
        return;
    if (!found->is_boolean())
        throw std::invalid_argument(std::string("\"") + name + "\" is not a bool");
    field = found->get<bool>();
}

// Checks the range in 64 bits and writes `field` only once the value has passed.
void ReadInteger(const Json& object, const char* name, std::int64_t min, std::int64_t max,
                 std::int64_t& field) {
    auto found = object.find(name);
    if (found == object.end())
        return;
    // A number too big for int64_t is held as unsigned, so it is compared as unsigned; converting
    // it first could turn it negative. This branch does not check `min`, which holds because both
    // callers pass a minimum of 0 or less.
    bool inRange = found->is_number_unsigned()
                       ? found->get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                       : found->is_number_integer() && found->get<std::int64_t>() >= min &&
                             found->get<std::int64_t>() <= max;
    if (!inRange)
        throw std::invalid_argument(std::string("\"") + name + "\" is not an integer in " +
                                    std::to_string(min) + ".." + std::to_string(max));
    field = found->get<std::int64_t>();
}

TutorialSequenceData ReadSequence(const Json& item) {
    if (!item.is_object())
        throw std::invalid_argument("a sequence record is not a JSON object");
    TutorialSequenceData sequence;
    // Both numbers are read into 64-bit locals and narrowed only after the range check; cast
    // straight to the one-byte enum, an Id of 256 would wrap to 0. Ids from 4 to 255 pass although
    // no enumerator names them.
    std::int64_t id = static_cast<std::int64_t>(sequence.Id);
    ReadInteger(item, "Id", 0, std::numeric_limits<std::uint8_t>::max(), id);
    std::int64_t step = sequence.ActiveStepIndex;
    ReadInteger(item, "ActiveStepIndex", std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::int32_t>::max(), step);
    ReadBool(item, "IsCompleted", sequence.IsCompleted);
    sequence.Id = static_cast<TutorialSequenceType>(id);
    sequence.ActiveStepIndex = static_cast<std::int32_t>(step);
    return sequence;
}

}  // namespace

bool TutorialSaveData::IsSequenceCompleted(TutorialSequenceType id) const {
    for (const TutorialSequenceData& sequence : Sequences) {
        if (sequence.Id == id)
            return sequence.IsCompleted;
    }
    return false;
}

std::string ToJson(const TutorialSaveData& data) {
    Json sequences = Json::array();
    for (const TutorialSequenceData& sequence : data.Sequences) {
        // ordered_json writes fields in the order given here, so this order is the one in the
        // text. Empty data gives {"Sequences":[]}.
        sequences.push_back({{"Id", static_cast<int>(sequence.Id)},
                             {"IsCompleted", sequence.IsCompleted},
                             {"ActiveStepIndex", sequence.ActiveStepIndex}});
    }
    return Json{{"Sequences", std::move(sequences)}}.dump();
}

TutorialSaveData ParseTutorialSaveData(const std::string& json) {
    try {
        Json root = Json::parse(json);
        if (!root.is_object())
            throw std::invalid_argument("the record is not a JSON object");
        TutorialSaveData data;
        auto sequences = root.find("Sequences");
        if (sequences == root.end())
            return data;
        if (!sequences->is_array())
            throw std::invalid_argument("\"Sequences\" is not an array");
        for (const Json& item : *sequences)
            data.Sequences.push_back(ReadSequence(item));
        return data;
    } catch (const Json::exception& e) {
        throw std::invalid_argument(e.what());
    }
}

}  // namespace Brisa::Tutorial
