// World values of transforms are kept between reads; every change above a transform must
// make it read what a transform that never kept anything reads.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "helpers/EngineFixture.h"
#include "platform/core/GameObject.h"

using namespace Platform;

namespace {

struct Chain {
    Transform* root;
    Transform* middle;
    Transform* leaf;
    Transform* other;  // a second root to reparent under
};

class TransformWorldValues : public TestSupport::EngineTest {
protected:
    Chain MakeChain(const std::string& prefix) {
        Chain chain{};
        chain.root = &Create(prefix + "root").GetTransform();
        chain.middle = &Create(prefix + "middle", chain.root).GetTransform();
        chain.leaf = &Create(prefix + "leaf", chain.middle).GetTransform();
        chain.other = &Create(prefix + "other").GetTransform();
        chain.root->SetLocalPosition({1, 2, 3});
        chain.root->SetLocalEulerAngles({0, 30, 0});
        chain.middle->SetLocalPosition({0, 0, 5});
        chain.middle->SetLocalScale({2, 2, 2});
        chain.leaf->SetLocalPosition({1, 0, 0});
        chain.leaf->SetLocalEulerAngles({10, 0, 0});
        chain.other->SetLocalPosition({-4, 0, 0});
        chain.other->SetLocalEulerAngles({0, 0, 45});
        return chain;
    }

    // Every world value the leaf gives, read in full.
    static void ReadAll(const Transform& leaf) {
        (void)leaf.Position();
        (void)leaf.Rotation();
        (void)leaf.LossyScale();
        (void)leaf.LocalToWorldMatrix();
        (void)leaf.WorldToLocalMatrix();
    }
};

TEST_F(TransformWorldValues, KeptValuesFollowEveryChangeAbove) {
    // `kept` is read after every step; `fresh` only gets the same changes and is read once
    // at each comparison, so nothing of it was kept from before the change.
    Chain kept = MakeChain("kept ");
    ReadAll(*kept.leaf);

    struct Change {
        const char* name;
        std::function<void(Chain&)> make;
    };
    const std::vector<Change> changes = {
        {"root moved",
         [](Chain& c) {
             c.root->SetPosition({7, 0, -2});
         }},
        {"root turned",
         [](Chain& c) {
             c.root->Rotate({0, 45, 0});
         }},
        {"middle scaled",
         [](Chain& c) {
             c.middle->SetLocalScale({1, 3, 0.5f});
         }},
        {"middle reparented, world pose kept",
         [](Chain& c) { c.middle->SetParent(c.other, true); }},
        {"new parent moved",
         [](Chain& c) {
             c.other->Translate({0, 1, 0}, Space::World);
         }},
        {"middle reparented, local pose kept",
         [](Chain& c) { c.middle->SetParent(c.root, false); }},
        {"leaf set in world space",
         [](Chain& c) {
             c.leaf->SetPosition({0, 0, 0});
         }},
        {"middle to the scene root", [](Chain& c) { c.middle->SetParent(nullptr); }},
    };
    std::vector<const Change*> applied;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make(kept);
        applied.push_back(&change);

        Chain fresh = MakeChain("fresh ");
        for (const Change* earlier : applied)
            earlier->make(fresh);
        EXPECT_EQ(kept.leaf->Position(), fresh.leaf->Position());
        EXPECT_EQ(kept.leaf->Rotation(), fresh.leaf->Rotation());
        EXPECT_EQ(kept.leaf->LossyScale(), fresh.leaf->LossyScale());
        EXPECT_EQ(kept.leaf->LocalToWorldMatrix(), fresh.leaf->LocalToWorldMatrix());
        EXPECT_EQ(kept.leaf->WorldToLocalMatrix(), fresh.leaf->WorldToLocalMatrix());
        EXPECT_EQ(kept.middle->Position(), fresh.middle->Position());
        ReadAll(*kept.leaf);
        for (Transform* object : {fresh.root, fresh.middle, fresh.leaf, fresh.other})
            Destroy(object->GetGameObject());
        Step();
    }
}

}  // namespace
