/*
 * Checks two tables the physics code is set up from: the names given to collision layers, and the
 * fields that physics components show to a FieldVisitor. The layer tests write to a name table
 * reached through static calls, so the fixture resets it after a test. The component test creates
 * types by name through the registry and runs a stamping visitor over them. It then stamps plain
 * instances and reads the values back through their accessors, which ties a field name to the
 * member behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/EngineFixture.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/ComponentRegistry.h"

using namespace Platform;

class PhysicsLayers : public ::testing::Test {
protected:
    // The name table outlives a test, so a name such as "MergeGrid" on layer 9 would otherwise
    // still be found by the next one. gtest runs TearDown even after a failed assertion.
    void TearDown() override { LayerMask::ResetLayerNames(); }
    ScopedLogCapture log;
};

TEST_F(PhysicsLayers, NamesMapToLayersAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("MergeGrid"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by \"\"";

    LayerMask::SetLayerName(9, "MergeGrid");
    LayerMask::SetLayerName(31, "Shredder");
    EXPECT_EQ(LayerMask::NameToLayer("MergeGrid"), 9);
    EXPECT_EQ(LayerMask::LayerToName(31), "Shredder");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    // An index past the last layer gives the same empty string as the unnamed layer 3, so the
    // result alone can't tell the two apart.
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // An unknown name adds no bit instead of spoiling the mask: 512 for layer 9 plus 32 for layer
    // 5 gives 544.
    EXPECT_EQ(LayerMask::GetMask("MergeGrid", "UI", "Nowhere"), (1 << 9) | (1 << 5));
    // Layer 31 uses the sign bit, which makes the int mask negative. Comparing as unsigned avoids
    // shifting into that bit of an int.
    EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask("Shredder")), 1u << 31);
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("Shredder")).Contains(31));
    EXPECT_FALSE(LayerMask(LayerMask::GetMask("Shredder")).Contains(9));
    // Even with every bit set, 32 must be refused by a range check, because shifting a 32-bit
    // value by 32 is undefined in C++.
    EXPECT_FALSE(LayerMask(~0).Contains(32));

    LayerMask::SetLayerName(32, "TooFar");
    EXPECT_TRUE(log.Contains(LogType::Error, "Layer 32 is out of range"));
    EXPECT_EQ(LayerMask::NameToLayer("TooFar"), -1);
}

namespace {

// Lists the field names it is shown and overwrites every value with a marker.
class FieldStamp : public FieldVisitor {
public:
    // Kept in the order of the visits and not cleared between Reflect calls, so a name comparison
    // needs a fresh stamp for each component.
    std::vector<std::string> names;

    void Visit(std::string_view name, bool& value) override { Note(name), value = true; }
    void Visit(std::string_view name, int& value) override { Note(name), value = 7; }
    void Visit(std::string_view name, std::int64_t& value) override { Note(name), value = 7; }
    void Visit(std::string_view name, float& value) override { Note(name), value = 7; }
    void Visit(std::string_view name, std::string& value) override {
        Note(name);
        value.assign(1, '7');  // not `= "7"`, on which g++ 12 warns falsely at -O2
    }
    void Visit(std::string_view name, Vector2& value) override { Note(name), value = {7, 7}; }
    // Three different numbers, so that swapped or repeated axes show up in a comparison.
    void Visit(std::string_view name, Vector3& value) override { Note(name), value = {7, 8, 9}; }
    // From here on the overloads only note the name and leave the value as it was.
    void Visit(std::string_view name, Quaternion&) override { Note(name); }
    void Visit(std::string_view name, Color&) override { Note(name); }
    void VisitReference(std::string_view name, const ReferenceSlot&) override { Note(name); }
    void VisitList(std::string_view name, const ListSlot&) override { Note(name); }
    void VisitRecord(std::string_view name, const RecordSlot&) override { Note(name); }

private:
    // Copies the characters, because a string_view doesn't own them and the list is read after the
    // visit is over.
    void Note(std::string_view name) { names.emplace_back(name); }
};

}  // namespace

TEST(PhysicsComponents, RegisteredByNameWithTheirEditorFields) {
    struct Case {
        const char* typeName;
        // Compared as a whole vector, so a field that is added, dropped, renamed or moved fails
        // the test.
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"BoxCollider", {"isTrigger", "center", "size"}},
        {"SphereCollider", {"isTrigger", "center", "radius"}},
        {"Rigidbody", {"mass", "drag", "angularDrag", "useGravity", "isKinematic"}},
        {"CharacterController", {"center", "height", "radius"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        std::unique_ptr<Component> component = ComponentRegistry::Instance().Create(c.typeName);
        // Stops the whole test rather than this case, since the lines below dereference the
        // pointer.
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(ComponentRegistry::Instance().NameOf(*component), c.typeName);
        FieldStamp stamp;
        component->Reflect(stamp);
        EXPECT_EQ(stamp.names, c.fields);
    }

    // The fields reach the values the accessors read.
    BoxCollider box;
    SphereCollider sphere;
    Rigidbody body;
    CharacterController controller;
    // One stamp can serve all four components here, because only the stamped values are checked
    // and not the collected names.
    FieldStamp stamp;
    box.Reflect(stamp);
    sphere.Reflect(stamp);
    body.Reflect(stamp);
    controller.Reflect(stamp);
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_EQ(box.Center(), Vector3(7, 8, 9));
    EXPECT_EQ(box.size(), Vector3(7, 8, 9));
    EXPECT_EQ(sphere.Radius(), 7);
    EXPECT_EQ(body.Mass(), 7);
    EXPECT_EQ(body.Drag(), 7);
    EXPECT_EQ(body.AngularDrag(), 7);
    EXPECT_TRUE(body.UseGravity() && body.IsKinematic());
    EXPECT_EQ(controller.Height(), 7);
    EXPECT_EQ(controller.Radius(), 7);
    EXPECT_EQ(controller.Center(), Vector3(7, 8, 9));
}
