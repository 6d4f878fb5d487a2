/*
 * Loads one JSON template holding the media components, instantiates it and checks the copy rather
 * than the template, so both reading and copying are covered. The first test compares fields and
 * runs the particle burst; the second drives the animator frame by frame through a trigger, a
 * timed event and the way back to its first state. Asset paths in the template are resolved
 * against a fixture directory, which is set as the global resource root for the length of each
 * test.
 */
#include <gtest/gtest.h>

#include "helpers/EngineFixture.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldLabel.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"

using namespace Platform;

namespace {

// A turret written the way a template file would hold it: every media component with
// the editor fields the game sets in data.
constexpr const char* kTurret = R"({
  "name": "Turret",
  "components": [
    {"type": "MeshRenderer", "fields": {"mesh": 2, "material": {"asset": "Materials/Red"},
                                        "castShadows": false}},
    {"type": "AudioSource", "fields": {"clip": "Sounds/Shot.wav", "volume": 0.5, "pitch": 1.5,
                                       "loop": true, "playOnAwake": false}},
    {"type": "Animator", "fields": {"speed": 2, "controller": {
      "defaultState": "Idle",
      "parameters": [{"name": "Shoot", "type": 3}],
      "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Fire", "length": 0.6, "events": [{"name": "Shoot", "time": 0.5, "normalized": true}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}],
      "anyStateTransitions": [{"to": "Fire", "conditions": [{"parameter": "Shoot", "mode": 0}]}]}}},
    {"type": "ParticleSystem", "fields": {
      "main": {"duration": 2, "loop": false, "playOnAwake": false, "startLifetime": 0.4,
               "startColor": [1, 0.5, 0], "maxParticles": 50, "simulationSpace": 1},
      "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]},
      "shape": {"shape": 1, "radius": 0.2}}},
    {"type": "TrailRenderer", "fields": {"time": 0.3, "width": 0.5, "emitting": false,
                                         "color": [0, 1, 1, 0.5], "minVertexDistance": 0.2}},
    {"type": "WorldLabel", "fields": {"text": "+25", "size": 1.5, "color": [0, 0, 0],
                                      "faceCamera": false}}
  ]
})";

// Sits on the same object as the Animator and receives its events. The comparison adds 1 for
// "Shoot" and 0 for other names, so a wrongly named event does not count.
class ShotCounter : public Behaviour, public IAnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view name) override { shots += name == "Shoot"; }
    int shots = 0;
};

class RendererMediaComponents : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        engine.AddSystem<AudioSystem>();
        // The root is shared by the whole process, so the old one is kept and put back in
        // TearDown; tests that run later would otherwise look for their assets here.
        _oldRoot = Resources::Root();
        Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "render");
    }
    void TearDown() override { Resources::SetRoot(_oldRoot); }

private:
    std::filesystem::path _oldRoot;
};

}  // namespace

TEST_F(RendererMediaComponents, ReadFromATemplateAndCopiedByInstantiate) {
    GameObject* turret = Resources::LoadTemplateFromText("Turret.json", kTurret);
    // If loading fails, the last log entry is shown as the reason; the check for an empty log
    // avoids calling back() on nothing.
    ASSERT_NE(turret, nullptr) << (log.Entries().empty() ? "" : log.Entries().back().message);
    GameObject& copy = Instantiate(*turret);

    auto* mesh = copy.GetComponent<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    // The template stores enumerations as numbers: mesh 2 is read as Cylinder, and simulationSpace
    // 1 further down as World.
    EXPECT_EQ(mesh->Mesh(), PrimitiveMesh::Cylinder);
    EXPECT_FALSE(mesh->CastShadows());
    ASSERT_NE(mesh->SharedMaterial(), nullptr);
    EXPECT_EQ(mesh->SharedMaterial(), turret->GetComponent<MeshRenderer>()->SharedMaterial())
        << "copies share the material asset";
    // Colour and texture offset are not in the template. They come from the Materials/Red asset,
    // which shows that the reference was resolved under the fixture root.
    EXPECT_EQ(mesh->SharedMaterial()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh->SharedMaterial()->MainTextureOffset(), Vector2(0, 0.5f));

    auto* audio = copy.GetComponent<AudioSource>();
    EXPECT_EQ(audio->ClipPath(), "Sounds/Shot.wav");
    EXPECT_FLOAT_EQ(audio->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->Pitch(), 1.5f);
    EXPECT_TRUE(audio->Loop());
    EXPECT_FALSE(audio->IsPlaying());

    auto* particles = copy.GetComponent<ParticleSystem>();
    EXPECT_EQ(particles->main().maxParticles, 50);
    EXPECT_EQ(particles->main().simulationSpace, ParticleSimulationSpace::World);
    EXPECT_FALSE(particles->IsPlaying());
    particles->Play();
    Step();
    // The rate over time is 0, so the count comes from the burst of 12 at time 0 alone. Their
    // lifetime of 0.4 s is far longer than one step, so none has died yet.
    EXPECT_EQ(particles->ParticleCount(), 12);
    // The template gives three numbers, 1, 0.5 and 0; the missing alpha is filled in as 1.
    EXPECT_EQ(particles->Particles().front().color, (Color{1, 0.5f, 0, 1}));

    auto* trail = copy.GetComponent<TrailRenderer>();
    EXPECT_FALSE(trail->Emitting());
    EXPECT_FLOAT_EQ(trail->Width(), 0.5f);
    EXPECT_EQ(trail->GetColor(), (Color{0, 1, 1, 0.5f}));

    auto* label = copy.GetComponent<WorldLabel>();
    EXPECT_EQ(label->text(), "+25");
    EXPECT_FLOAT_EQ(label->size(), 1.5f);
    EXPECT_FALSE(label->FaceCamera());
}

TEST_F(RendererMediaComponents, AnimatorRunsTheMachineItsDataDescribes) {
    GameObject* turret = Resources::LoadTemplateFromText("Turret.json", kTurret);
    ASSERT_NE(turret, nullptr);
    GameObject& copy = Instantiate(*turret);
    auto& counter = copy.AddComponent<ShotCounter>();
    auto* animator = copy.GetComponent<Animator>();
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->Speed(), 2);

    // The transition starts from any state and waits for this trigger, so the next step leaves
    // Idle although Idle itself has no transitions.
    animator->SetTrigger("Shoot");
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "Fire");
    // At 60 frames a second and speed 2, eight frames play 8 / 60 * 2 = 0.267 s of the state, just
    // short of the event at 0.5 * 0.6 = 0.3 s.
    Step(8);
    EXPECT_EQ(counter.shots, 0);
    Step();
    EXPECT_EQ(counter.shots, 1) << "half of 0.6 s at double speed: 9 frames in";
    // Nine more frames make 18, or 18 / 60 * 2 = 0.6 s. That is the full length, where exit time 1
    // lets the state return to Idle.
    Step(9);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}
