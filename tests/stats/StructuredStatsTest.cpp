/*
 * Checks the stats that keep a live list, dictionary or model next to its JSON text. Data flows
 * both ways: changing the live object rewrites the text and raises the stat's Changed, while
 * setting the text refills the same live object. The tests hold references to that object across a
 * set or a rebuild, because its address must not change. They also follow the dirty flag and the
 * refusals, where a rejected value has to leave text and object as they were. Each test builds its
 * own stats, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "stats/CollectionStats.h"
#include "stats/ObjectStat.h"

using namespace MorStats;
using TillerUtils::ObservableDict;
using TillerUtils::ObservableList;

namespace {

// The smallest model that ObjectStat is given here: it has equality, both JSON conversions and a
// notification that it raises itself. Writing Name or Level directly raises nothing, so a stat
// watching the model learns of a change through PropertyChanged.
struct CarModel : TillerUtils::IObservableModel {
    std::string Name;
    int Level = 0;

    // The level goes up before the notification. A listener that writes the model out while being
    // called therefore sees the new value: from Level 1 it writes 2.
    void Upgrade() {
        ++Level;
        PropertyChanged.Invoke();
    }
    bool operator==(const CarModel& other) const {
        return Name == other.Name && Level == other.Level;
    }
};

// ordered_json keeps keys in insertion order, so Name comes before Level in the text. The tests
// compare whole strings, so swapping the two pairs would break them.
void to_json(nlohmann::ordered_json& json, const CarModel& model) {
    json = {{"Name", model.Name}, {"Level", model.Level}};
}
// A missing key falls back to an empty name or level 0 instead of throwing.
void from_json(const nlohmann::ordered_json& json, CarModel& model) {
    model.Name = json.value("Name", "");
    model.Level = json.value("Level", 0);
}

// Records, at each Changed of the stat, its text and dirty flag at that moment.
struct ChangeLog {
    // The handler holds this log and the stat by reference and is not removed, so the log must
    // stay in place for as long as the stat can still change.
    ChangeLog(StringStat& stat) {
        stat.Changed.Add([this, &stat] { seen.push_back(stat.Current()); });
    }
    std::vector<std::string> seen;
};

std::vector<int> Items(const ObservableList<int>& list) {
    return list.Items();
}

}  // namespace

TEST(StructuredStats, ListStatNormalisesItsTextAtConstruction) {
    struct Case {
        const char* text;
        std::vector<int> items;
        const char* current;
    };
    // Empty text, a bare array and a wrapped list with extra spaces all end in the same compact
    // wrapped form.
    const Case cases[] = {
        {"", {}, R"({"_list":[]})"},
        {"[1,2]", {1, 2}, R"({"_list":[1,2]})"},
        {R"({ "_list" : [3] })", {3}, R"({"_list":[3]})"},
    };
    for (const Case& c : cases) {
        ListStat<int> stat(c.text);
        EXPECT_EQ(Items(stat.Get<ObservableList<int>>()), c.items) << c.text;
        EXPECT_EQ(stat.Current(), c.current) << c.text;
        // Rewriting the text at construction does not count as a change, even where Current()
        // differs from what was passed in.
        EXPECT_FALSE(stat.IsDirty());
    }
    EXPECT_THROW(ListStat<int>("[1,"), std::invalid_argument);
}

TEST(StructuredStats, InPlaceChangesUpdateTheTextBeforeAnnouncing) {
    ListStat<int> stat("[1]");
    ChangeLog changes(stat);
    stat.Get<ObservableList<int>>().Add(7);
    EXPECT_TRUE(stat.IsDirty());
    // The change is made on the list, not through the stat. The one recorded text already holds
    // the 7, so the text is rewritten before Changed runs; the other order would record the old
    // {"_list":[1]}.
    EXPECT_EQ(changes.seen, std::vector<std::string>{R"({"_list":[1,7]})"});

    // A dictionary is written as two parallel arrays, with the value of a key at the same index:
    // "gold" and 3 are both at index 0.
    DictStat<std::string, int> dict("");
    ChangeLog dictChanges(dict);
    dict.Get<ObservableDict<std::string, int>>().Add("gold", 3);
    EXPECT_EQ(dictChanges.seen, std::vector<std::string>{R"({"_keys":["gold"],"_values":[3]})"});
}

TEST(StructuredStats, SetTextRefillsTheLiveCollectionOnce) {
    ListStat<int> stat("[1]");
    auto& live = stat.Get<ObservableList<int>>();
    int listChanges = 0;
    live.Changed.Add([&] { ++listChanges; });
    ChangeLog changes(stat);

    EXPECT_TRUE(stat.Set<std::string>(R"({"_list":[4,5]})"));
    EXPECT_EQ(&stat.Get<ObservableList<int>>(), &live);
    EXPECT_EQ(Items(live), (std::vector<int>{4, 5}));
    EXPECT_EQ(listChanges, 3);  // cleared, then each item added
    // The list announces three times during the refill, but the stat announces once, with the
    // final text. A stat that passed on each step would also have recorded the empty list and then
    // [4].
    EXPECT_EQ(changes.seen, std::vector<std::string>{R"({"_list":[4,5]})"});
    EXPECT_FALSE(stat.Set<std::string>(R"({"_list":[4,5]})"));
}

TEST(StructuredStats, RejectedSetsLeaveTheCollectionStatUntouched) {
    ListStat<int> list("[1]");
    DictStat<std::string, int> dict(R"({"_keys":["a"],"_values":[1]})");
    // Set is stricter than construction: the constructor turns "[1,2]" into the wrapped form,
    // while Set refuses a bare array.
    EXPECT_THROW(list.Set<std::string>("[4,5]"), std::invalid_argument);  // bare array
    EXPECT_THROW(list.Set<std::string>("{oops"), std::invalid_argument);
    EXPECT_THROW(list.Set<int>(4), InvalidStatCastException);
    EXPECT_THROW(dict.Set<std::string>("[]"), std::invalid_argument);
    EXPECT_THROW(dict.Set<bool>(true), InvalidStatCastException);
    // Text and items are both compared, since a set that failed halfway could have changed one and
    // not the other.
    EXPECT_EQ(list.Current(), R"({"_list":[1]})");
    EXPECT_EQ(Items(list.Get<ObservableList<int>>()), std::vector<int>{1});
    EXPECT_EQ(dict.Current(), R"({"_keys":["a"],"_values":[1]})");
    EXPECT_FALSE(list.IsDirty() || dict.IsDirty());
}

TEST(StructuredStats, ReconstructKeepsTheLiveCollectionAndItsObservers) {
    ListStat<int> stat("[1]");
    auto& live = stat.Get<ObservableList<int>>();
    // Reconstruct takes the bare array form, as the constructor does, and leaves the stat not
    // dirty although its content changed.
    stat.Reconstruct("[8,9]");
    EXPECT_EQ(&stat.Get<ObservableList<int>>(), &live);
    EXPECT_EQ(Items(live), (std::vector<int>{8, 9}));
    EXPECT_EQ(stat.Current(), R"({"_list":[8,9]})");
    EXPECT_FALSE(stat.IsDirty());
    live.Add(1);  // still watched after the rebuild
    EXPECT_TRUE(stat.IsDirty());

    EXPECT_THROW(stat.Reconstruct("not json"), std::invalid_argument);
    // The failed rebuild keeps the 1 added just before it, so the bad text is refused before the
    // list is cleared.
    EXPECT_EQ(Items(live), (std::vector<int>{8, 9, 1}));
}

TEST(StructuredStats, ObjectStatSetsByModelOrText) {
    ObjectStat<CarModel> stat("");
    EXPECT_EQ(stat.GetStatType(), typeid(TillerUtils::IObservableModel));
    CarModel& live = stat.Get<CarModel>();
    EXPECT_EQ(live.Level, 0);

    // Source and target are the same object here. The set reports no change and must not damage
    // the model on the way.
    EXPECT_FALSE(stat.Set<CarModel>(live));  // the live model itself
    CarModel same;
    EXPECT_FALSE(stat.Set<CarModel>(same));  // equal to it
    CarModel better;
    better.Name = "Van";
    better.Level = 2;
    EXPECT_TRUE(stat.Set<CarModel>(better));
    EXPECT_EQ(&stat.Get<CarModel>(), &live);
    EXPECT_EQ(live, better);
    EXPECT_EQ(stat.Current(), R"({"Name":"Van","Level":2})");

    // Clearing the flag lets the last check show that the text set made the stat dirty again, and
    // that the refused repeat after it did not clear it.
    stat.SetIsDirty(false);
    EXPECT_TRUE(stat.Set<std::string>(R"({"Name":"Bus","Level":5})"));
    EXPECT_EQ(live.Name, "Bus");
    EXPECT_FALSE(stat.Set<std::string>(R"({"Name":"Bus","Level":5})"));
    EXPECT_TRUE(stat.IsDirty());
}

TEST(StructuredStats, ObjectStatFollowsItsModelAndRejectsOtherTypes) {
    ObjectStat<CarModel> stat(R"({"Name":"Van","Level":1})");
    ChangeLog changes(stat);
    stat.ObjectModel().Upgrade();
    EXPECT_EQ(changes.seen, std::vector<std::string>{R"({"Name":"Van","Level":2})"});

    // The message is checked as well as the type, hence a try block instead of EXPECT_THROW. It
    // names the model as plain CarModel, without the unnamed namespace around it.
    try {
        stat.Set<int>(3);
        FAIL() << "an int was accepted";
    } catch (const InvalidStatCastException& e) {
        EXPECT_STREQ(e.what(), "Cannot cast value of type int to type CarModel");
    }
    EXPECT_THROW(stat.Get<std::string>(), InvalidStatCastException);
    EXPECT_THROW(stat.Set<std::string>("{"), std::invalid_argument);
    EXPECT_EQ(stat.ObjectModel().Level, 2);
}
