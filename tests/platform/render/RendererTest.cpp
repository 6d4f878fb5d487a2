/*
 * Checks what mesh, trail and label renderers report once their material, transform or text
 * changes. The material test follows one shared material through two renderers until one of them
 * takes its own copy. The others compare bounds and point counts with sizes and frame counts
 * worked out by hand, where a frame lasts 1/60 s.
 */
#include <gtest/gtest.h>

#include "helpers/EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldLabel.h"

using namespace Platform;

using RendererTest = TestSupport::EngineTest;

TEST_F(RendererTest, SharedMaterialReachesEveryUserUntilOneTakesItsOwnCopy) {
    Material road;
    road.SetMainTexture("Road.png");
    auto& a = Create("A").AddComponent<MeshRenderer>();
    auto& b = Create("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(&road);
    b.SetSharedMaterial(&road);
    road.SetMainTextureOffset({0, 0.25f});
    EXPECT_EQ(b.SharedMaterial()->MainTextureOffset(), Vector2(0, 0.25f));

    // The first GetMaterial call copies the shared material, with the texture and offset it has at
    // that moment, and makes the copy this renderer's material. Reading through SharedMaterial
    // makes no copy, as b shows.
    Material& own = a.GetMaterial();
    EXPECT_NE(&own, &road);
    EXPECT_EQ(own.MainTexture(), "Road.png");
    EXPECT_EQ(own.MainTextureOffset(), Vector2(0, 0.25f));
    own.SetColor({1, 0, 0, 1});
    own.SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(&a.GetMaterial(), &own) << "made once";
    EXPECT_EQ(a.SharedMaterial(), &own);
    // Changes to the copy must not leak back: the shared road keeps its default colour, and b
    // still sees the old offset.
    EXPECT_EQ(road.GetColor(), Color{});
    EXPECT_EQ(b.SharedMaterial()->MainTextureOffset(), Vector2(0, 0.25f));

    a.SetSharedMaterial(&road);
    // Assigning a shared material again gives up the own copy, so later changes to road reach this
    // renderer once more.
    EXPECT_FALSE(a.HasOwnMaterial());
    auto& plain = Create("C").AddComponent<MeshRenderer>();
    EXPECT_EQ(plain.SharedMaterial(), nullptr);
    EXPECT_EQ(plain.GetMaterial().GetColor(), Color{}) << "an own copy of the default white";
}

TEST_F(RendererTest, MeshBoundsFollowThePrimitiveAndTheTransform) {
    auto& renderer = Create("Block").AddComponent<MeshRenderer>();
    struct Case {
        PrimitiveMesh mesh;
        Vector3 size;
    };
    // The sizes are the primitive's own size times the scale (2, 1, 3). A cylinder is 2 high at
    // scale 1, so it gives (2, 2, 3); a plane is 10 by 10 and flat, so it gives (20, 0, 30).
    for (Case c : {Case{PrimitiveMesh::Box, {2, 1, 3}}, Case{PrimitiveMesh::Cylinder, {2, 2, 3}},
                   Case{PrimitiveMesh::Plane, {20, 0, 30}}}) {
        renderer.SetMesh(c.mesh);
        renderer.GetTransform().SetLocalScale({2, 1, 3});
        renderer.GetTransform().SetPosition({5, 0, 0});
        Bounds box = renderer.GetBounds();
        EXPECT_NEAR(glm::distance(box.center, Vector3(5, 0, 0)), 0, 1e-5);
        EXPECT_NEAR(glm::distance(box.size, c.size), 0, 1e-5) << static_cast<int>(c.mesh);
    }
    renderer.SetMesh(PrimitiveMesh::Box);
    renderer.GetTransform().SetLocalScale({1, 1, 1});
    renderer.GetTransform().SetRotation(Mathf::Euler(0, 45, 0));
    // Bounds stay aligned to the world axes. A unit square turned by 45 degrees spans cos 45 + sin
    // 45 = 1.414, the square root of 2.
    EXPECT_NEAR(renderer.GetBounds().size.x, std::sqrt(2.0f), 1e-5)
        << "a turned box needs a wider box";
}

TEST_F(RendererTest, TrailLaysPointsOnlyWhileEmittingAndLetsThemFade) {
    auto& trail = Create("Car").AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetMinVertexDistance(0.1f);
    // Moves first and steps second, so the point laid in a frame is at the position just reached.
    auto drive = [&](int frames, float perFrame) {
        for (int i = 0; i < frames; ++i) {
            trail.GetTransform().Translate({0, 0, perFrame});
            Step();
        }
    };
    drive(10, 1);
    EXPECT_EQ(trail.PositionCount(), 10);
    // Points run from oldest to newest: index 9 is the tenth point, laid at z = 10.
    EXPECT_FLOAT_EQ(trail.GetPosition(9).z, 10);
    // One move of 0.06 stays under the minimum distance of 0.1, two make 0.12 and lay a point, so
    // 10 frames add 5.
    drive(10, 0.06f);
    EXPECT_EQ(trail.PositionCount(), 15) << "closer than minVertexDistance: every other frame";

    trail.SetEmitting(false);
    // After these frames 35 have passed since the start. A point lives 0.5 s, or 30 frames, so
    // those laid in the first 5 frames are gone.
    drive(15, 1);
    EXPECT_EQ(trail.PositionCount(), 15 - 5) << "nothing new, and the first 5 are 0.5 s old";
    // The car was at z = 10.6 when emission ended and has driven on to 25.6, so a newest point
    // below 11 shows that none was added on the way.
    EXPECT_LT(trail.Points().back().position.z, 11);
    drive(20, 1);
    EXPECT_EQ(trail.PositionCount(), 0);

    trail.SetEmitting(true);
    drive(3, 1);
    EXPECT_EQ(trail.PositionCount(), 3);
    EXPECT_TRUE(trail.GetBounds().Contains(trail.GetPosition(0)));
    trail.SetEnabled(false);
    EXPECT_EQ(trail.PositionCount(), 0) << "a disabled trail starts afresh";
}

TEST_F(RendererTest, WorldLabelBoundsGrowWithTheText) {
    auto& label = Create("Gate").AddComponent<WorldLabel>();
    label.SetText("+25");
    label.SetSize(2);
    label.GetTransform().SetPosition({0, 3, 0});
    Bounds box = label.GetBounds();
    EXPECT_EQ(box.center, Vector3(0, 3, 0));
    // The height follows the label's size alone; a longer text widens the box.
    EXPECT_FLOAT_EQ(box.size.y, 2);
    label.SetText("+2500");
    EXPECT_GT(label.GetBounds().size.x, box.size.x);
}
