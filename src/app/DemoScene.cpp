/*
 * Builds a small 3D scene and a HUD in code, with two behaviours that keep it moving. One spins
 * the car; the other runs the timer, flips the spin on a button click and offers both to the debug
 * options. The builders run once, and from then on the controller reaches the spinner, timer and
 * button through its references. Those are filled in while the controller's object is inactive,
 * and activating it is the last step.
 */
#include "app/DemoScene.h"

#include <string>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/debug/DebugOptions.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldLabel.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace Brisa::App {
namespace {

using namespace Platform;

// Turns its object about the world's up axis.
class DemoSpinner : public Behaviour {
public:
    // At 40 degrees per second a full turn takes 9 seconds.
    float degreesPerSecond = 40.0f;
    bool spinning = true;

    void Update() override {
        // Scaling by the frame's time keeps the turn rate the same at any frame rate.
        if (spinning)
            GetTransform().Rotate({0.0f, degreesPerSecond * Time::DeltaTime(), 0.0f}, Space::World);
    }
};

// The demo's debug options and its button; registered while enabled.
class DemoController : public Behaviour {
public:
    // Set from outside after the component is added. Each use tests its reference first, so a
    // missing object only drops its own feature.
    Ref<DemoSpinner> spinner;
    Ref<Image> timer;
    Ref<Button> button;

    void OnEnable() override {
        // Without a DebugOptions instance the demo still runs, just without its options.
        if (DebugOptions* options = DebugOptions::Instance())
            options->Register(_options);
        if (button)
            _click = button->OnClick().AddListener([this] { ToggleSpin(); });
    }
    void OnDisable() override {
        // Undoes OnEnable step by step, so switching the object off and on again doesn't leave a
        // second registration or click listener behind.
        if (DebugOptions* options = DebugOptions::Instance())
            options->Unregister(_options);
        if (button)
            button->OnClick().RemoveListener(_click);
    }
    void Awake() override {
        // The lambdas look up spinner and timer when they are called, not here, so the options
        // follow whatever the references hold at that time.
        _options.Category("Demo")
            .Toggle(
                "Spin", [this] { return spinner && spinner->spinning; },
                [this](bool on) {
                    if (spinner)
                        spinner->spinning = on;
                })
            .Float(
                "Spin speed", [this] { return spinner ? spinner->degreesPerSecond : 0.0f; },
                [this](float speed) {
                    if (spinner)
                        spinner->degreesPerSecond = speed;
                },
                0.0f, 360.0f)
            .Action("Reset timer",
                    [this] {
                        if (timer)
                            timer->SetFillAmount(1.0f);
                    })
            .Text("Frame", [] { return std::to_string(Time::FrameCount()); });
    }
    void Update() override {
        // The radial timer runs down over ten seconds, then starts again.
        if (timer) {
            // Each frame takes off its share of ten seconds: a frame of 0.02 s removes 0.002. At
            // zero or below the fill jumps back to 1, and the small remainder is dropped.
            float left = timer->FillAmount() - Time::DeltaTime() / 10.0f;
            timer->SetFillAmount(left > 0.0f ? left : 1.0f);
        }
    }

private:
    void ToggleSpin() {
        if (spinner)
            spinner->spinning = !spinner->spinning;
    }

    DebugOptionContainer _options;
    // The id from AddListener, kept because OnDisable needs it to remove the same listener.
    ListenerId _click = 0;
};

// Position and scale are local to the parent; without a parent they are world values. The renderer
// is returned so that callers can reach its object to turn it or add to it.
MeshRenderer& AddMesh(const std::string& name, PrimitiveMesh mesh, const Vector3& position,
                      const Vector3& scale, const Color& color, Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.GetMaterial().SetColor(color);
    return renderer;
}

void BuildCamera() {
    GameObject& camera = GameObject::Create("Main Camera");
    // The tag marks this camera as the main one for code that looks it up that way.
    camera.SetTag(Camera::kMainCameraTag);
    camera.GetTransform().SetPosition({0.0f, 6.5f, -10.0f});
    camera.GetTransform().LookAt({0.0f, 0.5f, 3.0f});
    camera.AddComponent<Camera>().SetBackgroundColor({0.53f, 0.75f, 0.93f, 1.0f});

    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto& light = sun.AddComponent<Light>();
    light.SetColor({1.0f, 0.96f, 0.88f, 1.0f});
}

// A red car of boxes and wheels, built as a hierarchy so the parent's turn carries its
// parts. Returns the car's spinner.
DemoSpinner& BuildCar() {
    GameObject& car = GameObject::Create("Car");
    car.GetTransform().SetPosition({0.0f, 0.45f, 1.0f});
    // The parts hang from this transform, which has no mesh or scale of its own, so their offsets
    // and sizes aren't distorted.
    Transform* root = &car.GetTransform();
    AddMesh("Body", PrimitiveMesh::Box, {0, 0, 0}, {1.6f, 0.5f, 3.0f}, {0.85f, 0.15f, 0.12f, 1},
            root);
    AddMesh("Cabin", PrimitiveMesh::Box, {0, 0.45f, -0.2f}, {1.3f, 0.45f, 1.4f},
            {0.2f, 0.22f, 0.28f, 1}, root);
    // Two sides times two axles give four wheels, with centres at x = ±0.85, just beyond the
    // body's half width of 0.8.
    for (float x : {-0.85f, 0.85f}) {
        for (float z : {-1.0f, 1.0f}) {
            MeshRenderer& wheel = AddMesh("Wheel", PrimitiveMesh::Cylinder, {x, -0.2f, z},
                                          {0.6f, 0.12f, 0.6f}, {0.08f, 0.08f, 0.08f, 1}, root);
            // A quarter turn about z lays the cylinder's axis across the car, so the wheel stands
            // upright.
            wheel.GetTransform().SetLocalEulerAngles({0, 0, 90});
        }
    }
    return car.AddComponent<DemoSpinner>();
}

void BuildWorld() {
    AddMesh("Ground", PrimitiveMesh::Plane, {0, 0, 10}, {3, 1, 4}, {0.36f, 0.62f, 0.33f, 1});
    // Centred at 0.01 with a thickness of 0.02, the road has its top at 0.02, just above the
    // ground plane, so the two surfaces don't flicker through each other.
    AddMesh("Road", PrimitiveMesh::Box, {0, 0.01f, 10}, {4, 0.02f, 40}, {0.25f, 0.25f, 0.28f, 1});
    AddMesh("Block", PrimitiveMesh::Box, {-3.5f, 0.75f, 6}, {1.5f, 1.5f, 1.5f},
            {0.2f, 0.45f, 0.9f, 1});
    AddMesh("Block", PrimitiveMesh::Box, {3.2f, 0.5f, 9}, {1, 1, 1}, {0.95f, 0.8f, 0.15f, 1});
    AddMesh("Ball", PrimitiveMesh::Sphere, {-2.5f, 0.6f, 12}, {1.2f, 1.2f, 1.2f},
            {0.9f, 0.45f, 0.1f, 1});
    AddMesh("Pillar", PrimitiveMesh::Capsule, {3.5f, 1.0f, 15}, {0.8f, 1, 0.8f},
            {0.6f, 0.3f, 0.8f, 1});

    // The alpha of 0.45 makes the gate see-through.
    MeshRenderer& gate = AddMesh("Gate", PrimitiveMesh::Box, {0, 1.2f, 7}, {3.6f, 2.4f, 0.2f},
                                 {0.2f, 0.9f, 0.4f, 0.45f});
    auto& label = gate.GetGameObject().AddComponent<WorldLabel>();
    label.SetText("+10");
    label.SetSize(1.0f);
    label.SetColor({1, 1, 1, 1});

    GameObject& sparks = GameObject::Create("Sparks");
    // The yellow block at the same x and z reaches up to 1.0, so the sparks start 0.1 above it.
    sparks.GetTransform().SetPosition({3.2f, 1.1f, 9});
    sparks.GetTransform().SetEulerAngles({-90, 0, 0});
    auto& particles = sparks.AddComponent<ParticleSystem>();
    particles.main().startLifetime = 1.2f;
    particles.main().startSpeed = 2.5f;
    particles.main().startSize = 0.25f;
    particles.main().startColor = {1.0f, 0.85f, 0.3f, 0.9f};
    particles.main().gravityModifier = 0.4f;
    // With 25 particles a second living 1.2 seconds each, about 30 are alive at once.
    particles.Emission().rateOverTime = 25;
}

RectTransform& RectOf(GameObject& object) {
    // The cast is unchecked, so it holds only for UI objects. The callers here pass objects that
    // come from Ui::CreateObject.
    return static_cast<RectTransform&>(object.GetTransform());
}

Image& AddImage(const std::string& name, Transform& parent, const Vector2& anchorMin,
                const Vector2& anchorMax, const Vector2& size, const Vector2& position,
                const Color& color) {
    GameObject& object = Ui::CreateObject(name, &parent);
    RectTransform& rect = RectOf(object);
    // Where the two anchors differ on an axis, the size is added to the stretch between them;
    // where they are equal, it is the size itself.
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

Text& AddText(const std::string& name, Transform& parent, const std::string& content, int size,
              const Color& color) {
    GameObject& object = Ui::CreateObject(name, &parent);
    // Anchored to all four corners with no extra size, the text fills its parent and is centred
    // within it.
    RectOf(object).SetAnchors({0, 0}, {1, 1});
    RectOf(object).SetSizeDelta({0, 0});
    auto& text = object.AddComponent<Text>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetBold(true);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(color);
    // Lets a press on the label go through to the graphic beneath, such as the play button's face.
    text.SetRaycastTarget(false);
    return text;
}

Slider& AddProgressSlider(Transform& canvas) {
    // Spans 80 % of the canvas width at a fixed height of 36.
    Image& back = AddImage("Progress", canvas, {0.1f, 0}, {0.9f, 0}, {0, 36}, {0, 330},
                           {0.1f, 0.1f, 0.15f, 0.6f});
    GameObject& area = Ui::CreateObject("Fill Area", &back.GetTransform());
    RectOf(area).SetAnchors({0, 0}, {1, 1});
    // Twelve units smaller than the bar each way, which leaves a rim of 6 around the fill when
    // centred.
    RectOf(area).SetSizeDelta({-12, -12});
    Image& fill = AddImage("Fill", area.GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0},
                           {1.0f, 0.75f, 0.1f, 1});
    fill.SetRaycastTarget(false);
    auto& slider = back.GetGameObject().AddComponent<Slider>();
    // The slider drives this rect, so the fill image has to exist before the slider is set up.
    slider.SetFillRect(&RectOf(fill.GetGameObject()));
    slider.SetValue(0.6f);
    return slider;
}

Button& AddPlayButton(Transform& canvas) {
    Image& face = AddImage("Play Button", canvas, {0.5f, 0}, {0.5f, 0}, {460, 150}, {0, 160},
                           {0.15f, 0.7f, 0.3f, 1});
    AddText("Label", face.GetTransform(), "PLAY", 72, {1, 1, 1, 1});
    // The button sits on the face's own object, so the whole image takes the press, not just the
    // label.
    return face.GetGameObject().AddComponent<Button>();
}

void BuildHud(DemoController& controller) {
    Canvas& canvas = Ui::CreateCanvas("HUD", 10);
    Transform& root = canvas.GetTransform();
    // As wide as the canvas and 200 high. With a centred pivot, the offset of -100 puts its upper
    // edge at the canvas top.
    Image& strip = AddImage("Top Strip", root, {0, 1}, {1, 1}, {0, 200}, {0, -100},
                            {0.1f, 0.16f, 0.34f, 0.9f});
    AddText("Title", strip.GetTransform(), "Brisa", 110, {1, 1, 1, 1});

    Image& timer = AddImage("Timer", strip.GetTransform(), {0, 0.5f}, {0, 0.5f}, {140, 140},
                            {110, 0}, {1.0f, 0.55f, 0.15f, 1});
    timer.SetType(Image::Type::Filled);
    timer.SetFillMethod(Image::FillMethod::Radial360);
    // The origin is passed as a plain number, so the Origin360 value has to go with the Radial360
    // method chosen above.
    timer.SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    // Starting at 0.75, the first countdown lasts 7.5 seconds instead of ten.
    timer.SetFillAmount(0.75f);

    AddProgressSlider(root);
    controller.timer = &timer;
    controller.button = &AddPlayButton(root);
}

}  // namespace

void BuildDemoScene() {
    BuildCamera();
    BuildWorld();
    DemoSpinner& spinner = BuildCar();
    GameObject& director = GameObject::Create("Demo");
    // Built inactive so that OnEnable sees the references set below.
    director.SetActive(false);
    auto& controller = director.AddComponent<DemoController>();
    controller.spinner = &spinner;
    // Has to come before the activation: OnEnable attaches the click listener only to a button
    // that is already set.
    BuildHud(controller);
    director.SetActive(true);
}

}  // namespace Brisa::App
