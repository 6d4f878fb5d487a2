/*
 * Tests a dictionary that keeps insertion order, raises Changed when its content changes and can
 * be saved as two parallel arrays. Most tests count notifications next to the content, because a
 * refused operation must leave both as they were. Model values add a second source of
 * notifications, which lasts until the value is removed. Loading goes through the serialised
 * arrays and rebuilds the content without raising Changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/utils/IObservableModel.h"
#include "framework/utils/ObservableDict.h"

using TillerUtils::IObservableModel;
using TillerUtils::ObservableDict;

namespace {

struct Model : IObservableModel {};

class ObservableDictTest : public ::testing::Test {
protected:
    void SetUp() override {
        dict.Changed.Add([this] { ++changes; });
    }
    // Returns the count and sets it back to zero, so each check covers just the operations since
    // the previous one.
    int TakeChanges() { return std::exchange(changes, 0); }

    ObservableDict<std::string, int> dict;
    int changes = 0;
};

using Pairs = std::vector<std::pair<std::string, int>>;

// Copies in iteration order, so comparisons with the result check the order of the entries as well
// as their values.
Pairs PairsOf(const ObservableDict<std::string, int>& dict) {
    return Pairs(dict.begin(), dict.end());
}

}  // namespace

TEST_F(ObservableDictTest, ChangesRaiseOnceAndRefusalsRaiseNothing) {
    dict.Add("a", 1);
    dict.Add({"b", 2});
    EXPECT_EQ(TakeChanges(), 2);

    // Add refuses a key that is present, even with a new value; Set is the call that replaces.
    EXPECT_THROW(dict.Add("a", 5), std::invalid_argument);
    EXPECT_FALSE(dict.Remove("missing"));
    EXPECT_FALSE(dict.Remove(std::pair<std::string, int>("a", 9)));  // the key holds another value
    EXPECT_THROW((void)dict["missing"], std::out_of_range);
    EXPECT_EQ(TakeChanges(), 0);
    EXPECT_EQ(dict["a"], 1);

    dict.Set("a", 3);  // replaces in place
    dict.Set("c", 4);  // adds at the end
    EXPECT_EQ(TakeChanges(), 2);
    // "a" keeps its first place after its value changed from 1 to 3, and the new key "c" comes
    // last.
    EXPECT_EQ(PairsOf(dict), (Pairs{{"a", 3}, {"b", 2}, {"c", 4}}));

    EXPECT_TRUE(dict.Remove(std::pair<std::string, int>("b", 2)));
    EXPECT_TRUE(dict.Remove("a"));
    EXPECT_EQ(TakeChanges(), 2);

    dict.Add("d", 5);
    TakeChanges();
    // Two entries, "c" and "d", are left here, and clearing them raises Changed once, not once per
    // entry.
    dict.Clear();
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_EQ(dict.Count(), 0);
}

TEST_F(ObservableDictTest, LookUpsAndCopies) {
    dict.Add("a", 1);
    dict.Add("b", 2);
    int value = 0;
    EXPECT_TRUE(dict.TryGetValue("b", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(dict.TryGetValue("z", value));
    EXPECT_TRUE(dict.Contains({"a", 1}));
    EXPECT_EQ(dict.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dict.Values(), (std::vector<int>{1, 2}));

    Pairs array(3);
    // Copying starts at slot 1 and leaves slot 0 as it was. From slot 2 the two pairs would need
    // four slots and the array has three, so that call throws.
    dict.CopyTo(array, 1);
    EXPECT_EQ(array, (Pairs{{"", 0}, {"a", 1}, {"b", 2}}));
    EXPECT_THROW(dict.CopyTo(array, 2), std::out_of_range);
}

TEST(ObservableDict, ModelValuesRaiseChangedUntilRemoved) {
    ObservableDict<int, std::shared_ptr<Model>> dict;
    int changes = 0;
    dict.Changed.Add([&] { ++changes; });
    auto model = std::make_shared<Model>();
    dict.Add(1, model);
    // Discards the notification raised by Add, leaving only those caused by the model.
    changes = 0;

    model->PropertyChanged.Invoke();
    EXPECT_EQ(changes, 1);

    dict.Remove(1);
    changes = 0;
    model->PropertyChanged.Invoke();
    EXPECT_EQ(changes, 0);
    // The observer is really gone from the model, not just ignored by the dictionary.
    EXPECT_EQ(model->PropertyChanged.Count(), 0);
}

TEST_F(ObservableDictTest, SerialisesKeysAndValuesInEnumerationOrder) {
    // "b" goes in first, so sorted output would fail the checks below.
    dict.Add("b", 2);
    dict.Add("a", 1);
    EXPECT_EQ(dict.ToJson(), R"({"_keys":["b","a"],"_values":[2,1]})");

    dict.OnBeforeSerialize();
    EXPECT_EQ(dict.SerializedKeys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(dict.SerializedValues(), (std::vector<int>{2, 1}));
}

TEST(ObservableDict, DeserialisationRebuildsFromBothArraysOnly) {
    using Keys = std::optional<std::vector<std::string>>;
    using Values = std::optional<std::vector<int>>;
    struct Case {
        const char* name;
        Keys keys;
        Values values;
        Pairs expected;
    };
    const Case cases[] = {
        {"equal lengths", Keys{{"x", "y"}}, Values{{1, 2}}, {{"x", 1}, {"y", 2}}},
        {"fewer values take the default", Keys{{"x", "y"}}, Values{{1}}, {{"x", 1}, {"y", 0}}},
        {"surplus values are ignored", Keys{{"x"}}, Values{{1, 2}}, {{"x", 1}}},
        {"a repeated key keeps its last value", Keys{{"x", "x"}}, Values{{1, 2}}, {{"x", 2}}},
        {"no values: unchanged", Keys{{"x"}}, std::nullopt, {{"old", 9}}},
        {"no keys: unchanged", std::nullopt, Values{{1}}, {{"old", 9}}},
    };
    // The existing entry "old" tells the outcomes apart: it disappears when both arrays are
    // present and stays when either is missing. With keys x, y and the single value 1, y gets 0;
    // with x given twice and values 1, 2, one entry x = 2 remains.
    for (const Case& c : cases) {
        ObservableDict<std::string, int> dict;
        dict.Add("old", 9);
        int changes = 0;
        dict.Changed.Add([&] { ++changes; });

        dict.SetSerializedArrays(c.keys, c.values);
        dict.OnAfterDeserialize();

        EXPECT_EQ(PairsOf(dict), c.expected) << c.name;
        // The arrays are dropped after the attempt even if nothing was rebuilt, so a later call
        // cannot apply them again.
        EXPECT_FALSE(dict.SerializedKeys().has_value()) << c.name;
        EXPECT_FALSE(dict.SerializedValues().has_value()) << c.name;
        EXPECT_EQ(changes, 0) << c.name;
    }
}

TEST(ObservableDict, JsonRoundTripAndBadInput) {
    using Dict = ObservableDict<std::string, int>;
    auto dict = Dict::FromJson(R"({"_keys":["k"],"_values":[4]})");
    EXPECT_EQ(PairsOf(dict), (Pairs{{"k", 4}}));
    EXPECT_EQ(Dict::FromJson(dict.ToJson()).ToJson(), dict.ToJson());
    // Missing arrays give an empty dictionary, while a text that is not an object, or a key of the
    // wrong type, throws.
    EXPECT_EQ(Dict::FromJson("{}").Count(), 0);
    EXPECT_THROW(Dict::FromJson("[1]"), nlohmann::json::exception);
    EXPECT_THROW(Dict::FromJson(R"({"_keys":[1],"_values":[1]})"), nlohmann::json::exception);
}
