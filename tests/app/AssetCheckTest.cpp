// `brisa --check-assets`: every kind of problem a data file can have is found and said
// with its place, and the shipped assets pass.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/AssetCheck.h"
#include "app/GameBoot.h"
#include "helpers/RunBinary.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Laid out like a real assets directory, with Levels and Scenes beside Broken, so it can be given
// to the checker as a root of its own.
const std::filesystem::path kBroken =
    std::filesystem::path(BRISA_TEST_FIXTURES) / "app" / "CheckAssets";

}  // namespace

// One file per kind of problem under Broken/ (a model that is not there among them), a level
// without its root component and a level list naming a missing level; the sound files beside
// them report nothing.
TEST(AssetCheck, ReportsEveryKindOfProblemWithItsPlace) {
    // Runs the checker inside the test process, which gives access to the single problems; the
    // command test below sees just the printed result.
    Brisa::App::AssetCheckReport report = Brisa::App::CheckAssets(kBroken);
    // Counted apart from the problems, because a file without a fault adds to this number but not
    // to the list: the list names 16 JSON files, fewer than the 19 checked.
    EXPECT_EQ(report.filesChecked, 19);
    // ElementsAre fixes both the number and the order of the problems: JSON files by path, then
    // the mesh that cannot be read. A new broken fixture therefore needs its entry at the right
    // place here, and the totals of 19 files and 17 problems change with it. Eq compares the whole
    // message, while StartsWith leaves the tail open, as with the JSON parser's own wording. The
    // instance loop is reported twice, once from each file that takes part in it.
    EXPECT_THAT(
        report.problems,
        ElementsAre(
            Eq(R"(Broken/InstanceChangeOfMissingComponent.json: object "Post": component "Light": )"
               R"(the template has no such component here (new ones go in "addComponents"))"),
            Eq(R"(Broken/InstanceLoopA.json: object "B": instance "Broken/InstanceLoopB": )"
               R"(Broken/InstanceLoopB.json: object "A": instance "Broken/InstanceLoopA": )"
               R"("Broken/InstanceLoopA" refers back to itself: "Broken/InstanceLoopA" -> )"
               R"("Broken/InstanceLoopB" -> "Broken/InstanceLoopA")"),
            StartsWith(R"(Broken/InstanceLoopB.json: object "A": instance "Broken/InstanceLoopA")"),
            Eq(R"(Broken/InstanceOfMissingTemplate.json: object "Post": instance "Parts/Pole": )"
               R"(Resource not found: Parts/Pole)"),
            Eq(R"(Broken/MissingAsset.json: root object "Crate": component "MeshRenderer": )"
               R"(field "material": Resource not found: Parts/Nope)"),
            Eq(R"(Broken/MissingModel.json: object "Lid": component "MeshRenderer": )"
               R"(field "meshFile": no model Models/Nope)"),
            Eq(R"(Broken/MissingObject.json: root object "Row": component "MultiGateController": )"
               R"(field "_connectedGates[0]": no object "Gate_1" in this file)"),
            Eq(R"(Broken/NeitherKind.json: not a template or scene (an object with a "name") )"
               R"(nor a data asset (an object with a "type"))"),
            StartsWith(R"(Broken/NotJson.json: not valid JSON: parse error at line 2)"),
            Eq(R"(Broken/UnknownAssetType.json: asset "Materiel": unknown data asset type)"),
            Eq(R"(Broken/UnknownComponent.json: object "Tip": component "MeshRender": )"
               R"(unknown component type)"),
            Eq(R"(Broken/UnknownEnumName.json: root object "Crate": component "MeshRenderer": )"
               R"(field "mesh": unknown name "Cube"; expected one of Box, Sphere, Cylinder, )"
               R"(Capsule, Quad, Plane)"),
            Eq(R"(Broken/UnknownField.json: root object "Crate": component "BoxCollider": )"
               R"(field "sise": unknown field)"),
            Eq(R"(Broken/WrongValue.json: root object "Crate": component "BoxCollider": )"
               R"(field "size": expected an array of 3 numbers)"),
            Eq(R"(Levels/Level_NoBehaviour.json: root object "Level_NoBehaviour": )"
               R"(a level needs a LevelBehaviour on its root)"),
            Eq(R"(Scenes/Game.json: object "Levels": component "LevelController": )"
               R"(field "_levelList[1]": no level file Levels/Level_Missing.json)"),
            AllOf(StartsWith("Mesh "), HasSubstr("Models/Nope.obj cannot be read"))));
}

// Covers what a script calling the command relies on: exit code 0 for assets without problems, 1
// for assets with some, and a summary that gives the number.
TEST(AssetCheck, TheCommandPassesTheShippedAssetsAndFailsBrokenOnes) {
    struct Case {
        std::string assets;
        int exitCode;
        std::string summary;
    };
    // The 17 is the length of the problem list in the test above. The leading colon and space are
    // part of the match, so a count such as 117 would not pass for 17.
    for (const Case& c :
         {Case{BRISA_ASSETS_DIR, 0, ": no problems"}, Case{kBroken.string(), 1, ": 17 problems"}}) {
        // The option replaces the assets directory for this run, so the same binary can check both
        // the shipped data and the fixtures.
        TestSupport::ProcessResult run =
            TestSupport::RunBrisa("--check-assets --assets " + c.assets);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        // Expected in both cases: the summary is printed whether or not problems were found.
        EXPECT_THAT(run.output, HasSubstr("brisa: checked ")) << c.assets;
        EXPECT_THAT(run.output, HasSubstr(c.summary)) << run.output;
    }
}
