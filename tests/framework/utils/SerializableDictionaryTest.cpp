/*
 * Checks how a SerializableDictionary turns its entries into the parallel arrays m_keys and
 * m_values and back. The tests supply the arrays by hand, as JSON text, or through Reflect with a
 * JsonLoader, then compare the resulting entries by way of PairsOf. A successful load consumes the
 * arrays, while a rejected one leaves the entries as they were. ListDictionary covers values that
 * need a wrapper, each list being stored in an object's data field.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "framework/utils/SerializableDictionary.h"
#include "platform/core/FieldVisitor.h"

using TillerUtils::SerializableDictionary;
using TillerUtils::SerializableDictionaryStorage;

namespace {

using IntDictionary = SerializableDictionary<std::string, int>;
using ListStorage = SerializableDictionaryStorage<std::vector<std::string>>;
using ListDictionary = SerializableDictionary<std::string, std::vector<std::string>, ListStorage>;
using Pairs = std::vector<std::pair<std::string, int>>;

// Copies the entries in iteration order, so comparing two results checks their order as well as
// their contents.
template <typename Dictionary>
auto PairsOf(const Dictionary& dict) {
    return std::vector<typename Dictionary::Pair>(dict.begin(), dict.end());
}

// Loads editor fields from JSON the way a data loader does: fields absent from the JSON
// keep their values.
class JsonLoader : public Platform::FieldVisitor {
public:
    // The parentheses around the moved value matter: initialising a json from another json with
    // braces can wrap it in a one-element array.
    explicit JsonLoader(nlohmann::json data) : _data(std::move(data)) {}

    void Visit(std::string_view name, bool& value) override { Read(name, value); }
    void Visit(std::string_view name, int& value) override { Read(name, value); }
    void Visit(std::string_view name, std::int64_t& value) override { Read(name, value); }
    void Visit(std::string_view name, float& value) override { Read(name, value); }
    void Visit(std::string_view name, std::string& value) override { Read(name, value); }
    void Visit(std::string_view, Platform::Vector2&) override {}
    void Visit(std::string_view, Platform::Vector3&) override {}
    void Visit(std::string_view, Platform::Quaternion&) override {}
    void Visit(std::string_view, Platform::Color&) override {}
    void VisitReference(std::string_view, const Platform::ReferenceSlot&) override {}
    // Returning before resize is what leaves an absent list untouched, while an empty JSON array
    // still resizes the field to 0. The resize has to come first so that visitElement has an
    // element to fill.
    void VisitList(std::string_view name, const Platform::ListSlot& slot) override {
        const nlohmann::json* list = Current(name);
        if (!list)
            return;
        slot.resize(slot.field, list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            JsonLoader element((*list)[i]);
            slot.visitElement(slot.field, i, element);
        }
    }
    // For a list element {"data":["a","b"]} the name is empty, so Current returns the whole
    // object, and the inner loader then finds "data" in it.
    void VisitRecord(std::string_view name, const Platform::RecordSlot& slot) override {
        if (const nlohmann::json* record = Current(name)) {
            JsonLoader inner(*record);
            slot.reflect(slot.field, inner);
        }
    }

private:
    // A list element is visited with an empty name and is the whole JSON value.
    const nlohmann::json* Current(std::string_view name) const {
        if (name.empty())
            return &_data;
        // On a JSON value that is not an object, find returns end(), so a named field counts as
        // absent there instead of throwing.
        auto found = _data.find(std::string(name));
        return found == _data.end() ? nullptr : &*found;
    }
    template <typename T>
    void Read(std::string_view name, T& value) {
        // get_to throws when the JSON type does not fit, such as text for an int, and that fails
        // the test.
        if (const nlohmann::json* json = Current(name))
            json->get_to(value);
    }
    nlohmann::json _data;
};

}  // namespace

TEST(SerializableDictionary, DeserialisesOnlyFromArraysOfEqualLength) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::vector<int> values;
        Pairs expected;
        bool arraysDropped;
    };
    // In the second case "a" is first 1, then overwritten by 3 without moving behind "b". The
    // starting entry "old" survives only where the arrays are rejected.
    const Case cases[] = {
        {"3 keys and 2 values leave it unchanged", {"a", "b", "c"}, {1, 2}, {{"old", 9}}, false},
        {"a repeated key keeps its later value",
         {"a", "b", "a"},
         {1, 2, 3},
         {{"a", 3}, {"b", 2}},
         true},
        {"empty arrays empty it", {}, {}, {}, true},
    };
    for (const Case& c : cases) {
        IntDictionary dict;
        dict.Add("old", 9);
        dict.m_keys = c.keys;
        dict.m_values = c.values;
        dict.OnAfterDeserialize();
        EXPECT_EQ(PairsOf(dict), c.expected) << c.name;
        EXPECT_EQ(!dict.m_keys && !dict.m_values, c.arraysDropped) << c.name;
    }

    // One array without the other is rejected like a length mismatch: the entry stays, and so does
    // m_keys.
    IntDictionary missing;
    missing.Add("old", 9);
    missing.m_keys = std::vector<std::string>{"a"};
    missing.OnAfterDeserialize();
    EXPECT_EQ(PairsOf(missing), (Pairs{{"old", 9}}));
    EXPECT_TRUE(missing.m_keys.has_value());
}

TEST(SerializableDictionary, WrappedValuesAreStoredInTheirDataField) {
    ListDictionary dict;
    dict.Add("MainMenuPanel", {"LoadingOverlay"});
    dict.Add("InGamePanel", {});
    // InGamePanel sorts before MainMenuPanel, so this text also pins that entries are written in
    // the order they were added.
    EXPECT_EQ(dict.ToJson(), R"({"m_keys":["MainMenuPanel","InGamePanel"],)"
                             R"("m_values":[{"data":["LoadingOverlay"]},{"data":[]}]})");

    dict.OnBeforeSerialize();
    // Stops the test on a wrong size, because the next line indexes element 0.
    ASSERT_EQ(dict.m_values->size(), 2u);
    EXPECT_EQ((*dict.m_values)[0].data, std::vector<std::string>{"LoadingOverlay"});

    ListDictionary read;
    nlohmann::json::parse(dict.ToJson()).get_to(read);
    EXPECT_EQ(PairsOf(read), PairsOf(dict));
}

TEST(SerializableDictionary, EditorFieldsLoadThroughReflect) {
    IntDictionary dict;
    dict.Add("kept when the data has no arrays", 1);
    // An object without either array makes VisitList return early for both names, so Reflect has
    // nothing to rebuild from.
    JsonLoader empty(nlohmann::json::object());
    dict.Reflect(empty);
    EXPECT_EQ(PairsOf(dict), (Pairs{{"kept when the data has no arrays", 1}}));

    JsonLoader loader(nlohmann::json::parse(R"({"m_keys":["x","y"],"m_values":[5,6]})"));
    dict.Reflect(loader);
    EXPECT_EQ(PairsOf(dict), (Pairs{{"x", 5}, {"y", 6}}));
    EXPECT_FALSE(dict.m_keys.has_value());

    ListDictionary lists;
    JsonLoader listLoader(
        nlohmann::json::parse(R"({"m_keys":["p"],"m_values":[{"data":["a","b"]}]})"));
    lists.Reflect(listLoader);
    EXPECT_EQ(lists["p"], (std::vector<std::string>{"a", "b"}));
}

TEST(SerializableDictionary, DictionaryInterfaceAndCopyFrom) {
    IntDictionary dict;
    dict.Add("a", 1);
    // Add refuses an existing key and leaves overwriting to Set; reading an absent key throws
    // instead of inserting a default as std::map does.
    EXPECT_THROW(dict.Add("a", 2), std::invalid_argument);
    EXPECT_THROW((void)dict["b"], std::out_of_range);
    dict.Set("a", 3);
    EXPECT_EQ(dict["a"], 3);
    // Removing by pair needs the value to match too: "a" now holds 3, so the pair with 1 removes
    // nothing.
    EXPECT_FALSE(dict.Remove(std::pair<std::string, int>("a", 1)));
    EXPECT_TRUE(dict.ContainsKey("a"));

    dict.CopyFrom(std::map<std::string, int>{{"m", 1}, {"n", 2}});
    EXPECT_EQ(PairsOf(dict), (Pairs{{"m", 1}, {"n", 2}}));
}
