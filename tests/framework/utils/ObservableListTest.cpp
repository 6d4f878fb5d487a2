/*
 * Tests a list that raises Changed for its own edits and also when an item that is an
 * IObservableModel reports a change. ChangeCounter counts the notifications, and Take separates
 * those of one step from those of the next. Much of the file concerns how long a model's
 * subscription lasts: through removal, repeated items, copies, moves and the end of the list
 * itself. The rest covers refused edits and the JSON form, which is read without raising Changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/utils/IObservableModel.h"
#include "framework/utils/ObservableList.h"

using TillerUtils::IObservableModel;
using TillerUtils::ObservableList;

namespace {

struct Item : IObservableModel {
    int value = 0;
    // Stores the value before raising, so an observer reads the new one. It raises even if the
    // value is the same as before.
    void Change(int newValue) {
        value = newValue;
        PropertyChanged.Invoke();
    }
};
using ItemPtr = std::shared_ptr<Item>;

// Counts the Changed notifications of one list.
template <typename T>
struct ChangeCounter {
    // The observer keeps the address of this counter, so the counter must not be copied or moved
    // and must exist for as long as the list may raise Changed.
    explicit ChangeCounter(ObservableList<T>& list) {
        list.Changed.Add([this] { ++count; });
    }
    int Take() { return std::exchange(count, 0); }
    int count = 0;
};

}  // namespace

TEST(ObservableList, EachChangeRaisesChangedOnce) {
    ObservableList<int> list;
    ChangeCounter counter(list);
    list.Add(1);
    list.Add(2);
    list.Add(3);
    EXPECT_EQ(counter.Take(), 3);

    list.Set(0, 9);
    EXPECT_EQ(counter.Take(), 1);
    EXPECT_EQ(list[0], 9);

    // Remove takes an item and RemoveAt an index, which is easy to confuse with integers: 9, 2, 3
    // loses the item 2, then the item at index 0, and leaves 3.
    EXPECT_TRUE(list.Remove(2));
    EXPECT_EQ(counter.Take(), 1);
    list.RemoveAt(0);
    EXPECT_EQ(counter.Take(), 1);
    EXPECT_EQ(list.Items(), std::vector<int>{3});

    list.Add(4);
    list.Add(5);
    counter.Take();
    list.Clear();
    EXPECT_EQ(counter.Take(), 1);  // once for the three items
    EXPECT_EQ(list.Count(), 0);
}

TEST(ObservableList, RemovingAMissingItemOrABadIndexChangesNothing) {
    ObservableList<std::string> list;
    list.Add("a");
    ChangeCounter counter(list);

    EXPECT_FALSE(list.Remove("b"));
    // Index 1 equals the item count, so it is the first one past the end.
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(list.Set(-1, "x"), std::out_of_range);
    EXPECT_THROW((void)list[5], std::out_of_range);

    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(list.Items(), std::vector<std::string>{"a"});
}

TEST(ObservableList, RemoveTakesTheFirstEqualItem) {
    ObservableList<int> list;
    for (int value : {1, 2, 1})
        list.Add(value);
    // From 1, 2, 1 the front item goes and the later 1 stays, which gives 2, 1.
    list.Remove(1);
    EXPECT_EQ(list.Items(), (std::vector<int>{2, 1}));
}

TEST(ObservableList, ModelItemsRaiseChangedUntilUnsubscribed) {
    ObservableList<ItemPtr> list;
    ChangeCounter counter(list);
    auto kept = std::make_shared<Item>();
    auto removedAt = std::make_shared<Item>();
    list.Add(kept);
    list.Add(removedAt);
    counter.Take();

    kept->Change(1);
    EXPECT_EQ(counter.Take(), 1);

    // RemoveAt keeps the subscription; Remove and Clear drop it.
    list.RemoveAt(1);
    // Drops the notification of RemoveAt itself, so the next count can come only from the model.
    counter.Take();
    removedAt->Change(2);
    EXPECT_EQ(counter.Take(), 1);

    list.Remove(kept);
    counter.Take();
    kept->Change(3);
    EXPECT_EQ(counter.Take(), 0);

    // Adding the model again after its removal makes a new subscription, which gives Clear
    // something to drop.
    list.Add(kept);
    list.Clear();
    counter.Take();
    kept->Change(4);
    EXPECT_EQ(counter.Take(), 0);
}

TEST(ObservableList, AModelAddedTwiceIsSubscribedTwice) {
    ObservableList<ItemPtr> list;
    auto item = std::make_shared<Item>();
    list.Add(item);
    list.Add(item);
    ChangeCounter counter(list);

    item->Change(1);
    // One change of the model arrives once per place it holds in the list. Removing one of the two
    // places must drop one subscription and keep the other.
    EXPECT_EQ(counter.Take(), 2);
    list.Remove(item);
    counter.Take();
    item->Change(2);
    EXPECT_EQ(counter.Take(), 1);
}

TEST(ObservableList, PolymorphicItemsAreModelsOnlyWhenTheyAreOne) {
    struct Base {
        virtual ~Base() = default;
    };
    struct Plain : Base {};
    struct Model : Base, IObservableModel {};
    // The element type is not a model, so whether an item can notify depends on its run-time type.
    // Plain items must be accepted without a subscription.
    ObservableList<std::shared_ptr<Base>> list;
    auto model = std::make_shared<Model>();
    list.Add(std::make_shared<Plain>());
    list.Add(model);
    ChangeCounter counter(list);

    model->PropertyChanged.Invoke();
    EXPECT_EQ(counter.count, 1);
}

TEST(ObservableList, AModelOutlivingItsListNoLongerReachesIt) {
    auto shared = std::make_shared<Item>();
    // Both models are declared outside the block so that they outlive the lists, once through a
    // shared pointer and once through a raw one.
    Item plain;
    {
        ObservableList<ItemPtr> sharedList;
        ObservableList<Item*> plainList;
        sharedList.Add(shared);
        plainList.Add(&plain);
        sharedList.RemoveAt(0);  // the subscriptions stay behind in the models
        plainList.RemoveAt(0);
    }
    shared->Change(1);  // neither may reach its destroyed list
    plain.Change(1);
    // No observer of the destroyed list is left in the model after the change.
    EXPECT_EQ(shared->PropertyChanged.Count(), 0);
}

TEST(ObservableList, CopiesAndMovesCarryTheModelSubscriptions) {
    auto item = std::make_shared<Item>();
    ObservableList<ItemPtr> original;
    original.Add(item);

    ObservableList<ItemPtr> copy(original);
    ChangeCounter copyCounter(copy);
    ChangeCounter originalCounter(original);
    item->Change(1);
    // The copy has subscribed to the model for itself, so one change reaches both lists, once
    // each.
    EXPECT_EQ(copyCounter.Take(), 1);
    EXPECT_EQ(originalCounter.Take(), 1);

    ObservableList<ItemPtr> moved(std::move(original));  // takes the counter along
    item->Change(2);
    EXPECT_EQ(originalCounter.Take(), 1);
    EXPECT_EQ(moved.Count(), 1);
    EXPECT_EQ(original.Count(), 0);

    ObservableList<ItemPtr> assigned;
    ChangeCounter assignedCounter(assigned);
    // The target keeps its own observer and takes over the item with its subscription. The next
    // change therefore reaches assignedCounter, and originalCounter, which had gone along to the
    // moved list, stays at zero.
    assigned = std::move(moved);
    EXPECT_EQ(assignedCounter.Take(), 0);  // assignment raises nothing
    item->Change(3);
    EXPECT_EQ(assignedCounter.Take(), 1);
    EXPECT_EQ(originalCounter.Take(), 0);
}

TEST(ObservableList, JsonFormHoldsTheSingleListField) {
    ObservableList<int> list;
    list.Add(1);
    list.Add(2);
    EXPECT_EQ(list.ToJson(), R"({"_list":[1,2]})");
    // The library's own conversion has to give the same text as ToJson.
    EXPECT_EQ(nlohmann::json(list).dump(), R"({"_list":[1,2]})");

    struct Case {
        const char* text;
        std::optional<std::vector<int>> items;  // nullopt: the read throws
    };
    const Case cases[] = {
        {R"({"_list":[3,4]})", std::vector<int>{3, 4}},
        {R"({"other":1})", std::vector<int>{}},
        {R"([1,2])", std::nullopt},
        {R"({"_list":"x"})", std::nullopt},
        {R"({"_list":)", std::nullopt},
    };
    // An object without the field gives an empty list. An array at the top, a field of the wrong
    // type and a text that is cut off all throw an exception derived from the library's base type.
    for (const Case& c : cases) {
        if (c.items) {
            EXPECT_EQ(ObservableList<int>::FromJson(c.text).Items(), *c.items) << c.text;
        } else {
            EXPECT_THROW(ObservableList<int>::FromJson(c.text), nlohmann::json::exception)
                << c.text;
        }
    }
}

TEST(ObservableList, ReadingJsonReplacesItemsWithoutRaising) {
    ObservableList<int> list;
    list.Add(7);
    ChangeCounter counter(list);
    // Reads into a list that already holds 7 and has an observer: the 7 is replaced, not added to,
    // and the observer hears nothing.
    nlohmann::json::parse(R"({"_list":[5,6]})").get_to(list);
    EXPECT_EQ(list.Items(), (std::vector<int>{5, 6}));
    EXPECT_EQ(counter.count, 0);
}
