/*
 * Renders small scenes into an offscreen OpenGL target and judges the result by its pixels. A test
 * builds cameras, boxes, canvases or labels in the fixture's engine, then Draw runs one engine
 * frame, renders it and returns the captured image. The helpers read that image with the origin at
 * the bottom left, which matches the screen coordinates that the camera and the UI rectangles
 * report, so projected points can be used as pixel positions. Colours are compared with tolerances
 * or by dominant channel. Where no offscreen context can be opened, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "OffscreenGl.h"
#include "helpers/EngineFixture.h"
#include "platform/camera/Camera.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/LevelTheme.h"
#include "platform/render/MeshAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldLabel.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

using namespace Platform;
using Platform::Sdl::RgbaImage;

namespace {

// A 9:16 portrait target. The canvases are laid out 1920 units high, so one canvas unit is a sixth
// of a pixel here.
constexpr int kWidth = 180;
constexpr int kHeight = 320;

struct Rgb {
    int r, g, b;
};

// The image stores its top row first, so y is flipped: with 320 rows, y = 0 reads row 319. There
// is no range check; x and y must lie inside the image.
Rgb At(const RgbaImage& image, int x, int yFromBottom) {
    const auto* pixel = image.Pixel(x, image.height - 1 - yFromBottom);
    return {pixel[0], pixel[1], pixel[2]};
}

// The tolerance applies to each channel on its own, which absorbs rounding in blending and in the
// 8-bit target.
bool Near(const Rgb& actual, const Rgb& expected, int tolerance = 3) {
    return std::abs(actual.r - expected.r) <= tolerance &&
           std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

// Adding 0.5 before the cast rounds to the nearest step: 0.5 * 255 + 0.5 gives 128. Channels are
// expected in 0 to 1, as nothing is clamped.
Rgb ToRgb(const Color& color) {
    return {static_cast<int>(color.r * 255 + 0.5f), static_cast<int>(color.g * 255 + 0.5f),
            static_cast<int>(color.b * 255 + 0.5f)};
}

// The mean position (pixels, origin bottom-left) of the pixels that `match` picks, and
// how many there were.
template <typename Match>
std::pair<Vector2, int> Centroid(const RgbaImage& image, Match match) {
    Vector2 sum(0);
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (match(At(image, x, y))) {
                // Counts a pixel at its centre, so that a single match at (0, 0) yields (0.5, 0.5)
                // and not the pixel's corner.
                sum += Vector2(x + 0.5f, y + 0.5f);
                ++count;
            }
        }
    }
    // With no match the zero sum is returned as it is, which avoids dividing by zero; callers
    // check the count before they trust the position.
    return {count ? sum / static_cast<float>(count) : sum, count};
}

// Tests the ratio of the channels and not an exact colour, so shaded sides of a box still count.
// White and grey fail because red must exceed twice the other two, and near-black fails the
// threshold of 60.
bool Reddish(const Rgb& c) {
    return c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b;
}

bool Bluish(const Rgb& c) {
    return c.b > 60 && c.b > 2 * c.r && c.b > 2 * c.g;
}

// Opens a front end on the fixture's engine for one test and offers builders for common scene
// parts. The front end is opened before the test body, so Screen already has the target's size
// when a test sets up its layout.
class SdlRenderer : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        frontEnd = TestSupport::OpenOffscreenFrontEnd(engine, kWidth, kHeight);
        // The skip ends SetUp and keeps the test body from running, so tests may use frontEnd
        // without a null check. TearDown still runs and must cope with a null one.
        if (!frontEnd)
            GTEST_SKIP() << "no offscreen OpenGL on this machine";
    }
    void TearDown() override {
        // The front end goes first, while the engine it was opened on still exists. Screen is
        // static state, so its size is put back for the tests that follow.
        frontEnd.reset();
        Screen::ResetToDefaults();
    }

    // The step comes before the render so that the picture shows the scene after its updates. Each
    // call therefore moves the engine on by one frame.
    RgbaImage Draw() {
        Step();
        frontEnd->Render();
        return frontEnd->CaptureFrame();
    }

    // The position is local: with a parent, its scale and rotation apply to it as well.
    MeshRenderer& Box(const Vector3& position, const Color& color, Transform* parent = nullptr) {
        GameObject& object = Create("Box", parent);
        object.GetTransform().SetLocalPosition(position);
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.GetMaterial().SetColor(color);
        return mesh;
    }

    Camera& CameraAtOrigin(const Color& background) {
        auto& camera = Create("Camera").AddComponent<Camera>();
        camera.SetBackgroundColor(background);
        return camera;
    }

    Image& FullScreenImage(Transform& canvas, const Color& color) {
        GameObject& object = Ui::CreateObject("Image", &canvas);
        auto& rect = static_cast<RectTransform&>(object.GetTransform());
        // Anchors at opposite corners with a zero size delta make the rectangle match its parent.
        // It fills the screen only if the parent does; under a smaller parent it fills that.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& image = object.AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    std::unique_ptr<Sdl::FrontEnd> frontEnd;
};

}  // namespace

TEST_F(SdlRenderer, TheScreenTakesTheDrawablesSize) {
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);
    RgbaImage image = Draw();
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.height, kHeight);
}

TEST_F(SdlRenderer, WithoutACameraTheViewLooksAlongPlusZ) {
    Box({0, 0, 5}, {1, 0, 0, 1});
    RgbaImage image = Draw();
    EXPECT_TRUE(Reddish(At(image, kWidth / 2, kHeight / 2)));
    // A default-constructed Camera supplies the expected colour, so the test follows the default
    // background if that changes. The pixel lies in the corner, clear of the box.
    EXPECT_TRUE(Near(At(image, 2, 2), ToRgb(Camera().BackgroundColor())));
}

TEST_F(SdlRenderer, WorldRightAndUpAreScreenRightAndUp) {
    CameraAtOrigin({0, 0, 0, 1});
    Box({2, 0, 10}, {1, 0, 0, 1});
    Box({0, 3, 10}, {0, 0, 1, 1});
    RgbaImage image = Draw();
    auto [red, redCount] = Centroid(image, Reddish);
    auto [blue, blueCount] = Centroid(image, Bluish);
    ASSERT_GT(redCount, 0);
    ASSERT_GT(blueCount, 0);
    // The centre column is 90, and 0.6 * 180 asks for at least 108, so a mirrored x axis would
    // fail. The other coordinate must stay within 3 pixels of the middle.
    EXPECT_GT(red.x, kWidth * 0.6f);
    EXPECT_NEAR(red.y, kHeight * 0.5f, 3);
    EXPECT_GT(blue.y, kHeight * 0.6f);
    EXPECT_NEAR(blue.x, kWidth * 0.5f, 3);
}

TEST_F(SdlRenderer, ChildrenAreDrawnWhereTheCameraProjectsTheirWorldPlace) {
    Camera& camera = CameraAtOrigin({0, 0, 0, 1});
    camera.GetTransform().SetPosition({1, 2, -3});
    camera.GetTransform().LookAt({0, 0, 8});
    GameObject& parent = Create("Parent");
    parent.GetTransform().SetPosition({0, 0, 8});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    // Local (0, 0, 1) is scaled to a length of 2, turned onto +x and moved by the parent's (0, 0,
    // 8), which places the box at (2, 0, 8).
    MeshRenderer& child = Box({0, 0, 1}, {1, 0, 0, 1}, &parent.GetTransform());
    child.GetTransform().SetLocalScale({0.4f, 0.4f, 0.4f});

    RgbaImage image = Draw();
    auto [red, count] = Centroid(image, Reddish);
    ASSERT_GT(count, 0);
    // Yaw 90 turns the child's local +z onto world +x, twice as far for the scale.
    Vector3 expected = camera.WorldToScreenPoint({2, 0, 8});
    // Two pixels of slack, since the centroid of a box seen in perspective need not fall exactly
    // on the projection of its centre.
    EXPECT_NEAR(red.x, expected.x, 2.0f);
    EXPECT_NEAR(red.y, expected.y, 2.0f);
}

TEST_F(SdlRenderer, CanvasesDrawOverTheSceneInSortingOrder) {
    CameraAtOrigin({0, 0, 0, 1});
    Box({0, 0, 3}, {1, 1, 1, 1});
    // The canvas with the higher order is created first, so drawing in creation order would leave
    // red on top and fail the test.
    Canvas& top = Ui::CreateCanvas("Top", 5);
    Canvas& bottom = Ui::CreateCanvas("Bottom", 1);
    FullScreenImage(top.GetTransform(), {0, 1, 0, 1});
    FullScreenImage(bottom.GetTransform(), {1, 0, 0, 1});
    RgbaImage image = Draw();
    EXPECT_TRUE(Near(At(image, kWidth / 2, kHeight / 2), {0, 255, 0}));
    // A pixel near the top left corner shows that the image reaches the edges, not just the
    // middle.
    EXPECT_TRUE(Near(At(image, 1, kHeight - 2), {0, 255, 0}));
}

TEST_F(SdlRenderer, FilledImagesShowOnlyTheirShare) {
    CameraAtOrigin({0, 0, 0, 1});
    Canvas& canvas = Ui::CreateCanvas();
    Image& image = FullScreenImage(canvas.GetTransform(), {1, 1, 1, 1});
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    RgbaImage frame = Draw();
    // Half of 180 pixels is 90: column 45 lies in the filled part, while column 135 shows the
    // black background.
    EXPECT_TRUE(Near(At(frame, kWidth / 4, kHeight / 2), {255, 255, 255}));
    EXPECT_TRUE(Near(At(frame, kWidth * 3 / 4, kHeight / 2), {0, 0, 0}));
}

TEST_F(SdlRenderer, CanvasGroupAlphaFadesWhatIsUnderIt) {
    CameraAtOrigin({0, 0, 0, 1});
    Canvas& canvas = Ui::CreateCanvas();
    canvas.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    FullScreenImage(canvas.GetTransform(), {1, 0, 0, 1});
    // Red at alpha 0.5 over black is 255 * 0.5, about 128.
    EXPECT_TRUE(Near(At(Draw(), kWidth / 2, kHeight / 2), {128, 0, 0}, 2));
}

TEST_F(SdlRenderer, TextIsDrawnInsideItsRectangle) {
    CameraAtOrigin({0, 0, 0, 1});
    Canvas& canvas = Ui::CreateCanvas();
    GameObject& label = Ui::CreateObject("Label", &canvas.GetTransform());
    auto& rect = static_cast<RectTransform&>(label.GetTransform());
    rect.SetAnchors({0, 1}, {1, 1});  // a strip along the top, a quarter of the height
    rect.SetPivot({0.5f, 1});
    // With the anchors stretched across the width, 0 keeps the full width and 480 is the height:
    // 80 pixels, from y = 240 to the top at 320. The pivot on the upper edge makes it hang down
    // from there.
    rect.SetSizeDelta({0, 480});
    rect.SetAnchoredPosition({0, 0});
    auto& text = label.AddComponent<Text>();
    text.SetText("Brisa");
    text.SetFontSize(200);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor({1, 1, 0, 1});

    RgbaImage image = Draw();
    // The low threshold lets in the blended pixels at the edges of the glyphs as well as the fully
    // yellow ones.
    auto yellow = [](const Rgb& c) { return c.r > 100 && c.g > 100 && c.b < 40; };
    auto [centre, count] = Centroid(image, yellow);
    ASSERT_GT(count, 50);
    Rect strip = rect.GetScreenRect();
    EXPECT_TRUE(strip.Contains(centre));
    EXPECT_NEAR(centre.x, kWidth / 2.0f, 6);
    EXPECT_NEAR(centre.y, strip.Center().y, 6);
}

TEST_F(SdlRenderer, ABlobShadowDarkensTheGroundUnderItsObjectAndFadesAsItRises) {
    Camera& camera = CameraAtOrigin({0, 0, 0, 1});
    camera.GetTransform().SetPosition({0, 10, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});  // looking straight down
    GameObject& ground = Create("Ground");
    auto& plane = ground.AddComponent<MeshRenderer>();
    plane.SetMesh(PrimitiveMesh::Plane);
    plane.GetMaterial().SetColor({0.8f, 0.8f, 0.8f, 1});
    GameObject& car = Create("Car");
    // The object has no mesh of its own, so nothing hides the ground beneath it from the camera
    // overhead.
    car.GetTransform().SetPosition({2, 0.5f, 0});
    auto& shadow = car.AddComponent<BlobShadow>();
    shadow.SetSize({2, 2});

    // Both points lie on the ground, mirrored about the camera's axis, so without a shadow they
    // should look alike. The second serves as the reference for the first.
    Vector3 under = camera.WorldToScreenPoint({2, 0, 0});
    Vector3 beside = camera.WorldToScreenPoint({-2, 0, 0});
    auto brightness = [&](const RgbaImage& image, const Vector3& at) {
        Rgb c = At(image, static_cast<int>(at.x), static_cast<int>(at.y));
        return c.r + c.g + c.b;
    };
    RgbaImage low = Draw();
    EXPECT_LT(brightness(low, under), brightness(low, beside) * 0.75) << "no shadow under it";

    car.GetTransform().SetPosition({2, 3.0f, 0});
    RgbaImage high = Draw();
    EXPECT_GT(brightness(high, under), brightness(low, under)) << "a raised object casts less";
    car.GetTransform().SetPosition({2, 10.0f, 0});
    RgbaImage gone = Draw();
    // The brightness is a sum of three channels, up to 765, so a difference of 6 means that no
    // visible shadow is left.
    EXPECT_NEAR(brightness(gone, under), brightness(gone, beside), 6);
}

TEST_F(SdlRenderer, ALevelThemeDrawsItsSkyGradientAndFogsTheDistance) {
    Camera& camera = CameraAtOrigin({0, 0, 0, 1});
    camera.SetFarClipPlane(500);
    auto& theme = Create("Theme").AddComponent<LevelTheme>();
    theme.SetSky({0, 0, 1, 1}, {1, 1, 1, 1});
    theme.SetFog({1, 1, 1, 1}, 20, 100);
    // The near box lies in front of the fog's start at 20, the far one close to its end at 100.
    // Scales 2 at distance 10 and 20 at distance 95 give them about the same size on screen.
    Box({-1, 0, 10}, {1, 0, 0, 1}).GetTransform().SetLocalScale({2, 2, 2});
    Box({1, 0, 95}, {1, 0, 0, 1}).GetTransform().SetLocalScale({20, 20, 20});

    RgbaImage image = Draw();
    Rgb top = At(image, kWidth / 2, kHeight - 2);
    // The camera looks level, so the horizon is at half the height; the sample is taken at the
    // left edge, away from the boxes in the middle.
    Rgb horizon = At(image, 2, kHeight / 2);
    EXPECT_GT(top.b, top.r + 60) << "bluer straight up";
    EXPECT_GT(horizon.r, 200) << "pale at the horizon";
    EXPECT_GT(horizon.g, 200);
    Vector3 nearBox = camera.WorldToScreenPoint({-1, 0, 10});
    Vector3 farBox = camera.WorldToScreenPoint({1, 0, 95});
    Rgb nearColour = At(image, static_cast<int>(nearBox.x), static_cast<int>(nearBox.y));
    // The far box projects just right of the centre, next to the near box on the left; 4 more
    // pixels keep the sample off the near one.
    Rgb farColour = At(image, static_cast<int>(farBox.x) + 4, static_cast<int>(farBox.y));
    EXPECT_TRUE(Reddish(nearColour));
    // A red box has little green of its own, so a high green value comes from the white fog.
    EXPECT_GT(farColour.g, nearColour.g + 120) << "the far box is nearly fog";
}

TEST_F(SdlRenderer, SpritesAndLabelsOfAFrameShareOneUploadAndFewDrawCalls) {
    CameraAtOrigin({0, 0, 0, 1});
    Canvas& canvas = Ui::CreateCanvas();
    // Text and plain images alternate on purpose: if they did not share a texture, each change
    // between them would break the batch and raise the draw call count.
    for (int i = 0; i < 12; ++i) {
        GameObject& object = Ui::CreateObject("Label", &canvas.GetTransform());
        auto& rect = static_cast<RectTransform&>(object.GetTransform());
        rect.SetSizeDelta({400, 60});
        rect.SetAnchoredPosition({0, -600.0f + i * 100});
        auto& text = object.AddComponent<Text>();
        text.SetText("Label " + std::to_string(i));
        text.SetFontSize(40);
        GameObject& icon = Ui::CreateObject("Icon", &canvas.GetTransform());
        static_cast<RectTransform&>(icon.GetTransform()).SetSizeDelta({50, 50});
        icon.AddComponent<Image>().SetColor({1, 0, 0, 1});
    }
    for (int i = 0; i < 8; ++i) {
        GameObject& number = Create("Number");
        number.GetTransform().SetPosition({-3.0f + i, 0, 10});
        number.AddComponent<WorldLabel>().SetText(std::to_string(i * 11));
    }
    Draw();
    Draw();  // the second frame finds every text in the atlas
    const Sdl::SpriteBatch& sprites = frontEnd->GetRenderer().GetSprites();
    EXPECT_EQ(sprites.Uploads(), 1);
    EXPECT_LE(sprites.DrawCalls(), 2) << "labels (world) and the UI: one call each";
    EXPECT_EQ(frontEnd->GetRenderer().Textures().Compactions(), 0);
}

TEST_F(SdlRenderer, AModelIsDrawnInItsOwnColoursTimesTheMaterial) {
    // The resource root is shared by the whole process, so it is saved here and put back at the
    // end. The checks in between use EXPECT, which carries on after a failure; an ASSERT would
    // return before the root is restored.
    const std::filesystem::path oldRoot = Resources::Root();
    Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "render");
    CameraAtOrigin({0, 0, 0, 1});
    // A white material multiplies by 1, so the model's own colours show unchanged in the first
    // picture.
    MeshRenderer& wedge = Box({0, -0.5f, 4}, {1, 1, 1, 1});
    wedge.SetMeshFile("Models/Wedge");
    wedge.GetTransform().SetEulerAngles({0, 180, 0});  // the red slope toward the camera
    RgbaImage red = Draw();
    auto [centre, count] = Centroid(red, Reddish);
    EXPECT_GT(count, 200);
    wedge.GetMaterial().SetColor({0, 0, 0, 1});
    auto [none, black] = Centroid(Draw(), Reddish);
    EXPECT_EQ(black, 0) << "the material multiplies the model's colours";
    Resources::SetRoot(oldRoot);
    // Drops the meshes loaded from the fixture directory, so that later tests do not meet them
    // under another root.
    MeshAssets::Clear();
}

// A window over the lower-left quarter: the full-screen red image under it shows only
// there, while a green strip under it that is not maskable shows across the screen.
TEST_F(SdlRenderer, MaskedImagesShowOnlyInsideTheirWindow) {
    CameraAtOrigin({0, 0, 0, 1});
    Canvas& canvas = Ui::CreateCanvas();
    GameObject& window = Ui::CreateObject("Window", &canvas.GetTransform());
    auto& rect = static_cast<RectTransform&>(window.GetTransform());
    // The window covers 90 by 160 pixels, from the lower left corner to the middle of the screen.
    rect.SetAnchors({0, 0}, {0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    window.AddComponent<RectMask2D>();
    Image& red = FullScreenImage(window.GetTransform(), {1, 0, 0, 1});
    // Anchors of 2 reach to twice the window's size, the whole screen, so anything missing from
    // the image outside the window was cut by the mask.
    static_cast<RectTransform&>(red.GetTransform()).SetAnchors({0, 0}, {2, 2});
    Image& strip = FullScreenImage(window.GetTransform(), {0, 1, 0, 1});
    auto& stripRect = static_cast<RectTransform&>(strip.GetTransform());
    // Twice the window's width spans the screen, and a tenth of its height is 16 pixels, so the
    // sample at y = 4 below falls inside the strip.
    stripRect.SetAnchors({0, 0}, {2, 0.1f});
    strip.SetMaskable(false);

    RgbaImage image = Draw();
    EXPECT_TRUE(Near(At(image, kWidth / 4, kHeight / 4), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, kWidth * 3 / 4, kHeight / 4), {0, 0, 0})) << "right of the window";
    EXPECT_TRUE(Near(At(image, kWidth / 4, kHeight * 3 / 4), {0, 0, 0})) << "above the window";
    EXPECT_TRUE(Near(At(image, kWidth * 3 / 4, 4), {0, 255, 0})) << "the unmasked strip";
    // The window's right edge is at column 90; sampling 88 and 92 pins the cut down to within a
    // few pixels.
    EXPECT_TRUE(Near(At(image, kWidth / 2 - 2, kHeight / 4), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, kWidth / 2 + 2, kHeight / 4), {0, 0, 0}));
}
