// Scrap car pieces: health by grade, stages that burst into junk and pay experience, healing,
// the end of a piece (touched, passed or burst), the belt that carries its junk away.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "PiecesTestSupport.h"
#include "assembly/pieces/CarPieceActivationController.h"
#include "assembly/pieces/CarPieceSO.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "runner/controllers/enemies/ShredderBehavior.h"

using namespace Brisa::Game;
using Platform::GameObject;
using Platform::Vector3;
using testing::ElementsAre;
using testing::FloatEq;

namespace {

// Pieces come from PlacePiece of the base fixture; the helpers here add a car that can touch them
// and a way to reach the parts of a piece.
class CarPieceTest : public PiecesTest::PiecesTest {
protected:
    // A "Player"-tagged trigger volume, like the car's, at `position`.
    GameObject& MakeCarVolume(const Vector3& position) {
        GameObject& car = Create("Car");
        car.SetTag("Player");
        car.GetTransform().SetPosition(position);
        auto& box = car.AddComponent<Platform::BoxCollider>();
        box.SetIsTrigger(true);
        // The box reaches 1.6 units ahead of and behind the car's position, so a car 10 units away
        // from a piece at z 20 does not overlap the piece's centre.
        box.SetSize(Vector3(1.8f, 1.4f, 3.2f));
        return car;
    }
    // The path is relative to the piece itself, with a slash between levels, as in
    // "Outer/Inner/Core".
    static Platform::Transform& Part(const CarPiece& piece, const char* path) {
        Platform::Transform* found = piece.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
};

}  // namespace

// A grade is an index into the list, held within its ends: 3 and 10 take the entry of grade 2, and
// -1 takes that of grade 0.
TEST(CarPieceSO, MaxHealthByGradeTakesTheLastEntryBeyondTheList) {
    CarPieceSO stats;
    stats.SetMaxHealthByBadgeGrade({10, 20, 30});
    const struct {
        int grade;
        float health;
    } cases[] = {{0, 10}, {1, 20}, {2, 30}, {3, 30}, {10, 30}, {-1, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(stats.GetMaxHealth(c.grade), c.health) << "grade " << c.grade;
}

// Experience is 1.2 times the damage dealt: 10 pays 12, and 50 pays 60 although only 30 health was
// left. The surplus of 20 pays experience but does not reach the inner stage, which starts at its
// full 90.
TEST_F(CarPieceTest, ABreakingHitDropsOnePlusFourJunkPartsAndPaysTheFullDamage) {
    CarPiece& piece = PlacePiece();
    ASSERT_EQ(piece.GetMaxHealth(), 40);
    piece.TakeDamage(10);
    EXPECT_EQ(piece.GetCurrentHealth(), 30);
    EXPECT_EQ(LiveJunk(piece), 1);
    piece.TakeDamage(50);  // 20 more than the stage has left
    // One part from the first hit, one from the second, and four more because the second hit broke
    // the stage.
    EXPECT_EQ(LiveJunk(piece), 1 + 1 + 4);
    EXPECT_THAT(rewards, ElementsAre(FloatEq(12), FloatEq(60)));
    EXPECT_FLOAT_EQ(Experience(), 72);
    // The inner stage took over, one grade up, with its own full health.
    EXPECT_EQ(piece.GetCurrentPieceIndex(), 1);
    EXPECT_EQ(piece.GetPieceGrade(), 1);
    EXPECT_EQ(piece.GetCurrentHealth(), 90);
    EXPECT_FALSE(piece.IsDead());
    // The junk of each stage wears that stage's colour.
    auto colour = [](const auto& junk) {
        return junk->template GetComponentInChildren<Platform::MeshRenderer>()->SharedMaterial();
    };
    // The first junk part fell while the outer stage was current, so it has to keep the outer
    // material even after the inner stage took over.
    EXPECT_EQ(colour(piece.GetBrokenJunkParts().front())->path(), "Pieces/Outer");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CarPieceTest, ExperienceIsNeverNegativeAndLevelsTheCarUpOneLevelPerHit) {
    CarPiece& piece = PlacePiece();
    piece.TakeDamage(0);
    piece.TakeDamage(-5);
    // Hits of 0 and -5 still report a reward each, but its amount is held at zero, so experience
    // cannot be lost.
    EXPECT_EQ(rewards, (std::vector<float>{0, 0}));
    EXPECT_EQ(Experience(), 0);
    // 1.2 × 300 = 360 crosses the thresholds 100 and 250 at once: one level per gain.
    piece.TakeDamage(300);
    EXPECT_EQ(CarLevel(), 2);
    // The 300 also broke the outer stage, so this hit lands on the inner one. Its small gain is
    // enough for the second level, since the total already lies above 250.
    piece.TakeDamage(1);
    EXPECT_EQ(CarLevel(), 3);
}

TEST_F(CarPieceTest, HealsAtTheNormalSpeedForASecondAfterAHitAndFasterAfterwards) {
    CarPiece& piece = PlacePiece();
    piece.TakeDamage(30);
    StepSeconds(0.5f);
    // The hit leaves 10 of 40 health, and normal healing adds 10 a second, which makes 15 after
    // half a second.
    EXPECT_NEAR(piece.GetCurrentHealth(), 10 + 10 * 0.5f, 0.01f);
    StepSeconds(0.5f);
    // The tolerance is wider here because the switch to fast healing falls at the end of this
    // second, and a frame around it may already heal at 30 a second.
    EXPECT_NEAR(piece.GetCurrentHealth(), 10 + 10 * 1.0f, 0.4f);
    StepSeconds(0.5f);  // three times as fast now
    EXPECT_NEAR(piece.GetCurrentHealth(), 10 + 10 * 1.0f + 30 * 0.5f, 0.6f);
    StepSeconds(2);
    // At 30 a second, two more seconds would carry the health from about 35 to 95, so only the cap
    // can explain exactly 40.
    EXPECT_EQ(piece.GetCurrentHealth(), 40) << "never above full health";
}

TEST_F(CarPieceTest, ADamagedStageShowsItsPartsDriftingApartUntilItHeals) {
    CarPiece& piece = PlacePiece();
    EXPECT_TRUE(Part(piece, "Outer/Inner").IsChildOf(Part(piece, "Outer")))
        << "the stages nest on the first frame";
    auto& shell =
        *Part(piece, "Outer/Shell").GetGameObject().GetComponent<Platform::MeshRenderer>();
    Platform::Transform& right = Part(piece, "Outer/Right");
    piece.TakeDamage(20);  // half the health: the parts drift half a unit outward
    StepSeconds(0.2f);
    EXPECT_FALSE(shell.Enabled()) << "the intact shell hides once damaged";
    EXPECT_GT(right.LocalPosition().x, 1.1f);
    // The bar shows the missing share of health: 20 of 40 gives 0.5, and 0.2 s of healing returns
    // 2 health, or 0.05, leaving about 0.45.
    EXPECT_NEAR(Part(piece, "Bar/Pivot").LocalScale().x, 0.5f - 0.2f * 10 / 40, 0.02f);
    StepSeconds(5);
    EXPECT_EQ(piece.GetCurrentHealth(), 40);
    // The right part rests at x 1, so full health must bring it back there and show the intact
    // shell again.
    EXPECT_NEAR(right.LocalPosition().x, 1.0f, 1e-4f);
    EXPECT_TRUE(shell.Enabled());
}

TEST_F(CarPieceTest, ABrokenPieceIgnoresFurtherHits) {
    CarPiece& piece = PlacePiece();
    int tookDamage = 0;
    piece.TookDamage.Add([&](float) { ++tookDamage; });
    // 40 breaks the outer stage and 90 the inner one, each with a single hit, which gives two
    // rewards and two TookDamage calls.
    piece.TakeDamage(40);
    piece.TakeDamage(90);
    ASSERT_TRUE(piece.IsDead());
    // Junk and experience are noted after the last break, so the five further hits are measured
    // against the state of a dead piece.
    const int junk = LiveJunk(piece);
    const float experience = Experience();
    EXPECT_EQ(junk, 2 * (1 + 4));
    for (int i = 0; i < 5; ++i)
        piece.TakeDamage(25);
    EXPECT_FALSE(piece.CanTakeDamage());
    EXPECT_EQ(LiveJunk(piece), junk) << "no more junk";
    EXPECT_EQ(Experience(), experience) << "no more experience";
    EXPECT_EQ(rewards.size(), 2u);
    EXPECT_EQ(tookDamage, 2);
}

// Touching, touching again and driving past could each finish the piece; PieceDisabled is counted
// to show that only one of them does.
TEST_F(CarPieceTest, IsFinishedOnceWhetherTouchedAgainOrPassed) {
    CarPiece& piece = PlacePiece({0, 0, 20});
    GameObject& pieces = Create("Pieces");
    piece.GetTransform().SetParent(&pieces.GetTransform());
    auto& activation = pieces.AddComponent<CarPieceActivationController>();
    int disabled = 0;
    piece.PieceDisabled.Add([&] { ++disabled; });
    // This hit leaves a junk part for the lump that is checked at the end; a piece without junk
    // sends nothing to the belt.
    piece.TakeDamage(5);
    GameObject& car = MakeCarVolume({0, 0, 10});
    Step();
    EXPECT_EQ(activation.FirstPieceInQueue(), &piece) << "the car is found by its tag";
    car.GetTransform().SetPosition({0, 0, 20});  // touches it
    Step(2);
    // The car backs away first, so that the next move makes a new contact instead of continuing
    // the old one.
    car.GetTransform().SetPosition({0, 0, 10});
    Step(2);
    car.GetTransform().SetPosition({0, 0, 20});  // touches it again
    Step(2);
    car.GetTransform().SetPosition({0, 0, 30});  // and drives past
    StepSeconds(1);
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(piece.IsActive());
    EXPECT_FALSE(piece.GetGameObject().ActiveSelf()) << "it shrank and switched off";
    // Its junk gathered into a lump that jumped onto the belt beside the track.
    GameObject* lump = piece.GetJunkParent();
    ASSERT_NE(lump, nullptr);
    EXPECT_EQ(lump->Tag(), "JunkParent");
    EXPECT_NEAR(lump->GetTransform().Position().x, ConveyorBeltController::BeltX, 1e-4f);
    // The lump lands 2 units beyond the piece, from z 20 to 22, and without a shredder in the
    // scene the belt does not move it.
    EXPECT_NEAR(lump->GetTransform().Position().z, 22, 1e-4f) << "no shredder: it stays put";
}

TEST_F(CarPieceTest, TheActivationControllerFinishesPiecesInTrackOrderAsTheCarPasses) {
    GameObject& pieces = Create("Pieces");
    // The far piece is created and parented first, so finding the near one at the head of the
    // queue shows that position along z decides, not child order.
    CarPiece& far = PlacePiece({2, 0, 40});
    CarPiece& near = PlacePiece({-2, 0, 20});
    far.GetTransform().SetParent(&pieces.GetTransform());
    near.GetTransform().SetParent(&pieces.GetTransform());
    // This car has no collider, so the pieces can be finished only by its position passing theirs.
    GameObject& car = Create("Car");
    car.SetTag("Player");
    auto& activation = pieces.AddComponent<CarPieceActivationController>();
    Step();
    EXPECT_EQ(activation.FirstPieceInQueue(), &near);
    car.GetTransform().SetPosition({0, 0, 25});  // beside the near piece, never touching it
    Step(2);
    EXPECT_FALSE(near.IsActive());
    EXPECT_TRUE(far.IsActive());
    EXPECT_EQ(activation.FirstPieceInQueue(), &far);
    car.GetTransform().SetPosition({0, 0, 45});
    Step(2);
    EXPECT_FALSE(far.IsActive());
    EXPECT_EQ(activation.QueuedCount(), 0);
}

TEST_F(CarPieceTest, ABurstPieceSwitchesItselfOffOnceItsLastPartsAreGone) {
    CarPiece& piece = PlacePiece();
    int disabled = 0;
    piece.PieceDisabled.Add([&] { ++disabled; });
    piece.TakeDamage(40);
    piece.TakeDamage(90);
    ASSERT_TRUE(piece.IsDead());
    EXPECT_FALSE(Part(piece, "Bar").GetGameObject().ActiveSelf()) << "the damage bar hides";
    StepSeconds(0.5f);
    EXPECT_GT(Part(piece, "Outer/Inner/Core").Position().y, 1.5f) << "the burst throws it up";
    EXPECT_TRUE(piece.GetGameObject().ActiveSelf());
    // Together with the half second before, 1.6 s have passed, just over the 1.5 s that the parts
    // need to last and shrink away.
    StepSeconds(1.1f);  // the parts last 1 s and shrink away in 0.5 s
    EXPECT_FALSE(piece.GetGameObject().ActiveSelf());
    EXPECT_EQ(disabled, 1);
    StepSeconds(0.6f);
    EXPECT_NEAR(piece.GetJunkParent()->GetTransform().Position().x, ConveyorBeltController::BeltX,
                1e-4f);
}

TEST_F(CarPieceTest, TheBeltCarriesALumpToTheShredderThatSwallowsIt) {
    Platform::GameObject* shredder = Platform::Resources::LoadTemplate("Pieces/Shredder");
    ASSERT_NE(shredder, nullptr);
    Platform::Instantiate(*shredder, {ConveyorBeltController::BeltX, 0, 50},
                          Platform::Quaternion(1, 0, 0, 0));
    CarPiece& piece = PlacePiece({0, 0, 20});
    piece.TakeDamage(5);
    piece.DestroyPiece();
    // The reference turns false once its object is destroyed, so the lump can still be tested
    // after the shredder has taken it.
    Platform::Ref<GameObject> lump(piece.GetJunkParent());
    StepSeconds(0.5f);  // on the belt at z 22, 27 short of the shredder's near side at 49
    ASSERT_TRUE(lump);
    EXPECT_NEAR(lump->GetTransform().Position().z, 22, 0.2f);
    StepSeconds(1);
    EXPECT_NEAR(lump->GetTransform().Position().z, 32, 0.5f) << "10 units a second";
    // The lump needs 2.7 s for the 27 units at 10 a second; 3.5 s have passed since it was seen at
    // z 22.
    StepSeconds(2.5f);
    EXPECT_FALSE(lump) << "the shredder destroyed it";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CarPieceTest, AnUntouchedPieceLeavesNoLumpOnTheBelt) {
    CarPiece& piece = PlacePiece({0, 0, 20});
    piece.DestroyPiece();
    StepSeconds(1);
    // The junk parent exists even without junk, but it stays at the piece's own x of 0 instead of
    // jumping to the belt.
    EXPECT_NEAR(piece.GetJunkParent()->GetTransform().Position().x, 0, 1e-4f);
}
