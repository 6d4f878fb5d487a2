#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/utils/Event.h"

using TillerUtils::Event;
using TillerUtils::EventToken;

TEST(Event, ObserversRunInSubscriptionOrderUntilRemoved) {
    Event<int> changed;
    std::vector<std::string> calls;
    EventToken first = changed.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    changed.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_EQ(changed.Add({}), 0u);  // an empty handler is not listed

    changed.Invoke(1);
    EXPECT_TRUE(changed.Remove(first));
    EXPECT_FALSE(changed.Remove(first));
    changed.Invoke(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(changed.Count(), 1);
}

TEST(Event, ChangesDuringARaiseTakeEffectSafely) {
    Event<> changed;
    std::vector<std::string> calls;
    EventToken self = 0, later = 0;
    self = changed.Add([&] {
        calls.push_back("self");
        changed.Remove(self);   // removes itself while running
        changed.Remove(later);  // not yet called in this raise: skipped
        changed.Add([&] { calls.push_back("added"); });
    });
    later = changed.Add([&] { calls.push_back("later"); });

    changed.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"self"});
    changed.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
    EXPECT_EQ(changed.Count(), 1);
}

TEST(Event, NestedRaisesSeeRemovalsAndCompactAfterwards) {
    Event<int> changed;
    std::vector<int> seen;
    EventToken second = 0;
    changed.Add([&](int depth) {
        seen.push_back(depth);
        if (depth == 0) {
            changed.Invoke(1);
            changed.Remove(second);
        }
    });
    second = changed.Add([&](int depth) { seen.push_back(10 + depth); });

    changed.Invoke(0);
    // Inner raise reaches both observers; the outer raise no longer reaches the removed one.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 11}));
    EXPECT_EQ(changed.Count(), 1);
}

TEST(Event, TokensNeverRemoveAnotherListsObserver) {
    Event<> a, b;
    int calls = 0;
    EventToken tokenOfA = a.Add([&] { ++calls; });
    b.Add([&] { ++calls; });
    EXPECT_FALSE(b.Remove(tokenOfA));
    EXPECT_FALSE(b.Remove(0));
    b.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Event, CopiesStartEmptyAssignmentKeepsOwnObserversMoveTakesThem) {
    int calls = 0;
    Event<> original;
    original.Add([&] { ++calls; });

    Event<> copy(original);
    copy.Invoke();
    EXPECT_EQ(calls, 0);

    Event<> target;
    target.Add([&] { calls += 10; });
    target = original;
    target.Invoke();
    EXPECT_EQ(calls, 10);

    Event<> moved(std::move(original));
    moved.Invoke();
    original.Invoke();
    EXPECT_EQ(calls, 11);
}

// Holders of removed observers are reused, but what an observer captured goes when it is
// removed (at once, or at the end of the raise that removed it), and a reused holder runs
// only its new observer.
TEST(Event, RemovedObserversReleaseTheirCapturesAndTheirPlaceIsReused) {
    Event<> changed;
    auto owned = std::make_shared<int>(1);
    std::vector<std::string> calls;
    EventToken first = changed.Add([owned, &calls] { calls.push_back("first"); });
    ASSERT_EQ(owned.use_count(), 2);
    changed.Remove(first);
    EXPECT_EQ(owned.use_count(), 1) << "released on removal";

    EventToken self = 0;
    self = changed.Add([owned, &calls, &changed, &self] {
        calls.push_back("self");
        changed.Remove(self);
    });
    changed.Invoke();
    EXPECT_EQ(owned.use_count(), 1) << "released when the raise that removed it ended";

    changed.Add([&calls] { calls.push_back("new"); });
    changed.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "new"}));
    EXPECT_EQ(changed.Count(), 1);
}
