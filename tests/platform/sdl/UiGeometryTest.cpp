/*
 * Checks the triangle lists made for images, their placement in boxes and their clipping to
 * windows. AppendImage or AppendRegion turns kQuad into triangles, and the tests then measure
 * these with Area and BoundsOf instead of comparing vertices one by one. Bounds alone would miss
 * gaps and overlaps, and area alone would miss a shifted shape, so the two are used together.
 * Positions are in pixels with y up, while alignment and aspect results are fractions of the box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/UiClip.h"
#include "platform/sdl/UiGeometry.h"

using Platform::Color;
using Platform::Image;
using Platform::Rect;
using Platform::TextAnchor;
using Platform::Vector2;
using namespace Platform::Sdl;

namespace {

// A 100 × 200 pixel rectangle with its lower-left corner at (10, 20).
const UiQuad kQuad{{{10, 20}, {10, 220}, {110, 220}, {110, 20}}};
// The whole texture, from 0 to 1 both ways, so that expected texture coordinates equal places
// within the quad.
const Rect kWhole{0, 0, 1, 1};

// Sums half the absolute cross product of each three vertices, so winding does not matter and
// overlapping triangles count twice. For kQuad the two halves give 10000 each, 20000 together. One
// or two vertices left over at the end are ignored.
float Area(const std::vector<UiVertex>& vertices) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Vector2 a = vertices[i].position, b = vertices[i + 1].position,
                c = vertices[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// An empty list would give inside-out bounds, so the clip test calls this only when something
// should be kept.
Rect BoundsOf(const std::vector<UiVertex>& vertices) {
    Vector2 low(1e9f), high(-1e9f);
    for (const auto& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::MinMax(low, high);
}

// The leading true marks the image as filled. A default ImageFill is unfilled and draws the whole
// quad.
ImageFill Fill(Image::FillMethod method, int origin, float amount, bool clockwise = true) {
    return {true, method, origin, amount, clockwise};
}

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

}  // namespace

TEST(SdlUiGeometry, FillsKeepTheAskedShareFromTheirOrigin) {
    using M = Image::FillMethod;
    struct Case {
        const char* what;
        ImageFill fill;
        Rect bounds;  // in pixels
    };
    // Origins 0 and 1 are left and right, or bottom and top; for radial fills 0 to 3 are bottom,
    // right, top and left. A quarter from the right keeps 25 of 100 pixels, starting at 110 - 25 =
    // 85. A clockwise quarter from the top covers the upper right quarter, whose corner is the
    // centre (60, 120).
    const Case cases[] = {
        {"horizontal from the left", Fill(M::Horizontal, 0, 0.25f), {10, 20, 25, 200}},
        {"horizontal from the right", Fill(M::Horizontal, 1, 0.25f), {85, 20, 25, 200}},
        {"vertical from the bottom", Fill(M::Vertical, 0, 0.5f), {10, 20, 100, 100}},
        {"vertical from the top", Fill(M::Vertical, 1, 0.5f), {10, 120, 100, 100}},
        {"radial from the top, clockwise", Fill(M::Radial360, 2, 0.25f), {60, 120, 50, 100}},
        {"radial from the top, anticlockwise",
         Fill(M::Radial360, 2, 0.25f, false),
         {10, 120, 50, 100}},
        {"radial from the bottom, half", Fill(M::Radial360, 0, 0.5f), {10, 20, 50, 200}},
        {"radial from the right, an eighth", Fill(M::Radial360, 1, 0.125f), {60, 20, 50, 100}},
    };
    for (const Case& test : cases) {
        std::vector<UiVertex> vertices;
        AppendImage(vertices, kQuad, kWhole, test.fill, Color{});
        ExpectRect(BoundsOf(vertices), test.bounds, test.what);
        float share = test.fill.amount;
        // The area separates shapes with equal bounds: an eighth from the right is a triangle with
        // area 2500 inside a box of 5000. Share and area agree for radial fills here because the
        // amounts are whole eighths; in between, equal angles do not cover equal areas.
        EXPECT_NEAR(Area(vertices), share * 100 * 200, 1.0f) << test.what;
    }
}

TEST(SdlUiGeometry, RadialFillSweepsItsAngleOutToTheEdge) {
    const float startDegrees[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    for (int origin = 0; origin < 4; ++origin) {
        float previousArea = 0;
        // The amounts must rise, because each area is compared with the one before it.
        for (float amount : {0.1f, 0.3f, 0.5f, 0.62f, 0.9f, 0.999f}) {
            std::vector<UiVertex> vertices;
            AppendImage(vertices, kQuad, kWhole, Fill(Image::FillMethod::Radial360, origin, amount),
                        Color{});
            // The sweep's far edge, in the unit square around the rectangle's centre.
            Vector2 end = (vertices.back().position - Vector2(60, 120)) / Vector2(100, 200);
            // Clockwise means a falling angle: from the top at 0.3 it is 90 - 108 = -18 degrees.
            // The last vertex is taken as the end of the sweep, so this test depends on the order
            // in which AppendImage writes vertices.
            float expected = (startDegrees[origin] - 360.0f * amount) * Platform::Mathf::Deg2Rad;
            // atan2 stays within half a turn of zero while the expected angle can fall below -360
            // degrees, so the remainder drops whole turns before comparing.
            EXPECT_NEAR(
                std::remainder(std::atan2(end.y, end.x) - expected, 2 * Platform::Mathf::PI), 0.0f,
                1e-4f)
                << "origin " << origin << " amount " << amount;
            // In the unit square the larger coordinate is 0.5 exactly on the border, so the sweep
            // reaches the rectangle's edge and does not follow a circle.
            EXPECT_NEAR(std::max(std::abs(end.x), std::abs(end.y)), 0.5f, 1e-5f);
            float area = Area(vertices);
            EXPECT_GT(area, previousArea) << "origin " << origin << " amount " << amount;
            previousArea = area;
        }
        EXPECT_NEAR(previousArea, 100 * 200, 100 * 200 * 0.01f);
    }
}

TEST(SdlUiGeometry, EmptyAndFullFillsAndUnfilledImages) {
    std::vector<UiVertex> none;
    // A fill of zero must add no vertices at all, not triangles without area.
    AppendImage(none, kQuad, kWhole, Fill(Image::FillMethod::Radial360, 0, 0.0f), Color{});
    EXPECT_TRUE(none.empty());

    // An unfilled image and a completely filled one take the same shape: two triangles, six
    // vertices.
    for (ImageFill fill : {ImageFill{}, Fill(Image::FillMethod::Vertical, 0, 1.0f)}) {
        std::vector<UiVertex> all;
        AppendImage(all, kQuad, kWhole, fill, Color{});
        EXPECT_EQ(all.size(), 6u);
        EXPECT_NEAR(Area(all), 100 * 200, 1e-3f);
    }
}

TEST(SdlUiGeometry, TextureRunsTopRowFirstAndFollowsACutFill) {
    std::vector<UiVertex> vertices;
    AppendImage(vertices, kQuad, kWhole, Fill(Image::FillMethod::Horizontal, 0, 0.5f), Color{});
    for (const auto& vertex : vertices) {
        // The picture is cut, not squeezed: u follows x across the whole rectangle.
        EXPECT_NEAR(vertex.uv.x, (vertex.position.x - 10) / 100, 1e-5f);
        // v runs down while y runs up: the top edge at y = 220 has v = 0 and the bottom at y = 20
        // has v = 1.
        EXPECT_NEAR(vertex.uv.y, 1.0f - (vertex.position.y - 20) / 200, 1e-5f);
    }
}

TEST(SdlUiGeometry, RotatedQuadsMapUnitPlacesThroughTheirCorners) {
    // The same rectangle turned a quarter turn anticlockwise about its lower-left corner.
    UiQuad turned{{{0, 0}, {-200, 0}, {-200, 100}, {0, 100}}};
    // Corners are listed from the lower left by way of upper left and upper right to lower right,
    // so unit place (1, 0) is the fourth corner. The middle is halfway between (0, 0) and (-200,
    // 100).
    EXPECT_EQ(turned.At({1, 0}), Vector2(0, 100));
    EXPECT_EQ(turned.At({0.5f, 0.5f}), Vector2(-100, 50));
    // Width and height follow the quad's own edges, not the screen axes, so the turn does not swap
    // them.
    EXPECT_FLOAT_EQ(turned.Width(), 100);
    EXPECT_FLOAT_EQ(turned.Height(), 200);
}

TEST(SdlUiGeometry, ContentIsAlignedInItsBox) {
    const Vector2 box(200, 100);
    const Vector2 content(50, 20);
    struct Case {
        TextAnchor anchor;
        Vector2 position;  // lower-left corner in unit coordinates
    };
    // The content takes 50 / 200 = 0.25 of the width and 20 / 100 = 0.2 of the height. Upper text
    // therefore starts at 1 - 0.2 = 0.8, and centred text at (1 - 0.25) / 2 = 0.375.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0.8f}},
        {TextAnchor::MiddleCenter, {0.375f, 0.4f}},
        {TextAnchor::LowerRight, {0.75f, 0}},
        {TextAnchor::UpperCenter, {0.375f, 0.8f}},
    };
    for (const Case& test : cases) {
        Rect placed = AlignInBox(box, content, test.anchor);
        EXPECT_NEAR(placed.x, test.position.x, 1e-5f) << static_cast<int>(test.anchor);
        EXPECT_NEAR(placed.y, test.position.y, 1e-5f) << static_cast<int>(test.anchor);
        EXPECT_FLOAT_EQ(placed.width, 0.25f);
        EXPECT_FLOAT_EQ(placed.height, 0.2f);
    }
    // Too wide for the box: centred text overflows on both sides alike.
    Rect wide = AlignInBox(box, {400, 20}, TextAnchor::MiddleCenter);
    // The content is 400 / 200 = 2 boxes wide, so centring starts it at (1 - 2) / 2 = -0.5; it is
    // neither shrunk nor held to the left edge.
    EXPECT_FLOAT_EQ(wide.x, -0.5f);
    EXPECT_FLOAT_EQ(wide.width, 2.0f);
}

TEST(SdlUiGeometry, PreservedAspectFitsInsideAndCentres) {
    // Aspect is width over height. At 2 the full width of 100 needs a height of 50, a quarter of
    // 200, and the rest is split evenly: (1 - 0.25) / 2 = 0.375.
    ExpectRect(PreserveAspect({100, 200}, 2.0f), {0, 0.375f, 1, 0.25f}, "wide image, tall box");
    ExpectRect(PreserveAspect({200, 100}, 0.5f), {0.375f, 0, 0.25f, 1}, "tall image, wide box");
    // An aspect of 0 means there is none to keep, so the whole box is used.
    ExpectRect(PreserveAspect({100, 100}, 0.0f), {0, 0, 1, 1}, "no aspect");
}

// The quad (10..110 × 20..220) cut by windows that keep all, none or part of it: what
// remains covers exactly the overlap, and the picture is cut with it (the texture's u runs
// 0..1 left to right, so a cut at x = 60 ends it at 0.5).
TEST(SdlUiClip, TrianglesAreCutToTheWindowWithTheirPicture) {
    std::vector<UiVertex> quad;
    AppendRegion(quad, kQuad, kWhole, Color{1, 1, 1, 1});
    struct Case {
        const char* name;
        Rect window;
        Rect kept;  // zero size: nothing kept
    };
    const Case cases[] = {
        {"window around it", {0, 0, 500, 500}, {10, 20, 100, 200}},
        {"window beside it", {200, 0, 50, 50}, {0, 0, 0, 0}},
        {"right half cut away", {0, 0, 60, 500}, {10, 20, 50, 200}},
        {"a band across the middle", {0, 100, 500, 40}, {10, 100, 100, 40}},
        {"a hole inside it", {30, 50, 20, 20}, {30, 50, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UiVertex> kept = ClipTriangles(quad, c.window);
        // Cutting a triangle can leave a shape with more than three corners, which has to come
        // back as whole triangles.
        EXPECT_EQ(kept.size() % 3, 0u);
        // The kept area must equal the overlap, for example 20 * 20 = 400 for the small window
        // inside the quad, and 0 for the one beside it.
        EXPECT_NEAR(Area(kept), c.kept.width * c.kept.height, 0.5f);
        if (c.kept.width > 0)
            ExpectRect(BoundsOf(kept), c.kept, c.name);
        else
            EXPECT_TRUE(kept.empty());
    }
    float highestU = 0;
    for (const UiVertex& vertex : ClipTriangles(quad, {0, 0, 60, 500}))
        highestU = std::max(highestU, vertex.uv.x);
    EXPECT_NEAR(highestU, 0.5f, 1e-5f);
    // A window around everything must not split triangles, so the vertex count stays at six.
    EXPECT_EQ(ClipTriangles(quad, {0, 0, 500, 500}).size(), quad.size()) << "inside: unchanged";
}
