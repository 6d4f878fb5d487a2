/*
 * Hands faulty templates, assets and scenes to Resources and checks the error message and that
 * nothing stays built. One parameterised test body runs over a table of BrokenLoad rows, where a
 * row pairs a deferred load with a matcher for the message. Small builders wrap a JSON fragment in
 * a larger document, so a row shows little more than its fault: Spring goes through Inline,
 * Instance through InlineDocument. The loads run inside the test body, because the engine, log and
 * resource root they rely on belong to the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ResourceTestTypes.h"

#include <functional>

#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"

using namespace Platform;
using namespace ResourcesTest;
using testing::Eq;
using testing::StartsWith;

namespace {

// One row of the table: what to load and the message it must log. The load is kept as a callable
// because the rows are made when GoogleTest registers the tests, before a fixture has set up an
// engine.
struct BrokenLoad {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Templates, assets and scene objects come back as different pointer types; std::function
    // converts them to bool, so a lambda returning a raw pointer fits too.
    std::function<bool()> load;  // true when something was returned
    // A matcher rather than a string, so that the NotJson row can ask for a prefix and leave the
    // JSON parser's further wording open, while the other rows compare the whole message.
    testing::Matcher<const std::string&> error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenLoad. Without it a failing row would be printed as raw bytes.
void PrintTo(const BrokenLoad& broken, std::ostream* out) {
    *out << broken.name;
}

// A template of a root "Track" with one child "Body", whose root carries `components`.
std::function<bool()> Inline(std::string components) {
    return [components] {
        // The fragment lands between the array brackets, so it may hold one component or several
        // separated by commas, and an empty one still gives valid JSON. The child "Body" is there
        // for references such as {"object": "Body"} to find.
        std::string text = R"({"name": "Track", "components": [)" + components +
                           R"(], "children": [{"name": "Body"}]})";
        // The first argument is the name under which the text is reported, so the expected
        // messages begin with "Levels/Inline.json".
        return Resources::LoadTemplateFromText("Levels/Inline.json", text) != nullptr;
    };
}

std::function<bool()> InlineDocument(std::string text) {
    return
        [text] { return Resources::LoadTemplateFromText("Levels/Inline.json", text) != nullptr; };
}

// Fills the inside of the "fields" object. The fragment "count": 1.5 becomes {"type":
// "TestSpring", "fields": {"count": 1.5}} on the root "Track", and the message then starts with
// kSpringPlace.
std::function<bool()> Spring(std::string fields) {
    return Inline(R"({"type": "TestSpring", "fields": {)" + fields + "}}");
}

// A template of a root "Track" with one child "E", an object with the keys `keys`.
std::function<bool()> Instance(std::string keys) {
    // The fragment follows a comma, so it must hold at least one key; an empty string would leave
    // a trailing comma and turn the case into a JSON syntax error.
    return InlineDocument(R"({"name": "Track", "children": [{"name": "E", )" + keys + "}]}");
}

// The place shared by the messages of the rows built with Spring. A row adds the field part to it,
// as in field "count": expected an integer.
const std::string kSpringPlace =
    R"(Levels/Inline.json: root object "Track": component "TestSpring": )";

}  // namespace

class ResourcesErrors : public ResourceTest, public testing::WithParamInterface<BrokenLoad> {};
class ResourcesErrorsTest : public ResourceTest {};

// Every broken load returns null, logs exactly one error that says where the fault is,
// and leaves no object behind anywhere.
TEST_P(ResourcesErrors, FailsWithOneErrorAndLeavesNothingBuilt) {
    // The counter is static and shared by the whole test program, so the test compares it with its
    // value here instead of with zero.
    const int springsBefore = TestSpring::instances;
    EXPECT_FALSE(GetParam().load());
    // A fault inside a referenced file must be folded into the message of the file that refers to
    // it, not logged on its own as well: Gates/BadField behind a spring's "gate" gives one message
    // with both places.
    EXPECT_EQ(Errors(), 1);
    EXPECT_THAT(FirstError(), GetParam().error);
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0);
    // Catches objects outside the scene as well: templates are not counted by the scene, but a
    // leaked TestSpring still raises the counter.
    EXPECT_EQ(TestSpring::instances, springsBefore);
    EXPECT_TRUE(journal.empty());
}

// Places in the messages run from the outside in: file, object, component, field. Object paths
// leave out the root, as in "Track/Gate (2)" below a root "Level", and list positions count from
// zero, so the second element of [1, "two"] is steps[1]. Texts with "Gate (2)" use the raw string
// delimiter j, because the bracket followed by a quote would end a plain R"( literal. The lambda
// at the end turns the name of a row into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Resources, ResourcesErrors,
    testing::Values(
        BrokenLoad{"NotJson", InlineDocument(R"({"name": "Track",)"),
                   StartsWith("Levels/Inline.json: not valid JSON: parse error at line 1")},
        BrokenLoad{"RootWithoutName", InlineDocument(R"({"tag": "Player"})"),
                   Eq(R"(Levels/Inline.json: expected an object with a "name" string)")},
        BrokenLoad{"ChildWithoutName",
                   InlineDocument(R"({"name": "Track", "children": [{"name": "A"}, {}]})"),
                   Eq(R"(Levels/Inline.json: root object "Track": field "children[1]": )"
                      R"(expected an object with a "name" string)")},
        BrokenLoad{
            "UnknownObjectKey", InlineDocument(R"({"name": "Track", "chidren": []})"),
            Eq(R"(Levels/Inline.json: root object "Track": field "chidren": unknown field)")},
        BrokenLoad{
            "ObjectKeyOfWrongType",
            InlineDocument(
                R"j({"name": "Track", "children": [{"name": "Gate (2)", "layer": "x"}]})j"),
            Eq(R"j(Levels/Inline.json: object "Gate (2)": field "layer": expected an integer)j")},
        BrokenLoad{"TransformOfWrongShape",
                   InlineDocument(R"({"name": "Track", "transform": {"position": [1, 2]}})"),
                   Eq(R"(Levels/Inline.json: root object "Track": component "Transform": )"
                      R"(field "position": expected an array of 3 numbers)")},
        BrokenLoad{
            "UnknownComponentType",
            InlineDocument(R"({"name": "Level", "children": [{"name": "Track", "children": [)"
                           R"j({"name": "Gate (2)", "components": [{"type": "BoxColider"}]}]}]})j"),
            Eq(R"j(Levels/Inline.json: object "Track/Gate (2)": component "BoxColider": )j"
               R"(unknown component type)")},
        BrokenLoad{"DisabledPlainComponent", Inline(R"({"type": "TestMarker", "enabled": false})"),
                   Eq(R"(Levels/Inline.json: root object "Track": component "TestMarker": )"
                      R"(field "enabled": this component cannot be disabled)")},
        BrokenLoad{"EnumerationOfUnknownName", Spring(R"("mode": "Soft")"),
                   Eq(kSpringPlace + R"(field "mode": unknown name "Soft"; )"
                                     R"(expected one of Linear, Progressive, Stiff)")},
        BrokenLoad{"EnumerationOfWrongType", Spring(R"("mode": true)"),
                   Eq(kSpringPlace + R"(field "mode": expected a name or an integer)")},
        BrokenLoad{"InstanceOfMissingTemplate", Instance(R"("instance": "Instances/Nope")"),
                   Eq(R"(Levels/Inline.json: object "E": instance "Instances/Nope": )"
                      R"(Resource not found: Instances/Nope)")},
        BrokenLoad{"InstanceOfNoPath", Instance(R"("instance": 3)"),
                   Eq(R"(Levels/Inline.json: object "E": field "instance": )"
                      R"(expected the resource path of a template)")},
        BrokenLoad{
            "InstanceChangingAComponentItLacks",
            Instance(R"("instance": "Instances/Post", "components": [{"type": "TestMarker"}])"),
            Eq(R"(Levels/Inline.json: object "E": component "TestMarker": the template )"
               R"(has no such component here (new ones go in "addComponents"))")},
        BrokenLoad{"InstanceChangingAMissingObject",
                   Instance(R"("instance": "Instances/Post", "objects": {"Model/Bodi": {}})"),
                   Eq(R"(Levels/Inline.json: object "E": field "objects": )"
                      R"(no object "Model/Bodi" in the instance)")},
        BrokenLoad{"InstanceRenamingAnObjectInside",
                   Instance(R"("instance": "Instances/Post", "objects": {"Model": {"name": "M"}})"),
                   Eq(R"(Levels/Inline.json: object "E/Model": field "name": unknown field)")},
        BrokenLoad{"InstanceNamingATransformKind",
                   Instance(R"("instance": "Instances/Post",)"
                            R"( "transform": {"type": "TestRectTransform"})"),
                   Eq(R"(Levels/Inline.json: object "E": component "Transform": field "type": )"
                      R"(the kind of transform is the template's)")},
        BrokenLoad{"InstanceWithAMisspeltKey",
                   Instance(R"("instance": "Instances/Post", "object": {})"),
                   Eq(R"(Levels/Inline.json: object "E": field "object": unknown field)")},
        BrokenLoad{"InstanceWithABrokenChange",
                   Instance(R"("instance": "Instances/Post",)"
                            R"( "components": [{"type": "TestGun", "fields": {"ammo": "x"}}])"),
                   Eq(R"(Levels/Inline.json: object "E": component "TestGun": field "ammo": )"
                      R"(expected an integer)")},
        BrokenLoad{"UnknownField", Spring(R"("stifness": 2)"),
                   Eq(kSpringPlace + R"(field "stifness": unknown field)")},
        BrokenLoad{"FloatGivenText", Spring(R"("stiffness": "hard")"),
                   Eq(kSpringPlace + R"(field "stiffness": expected a number)")},
        BrokenLoad{"IntGivenFraction", Spring(R"("count": 1.5)"),
                   Eq(kSpringPlace + R"(field "count": expected an integer)")},
        BrokenLoad{"IntOutOfRange", Spring(R"("count": 3000000000)"),
                   Eq(kSpringPlace + R"(field "count": the integer is out of range)")},
        BrokenLoad{"ColorOfTwoNumbers", Spring(R"("tint": [1, 0])"),
                   Eq(kSpringPlace + R"(field "tint": expected an array of 3 or 4 numbers)")},
        BrokenLoad{"ListElementOfWrongType", Spring(R"("steps": [1, "two"])"),
                   Eq(kSpringPlace + R"(field "steps[1]": expected an integer)")},
        BrokenLoad{"RecordFieldInList", Spring(R"("coils": [{"length": 1}, {"length": [1]}])"),
                   Eq(kSpringPlace + R"(field "coils[1].length": expected a number)")},
        BrokenLoad{"UnknownFieldInRecord", Spring(R"("coils": [{"lenght": 1}])"),
                   Eq(kSpringPlace + R"(field "coils[0].lenght": unknown field)")},
        BrokenLoad{"ReferenceOfWrongForm", Spring(R"("anchor": "Body")"),
                   Eq(kSpringPlace + R"(field "anchor": expected null, {"object": path}, )"
                                     R"({"asset": path} or {"template": path})")},
        BrokenLoad{"ReferenceToMissingObject", Spring(R"("anchor": {"object": "Bodi"})"),
                   Eq(kSpringPlace + R"(field "anchor": no object "Bodi" in this file)")},
        BrokenLoad{"ReferenceToObjectWithoutTheComponent", Spring(R"("gun": {"object": "Body"})"),
                   Eq(kSpringPlace + R"(field "gun": object "Body" has no TestGun)")},
        BrokenLoad{"ReferenceToMissingAsset", Spring(R"("gate": {"asset": "Gates/Nope"})"),
                   Eq(kSpringPlace + R"(field "gate": Resource not found: Gates/Nope)")},
        BrokenLoad{
            "ReferenceToAssetOfOtherType", Spring(R"("gate": {"asset": "Tracks/Oval"})"),
            Eq(kSpringPlace +
               R"(field "gate": asset "Tracks/Oval" is a TestTrackData, not a TestGateData)")},
        BrokenLoad{"ReferenceToBrokenAsset", Spring(R"("gate": {"asset": "Gates/BadField"})"),
                   Eq(kSpringPlace + R"(field "gate": Gates/BadField.json: asset "TestGateData": )"
                                     R"(field "speed": expected a number)")},
        BrokenLoad{"ReferenceToMissingTemplate", Spring(R"("spawn": {"template": "Cars/Nope"})"),
                   Eq(kSpringPlace + R"(field "spawn": Resource not found: Cars/Nope)")},
        BrokenLoad{"TemplatesReferringInACircle", [] { return Resources::LoadTemplate("Cycle/A"); },
                   Eq(R"(Cycle/A.json: root object "A": component "TestSpring": field "spawn": )"
                      R"(Cycle/B.json: root object "B": component "TestSpring": field "spawn": )"
                      R"("Cycle/A" refers back to itself: "Cycle/A" -> "Cycle/B" -> "Cycle/A")")},
        BrokenLoad{
            "AssetFieldOfWrongType", [] { return Resources::Load<TestGateData>("Gates/BadField"); },
            Eq(R"(Gates/BadField.json: asset "TestGateData": field "speed": expected a number)")},
        BrokenLoad{"AssetOfUnknownType", [] { return Resources::LoadAsset("Gates/UnknownType"); },
                   Eq(R"(Gates/UnknownType.json: asset "NoSuchData": unknown data asset type)")},
        BrokenLoad{"AssetReferringToAnObject",
                   [] { return Resources::LoadAsset("Gates/WithObject"); },
                   Eq(R"(Gates/WithObject.json: asset "TestGateData": field "prefab": )"
                      R"(an object reference needs a scene or template file)")},
        BrokenLoad{"SceneWithAMissingAsset",
                   [] { return Resources::LoadIntoScene("Scenes/Broken"); },
                   Eq(R"(Scenes/Broken.json: object "Hud": component "TestSpring": field "gate": )"
                      R"(Resource not found: Gates/Missing)")}),
    [](const testing::TestParamInfo<BrokenLoad>& info) { return std::string(info.param.name); });

// A broken file names all of its problems at once (in the order they were found: objects
// and components first, then the fields), each with its whole place.
TEST_F(ResourcesErrorsTest, EveryProblemOfAFileIsReportedOneALine) {
    const char* text = R"({"name": "Track",
        "components": [{"type": "TestSpring", "fields": {"stifness": 1}}, {"type": "Nope"}],
        "children": [{"name": "Body", "layer": "x"},
                     {"name": "Gun", "components": [{"type": "TestGun", "fields": {"ammo": "x"}}]}]})";
    EXPECT_EQ(Resources::LoadTemplateFromText("Levels/Inline.json", text), nullptr);
    ASSERT_EQ(Errors(), 1);
    // "Nope" comes before "stifness" although it stands later in the text: the first pass builds
    // objects and components and also meets Body's "layer", and the second reads the fields, where
    // "stifness" and "ammo" turn up. The line breaks inside the raw string are part of the
    // expected message, so its lines must stay unindented.
    EXPECT_EQ(FirstError(),
              R"(Levels/Inline.json: root object "Track": component "Nope": unknown component type
Levels/Inline.json: object "Body": field "layer": expected an integer
Levels/Inline.json: root object "Track": component "TestSpring": field "stifness": unknown field
Levels/Inline.json: object "Gun": component "TestGun": field "ammo": expected an integer)");
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0);
}
