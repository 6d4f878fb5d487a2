/*
 * Checks that a model file loads into flat-shaded triangles with the right colours and bounding
 * box, and that a bad file yields an error and no mesh. The fixture points the resource root at
 * the render fixtures and empties the mesh cache around each test, because root and cache are
 * static state that outlives a test. The last part puts the loaded mesh and the fallback primitive
 * behind a MeshRenderer and compares their bounds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "helpers/EngineFixture.h"
#include "platform/render/MeshAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"

using namespace Platform;

namespace {

class MeshAssetTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The old root has to be read before SetRoot replaces it, or TearDown would have nothing
        // to go back to.
        _oldRoot = Resources::Root();
        Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "render");
        MeshAssets::Clear();
    }
    void TearDown() override {
        MeshAssets::Clear();
        Resources::SetRoot(_oldRoot);
    }

private:
    std::filesystem::path _oldRoot;
};

}  // namespace

TEST_F(MeshAssetTest, AModelFileGivesFlatTrianglesInItsMaterialsColours) {
    auto wedge = MeshAssets::Load("Models/Wedge");
    ASSERT_NE(wedge, nullptr);
    // Three quads of two triangles, two triangles, one quad of the other material.
    EXPECT_EQ(wedge->TriangleCount(), 10);
    EXPECT_EQ(wedge->min, Vector3(-0.5f, 0, -0.5f));
    EXPECT_EQ(wedge->max, Vector3(0.5f, 1, 0.5f));
    int red = 0, blue = 0;
    // Vertices are not shared between triangles: each run of three is one triangle, hence the step
    // of 3.
    for (std::size_t i = 0; i < wedge->vertices.size(); i += 3) {
        const auto& a = wedge->vertices[i];
        // Flat: the three corners share the face's unit normal, at right angles to its edges.
        EXPECT_EQ(a.normal, wedge->vertices[i + 1].normal);
        EXPECT_EQ(a.normal, wedge->vertices[i + 2].normal);
        EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(a.normal, wedge->vertices[i + 1].position - a.position), 0, 1e-5f);
        // Each comparison adds 0 or 1, so a triangle is counted by its first corner's colour.
        red += a.color == Color{1, 0, 0, 1};
        blue += a.color == Color{0, 0, 1, 1};
    }
    // Three quads of two triangles plus two single triangles make 8; the remaining quad makes 2.
    EXPECT_EQ(red, 8);
    EXPECT_EQ(blue, 2);
    // The path with the extension must reach the same cache entry as the one without it.
    EXPECT_EQ(MeshAssets::Load("Models/Wedge.obj"), wedge) << "loaded once, shared";
}

TEST_F(MeshAssetTest, BrokenOrMissingFilesAreReportedOnceAndTheRendererKeepsItsPrimitive) {
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {{"Models/Missing", "cannot be read"},
                          {"Models/BadIndex", "names vertex 7 of 2"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(MeshAssets::Load(test.path), nullptr);
        // The second load fails from what the first one recorded: it returns null again but adds
        // no second error, so the count below stays 1.
        EXPECT_EQ(MeshAssets::Load(test.path), nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(LogType::Error, test.message));
        log.Clear();
    }
    EXPECT_TRUE(ParseObj("v 0 0 0\n", "", "Empty").error.find("no triangles") != std::string::npos);

    auto& renderer = Create("Box").AddComponent<MeshRenderer>();
    renderer.SetMeshFile("Models/Missing");
    renderer.GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_EQ(renderer.GetMeshAsset(), nullptr);
    EXPECT_EQ(renderer.GetBounds().size, Vector3(2, 2, 2)) << "the unit box, scaled";
    renderer.SetMeshFile("Models/Wedge");
    // The wedge's box spans y from 0 to 1, so its centre is (0, 0.5, 0); the scale of 2 set above
    // turns that into (0, 1, 0).
    EXPECT_EQ(renderer.GetBounds().center, Vector3(0, 1, 0)) << "the model's box, scaled";
}
