#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/EngineFixture.h"

using namespace Platform;
using TestSupport::SpyBehaviour;

namespace {

// Destroys another object when it is destroyed itself, as a pooled effect or a holder of
// spawned pieces may.
class DestroysOnDestroy : public Behaviour {
public:
    explicit DestroysOnDestroy(GameObject& other) : _other(other) {}
    void OnDestroy() override {
        if (_other)
            Destroy(*_other);
    }

private:
    Ref<GameObject> _other;
};

using DestroyFromOnDestroy = TestSupport::EngineTest;

// An OnDestroy that destroys a later part of its own dying subtree, or an object outside
// it, used to leave a freed object in the next round's list (use after free), and the
// outside object was freed without its OnDisable and OnDestroy.
TEST_F(DestroyFromOnDestroy, EveryObjectDiesOnceWithItsHooks) {
    GameObject& root = Create("root");
    GameObject& first = Create("first", &root.GetTransform());
    GameObject& second = Create("second", &root.GetTransform());
    GameObject& outside = Create("outside");
    second.AddComponent<SpyBehaviour>(journal, "second");
    outside.AddComponent<SpyBehaviour>(journal, "outside");
    first.AddComponent<DestroysOnDestroy>(second);
    root.AddComponent<DestroysOnDestroy>(outside);
    Ref<GameObject> outsideRef(outside);
    Step();
    TakeJournal();

    Destroy(root);
    Step();
    EXPECT_FALSE(outsideRef);
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0);
    const std::vector<std::string> seen = TakeJournal();
    for (const char* hook : {"second.OnDestroy", "outside.OnDisable", "outside.OnDestroy"})
        EXPECT_EQ(std::count(seen.begin(), seen.end(), hook), 1) << hook;
}

}  // namespace
